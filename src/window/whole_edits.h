// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;
class QString;

namespace quillmere {

// Makes the edits of a box that put in or take out more than one character
// (a paste, a cut, typing or deleting over a selection, a drop) as one change
// of its whole text, through the function its owner gives. Qt makes them a
// character at a time, noting each in the box's own history, whose memory
// stays with the box even once that history is emptied: a megabyte pasted or
// typed over would keep 16 MiB or more for as long as the box lives.
// Installed on a line edit, or on an editable combo box and its line edit.
class WholeEdits final : public QObject {
    Q_OBJECT

public:
    // Puts the text in the box and the cursor at the given place.
    using Replace = std::function<void(QLineEdit& box, const QString& text, int cursor)>;

    WholeEdits(Replace replace, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(QLineEdit& box, const QKeyEvent& key);
    void showMenu(QLineEdit& box, const QContextMenuEvent& event);
    void replaceSelection(QLineEdit& box, const QString& with);

    Replace replace_;
};

} // namespace quillmere
