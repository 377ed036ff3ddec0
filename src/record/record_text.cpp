// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_text.h"

#include "record/display_width.h"
#include "record/large_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace quillmere {
namespace {

constexpr std::string_view detailIndent = "  ";
constexpr std::string_view columnGap = "  ";

struct Row {
    std::string_view indent;
    std::string_view label; // an empty label makes an empty line
    std::string_view value;
    bool heading = false; // a label that stands over the rows below it, with no value
};

// The lines made here from the record's texts: the choices, and the rolled
// values with their rolls.
using MadeLines = std::array<std::string, 4>;

// The rows refer to the record and to the lines made here.
std::vector<Row> rowsOf(const Record& record, MadeLines& made) {
    std::vector<Row> rows;
    const auto blankLine = [&] { rows.push_back({}); };
    const auto add = [&](std::string_view label, std::string_view value, bool detail = false) {
        rows.push_back(
            {detail ? detailIndent : std::string_view(), label, value.empty() ? textBlank : value});
    };
    const auto rolled = [](std::string_view value, std::string_view roll) {
        return rolledLine(value.empty() && !roll.empty() ? textBlank : value, roll);
    };
    made = {choiceLine(record.race.text, record.race.accepted),
            choiceLine(record.characterClass.text, record.characterClass.accepted),
            rolled(record.hitPoints.text, record.hitPointRoll),
            rolled(record.gold.text, record.goldRoll)};

    // A named character's name is the heading; an unnamed one keeps a line for it.
    if (record.name.text.empty())
        add(record.name.label, record.name.text);
    add(record.player.label, record.player.text);
    add(dateLabel, record.date);
    blankLine();
    add(record.race.label, made[0]);
    add(record.characterClass.label, made[1]);
    add(record.maximumLevel.label, record.maximumLevel.text);
    add(record.alignment.label, record.alignment.text);
    add(record.level.label, record.level.text);
    blankLine();
    // How the abilities were rolled, over them.
    add(record.method.label, record.method.text);
    for (const RecordAbility& ability : record.abilities) {
        add(ability.score.label, ability.score.text);
        for (const RecordEntry& detail : ability.details)
            add(detail.label, detail.text, true);
    }
    blankLine();
    rows.push_back({{}, savingThrowsTitle, {}, true});
    for (const RecordEntry& save : record.savingThrows)
        add(save.label, save.text, true);
    add(record.racialBonus.label, record.racialBonus.text, true);
    add(record.thac0.label, record.thac0.text, true);
    blankLine();
    rows.push_back({{}, firstLevelTitle, {}, true});
    for (const RecordEntry& number : record.firstLevel)
        add(number.label, number.text, true);
    if (!record.skills.empty()) {
        rows.push_back({{}, thievingSkillsTitle, {}, true});
        for (const RecordEntry& skill : record.skills)
            add(skill.label, skill.text, true);
    }
    blankLine();
    add(record.hitPoints.label, made[2]);
    add(record.gold.label, made[3]);
    if (!record.rolls.empty()) {
        blankLine();
        add(rollLogLabel, record.rolls);
    }
    return rows;
}

// Where c first stands in text from the index from on, or the text's size.
// memchr reads many bytes at a step: a megabyte a field is read here.
std::size_t find(std::string_view text, char c, std::size_t from) {
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                 : text.size();
}

// Appends the value, its later lines (after any of \n, \r\n and \r) indented
// to the value column.
void appendValue(std::string& out, std::string_view value, std::size_t column) {
    // The next \n is kept from one line to the next, so that a text of many
    // lines ended by \r alone is not searched to its end for each of them.
    std::size_t newline = find(value, '\n', 0);
    for (std::size_t start = 0; start < value.size();) {
        if (newline < start)
            newline = find(value, '\n', start);
        const std::size_t lineEnd = find(value.substr(0, newline), '\r', start);
        out.append(value, start, lineEnd - start);
        if (lineEnd == value.size())
            return;
        const bool crlf = value[lineEnd] == '\r' && value.substr(lineEnd + 1, 1) == "\n";
        start = lineEnd + (crlf ? 2 : 1);
        out += '\n';
        out.append(column, ' ');
    }
}

} // namespace

std::string recordText(const Record& record) {
    MadeLines made;
    const std::vector<Row> rows = rowsOf(record, made);
    std::size_t labelWidth = 0;
    std::size_t length = record.name.text.size();
    for (const Row& row : rows) {
        if (!row.heading)
            labelWidth = std::max(labelWidth, displayWidth(row.indent) + displayWidth(row.label));
        length += row.value.size();
    }
    const std::size_t valueColumn = labelWidth + columnGap.size();

    std::string out;
    // A text of a megabyte a field is copied once, not again as it grows.
    reserveLargeText(out, length + rows.size() * (valueColumn + 1) + 64);
    if (!record.name.text.empty()) {
        appendValue(out, record.name.text, 0);
        out += '\n';
    }
    out += recordProgram;
    out += " \u2014 ";
    out += recordTitle;
    out += '\n';
    for (const Row& row : rows) {
        if (row.heading) {
            out += row.label;
        } else if (!row.label.empty()) {
            out += row.indent;
            out += row.label;
            out.append(valueColumn - displayWidth(row.indent) - displayWidth(row.label), ' ');
            appendValue(out, row.value, valueColumn);
        }
        out += '\n';
    }
    return out;
}

} // namespace quillmere
