// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_text.h"

#include "record/display_width.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quillmere {
namespace {

constexpr std::string_view detailIndent = "  ";
constexpr std::string_view columnGap = "  ";

struct Row {
    std::string_view indent;
    std::string_view label; // an empty label makes an empty line
    std::string_view value;
};

// The rows refer to the record and to the choice lines, which are made here.
std::vector<Row> rowsOf(const Record& record, std::array<std::string, 2>& choiceLines) {
    std::vector<Row> rows;
    const auto blankLine = [&] { rows.push_back({}); };
    const auto add = [&](std::string_view label, std::string_view value, bool detail = false) {
        rows.push_back(
            {detail ? detailIndent : std::string_view(), label, value.empty() ? textBlank : value});
    };
    add(dateLabel, record.date);
    blankLine();
    choiceLines = {choiceLine(record.race.text, record.race.accepted),
                   choiceLine(record.characterClass.text, record.characterClass.accepted)};
    add(record.race.label, choiceLines[0]);
    add(record.characterClass.label, choiceLines[1]);
    blankLine();
    for (const RecordAbility& ability : record.abilities) {
        add(ability.score.label, ability.score.text);
        for (const RecordEntry& detail : ability.details)
            add(detail.label, detail.text, true);
    }
    blankLine();
    add(record.hitPoints.label, record.hitPoints.text);
    add(record.gold.label, record.gold.text);
    return rows;
}

// Appends the value, its later lines (after any of \n, \r\n and \r) indented
// to the value column.
void appendValue(std::string& out, std::string_view value, std::size_t column) {
    while (!value.empty()) {
        // Not find_first_of, which looks each byte up in the set one by one:
        // a megabyte a field is read here.
        const auto end = std::ranges::find_if(value, [](char c) { return c == '\r' || c == '\n'; });
        const auto lineEnd = static_cast<std::size_t>(end - value.begin());
        out += value.substr(0, lineEnd);
        if (end == value.end())
            return;
        const bool crlf = value[lineEnd] == '\r' && value.substr(lineEnd + 1, 1) == "\n";
        value.remove_prefix(lineEnd + (crlf ? 2 : 1));
        out += '\n';
        out.append(column, ' ');
    }
}

} // namespace

std::string recordText(const Record& record) {
    std::array<std::string, 2> choiceLines;
    const std::vector<Row> rows = rowsOf(record, choiceLines);
    std::size_t labelWidth = 0;
    std::size_t length = 0;
    for (const Row& row : rows) {
        labelWidth = std::max(labelWidth, displayWidth(row.indent) + displayWidth(row.label));
        length += row.value.size();
    }
    const std::size_t valueColumn = labelWidth + columnGap.size();

    std::string out;
    // A text of a megabyte a field is copied once, not again as it grows.
    out.reserve(length + rows.size() * (valueColumn + 1) + 64);
    out += recordProgram;
    out += " \u2014 ";
    out += recordTitle;
    out += '\n';
    for (const Row& row : rows) {
        if (!row.label.empty()) {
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
