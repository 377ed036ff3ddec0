// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmere {

struct PartyRequest;

// quillmere --party N … --out FOLDER: makes the party and writes it, saying
// on standard error how far it is for a party of more than a few, and on
// standard output each file written. 0 when written, 2 when not, saying why.
int makePartyCommand(const PartyRequest& request, const QString& folder);

} // namespace quillmere
