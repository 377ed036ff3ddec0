// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/step_report.h"

#include "rules/race_and_class_lists.h"
#include "rules/strength_percentile.h"
#include "sheet/field.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace quillmere {
namespace {

// The context the sentences are translated in.
struct StepReport {
    Q_DECLARE_TR_FUNCTIONS(StepReport)
};

constexpr const char* startOver =
    QT_TRANSLATE_NOOP("StepReport", "Generate Statistics begins a new character.");

QString wordsFor(Field field) {
    return QString::fromUtf8(shownDescription(field));
}

// A refusal the rules give in words, in the user's language.
QString reasonOf(const std::string& reason) {
    return QString::fromUtf8(translated("Rules", reason));
}

QString quoted(const std::string& text) {
    return StepReport::tr("“%1”").arg(QString::fromUtf8(text));
}

// "needs Constitution 11 or more (has 9)", every minimum joined.
QString needs(const std::vector<Shortfall>& unmet) {
    QStringList parts;
    for (const Shortfall& missed : unmet)
        parts << StepReport::tr("%1 %2 or more (has %3)")
                     .arg(wordsFor(missed.minimum.ability))
                     .arg(missed.minimum.above + 1)
                     .arg(missed.has.empty() ? StepReport::tr("none yet")
                                             : QString::fromUtf8(missed.has));
    return StepReport::tr("needs ") + parts.join(StepReport::tr(", "));
}

// A text that differs from a list's entry, as written or as shown, only in
// case or blanks: the entry as shown.
template <typename List> QString nearestEntry(const std::string& text, const List& list) {
    const QString typed = QString::fromUtf8(text).trimmed();
    for (const std::string_view entry : list) {
        QString shown = QString::fromUtf8(shownName(entry));
        if (typed.compare(shown, Qt::CaseInsensitive) == 0 ||
            typed.compare(QString::fromUtf8(entry), Qt::CaseInsensitive) == 0)
            return shown;
    }
    return {};
}

constexpr const char* applyNothing = QT_TRANSLATE_NOOP("StepReport", "nothing was applied");
constexpr const char* rollNothing = QT_TRANSLATE_NOOP("StepReport", "nothing was rolled");

constexpr const char* spelledAsListed = QT_TRANSLATE_NOOP(
    "StepReport", "%1 is not one of the %2 (they are spelt as in the list: %3); %4.");

template <typename List>
QString notOnList(const std::string& text, const List& list, const QString& what,
                  const char* nothingDone) {
    const QString nearest = nearestEntry(text, list);
    return nearest.isEmpty() ? StepReport::tr("%1 is not one of the %2; %3.")
                                   .arg(quoted(text), what, StepReport::tr(nothingDone))
                             : StepReport::tr(spelledAsListed)
                                   .arg(quoted(text), what, nearest, StepReport::tr(nothingDone));
}

} // namespace

QString unknownClassNote(const std::string& text) {
    const QString nearest = nearestEntry(text, classList);
    return nearest.isEmpty()
               ? StepReport::tr("%1 is not one of the classes.").arg(quoted(text))
               : StepReport::tr("%1 is not one of the classes (they are spelt as in the list: %2).")
                     .arg(quoted(text), nearest);
}

namespace {

// "…; saving throws 14, 16, 15, 17, 17, THAC0 20." after what a class step did,
// for a class the sheet shows them for.
QString withSavingThrows(const QString& done, const ClassOutcome& outcome) {
    if (outcome.thac0.empty())
        return done + QLatin1Char('.');
    QStringList saves;
    for (const std::string& save : outcome.savingThrows)
        saves << QString::fromUtf8(save);
    return StepReport::tr("%1; saving throws %2, THAC0 %3.")
        .arg(done, saves.join(StepReport::tr(", ")), QString::fromUtf8(outcome.thac0));
}

// What the class step gave a fighting class or spell caster.
QStringList classExtras(const ClassOutcome& outcome) {
    QStringList extras;
    if (outcome.percentile) {
        // The step rolls a percentile for a Strength of 18 only.
        const auto strength = exceptionalStrength(outcome.strength, *outcome.percentile);
        extras << (strength ? StepReport::tr("Strength %1").arg(QString::fromUtf8(*strength))
                            : StepReport::tr("Strength percentile %1")
                                  .arg(QString::fromUtf8(*outcome.percentile)));
    }
    if (outcome.hitPointAdjustment)
        extras << StepReport::tr("hit point adjustment %1")
                      .arg(QString::fromUtf8(*outcome.hitPointAdjustment));
    if (outcome.spellCasterRow)
        extras << StepReport::tr("the spell-caster lines for Intelligence %1")
                      .arg(QString::fromUtf8(outcome.intelligence));
    return extras;
}

} // namespace

QString minimumsNote(const std::string& entry, const std::vector<Shortfall>& unmet) {
    return StepReport::tr("%1 %2.").arg(QString::fromUtf8(shownName(entry)), needs(unmet));
}

QString reportOf(const RollOutcome& outcome) {
    QStringList rolled;
    for (std::size_t i = 0; i < rolledAbilities.size(); ++i)
        if (rolledAbilities[i] != Field::COM) // hidden on the sheet
            rolled << StepReport::tr("%1 %2")
                          .arg(QString::fromUtf8(shownCaption(rolledAbilities[i])))
                          .arg(outcome.rolled[i]);
    // "by method V (4d6, lowest dropped, arranged)"
    const MethodRow& method = rowOf(outcome.roll.method);
    return StepReport::tr("Rolled a new character by method %1 (%2): %3.")
        .arg(QString::fromUtf8(method.numeral), QString::fromUtf8(shownDiceOf(method)),
             rolled.join(StepReport::tr(", ")));
}

QString notArrangedReport(RollingMethod method) {
    return StepReport::tr("The roll by method %1 was not arranged; the sheet is as it was.")
        .arg(QString::fromUtf8(rowOf(method).numeral));
}

QString reportOf(const RaceOutcome& outcome) {
    using Result = RaceOutcome::Result;
    const QString race = QString::fromUtf8(shownName(outcome.race));
    switch (outcome.result) {
    case Result::AlreadyChosen:
        return StepReport::tr("The race is already chosen: %1. %2")
            .arg(race, StepReport::tr(startOver));
    case Result::NoneChosen:
        return StepReport::tr("Choose a race first.");
    case Result::Unknown:
        return notOnList(outcome.race, raceList, StepReport::tr("races"), applyNothing);
    case Result::NotAllowed:
        return StepReport::tr("%1 not accepted: %2").arg(race, reasonOf(outcome.reason));
    case Result::Refused:
        return StepReport::tr("%1 not accepted: %2.").arg(race, needs(outcome.unmet));
    case Result::Accepted:
        break;
    }
    QStringList changes;
    for (const AbilityChanged& change : outcome.changes)
        changes << StepReport::tr("%1 %2%3")
                       .arg(wordsFor(change.ability),
                            change.by < 0 ? StepReport::tr("−") : StepReport::tr("+"))
                       .arg(std::abs(change.by));
    return changes.isEmpty()
               ? StepReport::tr("%1 accepted: no ability changes.").arg(race)
               : StepReport::tr("%1 accepted: %2.").arg(race, changes.join(StepReport::tr(", ")));
}

QString reportOf(const ClassOutcome& outcome) {
    using Result = ClassOutcome::Result;
    const QString chosen = QString::fromUtf8(shownName(outcome.chosen));
    const QStringList extras = classExtras(outcome);
    const QString applied = extras.join(StepReport::tr(", "));
    switch (outcome.result) {
    case Result::AlreadyChosen:
        return StepReport::tr("The class is already chosen: %1. %2")
            .arg(chosen, StepReport::tr(startOver));
    case Result::NoneChosen:
        return StepReport::tr("Choose a class first.");
    case Result::Unknown:
        return notOnList(outcome.chosen, classList, StepReport::tr("classes"), applyNothing);
    case Result::NotAllowed:
        return StepReport::tr("%1 not accepted: %2").arg(chosen, reasonOf(outcome.reason));
    case Result::Refused:
        return extras.isEmpty()
                   ? StepReport::tr("%1 not accepted: %2.").arg(chosen, needs(outcome.unmet))
                   : StepReport::tr("%1 not accepted: %2; the fighting-class adjustments "
                                    "were applied: %3.")
                         .arg(chosen, needs(outcome.unmet), applied);
    case Result::Accepted:
        return withSavingThrows(extras.isEmpty()
                                    ? StepReport::tr("%1 accepted").arg(chosen)
                                    : StepReport::tr("%1 accepted: %2").arg(chosen, applied),
                                outcome);
    case Result::NeverLocked:
        break;
    }
    if (!extras.isEmpty())
        return withSavingThrows(StepReport::tr("%1: %2").arg(chosen, applied), outcome);
    if (outcome.category == "2")
        return withSavingThrows(
            StepReport::tr("%1: Intelligence %2 has no spell-caster lines (9 to 19 have)")
                .arg(chosen, QString::fromUtf8(outcome.intelligence)),
            outcome);
    if (outcome.category == "1")
        return withSavingThrows(StepReport::tr("%1: no fighting-class adjustment at this "
                                               "Strength and Constitution")
                                    .arg(chosen),
                                outcome);
    return withSavingThrows(StepReport::tr("%1: nothing to apply for this class").arg(chosen),
                            outcome);
}

QString reportOf(const HitPointsAndGoldOutcome& outcome) {
    using Result = HitPointsAndGoldOutcome::Result;
    const QString chosen = QString::fromUtf8(shownName(outcome.chosen));
    switch (outcome.result) {
    case Result::AlreadyRolled:
        return StepReport::tr("Hit points and gold are already rolled for this character. %1")
            .arg(StepReport::tr(startOver));
    case Result::NoneChosen:
        return StepReport::tr("Choose a class first.");
    case Result::Unknown:
        return notOnList(outcome.chosen, classList, StepReport::tr("classes"), rollNothing);
    case Result::NotRolled:
        return StepReport::tr("Generate Statistics first: the hit points need the hit point "
                              "adjustment of the Constitution.");
    case Result::NotAllowed:
        return StepReport::tr("%1: no hit points or gold were rolled: %2")
            .arg(chosen, reasonOf(outcome.reason));
    case Result::BelowMinimums:
        return StepReport::tr("%1: no hit points or gold were rolled: the class %2.")
            .arg(chosen, needs(outcome.unmet));
    case Result::NotAccepted:
        // Said alike before the class step and after it refused the class.
        return StepReport::tr("%1 is not accepted yet: Class Adjustment accepts it once its "
                              "minimums are met.")
            .arg(chosen);
    case Result::Rolled:
        break;
    }
    // "Hit points: d10 rolled 7, adjustment +3: 10. Gold: 5d4 rolled 3, 1, 4, 2, 5:
    // 150 gold pieces."
    return StepReport::tr("Hit points: %1: %2. Gold: %3: %4 gold pieces.")
        .arg(QString::fromUtf8(outcome.hitPointRoll), QString::fromUtf8(outcome.hitPoints),
             QString::fromUtf8(outcome.goldRoll), QString::fromUtf8(outcome.goldPieces));
}

QString reportOf(const ThievingPointsOutcome& outcome) {
    using Result = ThievingPointsOutcome::Result;
    const QString skill = QString::fromUtf8(shownName(thievingSkills[outcome.skill].name));
    switch (outcome.result) {
    case Result::NoSkills:
        return StepReport::tr("Only a Thief, a character with a Thief among its classes, or a "
                              "Bard has thieving skills; nothing was changed.");
    case Result::NotItsSkill:
        return StepReport::tr("%1 is not one of this class's skills; nothing was changed.")
            .arg(skill);
    case Result::Negative:
        return StepReport::tr("%1 cannot take fewer than 0 points; nothing was changed.")
            .arg(skill);
    case Result::OverOneSkill:
        return StepReport::tr("%1 can take no more than %2 points at first level; nothing was "
                              "changed.")
            .arg(skill)
            .arg(mostPointsToOneSkill);
    case Result::OverAll:
        return StepReport::tr("%1 points given, but the class adds %2 at first level; nothing "
                              "was changed.")
            .arg(outcome.spent)
            .arg(outcome.available);
    case Result::AboveHighest:
        return StepReport::tr("%1 would be %2%, above the highest, %3%; nothing was changed.")
            .arg(skill)
            .arg(outcome.totals[outcome.skill])
            .arg(highestSkill);
    case Result::Spent:
        break;
    }
    return StepReport::tr("Thieving skill points: %1 of %2 spent, %3 left.")
        .arg(outcome.spent)
        .arg(outcome.available)
        .arg(outcome.available - outcome.spent);
}

QString boundNote(const SkillBound& bound) {
    switch (bound.kind) {
    case SkillBound::Kind::OneSkill:
        return StepReport::tr("No more than %1 to one skill").arg(bound.bound);
    case SkillBound::Kind::AllPoints:
        return StepReport::tr("No more than %1 in all").arg(bound.bound);
    case SkillBound::Kind::HighestSkill:
        return StepReport::tr("No skill above %1%").arg(bound.bound);
    }
    return {};
}

QString boundReport(std::size_t skill, int points, const SkillBound& bound) {
    const QString name = QString::fromUtf8(shownName(thievingSkills[skill].name));
    switch (bound.kind) {
    case SkillBound::Kind::OneSkill:
        return StepReport::tr("%1 cannot take %2 points: no more than %3 go to one skill.")
            .arg(name)
            .arg(points)
            .arg(bound.bound);
    case SkillBound::Kind::AllPoints:
        return StepReport::tr("%1 cannot take %2 points: the class adds %3 in all.")
            .arg(name)
            .arg(points)
            .arg(bound.bound);
    case SkillBound::Kind::HighestSkill:
        return StepReport::tr("%1 cannot take %2 points: no skill goes above %3%.")
            .arg(name)
            .arg(points)
            .arg(bound.bound);
    }
    return {};
}

QString rolledForAnotherClassNote(const std::string& rolledFor, const std::string& classEntry) {
    const std::string_view now = pickedName(classEntry);
    if (now.empty() || now == info(Field::PCClass).initialText)
        return StepReport::tr(
                   "Hit points and gold were rolled for the class %1; no class is chosen now.")
            .arg(QString::fromStdString(rolledFor));
    return StepReport::tr("Hit points and gold were rolled for the class %1; the class is now %2.")
        .arg(QString::fromStdString(rolledFor), QString::fromUtf8(now));
}

} // namespace quillmere
