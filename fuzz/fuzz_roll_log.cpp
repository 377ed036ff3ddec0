// SPDX-License-Identifier: GPL-3.0-or-later
// The roll log, on arbitrary bytes: read in a character's file, then checked.
//
// Whatever the file's roll log holds, reading it must not crash or leak, and
// must either refuse it with a reason or give a log that saves and reads back
// the very same; and a log it gives must be checked against a code, with and
// without the table's rules stated, without crashing, to a report with a
// verdict that agrees with its differences.
#include "check/check_rolls.h"
#include "file/sheet_file.h"
#include "sheet/sheet.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fputs(what, stderr);
    std::abort();
}

// The fields of a fighter and thief of Ann's, the roll log the fuzzer's.
QByteArray sheetAround(const QByteArray& rolls) {
    using namespace quillmere;
    Sheet sheet;
    for (const auto& [field, text] : {std::pair{Field::PCPlayer, "Ann"},
                                      {Field::PCClass, "Fighter/Thief"},
                                      {Field::STG, "18"},
                                      {Field::DEX, "12"},
                                      {Field::CON, "17"},
                                      {Field::INL, "9"},
                                      {Field::WIS, "10"},
                                      {Field::CHA, "11"},
                                      {Field::COM, "12"},
                                      {Field::RLMETH, "I"},
                                      {Field::CLCAT, "1"},
                                      {Field::PCHP, "7"},
                                      {Field::Text1, "120"}})
        sheet.write(field, text);
    QJsonObject fields;
    for (const FieldInfo& entry : fieldInfos)
        fields.insert(QString::fromUtf8(entry.name),
                      QString::fromStdString(sheet.text(entry.field)));
    return "{\"fields\":" + QJsonDocument(fields).toJson(QJsonDocument::Compact) +
           ",\"format\":\"quillmere-sheet\",\"rolls\":" + rolls + ",\"version\":5}";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillmere;
    const QByteArray rolls(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SheetReading reading = readSheetJson(sheetAround(rolls));
    if (const auto* problem = std::get_if<Problem>(&reading)) {
        if (problem->reason.isEmpty())
            fail("a refusal without a reason\n");
        return 0;
    }
    const Character& character = std::get<Character>(reading);
    const SheetReading again = readSheetJson(sheetJson(character.texts, character.log));
    if (!std::holds_alternative<Character>(again) ||
        std::get<Character>(again).log != character.log)
        fail("a roll log that does not come back from its own file\n");
    for (const RulesToCheck& rules : {RulesToCheck{}, RulesToCheck{RollingMethod::V, true, {}}}) {
        const RollCheck check =
            checkRolls(character.texts, character.log, QStringLiteral("Wyvern's Rest"), rules);
        if (check.rules.isEmpty() || !check.report().startsWith(check.verdict()) ||
            check.holds() != check.verdict().startsWith(QLatin1String("Every roll holds")))
            fail("a check whose report does not agree with itself\n");
    }
    return 0;
}
