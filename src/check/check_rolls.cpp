// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_rolls.h"

#include "dice/player_name.h"
#include "dice/table_code_dice.h"
#include "rules/ability_rules.h"
#include "rules/class_groups.h"
#include "rules/class_table.h"
#include "rules/constitution_table.h"
#include "rules/hit_point_adjustment.h"
#include "rules/race_table.h"
#include "sheet/numbers.h"
#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/statistics_roll.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

namespace quillmere {
namespace {

using enum Field;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8);
}

QString quoted(const QString& words) {
    return QStringLiteral("“%1”").arg(words);
}

// "three", "12": a count as it is said.
QString countWords(std::uint64_t count) {
    static const QStringList words{"no",  "one",   "two",   "three", "four", "five",
                                   "six", "seven", "eight", "nine",  "ten"};
    return count < static_cast<std::uint64_t>(words.size()) ? words[static_cast<qsizetype>(count)]
                                                            : QString::number(count);
}

QString plural(std::uint64_t count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(countWords(count), count == 1 ? one : many);
}

// "twice", "3 times"
QString times(std::size_t count) {
    if (count == 1)
        return QStringLiteral("once");
    if (count == 2)
        return QStringLiteral("twice");
    return QStringLiteral("%1 times").arg(count);
}

// "1st", "2nd", "3rd", "11th"
QString ordinal(std::size_t number) {
    const std::size_t tens = number % 100;
    const std::size_t units = number % 10;
    QString suffix = QStringLiteral("th");
    if (tens < 11 || tens > 13) {
        if (units == 1)
            suffix = QStringLiteral("st");
        else if (units == 2)
            suffix = QStringLiteral("nd");
        else if (units == 3)
            suffix = QStringLiteral("rd");
    }
    return QString::number(number) + suffix;
}

// "+3", "+0", "−1"
QString signedNumber(double value) {
    return (value < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) +
           text(numberText(std::abs(value)));
}

// "attempt 2, the Strength percentile"
QString nameOf(const RollEntry& entry) {
    QString what = text(purposeWords(entry.purpose)).toLower();
    if (entry.purpose == RollPurpose::StrengthPercentile)
        what = QStringLiteral("the Strength percentile");
    return QStringLiteral("attempt %1, %2").arg(entry.attempt).arg(what);
}

std::vector<int> numbersIn(const std::string& words) {
    std::vector<int> numbers;
    for (const QString& word : text(words).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        numbers.push_back(word.toInt());
    return numbers;
}

QString joined(const std::vector<int>& numbers) {
    QStringList words;
    for (const int number : numbers)
        words << QString::number(number);
    return words.join(QLatin1Char(' '));
}

// The dice a step asks for, as a source gives them, kept in order.
class Recording final : public RandomSource {
public:
    explicit Recording(RandomSource& source) : source_(source) {}
    void reseed() override {}
    int roll(int sides) override {
        rolled.push_back({sides, source_.roll(sides)});
        return rolled.back().face;
    }
    std::vector<LoggedDie> rolled;

private:
    RandomSource& source_;
};

// The logged faces given back in order, where the code cannot recompute
// them: what the dice in the file would have given, to compare the file's
// results with.
class Replay final : public RandomSource {
public:
    explicit Replay(const std::vector<LoggedDie>& dice) : dice_(dice) {}
    void reseed() override {}
    int roll(int sides) override {
        const int face = next_ < dice_.size() ? dice_[next_].face : 1;
        ++next_;
        return std::clamp(face, 1, sides);
    }

private:
    const std::vector<LoggedDie>& dice_;
    std::size_t next_ = 0;
};

const Race* raceNamed(std::string_view name) {
    const auto found =
        std::ranges::find(raceTable, name, [](const Race& race) { return race.requirements.name; });
    return found == raceTable.end() ? nullptr : &*found;
}

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::ranges::find(names, name) != names.end();
}

QString loggedValue(const RollEntry& entry) {
    return entry.result.empty() ? QStringLiteral("none") : text(entry.result);
}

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
            differ(QStringLiteral("no rolls are logged, so nothing shows how this character was "
                                  "rolled"));
            finish();
            return check_;
        }
        checkCode();
        checkTheName();
        markWhatIsInEffect();
        lastRoll_ = lastInEffect(RollPurpose::AbilityScores, 0);
        worked_.resize(log_.entries.size());
        for (std::size_t i = 0; i < log_.entries.size(); ++i)
            checkEntry(i);
        checkRollsMadeAgain();
        checkAttemptCount();
        checkNextDraw();
        checkAbilities();
        checkPercentile();
        checkHitPointsAndGold();
        finish();
        return check_;
    }

private:
    struct Said {
        QString words;
        bool aDie = false; // a die unlike the code's
    };
    // What an entry's dice give by the rules: the abilities and Comeliness, or
    // the percentile, hit points or gold as the sheet is given them.
    struct Worked {
        std::vector<int> abilities;
        std::string value;
    };

    void differ(const QString& difference) { said_.push_back({difference, false}); }
    const std::string& sheet(Field field) const { return texts_[indexOf(field)]; }

    void checkCode() {
        if (log_.codeFingerprint.empty()) {
            differ(QStringLiteral("the rolls were not made with a table code, so none of them "
                                  "can be recomputed"));
            return;
        }
        const QString wanted = tableCodeFingerprint(code_);
        recompute_ = text(log_.codeFingerprint) == wanted;
        if (!recompute_)
            differ(QStringLiteral("the rolls were made with another code (fingerprint %1), not "
                                  "this one (%2)")
                       .arg(text(log_.codeFingerprint), wanted));
    }

    // Whether the code's dice are the sheet's player's at all: a first roll
    // whose dice are mostly unlike the code's for the name, and are no other
    // method's either, was made for another name (the Player box changed
    // after rolling, say). That is said once, and the dice are then
    // compared as logged rather than each said to differ.
    void checkTheName() {
        if (!recompute_)
            return;
        const auto first = std::ranges::find_if(log_.entries, [](const RollEntry& entry) {
            return entry.purpose == RollPurpose::AbilityScores && entry.firstDraw &&
                   methodNamed(entry.method) && !entry.dice.empty();
        });
        if (first == log_.entries.end())
            return;
        const auto methodOfEntry = methodNamed(first->method);
        const auto unlike = [&](std::optional<RollingMethod> method) {
            TableCodeDice dice(code_, player_, first->attempt, *first->firstDraw, method);
            return std::ranges::count_if(first->dice, [&dice](const LoggedDie& die) {
                return die.sides < 2 || dice.roll(die.sides) != die.face;
            });
        };
        if (unlike(log_.methodInDice ? methodOfEntry : std::nullopt) * 2 <= std::ssize(first->dice))
            return;
        if (log_.methodInDice && std::ranges::any_of(methodTable, [&](const MethodRow& row) {
                return row.method != methodOfEntry && unlike(row.method) == 0;
            }))
            return;
        differ(QStringLiteral("the dice were made for another player's name, not %1: they are "
                              "compared as logged")
                   .arg(printableName(player_)));
        recompute_ = false;
    }

    // Undoing a step takes its roll out of effect; redoing puts it back.
    void markWhatIsInEffect() {
        inEffect_.assign(log_.entries.size(), true);
        for (const RollEntry& entry : log_.entries)
            if (entry.step && *entry.step < inEffect_.size() &&
                (entry.purpose == RollPurpose::Undone || entry.purpose == RollPurpose::Redone))
                inEffect_[*entry.step] = entry.purpose == RollPurpose::Redone;
    }

    void checkEntry(std::size_t i) {
        const RollEntry& entry = log_.entries[i];
        if (entry.largest && entry.purpose != RollPurpose::HitPoints)
            differ(QStringLiteral("%1 is marked as taken at its largest, which only hit dice "
                                  "ever are")
                       .arg(nameOf(entry)));
        switch (entry.purpose) {
        case RollPurpose::AbilityScores:
            checkAttemptOrder(entry);
            checkAbilityRoll(i);
            break;
        case RollPurpose::StrengthPercentile:
            checkFollows(entry);
            checkPercentileRoll(i);
            break;
        case RollPurpose::HitPoints:
        case RollPurpose::Gold:
            checkFollows(entry);
            if (!lastRoll_ || i < *lastRoll_)
                checkDiceOnly(entry);
            else if (entry.purpose == RollPurpose::HitPoints)
                checkHitPointRoll(i);
            else
                checkGoldRoll(i);
            break;
        case RollPurpose::Undone:
        case RollPurpose::Redone:
            if (!entry.dice.empty())
                differ(QStringLiteral("%1 holds dice, which taking a step back or making it "
                                      "again never rolls")
                           .arg(nameOf(entry)));
            break;
        }
    }

    void checkAttemptOrder(const RollEntry& entry) {
        if (entry.attempt > rolled_ + 1)
            differ(entry.attempt == rolled_ + 2
                       ? QStringLiteral("attempt %1 is not in the log").arg(rolled_ + 1)
                       : QStringLiteral("attempts %1 to %2 are not in the log")
                             .arg(rolled_ + 1)
                             .arg(entry.attempt - 1));
        else if (entry.attempt <= rolled_)
            differ(QStringLiteral("attempt %1 comes again after attempt %2")
                       .arg(entry.attempt)
                       .arg(rolled_));
        rolled_ = std::max(rolled_, entry.attempt);
    }

    // The percentile, hit points and gold belong to the attempt rolled last.
    void checkFollows(const RollEntry& entry) {
        if (entry.attempt != rolled_)
            differ(
                rolled_ == 0
                    ? QStringLiteral("%1 comes before any roll of the abilities").arg(nameOf(entry))
                    : QStringLiteral("%1 follows attempt %2").arg(nameOf(entry)).arg(rolled_));
    }

    // The method the attempt's dice are bound to, where the file binds one.
    std::optional<RollingMethod> boundMethod(std::uint64_t attempt) const {
        if (!log_.methodInDice)
            return std::nullopt;
        const auto found = methodOf_.find(attempt);
        return found == methodOf_.end() ? std::nullopt : std::optional(found->second);
    }

    // Rolls what a step rolls for the entry, by the code where it can, from
    // the draw the entry starts at, and says where the logged dice differ.
    // True when the dice it gave are the code's or, failing the code, are
    // the logged ones in the sides the rules ask for.
    template <typename Step> bool rollAgain(const RollEntry& entry, std::uint64_t draw, Step step) {
        std::optional<TableCodeDice> code;
        bool byCode = recompute_ && entry.firstDraw.has_value();
        if (!entry.firstDraw && !log_.codeFingerprint.empty())
            differ(QStringLiteral("%1 was rolled by the clock, not by the code, so it cannot be "
                                  "recomputed")
                       .arg(nameOf(entry)));
        if (byCode) {
            std::uint64_t& next = nextDraw_[entry.attempt];
            next = draw;
            if (*entry.firstDraw > next)
                differ(QStringLiteral("%1: draws %2 to %3 before it are not in the log, so rolls "
                                      "were taken out")
                           .arg(nameOf(entry))
                           .arg(next)
                           .arg(*entry.firstDraw - 1));
            else if (*entry.firstDraw < next)
                differ(QStringLiteral("%1 starts at draw %2, which a roll before it used")
                           .arg(nameOf(entry))
                           .arg(*entry.firstDraw));
            code.emplace(code_, player_, entry.attempt, *entry.firstDraw,
                         boundMethod(entry.attempt));
        }
        Replay replay(entry.dice);
        Recording recording(code ? static_cast<RandomSource&>(*code) : replay);
        step(recording);
        if (code)
            nextDraw_[entry.attempt] = code->nextDraw();
        return compareDice(entry, recording.rolled, code.has_value());
    }

    bool compareDice(const RollEntry& entry, const std::vector<LoggedDie>& wanted, bool byCode) {
        bool fits = true;
        if (entry.dice.size() != wanted.size()) {
            differ(QStringLiteral("%1: %2 logged; the rules roll %3")
                       .arg(nameOf(entry), plural(entry.dice.size(), QStringLiteral("die"),
                                                  QStringLiteral("dice")))
                       .arg(wanted.size()));
            fits = false;
        }
        for (std::size_t i = 0; i < std::min(entry.dice.size(), wanted.size()); ++i) {
            const LoggedDie& die = entry.dice[i];
            if (die.sides != wanted[i].sides) {
                differ(QStringLiteral("%1: die %2 is logged as a d%3; the rules roll a d%4")
                           .arg(nameOf(entry))
                           .arg(i + 1)
                           .arg(die.sides)
                           .arg(wanted[i].sides));
                fits = false;
            } else if (byCode) {
                ++compared_;
                if (die.face != wanted[i].face) {
                    ++unlike_;
                    said_.push_back({QStringLiteral("%1: die %2 (d%3) shows %4; the code gives %5")
                                         .arg(nameOf(entry))
                                         .arg(i + 1)
                                         .arg(die.sides)
                                         .arg(die.face)
                                         .arg(wanted[i].face),
                                     true});
                }
            }
        }
        return byCode || fits;
    }

    void checkAbilityRoll(std::size_t i) {
        const RollEntry& entry = log_.entries[i];
        const auto method = methodNamed(entry.method);
        if (!method) {
            differ(QStringLiteral("attempt %1: the abilities name no rolling method (%2)")
                       .arg(entry.attempt)
                       .arg(quoted(text(entry.method))));
            return;
        }
        methodOf_[entry.attempt] = *method;
        if (rules_.method && *method != *rules_.method)
            differ(QStringLiteral("attempt %1 was rolled by method %2; the table plays method %3")
                       .arg(entry.attempt)
                       .arg(text(rowOf(*method).numeral), text(rowOf(*rules_.method).numeral)));
        AbilityRoll roll;
        const std::size_t unlikeBefore = unlike_;
        if (!rollAgain(entry, 0,
                       [&](RandomSource& dice) { roll = rollForArranging(*method, dice); }))
            return;
        if (unlike_ > unlikeBefore)
            findRelabelled(entry, *method, unlikeBefore);
        if (!entry.accepted)
            return;
        Arrangement arrangement = inRolledOrder(roll);
        const auto place = [](int index) {
            return index < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(index));
        };
        if (*method == RollingMethod::VI) {
            arrangement.abilityOfDie.clear();
            for (const int ability : entry.arrangement)
                arrangement.abilityOfDie.push_back(place(ability));
        } else if (rowOf(*method).arranged) {
            arrangement.scoreOf = {};
            for (std::size_t k = 0; k < entry.arrangement.size() && k < abilityCount; ++k)
                arrangement.scoreOf[k] = place(entry.arrangement[k]);
        }
        const auto abilities = abilitiesOf(roll, arrangement);
        if (!abilities) {
            differ(QStringLiteral("attempt %1: the arrangement logged is not one method %2 "
                                  "allows")
                       .arg(entry.attempt)
                       .arg(text(entry.method)));
            return;
        }
        std::vector<int> values(abilities->begin(), abilities->end());
        values.push_back(roll.comeliness.total);
        if (numbersIn(entry.result) != values)
            differ(entry.result.empty()
                       ? QStringLiteral("%1: no abilities are logged; the dice give %2")
                             .arg(nameOf(entry), joined(values))
                       : QStringLiteral("%1: the abilities logged (%2) are not what the dice give "
                                        "(%3)")
                             .arg(nameOf(entry), text(entry.result), joined(values)));
        worked_[i].abilities = std::move(values);
    }

    // A roll of a character the sheet no longer shows, whose class the sheet
    // does not say: its dice are the code's in the sides logged, or not.
    void checkDiceOnly(const RollEntry& entry) {
        if (entry.largest)
            return;
        rollAgain(entry, nextDraw_[entry.attempt], [&entry](RandomSource& dice) {
            for (const LoggedDie& die : entry.dice)
                dice.roll(die.sides);
        });
    }

    // Dice bound to one method and labelled with another are all unlike the
    // code's: where they are another method's dice, that is said instead.
    void findRelabelled(const RollEntry& entry, RollingMethod labelled, std::size_t unlikeBefore) {
        if (!log_.methodInDice || !entry.firstDraw)
            return;
        for (const MethodRow& row : methodTable) {
            if (row.method == labelled)
                continue;
            TableCodeDice dice(code_, player_, entry.attempt, *entry.firstDraw, row.method);
            if (!std::ranges::all_of(entry.dice, [&dice](const LoggedDie& die) {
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
            compared_ -= std::min(compared_, entry.dice.size());
            unlike_ = unlikeBefore;
            differ(QStringLiteral("attempt %1 was rolled by method %2 and relabelled method %3")
                       .arg(entry.attempt)
                       .arg(text(row.numeral), text(rowOf(labelled).numeral)));
            methodOf_[entry.attempt] = row.method;
            return;
        }
    }

    void checkPercentileRoll(std::size_t i) {
        const RollEntry& entry = log_.entries[i];
        int face = 0;
        if (!rollAgain(entry, nextDraw_[entry.attempt],
                       [&](RandomSource& dice) { face = dice.roll(percentileDie); }))
            return;
        worked_[i].value = numberText(face);
        if (worked_[i].value != entry.result)
            differ(QStringLiteral("%1: the percentile logged is %2; its die gives %3")
                       .arg(nameOf(entry), loggedValue(entry), text(worked_[i].value)));
    }

    // The class the hit points and gold are rolled for, as the sheet names it.
    std::optional<ClassesOf> classes(const RollEntry& entry) {
        const auto made = classesOf(sheet(PCClass));
        if (!made)
            differ(QStringLiteral("%1: the sheet's class %2 is none whose dice the rules know")
                       .arg(nameOf(entry), quoted(text(sheet(PCClass)))));
        return made;
    }

    // The hit point adjustment the roll takes, by the hit point step's own
    // rule, from the sheet's Constitution and class: the Constitution table's
    // row recomputed, never the adjustment the file holds, which anyone can
    // type.
    std::optional<double> adjustment() const {
        Sheet derived;
        attachAbilityRules(derived);
        derived.load(texts_);
        derived.write(CON, sheet(CON));
        return hitPointAdjustment(derived);
    }

    void checkHitPointRoll(std::size_t i) {
        const RollEntry& entry = log_.entries[i];
        const auto made = classes(entry);
        if (!made)
            return;
        if (entry.largest != rules_.largestHitDice)
            differ(entry.largest ? QStringLiteral("%1: the hit dice were taken at their largest, "
                                                  "which the table does not play")
                                       .arg(nameOf(entry))
                                 : QStringLiteral("%1: the hit dice were rolled; the table takes "
                                                  "them at their largest")
                                       .arg(nameOf(entry)));
        std::vector<DieRoll> hitDice = hitDiceOf(*made);
        if (entry.largest) {
            std::vector<LoggedDie> wanted;
            wanted.reserve(hitDice.size());
            for (const DieRoll& die : hitDice)
                wanted.push_back({die.sides, die.face});
            if (!compareDice(entry, wanted, false))
                return;
            for (std::size_t k = 0; k < wanted.size(); ++k)
                if (entry.dice[k].face != wanted[k].face)
                    differ(QStringLiteral("%1: die %2, a d%3 taken at its largest, shows %4")
                               .arg(nameOf(entry))
                               .arg(k + 1)
                               .arg(wanted[k].sides)
                               .arg(entry.dice[k].face));
        } else if (!rollAgain(entry, nextDraw_[entry.attempt], [&](RandomSource& dice) {
                       for (DieRoll& die : hitDice)
                           die.face = dice.roll(die.sides);
                   })) {
            return;
        }
        const auto wanted = adjustment();
        if (!wanted)
            return;
        if (entry.adjustment != *wanted)
            differ(QStringLiteral("%1: an adjustment of %2 is logged; Constitution %3 gives %4")
                       .arg(nameOf(entry), signedNumber(entry.adjustment), text(sheet(CON)),
                            signedNumber(*wanted)));
        worked_[i].value = numberText(hitPointsOf(hitDice, *wanted));
        if (worked_[i].value != entry.result)
            differ(QStringLiteral("%1: the hit points logged are %2; the rules give %3")
                       .arg(nameOf(entry), loggedValue(entry), text(worked_[i].value)));
    }

    void checkGoldRoll(std::size_t i) {
        const RollEntry& entry = log_.entries[i];
        const auto made = classes(entry);
        if (!made)
            return;
        const GoldDice gold = rowOf(richestGroup(*made)).gold;
        std::vector<int> faces;
        faces.reserve(static_cast<std::size_t>(gold.count));
        if (!rollAgain(entry, nextDraw_[entry.attempt], [&](RandomSource& dice) {
                for (int k = 0; k < gold.count; ++k)
                    faces.push_back(dice.roll(gold.sides));
            }))
            return;
        worked_[i].value = numberText(goldPiecesOf(gold, faces));
        if (worked_[i].value != entry.result)
            differ(QStringLiteral("%1: the gold logged is %2; the rules give %3")
                       .arg(nameOf(entry), loggedValue(entry), text(worked_[i].value)));
    }

    // The last entry for a purpose still in effect, from the given index on.
    std::optional<std::size_t> lastInEffect(RollPurpose purpose, std::size_t from) const {
        for (std::size_t i = log_.entries.size(); i-- > from;) {
            const RollEntry& entry = log_.entries[i];
            if (entry.purpose == purpose && inEffect_[i] && entry.accepted)
                return i;
        }
        return std::nullopt;
    }

    // Every roll made again is said, with how often and which is on the
    // sheet: an undone roll is not, and a cancelled arrangement never was.
    void checkRollsMadeAgain() {
        std::vector<std::size_t> abilities;
        for (std::size_t i = 0; i < log_.entries.size(); ++i)
            if (log_.entries[i].purpose == RollPurpose::AbilityScores)
                abilities.push_back(i);
        saidMadeAgain(QStringLiteral("abilities"), abilities, lastRoll_);
        if (!lastRoll_)
            return;
        for (const auto& [purpose, what] :
             {std::pair{RollPurpose::StrengthPercentile, QStringLiteral("the Strength percentile")},
              std::pair{RollPurpose::HitPoints, QStringLiteral("hit points and gold")}}) {
            std::vector<std::size_t> rolls;
            for (std::size_t i = *lastRoll_; i < log_.entries.size(); ++i)
                if (log_.entries[i].purpose == purpose)
                    rolls.push_back(i);
            saidMadeAgain(what, rolls, lastInEffect(purpose, *lastRoll_));
        }
    }

    void saidMadeAgain(const QString& what, const std::vector<std::size_t>& rolls,
                       const std::optional<std::size_t>& shown) {
        if (rolls.size() < 2)
            return;
        const auto cancelled = std::ranges::count_if(
            rolls, [this](std::size_t i) { return !log_.entries[i].accepted; });
        QString made = QStringLiteral("%1 rolled %2").arg(what, times(rolls.size()));
        if (cancelled > 0)
            made += QStringLiteral(" (%1 cancelled)")
                        .arg(countWords(static_cast<std::uint64_t>(cancelled)));
        const auto place = shown ? std::ranges::find(rolls, *shown) : rolls.end();
        differ(place == rolls.end()
                   ? QStringLiteral("%1; none of them is on the sheet").arg(made)
                   : QStringLiteral("%1; the %2 is on the sheet")
                         .arg(made, ordinal(static_cast<std::size_t>(place - rolls.begin()) + 1)));
    }

    void checkAttemptCount() {
        if (log_.attempt < rolled_)
            differ(QStringLiteral("the file counts %1, fewer than the %2 logged: the count was "
                                  "lowered")
                       .arg(plural(log_.attempt, QStringLiteral("attempt"),
                                   QStringLiteral("attempts")))
                       .arg(rolled_));
        else if (log_.attempt > rolled_)
            differ(QStringLiteral("the file counts %1, but only %2 logged: rolls were taken out")
                       .arg(plural(log_.attempt, QStringLiteral("attempt"),
                                   QStringLiteral("attempts")))
                       .arg(rolled_));
    }

    // The file's next draw is where the attempt's dice end, or its next roll
    // would use draws again, or skip some.
    void checkNextDraw() {
        if (!recompute_ || log_.attempt != rolled_)
            return;
        const auto found = nextDraw_.find(log_.attempt);
        const std::uint64_t ends = found == nextDraw_.end() ? 0 : found->second;
        if (log_.nextDraw != ends)
            differ(QStringLiteral("the file's next draw is %1, but attempt %2's dice end at draw "
                                  "%3")
                       .arg(log_.nextDraw)
                       .arg(log_.attempt)
                       .arg(ends));
    }

    // The accepted race, as its step made it after the roll.
    const Race* race() const {
        return flagIsSet(sheet(RAFLG)) ? raceNamed(sheet(PCRaceT)) : nullptr;
    }

    void checkAbilities() {
        if (!lastRoll_) {
            differ(QStringLiteral("no roll of the abilities is in effect, so the abilities were "
                                  "typed by hand"));
            return;
        }
        const RollEntry& roll = log_.entries[*lastRoll_];
        if (sheet(RLMETH) != roll.method)
            differ(QStringLiteral("the sheet names method %1; the roll on it was by method %2")
                       .arg(quoted(text(sheet(RLMETH))), text(roll.method)));
        const std::vector<int>& rolled = worked_[*lastRoll_].abilities;
        if (rolled.size() != rolledAbilities.size())
            return;
        const Race* accepted = race();
        Sheet before;
        Sheet after;
        for (std::size_t i = 0; i < rolledAbilities.size(); ++i) {
            const Field ability = rolledAbilities[i];
            int change = 0;
            if (accepted)
                for (const auto& made : accepted->changes)
                    if (made && made->ability == ability)
                        change += made->by;
            const int expected = rolled[i] + change;
            before.write(ability, numberText(rolled[i]));
            after.write(ability, numberText(expected));
            const auto shown = strictReading(sheet(ability));
            if (shown && *shown == expected)
                continue;
            const QString raceWords =
                change == 0 ? QStringLiteral("no race changes it")
                            : QStringLiteral("the %1's %2%3 makes %4")
                                  .arg(text(accepted->requirements.name).toLower(),
                                       change > 0 ? QStringLiteral("+") : QStringLiteral("\u2212"))
                                  .arg(std::abs(change))
                                  .arg(expected);
            differ(QStringLiteral("%1 is %2; the roll gave %3 and %4: typed by hand")
                       .arg(text(info(ability).description),
                            sheet(ability).empty() ? QStringLiteral("empty") : text(sheet(ability)))
                       .arg(rolled[i])
                       .arg(raceWords));
        }
        // The race's minimums hold against the roll, the class's against the
        // roll with the race's changes, as each step tested them.
        if (accepted)
            saidShort(accepted->requirements, before);
        if (flagIsSet(sheet(CLFLG)))
            for (const Requirements& locked : lockedClasses)
                if (locked.name == sheet(PCClassT))
                    saidShort(locked, after);
        strength_ = strictReading(after.text(STG));
    }

    void saidShort(const Requirements& requirements, const Sheet& abilities) {
        for (const Shortfall& missed : shortfalls(abilities, requirements))
            differ(QStringLiteral("the %1 needs %2 above %3, but the roll gives %4")
                       .arg(text(requirements.name).toLower(),
                            text(info(missed.minimum.ability).description))
                       .arg(missed.minimum.above)
                       .arg(text(missed.has)));
    }

    void checkPercentile() {
        if (!lastRoll_)
            return;
        const auto rolled = lastInEffect(RollPurpose::StrengthPercentile, *lastRoll_);
        const std::string& shown = sheet(STPD);
        if (!rolled) {
            if (!shown.empty() && shown != "0")
                differ(QStringLiteral("the Strength percentile is %1, but no roll of it is "
                                      "logged: typed by hand")
                           .arg(text(shown)));
            return;
        }
        const bool fighting = isOneOf(sheet(PCClass), fightingClasses);
        if (!fighting || strength_ != percentileStrength)
            differ(QStringLiteral("a Strength percentile is rolled, which the class step gives "
                                  "only a fighting class with Strength %1 (this %2 has Strength "
                                  "%3)")
                       .arg(percentileStrength)
                       .arg(text(sheet(PCClass)))
                       .arg(strength_ ? text(numberText(*strength_)) : QStringLiteral("none")));
        const std::string& value = worked_[*rolled].value;
        if (!value.empty() && shown != value)
            differ(QStringLiteral("the Strength percentile is %1; the roll gave %2: typed by hand")
                       .arg(shown.empty() ? QStringLiteral("empty") : text(shown), text(value)));
    }

    void checkHitPointsAndGold() {
        const std::size_t from = lastRoll_.value_or(0);
        for (const auto& [purpose, field, what] :
             {std::tuple{RollPurpose::HitPoints, PCHP, QStringLiteral("hit points")},
              std::tuple{RollPurpose::Gold, Text1, QStringLiteral("gold")}}) {
            const auto rolled = lastInEffect(purpose, from);
            const std::string& shown = sheet(field);
            if (!rolled) {
                if (!shown.empty() && shown != info(field).initialText)
                    differ(QStringLiteral("%1 typed by hand: %2; no roll of them is in effect")
                               .arg(what, text(shown)));
                continue;
            }
            const std::string& value = worked_[*rolled].value;
            if (!value.empty() && shown != value)
                differ(QStringLiteral("%1 typed by hand: %2; the roll gave %3")
                           .arg(what, shown.empty() ? QStringLiteral("empty") : text(shown),
                                text(value)));
        }
    }

    void finish() {
        for (const Said& said : said_)
            check_.differences << said.words;
        check_.rules = rulesLine();
    }

    QString rulesLine() const {
        const auto stated = [](bool byTable) {
            return byTable ? QStringLiteral(", as the table plays") : QString();
        };
        QString method = QStringLiteral("no roll of the abilities");
        if (lastRoll_)
            if (const auto made = methodNamed(log_.entries[*lastRoll_].method))
                method = QStringLiteral("method %1 (%2)%3")
                             .arg(text(rowOf(*made).numeral), text(diceOf(rowOf(*made))))
                             .arg(stated(rules_.method == made));
        QString line = QStringLiteral("Checked for the player %1: %2; hit dice %3%4.")
                           .arg(printableName(player_), method,
                                rules_.largestHitDice ? QStringLiteral("taken at their largest")
                                                      : QStringLiteral("rolled"),
                                stated(true));
        if (!log_.codeFingerprint.empty() && !log_.methodInDice)
            line += QStringLiteral(" The dice are not bound to the method, as files before "
                                   "version 5 made them.");
        return line;
    }

    const Sheet::Texts& texts_;
    const RollLog& log_;
    const QString& code_;
    const RulesToCheck& rules_;
    const QString player_;
    RollCheck check_;
    std::vector<Said> said_;
    bool recompute_ = false;
    std::uint64_t rolled_ = 0; // the last attempt of the abilities met so far
    std::map<std::uint64_t, std::uint64_t> nextDraw_; // by attempt
    std::map<std::uint64_t, RollingMethod> methodOf_; // by attempt
    std::vector<bool> inEffect_;
    std::vector<Worked> worked_;
    // The roll of the abilities on the sheet: the rolls after it are the
    // sheet's (a cancelled arrangement after it changed nothing), those
    // before it an earlier character's.
    std::optional<std::size_t> lastRoll_;
    std::optional<double> strength_; // the roll's Strength with the race's change
    std::size_t compared_ = 0;
    std::size_t unlike_ = 0;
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
        return QStringLiteral("Every roll holds: the dice are the code's, the attempt is the "
                              "first, and the sheet shows what they gave.");
    return QStringLiteral("%1 not hold:")
        .arg(differences.size() == 1 ? QStringLiteral("One thing does")
                                     : QStringLiteral("%1 things do").arg(differences.size()));
}

QString RollCheck::report() const {
    QString out = verdict() + QLatin1Char('\n') + printableLine(rules) + QLatin1Char('\n');
    for (const QString& difference :
         differences.first(std::min(differences.size(), mostDifferencesShown)))
        out += QStringLiteral("- %1\n").arg(printableLine(difference));
    if (const qsizetype more = differences.size() - mostDifferencesShown; more > 0)
        out += more == 1 ? QStringLiteral("and one thing more that does not hold\n")
                         : QStringLiteral("and %1 things more that do not hold\n").arg(more);
    return out;
}

RollCheck checkRolls(const Sheet::Texts& texts, const RollLog& log, const QString& code,
                     const RulesToCheck& rules) {
    return Checker(texts, log, code, rules).run();
}

} // namespace quillmere
