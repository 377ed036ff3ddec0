// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/problem.h"
#include "page/record_layout.h"
#include "record/record.h"
#include "words/words.h"

#include <QPageSize>
#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <vector>

class QPaintDevice;
class QPainter;
class QRectF;

namespace quillmere {

// The roster of a party on one page: a row for each character, under a
// heading that names the rolling method and, where a table code rolled the
// dice, the code's fingerprint.
inline constexpr std::array<std::string_view, 19> rosterColumns{
    trNoop("Roster", "Name"),  trNoop("Roster", "Player"),    trNoop("Roster", "Race"),
    trNoop("Roster", "Class"), trNoop("Roster", "Alignment"), trNoop("Roster", "HP"),
    trNoop("Roster", "AC"),    trNoop("Roster", "THAC0"),     trNoop("Roster", "Str"),
    trNoop("Roster", "Dex"),   trNoop("Roster", "Con"),       trNoop("Roster", "Int"),
    trNoop("Roster", "Wis"),   trNoop("Roster", "Cha"),       trNoop("Roster", "Para."),
    trNoop("Roster", "Rod"),   trNoop("Roster", "Petr."),     trNoop("Roster", "Breath"),
    trNoop("Roster", "Spell")};

struct Roster {
    std::string heading;            // "A party of 4, rolled by method V (…)"
    std::vector<std::string> notes; // lines under the heading: the code, who missed a group
    std::vector<std::array<std::string, rosterColumns.size()>> rows;
};

// Where everything on the roster's page goes, in the device's units: the
// heading and notes in as many lines as they take, the columns as wide as
// their widest text, and all of it smaller where the page is too narrow for
// it. The texts refer to the roster, which must outlive the layout.
RecordLayout layOutRoster(const Roster& roster, const QRectF& area, const QPaintDevice& device);

// Paints the roster in the area, in the painter's units.
void paintRoster(QPainter& painter, const QRectF& area, const Roster& roster);

// Writes the roster (its page across) and then each record on a page of its
// own as one PDF. The file is replaced whole or not at all.
Failure exportPartyPdf(const Roster& roster, const std::vector<Record>& records,
                       const QString& path, const QPageSize& pageSize);

} // namespace quillmere
