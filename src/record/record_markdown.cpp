// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_markdown.h"

#include "record/large_text.h"

#include <algorithm>
#include <array>

namespace quillmere {
namespace {

// Emphasis, code, links and images, raw HTML and entities, strikethrough,
// headings and quotes, the cell separator and the escape itself, which are
// escaped; then the line breaks, which are written out.
constexpr std::string_view needsCare = "\\`*_[]<>#|~&!\r\n";

// The same as a table by byte, looked up once per byte of a long text.
constexpr auto needsCareTable = [] {
    std::array<bool, 256> table{};
    for (const char c : needsCare)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool needsCareAt(std::string_view text, std::size_t i) {
    return needsCareTable[static_cast<unsigned char>(text[i])];
}

// Where the first character that needs care stands, or the text's size. A
// block of bytes is looked up with no branch for each byte, as nearly every
// block of a long text needs none.
std::size_t firstNeedingCare(std::string_view text) {
    constexpr std::size_t block = 16;
    std::size_t i = 0;
    for (; i + block <= text.size(); i += block) {
        bool any = false;
        for (std::size_t j = 0; j < block; ++j)
            any |= needsCareAt(text, i + j);
        if (any)
            break;
    }
    for (; i < text.size(); ++i)
        if (needsCareAt(text, i))
            return i;
    return text.size();
}

struct Cell {
    std::string_view text;
    bool bold = false; // only for our own labels: "****" would show as it is
};

void appendRow(std::string& out, Cell first, Cell second) {
    for (const Cell& cell : {first, second}) {
        out += cell.bold ? "| **" : "| ";
        appendMarkdownCell(out, cell.text);
        out += cell.bold ? "** " : " ";
    }
    out += "|\n";
}

void appendTable(std::string& out, std::string_view first, std::string_view second) {
    out += '\n';
    appendRow(out, {first}, {second});
    out += "| --- | --- |\n";
}

} // namespace

void appendMarkdownCell(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const std::size_t special = firstNeedingCare(text);
        out += text.substr(0, special);
        if (special == text.size())
            return;
        const char c = text[special];
        if (c == '\n')
            out += "<br>";
        else if (c == '\r')
            out += "&#13;";
        else {
            out += '\\';
            out += c;
        }
        text.remove_prefix(special + 1);
    }
}

std::string markdownCell(std::string_view text) {
    std::string cell;
    appendMarkdownCell(cell, text);
    return cell;
}

std::string recordMarkdown(const Record& record) {
    std::string out;
    // A text of a megabyte a field is copied once, not again as it grows.
    std::size_t length =
        record.name.text.size() + record.player.text.size() + record.date.size() +
        record.race.text.size() + record.characterClass.text.size() + record.alignment.text.size() +
        record.racialBonus.text.size() + record.thac0.text.size() + record.hitPoints.text.size() +
        record.hitPointRoll.size() + record.gold.text.size() + record.goldRoll.size();
    length += record.method.text.size() + record.rolls.size();
    for (const RecordAbility& ability : record.abilities) {
        length += ability.score.text.size() + 64;
        for (const RecordEntry& detail : ability.details)
            length += detail.text.size() + 64;
    }
    for (const RecordEntry& save : record.savingThrows)
        length += save.text.size() + 64;
    for (const RecordEntry& number : record.firstLevel)
        length += number.text.size() + 64;
    for (const RecordEntry& skill : record.skills)
        length += skill.text.size() + 64;
    length += record.maximumLevel.text.size() + 64;
    reserveLargeText(out, length + length / 8 + 1024);

    // A blank heading would not show, so an unnamed character's record is
    // headed by its title and keeps a line for the name.
    const bool named = !record.name.text.empty();
    const auto labelled = [&out](std::string_view label, std::string_view text) {
        // After a label, so that no text can start a list or any other block.
        out += '\n';
        out += label;
        out += ": ";
        appendMarkdownCell(out, text);
        out += '\n';
    };
    out += "## ";
    if (named) {
        appendMarkdownCell(out, record.name.text);
        out += "\n\n";
    }
    out += recordProgram;
    out += " \u2014 ";
    out += recordTitle;
    out += '\n';
    if (!named)
        labelled(record.name.label, record.name.text);
    labelled(record.player.label, record.player.text);
    labelled(dateLabel, record.date);

    appendTable(out, record.race.label, record.characterClass.label);
    appendRow(out, {choiceLine(record.race.text, record.race.accepted)},
              {choiceLine(record.characterClass.text, record.characterClass.accepted)});
    appendTable(out, record.alignment.label, record.level.label);
    appendRow(out, {record.alignment.text}, {record.level.text});
    labelled(record.maximumLevel.label, record.maximumLevel.text);

    // How the abilities were rolled, over them.
    labelled(record.method.label, record.method.text);
    appendTable(out, translated("Record", "Ability"), translated("Record", "Score"));
    for (const RecordAbility& ability : record.abilities) {
        appendRow(out, {ability.score.label, true}, {ability.score.text});
        for (const RecordEntry& detail : ability.details)
            appendRow(out, {detail.label}, {detail.text});
    }

    appendTable(out, savingThrowsTitle, {});
    for (const RecordEntry& save : record.savingThrows)
        appendRow(out, {save.label}, {save.text});
    appendRow(out, {record.racialBonus.label}, {record.racialBonus.text});
    appendRow(out, {record.thac0.label}, {record.thac0.text});

    appendTable(out, firstLevelTitle, {});
    for (const RecordEntry& number : record.firstLevel)
        appendRow(out, {number.label}, {number.text});
    if (!record.skills.empty()) {
        appendTable(out, thievingSkillsTitle, {});
        for (const RecordEntry& skill : record.skills)
            appendRow(out, {skill.label}, {skill.text});
    }

    appendTable(out, record.hitPoints.label, record.gold.label);
    appendRow(out, {rolledLine(record.hitPoints.text, record.hitPointRoll)},
              {rolledLine(record.gold.text, record.goldRoll)});
    if (!record.rolls.empty())
        labelled(rollLogLabel, record.rolls);
    return out;
}

} // namespace quillmere
