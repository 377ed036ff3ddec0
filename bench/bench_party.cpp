// SPDX-License-Identifier: GPL-3.0-or-later
// A party for the table: twelve characters made, written as files and their
// PDF (drawn offscreen), and the twelve files checked at once.
#include "dice/clock_random_source.h"
#include "party/party_check.h"
#include "party/party_files.h"
#include "party/party_maker.h"
#include "targets.h"

#include <QDir>
#include <QGuiApplication>
#include <QPageSize>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <variant>

using namespace quillmere;

namespace {

const QString code = QStringLiteral("three owls at the ford");

PartyRequest twelve() {
    PartyRequest request;
    request.size = PartyRequest::largest;
    request.method = RollingMethod::V;
    request.tableCode = code;
    for (int i = 1; i <= request.size; ++i)
        request.players << QStringLiteral("Player %1").arg(i);
    return request;
}

void makeAndWriteAParty(benchmark::State& state) {
    ClockRandomSource clock;
    const PartyRequest request = twelve();
    int round = 0;
    const QTemporaryDir folder;
    for (auto _ : state) {
        const auto party = makeParty(request, clock);
        const auto written =
            writeParty(std::get<std::vector<PartyMember>>(party), request,
                       folder.filePath(QString::number(++round)), QPageSize(QPageSize::A4));
        if (!std::holds_alternative<QStringList>(written))
            state.SkipWithError("the party was not written");
    }
}

void checkTwelveFiles(benchmark::State& state) {
    ClockRandomSource clock;
    const PartyRequest request = twelve();
    const QTemporaryDir folder;
    const auto written = writeParty(std::get<std::vector<PartyMember>>(makeParty(request, clock)),
                                    request, folder.path(), QPageSize(QPageSize::A4));
    QStringList files = std::get<QStringList>(written);
    files.removeLast(); // the PDF
    for (auto _ : state)
        if (checkFiles(files, code, {RollingMethod::V, false, {}}).status != 0)
            state.SkipWithError("a character of the party does not hold");
}

BENCHMARK(makeAndWriteAParty)->Unit(benchmark::kMillisecond);
BENCHMARK(checkTwelveFiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv); // the PDF's fonts
    return bench::runBenchmarks(
        argc, argv,
        {{.benchmark = "makeAndWriteAParty",
          .figure = "a party of 12 made, with its files and PDF",
          .underSeconds = 0.5},
         {.benchmark = "checkTwelveFiles", .figure = "check 12 files", .underSeconds = 0.2}});
}
