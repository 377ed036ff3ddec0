// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ability_rules.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"
#include "window/dialog_message_box.h"
#include "window/dialogs.h"
#include "window/sheet_window.h"
#include "window/start_sheet.h"

#include <QApplication>
#include <QCommandLineParser>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own options, which QApplication and its window system take out of the
// command line, with the name of the value each takes. Known before
// QApplication, which needs a display, so that the whole command line is
// judged without one: none of them is unknown, and no value of one is taken
// for a file.
struct QtOption {
    const char* name;
    const char* value; // null for one that takes none
};
constexpr std::array qtOptions{
    // QGuiApplication's
    QtOption{"platform", "platformName[:options]"},
    QtOption{"platformpluginpath", "path"},
    QtOption{"platformtheme", "theme"},
    QtOption{"plugin", "plugin"},
    QtOption{"qwindowgeometry", "geometry"},
    QtOption{"qwindowicon", "icon"},
    QtOption{"qwindowtitle", "title"},
    QtOption{"reverse", nullptr},
    QtOption{"session", "session"},
    // QApplication's
    QtOption{"style", "style"},
    QtOption{"stylesheet", "stylesheet"},
    QtOption{"widgetcount", nullptr},
    QtOption{"qmljsdebugger", "port:1234[,block]"},
    // X11's
    QtOption{"display", "hostname:screen_number"},
    QtOption{"geometry", "geometry"},
    QtOption{"title", "title"},
    QtOption{"icon", "icon"},
    QtOption{"name", "name"},
    QtOption{"visual", "visual"},
    QtOption{"nograb", nullptr},
    QtOption{"dograb", nullptr},
};

void addQtOptions(QCommandLineParser& options) {
    for (const auto& [name, value] : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        if (value)
            option.setValueName(QString::fromLatin1(value));
        option.setFlags(QCommandLineOption::HiddenFromHelp); // --help-all lists Qt's own
        options.addOption(option);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("quillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral(QUILLMERE_DESCRIPTION));
    // Qt's options are single-dash words: -platform, -style.
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"),
                                  QStringLiteral("A character sheet to open (*.quillmere)."),
                                  QStringLiteral("[FILE]"));
    addQtOptions(options);

    // The command line is judged, and --help and --version answered, before
    // QApplication, which needs a display. --help-all waits for it, as it
    // lists the options that QApplication takes.
    QString file;
    bool helpAll = false;
    {
        const QCoreApplication noDisplayYet(argc, argv);
        helpAll = options.parse(QCoreApplication::arguments()) &&
                  options.isSet(QStringLiteral("help-all"));
        if (!helpAll) {
            // What is not understood ends the program here, with the reason.
            options.process(noDisplayYet);
            const QStringList files = options.positionalArguments();
            if (files.size() > 1) {
                std::fprintf(stderr, "quillmere: One file at a time; '%s' is one too many.\n",
                             qPrintable(files.at(1)));
                return EXIT_FAILURE;
            }
            file = files.value(0);
        }
    }
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmere"));
    if (helpAll)
        options.process(application);

    quillmere::Sheet sheet;
    quillmere::attachAbilityRules(sheet);
    quillmere::ClockRandomSource random;
    quillmere::DialogMessageBox messages;
    quillmere::ScreenDialogs dialogs;
    const auto window = quillmere::startSheet(sheet, messages, random, dialogs, file);

    // Closing the window, the last one, ends the loop.
    return QApplication::exec();
}
