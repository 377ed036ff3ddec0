// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/thieving_skills_dialog.h"

#include "steps/thieving_points.h"
#include "window/step_report.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace quillmere {
namespace {

// "+5", "0", "−10": an adjustment as the book prints it.
QString signedNumber(int value) {
    if (value > 0)
        return QStringLiteral("+%1").arg(value);
    if (value < 0)
        return QStringLiteral("\u2212%1").arg(-value);
    return QStringLiteral("0");
}

} // namespace

ThievingSkillsDialog::ThievingSkillsDialog(const Sheet& sheet, QWidget* parent)
    : QDialog(parent), sheet_(sheet), parts_(skillBreakdown(sheet)) {
    setWindowTitle(tr("Thieving Skills"));
    const int available = skillPointsOf(sheet_);
    auto* rule = new QLabel(
        available > 0
            ? tr("Add %1 points to the skills, no more than %2 to one skill, and no skill above "
                 "%3%.")
                  .arg(available)
                  .arg(mostPointsToOneSkill)
                  .arg(highestSkill)
            : tr("This class has no thieving skills: only a Thief, a character with a Thief "
                 "among its classes, or a Bard has them."),
        this);
    rule->setObjectName(QStringLiteral("rule"));
    rule->setWordWrap(true);
    setAccessibleDescription(rule->text());

    auto* grid = new QGridLayout;
    const QStringList headings{tr("Skill"),     tr("Base"),   tr("Race"),
                               tr("Dexterity"), tr("Points"), tr("Total")};
    for (int column = 0; column < headings.size(); ++column) {
        auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(headings[column]), this);
        grid->addWidget(heading, 0, column, column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    int row = 1;
    for (std::size_t i = 0; i < skillCount; ++i) {
        const SkillParts& part = parts_[i];
        if (!part.has)
            continue;
        const QString name = QString::fromUtf8(shownName(thievingSkills[i].name));
        auto* label = new QLabel(name, this);
        grid->addWidget(label, row, 0);
        const std::array<std::pair<QString, QString>, 3> figures{{
            {tr("base"), QString::number(part.base)},
            {tr("race"), signedNumber(part.race)},
            {tr("Dexterity"), signedNumber(part.dexterity)},
        }};
        for (std::size_t f = 0; f < figures.size(); ++f) {
            auto* figure = new QLabel(figures[f].second, this);
            figure->setAccessibleName(
                QStringLiteral("%1 %2: %3").arg(name, figures[f].first, figures[f].second));
            grid->addWidget(figure, row, static_cast<int>(f) + 1, Qt::AlignRight);
        }
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromUtf8(fieldName(thievingSkills[i].points)));
        box->setRange(0, mostPointsToOneSkill);
        box->setValue(std::clamp(part.points, 0, mostPointsToOneSkill));
        box->setAccessibleName(tr("%1 points").arg(name));
        label->setBuddy(box);
        grid->addWidget(box, row, 4);
        connect(box, &QSpinBox::valueChanged, this, &ThievingSkillsDialog::refresh);
        boxes_[i] = box;
        auto* total = new QLabel(this);
        total->setObjectName(QString::fromUtf8(fieldName(thievingSkills[i].total)));
        grid->addWidget(total, row, 5, Qt::AlignRight);
        totals_[i] = total;
        ++row;
    }

    left_ = new QLabel(this);
    left_->setObjectName(QStringLiteral("pointsLeft"));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        if (buttons_->button(QDialogButtonBox::Ok)->isEnabled())
            accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* page = new QVBoxLayout(this);
    page->addWidget(rule);
    page->addLayout(grid);
    page->addWidget(left_);
    page->addWidget(note_);
    page->addWidget(buttons_);
    refresh();
    // The keyboard starts on the first skill's points.
    const auto first = std::ranges::find_if(boxes_, [](QSpinBox* box) { return box; });
    if (first != boxes_.end())
        (*first)->setFocus();
}

SkillValues ThievingSkillsDialog::points() const {
    SkillValues points{};
    for (std::size_t i = 0; i < skillCount; ++i)
        points[i] = boxes_[i] ? boxes_[i]->value() : 0;
    return points;
}

void ThievingSkillsDialog::refresh() {
    const SkillValues given = points();
    const ThievingPointsOutcome check = checkThievingPoints(sheet_, given);
    for (std::size_t i = 0; i < skillCount; ++i)
        if (totals_[i]) {
            const int total = std::max(0, parts_[i].total() - parts_[i].points + given[i]);
            const QString name = QString::fromUtf8(shownName(thievingSkills[i].name));
            showIn(*totals_[i], tr("%1 total").arg(name), QStringLiteral("%1%").arg(total));
        }
    showIn(*left_, {},
           tr("Points left: %1 of %2").arg(check.available - check.spent).arg(check.available));
    const bool keeps = check.result == ThievingPointsOutcome::Result::Spent;
    showIn(*note_, {}, keeps ? QString() : reportOf(check));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(keeps);
}

// A screen reader hears a label's news as its new name, once: the name is set
// only when it changes.
void ThievingSkillsDialog::showIn(QLabel& label, const QString& name, const QString& text) {
    label.setText(text);
    const QString spoken = name.isEmpty() ? text : QStringLiteral("%1: %2").arg(name, text);
    if (label.accessibleName() != spoken)
        label.setAccessibleName(spoken);
}

std::optional<SkillValues> distributeThievingPoints(QWidget* parent, const Sheet& sheet) {
    ThievingSkillsDialog dialog(sheet, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.points();
}

} // namespace quillmere
