// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/check_rolls.h"

#include "dice/table_code_dice.h"
#include "rules/race_table.h"
#include "sheet/numbers.h"
#include "steps/statistics_roll.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace quillmere {
namespace {

using enum Field;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8);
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

// The abilities a logged roll's dice give under its method and arrangement,
// Comeliness last; nothing when the dice do not make such a roll.
std::optional<std::vector<int>> abilitiesFromDice(const RollEntry& entry) {
    const auto method = methodNamed(entry.method);
    if (!method)
        return std::nullopt;
    const MethodRow& row = rowOf(*method);
    const std::size_t pool =
        static_cast<std::size_t>(row.scores) * static_cast<std::size_t>(row.dicePerScore);
    const std::size_t points = *method == RollingMethod::VI ? pointBuyDice : 0;
    if (entry.dice.size() != pool + points + 3)
        return std::nullopt;
    AbilityRoll roll;
    roll.method = *method;
    const auto faceOf = [&entry](std::size_t i) { return entry.dice[i].face; };
    for (std::size_t first = 0; first < pool; first += static_cast<std::size_t>(row.dicePerScore)) {
        ScoreRoll score;
        for (std::size_t i = first; i < first + static_cast<std::size_t>(row.dicePerScore); ++i)
            score.dice.push_back(faceOf(i));
        score.total = std::accumulate(score.dice.begin(), score.dice.end(), 0);
        if (row.dropLowest)
            score.total -= *std::ranges::min_element(score.dice);
        roll.scores.push_back(std::move(score));
    }
    for (std::size_t i = pool; i < pool + points; ++i)
        roll.pointDice.push_back(faceOf(i));
    Arrangement arrangement;
    const auto index = [](int place) {
        return place < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(place));
    };
    if (*method == RollingMethod::VI)
        for (const int ability : entry.arrangement)
            arrangement.abilityOfDie.push_back(index(ability));
    else
        for (std::size_t i = 0; i < entry.arrangement.size() && i < abilityCount; ++i)
            arrangement.scoreOf[i] = index(entry.arrangement[i]);
    const auto abilities = abilitiesOf(roll, arrangement);
    if (!abilities)
        return std::nullopt;
    std::vector<int> values(abilities->begin(), abilities->end());
    values.push_back(faceOf(pool + points) + faceOf(pool + points + 1) + faceOf(pool + points + 2));
    return values;
}

class Checker {
public:
    Checker(const Sheet::Texts& texts, const RollLog& log, const QString& code)
        : texts_(texts), log_(log), code_(code) {}

    RollCheck run() {
        if (log_.entries.empty()) {
            differ(QStringLiteral("no rolls are logged, so nothing shows how this character was "
                                  "rolled"));
            return check_;
        }
        checkCode();
        checkDice();
        checkAttempts();
        markWhatIsInEffect();
        checkAbilities();
        checkPercentile();
        checkHitPointsAndGold();
        return check_;
    }

private:
    void differ(const QString& difference) { check_.differences << difference; }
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

    void checkDice() {
        const QString player = text(sheet(PCPlayer));
        std::map<std::uint64_t, std::uint64_t> nextDraw; // by attempt
        for (const RollEntry& entry : log_.entries) {
            if (entry.dice.empty() || entry.largest)
                continue;
            if (!entry.firstDraw) {
                differ(QStringLiteral("%1 was rolled by the clock, not by the code, so it cannot "
                                      "be recomputed")
                           .arg(nameOf(entry)));
                continue;
            }
            if (!recompute_)
                continue;
            std::uint64_t& next = nextDraw[entry.attempt];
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
            TableCodeDice dice(code_, player, entry.attempt, *entry.firstDraw);
            for (std::size_t i = 0; i < entry.dice.size(); ++i) {
                const LoggedDie& die = entry.dice[i];
                if (die.sides < 2) {
                    differ(QStringLiteral("%1: die %2 has %3 sides")
                               .arg(nameOf(entry))
                               .arg(i + 1)
                               .arg(die.sides));
                    break;
                }
                const int face = dice.roll(die.sides);
                if (face != die.face)
                    differ(QStringLiteral("%1: die %2 (d%3) shows %4; the code gives %5")
                               .arg(nameOf(entry))
                               .arg(i + 1)
                               .arg(die.sides)
                               .arg(die.face)
                               .arg(face));
            }
            next = std::max(next, dice.nextDraw());
        }
    }

    void checkAttempts() {
        std::uint64_t rolled = 0;
        for (const RollEntry& entry : log_.entries) {
            if (entry.purpose == RollPurpose::AbilityScores) {
                if (entry.attempt > rolled + 1)
                    differ(entry.attempt == rolled + 2
                               ? QStringLiteral("attempt %1 is not in the log").arg(rolled + 1)
                               : QStringLiteral("attempts %1 to %2 are not in the log")
                                     .arg(rolled + 1)
                                     .arg(entry.attempt - 1));
                else if (entry.attempt <= rolled)
                    differ(QStringLiteral("attempt %1 comes again after attempt %2")
                               .arg(entry.attempt)
                               .arg(rolled));
                rolled = std::max(rolled, entry.attempt);
            } else if (!entry.dice.empty() && entry.attempt != rolled) {
                differ(QStringLiteral("%1 follows attempt %2").arg(nameOf(entry)).arg(rolled));
            }
        }
        if (log_.attempt < rolled)
            differ(QStringLiteral("the file counts %1, fewer than the %2 logged: the count was "
                                  "lowered")
                       .arg(plural(log_.attempt, QStringLiteral("attempt"),
                                   QStringLiteral("attempts")))
                       .arg(rolled));
        else if (log_.attempt > rolled)
            differ(QStringLiteral("the file counts %1, but only %2 logged: rolls were taken out")
                       .arg(plural(log_.attempt, QStringLiteral("attempt"),
                                   QStringLiteral("attempts")))
                       .arg(rolled));
        if (log_.attempt > 1)
            differ(QStringLiteral("attempt %1: %2 discarded")
                       .arg(log_.attempt)
                       .arg(log_.attempt == 2
                                ? QStringLiteral("one earlier roll was")
                                : plural(log_.attempt - 1, QStringLiteral("earlier roll"),
                                         QStringLiteral("earlier rolls")) +
                                      QStringLiteral(" were")));
    }

    // Undoing a step takes its roll out of effect; redoing puts it back.
    void markWhatIsInEffect() {
        inEffect_.assign(log_.entries.size(), true);
        for (const RollEntry& entry : log_.entries)
            if (entry.step && *entry.step < inEffect_.size() &&
                (entry.purpose == RollPurpose::Undone || entry.purpose == RollPurpose::Redone))
                inEffect_[*entry.step] = entry.purpose == RollPurpose::Redone;
    }

    // The last entry for a purpose still in effect, after the given index.
    std::optional<std::size_t> lastInEffect(RollPurpose purpose, std::size_t after = 0) const {
        for (std::size_t i = log_.entries.size(); i-- > after;) {
            const RollEntry& entry = log_.entries[i];
            if (entry.purpose == purpose && inEffect_[i] && entry.accepted)
                return i;
        }
        return std::nullopt;
    }

    void checkAbilities() {
        lastRoll_ = lastInEffect(RollPurpose::AbilityScores);
        if (!lastRoll_) {
            differ(QStringLiteral("no roll of the abilities is in effect, so the abilities were "
                                  "typed by hand"));
            return;
        }
        const RollEntry& roll = log_.entries[*lastRoll_];
        const std::vector<int> logged = numbersIn(roll.result);
        const auto fromDice = abilitiesFromDice(roll);
        if (!fromDice || *fromDice != logged) {
            differ(QStringLiteral("%1: the abilities logged (%2) are not what its dice give")
                       .arg(nameOf(roll), text(roll.result)));
            return;
        }
        // The accepted race's changes, as its step made them after the roll.
        const Race* race = nullptr;
        if (flagIsSet(sheet(RAFLG)))
            for (const Race& candidate : raceTable)
                if (candidate.requirements.name == sheet(PCRaceT))
                    race = &candidate;
        for (std::size_t i = 0; i < rolledAbilities.size(); ++i) {
            const Field ability = rolledAbilities[i];
            int change = 0;
            if (race)
                for (const auto& made : race->changes)
                    if (made && made->ability == ability)
                        change += made->by;
            const int expected = logged[i] + change;
            const auto shown = strictReading(sheet(ability));
            if (shown && *shown == expected)
                continue;
            const QString raceWords =
                change == 0 ? QStringLiteral("no race changes it")
                            : QStringLiteral("the %1's %2%3 makes %4")
                                  .arg(text(race->requirements.name).toLower(),
                                       change > 0 ? QStringLiteral("+") : QStringLiteral("\u2212"))
                                  .arg(std::abs(change))
                                  .arg(expected);
            differ(QStringLiteral("%1 is %2; the roll gave %3 and %4: typed by hand")
                       .arg(text(info(ability).description),
                            sheet(ability).empty() ? QStringLiteral("empty") : text(sheet(ability)))
                       .arg(logged[i])
                       .arg(raceWords));
        }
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
        const RollEntry& entry = log_.entries[*rolled];
        if (entry.dice.size() != 1 || numberText(entry.dice.front().face) != entry.result)
            differ(QStringLiteral("%1: the percentile logged (%2) is not what its die gives")
                       .arg(nameOf(entry), text(entry.result)));
        else if (shown != entry.result)
            differ(QStringLiteral("the Strength percentile is %1; the roll gave %2: typed by hand")
                       .arg(text(shown), text(entry.result)));
    }

    void checkHitPointsAndGold() {
        checkRolledValue(
            RollPurpose::HitPoints, PCHP, QStringLiteral("hit points"), [](const RollEntry& entry) {
                if (entry.dice.empty())
                    return std::string();
                int total = 0;
                for (const LoggedDie& die : entry.dice)
                    total += entry.largest ? die.sides : die.face;
                const int averaged = total / static_cast<int>(entry.dice.size());
                return numberText(std::max(1.0, std::floor(averaged + entry.adjustment)));
            });
        checkRolledValue(RollPurpose::Gold, Text1, QStringLiteral("gold"),
                         [](const RollEntry& entry) {
                             int total = 0;
                             for (const LoggedDie& die : entry.dice)
                                 total += die.face;
                             // Only a wizard's single d4 has a bonus.
                             if (entry.dice.size() == 1 && entry.dice.front().sides == 4)
                                 total += 1;
                             return numberText(total * 10);
                         });
    }

    template <typename Recompute>
    void checkRolledValue(RollPurpose purpose, Field field, const QString& what,
                          Recompute recompute) {
        const auto rolled = lastInEffect(purpose);
        const std::string& shown = sheet(field);
        if (!rolled) {
            if (!shown.empty() && shown != info(field).initialText)
                differ(QStringLiteral("%1 typed by hand: %2; no roll of them is logged")
                           .arg(what, text(shown)));
            return;
        }
        const RollEntry& entry = log_.entries[*rolled];
        if (recompute(entry) != entry.result)
            differ(QStringLiteral("%1: the %2 logged (%3) are not what its dice give")
                       .arg(nameOf(entry), what, text(entry.result)));
        else if (shown != entry.result)
            differ(QStringLiteral("%1 typed by hand: %2; the roll gave %3")
                       .arg(what, text(shown), text(entry.result)));
    }

    const Sheet::Texts& texts_;
    const RollLog& log_;
    const QString& code_;
    RollCheck check_;
    bool recompute_ = false;
    std::vector<bool> inEffect_;
    std::optional<std::size_t> lastRoll_;
};

} // namespace

QString RollCheck::verdict() const {
    if (holds())
        return QStringLiteral("Every roll holds: the dice are the code's, the attempt is the "
                              "first, and the sheet shows what they gave.");
    return QStringLiteral("%1 not hold:")
        .arg(differences.size() == 1 ? QStringLiteral("One thing does")
                                     : QStringLiteral("%1 things do").arg(differences.size()));
}

RollCheck checkRolls(const Sheet::Texts& texts, const RollLog& log, const QString& code) {
    return Checker(texts, log, code).run();
}

} // namespace quillmere
