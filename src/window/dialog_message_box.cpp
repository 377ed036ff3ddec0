// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dialog_message_box.h"

#include "window/control_table.h"
#include "window/qt_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <string>

namespace quillmere {

void DialogMessageBox::show(std::string_view text) {
    // Centred over the sheet once it is up; the welcome comes before the sheet
    // and so has no parent.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromUtf8(sheetFrame.caption));
    box.setTextFormat(Qt::PlainText);
    // Text the mouse could select would be laid out as a whole rich text
    // document, a good part of the welcome's start-up memory; Ctrl+C still
    // copies the message, as in every message box.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    // The program's messages are translated by their own words.
    box.setText(QCoreApplication::translate("MessageBox", std::string(text).c_str()));
    box.setIcon(QMessageBox::NoIcon);
    // A button of our own rather than the standard Ok: the standard one looks
    // up an icon theme for its tick, which costs the welcome a good part of
    // its start-up time, and the tick is not wanted on a plain note anyway.
    box.addButton(QCoreApplication::translate("MessageBox", "OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace quillmere
