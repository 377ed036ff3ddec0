// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the window for a developer to look at: the sheet new and after
// each command named on the command line (by its menu text, without the
// mnemonic's ampersand), as PNG files in the folder given, at the scale QT_SCALE_FACTOR
// sets. Run under xvfb-run; not a test, nothing is compared.
#include "dice/clock_random_source.h"
#include "language/language.h"
#include "rules/ability_rules.h"
#include "sheet/sheet.h"
#include "window/dialog_message_box.h"
#include "window/dialogs.h"
#include "window/sheet_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

using namespace quillmere;

namespace {

void shoot(QWidget& widget, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    widget.grab().save(folder.filePath(name + QStringLiteral(".png")));
}

void trigger(QWidget& window, const QString& name) {
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text().remove(QLatin1Char('&')) == name) {
            action->trigger();
            return;
        }
    qWarning("no action %s", qPrintable(name));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    speakLanguage(); // LANGUAGE=de for the German window
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    Sheet sheet;
    attachAbilityRules(sheet);
    ClockRandomSource clock;
    DialogMessageBox messages;
    ScreenDialogs dialogs;
    SheetWindow window(sheet, messages, clock, dialogs);
    window.show();
    shoot(window, folder, QStringLiteral("new"));
    const QStringList steps = app.arguments().mid(2);
    for (const QString& step : steps) {
        trigger(window, step);
        shoot(window, folder, step);
    }
    return 0;
}
