// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/party_order.h"

#include <QCoreApplication>

namespace quillmere {
namespace {

// The context the texts are translated in.
struct PartyOrderWords {
    Q_DECLARE_TR_FUNCTIONS(PartyOrder)
};

} // namespace

std::optional<PartyOrderRefusal> refusalOf(const Dialogs::PartyOrder& order) {
    // The size is held in its range by the dialog: what the party's rules
    // refuse is the players given for it.
    if (const std::optional<QString> mistake = mistakeIn(order.request))
        return PartyOrderRefusal{PartyOrderRefusal::Where::Players, *mistake};
    if (order.folder.trimmed().isEmpty())
        return PartyOrderRefusal{PartyOrderRefusal::Where::Folder,
                                 PartyOrderWords::tr("Choose the folder to write the party into.")};
    return std::nullopt;
}

} // namespace quillmere
