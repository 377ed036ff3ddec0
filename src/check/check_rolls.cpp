// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_rolls.h"

#include "check/check_words.h"
#include "check/replay.h"
#include "dice/player_name.h"
#include "dice/table_code_dice.h"
#include "rules/ability_rules.h"
#include "rules/alignment_table.h"
#include "rules/class_table.h"
#include "rules/first_level_rules.h"
#include "rules/minimums.h"
#include "rules/race_classes.h"
#include "rules/thieving_skills.h"
#include "session/rolled_class.h"
#include "sheet/numbers.h"
#include "steps/thieving_points.h"

#include <QStringList>
#include <algorithm>

namespace quillmere {
namespace {

using enum Field;

class Checker {
public:
    Checker(const Sheet::Texts& texts, const RollLog& log, const QString& code,
            const RulesToCheck& rules)
        : texts_(texts), log_(log), code_(code), rules_(rules),
          player_(rules.player.isEmpty() ? readPlayerName(texts[indexOf(PCPlayer)])
                                         : rules.player) {}

    RollCheck run() {
        check_.player = player_;
        if (const auto problem =
                playerNameDifference(readPlayerName(sheet(PCPlayer)), rules_.player))
            differ(*problem);
        if (log_.entries.empty()) {
            differ(CheckWords::tr("no rolls are logged, so nothing shows how this character was "
                                  "rolled"));
            return finish();
        }
        if (!codeHolds() || !boundToTheMethod() || !madeForThePlayer())
            return finish();
        lastRoll_ = lastInEffect(log_, RollPurpose::AbilityScores);
        checkTheTablesRules();
        Replay replay(texts_, log_, code_, player_, said_);
        replay.run();
        checkOrder();
        checkRollsMadeAgain();
        checkAttemptCount(replay.log());
        compareSheets(replay.sheet());
        askTheRules();
        return finish();
    }

private:
    void differ(const QString& difference) { said_.push_back({difference, false}); }
    const std::string& sheet(Field field) const { return texts_[indexOf(field)]; }

    bool codeHolds() {
        if (log_.codeFingerprint.empty()) {
            differ(CheckWords::tr("the rolls were not made with a table code, so none of them "
                                  "can be recomputed"));
            return false;
        }
        const QString wanted = tableCodeFingerprint(code_);
        if (text(log_.codeFingerprint) == wanted)
            return true;
        differ(CheckWords::tr("the rolls were made with another code (fingerprint %1), not this "
                              "one (%2)")
                   .arg(text(log_.codeFingerprint), wanted));
        return false;
    }

    // The dice of development versions before 1.1 were not bound to the
    // rolling method: a second first attempt under any method was to be had,
    // so nothing they rolled can be taken for the table's roll.
    bool boundToTheMethod() {
        if (log_.methodInDice)
            return true;
        differ(CheckWords::tr("the rolls were made by a development version before 1.1, whose "
                              "dice are not bound to the rolling method: they cannot be checked"));
        return false;
    }

    // Whether the code's dice are the player's at all: a first roll whose
    // dice are mostly unlike the code's for the name, and are no other
    // method's either, was made for another name (the Player box changed
    // after rolling, say). That is said once, and nothing more is compared.
    bool madeForThePlayer() {
        const auto first = std::ranges::find_if(log_.entries, [](const RollEntry& entry) {
            return entry.purpose == RollPurpose::AbilityScores && entry.firstDraw &&
                   methodNamed(entry.method) && !entry.dice.empty();
        });
        if (first == log_.entries.end())
            return true;
        const auto unlike = [&](std::optional<RollingMethod> method) {
            TableCodeDice dice(code_, player_, first->attempt, *first->firstDraw, method);
            return std::ranges::count_if(first->dice, [&dice](const LoggedDie& die) {
                return die.sides < 2 || dice.roll(die.sides) != die.face;
            });
        };
        if (unlike(methodNamed(first->method)) * 2 <= std::ssize(first->dice))
            return true;
        if (std::ranges::any_of(methodTable, [&](const MethodRow& row) {
                return row.method != methodNamed(first->method) && unlike(row.method) == 0;
            }))
            return true;
        differ(CheckWords::tr("the dice were made for another player's name, not %1")
                   .arg(printableName(player_)));
        return false;
    }

    // The method and the hit dice as the game master states the table plays.
    void checkTheTablesRules() {
        for (const RollEntry& entry : log_.entries) {
            if (entry.purpose == RollPurpose::AbilityScores && rules_.method &&
                methodNamed(entry.method) && *methodNamed(entry.method) != *rules_.method)
                differ(CheckWords::tr("attempt %1 was rolled by method %2; the table plays "
                                      "method %3")
                           .arg(entry.attempt)
                           .arg(text(entry.method), text(rowOf(*rules_.method).numeral)));
            if (entry.purpose == RollPurpose::HitPoints && entry.largest != rules_.largestHitDice)
                differ(entry.largest ? CheckWords::tr("%1: the hit dice were taken at their "
                                                      "largest, which the table does not play")
                                           .arg(nameOf(entry))
                                     : CheckWords::tr("%1: the hit dice were rolled; the table "
                                                      "takes them at their largest")
                                           .arg(nameOf(entry)));
        }
    }

    // Each attempt follows the one before, and what the steps roll belongs
    // to the attempt rolled last.
    void checkOrder() {
        for (const RollEntry& entry : log_.entries) {
            switch (entry.purpose) {
            case RollPurpose::AbilityScores:
                checkAttemptOrder(entry);
                break;
            case RollPurpose::StrengthPercentile:
            case RollPurpose::HitPoints:
            case RollPurpose::Gold:
                if (entry.attempt != rolled_)
                    differ(rolled_ == 0 ? CheckWords::tr("%1 comes before any roll of the "
                                                         "abilities")
                                              .arg(nameOf(entry))
                                        : CheckWords::tr("%1 follows attempt %2")
                                              .arg(nameOf(entry))
                                              .arg(rolled_));
                break;
            default:
                if (!entry.dice.empty())
                    differ(
                        CheckWords::tr("%1 holds dice, which it never rolls").arg(nameOf(entry)));
                break;
            }
        }
    }

    void checkAttemptOrder(const RollEntry& entry) {
        if (entry.attempt > rolled_ + 1)
            differ(entry.attempt == rolled_ + 2
                       ? CheckWords::tr("attempt %1 is not in the log").arg(rolled_ + 1)
                       : CheckWords::tr("attempts %1 to %2 are not in the log")
                             .arg(rolled_ + 1)
                             .arg(entry.attempt - 1));
        else if (entry.attempt <= rolled_)
            differ(CheckWords::tr("attempt %1 comes again after attempt %2")
                       .arg(entry.attempt)
                       .arg(rolled_));
        rolled_ = std::max(rolled_, entry.attempt);
    }

    // Every roll made again is said, with how often and which is on the
    // sheet: an undone roll is not, and a cancelled arrangement never was.
    void checkRollsMadeAgain() {
        std::vector<std::size_t> abilities;
        for (std::size_t i = 0; i < log_.entries.size(); ++i)
            if (log_.entries[i].purpose == RollPurpose::AbilityScores)
                abilities.push_back(i);
        saidMadeAgain(CheckWords::tr("abilities"), abilities, lastRoll_);
        if (!lastRoll_)
            return;
        for (const auto& [purpose, what] :
             {std::pair{RollPurpose::StrengthPercentile, CheckWords::tr("the Strength percentile")},
              std::pair{RollPurpose::HitPoints, CheckWords::tr("hit points and gold")}}) {
            std::vector<std::size_t> rolls;
            for (std::size_t i = *lastRoll_; i < log_.entries.size(); ++i)
                if (log_.entries[i].purpose == purpose)
                    rolls.push_back(i);
            saidMadeAgain(what, rolls, lastInEffect(log_, purpose, *lastRoll_));
        }
    }

    void saidMadeAgain(const QString& what, const std::vector<std::size_t>& rolls,
                       const std::optional<std::size_t>& shown) {
        if (rolls.size() < 2)
            return;
        const auto cancelled = std::ranges::count_if(
            rolls, [this](std::size_t i) { return !log_.entries[i].accepted; });
        QString made = CheckWords::tr("%1 rolled %2").arg(what, times(rolls.size()));
        if (cancelled > 0)
            made += CheckWords::tr(" (%1 cancelled)")
                        .arg(countWords(static_cast<std::uint64_t>(cancelled)));
        const auto place = shown ? std::ranges::find(rolls, *shown) : rolls.end();
        differ(place == rolls.end()
                   ? CheckWords::tr("%1; none of them is on the sheet").arg(made)
                   : CheckWords::tr("%1; the %2 is on the sheet")
                         .arg(made, ordinal(static_cast<std::size_t>(place - rolls.begin()) + 1)));
    }

    // The file's count of attempts and its next draw are where the steps made
    // again leave them.
    void checkAttemptCount(const RollLog& replayed) {
        if (log_.attempt < rolled_)
            differ(CheckWords::tr("the file counts %1, fewer than the %2 logged: the count was "
                                  "lowered")
                       .arg(plural(log_.attempt, CheckWords::tr("attempt"),
                                   CheckWords::tr("attempts")))
                       .arg(rolled_));
        else if (log_.attempt > rolled_)
            differ(CheckWords::tr("the file counts %1, but only %2 logged: rolls were taken out")
                       .arg(plural(log_.attempt, CheckWords::tr("attempt"),
                                   CheckWords::tr("attempts")))
                       .arg(rolled_));
        else if (log_.nextDraw != replayed.nextDraw)
            differ(CheckWords::tr("the file's next draw is %1, but attempt %2's dice end at draw "
                                  "%3")
                       .arg(log_.nextDraw)
                       .arg(log_.attempt)
                       .arg(replayed.nextDraw));
    }

    // The sheet the steps made again give, against the file's: every field
    // the rules decide. A derived row that follows the file's own abilities
    // and choices only repeats a difference said of them; one that does not
    // was typed by hand.
    void compareSheets(const Sheet& made) {
        const Sheet::Texts derived = derivedFromTheFile(made);
        for (const FieldInfo& field : fieldInfos) {
            const std::string& shown = sheet(field.field);
            const std::string& wanted = made.text(field.field);
            if (!decidedByTheRules(field) || shown == wanted)
                continue;
            if (field.kind == FieldKind::Derived && shown == derived[indexOf(field.field)])
                continue;
            differ(sheetDifference(field, shown, wanted, flagIsSet(made.text(HPFLG))));
        }
    }

    static bool decidedByTheRules(const FieldInfo& field) {
        switch (field.kind) {
        case FieldKind::Ability:
        case FieldKind::StrengthPercentile:
        case FieldKind::Derived:
        case FieldKind::StepState:
            return true;
        case FieldKind::Picker:
            return field.field == PCClass;
        case FieldKind::FreeEntry:
            return field.field == PCHP || field.field == Text1;
        }
        return false;
    }

    // What the rules give for the file's own abilities and choices: the
    // file's sheet with every table applied again, and the spell-caster rows
    // where the steps made again wrote them.
    Sheet::Texts derivedFromTheFile(const Sheet& made) const {
        Sheet derived;
        attachAbilityRules(derived);
        derived.load(texts_);
        applyAbilityTables(derived);
        deriveFromChoices(derived);
        for (const Field row : {INML, INCL, INMS, INII})
            derived.write(row, std::string());
        if (!made.text(INML).empty())
            applySpellCasterTable(derived);
        return derived.texts();
    }

    static QString sheetDifference(const FieldInfo& field, const std::string& shown,
                                   const std::string& wanted, bool hitPointsRolled) {
        const QString what = text(translated("Field", field.description));
        const QString is = shown.empty() ? CheckWords::tr("empty") : quoted(text(shown));
        const QString rolled = wanted.empty() ? CheckWords::tr("nothing") : text(wanted);
        if (field.kind == FieldKind::Ability)
            return CheckWords::tr("%1 is %2; the roll gave %3: typed by hand")
                .arg(what, shown.empty() ? CheckWords::tr("empty") : text(shown), rolled);
        if (field.field == STPD)
            return wanted.empty() || wanted == "0"
                       ? CheckWords::tr("the Strength percentile is %1, but no roll of it is "
                                        "logged: typed by hand")
                             .arg(text(shown))
                       : CheckWords::tr("the Strength percentile is %1; the roll gave %2: typed "
                                        "by hand")
                             .arg(shown.empty() ? CheckWords::tr("empty") : text(shown), rolled);
        if (field.field == PCHP || field.field == Text1) {
            const QString which =
                field.field == PCHP ? CheckWords::tr("hit points") : CheckWords::tr("gold");
            return hitPointsRolled
                       ? CheckWords::tr("%1 typed by hand: %2; the roll gave %3")
                             .arg(which, text(shown), rolled)
                       : CheckWords::tr("%1 typed by hand: %2; no roll of them is in effect")
                             .arg(which, text(shown));
        }
        if (field.field == RAFLG || field.field == CLFLG || field.field == HPFLG)
            return flagIsSet(shown) ? CheckWords::tr("the sheet says “%1”, which the steps logged "
                                                     "did not do")
                                          .arg(what.toLower())
                                    : CheckWords::tr("the sheet does not say “%1”, which the "
                                                     "steps logged did")
                                          .arg(what.toLower());
        if (field.field == RLMETH)
            return CheckWords::tr("the sheet names method %1; the roll on it was by method %2")
                .arg(quoted(text(shown)), rolled);
        if (field.kind == FieldKind::Derived)
            return CheckWords::tr("%1 is %2; the rules give %3 for this character: typed by hand")
                .arg(what, is, wanted.empty() ? CheckWords::tr("nothing") : quoted(rolled));
        return CheckWords::tr("%1 is %2 on the sheet; the steps logged give %3")
            .arg(what, is, wanted.empty() ? CheckWords::tr("nothing") : quoted(rolled));
    }

    // Whether the rules allow the character the sheet shows, whatever the
    // log: the race with the class, the class's minimums, the alignment with
    // the class, the thieving points, and hit points and gold rolled for the
    // sheet's class.
    void askTheRules() {
        Sheet shown;
        shown.load(texts_);
        const std::string& classEntry = sheet(PCClass);
        if (const std::string_view race = acceptedRace(shown); !race.empty())
            if (const auto refusal = classRefusal(race, classEntry))
                differ(CheckWords::tr("the sheet's race and class are not allowed: %1")
                           .arg(text(*refusal)));
        for (const Shortfall& missed : shortfalls(shown, classRequirements(classEntry)))
            differ(CheckWords::tr("the %1 needs %2 above %3, but the sheet has %4")
                       .arg(text(shownName(classEntry)),
                            text(shownDescription(missed.minimum.ability)))
                       .arg(missed.minimum.above)
                       .arg(missed.has.empty() ? CheckWords::tr("none") : text(missed.has)));
        if (const auto refusal = alignmentRefusal(classEntry, sheet(PCAlign)))
            differ(CheckWords::tr("the alignment %1 is not allowed: %2")
                       .arg(quoted(text(sheet(PCAlign))), text(*refusal)));
        checkThievingPoints(shown);
        if (const auto rolledFor = hitPointsRolledForAnotherClass(log_, classEntry))
            differ(CheckWords::tr("hit points and gold were rolled for a %1; the sheet's class is "
                                  "%2")
                       .arg(text(shownName(*rolledFor)), quoted(text(shownName(classEntry)))));
    }

    void checkThievingPoints(const Sheet& shown) {
        SkillValues points{};
        bool given = false;
        for (std::size_t k = 0; k < skillCount; ++k) {
            const auto reading = strictReading(sheet(thievingSkills[k].points));
            points[k] = reading ? static_cast<int>(*reading) : 0;
            given = given || points[k] != 0;
        }
        if (!given)
            return;
        using enum ThievingPointsOutcome::Result;
        const ThievingPointsOutcome outcome = quillmere::checkThievingPoints(shown, points);
        const QString skill = text(shownName(thievingSkills[outcome.skill].name));
        switch (outcome.result) {
        case NoSkills:
        case NotItsSkill:
            differ(CheckWords::tr("thieving points are given to %1, a skill the class does not "
                                  "have")
                       .arg(skill));
            break;
        case Negative:
            differ(CheckWords::tr("%1 is given fewer than no thieving points").arg(skill));
            break;
        case OverOneSkill:
            differ(CheckWords::tr("%1 is given more thieving points than one skill may take")
                       .arg(skill));
            break;
        case OverAll:
            differ(CheckWords::tr("%1 thieving points are given; the class adds %2")
                       .arg(outcome.spent)
                       .arg(outcome.available));
            break;
        case AboveHighest:
            differ(
                CheckWords::tr("%1 rises above the highest a thieving skill may have").arg(skill));
            break;
        case Spent:
            break;
        }
    }

    RollCheck finish() {
        for (const Said& said : said_)
            check_.differences << said.words;
        check_.rules = rulesLine();
        return check_;
    }

    QString rulesLine() const {
        const auto stated = [](bool byTable) {
            return byTable ? CheckWords::tr(", as the table plays") : QString();
        };
        QString method = CheckWords::tr("no roll of the abilities");
        if (lastRoll_)
            if (const auto made = methodNamed(log_.entries[*lastRoll_].method))
                method = CheckWords::tr("method %1 (%2)%3")
                             .arg(text(rowOf(*made).numeral), text(shownDiceOf(rowOf(*made))))
                             .arg(stated(rules_.method == made));
        return CheckWords::tr("Checked for the player %1: %2; hit dice %3%4.")
            .arg(printableName(player_), method,
                 rules_.largestHitDice ? CheckWords::tr("taken at their largest")
                                       : CheckWords::tr("rolled"),
                 stated(true));
    }

    const Sheet::Texts& texts_;
    const RollLog& log_;
    const QString& code_;
    const RulesToCheck& rules_;
    const QString player_;
    RollCheck check_;
    std::vector<Said> said_;
    std::uint64_t rolled_ = 0; // the last attempt of the abilities met so far
    // The roll of the abilities on the sheet: the rolls after it are the
    // sheet's, those before it an earlier character's.
    std::optional<std::size_t> lastRoll_;
};

// A line with every character that is not printable shown by its code
// point: whatever a file's texts hold, the words are whole and on their
// lines.
QString printableLine(const QString& line) {
    QString shown;
    shown.reserve(line.size());
    for (const QChar c : line) {
        if (c.isPrint() || c.isSurrogate())
            shown += c;
        else
            shown += QStringLiteral("[U+%1]").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return shown;
}

} // namespace

QString RollCheck::verdict() const {
    if (holds())
        return CheckWords::tr("Every roll holds: the dice are the code's, the attempt is the "
                              "first, and the sheet shows what they gave.");
    return CheckWords::tr("%1 not hold:")
        .arg(differences.size() == 1 ? CheckWords::tr("One thing does")
                                     : CheckWords::tr("%1 things do").arg(differences.size()));
}

QString RollCheck::report() const {
    QString out = verdict() + QLatin1Char('\n') + printableLine(rules) + QLatin1Char('\n');
    for (const QString& difference :
         differences.first(std::min(differences.size(), mostDifferencesShown)))
        out += QStringLiteral("- %1\n").arg(printableLine(difference));
    if (const qsizetype more = differences.size() - mostDifferencesShown; more > 0)
        out += more == 1 ? CheckWords::tr("and one thing more that does not hold\n")
                         : CheckWords::tr("and %1 things more that do not hold\n").arg(more);
    return out;
}

RollCheck checkRolls(const Sheet::Texts& texts, const RollLog& log, const QString& code,
                     const RulesToCheck& rules) {
    return Checker(texts, log, code, rules).run();
}

} // namespace quillmere
