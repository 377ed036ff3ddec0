// SPDX-License-Identifier: GPL-3.0-or-later
#include "party_command.h"

#include "dice/clock_random_source.h"
#include "page/page_size.h"
#include "party/party_files.h"
#include "party/party_maker.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace quillmere {

int makePartyCommand(const PartyRequest& request, const QString& folder) {
    constexpr int notMade = 2;
    const auto fail = [](const QString& reason) {
        std::fprintf(stderr, "quillmere: %s\n", qPrintable(reason));
        return notMade;
    };
    ClockRandomSource clock;
    // A few are made at once; more say how far they are.
    const auto progress = [&request](int made, int of) {
        if (request.size > 4)
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate(
                                        "CommandLine", "Made %1 of %n characters", nullptr, of)
                                        .arg(made)));
    };
    const auto party = makeParty(request, clock, progress);
    if (const auto* problem = std::get_if<Problem>(&party))
        return fail(problem->reason);
    const auto& members = std::get<std::vector<PartyMember>>(party);
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!members[i].missedGroup.isEmpty())
            std::fprintf(stderr, "%s %s.\n",
                         qPrintable(partyMemberName(members[i], static_cast<int>(i) + 1)),
                         qPrintable(members[i].missedGroup));
    const auto written = writeParty(members, request, folder, defaultPageSize());
    if (const auto* problem = std::get_if<Problem>(&written))
        return fail(QCoreApplication::translate("CommandLine", "could not write the party: %1.")
                        .arg(problem->reason));
    for (const QString& path : std::get<QStringList>(written))
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return 0;
}

} // namespace quillmere
