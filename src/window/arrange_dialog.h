// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/arrangement_model.h"
#include "steps/statistics_roll.h"

#include <QDialog>
#include <QString>
#include <cstddef>
#include <optional>

class QDialogButtonBox;
class QLabel;

namespace quillmere {

class ArrangePool;
class DiceAbilitiesBox;
class DicePickersBox;
class MinimumsBox;
class ScoreAbilitiesBox;

// Where the player puts the pool of a roll by method III, IV, V or VI before
// anything on the sheet changes. The pool starts on the abilities in the
// order rolled, so OK (Return) accepts that at once. A score or die is
// dragged from the pool onto an ability, or chosen from a list with the
// keyboard: each ability's list of scores, or each die's list of abilities.
// Races and classes whose minimums the arrangement meets are shown as it
// changes. The arrangement itself is an ArrangementModel: the dialog shows
// it, forwards every move to it and says what the move did.
class ArrangeDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ArrangeDialog(AbilityRoll roll, QWidget* parent = nullptr);
    ~ArrangeDialog() override;
    ArrangeDialog(const ArrangeDialog&) = delete;
    ArrangeDialog& operator=(const ArrangeDialog&) = delete;

    const ArrangementModel& model() const { return model_; }
    const AbilityRoll& roll() const { return model_.roll(); }
    const Arrangement& arrangement() const { return model_.arrangement(); }
    // The six abilities the arrangement gives; nothing while it is not whole.
    std::optional<Abilities> abilities() const { return model_.abilities(); }

private:
    QString ruleText() const;
    QLayout* createArrangeFor();
    void giveScore(std::size_t ability, std::size_t score);
    void tryScore(std::size_t ability, std::size_t score);
    void placeDie(std::size_t die, std::optional<std::size_t> ability);
    void stepDie(std::size_t die, int step);
    void arrangeFor(const QString& entry);
    void refresh();
    void say(const QString& note);

    ArrangementModel model_;
    ArrangePool* pool_ = nullptr;
    ScoreAbilitiesBox* scoreAbilities_ = nullptr;
    DicePickersBox* dicePickers_ = nullptr;
    DiceAbilitiesBox* diceAbilities_ = nullptr;
    MinimumsBox* minimums_ = nullptr;
    QLabel* note_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

// Shows the dialog over parent for a roll by method III to VI: the six
// abilities the player accepts, or nothing when they cancel.
std::optional<Abilities> arrangeAbilities(QWidget* parent, const AbilityRoll& roll);

} // namespace quillmere
