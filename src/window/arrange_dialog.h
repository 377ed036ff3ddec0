// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "steps/statistics_roll.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListView;

namespace quillmere {

class AbilityDropTarget;
class PoolModel;

// Where the player puts the pool of a roll by method III, IV, V or VI before
// anything on the sheet changes. The pool starts on the abilities in the
// order rolled, so OK (Return) accepts that at once. A score or die is
// dragged from the pool onto an ability, or chosen from a list with the
// keyboard: each ability's list of scores, or each die's list of abilities.
// Races and classes whose minimums the arrangement meets are shown as it
// changes.
class ArrangeDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ArrangeDialog(AbilityRoll roll, QWidget* parent = nullptr);
    ~ArrangeDialog() override;
    ArrangeDialog(const ArrangeDialog&) = delete;
    ArrangeDialog& operator=(const ArrangeDialog&) = delete;

    const AbilityRoll& roll() const { return roll_; }
    const Arrangement& arrangement() const { return arrangement_; }
    // The six abilities the arrangement gives; nothing while it is not whole.
    std::optional<Abilities> abilities() const;

    // The format a score or die carries when dragged from the pool.
    static const QString poolEntryFormat;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isDiceMethod() const;
    QWidget* createPool();
    QWidget* createScoreAbilities();
    QWidget* createDiceAbilities();
    QWidget* createDicePickers();
    QWidget* createMinimums();
    void orderKeyboard();
    void dropOnAbility(std::size_t ability, std::size_t entry);
    void pickScore(std::size_t ability, int index);
    void giveScore(std::size_t ability, std::size_t score);
    bool placeDie(std::size_t die, std::optional<std::size_t> ability,
                  const QString& passedOver = {});
    bool stepDie(std::size_t die, int step);
    std::optional<QString> refusal(std::size_t die, std::optional<std::size_t> ability) const;
    void refresh();
    void showMinimums(const Abilities& abilities);
    void say(const QString& note);
    static void showIn(QLabel& label, const QString& caption, const QString& text);

    AbilityRoll roll_;
    Arrangement arrangement_;
    PoolModel* pool_ = nullptr;
    QListView* poolView_ = nullptr;
    std::array<AbilityDropTarget*, abilityCount> targets_{};
    std::array<QComboBox*, abilityCount> scorePickers_{};
    std::array<QLabel*, abilityCount> totals_{};
    std::array<QLabel*, abilityCount> dice_{};
    std::vector<QComboBox*> diePickers_;
    QLabel* races_ = nullptr;
    QLabel* classes_ = nullptr;
    QLabel* note_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    // Arrowing or typing through an ability's list tries each score in
    // turn against the arrangement from before the list took the focus, so
    // that passing over a score does not leave it swapped.
    QComboBox* trialPicker_ = nullptr;
    Arrangement beforeTrial_;
};

// Shows the dialog over parent for a roll by method III to VI: the six
// abilities the player accepts, or nothing when they cancel.
std::optional<Abilities> arrangeAbilities(QWidget* parent, const AbilityRoll& roll);

} // namespace quillmere
