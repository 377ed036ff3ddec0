// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/thieving_skills_dialog.h"

#include "steps/thieving_points.h"
#include "window/dialogs.h"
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

// The most a box of points takes as typed, and the column the bounds go in.
constexpr int mostTyped = 999;
constexpr int boundColumn = 6;

} // namespace

ThievingSkillsDialog::ThievingSkillsDialog(const Sheet& sheet, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(sheet), dialogs_(dialogs) {
    setWindowTitle(tr("Thieving Skills"));
    const int available = model_.available();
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
    for (std::size_t i = 0; i < skillCount; ++i)
        if (model_.parts()[i].has)
            addSkillRow(*grid, row++, i);
    // Room for the widest bound from the start, so that the dialog keeps its
    // size as the bounds come and go.
    int widest = 0;
    for (const SkillBound::Kind kind :
         {SkillBound::Kind::OneSkill, SkillBound::Kind::AllPoints, SkillBound::Kind::HighestSkill})
        widest = std::max(widest, fontMetrics().horizontalAdvance(boundNote({kind, highestSkill})));
    grid->setColumnMinimumWidth(boundColumn, widest);

    left_ = new QLabel(this);
    left_->setObjectName(QStringLiteral("pointsLeft"));

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &ThievingSkillsDialog::confirm);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* page = new QVBoxLayout(this);
    page->addWidget(rule);
    page->addLayout(grid);
    page->addWidget(left_);
    page->addWidget(buttons_);
    refresh();
    // The keyboard starts on the first skill's points.
    const auto first = std::ranges::find_if(boxes_, [](QSpinBox* box) { return box; });
    if (first != boxes_.end())
        (*first)->setFocus();
}

// A skill's name, its base and adjustments, the box for its points, the bound
// that refuses them, and its total.
void ThievingSkillsDialog::addSkillRow(QGridLayout& grid, int row, std::size_t i) {
    const SkillParts& part = model_.parts()[i];
    const QString name = QString::fromUtf8(shownName(thievingSkills[i].name));
    auto* label = new QLabel(name, this);
    grid.addWidget(label, row, 0);
    const std::array<std::pair<QString, QString>, 3> figures{{
        {tr("base"), QString::number(part.base)},
        {tr("race"), signedNumber(part.race)},
        {tr("Dexterity"), signedNumber(part.dexterity)},
    }};
    for (std::size_t f = 0; f < figures.size(); ++f) {
        auto* figure = new QLabel(figures[f].second, this);
        figure->setAccessibleName(
            QStringLiteral("%1 %2: %3").arg(name, figures[f].first, figures[f].second));
        grid.addWidget(figure, row, static_cast<int>(f) + 1, Qt::AlignRight);
    }
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromUtf8(fieldName(thievingSkills[i].points)));
    // Any number of up to three digits is taken as typed, so that one beyond
    // a bound shows as it is, refused, rather than cut to fit.
    box->setRange(0, mostTyped);
    box->setValue(std::clamp(model_.given()[i], 0, mostTyped));
    box->setAccessibleName(tr("%1 points").arg(name));
    label->setBuddy(box);
    grid.addWidget(box, row, 4);
    connect(box, &QSpinBox::valueChanged, this, [this, i](int points) { give(i, points); });
    boxes_[i] = box;
    auto* total = new QLabel(this);
    total->setObjectName(QString::fromUtf8(fieldName(thievingSkills[i].total)));
    grid.addWidget(total, row, 5, Qt::AlignRight);
    totals_[i] = total;
    auto* bound = new QLabel(this);
    bound->setObjectName(QString::fromUtf8(fieldName(thievingSkills[i].points)) +
                         QStringLiteral("Bound"));
    grid.addWidget(bound, row, boundColumn);
    bounds_[i] = bound;
}

void ThievingSkillsDialog::give(std::size_t skill, int points) {
    model_.give(skill, points);
    refresh();
}

void ThievingSkillsDialog::refresh() {
    for (std::size_t i = 0; i < skillCount; ++i) {
        if (!boxes_[i])
            continue;
        const QString name = QString::fromUtf8(shownName(thievingSkills[i].name));
        showIn(*totals_[i], tr("%1 total").arg(name), QStringLiteral("%1%").arg(model_.totalOf(i)));
        const auto& refusal = model_.refusalOf(i);
        const QString bound = refusal ? boundNote(*refusal) : QString();
        showIn(*bounds_[i], {}, bound);
        // The box's own description says it too, for a screen reader on the box.
        boxes_[i]->setAccessibleDescription(bound);
    }
    showIn(*left_, {}, tr("Points left: %1 of %2").arg(model_.left()).arg(model_.available()));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!model_.anyRefused());
}

// OK takes the points while none are refused; with some left unspent, once
// the player says to leave them.
void ThievingSkillsDialog::confirm() {
    if (model_.anyRefused())
        return;
    if (model_.left() > 0 && !dialogs_.leaveUnspent(this, model_.left(), model_.available()))
        return;
    accept();
}

// A screen reader hears a label's news as its new name, once: the name is set
// only when it changes.
void ThievingSkillsDialog::showIn(QLabel& label, const QString& name, const QString& text) {
    label.setText(text);
    const QString spoken = name.isEmpty() ? text : QStringLiteral("%1: %2").arg(name, text);
    if (label.accessibleName() != spoken)
        label.setAccessibleName(spoken);
}

std::optional<SkillValues> distributeThievingPoints(QWidget* parent, const Sheet& sheet,
                                                    Dialogs& dialogs) {
    ThievingSkillsDialog dialog(sheet, dialogs, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.points();
}

} // namespace quillmere
