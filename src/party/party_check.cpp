// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/party_check.h"

#include "dice/player_name.h"
#include "file/sheet_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace quillmere {
namespace {

struct PartyCheckWords {
    Q_DECLARE_TR_FUNCTIONS(PartyCheck)
};

// The table's spelling of the player a sheet's name folds to, if any.
std::optional<QString> tableSpellingOf(const QString& onTheSheet, const QStringList& players) {
    const QString folded = comparedPlayerName(onTheSheet);
    const auto found = std::ranges::find(players, folded, comparedPlayerName);
    return found == players.end() ? std::nullopt : std::optional(*found);
}

// Checks one file read, for its player as the table spells it where the
// table's players are given.
RollCheck checkCharacter(const Character& character, const QString& code, RulesToCheck rules,
                         const QStringList& players) {
    const QString onTheSheet = readPlayerName(character.texts[indexOf(Field::PCPlayer)]);
    if (players.isEmpty())
        return checkRolls(character.texts, character.log, code, rules);
    const auto spelling = tableSpellingOf(onTheSheet, players);
    rules.player = spelling.value_or(QString());
    RollCheck check = checkRolls(character.texts, character.log, code, rules);
    if (!spelling)
        check.differences.prepend(
            PartyCheckWords::tr("the sheet's player %1 is none of the table's players (%2)")
                .arg(printableName(onTheSheet), players.join(QStringLiteral(", "))));
    return check;
}

// Two files or more made for one player: each says which others there are.
void sayFilesOfOnePlayer(FilesCheck& checked, const std::vector<QString>& folded) {
    std::map<QString, std::vector<std::size_t>> byPlayer;
    for (std::size_t i = 0; i < folded.size(); ++i)
        if (checked.files[i].check)
            byPlayer[folded[i]].push_back(i);
    for (const auto& [player, files] : byPlayer) {
        if (files.size() < 2)
            continue;
        QStringList names;
        for (const std::size_t i : files)
            names << QStringLiteral("“%1”").arg(QFileInfo(checked.files[i].path).fileName());
        for (const std::size_t i : files) {
            RollCheck& check = *checked.files[i].check;
            check.differences.prepend(
                PartyCheckWords::tr("%1 files are made for the player %2, who plays one "
                                    "character: %3")
                    .arg(files.size())
                    .arg(printableName(check.player), names.join(QStringLiteral(", "))));
        }
    }
}

} // namespace

FilesCheck checkFiles(const QStringList& paths, const QString& code, const RulesToCheck& rules,
                      const QStringList& players) {
    FilesCheck checked;
    std::vector<QString> folded; // each file's player, as names are compared
    for (const QString& path : paths) {
        FilesCheck::File file{path, std::nullopt, {}};
        const SheetReading reading = openSheetFile(path);
        if (const auto* problem = std::get_if<Problem>(&reading)) {
            file.problem = problem->reason;
            folded.emplace_back();
        } else {
            const auto& character = std::get<Character>(reading);
            file.check = checkCharacter(character, code, rules, players);
            folded.push_back(
                comparedPlayerName(readPlayerName(character.texts[indexOf(Field::PCPlayer)])));
        }
        checked.files.push_back(std::move(file));
    }
    sayFilesOfOnePlayer(checked, folded);
    QStringList failing;
    for (const FilesCheck::File& file : checked.files) {
        if (!file.check) {
            checked.status = 2;
            failing << PartyCheckWords::tr("%1 (not read)")
                           .arg(QFileInfo(file.path).completeBaseName());
        } else if (!file.check->holds()) {
            checked.status = std::max(checked.status, 1);
            failing << QFileInfo(file.path).completeBaseName();
        }
    }
    const qsizetype holding = paths.size() - failing.size();
    checked.summary =
        PartyCheckWords::tr("%1 of %2 characters hold").arg(holding).arg(paths.size());
    if (!failing.isEmpty()) {
        const QString last = failing.takeLast();
        checked.summary += failing.isEmpty() ? PartyCheckWords::tr("; %1 does not").arg(last)
                                             : PartyCheckWords::tr("; %1 and %2 do not")
                                                   .arg(failing.join(QStringLiteral(", ")), last);
    }
    QStringList withoutFile;
    for (const QString& player : players)
        if (std::ranges::find(folded, comparedPlayerName(player)) == folded.end())
            withoutFile << player;
    if (!withoutFile.isEmpty()) {
        checked.status = std::max(checked.status, 1);
        checked.summary += PartyCheckWords::tr("; no file is made for %1")
                               .arg(withoutFile.join(QStringLiteral(", ")));
    }
    checked.summary += QLatin1Char('.');
    return checked;
}

} // namespace quillmere
