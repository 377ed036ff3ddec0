// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/score_abilities_box.h"

#include "session/arrangement_model.h"
#include "window/ability_drop_target.h"
#include "window/arrange_words.h"
#include "window/fit_widest.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace quillmere {

ScoreAbilitiesBox::ScoreAbilitiesBox(const ArrangementModel& model, QWidget* parent)
    : QGroupBox(ArrangeWords::tr("Abilities"), parent), arrangement_(model) {
    auto* rows = new QVBoxLayout(this);
    rows->setSpacing(0);
    // The mnemonics leave O and C to OK and Cancel, R to the pool.
    const std::array<QString, abilityCount> captions{
        ArrangeWords::tr("&Strength"),     ArrangeWords::tr("&Dexterity"),
        ArrangeWords::tr("Co&nstitution"), ArrangeWords::tr("&Intelligence"),
        ArrangeWords::tr("&Wisdom"),       ArrangeWords::tr("C&harisma")};
    QStringList scores;
    for (const ScoreRoll& score : model.roll().scores)
        scores << scoreInWords(score);
    int labelWidth = 0;
    std::array<QLabel*, abilityCount> labels{};
    for (std::size_t ability = 0; ability < abilityCount; ++ability) {
        auto* target = new AbilityDropTarget(
            model.entryCount(),
            [this, ability](std::size_t score) { emit dropped(ability, score); }, this);
        target->setObjectName(QStringLiteral("ability%1").arg(ability));
        auto* label = new QLabel(captions[ability], target);
        auto* picker = new QComboBox(target);
        picker->setObjectName(QStringLiteral("scoreOf%1").arg(ability));
        picker->setAccessibleName(abilityName(ability));
        label->setBuddy(picker);
        picker->addItems(scores);
        // Closed, a list shows the ability's own score, which has no note of
        // where it is.
        fitWidest(*picker, scores);
        connect(picker, &QComboBox::currentIndexChanged, this, [this, ability](int index) {
            if (index >= 0)
                emit tried(ability, static_cast<std::size_t>(index));
        });
        picker->installEventFilter(this);

        auto* row = new QHBoxLayout(target);
        row->setContentsMargins(4, 2, 4, 2);
        row->addWidget(label);
        row->addWidget(picker, 1);
        rows->addWidget(target);
        label->ensurePolished();
        labelWidth = std::max(labelWidth, label->sizeHint().width());
        labels[ability] = label;
        pickers_[ability] = picker;
    }
    for (QLabel* label : labels)
        label->setMinimumWidth(labelWidth);
    rows->addStretch(1);
}

void ScoreAbilitiesBox::refresh() {
    const Arrangement& arrangement = arrangement_.arrangement();
    for (std::size_t ability = 0; ability < abilityCount; ++ability) {
        QComboBox* picker = pickers_[ability];
        const QSignalBlocker quiet(picker);
        // Each entry says where the score is now: choosing it takes it from there.
        for (std::size_t score = 0; score < arrangement_.entryCount(); ++score) {
            QString text = scoreInWords(arrangement_.roll().scores[score]);
            const auto holder = arrangement_.holderOf(score);
            if (!holder)
                text += ArrangeWords::tr(" (not kept)");
            else if (*holder != ability)
                text += QStringLiteral(" (%1)").arg(abilityName(*holder));
            picker->setItemText(static_cast<int>(score), text);
        }
        const auto score = arrangement.scoreOf[ability];
        picker->setCurrentIndex(score ? static_cast<int>(*score) : -1);
    }
}

bool ScoreAbilitiesBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        emit listLeft();
    return QGroupBox::eventFilter(watched, event);
}

} // namespace quillmere
