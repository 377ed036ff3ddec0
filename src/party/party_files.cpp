// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/party_files.h"

#include "dice/table_code_dice.h"
#include "file/sheet_file.h"
#include "page/roster_page.h"
#include "record/record.h"
#include "rules/saving_throw_rules.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace quillmere {
namespace {

struct PartyFilesWords {
    Q_DECLARE_TR_FUNCTIONS(PartyFiles)
};

const std::string& textOf(const PartyMember& member, Field field) {
    return member.texts[indexOf(field)];
}

// "Dwarf Fighter", from what the steps accepted (else the pickers).
QString raceAndClass(const PartyMember& member) {
    const auto either = [&member](Field accepted, Field picker) {
        const std::string& text = textOf(member, accepted);
        return QString::fromStdString(text.empty() ? textOf(member, picker) : text);
    };
    return QStringLiteral("%1 %2").arg(either(Field::PCRaceT, Field::PCRace),
                                       either(Field::PCClassT, Field::PCClass));
}

// A name that holds no character a file name cannot; the classes of a
// multi-class entry are joined by "-" ("Fighter-Mage").
QString safeForAFile(QString name) {
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    return name.trimmed();
}

} // namespace

Roster rosterOf(const std::vector<PartyMember>& party, const PartyRequest& request) {
    Roster roster;
    roster.heading = PartyFilesWords::tr("A party of %1, rolled by method %2")
                         .arg(party.size())
                         .arg(QString::fromUtf8(shownMethodName(rowOf(request.method))))
                         .toStdString();
    if (!request.tableCode.trimmed().isEmpty())
        roster.notes.push_back(PartyFilesWords::tr("Rolled with the table code whose fingerprint "
                                                   "is %1; every roll can be checked.")
                                   .arg(tableCodeFingerprint(request.tableCode))
                                   .toStdString());
    if (request.largestHitDice)
        roster.notes.push_back(PartyFilesWords::tr("Hit dice at their largest.").toStdString());
    if (request.anyAlignment)
        roster.notes.push_back(
            PartyFilesWords::tr("Any alignment the class allows, evil ones too.").toStdString());
    for (std::size_t i = 0; i < party.size(); ++i) {
        const PartyMember& member = party[i];
        if (!member.missedGroup.isEmpty())
            roster.notes.push_back(
                QStringLiteral("%1: %2")
                    .arg(partyMemberName(member, static_cast<int>(i) + 1), member.missedGroup)
                    .toStdString());
        std::array<std::string, rosterColumns.size()> cells;
        std::size_t column = 0;
        cells[column++] = textOf(member, Field::PCName);
        cells[column++] = member.player.toStdString();
        for (const Field field :
             {Field::PCRace, Field::PCClass, Field::PCAlign, Field::PCHP, Field::ARMC, Field::THAC0,
              Field::STG, Field::DEX, Field::CON, Field::INL, Field::WIS, Field::CHA})
            // Strength as the record writes it: "18/05"; the names as the
            // reader's language has them.
            cells[column++] =
                field == Field::STG ? std::string(strengthScore(textOf(member, Field::STG),
                                                                textOf(member, Field::STPD)))
                : field == Field::PCRace || field == Field::PCClass || field == Field::PCAlign
                    ? std::string(shownName(textOf(member, field)))
                    : textOf(member, field);
        for (const Field field : savingThrowFields)
            cells[column++] = textOf(member, field);
        roster.rows.push_back(std::move(cells));
    }
    return roster;
}

QString partyMemberName(const PartyMember& member, int place) {
    const QString owner = member.player.isEmpty() ? QString::number(place) : member.player;
    return safeForAFile(QStringLiteral("%1 - %2").arg(owner, raceAndClass(member)));
}

QString partyFileName(const PartyMember& member, int place) {
    return partyMemberName(member, place) + QLatin1Char('.') + QLatin1String(sheetFileSuffix);
}

Reading<QStringList> writeParty(const std::vector<PartyMember>& party, const PartyRequest& request,
                                const QString& folder, const QPageSize& pageSize) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return Problem{PartyFilesWords::tr("the folder “%1” could not be made").arg(folder)};
    QStringList paths;
    for (std::size_t i = 0; i < party.size(); ++i)
        paths << dir.filePath(partyFileName(party[i], static_cast<int>(i) + 1));
    paths << dir.filePath(QLatin1String(partyPdfName));
    if (paths.removeDuplicates() > 0)
        return Problem{PartyFilesWords::tr("two characters would have the same file name")};
    for (const QString& path : paths)
        if (QFileInfo::exists(path))
            return Problem{PartyFilesWords::tr("“%1” is there already, and nothing is written over")
                               .arg(QDir::toNativeSeparators(path))};
    for (std::size_t i = 0; i < party.size(); ++i)
        if (Failure failure =
                saveSheetFile(party[i].texts, paths[static_cast<qsizetype>(i)], party[i].log))
            return *failure;
    const std::string date =
        QLocale().toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
    std::vector<Record> records;
    records.reserve(party.size());
    for (const PartyMember& member : party)
        records.push_back(makeRecord(member.texts, date, rollSummary(member.log)));
    if (Failure failure = exportPartyPdf(rosterOf(party, request), records, paths.last(), pageSize))
        return *failure;
    return paths;
}

} // namespace quillmere
