// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/dialogs.h"

#include <QString>
#include <optional>

namespace quillmere {

// Why a New Party order cannot be made as it stands, and which of the
// dialog's fields to change: judged before anything is made, so that the
// dialog keeps what was typed and says beside the field what to change.
struct PartyOrderRefusal {
    enum class Where : unsigned char { Players, Folder };
    Where where;
    QString words; // a whole sentence
};

// The party's own rules (mistakeIn), and a folder to write it into.
std::optional<PartyOrderRefusal> refusalOf(const Dialogs::PartyOrder& order);

} // namespace quillmere
