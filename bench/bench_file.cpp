// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a character in a file: saving and opening a rolled sheet, and the
// largest sheet a user can paste, a megabyte in every field; opening and
// checking a roll log of a megabyte and of the most entries a file may hold;
// and files made by hand to cost the most: a 40 MB name, 3 million unknown
// names, 10,000 entries of 100 wrong dice. Every one is held to 1 s for
// every 10 MB of the file (time linear in its size) and to a memory's peak
// of 64 MiB and four times the file.
#include "check/check_rolls.h"
#include "dice/character_dice.h"
#include "dice/clock_random_source.h"
#include "dice/roll_entries.h"
#include "dice/table_code_dice.h"
#include "figures.h"
#include "file/roll_log_json.h"
#include "file/sheet_file.h"
#include "rules/ability_rules.h"
#include "steps/random_source.h"
#include "steps/statistics_roll.h"
#include "targets.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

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

// A player who rolled by method IV attempt after attempt with the table's
// code (39 dice a roll, the most any method rolls), as many attempts as make
// the file about the bytes given, or as many entries as a file may hold.
struct LoggedCharacter {
    Sheet::Texts texts;
    RollLog log;
};

LoggedCharacter rolledAgainAndAgain(qsizetype bytes) {
    const QString code = QStringLiteral("Wyvern's Rest");
    Sheet sheet;
    attachAbilityRules(sheet);
    sheet.write(Field::PCPlayer, "Ann");
    ClockRandomSource clock; // unused while the code rolls
    CharacterDice dice(clock);
    LoggedCharacter made;
    made.log.codeFingerprint = tableCodeFingerprint(code).toStdString();
    made.log.methodInDice = true;
    // Each entry of method IV takes about the same room in the file: the
    // first one's, measured.
    qsizetype perEntry = 0;
    while (made.log.entries.size() < static_cast<std::size_t>(mostRollLogEntries) &&
           (perEntry == 0 || static_cast<qsizetype>(made.log.entries.size()) * perEntry < bytes)) {
        ++made.log.attempt;
        dice.use(code, QStringLiteral("Ann"), made.log.attempt, 0, RollingMethod::IV);
        const AbilityRoll roll = rollForArranging(RollingMethod::IV, dice);
        const Arrangement arrangement = inRolledOrder(roll);
        const RollOutcome outcome = writeAbilities(sheet, roll, *abilitiesOf(roll, arrangement));
        made.log.entries.push_back(abilitiesEntry("2026-12-13T21:00:00Z", made.log.attempt,
                                                  dice.take(), roll, arrangement, outcome));
        made.log.nextDraw = *dice.nextDraw();
        if (perEntry == 0)
            perEntry = sheetJson(sheet.texts(), made.log).size() -
                       sheetJson(sheet.texts(), RollLog{}).size();
    }
    made.texts = sheet.texts();
    return made;
}

// The resident memory's peak, which writing 5 to clear_refs sets back to
// what is resident now.
long residentKiB(const char* line) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kib = 0;
    while (status >> key)
        if (key == line && status >> kib)
            return kib;
    return 0;
}

// What malloc keeps free goes back to the system first, so that memory a
// check takes shows in the resident figures rather than reusing it unseen.
void resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Opening a file and checking its rolls, as --check does: its time, and how
// far memory peaked above where it was.
void openAndCheck(benchmark::State& state, const QString& path) {
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = residentKiB("VmRSS:");
        const SheetReading reading = openSheetFile(path);
        const auto* read = std::get_if<Character>(&reading);
        if (!read) {
            state.SkipWithError("the character's file could not be read");
            return;
        }
        const RollCheck check = checkRolls(read->texts, read->log, QStringLiteral("Wyvern's Rest"));
        benchmark::DoNotOptimize(check);
        peak = std::max(peak, 1024.0 * static_cast<double>(residentKiB("VmHWM:") - before));
        if (check.differences.size() != 1)
            state.SkipWithError("the check did not find the log as it was rolled");
    }
    state.counters["peak_growth_bytes"] = peak;
}

// Opening and checking a file that a player has made to cost as much as it
// can: its time and memory's peak, whether it is read or refused.
void openAndCheckAnyway(benchmark::State& state, const QString& path) {
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = residentKiB("VmRSS:");
        const SheetReading reading = openSheetFile(path);
        if (const auto* read = std::get_if<Character>(&reading)) {
            const RollCheck check =
                checkRolls(read->texts, read->log, QStringLiteral("Wyvern's Rest"));
            const QString report = check.report();
            benchmark::DoNotOptimize(report);
        }
        peak = std::max(peak, 1024.0 * static_cast<double>(residentKiB("VmHWM:") - before));
    }
    state.counters["peak_growth_bytes"] = peak;
}

// A file as a player can make it by hand: a name of 40 MB; three million
// names at the top that no character file has; 10,000 entries of 100 dice
// unlike the code's, as Quillmere writes a log.
QString aFortyMegabyteName(const QTemporaryDir& folder) {
    LoggedCharacter made = rolledAgainAndAgain(1);
    made.texts[indexOf(Field::PCPlayer)].resize(40'000'000, 'A');
    const QString path = folder.filePath(QStringLiteral("name.quillmere"));
    return saveSheetFile(made.texts, path, made.log) ? QString() : path;
}

QString threeMillionUnknownNames(const QTemporaryDir& folder) {
    const LoggedCharacter made = rolledAgainAndAgain(1);
    QByteArray json = sheetJson(made.texts, made.log);
    QByteArray names;
    for (int i = 0; i < 3'000'000; ++i)
        names += "\"k" + QByteArray::number(i) + "\": 0,";
    json.insert(1, names);
    QFile file(folder.filePath(QStringLiteral("names.quillmere")));
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return {};
    return file.fileName();
}

QString tenThousandEntriesOfWrongDice(const QTemporaryDir& folder) {
    LoggedCharacter made = rolledAgainAndAgain(1);
    made.log.entries.clear();
    const auto entries = static_cast<std::uint64_t>(mostRollLogEntries);
    for (std::uint64_t attempt = 1; attempt <= entries; ++attempt) {
        RollEntry entry;
        entry.purpose = RollPurpose::AbilityScores;
        entry.attempt = attempt;
        entry.method = "I";
        entry.firstDraw = 0;
        entry.dice.assign(100, LoggedDie{6, 1}); // no code gives a hundred ones
        made.log.entries.push_back(std::move(entry));
    }
    made.log.attempt = entries;
    const QString path = folder.filePath(QStringLiteral("dice.quillmere"));
    return saveSheetFile(made.texts, path, made.log) ? QString() : path;
}

// A file of the character's, saved; its path, or empty.
QString saved(const QTemporaryDir& folder, const QString& name, const LoggedCharacter& made) {
    const QString path = folder.filePath(name);
    return saveSheetFile(made.texts, path, made.log) ? QString() : path;
}

BENCHMARK_CAPTURE(save, rolledSheet, rolledSheet())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, rolledSheet, rolledSheet())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, megabyteInEveryField, megabyteInEveryField())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, megabyteInEveryField, megabyteInEveryField())
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    // The logs to check: their bounds are the files' sizes', known once made.
    const QTemporaryDir folder;
    std::vector<bench::Target> checks;
    for (const auto& [name, bytes, figure] :
         {std::tuple{"aMegabyteLog", qsizetype{1} << 20, "open and check a 1 MB roll log"},
          std::tuple{"theLargestLog", std::numeric_limits<qsizetype>::max(),
                     "open and check the largest roll log"}}) {
        const QString path =
            saved(folder, QString::fromLatin1(name) + ".quillmere", rolledAgainAndAgain(bytes));
        const auto fileBytes = static_cast<double>(QFile(path).size());
        const std::string benchmark = std::string("openAndCheck/") + name;
        benchmark::RegisterBenchmark(benchmark.c_str(), openAndCheck, path)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(name == std::string("aMegabyteLog") ? 5 : 1);
        // Under 1 s for every 10 MB of the file; the memory's peak under
        // 64 MiB and four times the file.
        checks.push_back(
            {.benchmark = benchmark +
                          (name == std::string("aMegabyteLog") ? "/iterations:5" : "/iterations:1"),
             .figure =
                 std::string(figure) + " (" + bench::shown(fileBytes, bench::mebibytes()) + ")",
             .underSeconds = fileBytes / 10e6,
             .heapLimits = {{.counter = "peak_growth_bytes",
                             .figure = "memory's peak",
                             .underBytes = 64.0 * 1024 * 1024 + 4 * fileBytes,
                             .limitIs = "64 MiB + 4 × the file"}}});
    }
    // Files made to cost: each read and checked, or refused, within the
    // same bounds.
    for (const auto& [name, make, figure] :
         {std::tuple{"aFortyMegabyteName", &aFortyMegabyteName,
                     "check a file whose player's name is 40 MB"},
          std::tuple{"threeMillionUnknownNames", &threeMillionUnknownNames,
                     "check a file of 3 million unknown names at its top"},
          std::tuple{"tenThousandEntriesOfWrongDice", &tenThousandEntriesOfWrongDice,
                     "check 10,000 entries of 100 wrong dice"}}) {
        const QString path = make(folder);
        const auto fileBytes = static_cast<double>(QFile(path).size());
        const std::string benchmark = std::string("openAndCheckAnyway/") + name;
        benchmark::RegisterBenchmark(benchmark.c_str(), openAndCheckAnyway, path)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        checks.push_back({.benchmark = benchmark + "/iterations:1",
                          .figure = std::string(figure) + " (" +
                                    bench::shown(fileBytes, bench::mebibytes()) + ")",
                          .underSeconds = fileBytes / 10e6,
                          .heapLimits = {{.counter = "peak_growth_bytes",
                                          .figure = "memory's peak",
                                          .underBytes = 64.0 * 1024 * 1024 + 4 * fileBytes,
                                          .limitIs = "64 MiB + 4 × the file"}}});
    }
    std::vector<bench::Target> targets{
        {.benchmark = "save/rolledSheet", .figure = "save a rolled sheet", .underSeconds = 2e-3},
        {.benchmark = "open/rolledSheet", .figure = "open a rolled sheet", .underSeconds = 2e-3},
        {.benchmark = "save/megabyteInEveryField",
         .figure = "save 1 MB in every field",
         .underSeconds = 1.5,
         .heapBack = true},
        {.benchmark = "open/megabyteInEveryField",
         .figure = "open 1 MB in every field",
         .underSeconds = 1.5,
         .heapBack = true},
    };
    targets.insert(targets.end(), checks.begin(), checks.end());
    return bench::runBenchmarks(argc, argv, targets);
}
