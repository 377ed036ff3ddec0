// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/thieving_skills.h"
#include "session/thieving_points_model.h"

#include <QDialog>
#include <array>
#include <optional>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QSpinBox;

namespace quillmere {

class Dialogs;
class Sheet;

// Where the player adds the first level's thieving skill points, before
// anything on the sheet changes: each skill the class has with its base, the
// race's and the Dexterity's adjustments, a box for the points, the bound
// that refuses them beside it, and the total; and the points left. It shows a
// ThievingPointsModel, which starts at the points the sheet holds. A box
// keeps what was typed in it, refused or not; OK takes the points only while
// none are refused, and asks first where some are left unspent.
class ThievingSkillsDialog final : public QDialog {
    Q_OBJECT

public:
    ThievingSkillsDialog(const Sheet& sheet, Dialogs& dialogs, QWidget* parent = nullptr);

    // The points each skill took (0 for a skill the class lacks).
    SkillValues points() const { return model_.points(); }

private:
    void addSkillRow(QGridLayout& grid, int row, std::size_t i);
    void give(std::size_t skill, int points);
    void refresh();
    void confirm();
    static void showIn(QLabel& label, const QString& name, const QString& text);

    ThievingPointsModel model_;
    Dialogs& dialogs_;
    std::array<QSpinBox*, skillCount> boxes_{};
    std::array<QLabel*, skillCount> bounds_{};
    std::array<QLabel*, skillCount> totals_{};
    QLabel* left_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

// Shows the dialog over parent: the points the player gives, or nothing when
// they cancel.
std::optional<SkillValues> distributeThievingPoints(QWidget* parent, const Sheet& sheet,
                                                    Dialogs& dialogs);

} // namespace quillmere
