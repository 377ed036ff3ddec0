// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/roll_commands.h"

#include "check/check_rolls.h"
#include "dice/player_name.h"
#include "io/problem.h"
#include "page/page_size.h"
#include "party/party_check.h"
#include "party/party_files.h"
#include "session/character_session.h"
#include "window/dialogs.h"
#include "window/party_order.h"
#include "window/roll_history_dialog.h"
#include "window/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStringList>

namespace quillmere {
namespace {

// The context the texts are translated in.
struct RollCommandsWords {
    Q_DECLARE_TR_FUNCTIONS(RollCommands)
};

// Makes the party with a window that shows how far it is, gone once the
// party is made, before anything is told.
Reading<std::vector<PartyMember>> makeShowingProgress(const PartyRequest& request,
                                                      RandomSource& clock, QWidget& window) {
    QProgressDialog progress(RollCommandsWords::tr("Making the party…"), QString(), 0, request.size,
                             &window);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    return makeParty(request, clock, [&progress](int done, int) { progress.setValue(done); });
}

} // namespace

QString askForTableCode(CharacterSession& session, Dialogs& dialogs, QWidget& window) {
    const std::optional<QString> code = dialogs.askTableCode(&window, session.tableCode());
    if (!code)
        return {};
    session.setTableCode(*code);
    return code->isEmpty() ? RollCommandsWords::tr("No table code: the dice roll with the clock.")
                           : RollCommandsWords::tr(
                                 "Table code set: every roll from the next one on comes from it.");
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
    if (!request->files.isEmpty()) {
        // The Player box names the table's players, one for each file.
        RulesToCheck rules = request->rules;
        rules.player.clear();
        const FilesCheck checked =
            checkFiles(request->files, request->code, rules, playerNamesIn(request->rules.player));
        QStringList parts;
        for (const FilesCheck::File& file : checked.files)
            parts << QStringLiteral("== %1\n%2")
                         .arg(QFileInfo(file.path).fileName(),
                              file.check ? file.check->report().trimmed()
                                         : RollCommandsWords::tr("Could not be read: %1.")
                                               .arg(file.problem));
        // The summary first, then each file's verdict below it.
        dialogs.inform(&window, {RollCommandsWords::tr("Check Files"), checked.summary,
                                 parts.join(QStringLiteral("\n\n")), checked.status == 0});
        return;
    }
    const RollCheck check = quillmere::checkRolls(session.sheet().texts(), session.rolls(),
                                                  request->code, request->rules);
    // What the command line prints, word for word: the verdict, then the rest.
    const QString report = check.report();
    const qsizetype firstLine = report.indexOf(QLatin1Char('\n'));
    dialogs.inform(&window, {RollCommandsWords::tr("Check Rolls"), report.left(firstLine),
                             report.mid(firstLine + 1).trimmed(), check.holds()});
}

void makeNewParty(const CharacterSession& session, RandomSource& clock, Dialogs& dialogs,
                  QWidget& window) {
    PartyRequest start;
    start.method = Settings::rollingMethod();
    start.largestHitDice = Settings::largestHitDice();
    start.tableCode = session.tableCode();
    const std::optional<Dialogs::PartyOrder> order = dialogs.askParty(&window, start);
    if (!order)
        return;
    const QString doing = RollCommandsWords::tr("make the party");
    // Judged before anything shows how far the making is: a refusal is told
    // alone, never under a progress window. The screen's dialog judges it
    // itself, and keeps what was typed.
    if (order->folder.isEmpty())
        return tellFailure(dialogs, &window, doing,
                           {RollCommandsWords::tr("no folder was given to write it into")});
    if (const std::optional<PartyOrderRefusal> refusal = refusalOf(*order))
        return tellFailure(dialogs, &window, doing, {refusal->words});
    const auto made = makeShowingProgress(order->request, clock, window);
    if (const auto* problem = std::get_if<Problem>(&made))
        return tellFailure(dialogs, &window, doing, *problem);
    const auto& party = std::get<std::vector<PartyMember>>(made);
    const auto written = writeParty(party, order->request, order->folder, defaultPageSize());
    if (const auto* problem = std::get_if<Problem>(&written))
        return tellFailure(dialogs, &window, doing, *problem);
    QStringList lines{RollCommandsWords::tr("The party is in “%1”:")
                          .arg(QDir::toNativeSeparators(order->folder))};
    for (const QString& path : std::get<QStringList>(written))
        lines << QStringLiteral("• ") + QFileInfo(path).fileName();
    for (std::size_t i = 0; i < party.size(); ++i)
        if (!party[i].missedGroup.isEmpty())
            lines << RollCommandsWords::tr("%1 %2.").arg(
                partyMemberName(party[i], static_cast<int>(i) + 1), party[i].missedGroup);
    const QString summary = lines.takeFirst();
    dialogs.inform(&window,
                   {RollCommandsWords::tr("New Party"), summary, lines.join(QLatin1Char('\n'))});
}

} // namespace quillmere
