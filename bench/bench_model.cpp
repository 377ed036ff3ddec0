// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet and the steps without a window: the cost of a ruled write, of a
// click of each step, of a megabyte pasted into a ruled field, and of checking
// a long roll log against its table code.
#include "check/check_rolls.h"
#include "dice/clock_random_source.h"
#include "rules/ability_rules.h"
#include "session/character_session.h"
#include "sheet/sheet.h"
#include "steps/racial_adjustment.h"
#include "steps/random_source.h"
#include "steps/statistics_roll.h"
#include "targets.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace quillmere;

namespace {

Sheet ruledSheet() {
    Sheet sheet;
    attachAbilityRules(sheet);
    return sheet;
}

void ruledWrite(benchmark::State& state) {
    Sheet sheet = ruledSheet();
    const char* const values[] = {"12", "13"};
    int i = 0;
    for (auto _ : state) {
        sheet.write(Field::STG, values[i ^= 1]);
        benchmark::DoNotOptimize(sheet.text(Field::STBL).data());
    }
}
BENCHMARK(ruledWrite);

void generateStatistics(benchmark::State& state) {
    Sheet sheet = ruledSheet();
    ClockRandomSource random;
    for (auto _ : state)
        rollStatistics(sheet, random);
}
BENCHMARK(generateStatistics);

// A megabyte pasted into Strength, then the field edited back to a number:
// the heap must be back where it was.
void pasteMegabyteIntoStrength(benchmark::State& state) {
    Sheet sheet = ruledSheet();
    const std::string paste(1 << 20, '7');
    const long before = bench::heapInUse();
    for (auto _ : state) {
        sheet.write(Field::STG, paste);
        sheet.write(Field::STG, "12");
    }
    state.counters["heap_growth_bytes"] = static_cast<double>(bench::heapInUse() - before);
}
BENCHMARK(pasteMegabyteIntoStrength)->Unit(benchmark::kMillisecond);

// A megabyte of digits in Constitution, then a dwarf's racial adjustment reads
// it leniently and writes it back as a number.
void pasteMegabyteIntoConstitutionThenAdjust(benchmark::State& state) {
    Sheet sheet = ruledSheet();
    sheet.write(Field::STG, "12");
    sheet.write(Field::PCRace, "Dwarf");
    const std::string paste(1 << 20, '9');
    const long before = bench::heapInUse();
    for (auto _ : state) {
        sheet.write(Field::RAFLG, "0");
        sheet.write(Field::CON, paste);
        adjustForRace(sheet);
        sheet.write(Field::CON, "12");
    }
    state.counters["heap_growth_bytes"] = static_cast<double>(bench::heapInUse() - before);
}
BENCHMARK(pasteMegabyteIntoConstitutionThenAdjust)->Unit(benchmark::kMillisecond);

// A player who rolled a thousand times with the table's code before keeping
// a character: a thousand logged rolls by method I, 21 dice each, every one
// recomputed by the check from the code (an HMAC a die).
void checkThousandLoggedRolls(benchmark::State& state) {
    const QString code = QStringLiteral("Wyvern's Rest");
    Sheet sheet = ruledSheet();
    ClockRandomSource clock; // unused while the code rolls
    CharacterSession session(sheet, clock);
    session.setTableCode(code);
    sheet.write(Field::PCPlayer, "Ann");
    for (int attempt = 0; attempt < 1000; ++attempt)
        session.run(Step::GenerateStatistics, {RollingMethod::I, false});
    RollCheck check;
    for (auto _ : state)
        check = checkRolls(sheet.texts(), session.rolls(), code);
    // Every die is the code's, so the one thing said is the rolls made again.
    if (session.rolls().entries.back().dice.size() != 21 || check.differences.size() != 1 ||
        !check.differences.front().contains(QLatin1String("rolled 1000 times")))
        state.SkipWithError("the check did not find the log as it was rolled");
}
BENCHMARK(checkThousandLoggedRolls)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    return bench::runBenchmarks(
        argc, argv,
        {
            {.benchmark = "ruledWrite", .figure = "one ruled write", .underSeconds = 1e-6},
            {.benchmark = "generateStatistics",
             .figure = "Generate Statistics, the sheet only",
             .underSeconds = 300e-6},
            {.benchmark = "pasteMegabyteIntoStrength",
             .figure = "1 MB into Strength, the sheet only",
             .underSeconds = 20e-3,
             .heapBack = true},
            {.benchmark = "pasteMegabyteIntoConstitutionThenAdjust",
             .figure = "1 MB into Constitution + Dwarf, sheet only",
             .underSeconds = 20e-3,
             .heapBack = true},
            {.benchmark = "checkThousandLoggedRolls",
             .figure = "check of 1,000 logged rolls (21,000 dice)",
             .underSeconds = 50e-3},
        });
}
