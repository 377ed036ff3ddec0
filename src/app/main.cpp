// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/check_rolls.h"
#include "dice/clock_random_source.h"
#include "file/sheet_file.h"
#include "rules/ability_rules.h"
#include "sheet/sheet.h"
#include "window/dialog_message_box.h"
#include "window/dialogs.h"
#include "window/sheet_window.h"
#include "window/start_sheet.h"

#include <QApplication>
#include <QCommandLineParser>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>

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

// --check's exit statuses: what --check FILE --code CODE found.
enum CheckStatus { everyRollHolds = 0, somethingDoesNotHold = 1, fileNotRead = 2 };

// Checks a character file's rolls against a table code by the table's rules
// and prints the verdict, the player and rules checked by, then each
// difference on a line of its own: what a game master reads, or a script
// judges by the exit status.
int checkFile(const QString& path, const QString& code, const quillmere::RulesToCheck& rules) {
    const quillmere::SheetReading reading = quillmere::openSheetFile(path);
    if (const auto* problem = std::get_if<quillmere::Problem>(&reading)) {
        const QString said =
            QStringLiteral("quillmere: could not read “%1”: %2.").arg(path, problem->reason);
        std::fprintf(stderr, "%s\n", qPrintable(said));
        return fileNotRead;
    }
    const auto& character = std::get<quillmere::Character>(reading);
    const quillmere::RollCheck check =
        quillmere::checkRolls(character.texts, character.log, code, rules);
    std::printf("%s", qPrintable(check.report()));
    return check.holds() ? everyRollHolds : somethingDoesNotHold;
}

// What is wrong with how --check and --code were given, in words, or nothing.
std::optional<QString> mistakeInCheck(const QCommandLineParser& options,
                                      const QCommandLineOption& check,
                                      const QCommandLineOption& code,
                                      const QCommandLineOption& method,
                                      const QCommandLineOption& largest) {
    const QStringList files = options.values(check);
    const QStringList codes = options.values(code);
    if (files.isEmpty() && (options.isSet(method) || options.isSet(largest)))
        return QStringLiteral("--method and --largest-hit-dice are the table's rules to check a "
                              "file by; name the file with --check FILE.");
    if (options.values(method).size() > 1)
        return QStringLiteral("One rolling method at a time; '%1' is one too many.")
            .arg(options.values(method).at(1));
    if (options.isSet(method) &&
        !quillmere::methodNamed(options.value(method).trimmed().toUpper().toStdString()))
        return QStringLiteral("--method takes a rolling method from I to VI, not '%1'.")
            .arg(options.value(method));
    if (files.isEmpty()) {
        if (codes.isEmpty())
            return std::nullopt;
        return QStringLiteral("--code is the table code to check a file with; name the file with "
                              "--check FILE.");
    }
    if (codes.isEmpty())
        return QStringLiteral("--check needs the table code to check with: --code CODE.");
    // A second file, after --check or as a file to open, is one the user
    // meant to have checked too, and would be passed over in silence.
    const QStringList more = files.mid(1) + options.positionalArguments();
    if (!more.isEmpty())
        return QStringLiteral("--check checks one file at a time; '%1' is one too many.")
            .arg(more.first());
    if (codes.size() > 1)
        return QStringLiteral("One table code at a time; '%1' is one too many.").arg(codes.at(1));
    // An empty code is no code at all: the window rolls by the clock then,
    // and nothing could be recomputed with it.
    if (codes.first().trimmed().isEmpty())
        return QStringLiteral("The table code is empty; --code takes the code the game master "
                              "gave.");
    return std::nullopt;
}

// The table's rules as the options state them; mistakeInCheck has judged them.
quillmere::RulesToCheck tableRules(const QCommandLineParser& options,
                                   const QCommandLineOption& method,
                                   const QCommandLineOption& largest) {
    quillmere::RulesToCheck rules;
    if (options.isSet(method))
        rules.method =
            quillmere::methodNamed(options.value(method).trimmed().toUpper().toStdString());
    rules.largestHitDice = options.isSet(largest);
    return rules;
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
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check the rolls of a character file against a table code, print what "
                       "holds and what does not, and exit: 0 when every roll holds, 1 when "
                       "something does not, 2 when the file cannot be read."),
        QStringLiteral("file"));
    const QCommandLineOption code(
        QStringLiteral("code"),
        QStringLiteral("The table code the game master gave, to check with (with --check)."),
        QStringLiteral("code"));
    const QCommandLineOption method(
        QStringLiteral("method"),
        QStringLiteral("The rolling method the table plays, I to VI (with --check): a roll by "
                       "another is a difference. Without it, the check names the method used."),
        QStringLiteral("method"));
    const QCommandLineOption largest(
        QStringLiteral("largest-hit-dice"),
        QStringLiteral("The table takes hit dice at their largest (with --check); without it, "
                       "hit dice are rolled."));
    options.addOptions({check, code, method, largest});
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
            if (const auto mistake = mistakeInCheck(options, check, code, method, largest)) {
                std::fprintf(stderr, "quillmere: %s\n", qPrintable(*mistake));
                return EXIT_FAILURE;
            }
            // Checking a file needs no window: it ends here, whatever the
            // display. A pipe is read in this application's event loop.
            if (options.isSet(check))
                return checkFile(options.value(check), options.value(code),
                                 tableRules(options, method, largest));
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
