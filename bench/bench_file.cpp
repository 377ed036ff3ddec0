// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a character in a file: saving and opening a rolled sheet, and the
// largest sheet a user can paste, a megabyte in every field.
#include "dice/clock_random_source.h"
#include "file/sheet_file.h"
#include "rules/ability_rules.h"
#include "steps/random_source.h"
#include "steps/statistics_roll.h"
#include "targets.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <variant>

using namespace quillmere;

namespace {

Sheet::Texts rolledSheet() {
    Sheet sheet;
    attachAbilityRules(sheet);
    ClockRandomSource random;
    rollStatistics(sheet, random);
    return sheet.texts();
}

Sheet::Texts megabyteInEveryField() {
    Sheet::Texts texts;
    texts.fill(std::string(1 << 20, '7'));
    return texts;
}

void save(benchmark::State& state, const Sheet::Texts& texts) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hero.quillmere"));
    const long before = bench::heapInUse();
    for (auto _ : state)
        if (saveSheetFile(texts, path))
            state.SkipWithError("the save failed");
    state.counters["heap_growth_bytes"] = static_cast<double>(bench::heapInUse() - before);
}

void open(benchmark::State& state, const Sheet::Texts& texts) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hero.quillmere"));
    if (saveSheetFile(texts, path))
        state.SkipWithError("the save failed");
    Sheet sheet;
    attachAbilityRules(sheet);
    sheet.load(texts); // so the heap already holds one sheet of these texts
    const long before = bench::heapInUse();
    for (auto _ : state) {
        SheetReading reading = openSheetFile(path);
        if (!std::holds_alternative<Character>(reading)) {
            state.SkipWithError("the file did not open");
            break;
        }
        sheet.load(std::move(std::get<Character>(reading).texts));
    }
    if (sheet.texts() != texts)
        state.SkipWithError("the file did not give the sheet back");
    // The sheet holds the file's texts, as before the first open.
    state.counters["heap_growth_bytes"] = static_cast<double>(bench::heapInUse() - before);
}

BENCHMARK_CAPTURE(save, rolledSheet, rolledSheet())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, rolledSheet, rolledSheet())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, megabyteInEveryField, megabyteInEveryField())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, megabyteInEveryField, megabyteInEveryField())
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    return bench::runBenchmarks(argc, argv,
                                {
                                    {.benchmark = "save/rolledSheet",
                                     .figure = "save a rolled sheet",
                                     .underSeconds = 2e-3},
                                    {.benchmark = "open/rolledSheet",
                                     .figure = "open a rolled sheet",
                                     .underSeconds = 2e-3},
                                    {.benchmark = "save/megabyteInEveryField",
                                     .figure = "save 1 MB in every field",
                                     .underSeconds = 1.5,
                                     .heapBack = true},
                                    {.benchmark = "open/megabyteInEveryField",
                                     .figure = "open 1 MB in every field",
                                     .underSeconds = 1.5,
                                     .heapBack = true},
                                });
}
