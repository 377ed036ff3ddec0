// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/first_level_rules.h"
#include "rules/thieving_skills.h"

#include <QDialog>
#include <array>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace quillmere {

class Sheet;

// Where the player adds the first level's thieving skill points, before
// anything on the sheet changes: each skill the class has with its base, the
// race's and the Dexterity's adjustments, a box for the points and the total,
// and the points left. It starts at the points the sheet holds. OK takes the
// points only while they keep to the limits, saying why they do not.
class ThievingSkillsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ThievingSkillsDialog(const Sheet& sheet, QWidget* parent = nullptr);

    // The points as the boxes hold them, one a skill (0 for a skill the class lacks).
    SkillValues points() const;

private:
    void refresh();
    static void showIn(QLabel& label, const QString& name, const QString& text);

    const Sheet& sheet_;
    SkillBreakdown parts_;
    std::array<QSpinBox*, skillCount> boxes_{};
    std::array<QLabel*, skillCount> totals_{};
    QLabel* left_ = nullptr;
    QLabel* note_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

// Shows the dialog over parent: the points the player gives, or nothing when
// they cancel.
std::optional<SkillValues> distributeThievingPoints(QWidget* parent, const Sheet& sheet);

} // namespace quillmere
