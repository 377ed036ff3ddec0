// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: the least a Qt Widgets program does to put one
// window with one line edit on screen.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.show();
    return QApplication::exec();
}
