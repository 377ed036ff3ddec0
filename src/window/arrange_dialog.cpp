// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/arrange_dialog.h"

#include "rules/race_and_class_lists.h"
#include "window/announced_label.h"
#include "window/arrange_pool.h"
#include "window/arrange_words.h"
#include "window/dice_abilities_box.h"
#include "window/dice_pickers_box.h"
#include "window/minimums_box.h"
#include "window/score_abilities_box.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace quillmere {

ArrangeDialog::ArrangeDialog(AbilityRoll roll, QWidget* parent)
    : QDialog(parent), model_(std::move(roll)) {
    Q_ASSERT(rowOf(model_.roll().method).arranged);
    setWindowTitle(tr("Arrange Abilities"));

    auto* method = new QLabel(
        tr("Method %1").arg(QString::fromUtf8(shownMethodName(rowOf(model_.roll().method)))), this);
    method->setObjectName(QStringLiteral("method"));
    QFont bold = method->font();
    bold.setBold(true);
    method->setFont(bold);

    const QString rule = ruleText();
    auto* ruleLabel = new QLabel(rule, this);
    ruleLabel->setObjectName(QStringLiteral("rule"));
    ruleLabel->setWordWrap(true);
    setAccessibleDescription(rule);

    // Built in the order the keyboard goes through them: the pool, the lists,
    // then OK and Cancel.
    pool_ = new ArrangePool(model_, this);
    connect(pool_, &ArrangePool::leftUnused, this,
            [this](std::size_t die) { placeDie(die, std::nullopt); });
    auto* columns = new QHBoxLayout;
    QWidget* firstList = nullptr;
    if (model_.dice()) {
        dicePickers_ = new DicePickersBox(model_, this);
        connect(dicePickers_, &DicePickersBox::picked, this, &ArrangeDialog::placeDie);
        connect(dicePickers_, &DicePickersBox::stepped, this, &ArrangeDialog::stepDie);
        diceAbilities_ =
            new DiceAbilitiesBox(model_, dicePickers_->firstList()->sizeHint().height() + 4, this);
        connect(diceAbilities_, &DiceAbilitiesBox::dropped, this,
                [this](std::size_t ability, std::size_t die) { placeDie(die, ability); });
        columns->addWidget(dicePickers_);
        columns->addWidget(diceAbilities_);
        firstList = dicePickers_->firstList();
    } else {
        scoreAbilities_ = new ScoreAbilitiesBox(model_, this);
        connect(scoreAbilities_, &ScoreAbilitiesBox::dropped, this, &ArrangeDialog::giveScore);
        connect(scoreAbilities_, &ScoreAbilitiesBox::tried, this, &ArrangeDialog::tryScore);
        connect(scoreAbilities_, &ScoreAbilitiesBox::listLeft, this, [this] { model_.endTrial(); });
        columns->addWidget(scoreAbilities_);
        firstList = scoreAbilities_->firstList();
    }
    minimums_ = new MinimumsBox(this);
    columns->addWidget(minimums_, 1);
    QLayout* arrangeForRow = createArrangeFor();

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    say(model_.dice() ? tr("The first six dice are on the abilities in the order rolled, the "
                           "seventh unused.")
                      : tr("The scores are on the abilities in the order rolled."));

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        if (abilities())
            accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* page = new QVBoxLayout(this);
    page->addWidget(method);
    page->addWidget(ruleLabel);
    page->addWidget(pool_);
    page->addLayout(columns);
    page->addLayout(arrangeForRow);
    page->addWidget(note_);
    page->addWidget(buttons_);

    refresh();
    firstList->setFocus();
}

ArrangeDialog::~ArrangeDialog() = default;

QString ArrangeDialog::ruleText() const {
    switch (model_.roll().method) {
    case RollingMethod::IV:
        return tr("Keep six of the twelve scores, one on each ability. Drag a score onto an "
                  "ability, or choose it from the ability's list: a score another ability has "
                  "changes places with this one's, and one not kept takes its place, which is "
                  "then not kept.");
    case RollingMethod::VI:
        return tr("Every ability starts at %1. Each die is added whole to the ability you "
                  "choose, or left unused; no ability goes above %2. Drag a die onto an ability, "
                  "or back to the dice to leave it unused, or choose where each die goes from "
                  "its list.")
            .arg(pointBuyStart)
            .arg(pointBuyCap);
    default:
        return tr("Put one of the six scores on each ability. Drag a score onto an ability, or "
                  "choose it from the ability's list: a score another ability has changes "
                  "places with this one's.");
    }
}

// The arrangement a class wants, which the player may take and then change.
QLayout* ArrangeDialog::createArrangeFor() {
    auto* picker = new QComboBox(this);
    picker->setObjectName(QStringLiteral("arrangeFor"));
    picker->setAccessibleName(tr("Arrange for:"));
    picker->addItem(tr("Choose a class…"));
    for (const std::string_view entry : classList)
        picker->addItem(QString::fromUtf8(shownName(entry)));
    auto* caption = new QLabel(tr("Arrange &for:"), this);
    caption->setBuddy(picker);
    connect(picker, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            arrangeFor(QString::fromUtf8(classList[static_cast<std::size_t>(index - 1)]));
    });
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(picker);
    row->addStretch(1);
    return row;
}

// A score dropped on an ability.
void ArrangeDialog::giveScore(std::size_t ability, std::size_t score) {
    const ScoreGiven given = model_.giveScore(ability, score);
    refresh();
    say(scoreGivenNote(model_, given));
}

// A score chosen from an ability's list.
void ArrangeDialog::tryScore(std::size_t ability, std::size_t score) {
    const ScoreGiven given = model_.tryScore(ability, score);
    refresh();
    say(scoreGivenNote(model_, given));
}

void ArrangeDialog::placeDie(std::size_t die, std::optional<std::size_t> ability) {
    const DiePlaced placed = model_.placeDie(die, ability);
    refresh();
    say(diePlacedNote(model_, placed));
}

void ArrangeDialog::stepDie(std::size_t die, int step) {
    const DieStepped stepped = model_.stepDie(die, step);
    if (stepped.placed)
        refresh();
    if (const QString note = dieSteppedNote(model_, stepped); !note.isEmpty())
        say(note);
}

void ArrangeDialog::arrangeFor(const QString& entry) {
    model_.arrangeFor(entry.toStdString());
    refresh();
    say(tr("Arranged for %1: the highest scores to its prime requisites, then to "
           "Constitution, then in the abilities' order.")
            .arg(QString::fromUtf8(shownName(entry.toStdString()))));
}

// Every part shows the arrangement as it is now.
void ArrangeDialog::refresh() {
    pool_->refresh();
    if (scoreAbilities_)
        scoreAbilities_->refresh();
    if (dicePickers_)
        dicePickers_->refresh();
    if (diceAbilities_)
        diceAbilities_->refresh();
    // The races and classes whose minimums the arrangement meets.
    minimums_->showMet(model_.minimumsMet());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(abilities().has_value());
}

// What the last move did, or why it was refused.
void ArrangeDialog::say(const QString& note) {
    showAnnounced(*note_, {}, note);
}

std::optional<Abilities> arrangeAbilities(QWidget* parent, const AbilityRoll& roll) {
    ArrangeDialog dialog(roll, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.abilities();
}

} // namespace quillmere
