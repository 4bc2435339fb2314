#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Writing a file whole or not at all, and saying why when it fails.
namespace tolvex
{

// Writes every byte into an open file, going on after a short write: a disk that fills
// up takes part of a write without an error, and only the next write gives the
// system's reason (ENOSPC: "No space left on device"). False, with that reason in
// `error` (when given), unless every byte was written.
bool writeAll(QFileDevice& file, const QByteArray& bytes, QString* error = nullptr);

// Replaces the file at `path` by `bytes`: they go into a temporary file beside it,
// which takes the file's place only once every byte is written (QSaveFile), so a
// failure or a kill half-way leaves the old file as it was. On failure `error` (when
// given) holds the system's reason.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace tolvex
