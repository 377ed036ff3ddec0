// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/record.h"

#include <string>
#include <string_view>

namespace quillmere {

// The record as Markdown for forums and code hosts: the character's name as
// the heading, the player and the date, then pipe tables of two columns (race
// and class; alignment and level; the abilities, each followed by its derived
// values, under the rolling method; the saving throws; hit points and gold,
// each with its roll beside it), then the roll log's line when there is one.
// A blank is an empty cell, or nothing after its label.
std::string recordMarkdown(const Record& record);

// A text as the inside of one table cell that shows it as it is: every
// character Markdown would read as markup is escaped with a backslash, and
// line breaks, which would end the row, become <br> (and a carriage return
// its character reference), so no text can change the table around it.
std::string markdownCell(std::string_view text);
// The same cell added to the end of out.
void appendMarkdownCell(std::string& out, std::string_view text);

} // namespace quillmere
