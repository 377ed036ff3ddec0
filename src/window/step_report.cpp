// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/step_report.h"

#include "rules/race_and_class_lists.h"
#include "rules/strength_percentile.h"
#include "sheet/field.h"

#include <QStringList>
#include <algorithm>

namespace quillmere {
namespace {

constexpr char startOver[] = "Generate Statistics begins a new character.";

QString wordsFor(Field field) {
    return QString::fromUtf8(info(field).description);
}

QString quoted(const std::string& text) {
    return QStringLiteral("“%1”").arg(QString::fromUtf8(text));
}

// "needs Constitution 11 or more (has 9)", every minimum joined.
QString needs(const std::vector<Shortfall>& unmet) {
    QStringList parts;
    for (const Shortfall& missed : unmet)
        parts << QStringLiteral("%1 %2 or more (has %3)")
                     .arg(wordsFor(missed.minimum.ability))
                     .arg(missed.minimum.above + 1)
                     .arg(missed.has.empty() ? QStringLiteral("none yet")
                                             : QString::fromUtf8(missed.has));
    return QStringLiteral("needs ") + parts.join(QStringLiteral(", "));
}

// A text that differs from a list's entry only in case or blanks.
template <typename List> QString nearestEntry(const std::string& text, const List& list) {
    const QString typed = QString::fromUtf8(text).trimmed();
    for (const std::string_view entry : list)
        if (typed.compare(QString::fromUtf8(entry), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(entry);
    return {};
}

constexpr char applyNothing[] = "nothing was applied";

template <typename List>
QString notOnList(const std::string& text, const List& list, const QString& what,
                  const char* nothingDone) {
    const QString nearest = nearestEntry(text, list);
    return nearest.isEmpty()
               ? QStringLiteral("%1 is not one of the %2; %3.")
                     .arg(quoted(text), what, QLatin1String(nothingDone))
               : QStringLiteral("%1 is not one of the %2 (they are spelt as in the list: %3); "
                                "%4.")
                     .arg(quoted(text), what, nearest, QLatin1String(nothingDone));
}

// "…; saving throws 14, 16, 15, 17, 17, THAC0 20." after what a class step did,
// for a class the sheet shows them for.
QString withSavingThrows(const QString& done, const ClassOutcome& outcome) {
    if (outcome.thac0.empty())
        return done + QLatin1Char('.');
    QStringList saves;
    for (const std::string& save : outcome.savingThrows)
        saves << QString::fromUtf8(save);
    return QStringLiteral("%1; saving throws %2, THAC0 %3.")
        .arg(done, saves.join(QStringLiteral(", ")), QString::fromUtf8(outcome.thac0));
}

// What the class step gave a fighting class or spell caster.
QStringList classExtras(const ClassOutcome& outcome) {
    QStringList extras;
    if (outcome.percentile) {
        // The step rolls a percentile for a Strength of 18 only.
        const auto strength = exceptionalStrength(outcome.strength, *outcome.percentile);
        extras << (strength ? QStringLiteral("Strength %1").arg(QString::fromUtf8(*strength))
                            : QStringLiteral("Strength percentile %1")
                                  .arg(QString::fromUtf8(*outcome.percentile)));
    }
    if (outcome.hitPointAdjustment)
        extras << QStringLiteral("hit point adjustment %1")
                      .arg(QString::fromUtf8(*outcome.hitPointAdjustment));
    if (outcome.spellCasterRow)
        extras << QStringLiteral("the spell-caster lines for Intelligence %1")
                      .arg(QString::fromUtf8(outcome.intelligence));
    return extras;
}

} // namespace

QString reportOf(const RollOutcome& outcome) {
    QStringList rolled;
    for (std::size_t i = 0; i < rolledAbilities.size(); ++i)
        if (rolledAbilities[i] != Field::COM) // hidden on the sheet
            rolled << QStringLiteral("%1 %2")
                          .arg(QString::fromUtf8(info(rolledAbilities[i]).caption))
                          .arg(outcome.rolled[i]);
    // "by method V (4d6, lowest dropped, arranged)"
    const QString method = QString::fromUtf8(rowOf(outcome.roll.method).name);
    const qsizetype colon = method.indexOf(QLatin1Char(':'));
    return QStringLiteral("Rolled a new character by method %1 (%2): %3.")
        .arg(method.left(colon), method.mid(colon + 2), rolled.join(QStringLiteral(", ")));
}

QString reportOf(const RaceOutcome& outcome) {
    using Result = RaceOutcome::Result;
    const QString race = QString::fromUtf8(outcome.race);
    switch (outcome.result) {
    case Result::AlreadyChosen:
        return QStringLiteral("The race is already chosen: %1. %2")
            .arg(race, QLatin1String(startOver));
    case Result::NoneChosen:
        return QStringLiteral("Choose a race first.");
    case Result::Unknown:
        return notOnList(outcome.race, raceList, QStringLiteral("races"), applyNothing);
    case Result::NotAllowed:
        return QStringLiteral("%1 not accepted: %2").arg(race, QString::fromUtf8(outcome.reason));
    case Result::Refused:
        return QStringLiteral("%1 not accepted: %2.").arg(race, needs(outcome.unmet));
    case Result::Accepted:
        break;
    }
    QStringList changes;
    for (const AbilityChanged& change : outcome.changes)
        changes << QStringLiteral("%1 %2%3")
                       .arg(wordsFor(change.ability),
                            change.by < 0 ? QStringLiteral("−") : QStringLiteral("+"))
                       .arg(std::abs(change.by));
    return changes.isEmpty()
               ? QStringLiteral("%1 accepted: no ability changes.").arg(race)
               : QStringLiteral("%1 accepted: %2.").arg(race, changes.join(QStringLiteral(", ")));
}

QString reportOf(const ClassOutcome& outcome) {
    using Result = ClassOutcome::Result;
    const QString chosen = QString::fromUtf8(outcome.chosen);
    const QStringList extras = classExtras(outcome);
    const QString applied = extras.join(QStringLiteral(", "));
    switch (outcome.result) {
    case Result::AlreadyChosen:
        return QStringLiteral("The class is already chosen: %1. %2")
            .arg(chosen, QLatin1String(startOver));
    case Result::NoneChosen:
        return QStringLiteral("Choose a class first.");
    case Result::Unknown:
        return notOnList(outcome.chosen, classList, QStringLiteral("classes"), applyNothing);
    case Result::NotAllowed:
        return QStringLiteral("%1 not accepted: %2").arg(chosen, QString::fromUtf8(outcome.reason));
    case Result::Refused:
        return extras.isEmpty()
                   ? QStringLiteral("%1 not accepted: %2.").arg(chosen, needs(outcome.unmet))
                   : QStringLiteral("%1 not accepted: %2; the fighting-class adjustments "
                                    "were applied: %3.")
                         .arg(chosen, needs(outcome.unmet), applied);
    case Result::Accepted:
        return withSavingThrows(extras.isEmpty()
                                    ? QStringLiteral("%1 accepted").arg(chosen)
                                    : QStringLiteral("%1 accepted: %2").arg(chosen, applied),
                                outcome);
    case Result::NeverLocked:
        break;
    }
    if (!extras.isEmpty())
        return withSavingThrows(QStringLiteral("%1: %2").arg(chosen, applied), outcome);
    if (outcome.category == "2")
        return withSavingThrows(
            QStringLiteral("%1: Intelligence %2 has no spell-caster lines (9 to 19 have)")
                .arg(chosen, QString::fromUtf8(outcome.intelligence)),
            outcome);
    if (outcome.category == "1")
        return withSavingThrows(QStringLiteral("%1: no fighting-class adjustment at this "
                                               "Strength and Constitution")
                                    .arg(chosen),
                                outcome);
    return withSavingThrows(QStringLiteral("%1: nothing to apply for this class").arg(chosen),
                            outcome);
}

QString reportOf(const HitPointsAndGoldOutcome& outcome) {
    using Result = HitPointsAndGoldOutcome::Result;
    const QString chosen = QString::fromUtf8(outcome.chosen);
    switch (outcome.result) {
    case Result::AlreadyRolled:
        return QStringLiteral("Hit points and gold are already rolled for this character. %1")
            .arg(QLatin1String(startOver));
    case Result::NoneChosen:
        return QStringLiteral("Choose a class first.");
    case Result::Unknown:
        return notOnList(outcome.chosen, classList, QStringLiteral("classes"),
                         "nothing was rolled");
    case Result::NotRolled:
        return QStringLiteral("Generate Statistics first: the hit points need the hit point "
                              "adjustment of the Constitution.");
    case Result::NotAccepted:
        // Said alike before the class step and after it refused the class.
        return QStringLiteral("%1 is not accepted yet: Class Adjustment accepts it once its "
                              "minimums are met.")
            .arg(chosen);
    case Result::Rolled:
        break;
    }
    // "Hit points: d10 rolled 7, adjustment +3: 10. Gold: 5d4 rolled 3, 1, 4, 2, 5:
    // 150 gold pieces."
    return QStringLiteral("Hit points: %1: %2. Gold: %3: %4 gold pieces.")
        .arg(QString::fromUtf8(outcome.hitPointRoll), QString::fromUtf8(outcome.hitPoints),
             QString::fromUtf8(outcome.goldRoll), QString::fromUtf8(outcome.goldPieces));
}

QString reportOf(const ThievingPointsOutcome& outcome) {
    using Result = ThievingPointsOutcome::Result;
    const QString skill = QString::fromUtf8(thievingSkills[outcome.skill].name);
    switch (outcome.result) {
    case Result::NoSkills:
        return QStringLiteral("Only a Thief, a character with a Thief among its classes, or a "
                              "Bard has thieving skills; nothing was changed.");
    case Result::NotItsSkill:
        return QStringLiteral("%1 is not one of this class's skills; nothing was changed.")
            .arg(skill);
    case Result::Negative:
        return QStringLiteral("%1 cannot take fewer than 0 points; nothing was changed.")
            .arg(skill);
    case Result::OverOneSkill:
        return QStringLiteral("%1 can take no more than %2 points at first level; nothing was "
                              "changed.")
            .arg(skill)
            .arg(mostPointsToOneSkill);
    case Result::OverAll:
        return QStringLiteral("%1 points given, but the class adds %2 at first level; nothing "
                              "was changed.")
            .arg(outcome.spent)
            .arg(outcome.available);
    case Result::AboveHighest:
        return QStringLiteral("%1 would be %2%, above the highest, %3%; nothing was changed.")
            .arg(skill)
            .arg(outcome.totals[outcome.skill])
            .arg(highestSkill);
    case Result::Spent:
        break;
    }
    return QStringLiteral("Thieving skill points: %1 of %2 spent, %3 left.")
        .arg(outcome.spent)
        .arg(outcome.available)
        .arg(outcome.available - outcome.spent);
}

} // namespace quillmere
