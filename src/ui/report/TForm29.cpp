/*
 * Keeps what the last result sheet showed, until the next fill replaces it. The constructor seeds
 * the title and the window caption from the sheet layout, with a placeholder report text. Each
 * fill overwrites the title, the report text and the picture, and content() packs them into one
 * SheetContent for the painter.
 */
#include "ui/report/TForm29.h"

#include "core/report/SheetLayout.h"

namespace tolvex
{

TForm29::TForm29(QWidget* parent)
    : QWidget(parent), m_title(QString::fromUtf8(report::sheet().designTitle)),
      // The first preview shows what an untouched report box holds.
      m_report(QStringLiteral("Итог вычислений"))
{
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QString::fromUtf8(report::sheet().caption));
}

void TForm29::fill(const QString& title, const QString& report, Drawing picture)
{
    m_title = title;
    m_report = report;
    m_picture = picture;
    m_drawing = nullptr;
}

void TForm29::fill(const QString& title, const QString& report, const SheetDrawing& drawing)
{
    // The other overload resets m_drawing to nullptr, so the drawing has to be set after calling
    // it.
    fill(title, report, Drawing::None);
    m_drawing = drawing;
}

SheetContent TForm29::content() const
{
    return {m_title, m_report, drawingPath(m_picture), m_drawing};
}

} // namespace tolvex
