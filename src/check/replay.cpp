// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/replay.h"

#include "check/check_words.h"
#include "dice/table_code_dice.h"
#include "rules/ability_rules.h"
#include "rules/thieving_skills.h"
#include "session/arrangement_model.h"
#include "sheet/field.h"
#include "sheet/numbers.h"
#include "steps/class_adjustment.h"
#include "steps/statistics_roll.h"

#include <QStringList>
#include <QUndoStack>
#include <algorithm>
#include <numeric>
#include <utility>

namespace quillmere {
namespace {

using enum Field;
using enum RollPurpose;

QString loggedValue(const std::string& value) {
    return value.empty() ? CheckWords::tr("none") : text(value);
}

// The arrangement the player made, as the log keeps it: for each ability the
// score it took, or under method VI for each die the ability it went to.
Arrangement arrangementLogged(const AbilityRoll& roll, const RollEntry& logged) {
    Arrangement arrangement = inRolledOrder(roll);
    const auto place = [](int index) {
        return index < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(index));
    };
    if (roll.method == RollingMethod::VI) {
        arrangement.abilityOfDie.clear();
        for (const int ability : logged.arrangement)
            arrangement.abilityOfDie.push_back(place(ability));
    } else {
        arrangement.scoreOf = {};
        for (std::size_t k = 0; k < logged.arrangement.size() && k < abilityCount; ++k)
            arrangement.scoreOf[k] = place(logged.arrangement[k]);
    }
    return arrangement;
}

QString abilityName(std::size_t ability) {
    return ability < rolledAbilities.size() ? text(info(rolledAbilities[ability]).description)
                                            : CheckWords::tr("ability %1").arg(ability + 1);
}

// Why the player could not have made the arrangement logged, in words.
QString refusalWords(const RollEntry& logged, const ArrangementRefusal& refusal) {
    using enum ArrangementRefusal::Reason;
    const QString attempt = CheckWords::tr("attempt %1").arg(logged.attempt);
    switch (refusal.reason) {
    case WrongLength:
        return CheckWords::tr("%1: the arrangement logged has %2 places; the roll by method %3 "
                              "has %4")
            .arg(attempt)
            .arg(refusal.count)
            .arg(text(logged.method))
            .arg(refusal.expected);
    case NoScore:
        return CheckWords::tr("%1: the arrangement logged gives %2 no score")
            .arg(attempt, abilityName(refusal.ability));
    case NoSuchScore:
        return CheckWords::tr("%1: the arrangement logged gives %2 score %3, and the roll has %4")
            .arg(attempt, abilityName(refusal.ability))
            .arg(refusal.score + 1)
            .arg(refusal.expected);
    case ScoreTwice:
        return CheckWords::tr("%1: the arrangement logged gives score %2 to both %3 and %4")
            .arg(attempt)
            .arg(refusal.score + 1)
            .arg(abilityName(refusal.other), abilityName(refusal.ability));
    case NoSuchAbility:
        return CheckWords::tr("%1: the arrangement logged gives die %2 to no ability")
            .arg(attempt)
            .arg(refusal.die + 1);
    case AboveCap:
        return CheckWords::tr("%1: the arrangement logged takes %2 to %3 with die %4, above %5")
            .arg(attempt, abilityName(refusal.ability))
            .arg(refusal.total)
            .arg(refusal.die + 1)
            .arg(refusal.bound);
    case NotArranged:
        break;
    }
    return CheckWords::tr("%1: the arrangement logged is not one method %2 allows")
        .arg(attempt, text(logged.method));
}

// "10 20 0 0 30 0 0 0": the points given to each skill, as the log keeps them.
std::optional<SkillValues> pointsIn(const std::string& words) {
    const QStringList given = text(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (given.size() != static_cast<qsizetype>(skillCount))
        return std::nullopt;
    SkillValues points{};
    for (std::size_t k = 0; k < skillCount; ++k) {
        bool number = false;
        points[k] = given[static_cast<qsizetype>(k)].toInt(&number);
        if (!number)
            return std::nullopt;
    }
    return points;
}

// Why Roll Hit Points and Gold rolled nothing, in a few words.
QString whyNotRolled(const HitPointsAndGoldOutcome& outcome) {
    using enum HitPointsAndGoldOutcome::Result;
    switch (outcome.result) {
    case AlreadyRolled:
        return CheckWords::tr("they were rolled for this character already");
    case NoneChosen:
    case Unknown:
        return CheckWords::tr("%1 is no class").arg(quoted(text(outcome.chosen)));
    case NotRolled:
        return CheckWords::tr("the abilities were not rolled");
    case NotAccepted:
        return CheckWords::tr("the class step has not accepted the %1").arg(text(outcome.chosen));
    case NotAllowed:
        return text(outcome.reason);
    case BelowMinimums: {
        QStringList missed;
        for (const Shortfall& shortfall : outcome.unmet)
            missed << CheckWords::tr("%1 above %2")
                          .arg(text(info(shortfall.minimum.ability).description))
                          .arg(shortfall.minimum.above);
        return CheckWords::tr("the %1 needs %2")
            .arg(text(outcome.chosen), missed.join(CheckWords::tr(" and ")));
    }
    case Rolled:
        break;
    }
    return CheckWords::tr("the rules refuse the %1").arg(text(outcome.chosen));
}

} // namespace

Replay::Replay(const Sheet::Texts& file, const RollLog& log, const QString& code,
               const QString& player, std::vector<Said>& said)
    : file_(file), log_(log), code_(code), player_(player), said_(said), session_(sheet_, clock_) {
    attachAbilityRules(sheet_);
    session_.setTableCode(code);
    sheet_.write(PCPlayer, player.toStdString());
    twin_.assign(log.entries.size(), std::nullopt);
}

void Replay::run() {
    for (std::size_t i = 0; i < log_.entries.size() && !lost_;) {
        switch (entry(i).purpose) {
        case AbilityScores:
            i = abilities(i);
            break;
        case Race:
            i = race(i);
            break;
        case Class:
            i = classStep(i);
            break;
        case StrengthPercentile:
            i = strayPercentile(i);
            break;
        case HitPoints:
        case Gold:
            i = hitPointsAndGold(i);
            break;
        case ThievingPoints:
            i = thievingPoints(i);
            break;
        case Undone:
        case Redone:
            i = undoOrRedo(i);
            break;
        }
    }
    if (!log_.choicesLogged && !lost_) {
        chooseAsTheSheetShows();
        spendPointsAsTheSheetShows();
    }
}

std::vector<std::size_t> Replay::loggedSince(std::size_t count) const {
    std::vector<std::size_t> made(log().entries.size() - count);
    std::iota(made.begin(), made.end(), count);
    return made;
}

std::size_t Replay::abilities(std::size_t i) {
    const RollEntry& logged = entry(i);
    const auto method = methodNamed(logged.method);
    if (!method) {
        differ(CheckWords::tr("attempt %1: the abilities name no rolling method (%2)")
                   .arg(logged.attempt)
                   .arg(quoted(text(logged.method))));
        return i + 1;
    }
    // The arrangement the player made, where the Arrange Abilities dialog
    // lets a player make it.
    PlayerAnswers answers;
    answers.arrange = [&](const AbilityRoll& roll) -> std::optional<Arrangement> {
        if (!logged.accepted)
            return std::nullopt;
        std::optional<ArrangementRefusal> refusal;
        if (roll.method != RollingMethod::VI && logged.arrangement.size() != abilityCount)
            refusal = ArrangementRefusal{.reason = ArrangementRefusal::Reason::WrongLength,
                                         .count = logged.arrangement.size(),
                                         .expected = abilityCount};
        const Arrangement arrangement = arrangementLogged(roll, logged);
        if (!refusal)
            refusal = refusalOf(roll, arrangement);
        if (!refusal)
            return arrangement;
        differ(refusalWords(logged, *refusal));
        refused_ = true;
        return std::nullopt;
    };
    refused_ = false;
    const std::size_t before = log().entries.size();
    session_.run(Step::GenerateStatistics, {*method, false}, answers);
    const auto made = loggedSince(before);
    compare(i, made.empty() ? std::nullopt : std::optional(made.back()));
    return i + 1;
}

std::size_t Replay::race(std::size_t i) {
    sheet_.write(PCRace, entry(i).choice);
    const std::size_t before = log().entries.size();
    session_.run(Step::RacialAdjustment, {});
    const auto made = loggedSince(before);
    compare(i, made.empty() ? std::nullopt : std::optional(made.front()));
    return i + 1;
}

std::size_t Replay::classStep(std::size_t i) {
    sheet_.write(PCClass, entry(i).choice);
    const std::size_t before = log().entries.size();
    session_.run(Step::ClassAdjustment, {});
    const auto made = loggedSince(before);
    compare(i, made.empty() ? std::nullopt : std::optional(made.front()));
    const bool rolled = made.size() > 1;
    const bool logged = i + 1 < log_.entries.size() && entry(i + 1).purpose == StrengthPercentile;
    if (rolled && logged) {
        compare(i + 1, made[1]);
        return i + 2;
    }
    if (rolled)
        differ(CheckWords::tr("%1: the class step rolls a Strength percentile, which is not in "
                              "the log")
                   .arg(nameOf(entry(i))));
    return logged ? strayPercentile(i + 1) : i + 1;
}

// A percentile the class step did not roll: a file of version 5 gets its
// choices made first, whose class step may roll it.
std::size_t Replay::strayPercentile(std::size_t i) {
    if (!log_.choicesLogged && chosenFor_ != log().attempt) {
        chooseAsTheSheetShows();
        if (percentile_) {
            compare(i, std::exchange(percentile_, std::nullopt));
            return i + 1;
        }
    }
    differ(CheckWords::tr("a Strength percentile is rolled, which the class step gives only a "
                          "fighting class with Strength %1 (this %2 has Strength %3)")
               .arg(percentileStrength)
               .arg(text(sheet_.text(PCClass)), loggedValue(sheet_.text(STG))));
    return i + 1;
}

std::size_t Replay::hitPointsAndGold(std::size_t i) {
    const RollEntry& logged = entry(i);
    const bool withHitPoints = logged.purpose == HitPoints;
    if (!log_.choicesLogged) {
        chooseAsTheSheetShows();
        if (std::exchange(percentile_, std::nullopt))
            differ(CheckWords::tr("%1: the class step rolls a Strength percentile, which is not "
                                  "in the log")
                       .arg(nameOf(logged)));
    } else if (withHitPoints) {
        sheet_.write(PCClass, logged.choice);
    }
    const std::string constitution = sheet_.text(CON);
    const std::size_t before = log().entries.size();
    const StepResult result =
        session_.run(Step::HitPointsAndGold, {RollingMethod::I, withHitPoints && logged.largest});
    const auto made = loggedSince(before);
    if (made.size() < 2) {
        differ(CheckWords::tr("%1: Roll Hit Points and Gold rolls nothing here: %2")
                   .arg(nameOf(logged),
                        whyNotRolled(std::get<HitPointsAndGoldOutcome>(result.outcome))));
        const bool withGold = i + 1 < log_.entries.size() && entry(i + 1).purpose == Gold;
        return i + (withHitPoints && withGold ? 2 : 1);
    }
    constitution_.resize(log().entries.size());
    constitution_[made[0]] = constitution;
    if (!withHitPoints) {
        const RollEntry& hitPoints = log().entries[made[0]];
        differ(hitPoints.firstDraw
                   ? CheckWords::tr("%1: draws %2 to %3 before it, the hit points', are not in "
                                    "the log, so rolls were taken out")
                         .arg(nameOf(logged))
                         .arg(*hitPoints.firstDraw)
                         .arg(*hitPoints.firstDraw + hitPoints.dice.size() - 1)
                   : CheckWords::tr("%1: the hit points before it are not in the log, so rolls "
                                    "were taken out")
                         .arg(nameOf(logged)));
        twin_[i] = made[1];
        return i + 1;
    }
    compare(i, made[0]);
    if (i + 1 < log_.entries.size() && entry(i + 1).purpose == Gold) {
        compare(i + 1, made[1]);
        return i + 2;
    }
    differ(CheckWords::tr("%1: the gold rolled with them is not in the log").arg(nameOf(logged)));
    return i + 1;
}

std::size_t Replay::thievingPoints(std::size_t i) {
    const auto points = pointsIn(entry(i).choice);
    if (!points) {
        differ(CheckWords::tr("%1: the points logged (%2) are not one number a skill")
                   .arg(nameOf(entry(i)), quoted(text(entry(i).choice))));
        return i + 1;
    }
    const std::size_t before = log().entries.size();
    session_.spendThievingPoints(*points);
    const auto made = loggedSince(before);
    compare(i, made.empty() ? std::nullopt : std::optional(made.front()));
    return i + 1;
}

// Taking back a step is the history's undo, as Edit > Undo does it: the step
// taken back must be the last one made, and one click takes back all it
// logged (hit points and gold together).
std::size_t Replay::undoOrRedo(std::size_t i) {
    const RollEntry& logged = entry(i);
    const bool undo = logged.purpose == Undone;
    const std::optional<std::size_t> target =
        logged.step && *logged.step < twin_.size() ? twin_[*logged.step] : std::nullopt;
    const QString what = undo ? CheckWords::tr("takes back") : CheckWords::tr("makes again");
    if (!target) {
        differ(CheckWords::tr("entry %1 %2 no step the log made").arg(i + 1).arg(what));
        return i + 1;
    }
    twin_[i] = target;
    if (inEffect(log())[*target] != undo)
        return i + 1; // the same click took it back or made it again
    QUndoStack* history = session_.history();
    const std::size_t before = log().entries.size();
    if (undo && history->canUndo())
        history->undo();
    else if (!undo && history->canRedo())
        history->redo();
    const auto made = loggedSince(before);
    if (std::ranges::none_of(made,
                             [&](std::size_t k) { return log().entries[k].step == target; })) {
        differ(CheckWords::tr("entry %1 %2 %3, which was not the step to take back or make "
                              "again: the log cannot be followed from there")
                   .arg(i + 1)
                   .arg(what, nameOf(log().entries[*target])));
        lost_ = true;
    }
    return i + 1;
}

void Replay::chooseAsTheSheetShows() {
    if (chosenFor_ == log().attempt)
        return;
    chosenFor_ = log().attempt;
    const auto fileText = [this](Field field) { return file_[indexOf(field)]; };
    if (flagIsSet(fileText(RAFLG))) {
        sheet_.write(PCRace, fileText(PCRaceT));
        session_.run(Step::RacialAdjustment, {});
    }
    sheet_.write(PCClass, flagIsSet(fileText(CLFLG)) ? fileText(PCClassT) : fileText(PCClass));
    const std::size_t before = log().entries.size();
    session_.run(Step::ClassAdjustment, {});
    for (const std::size_t k : loggedSince(before))
        if (log().entries[k].purpose == StrengthPercentile)
            percentile_ = k;
}

void Replay::spendPointsAsTheSheetShows() {
    SkillValues points{};
    bool any = false;
    for (std::size_t k = 0; k < skillCount; ++k) {
        const auto given = strictReading(file_[indexOf(thievingSkills[k].points)]);
        points[k] = given ? static_cast<int>(*given) : 0;
        any = any || points[k] != 0;
    }
    if (any)
        session_.spendThievingPoints(points);
}

void Replay::compare(std::size_t i, std::optional<std::size_t> replayed) {
    const RollEntry& logged = entry(i);
    twin_[i] = replayed;
    if (!replayed) {
        differ(CheckWords::tr("%1 is logged, but its step logs nothing there").arg(nameOf(logged)));
        return;
    }
    const RollEntry& made = log().entries[*replayed];
    if (logged.largest && logged.purpose != HitPoints)
        differ(CheckWords::tr("%1 is marked as taken at its largest, which only hit dice "
                              "ever are")
                   .arg(nameOf(logged)));
    // Where the attempts are out of order, that is said of the log; its dice
    // were made for another attempt and are not compared one by one.
    if (logged.attempt != made.attempt)
        return;
    compareDraws(logged, made);
    const std::size_t unlikeBefore = unlike_;
    compareDice(logged, made);
    if (logged.purpose == AbilityScores && unlike_ > unlikeBefore)
        findRelabelled(logged, unlikeBefore);
    compareResult(logged, *replayed);
}

void Replay::compareDraws(const RollEntry& logged, const RollEntry& made) {
    if (!made.firstDraw)
        return;
    if (!logged.firstDraw) {
        differ(CheckWords::tr("%1 was rolled by the clock, not by the code, so it cannot be "
                              "recomputed")
                   .arg(nameOf(logged)));
        return;
    }
    if (*logged.firstDraw > *made.firstDraw)
        differ(CheckWords::tr("%1: draws %2 to %3 before it are not in the log, so rolls were "
                              "taken out")
                   .arg(nameOf(logged))
                   .arg(*made.firstDraw)
                   .arg(*logged.firstDraw - 1));
    else if (*logged.firstDraw < *made.firstDraw)
        differ(CheckWords::tr("%1 starts at draw %2, which a roll before it used")
                   .arg(nameOf(logged))
                   .arg(*logged.firstDraw));
}

void Replay::compareDice(const RollEntry& logged, const RollEntry& made) {
    if (logged.dice.size() != made.dice.size())
        differ(CheckWords::tr("%1: %2 logged; the rules roll %3")
                   .arg(nameOf(logged),
                        plural(logged.dice.size(), CheckWords::tr("die"), CheckWords::tr("dice")))
                   .arg(made.dice.size()));
    for (std::size_t k = 0; k < std::min(logged.dice.size(), made.dice.size()); ++k) {
        const LoggedDie& die = logged.dice[k];
        if (die.sides != made.dice[k].sides) {
            differ(CheckWords::tr("%1: die %2 is logged as a d%3; the rules roll a d%4")
                       .arg(nameOf(logged))
                       .arg(k + 1)
                       .arg(die.sides)
                       .arg(made.dice[k].sides));
        } else if (die.face != made.dice[k].face) {
            ++unlike_;
            said_.push_back(
                {CheckWords::tr("%1: die %2 (d%3) shows %4; the %5 gives %6")
                     .arg(nameOf(logged))
                     .arg(k + 1)
                     .arg(die.sides)
                     .arg(die.face)
                     .arg(made.largest ? CheckWords::tr("largest face") : CheckWords::tr("code"))
                     .arg(made.dice[k].face),
                 true});
        }
    }
}

void Replay::compareResult(const RollEntry& logged, std::size_t replayed) {
    const RollEntry& made = log().entries[replayed];
    switch (logged.purpose) {
    case AbilityScores:
        if (logged.accepted && !made.accepted && !refused_)
            differ(CheckWords::tr("attempt %1: the arrangement logged is not one method %2 "
                                  "allows")
                       .arg(logged.attempt)
                       .arg(text(logged.method)));
        else if (logged.accepted && logged.result.empty())
            differ(CheckWords::tr("%1: no abilities are logged; the dice give %2")
                       .arg(nameOf(logged), text(made.result)));
        else if (logged.accepted && numbersIn(logged.result) != numbersIn(made.result))
            differ(CheckWords::tr("%1: the abilities logged (%2) are not what the dice give (%3)")
                       .arg(nameOf(logged), text(logged.result), text(made.result)));
        return;
    case StrengthPercentile:
        if (logged.result != made.result)
            differ(CheckWords::tr("%1: the percentile logged is %2; its die gives %3")
                       .arg(nameOf(logged), loggedValue(logged.result), text(made.result)));
        return;
    case HitPoints:
        if (logged.adjustment != made.adjustment) {
            const std::string& constitution = constitution_[replayed];
            differ(CheckWords::tr("%1: an adjustment of %2 is logged; Constitution %3 gives %4")
                       .arg(nameOf(logged), signedNumber(logged.adjustment), text(constitution),
                            signedNumber(made.adjustment)));
        }
        if (logged.result != made.result)
            differ(CheckWords::tr("%1: the hit points logged are %2; the rules give %3")
                       .arg(nameOf(logged), loggedValue(logged.result), text(made.result)));
        return;
    case Gold:
        if (logged.result != made.result)
            differ(CheckWords::tr("%1: the gold logged is %2; the rules give %3")
                       .arg(nameOf(logged), loggedValue(logged.result), text(made.result)));
        return;
    case Race:
    case Class:
    case ThievingPoints:
        if (logged.result != made.result)
            differ(CheckWords::tr("%1: %2 is logged as %3; the step makes it %4")
                       .arg(nameOf(logged), quoted(text(logged.choice)), loggedValue(logged.result),
                            loggedValue(made.result)));
        return;
    case Undone:
    case Redone:
        return;
    }
}

// Dice bound to one method and labelled with another are all unlike the
// code's: where they are another method's dice, that is said instead.
void Replay::findRelabelled(const RollEntry& logged, std::size_t unlikeBefore) {
    const auto labelled = methodNamed(logged.method);
    if (!logged.firstDraw || !labelled)
        return;
    for (const MethodRow& row : methodTable) {
        if (row.method == *labelled)
            continue;
        TableCodeDice dice(code_, player_, logged.attempt, *logged.firstDraw, row.method);
        if (!std::ranges::all_of(logged.dice, [&dice](const LoggedDie& die) {
                return die.sides >= 2 && dice.roll(die.sides) == die.face;
            }))
            continue;
        // The die lines said of this entry give way to the one line.
        std::size_t dropped = unlike_ - unlikeBefore;
        for (auto said = said_.end(); dropped > 0 && said != said_.begin();) {
            --said;
            if (said->aDie) {
                said = said_.erase(said);
                --dropped;
            }
        }
        unlike_ = unlikeBefore;
        differ(CheckWords::tr("attempt %1 was rolled by method %2 and relabelled method %3")
                   .arg(logged.attempt)
                   .arg(text(row.numeral), text(rowOf(*labelled).numeral)));
        return;
    }
}

} // namespace quillmere
