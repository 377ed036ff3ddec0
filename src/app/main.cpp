// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ability_rules.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"
#include "window/dialog_message_box.h"
#include "window/file_dialogs.h"
#include "window/sheet_window.h"
#include "window/start_sheet.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    quillmere::Sheet sheet;
    quillmere::attachAbilityRules(sheet);
    quillmere::ClockRandomSource random;
    quillmere::DialogMessageBox messages;
    quillmere::ScreenFileDialogs dialogs;
    const auto window = quillmere::startSheet(sheet, messages, random, dialogs);

    // Closing the window, the last one, ends the loop.
    return QApplication::exec();
}
