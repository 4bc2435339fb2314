#include "core/common/WholeFile.h"

#include <QSaveFile>
#include <cerrno>

namespace tolvex
{

namespace
{

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool writeAll(QFileDevice& file, const QByteArray& bytes, QString* error)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        errno = 0;
        const qint64 written = file.write(data, left);
        if (written < 0 || (written == 0 && file.error() != QFileDevice::NoError))
            return fail(error, file.errorString());
        if (written == 0) // nothing taken and no reason given: ask the system
            return fail(error, qt_error_string(errno ? errno : EIO));
        data += written;
        left -= written;
    }
    return true;
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: each write reaches the system at once, so a failing one reports the
    // system's reason instead of a buffer flush that only knows that it fell short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    if (!writeAll(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

} // namespace tolvex
