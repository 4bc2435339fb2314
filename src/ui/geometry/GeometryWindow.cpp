/*
 * Implements the shared base of the geometry tool windows. The material box and the outer tab
 * control are created on first request, after ensureBuilt has run the window's build step.
 * Subclasses register outer pages in order with addOuterPage, which records in m_inner an inner
 * tab control or nullptr for each. They then put figure pages in with placePage, which adds to
 * that inner control or inserts the page into the outer tabs at that index. selectPage and
 * showPage later navigate by the same indices, and every close runs the subclass's Clear.
 */
#include "ui/geometry/GeometryWindow.h"

#include "ui/geometry/WindowMaterialBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvex
{

GeometryWindow::GeometryWindow(const QString& objectName, const QString& caption, QSize clientSize,
                               QWidget* parent)
    : ToolWindow(objectName, caption, parent)
{
    // The window is always clientSize and cannot be resized by the user.
    setFixedSize(clientSize);
}

// The material box and the page control are made with the window's other controls:
// when something first asks for them (the window's build step, or a caller).
WindowMaterialBox* GeometryWindow::materialBox() const
{
    ensureBuilt();
    // The accessors are const yet create their control on first use, hence the cast.
    auto* self = const_cast<GeometryWindow*>(this);
    // The box is made once; later calls return the same one.
    if (!m_materials)
        self->m_materials = new WindowMaterialBox(self);
    return m_materials;
}

QTabWidget* GeometryWindow::outerTabs() const
{
    ensureBuilt();
    auto* self = const_cast<GeometryWindow*>(this);
    if (!m_outer) {
        self->m_outer = new QTabWidget(self);
        m_outer->setObjectName(QStringLiteral("RzPageControl1"));
    }
    return m_outer;
}

double GeometryWindow::density() const
{
    return materialBox()->density();
}

QString GeometryWindow::describeSizes(const QStringList& captions, const QStringList& texts) const
{
    QStringList sizes;
    // Captions pair with texts by index, and a missing caption counts as empty; every colon is
    // removed from the caption. For example, caption "Length, L:" with text " 40" gives "Length, L
    // 40".
    for (qsizetype i = 0; i < texts.size(); ++i)
        sizes << QString(captions.value(i)).remove(u':').trimmed() + u' ' + texts[i].trimmed();
    const QString material = materialBox()->materialBox()->currentText().trimmed();
    if (!material.isEmpty())
        sizes << material;
    // Two sizes and a chosen material come out as "Length, L 40, Width, B 20" followed by ", " and
    // the material's text.
    return sizes.join(QStringLiteral(", "));
}

void GeometryWindow::closeEvent(QCloseEvent* event)
{
    // Every close runs the subclass's Clear and is then accepted.
    Clear();
    event->accept();
}

void GeometryWindow::present()
{
    show();
    // Raising and activating brings an already open window to the front.
    raise();
    activateWindow();
}

void GeometryWindow::addOuterPage(const QString& sheetName, const QString& innerControl,
                                  const QString& caption)
{
    // No sheet is made here. The nullptr keeps m_inner aligned with the outer page indices, so
    // placePage later inserts the figure page itself at this index.
    if (innerControl.isEmpty()) {
        m_inner << nullptr;
        return;
    }
    auto* sheet = new QWidget;
    sheet->setObjectName(sheetName);
    auto* inner = new QTabWidget(sheet);
    inner->setObjectName(innerControl);
    auto* l = new QVBoxLayout(sheet);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(inner);
    outerTabs()->addTab(sheet, caption);
    m_inner << inner;
}

void GeometryWindow::placePage(int outerPage, QWidget* page, const QString& caption)
{
    // An index past the end of m_inner also yields nullptr and leads to insertTab. For example,
    // with m_inner = [t0, nullptr, t2], placePage(1, p, c) puts p at outer index 1, between the
    // two sheets.
    if (QTabWidget* inner = m_inner.value(outerPage))
        inner->addTab(page, caption);
    else
        outerTabs()->insertTab(outerPage, page, caption);
}

QTabWidget* GeometryWindow::innerTabs(int outerPage) const
{
    return m_inner.value(outerPage);
}

void GeometryWindow::selectPage(int outerPage, int innerPage)
{
    ensureBuilt();
    // An outer index out of range, including -1, leaves the outer selection as it was.
    if (outerPage >= 0 && outerPage < outerTabs()->count())
        outerTabs()->setCurrentIndex(outerPage);
    // The inner index applies to whichever outer page is current after the step above, which is
    // the previously current page when outerPage was -1.
    if (innerPage >= 0)
        if (QTabWidget* inner = m_inner.value(outerTabs()->currentIndex()))
            if (innerPage < inner->count())
                inner->setCurrentIndex(innerPage);
}

void GeometryWindow::showPage(int outerPage, int innerPage)
{
    selectPage(outerPage, innerPage);
    present();
}

} // namespace tolvex
