// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dice_abilities_box.h"

#include "session/arrangement_model.h"
#include "window/ability_drop_target.h"
#include "window/arrange_words.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace quillmere {

DiceAbilitiesBox::DiceAbilitiesBox(const ArrangementModel& model, int rowHeight, QWidget* parent)
    : QGroupBox(ArrangeWords::tr("Abilities"), parent), arrangement_(model) {
    auto* rows = new QVBoxLayout(this);
    rows->setSpacing(0);
    int labelWidth = 0;
    std::array<QLabel*, abilityCount> labels{};
    for (std::size_t ability = 0; ability < abilityCount; ++ability) {
        auto* target = new AbilityDropTarget(
            model.entryCount(), [this, ability](std::size_t die) { emit dropped(ability, die); },
            this);
        target->setObjectName(QStringLiteral("ability%1").arg(ability));
        auto* label = new QLabel(abilityName(ability), target);
        auto* total = new QLabel(target);
        total->setObjectName(QStringLiteral("total%1").arg(ability));
        QFont bold = total->font();
        bold.setBold(true);
        total->setFont(bold);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("188")));
        auto* dice = new QLabel(target);
        dice->setObjectName(QStringLiteral("dice%1").arg(ability));

        auto* row = new QHBoxLayout(target);
        row->setContentsMargins(4, 2, 4, 2);
        row->addWidget(label);
        row->addWidget(total);
        row->addSpacing(label->fontMetrics().averageCharWidth() * 2);
        row->addWidget(dice, 1);
        target->setMinimumHeight(rowHeight);
        rows->addWidget(target);
        label->ensurePolished();
        labelWidth = std::max(labelWidth, label->sizeHint().width());
        labels[ability] = label;
        targets_[ability] = target;
        totals_[ability] = total;
        dice_[ability] = dice;
    }
    for (QLabel* label : labels)
        label->setMinimumWidth(labelWidth);
    rows->addStretch(1);
    ensurePolished();
    setMinimumWidth(sizeHint().width() +
                    fontMetrics().horizontalAdvance(QStringLiteral(" + 6 + 6")));
}

void DiceAbilitiesBox::refresh() {
    const Abilities totals = arrangement_.totals();
    for (std::size_t ability = 0; ability < abilityCount; ++ability) {
        QStringList dice{QString::number(pointBuyStart)};
        for (const int die : arrangement_.diceOn(ability))
            dice << QString::number(die);
        totals_[ability]->setText(QString::number(totals[ability]));
        dice_[ability]->setText(dice.join(QStringLiteral(" + ")));
        // A screen reader hears the row's new total once.
        const QString row = QStringLiteral("%1 %2").arg(abilityName(ability)).arg(totals[ability]);
        if (targets_[ability]->accessibleName() != row)
            targets_[ability]->setAccessibleName(row);
    }
}

} // namespace quillmere
