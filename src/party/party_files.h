// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/problem.h"
#include "page/roster_page.h"
#include "party/party_maker.h"

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace quillmere {

// The name of a member's character file: after the player where there is
// one ("Ann - Dwarf Fighter.quillmere"), else after its place in the party
// ("1 - Dwarf Fighter.quillmere").
QString partyFileName(const PartyMember& member, int place);
// The same without the suffix, as the roster and the messages name a member.
QString partyMemberName(const PartyMember& member, int place);
// The party's PDF: the roster, then every character's record.
inline constexpr char partyPdfName[] = "Party.pdf";

// The roster of the party, a row for each member in order: what the PDF's
// first page shows.
Roster rosterOf(const std::vector<PartyMember>& party, const PartyRequest& request);

// Writes the party into the folder (made where it is not there): one
// character file a member and the PDF. Nothing is written over: where any of
// the files is there already, nothing is written and the problem names it.
// On success, the paths written, in order.
Reading<QStringList> writeParty(const std::vector<PartyMember>& party, const PartyRequest& request,
                                const QString& folder, const QPageSize& pageSize);

} // namespace quillmere
