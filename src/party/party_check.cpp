// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/party_check.h"

#include "file/sheet_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace quillmere {
namespace {

struct PartyCheckWords {
    Q_DECLARE_TR_FUNCTIONS(PartyCheck)
};

} // namespace

FilesCheck checkFiles(const QStringList& paths, const QString& code, const RulesToCheck& rules) {
    FilesCheck checked;
    QStringList failing;
    for (const QString& path : paths) {
        FilesCheck::File file{path, std::nullopt, {}};
        const SheetReading reading = openSheetFile(path);
        if (const auto* problem = std::get_if<Problem>(&reading)) {
            file.problem = problem->reason;
            checked.status = 2;
            failing << PartyCheckWords::tr("%1 (not read)").arg(QFileInfo(path).completeBaseName());
        } else {
            const auto& character = std::get<Character>(reading);
            file.check = checkRolls(character.texts, character.log, code, rules);
            if (!file.check->holds()) {
                checked.status = std::max(checked.status, 1);
                failing << QFileInfo(path).completeBaseName();
            }
        }
        checked.files.push_back(std::move(file));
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
    checked.summary += QLatin1Char('.');
    return checked;
}

} // namespace quillmere
