// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ability_rules.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"
#include "window/dialog_message_box.h"
#include "window/file_dialogs.h"
#include "window/sheet_window.h"
#include "window/start_sheet.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("quillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral(QUILLMERE_DESCRIPTION));
    const auto help = options.addHelpOption();
    const auto version = options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"),
                                  QStringLiteral("A character sheet to open (*.quillmere)."),
                                  QStringLiteral("[FILE]"));

    {
        // --help and --version answer before QApplication, which needs a
        // display. What is not understood yet may be one of Qt's own options.
        const QCoreApplication noDisplayYet(argc, argv);
        options.parse(QCoreApplication::arguments());
        if (options.isSet(help)) {
            options.showHelp();
        }
        if (options.isSet(version)) {
            options.showVersion();
        }
    }
    QApplication application(argc, argv);
    // QApplication has taken Qt's own options (-style, -platform, ...) out of
    // the arguments: what is left unknown now is a mistake.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmere"));
    options.process(application);
    const QStringList files = options.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "quillmere: One file at a time; '%s' is one too many.\n",
                     qPrintable(files.at(1)));
        return EXIT_FAILURE;
    }

    quillmere::Sheet sheet;
    quillmere::attachAbilityRules(sheet);
    quillmere::ClockRandomSource random;
    quillmere::DialogMessageBox messages;
    quillmere::ScreenFileDialogs dialogs;
    const auto window = quillmere::startSheet(sheet, messages, random, dialogs, files.value(0));

    // Closing the window, the last one, ends the loop.
    return QApplication::exec();
}
