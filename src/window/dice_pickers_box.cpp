// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dice_pickers_box.h"

#include "session/arrangement_model.h"
#include "window/arrange_words.h"
#include "window/fit_widest.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

namespace quillmere {

DicePickersBox::DicePickersBox(const ArrangementModel& model, QWidget* parent)
    : QGroupBox(ArrangeWords::tr("Dice"), parent), arrangement_(model) {
    auto* grid = new QFormLayout(this);
    grid->setVerticalSpacing(0);
    // Closed, a list shows the ability the die is on, never above the cap.
    QStringList longest{ArrangeWords::tr("Unused")};
    for (std::size_t ability = 0; ability < abilityCount; ++ability)
        longest << QStringLiteral("%1: %2").arg(abilityName(ability)).arg(pointBuyCap);
    const std::vector<int>& dice = model.roll().pointDice;
    for (std::size_t die = 0; die < dice.size(); ++die) {
        auto* label = new QLabel(ArrangeWords::tr("Die &%1: %2").arg(die + 1).arg(dice[die]), this);
        auto* picker = new QComboBox(this);
        picker->setObjectName(QStringLiteral("abilityOfDie%1").arg(die));
        picker->setAccessibleName(ArrangeWords::tr("Die %1: %2").arg(die + 1).arg(dice[die]));
        label->setBuddy(picker);
        for (std::size_t ability = 0; ability < abilityCount; ++ability)
            picker->addItem(abilityName(ability));
        picker->addItem(ArrangeWords::tr("Unused"));
        fitWidest(*picker, longest);
        connect(picker, &QComboBox::currentIndexChanged, this, [this, die](int index) {
            if (index < 0)
                return;
            const auto place = static_cast<std::size_t>(index);
            emit picked(die, place < abilityCount ? std::optional(place) : std::nullopt);
        });
        picker->installEventFilter(this);
        grid->addRow(label, picker);
        pickers_.push_back(picker);
    }
}

void DicePickersBox::refresh() {
    for (std::size_t die = 0; die < pickers_.size(); ++die) {
        QComboBox* picker = pickers_[die];
        const QSignalBlocker quiet(picker);
        for (std::size_t ability = 0; ability < abilityCount; ++ability) {
            const int with = arrangement_.totalWith(die, ability);
            picker->setItemText(static_cast<int>(ability),
                                with > pointBuyCap
                                    ? ArrangeWords::tr("%1: %2, above %3")
                                          .arg(abilityName(ability))
                                          .arg(with)
                                          .arg(pointBuyCap)
                                    : QStringLiteral("%1: %2").arg(abilityName(ability)).arg(with));
        }
        picker->setCurrentIndex(
            static_cast<int>(arrangement_.holderOf(die).value_or(abilityCount)));
    }
}

bool DicePickersBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto die = std::ranges::find(pickers_, watched);
        if (die != pickers_.end() && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            emit stepped(static_cast<std::size_t>(die - pickers_.begin()),
                         key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace quillmere
