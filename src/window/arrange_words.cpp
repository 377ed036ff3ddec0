// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/arrange_words.h"

#include "sheet/field.h"

namespace quillmere {
namespace {

// "Die 2 (5)".
QString dieName(const ArrangementModel& model, std::size_t die) {
    return ArrangeWords::tr("Die %1 (%2)").arg(die + 1).arg(model.roll().pointDice[die]);
}

QString passedOverNames(const std::vector<std::size_t>& passedOver) {
    QStringList names;
    for (const std::size_t ability : passedOver)
        names << abilityName(ability);
    return listed(names, ArrangeWords::tr("or"));
}

} // namespace

QString abilityName(std::size_t ability) {
    return QString::fromUtf8(shownDescription(rolledAbilities[ability]));
}

QString listed(const QStringList& items, const QString& conjunction) {
    if (items.size() < 3)
        return items.join(QStringLiteral(" %1 ").arg(conjunction));
    return ArrangeWords::tr("%1, %2 %3")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), conjunction, items.last());
}

QString scoreInWords(const ScoreRoll& score) {
    QStringList dice;
    for (std::size_t i = 0; i < score.dice.size(); ++i)
        if (score.dropped != i)
            dice << QString::number(score.dice[i]);
    if (score.dropped)
        dice << ArrangeWords::tr("%1 dropped").arg(score.dice[*score.dropped]);
    return QStringLiteral("%1: %2").arg(score.total).arg(listed(dice, ArrangeWords::tr("and")));
}

QString diceInBrief(const ScoreRoll& score) {
    QStringList dice;
    for (std::size_t i = 0; i < score.dice.size(); ++i)
        dice << (score.dropped == i ? QStringLiteral("[%1]") : QStringLiteral("%1"))
                    .arg(score.dice[i]);
    return dice.join(QLatin1Char(' '));
}

QString scoreGivenNote(const ArrangementModel& model, const ScoreGiven& given) {
    const auto totalOf = [&model](std::size_t score) { return model.roll().scores[score].total; };
    const QString name = abilityName(given.ability);
    const int total = totalOf(given.score);
    if (given.previous == given.score)
        return ArrangeWords::tr("%1 has %2.").arg(name).arg(total);
    if (given.swappedWith && given.previous)
        return ArrangeWords::tr("%1 now has %2, and %3 has %4.")
            .arg(name)
            .arg(total)
            .arg(abilityName(*given.swappedWith))
            .arg(totalOf(*given.previous));
    if (given.swappedWith)
        return ArrangeWords::tr("%1 now has %2, and %3 has no score.")
            .arg(name)
            .arg(total)
            .arg(abilityName(*given.swappedWith));
    if (given.previous)
        return ArrangeWords::tr("%1 now has %2; the %3 is not kept.")
            .arg(name)
            .arg(total)
            .arg(totalOf(*given.previous));
    return ArrangeWords::tr("%1 now has %2.").arg(name).arg(total);
}

QString diePlacedNote(const ArrangementModel& model, const DiePlaced& placed) {
    const QString named = dieName(model, placed.die);
    if (const auto& refusal = placed.refusal)
        return ArrangeWords::tr("%1 cannot go to %2: %2 would be %3, and no ability goes above %4.")
            .arg(named, abilityName(refusal->ability))
            .arg(refusal->total)
            .arg(refusal->bound);
    if (!placed.ability)
        return ArrangeWords::tr("%1 is left unused.").arg(named);
    return ArrangeWords::tr("%1 goes to %2, now %3.")
        .arg(named, abilityName(*placed.ability))
        .arg(model.totals()[*placed.ability]);
}

QString dieSteppedNote(const ArrangementModel& model, const DieStepped& stepped) {
    if (stepped.placed && stepped.passedOver.empty())
        return diePlacedNote(model, *stepped.placed);
    if (stepped.placed)
        return ArrangeWords::tr("%1 It cannot go to %2: no ability goes above %3.")
            .arg(diePlacedNote(model, *stepped.placed), passedOverNames(stepped.passedOver))
            .arg(pointBuyCap);
    if (!stepped.passedOver.empty())
        return ArrangeWords::tr("%1 cannot go to %2: no ability goes above %3.")
            .arg(dieName(model, stepped.die), passedOverNames(stepped.passedOver))
            .arg(pointBuyCap);
    return {};
}

} // namespace quillmere
