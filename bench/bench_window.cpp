// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the offscreen platform: a keystroke in Strength until the six
// boxes of the Strength row show the new row, and one in Constitution until
// its row and a dwarf's racial saving throw bonus do; a click of "Generate
// Statistics" until every box shows its field, and its undo and redo; the
// heap of a thousand edits in the undo history; and megabyte pastes.
#include "dice/clock_random_source.h"
#include "rules/ability_rules.h"
#include "scripted_dialogs.h"
#include "scripted_message_box.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"
#include "targets.h"
#include "window/sheet_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <limits>
#include <memory>

using namespace quillmere;

namespace {

// A shown sheet window with its own sheet, as the program has it.
struct ShownSheet {
    Sheet sheet;
    ScriptedMessageBox messages;
    ClockRandomSource random;
    ScriptedDialogs dialogs;
    std::unique_ptr<SheetWindow> window;

    ShownSheet() {
        attachAbilityRules(sheet);
        window = std::make_unique<SheetWindow>(sheet, messages, random, dialogs);
        window->show();
        QApplication::processEvents();
    }
    template <typename Widget> Widget* find(const char* name) const {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    // The command of the Edit menu whose name begins with this word, as the
    // user finds it in the menu bar ("Undo Generate Statistics").
    QAction* editCommand(const QString& word) const {
        for (QAction* menu : window->menuBar()->actions())
            if (menu->menu() && menu->text().remove(QLatin1Char('&')) == QLatin1String("Edit"))
                for (QAction* command : menu->menu()->actions())
                    if (command->text().remove(QLatin1Char('&')).section(QLatin1Char(' '), 0, 0) ==
                        word)
                        return command;
        return nullptr;
    }
    // What every box and picker shows.
    QStringList shownTexts() const {
        QStringList texts;
        for (const QLineEdit* box : window->findChildren<QLineEdit*>())
            texts.append(box->text());
        return texts;
    }
    // The window's undo history, to see how many entries it keeps.
    const QUndoStack* history() const { return window->session().history(); }
};

// Types over the whole of a box, an edit that is an entry of the history of
// its own.
void typeOver(QLineEdit& box, Qt::Key key) {
    box.selectAll();
    QTest::keyClick(&box, key);
}

// Building the window: what start-up does between the welcome box and the sheet.
void buildWindow(benchmark::State& state) {
    Sheet sheet;
    attachAbilityRules(sheet);
    ScriptedMessageBox messages;
    ClockRandomSource random;
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        SheetWindow window(sheet, messages, random, dialogs);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(buildWindow)->Unit(benchmark::kMillisecond);

void keystrokeInStrength(benchmark::State& state) {
    ShownSheet shown;
    QLineEdit* strength = shown.find<QLineEdit>("STG");
    strength->setFocus();
    QTest::keyClick(strength, Qt::Key_1);
    for (auto _ : state) {
        QTest::keyClick(strength, Qt::Key_2);         // 12
        QTest::keyClick(strength, Qt::Key_Backspace); // 1
    }
    if (shown.find<QLineEdit>("STHP")->text() != "-5")
        state.SkipWithError("the Strength row did not follow");
}
BENCHMARK(keystrokeInStrength)->Unit(benchmark::kMicrosecond);

// Constitution's row, and for an accepted dwarf the racial saving throw bonus:
// 1 has no bonus, 12 has +3.
void keystrokeInConstitution(benchmark::State& state) {
    ShownSheet shown;
    shown.sheet.write(Field::PCRaceT, "Dwarf");
    shown.sheet.write(Field::RAFLG, "1");
    QLineEdit* constitution = shown.find<QLineEdit>("CON");
    constitution->setFocus();
    QTest::keyClick(constitution, Qt::Key_1);
    QTest::keyClick(constitution, Qt::Key_2);
    for (auto _ : state) {
        QTest::keyClick(constitution, Qt::Key_Backspace); // 1
        QTest::keyClick(constitution, Qt::Key_2);         // 12
    }
    if (shown.find<QLineEdit>("CNSS")->text() != "80" ||
        shown.find<QLineEdit>("SVRB")->text() != "+3 vs magic and poison")
        state.SkipWithError("the Constitution row and the racial bonus did not follow");
}
BENCHMARK(keystrokeInConstitution)->Unit(benchmark::kMicrosecond);

// Dexterity's row, armour class and, for a halfling thief, the thieving
// skills: 1 and 17.
void keystrokeInDexterity(benchmark::State& state) {
    ShownSheet shown;
    shown.sheet.write(Field::PCRaceT, "Halfling");
    shown.sheet.write(Field::RAFLG, "1");
    shown.sheet.write(Field::PCClass, "Thief");
    QLineEdit* dexterity = shown.find<QLineEdit>("DEX");
    dexterity->setFocus();
    QTest::keyClick(dexterity, Qt::Key_1);
    QTest::keyClick(dexterity, Qt::Key_7);
    for (auto _ : state) {
        QTest::keyClick(dexterity, Qt::Key_Backspace); // 1
        QTest::keyClick(dexterity, Qt::Key_7);         // 17
    }
    if (shown.find<QLineEdit>("TSPP")->text() != "25")
        state.SkipWithError("the thieving skills did not follow");
}
BENCHMARK(keystrokeInDexterity)->Unit(benchmark::kMicrosecond);

void generateStatisticsClick(benchmark::State& state) {
    ShownSheet shown;
    QPushButton* generate = shown.find<QPushButton>("Command1");
    for (auto _ : state)
        generate->click();
}
BENCHMARK(generateStatisticsClick)->Unit(benchmark::kMicrosecond);

// A Generate Statistics click in the history, taken back and made again by
// Edit > Undo and Edit > Redo; each is timed on its own, the other running
// untimed between, until every box shows the sheet it brings back.
struct RollTakenBack {
    ShownSheet shown;
    QStringList before;
    QStringList rolled;
    QAction* undo = nullptr;
    QAction* redo = nullptr;

    explicit RollTakenBack(benchmark::State& state) {
        before = shown.shownTexts();
        shown.find<QPushButton>("Command1")->click();
        rolled = shown.shownTexts();
        undo = shown.editCommand(QStringLiteral("Undo"));
        redo = shown.editCommand(QStringLiteral("Redo"));
        if (!undo || !redo || undo->text() != QLatin1String("&Undo Generate Statistics"))
            state.SkipWithError("the click is not in Edit > Undo");
    }
    // Ends with the roll redone, as each iteration does.
    void check(benchmark::State& state) const {
        const bool redone = shown.shownTexts() == rolled;
        undo->trigger();
        const bool undone = shown.shownTexts() == before;
        redo->trigger();
        if (!redone || !undone || before == rolled)
            state.SkipWithError("the boxes do not show the sheet undone and redone");
    }
};

void undoGenerateStatistics(benchmark::State& state) {
    RollTakenBack roll(state);
    for (auto _ : state) {
        roll.undo->trigger();
        state.PauseTiming();
        roll.redo->trigger();
        state.ResumeTiming();
    }
    roll.check(state);
}
BENCHMARK(undoGenerateStatistics)->Unit(benchmark::kMicrosecond);

void redoGenerateStatistics(benchmark::State& state) {
    RollTakenBack roll(state);
    for (auto _ : state) {
        state.PauseTiming();
        roll.undo->trigger();
        state.ResumeTiming();
        roll.redo->trigger();
    }
    roll.check(state);
}
BENCHMARK(redoGenerateStatistics)->Unit(benchmark::kMicrosecond);

// A thousand edits, each an entry of its own (a digit typed over the whole of
// Strength, then of Dexterity, in turn), ten times what the history keeps.
constexpr int typingEntries = 1000;

void typingPastTheUndoLimit(benchmark::State& state) {
    ShownSheet shown;
    QLineEdit* const boxes[] = {shown.find<QLineEdit>("STG"), shown.find<QLineEdit>("DEX")};
    // Once in each box beforehand, so that what Qt keeps the first time a box
    // is edited is not counted.
    for (QLineEdit* box : boxes)
        typeOver(*box, Qt::Key_9);
    const long before = bench::heapInUse();
    for (auto _ : state)
        for (int entry = 0; entry < typingEntries; ++entry)
            typeOver(*boxes[entry % 2], entry / 2 % 2 ? Qt::Key_1 : Qt::Key_2);
    state.counters["heap_growth_bytes"] = static_cast<double>(bench::heapInUse() - before);
    const QUndoStack* history = shown.history();
    if (!history || history->undoLimit() == 0 || typingEntries <= history->undoLimit() ||
        history->count() != history->undoLimit())
        state.SkipWithError("the edits did not fill the history past its limit");
}
BENCHMARK(typingPastTheUndoLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

// Pastes a megabyte into a ruled box with Ctrl+V, then selects it all and
// types a digit over it. The undo history holds the megabyte's entries until
// they fall off its far end: after the pastes, as many small entries as it
// keeps (a digit typed over the character's name) push them out, and the heap
// must be back where it was.
void pasteMegabyte(benchmark::State& state, const char* name, const char* race) {
    ShownSheet shown;
    QLineEdit* box = shown.find<QLineEdit>(name);
    QPushButton* adjust = shown.find<QPushButton>("Command2");
    QLineEdit* characterName = shown.find<QLineEdit>("PCName");
    const QUndoStack* history = shown.history();
    if (!history || history->undoLimit() == 0) {
        state.SkipWithError("the window has no bounded undo history");
        return;
    }
    const auto fillHistory = [&] {
        for (int entry = 0; entry < history->undoLimit(); ++entry)
            typeOver(*characterName, entry % 2 ? Qt::Key_1 : Qt::Key_2);
    };
    shown.sheet.write(Field::STG, "12");
    shown.sheet.write(Field::PCRace, race);
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')));
    fillHistory(); // as full before the pastes as after them
    box->setFocus();
    const long before = bench::heapInUse();
    for (auto _ : state) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        if (race[0] != '\0') {
            shown.sheet.write(Field::RAFLG, "0");
            adjust->click();
        }
        state.PauseTiming();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_1);
        state.ResumeTiming();
    }
    if (box->text() != "1")
        state.SkipWithError("the box did not take the edit");
    fillHistory();
    state.counters["heap_after_history_bytes"] = static_cast<double>(bench::heapInUse() - before);
}
// The floor for the pastes: the same megabyte into a bare line edit.
void pasteMegabyteIntoBareLineEdit(benchmark::State& state) {
    QLineEdit box;
    box.setMaxLength(std::numeric_limits<int>::max());
    box.show();
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')));
    for (auto _ : state) {
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        state.PauseTiming();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_1);
        state.ResumeTiming();
    }
}
BENCHMARK(pasteMegabyteIntoBareLineEdit)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(pasteMegabyte, intoStrength, "STG", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pasteMegabyte, intoConstitutionThenDwarf, "CON", "Dwarf")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string bareLineEdit = "pasteMegabyteIntoBareLineEdit";
    // An entry of an edit of Strength or Dexterity holds the texts before and
    // after of the box and of the boxes of its row (short texts, kept within
    // the strings themselves) and Qt's command with its name: about 0.75 KiB,
    // as 50 such entries measure. The 100 entries kept are allowed 2 KiB each;
    // a history that kept all 1,000 would grow by about 750 KiB.
    constexpr double historyHeapBytes = 100 * 2 * 1024;
    const bench::HeapLimit pastesLeftHistory{.counter = "heap_after_history_bytes",
                                             .figure = "heap kept once pastes leave the history",
                                             .underBytes = bench::heapSlackBytes,
                                             .limitIs = "back where it was"};
    return bench::runBenchmarks(
        argc, argv,
        {
            {.benchmark = "buildWindow",
             .figure = "building the sheet window (within dismissal)",
             .underSeconds = 16e-3},
            {.benchmark = "keystrokeInStrength",
             .figure = "one keystroke in Strength",
             .underSeconds = 50e-6,
             .actionsPerIteration = 2},
            {.benchmark = "keystrokeInConstitution",
             .figure = "one keystroke in Constitution, a dwarf's",
             .underSeconds = 50e-6,
             .actionsPerIteration = 2},
            {.benchmark = "keystrokeInDexterity",
             .figure = "one keystroke in Dexterity, a halfling thief's",
             .underSeconds = 50e-6,
             .actionsPerIteration = 2},
            {.benchmark = "generateStatisticsClick",
             .figure = "Generate Statistics click",
             .underSeconds = 300e-6},
            {.benchmark = "undoGenerateStatistics",
             .figure = "Edit > Undo of Generate Statistics",
             .underSeconds = 1e-3},
            {.benchmark = "redoGenerateStatistics",
             .figure = "Edit > Redo of Generate Statistics",
             .underSeconds = 1e-3},
            {.benchmark = "typingPastTheUndoLimit/iterations:1",
             .figure = "each of 1,000 edits into the undo history",
             .actionsPerIteration = typingEntries,
             .heapLimits = {{.counter = "heap_growth_bytes",
                             .figure = "heap grown over the 1,000 entries",
                             .underBytes = historyHeapBytes,
                             .limitIs = "the 100 entries kept"}}},
            {.benchmark = bareLineEdit, .figure = "1 MB pasted into a bare QLineEdit"},
            {.benchmark = "pasteMegabyte/intoStrength",
             .figure = "1 MB pasted into Strength",
             .floor = bareLineEdit,
             .timesFloor = 1.10,
             .floorIs = "a bare QLineEdit",
             .heapLimits = {pastesLeftHistory}},
            {.benchmark = "pasteMegabyte/intoConstitutionThenDwarf",
             .figure = "1 MB pasted into Constitution, then Dwarf",
             .floor = bareLineEdit,
             .timesFloor = 1.10,
             .floorIs = "a bare QLineEdit",
             .heapLimits = {pastesLeftHistory}},
        });
}
