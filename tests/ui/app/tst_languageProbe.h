/*
 * Reads back what the program's windows show, so tests can check the key table and compare texts
 * before and after a language switch. targetObject turns a key-table target into a window or one
 * of its named descendants, and targetText reads from it the one kind of text the target names.
 * allTexts and contentTexts each walk every parentless, named top-level widget and return a map
 * keyed by object path. Two maps taken at different moments can then be compared key by key.
 * Everything reads the live widget tree, so the calls only make sense while the program's windows
 * exist.
 */
#pragma once

// Reading back the texts the language switch writes: one target of the key table,
// or every text of every window (for before/after comparisons), contents included.

#include "core/app/LanguageKeys.h"
#include "ui/app/startup.h"
#include "ui/common/RadioGroup.h"
#include "ui/common/WindowText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <optional>

namespace tolvex::test
{

// The control a target names: the first object of that name in the window.
inline QObject* targetObject(const language::Target& t)
{
    // An empty control name means the target is the window itself. When the window is not found,
    // both branches give null.
    QWidget* window = findWindow(t.window);
    if (!window || t.control.isEmpty())
        return window;
    // findChildren searches at every depth, so a control nested inside panels still matches. With
    // duplicate names, the first in findChildren order wins, and no match gives null rather than
    // the window.
    for (QObject* o : window->findChildren<QObject*>())
        if (o->objectName() == t.control)
            return o;
    return nullptr;
}

// The text a target shows, or nothing when the target does not exist or cannot
// carry that kind of text.
inline std::optional<QString> targetText(const language::Target& t)
{
    using language::TextKind;
    QObject* o = targetObject(t);
    if (!o)
        return std::nullopt;
    // w stays null for objects that are not widgets, such as actions, so the kinds that need a
    // widget report nothing for them.
    auto* w = qobject_cast<QWidget*>(o);
    switch (t.kind) {
    case TextKind::Title:
        return w ? std::optional(w->windowTitle()) : std::nullopt;
    case TextKind::Hint:
        // Actions are tried before the widget fallback because a QAction is not a QWidget; its
        // hint would otherwise never be read.
        if (auto* a = qobject_cast<QAction*>(o))
            return a->toolTip();
        return w ? std::optional(w->toolTip()) : std::nullopt;
    case TextKind::Item: {
        // Items come from whichever of three container kinds the object is. Any other class leaves
        // the list empty, and the index check below then gives no text.
        QStringList items;
        if (auto* g = qobject_cast<RadioGroup*>(o))
            items = g->items();
        else if (auto* box = qobject_cast<QGroupBox*>(o))
            for (auto* b : box->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
                items << b->text();
        else if (auto* list = qobject_cast<QComboBox*>(o))
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
        // An index past the end, for example item 3 of a combo box with three entries, gives no
        // text instead of reading out of range.
        if (t.item >= items.size())
            return std::nullopt;
        return items[t.item];
    }
    case TextKind::Caption:
        // Menu items and buttons show their captions with a mnemonic mark.
        if (auto* m = qobject_cast<QMenu*>(o))
            return language::withoutMnemonic(m->menuAction()->text());
        if (auto* a = qobject_cast<QAction*>(o))
            return language::withoutMnemonic(a->text());
        // A label's text is returned unchanged, without removing a mnemonic mark.
        if (auto* l = qobject_cast<QLabel*>(o))
            return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            return language::withoutMnemonic(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(o))
            return g->title();
        if (auto* text = qobject_cast<WindowText*>(o))
            return language::withoutMnemonic(text->text()); // a label's caption may carry one
        // A tab page has no caption of its own; its caption is the text of its tab in the nearest
        // QTabWidget ancestor. indexOf only knows direct pages, so a widget nested deeper inside a
        // page gets -1 and no text, and the search stops at the first QTabWidget found.
        if (w) {
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                    const int i = tabs->indexOf(w);
                    return i >= 0 ? std::optional(tabs->tabText(i)) : std::nullopt;
                }
        }
        return std::nullopt;
    }
    // Reached only for a kind the switch does not handle.
    return std::nullopt;
}

// Every caption, hint, title, tab text and list item of every window, keyed by the
// object's path. The clock is left out: it changes by itself.
inline QMap<QString, QString> allTexts()
{
    // Keys are the slash-joined object path plus a suffix naming the text: #title, #hint, #text,
    // #tabN or #itemN.
    QMap<QString, QString> out;
    // The lambda receives itself as self so it can recurse, since a lambda cannot name itself.
    // Returning on the clock also skips everything below it.
    const auto visit = [&](auto&& self, QObject* o, const QString& path) -> void {
        if (o->objectName() == QLatin1String("RzClockStatus1"))
            return;
        if (auto* w = qobject_cast<QWidget*>(o)) {
            // Only windows add a title. A widget's hint is recorded only when it is not empty, but
            // an action's hint is recorded even when empty.
            if (w->isWindow())
                out[path + "#title"] = w->windowTitle();
            if (!w->toolTip().isEmpty())
                out[path + "#hint"] = w->toolTip();
        }
        // Only one #text kind is recorded per object, from the first class that matches. Menu,
        // action and button texts are stored raw with any mnemonic mark, unlike targetText, which
        // removes it.
        if (auto* a = qobject_cast<QAction*>(o)) {
            out[path + "#text"] = a->text();
            out[path + "#hint"] = a->toolTip();
        } else if (auto* m = qobject_cast<QMenu*>(o)) {
            out[path + "#text"] = m->title();
        } else if (auto* l = qobject_cast<QLabel*>(o)) {
            out[path + "#text"] = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            out[path + "#text"] = b->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
            out[path + "#text"] = g->title();
        } else if (auto* text = qobject_cast<WindowText*>(o)) {
            out[path + "#text"] = text->text();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
            for (int i = 0; i < tabs->count(); ++i)
                out[path + QStringLiteral("#tab%1").arg(i)] = tabs->tabText(i);
        } else if (auto* c = qobject_cast<QComboBox*>(o)) {
            for (int i = 0; i < c->count(); ++i)
                out[path + QStringLiteral("#item%1").arg(i)] = c->itemText(i);
        }
        // Unnamed children are named by class and a per-class counter among their siblings, so the
        // second unnamed QLabel under one parent becomes QLabel#1. Such paths stay the same only
        // while the sibling order stays the same.
        QHash<QString, int> unnamed;
        for (QObject* child : o->children()) {
            QString name = child->objectName();
            if (name.isEmpty()) {
                const QString cls = QLatin1String(child->metaObject()->className());
                name = cls + QChar('#') + QString::number(unnamed[cls]++);
            }
            self(self, child, path + QChar('/') + name);
        }
    };
    // Only parentless top-level widgets that have a name are walked; unnamed windows contribute
    // nothing.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parent() && !w->objectName().isEmpty())
            visit(visit, w, w->objectName());
    return out;
}

// The texts allTexts() does not reach: table headings and cells (a tree's branches
// too), text boxes and the grey hints of empty input fields.
inline QMap<QString, QString> contentTexts()
{
    QMap<QString, QString> out;
    // Top-level rows record their vertical heading as #rowN and their cells as #cellN.C. Child
    // rows extend their parent's row key with /N, so cell 1 of the third child of top row 0
    // becomes #cell0/2.1. Recursing through column 0 reaches every tree level; when a row has no
    // children, rowCount is zero and the recursion stops.
    const auto rows = [&](auto&& self, const QAbstractItemModel* m, const QModelIndex& parent,
                          const QString& path) -> void {
        for (int r = 0; r < m->rowCount(parent); ++r) {
            if (!parent.isValid())
                out[path + QStringLiteral("#row%1").arg(r)] =
                    m->headerData(r, Qt::Vertical).toString();
            const QString row = parent.isValid() ? path + QStringLiteral("/%1").arg(r)
                                                 : path + QStringLiteral("#cell%1").arg(r);
            for (int c = 0; c < m->columnCount(parent); ++c)
                out[row + QStringLiteral(".%1").arg(c)] = m->index(r, c, parent).data().toString();
            self(self, m, m->index(r, 0, parent), row);
        }
    };
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->parent() || top->objectName().isEmpty())
            continue;
        for (auto* view : top->findChildren<QAbstractItemView*>()) {
            QAbstractItemModel* m = view->model();
            if (!m)
                continue;
            // A view is keyed only by its window's name and its own name, not by the full path
            // that allTexts uses.
            const QString path = top->objectName() + QChar('/') + view->objectName();
            // Headings are read from the model, so every column the model has is included, whether
            // or not the view shows it.
            for (int c = 0; c < m->columnCount(); ++c)
                out[path + QStringLiteral("#head%1").arg(c)] =
                    m->headerData(c, Qt::Horizontal).toString();
            rows(rows, m, QModelIndex(), path);
        }
        for (auto* edit : top->findChildren<QPlainTextEdit*>())
            out[top->objectName() + QChar('/') + edit->objectName() + QStringLiteral("#plain")] =
                edit->toPlainText();
        // Rich text is read as plain text, so a change of formatting alone does not show up in the
        // comparison.
        for (auto* edit : top->findChildren<QTextEdit*>())
            out[top->objectName() + QChar('/') + edit->objectName() + QStringLiteral("#rich")] =
                edit->toPlainText();
        // A placeholder is recorded only when one is set, so a field that gains or loses one
        // appears as an added or removed key.
        for (auto* edit : top->findChildren<QLineEdit*>())
            if (!edit->placeholderText().isEmpty())
                out[top->objectName() + QChar('/') + edit->objectName() +
                    QStringLiteral("#placeholder")] = edit->placeholderText();
    }
    return out;
}

} // namespace tolvex::test
