// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing a character through the window's own commands, offscreen: Export as
// PDF and the two copies, for a rolled sheet and for a megabyte in every field.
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
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

using namespace quillmere;

namespace {

// The window on a rolled sheet or on one with a megabyte in every field.
struct SharedSheet {
    Sheet sheet;
    ClockRandomSource random;
    ScriptedDialogs dialogs;
    ScriptedMessageBox messages;
    SheetWindow window{sheet, messages, random, dialogs};

    explicit SharedSheet(bool megabytes) {
        attachAbilityRules(sheet);
        window.stepAction(Step::GenerateStatistics)->trigger();
        if (megabytes) {
            Sheet::Texts texts;
            texts.fill(std::string(1 << 20, '7'));
            sheet.load(std::move(texts));
        }
    }
    QAction* command(const QString& text) const {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text().remove(QLatin1Char('&')) == text)
                return action;
        return nullptr;
    }
};

void exportPdf(benchmark::State& state, bool megabytes) {
    SharedSheet shared(megabytes);
    const QTemporaryDir folder;
    QAction* exportAsPdf = shared.command(QStringLiteral("Export as PDF…"));
    for (auto _ : state) {
        shared.dialogs.paths = {folder.filePath(QStringLiteral("hero.pdf"))};
        exportAsPdf->trigger();
    }
    if (!shared.dialogs.told.isEmpty())
        state.SkipWithError("the export failed");
}

void copy(benchmark::State& state, const char* command, bool megabytes) {
    SharedSheet shared(megabytes);
    QAction* action = shared.command(QString::fromLatin1(command));
    for (auto _ : state)
        action->trigger();
    // The record's title line: under a named character's heading, the first
    // line of an unnamed one.
    if (!QApplication::clipboard()->text().contains(
            QStringLiteral("Quillmere \u2014 Character record")))
        state.SkipWithError("nothing was copied");
}

BENCHMARK_CAPTURE(exportPdf, rolledSheet, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copy, textOfRolledSheet, "Copy Character as Text", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(copy, markdownOfRolledSheet, "Copy Character as Markdown", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(exportPdf, megabyteInEveryField, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copy, textOfMegabyteInEveryField, "Copy Character as Text", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copy, markdownOfMegabyteInEveryField, "Copy Character as Markdown", true)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv,
                                {
                                    {.benchmark = "exportPdf/rolledSheet",
                                     .figure = "Export as PDF, a rolled sheet",
                                     .underSeconds = 150e-3},
                                    {.benchmark = "copy/textOfRolledSheet",
                                     .figure = "copy as text, a rolled sheet",
                                     .underSeconds = 2e-3},
                                    {.benchmark = "copy/markdownOfRolledSheet",
                                     .figure = "copy as Markdown, a rolled sheet",
                                     .underSeconds = 2e-3},
                                    {.benchmark = "exportPdf/megabyteInEveryField",
                                     .figure = "Export as PDF, 1 MB in every field",
                                     .underSeconds = 1.0},
                                    {.benchmark = "copy/textOfMegabyteInEveryField",
                                     .figure = "copy as text, 1 MB in every field",
                                     .underSeconds = 200e-3},
                                    {.benchmark = "copy/markdownOfMegabyteInEveryField",
                                     .figure = "copy as Markdown, 1 MB in every field",
                                     .underSeconds = 200e-3},
                                });
}
