// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/whole_edits.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>
#include <utility>

namespace quillmere {

namespace {

enum class MenuEdit { Cut, Paste, Delete };

// The entries of a box's own menu that edit it: named from Qt 6.5 on, told by
// their words (as Qt translates them) before.
struct MenuEntry {
    MenuEdit edit;
    const char* name;
    const char* words;
};
constexpr MenuEntry menuEntries[] = {
    {MenuEdit::Cut, "edit-cut", "Cu&t"},
    {MenuEdit::Paste, "edit-paste", "&Paste"},
    {MenuEdit::Delete, "edit-delete", "Delete"},
};

const MenuEntry* menuEntryOf(const QAction& action) {
    const QString words = action.text().section(QLatin1Char('\t'), 0, 0);
    for (const MenuEntry& entry : menuEntries)
        if (action.objectName() == QLatin1String(entry.name) || words == QLineEdit::tr(entry.words))
            return &entry;
    return nullptr;
}

bool plain(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

WholeEdits::WholeEdits(Replace replace, QObject* parent)
    : QObject(parent), replace_(std::move(replace)) {}

bool WholeEdits::eventFilter(QObject* watched, QEvent* event) {
    auto* picker = qobject_cast<QComboBox*>(watched);
    QLineEdit* box = picker ? picker->lineEdit() : qobject_cast<QLineEdit*>(watched);
    if (!box || box->isReadOnly())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(*box, static_cast<const QKeyEvent&>(*event));
    case QEvent::ContextMenu:
        showMenu(*box, static_cast<const QContextMenuEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease: { // the middle button pastes the selection
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (picker || mouse.button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        box->setCursorPosition(box->cursorPositionAt(mouse.position().toPoint()));
        replaceSelection(*box, clipboard->text(QClipboard::Selection));
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        if (picker || !drop.mimeData()->hasText())
            return false;
        box->setCursorPosition(box->cursorPositionAt(drop.position().toPoint()));
        replaceSelection(*box, drop.mimeData()->text());
        drop.acceptProposedAction();
        QDragLeaveEvent leave; // takes away the place the drop would have gone
        QCoreApplication::sendEvent(box, &leave);
        return true;
    }
    default:
        return false;
    }
}

bool WholeEdits::keyPressed(QLineEdit& box, const QKeyEvent& key) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (key.matches(QKeySequence::Paste)) {
        replaceSelection(box, clipboard->text());
        return true;
    }
    if (!box.hasSelectedText())
        return false; // a character at a time, as Qt does it
    if (key.matches(QKeySequence::Cut)) {
        clipboard->setText(box.selectedText());
        replaceSelection(box, {});
        return true;
    }
    if (plain(key) && (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)) {
        replaceSelection(box, {});
        return true;
    }
    if (plain(key) && !key.text().isEmpty() && key.text().front().isPrint()) {
        replaceSelection(box, key.text());
        return true;
    }
    return false;
}

// The box's own menu, its entries that edit the box doing so here.
void WholeEdits::showMenu(QLineEdit& box, const QContextMenuEvent& event) {
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        const MenuEntry* entry = menuEntryOf(*action);
        if (!entry)
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, &box, [this, &box, edit = entry->edit] {
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (edit == MenuEdit::Cut)
                clipboard->setText(box.selectedText());
            replaceSelection(box, edit == MenuEdit::Paste ? clipboard->text() : QString());
        });
    }
    menu->exec(event.globalPos());
}

// The text takes the place of the selection, or goes in at the cursor.
void WholeEdits::replaceSelection(QLineEdit& box, const QString& with) {
    if (with.isEmpty() && !box.hasSelectedText())
        return;
    const qsizetype at = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    const qsizetype replaced = box.hasSelectedText() ? box.selectionLength() : 0;
    QString text = box.text();
    text.replace(at, replaced, with);
    text.squeeze(); // what is left of a megabyte typed over keeps no room for it
    replace_(box, text, static_cast<int>(at + with.size()));
}

} // namespace quillmere
