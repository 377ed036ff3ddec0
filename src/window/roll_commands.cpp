// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/roll_commands.h"

#include "dice/check_rolls.h"
#include "session/character_session.h"
#include "window/dialogs.h"
#include "window/roll_history_dialog.h"

#include <QCoreApplication>
#include <QStringList>

namespace quillmere {
namespace {

// The context the texts are translated in.
struct RollCommandsWords {
    Q_DECLARE_TR_FUNCTIONS(RollCommands)
};

} // namespace

QString askForTableCode(CharacterSession& session, Dialogs& dialogs, QWidget& window) {
    const std::optional<QString> code = dialogs.askTableCode(&window, session.tableCode());
    if (!code)
        return {};
    session.setTableCode(*code);
    return code->isEmpty() ? RollCommandsWords::tr("No table code: the dice roll with the clock.")
                           : RollCommandsWords::tr(
                                 "Table code set: the dice come from it from the next roll on.");
}

void showRollHistory(const CharacterSession& session, QWidget& window) {
    auto* history = new RollHistoryDialog(session.rolls(), &window);
    history->setAttribute(Qt::WA_DeleteOnClose);
    history->show();
}

void checkRolls(const CharacterSession& session, Dialogs& dialogs, QWidget& window) {
    const std::optional<Dialogs::CheckRequest> request =
        dialogs.askCheck(&window, session.tableCode());
    if (!request)
        return;
    const RollCheck check = quillmere::checkRolls(session.sheet().texts(), session.rolls(),
                                                  request->code, request->rules);
    // What the command line prints, word for word.
    dialogs.inform(&window, RollCommandsWords::tr("Check Rolls"), check.report());
}

} // namespace quillmere
