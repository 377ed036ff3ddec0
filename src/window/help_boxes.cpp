// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help_boxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QVBoxLayout>

namespace quillmere {
namespace {

// The context the texts are translated in.
struct HelpBoxesWords {
    Q_DECLARE_TR_FUNCTIONS(HelpBoxes)
};

} // namespace

void showShortcuts(QMainWindow& window) {
    QString rows;
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            if (!action->shortcut().isEmpty())
                rows += QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>")
                            .arg(action->text().remove(QLatin1Char('&')).toHtmlEscaped(),
                                 action->shortcut().toString(QKeySequence::NativeText));
    QDialog box(&window);
    box.setWindowTitle(HelpBoxesWords::tr("Keyboard Shortcuts"));
    auto* table = new QLabel(QStringLiteral("<table>%1</table>").arg(rows), &box);
    table->setTextFormat(Qt::RichText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // Wide enough for the window manager to show the whole title.
    box.setMinimumWidth(box.fontMetrics().horizontalAdvance(box.windowTitle()) * 2 + 120);
    box.exec();
}

void showAbout(QMainWindow& window) {
    QMessageBox::about(
        &window, HelpBoxesWords::tr("About Quillmere"),
        HelpBoxesWords::tr(
            "<h3>Quillmere %1</h3>"
            "<p>A character sheet for an old-school fantasy role-playing game: it rolls the "
            "abilities, shows what the game's tables derive from them and applies the chosen "
            "race and class.</p>"
            "<p>Free software under the GNU General Public License, version 3 or later.</p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped()));
}

} // namespace quillmere
