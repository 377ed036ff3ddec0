// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_rolls.h"
#include "dice/clock_random_source.h"
#include "dice/player_name.h"
#include "file/sheet_file.h"
#include "language/language.h"
#include "party/party_check.h"
#include "party/party_maker.h"
#include "party_command.h"
#include "rules/ability_rules.h"
#include "sheet/sheet.h"
#include "window/dialog_message_box.h"
#include "window/dialogs.h"
#include "window/sheet_window.h"
#include "window/start_sheet.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <variant>

namespace {

// The command line's words are translated in this one context.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The project's description, written here for lupdate to read and checked to
// be the project's own.
constexpr std::string_view description =
    QT_TRANSLATE_NOOP("CommandLine", "Character sheet for an old-school fantasy role-playing game");
static_assert(description == QUILLMERE_DESCRIPTION);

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
        const QString said = CommandLine::tr("could not read “%1”: %2.").arg(path, problem->reason);
        std::fprintf(stderr, "quillmere: %s\n", qPrintable(said));
        return fileNotRead;
    }
    const auto& character = std::get<quillmere::Character>(reading);
    const quillmere::RollCheck check =
        quillmere::checkRolls(character.texts, character.log, code, rules);
    std::printf("%s", qPrintable(check.report()));
    return check.holds() ? everyRollHolds : somethingDoesNotHold;
}

// Checks several files, a party's say: each file's name over its verdict and
// differences (or, on standard error, why it could not be read), then one
// line that sums them up ("5 of 6 characters hold; Bob - Elf Mage does not").
int checkFilesSaying(const QStringList& paths, const QString& code,
                     const quillmere::RulesToCheck& rules, const QStringList& players) {
    if (paths.size() == 1 && players.isEmpty())
        return checkFile(paths.first(), code, rules);
    const quillmere::FilesCheck checked = quillmere::checkFiles(paths, code, rules, players);
    for (const auto& file : checked.files) {
        std::printf("%s== %s\n", &"\n"[&file == &checked.files.front() ? 1 : 0],
                    qPrintable(file.path));
        if (file.check) {
            std::printf("%s", qPrintable(file.check->report()));
        } else {
            std::fflush(stdout);
            std::fprintf(
                stderr, "quillmere: %s\n",
                qPrintable(
                    CommandLine::tr("could not read “%1”: %2.").arg(file.path, file.problem)));
            std::fflush(stderr);
        }
    }
    std::printf("\n%s\n", qPrintable(checked.summary));
    return checked.status;
}

// What is wrong with how --player and --players were given to --check, in
// words, or nothing.
std::optional<QString> mistakeInPlayers(const QCommandLineParser& options,
                                        const QCommandLineOption& player,
                                        const QCommandLineOption& players, qsizetype files) {
    if (!options.isSet(player))
        return std::nullopt;
    if (options.values(player).size() > 1 || options.isSet(players) || files > 1)
        return CommandLine::tr("--player names the player of one file; for several files, give "
                               "each player once in --players \"A, B, …\".");
    if (options.value(player).trimmed().isEmpty())
        return CommandLine::tr("--player takes the player's name as the table spells it.");
    return std::nullopt;
}

// The same player given twice in --players, or nothing.
std::optional<QString> playerGivenTwice(const QStringList& players) {
    QStringList folded;
    for (const QString& name : players) {
        if (folded.contains(quillmere::comparedPlayerName(name)))
            return CommandLine::tr("--players names %1 twice; each player has one character.")
                .arg(quillmere::printableName(name));
        folded << quillmere::comparedPlayerName(name);
    }
    return std::nullopt;
}

// What is wrong with how --check and --code were given, in words, or nothing.
std::optional<QString>
mistakeInCheck(const QCommandLineParser& options, const QCommandLineOption& check,
               const QCommandLineOption& code, const QCommandLineOption& method,
               const QCommandLineOption& largest, const QCommandLineOption& party,
               const QCommandLineOption& player, const QCommandLineOption& players) {
    const QStringList files = options.values(check);
    if (files.isEmpty() && options.isSet(player))
        return CommandLine::tr("--player is the player of the file to check; name the file with "
                               "--check FILE.");
    if (!files.isEmpty()) {
        if (auto mistake = mistakeInPlayers(options, player, players,
                                            files.size() + options.positionalArguments().size()))
            return mistake;
        if (options.isSet(players) && quillmere::playerNamesIn(options.value(players)).isEmpty())
            return CommandLine::tr("--players takes the players' names as the table spells them, "
                                   "separated by commas.");
        if (auto twice = playerGivenTwice(quillmere::playerNamesIn(options.value(players))))
            return twice;
    }
    const QStringList codes = options.values(code);
    if (files.isEmpty() && !options.isSet(party) &&
        (options.isSet(method) || options.isSet(largest)))
        return CommandLine::tr("--method and --largest-hit-dice are the table's rules to check a "
                               "file by; name the file with --check FILE.");
    if (options.values(method).size() > 1)
        return CommandLine::tr("One rolling method at a time; '%1' is one too many.")
            .arg(options.values(method).at(1));
    if (options.isSet(method) &&
        !quillmere::methodNamed(options.value(method).trimmed().toUpper().toStdString()))
        return CommandLine::tr("--method takes a rolling method from I to VI, not '%1'.")
            .arg(options.value(method));
    if (options.isSet(party) && !files.isEmpty())
        return CommandLine::tr("--party makes a party and --check checks files: one at a time.");
    if (files.isEmpty()) {
        if (codes.isEmpty() || options.isSet(party))
            return codes.size() > 1
                       ? std::optional(
                             CommandLine::tr("One table code at a time; '%1' is one too many.")
                                 .arg(codes.at(1)))
                       : std::nullopt;
        return CommandLine::tr("--code is the table code to check a file with; name the file with "
                               "--check FILE.");
    }
    if (codes.isEmpty())
        return CommandLine::tr("--check needs the table code to check with: --code CODE.");
    if (codes.size() > 1)
        return CommandLine::tr("One table code at a time; '%1' is one too many.").arg(codes.at(1));
    // An empty code is no code at all: the window rolls by the clock then,
    // and nothing could be recomputed with it.
    if (codes.first().trimmed().isEmpty())
        return CommandLine::tr("The table code is empty; --code takes the code the game master "
                               "gave.");
    return std::nullopt;
}

// What is wrong with how --alignments was given, or nothing: it takes "any",
// once, for a party.
std::optional<QString> mistakeInAlignments(const QCommandLineParser& options,
                                           const QCommandLineOption& alignments,
                                           const QCommandLineOption& party) {
    if (!options.isSet(alignments))
        return std::nullopt;
    if (!options.isSet(party))
        return CommandLine::tr(
            "--alignments is for the characters of a party; make one with --party N.");
    const QStringList values = options.values(alignments);
    for (const QString& value : values)
        if (value.trimmed().compare(QLatin1String("any"), Qt::CaseInsensitive) != 0)
            return CommandLine::tr("--alignments takes 'any' (any alignment the class allows), not "
                                   "'%1'; without it, a party takes good and neutral ones.")
                .arg(value);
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
    rules.player = options.value(QStringLiteral("player")).trimmed();
    return rules;
}

// --party N … --out FOLDER, judged and made.
int partyFromCommandLine(const QCommandLineParser& options, const QCommandLineOption& party,
                         const QCommandLineOption& code, const QCommandLineOption& players,
                         const QCommandLineOption& method, const QCommandLineOption& largest,
                         const QCommandLineOption& out, const QCommandLineOption& alignments) {
    constexpr int refused = 2;
    const auto refuse = [](const QString& reason) {
        std::fprintf(stderr, "quillmere: %s\n", qPrintable(reason));
        return refused;
    };
    bool whole = false;
    quillmere::PartyRequest request;
    request.size = options.value(party).trimmed().toInt(&whole);
    if (!whole)
        return refuse(CommandLine::tr("--party takes how many characters, 1 to 12, not '%1'.")
                          .arg(options.value(party)));
    const auto rules = tableRules(options, method, largest);
    request.method = rules.method.value_or(quillmere::RollingMethod::I);
    request.largestHitDice = rules.largestHitDice;
    request.anyAlignment = options.isSet(alignments);
    request.tableCode = options.value(code).trimmed();
    request.players = quillmere::playerNamesIn(options.value(players));
    if (request.tableCode.isEmpty() && options.isSet(players))
        return refuse(CommandLine::tr("--players names whom each character is rolled for under a "
                                      "table code; give the code with --code CODE."));
    if (!options.isSet(out) || options.value(out).trimmed().isEmpty())
        return refuse(CommandLine::tr("--party needs the folder to write into: --out FOLDER."));
    if (const auto mistake = quillmere::mistakeIn(request))
        return refuse(*mistake);
    return quillmere::makePartyCommand(request, options.value(out));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("quillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    // The command line is judged, and --help and --version answered, before
    // QApplication, which needs a display, but in the user's language, which
    // an application of Qt Core's already speaks.
    std::optional<QCoreApplication> noDisplayYet(std::in_place, argc, argv);
    quillmere::speakLanguage();
    QCommandLineParser options;
    options.setApplicationDescription(CommandLine::tr(description.data()));
    // Qt's options are single-dash words: -platform, -style.
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"),
                                  CommandLine::tr("A character sheet to open (*.quillmere)."),
                                  CommandLine::tr("[FILE]"));
    const QCommandLineOption check(
        QStringLiteral("check"),
        CommandLine::tr("Check the rolls of a character file against a table code, print what "
                        "holds and what does not, and exit: 0 when every roll holds, 1 when "
                        "something does not, 2 when the file cannot be read."),
        CommandLine::tr("file"));
    const QCommandLineOption code(
        QStringLiteral("code"),
        CommandLine::tr("The table code the game master gave, to check with (with --check)."),
        CommandLine::tr("code"));
    const QCommandLineOption method(
        QStringLiteral("method"),
        CommandLine::tr("The rolling method the table plays, I to VI (with --check): a roll by "
                        "another is a difference. Without it, the check names the method used."),
        CommandLine::tr("method"));
    const QCommandLineOption largest(
        QStringLiteral("largest-hit-dice"),
        CommandLine::tr("The table takes hit dice at their largest (with --check); without it, "
                        "hit dice are rolled."));
    const QCommandLineOption party(
        QStringLiteral("party"),
        CommandLine::tr("Make a party of N characters (1 to 12) with no window, each by the steps "
                        "a player runs, and write one character file each and one PDF (a roster, "
                        "then every record) into the folder --out names; with --code, each is "
                        "rolled for its player in --players. Exit 0 when written, 2 when not."),
        CommandLine::tr("N"));
    const QCommandLineOption players(
        QStringLiteral("players"),
        CommandLine::tr("The players' names, separated by commas: one for each character of "
                        "--party (with --code), or the table's players with --check, each of "
                        "whom has one file, checked for the name as spelt here."),
        CommandLine::tr("names"));
    const QCommandLineOption player(
        QStringLiteral("player"),
        CommandLine::tr("The player's name as the table spells it (with --check FILE): the dice "
                        "are made for it, and a sheet whose name is another does not hold."),
        CommandLine::tr("name"));
    const QCommandLineOption alignments(
        QStringLiteral("alignments"),
        CommandLine::tr("The alignments the characters of --party take: 'any' for any their class "
                        "allows, evil ones too; without it, only good and neutral ones."),
        QStringLiteral("any"));
    const QCommandLineOption out(QStringLiteral("out"),
                                 CommandLine::tr("The folder --party writes the party into."),
                                 CommandLine::tr("folder"));
    options.addOptions({check, code, method, largest, party, players, player, alignments, out});
    addQtOptions(options);

    // --help-all waits for QApplication, as it lists the options that
    // QApplication takes.
    QString file;
    bool helpAll = false;
    bool partyWanted = false;
    {
        helpAll = options.parse(QCoreApplication::arguments()) &&
                  options.isSet(QStringLiteral("help-all"));
        if (!helpAll) {
            // What is not understood ends the program here, with the reason.
            options.process(*noDisplayYet);
            auto mistake =
                mistakeInCheck(options, check, code, method, largest, party, player, players);
            if (!mistake)
                mistake = mistakeInAlignments(options, alignments, party);
            if (mistake) {
                std::fprintf(stderr, "quillmere: %s\n", qPrintable(*mistake));
                // A party refused makes nothing, and says so as any party not made.
                return options.isSet(party) ? 2 : EXIT_FAILURE;
            }
            // Checking files needs no window: it ends here, whatever the
            // display. A pipe is read in this application's event loop.
            if (options.isSet(check))
                return checkFilesSaying(options.values(check) + options.positionalArguments(),
                                        options.value(code), tableRules(options, method, largest),
                                        quillmere::playerNamesIn(options.value(players)));
            if (options.isSet(party))
                partyWanted = true;
            const QStringList files = options.positionalArguments();
            if (files.size() > 1) {
                std::fprintf(stderr, "quillmere: %s\n",
                             qPrintable(CommandLine::tr("One file at a time; '%1' is one too many.")
                                            .arg(files.at(1))));
                return EXIT_FAILURE;
            }
            file = files.value(0);
        }
    }
    noDisplayYet.reset();
    if (partyWanted) {
        // A party is drawn into its PDF with no display: Qt Gui on the
        // offscreen platform, for its fonts.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication noDisplay(argc, argv);
        quillmere::speakLanguage();
        return partyFromCommandLine(options, party, code, players, method, largest, out,
                                    alignments);
    }
    QApplication application(argc, argv);
    quillmere::speakLanguage();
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
