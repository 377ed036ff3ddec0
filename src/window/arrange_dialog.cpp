// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/arrange_dialog.h"

#include "rules/class_table.h"
#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "rules/race_table.h"
#include "sheet/field.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

namespace quillmere {

const QString ArrangeDialog::poolEntryFormat = QStringLiteral("application/x-quillmere-pool-entry");

namespace {

QString abilityName(std::size_t ability) {
    return QString::fromUtf8(info(rolledAbilities[ability]).description);
}

std::size_t abilityIndex(Field field) {
    return static_cast<std::size_t>(std::ranges::find(rolledAbilities, field) -
                                    rolledAbilities.begin());
}

// "A", "A and B", "A, B, and C".
QString listed(const QStringList& items, const QString& conjunction) {
    if (items.size() < 3)
        return items.join(QStringLiteral(" %1 ").arg(conjunction));
    return QStringLiteral("%1, %2 %3")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), conjunction, items.last());
}

// A score as a screen reader should say it: "15: 6, 5, 4, and 1 dropped".
QString scoreInWords(const ScoreRoll& score) {
    QStringList dice;
    for (std::size_t i = 0; i < score.dice.size(); ++i)
        if (score.dropped != i)
            dice << QString::number(score.dice[i]);
    if (score.dropped)
        dice << QStringLiteral("%1 dropped").arg(score.dice[*score.dropped]);
    return QStringLiteral("%1: %2").arg(score.total).arg(listed(dice, QStringLiteral("and")));
}

// The dice in the order rolled, the dropped one in brackets: "6 [1] 5 4".
QString diceInBrief(const ScoreRoll& score) {
    QStringList dice;
    for (std::size_t i = 0; i < score.dice.size(); ++i)
        dice << (score.dropped == i ? QStringLiteral("[%1]") : QStringLiteral("%1"))
                    .arg(score.dice[i]);
    return dice.join(QLatin1Char(' '));
}

// The minimums as the race and class steps test them.
bool meetsMinimums(const Abilities& abilities, const Requirements& requirements) {
    return meetsAll(requirements, [&](Field ability) -> std::optional<double> {
        return abilities[abilityIndex(ability)];
    });
}

// A class-list entry's minimums are met when it has none or meets them.
bool meetsClass(const Abilities& abilities, std::string_view entry) {
    return meetsMinimums(abilities, classRequirements(entry));
}

// The pool entry a drag carries, if it is one of this many.
std::optional<std::size_t> entryOf(const QMimeData* data, std::size_t count) {
    if (!data || !data->hasFormat(ArrangeDialog::poolEntryFormat))
        return std::nullopt;
    bool read = false;
    const qulonglong entry = data->data(ArrangeDialog::poolEntryFormat).toULongLong(&read);
    if (!read || entry >= count)
        return std::nullopt;
    return static_cast<std::size_t>(entry);
}

// A list is as wide as the widest text it can show closed, whatever it
// shows now, so that the rows stay lined up and still while the player
// arranges. Its popup widens itself for longer entries.
void fitWidest(QComboBox& picker, const QStringList& texts) {
    picker.ensurePolished(); // in the font and style it is shown in
    const QFontMetrics metrics = picker.fontMetrics();
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    QStyleOptionComboBox option;
    option.initFrom(&picker);
    picker.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker.setMinimumWidth(picker.style()
                               ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                  QSize(widest, metrics.height()), &picker)
                               .width());
}

} // namespace

// The pool as rolled, each score or die with the ability it is on. Its view
// is where a score or die is dragged from; under method VI a die dropped back
// on it is left unused.
class PoolModel final : public QAbstractListModel {
public:
    PoolModel(const AbilityRoll& roll, const Arrangement& arrangement,
              std::function<void(std::size_t)> leaveUnused, QObject* parent)
        : QAbstractListModel(parent), roll_(roll), arrangement_(arrangement),
          leaveUnused_(std::move(leaveUnused)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid())
            return 0;
        return static_cast<int>(dice() ? roll_.pointDice.size() : roll_.scores.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const auto entry = static_cast<std::size_t>(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return shown(entry);
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return spoken(entry);
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignCenter);
        case Qt::SizeHintRole:
            return tile_;
        case Qt::ForegroundRole:
            if (!holder(entry))
                return QGuiApplication::palette().brush(QPalette::PlaceholderText);
            break;
        default:
            break;
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags flags = QAbstractListModel::flags(index);
        if (index.isValid())
            flags |= Qt::ItemIsDragEnabled;
        if (dice())
            flags |= Qt::ItemIsDropEnabled;
        return flags;
    }

    QStringList mimeTypes() const override { return {ArrangeDialog::poolEntryFormat}; }

    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        if (indexes.isEmpty() || !indexes.first().isValid())
            return nullptr;
        auto* data = new QMimeData;
        data->setData(ArrangeDialog::poolEntryFormat, QByteArray::number(indexes.first().row()));
        return data;
    }

    // A move, though nothing leaves the pool: the entry only changes ability.
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override {
        return dice() ? Qt::MoveAction : Qt::IgnoreAction;
    }

    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                         const QModelIndex&) const override {
        return dice() && entryOf(data, roll_.pointDice.size());
    }

    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override {
        if (!canDropMimeData(data, action, row, column, parent))
            return false;
        leaveUnused_(*entryOf(data, roll_.pointDice.size()));
        return true;
    }

    // Every tile as large as the largest, so that they line up.
    void setTileSize(QSize tile) { tile_ = tile; }

    void changed() {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    }

private:
    bool dice() const { return roll_.method == RollingMethod::VI; }

    std::optional<std::size_t> holder(std::size_t entry) const {
        if (dice())
            return arrangement_.abilityOfDie[entry];
        const auto held = std::ranges::find(arrangement_.scoreOf, entry);
        if (held == arrangement_.scoreOf.end())
            return std::nullopt;
        return static_cast<std::size_t>(held - arrangement_.scoreOf.begin());
    }

    QString shown(std::size_t entry) const {
        const auto at = holder(entry);
        if (dice())
            return QStringLiteral("%1\n%2")
                .arg(roll_.pointDice[entry])
                .arg(at ? abilityName(*at) : QStringLiteral("unused"));
        const ScoreRoll& score = roll_.scores[entry];
        return QStringLiteral("%1\n%2\n%3")
            .arg(score.total)
            .arg(diceInBrief(score), at ? abilityName(*at) : QStringLiteral("not kept"));
    }

    QString spoken(std::size_t entry) const {
        const auto at = holder(entry);
        if (dice())
            return tr("Die %1: %2, %3")
                .arg(entry + 1)
                .arg(roll_.pointDice[entry])
                .arg(at ? QStringLiteral("added to %1").arg(abilityName(*at))
                        : QStringLiteral("unused"));
        return QStringLiteral("%1, %2").arg(scoreInWords(roll_.scores[entry]),
                                            at ? QStringLiteral("given to %1").arg(abilityName(*at))
                                               : QStringLiteral("not kept"));
    }

    const AbilityRoll& roll_;
    const Arrangement& arrangement_;
    std::function<void(std::size_t)> leaveUnused_;
    QSize tile_;
};

// An ability's row: a score or die dropped anywhere on it goes to the
// ability, and the row lights up while one is dragged over it.
class AbilityDropTarget final : public QFrame {
public:
    AbilityDropTarget(std::function<void(const QMimeData*)> drop, QWidget* parent)
        : QFrame(parent), drop_(std::move(drop)) {
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (!event->mimeData()->hasFormat(ArrangeDialog::poolEntryFormat))
            return event->ignore();
        event->acceptProposedAction();
        lightUp(true);
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (!event->mimeData()->hasFormat(ArrangeDialog::poolEntryFormat))
            return event->ignore();
        event->acceptProposedAction();
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { lightUp(false); }
    void dropEvent(QDropEvent* event) override {
        lightUp(false);
        if (!event->mimeData()->hasFormat(ArrangeDialog::poolEntryFormat))
            return event->ignore();
        event->acceptProposedAction();
        drop_(event->mimeData());
    }

private:
    // The row's labels take the text colour that goes with the background.
    void lightUp(bool on) {
        setBackgroundRole(on ? QPalette::Highlight : QPalette::Window);
        setAutoFillBackground(on);
    }

    std::function<void(const QMimeData*)> drop_;
};

ArrangeDialog::ArrangeDialog(AbilityRoll roll, QWidget* parent)
    : QDialog(parent), roll_(std::move(roll)), arrangement_(inRolledOrder(roll_)) {
    Q_ASSERT(rowOf(roll_.method).arranged);
    setWindowTitle(tr("Arrange Abilities"));

    auto* method =
        new QLabel(tr("Method %1").arg(QString::fromUtf8(rowOf(roll_.method).name)), this);
    method->setObjectName(QStringLiteral("method"));
    QFont bold = method->font();
    bold.setBold(true);
    method->setFont(bold);

    QString rule;
    switch (roll_.method) {
    case RollingMethod::IV:
        rule = QStringLiteral(
            "Keep six of the twelve scores, one on each ability. Drag a score onto an ability, "
            "or choose it from the ability's list: a score another ability has changes places "
            "with this one's, and one not kept takes its place, which is then not kept.");
        break;
    case RollingMethod::VI:
        rule =
            QStringLiteral(
                "Every ability starts at %1. Each die is added whole to the ability you choose, or "
                "left unused; no ability goes above %2. Drag a die onto an ability, or back to the "
                "dice to leave it unused, or choose where each die goes from its list.")
                .arg(pointBuyStart)
                .arg(pointBuyCap);
        break;
    default:
        rule = tr("Put one of the six scores on each ability. Drag a score onto an "
                  "ability, or choose it from the ability's list: a score another "
                  "ability has changes places with this one's.");
        break;
    }
    auto* ruleLabel = new QLabel(rule, this);
    ruleLabel->setObjectName(QStringLiteral("rule"));
    ruleLabel->setWordWrap(true);
    setAccessibleDescription(rule);

    // Built in the order the keyboard goes through them: the pool, the lists,
    // then OK and Cancel.
    QWidget* pool = createPool();
    auto* columns = new QHBoxLayout;
    if (isDiceMethod()) {
        columns->addWidget(createDicePickers());
        columns->addWidget(createDiceAbilities());
    } else {
        columns->addWidget(createScoreAbilities());
    }
    columns->addWidget(createMinimums(), 1);

    // The arrangement a class wants, which the player may take and then change.
    auto* arrangeFor = new QComboBox(this);
    arrangeFor->setObjectName(QStringLiteral("arrangeFor"));
    arrangeFor->setAccessibleName(tr("Arrange for:"));
    arrangeFor->addItem(tr("Choose a class…"));
    for (const std::string_view entry : classList)
        arrangeFor->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    auto* arrangeForCaption = new QLabel(tr("Arrange &for:"), this);
    arrangeForCaption->setBuddy(arrangeFor);
    connect(arrangeFor, &QComboBox::activated, this, [this, arrangeFor](int index) {
        if (index <= 0)
            return;
        const QString entry = arrangeFor->itemText(index);
        arrangement_ = arrangedFor(roll_, entry.toStdString());
        refresh();
        say(tr("Arranged for %1: the highest scores to its prime requisites, then to "
               "Constitution, then in the abilities' order.")
                .arg(entry));
    });
    auto* arrangeForRow = new QHBoxLayout;
    arrangeForRow->addWidget(arrangeForCaption);
    arrangeForRow->addWidget(arrangeFor);
    arrangeForRow->addStretch(1);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    say(isDiceMethod() ? tr("The first six dice are on the abilities in the order rolled, the "
                            "seventh unused.")
                       : tr("The scores are on the abilities in the order rolled."));

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        if (abilities())
            accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* page = new QVBoxLayout(this);
    page->addWidget(method);
    page->addWidget(ruleLabel);
    page->addWidget(pool);
    page->addLayout(columns);
    page->addLayout(arrangeForRow);
    page->addWidget(note_);
    page->addWidget(buttons_);

    refresh();
    if (isDiceMethod())
        diePickers_.front()->setFocus();
    else
        scorePickers_.front()->setFocus();
}

ArrangeDialog::~ArrangeDialog() = default;

std::optional<Abilities> ArrangeDialog::abilities() const {
    return abilitiesOf(roll_, arrangement_);
}

bool ArrangeDialog::isDiceMethod() const {
    return roll_.method == RollingMethod::VI;
}

QWidget* ArrangeDialog::createPool() {
    auto* box = new QWidget(this);
    auto* caption = new QLabel(box);
    if (isDiceMethod())
        caption->setText(QStringLiteral("&Rolled dice:"));
    else if (rowOf(roll_.method).dropLowest)
        caption->setText(QStringLiteral("&Rolled scores (the die in brackets is dropped):"));
    else
        caption->setText(QStringLiteral("&Rolled scores:"));

    pool_ = new PoolModel(
        roll_, arrangement_,
        [this](std::size_t die) {
            trialPicker_ = nullptr;
            placeDie(die, std::nullopt);
        },
        this);
    poolView_ = new QListView(box);
    poolView_->setObjectName(QStringLiteral("pool"));
    poolView_->setAccessibleName(isDiceMethod() ? tr("Rolled dice") : tr("Rolled scores"));
    poolView_->setModel(pool_);
    poolView_->setFlow(QListView::LeftToRight);
    poolView_->setWrapping(true);
    poolView_->setUniformItemSizes(true);
    poolView_->setSpacing(2);
    poolView_->setSelectionMode(QAbstractItemView::SingleSelection);
    poolView_->setDragEnabled(true);
    poolView_->setDragDropMode(isDiceMethod() ? QAbstractItemView::DragDrop
                                              : QAbstractItemView::DragOnly);
    poolView_->setDefaultDropAction(Qt::MoveAction);
    poolView_->setDropIndicatorShown(false);
    poolView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    poolView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    caption->setBuddy(poolView_);

    // Tiles wide enough for the widest text they can show, the twelve of
    // method IV in two rows.
    poolView_->ensurePolished(); // in the font it is shown in
    const QFontMetrics metrics = poolView_->fontMetrics();
    int widest = metrics.horizontalAdvance(QStringLiteral("not kept"));
    for (std::size_t ability = 0; ability < abilityCount; ++ability)
        widest = std::max(widest, metrics.horizontalAdvance(abilityName(ability)));
    for (const ScoreRoll& score : roll_.scores)
        widest = std::max(widest, metrics.horizontalAdvance(diceInBrief(score)));
    const int lines = isDiceMethod() ? 2 : 3;
    const QSize tile(widest + 3 * metrics.averageCharWidth(),
                     lines * metrics.lineSpacing() + metrics.height());
    pool_->setTileSize(tile);
    const int entries = pool_->rowCount();
    const int perRow = entries > 2 * abilityCount - 1 ? abilityCount : entries;
    const int rows = (entries + perRow - 1) / perRow;
    const int frame = 2 * poolView_->frameWidth();
    const int gap = poolView_->spacing();
    poolView_->setFixedSize(perRow * (tile.width() + 2 * gap) + frame + 1,
                            rows * (tile.height() + 2 * gap) + frame + 1);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(poolView_);
    return box;
}

// Methods III to V: each ability's row has the list of the pool's scores to
// choose its own from.
QWidget* ArrangeDialog::createScoreAbilities() {
    auto* group = new QGroupBox(tr("Abilities"), this);
    auto* rows = new QVBoxLayout(group);
    rows->setSpacing(0);
    // The mnemonics leave O and C to OK and Cancel, R to the pool.
    constexpr std::array<const char*, abilityCount> captions{
        "&Strength", "&Dexterity", "Co&nstitution", "&Intelligence", "&Wisdom", "C&harisma"};
    int labelWidth = 0;
    std::array<QLabel*, abilityCount> labels{};
    for (std::size_t ability = 0; ability < abilityCount; ++ability) {
        auto* target = new AbilityDropTarget(
            [this, ability](const QMimeData* dropped) {
                if (const auto entry = entryOf(dropped, roll_.scores.size()))
                    dropOnAbility(ability, *entry);
            },
            group);
        target->setObjectName(QStringLiteral("ability%1").arg(ability));
        auto* label = new QLabel(QString::fromLatin1(captions[ability]), target);
        auto* picker = new QComboBox(target);
        picker->setObjectName(QStringLiteral("scoreOf%1").arg(ability));
        picker->setAccessibleName(abilityName(ability));
        label->setBuddy(picker);
        QStringList scores;
        for (const ScoreRoll& score : roll_.scores)
            scores << scoreInWords(score);
        picker->addItems(scores);
        // Closed, a list shows the ability's own score, which has no note of
        // where it is.
        fitWidest(*picker, scores);
        connect(picker, &QComboBox::currentIndexChanged, this,
                [this, ability](int index) { pickScore(ability, index); });
        picker->installEventFilter(this);

        auto* row = new QHBoxLayout(target);
        row->setContentsMargins(4, 2, 4, 2);
        row->addWidget(label);
        row->addWidget(picker, 1);
        rows->addWidget(target);
        label->ensurePolished();
        labelWidth = std::max(labelWidth, label->sizeHint().width());
        labels[ability] = label;
        targets_[ability] = target;
        scorePickers_[ability] = picker;
    }
    for (QLabel* label : labels)
        label->setMinimumWidth(labelWidth);
    rows->addStretch(1);
    return group;
}

// Method VI: each ability's row shows its total and the dice that make it.
QWidget* ArrangeDialog::createDiceAbilities() {
    auto* group = new QGroupBox(tr("Abilities"), this);
    auto* rows = new QVBoxLayout(group);
    rows->setSpacing(0);
    int labelWidth = 0;
    std::array<QLabel*, abilityCount> labels{};
    for (std::size_t ability = 0; ability < abilityCount; ++ability) {
        auto* target = new AbilityDropTarget(
            [this, ability](const QMimeData* dropped) {
                if (const auto entry = entryOf(dropped, roll_.pointDice.size()))
                    dropOnAbility(ability, *entry);
            },
            group);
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
        // As roomy a place to drop a die on as a row with a list.
        target->setMinimumHeight(diePickers_.front()->sizeHint().height() + 4);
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
    group->ensurePolished();
    group->setMinimumWidth(group->sizeHint().width() +
                           group->fontMetrics().horizontalAdvance(QStringLiteral(" + 6 + 6")));
    return group;
}

// Method VI: each die has the list of the abilities it may go to, or none.
QWidget* ArrangeDialog::createDicePickers() {
    auto* group = new QGroupBox(tr("Dice"), this);
    auto* grid = new QFormLayout(group);
    grid->setVerticalSpacing(0);
    // Closed, a list shows the ability the die is on, never above the cap.
    QStringList longest{tr("Unused")};
    for (std::size_t ability = 0; ability < abilityCount; ++ability)
        longest << QStringLiteral("%1: %2").arg(abilityName(ability)).arg(pointBuyCap);
    for (std::size_t die = 0; die < roll_.pointDice.size(); ++die) {
        const QString name = tr("Die %1: %2").arg(die + 1).arg(roll_.pointDice[die]);
        auto* label = new QLabel(tr("Die &%1: %2").arg(die + 1).arg(roll_.pointDice[die]), group);
        auto* picker = new QComboBox(group);
        picker->setObjectName(QStringLiteral("abilityOfDie%1").arg(die));
        picker->setAccessibleName(name);
        label->setBuddy(picker);
        for (std::size_t ability = 0; ability < abilityCount; ++ability)
            picker->addItem(abilityName(ability));
        picker->addItem(tr("Unused"));
        fitWidest(*picker, longest);
        connect(picker, &QComboBox::currentIndexChanged, this, [this, die](int index) {
            if (index < 0)
                return;
            trialPicker_ = nullptr;
            const auto ability = static_cast<std::size_t>(index);
            placeDie(die, ability < abilityCount ? std::optional(ability) : std::nullopt);
        });
        picker->installEventFilter(this);
        grid->addRow(label, picker);
        diePickers_.push_back(picker);
    }
    return group;
}

QWidget* ArrangeDialog::createMinimums() {
    auto* group = new QGroupBox(tr("Minimums met"), this);
    auto* form = new QFormLayout(group);
    races_ = new QLabel(group);
    races_->setObjectName(QStringLiteral("racesMet"));
    classes_ = new QLabel(group);
    classes_->setObjectName(QStringLiteral("classesMet"));
    for (QLabel* label : {races_, classes_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    form->addRow(tr("Races:"), races_);
    form->addRow(tr("Classes:"), classes_);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Room for every race on two lines, and for every race's classes, each
    // race's on a few lines: a form does not grow a row for a wrapped label.
    group->ensurePolished();
    const QFontMetrics metrics = group->fontMetrics();
    const int width =
        metrics.horizontalAdvance(tr("Classes:  Dwarf, Elf, Gnome, Half-elf, Halfling, "
                                     "Human, Fighter/Mage/Thief"));
    group->setMinimumWidth(width);
    QStringList everyClass;
    for (const std::string_view race : raceList) {
        QStringList classes;
        for (const std::string_view entry : classList)
            if (mayTake(race, entry))
                classes << QString::fromUtf8(entry);
        everyClass << QStringLiteral("%1: %2.").arg(QString::fromUtf8(race),
                                                    classes.join(QStringLiteral(", ")));
    }
    classes_->setText(everyClass.join(QLatin1Char('\n')));
    classes_->setMinimumHeight(
        classes_->heightForWidth(width - metrics.horizontalAdvance(tr("Classes:")) -
                                 form->horizontalSpacing() - 4 * metrics.averageCharWidth()));
    return group;
}

bool ArrangeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == trialPicker_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        trialPicker_ = nullptr;
    // A die's list steps over the abilities it cannot go to, and says so.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto die = std::ranges::find(diePickers_, watched);
        if (die != diePickers_.end() && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            stepDie(static_cast<std::size_t>(die - diePickers_.begin()),
                    key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ArrangeDialog::dropOnAbility(std::size_t ability, std::size_t entry) {
    trialPicker_ = nullptr;
    if (isDiceMethod())
        placeDie(entry, ability);
    else
        giveScore(ability, entry);
}

void ArrangeDialog::pickScore(std::size_t ability, int index) {
    if (index < 0)
        return;
    QComboBox* picker = scorePickers_[ability];
    if (trialPicker_ != picker) {
        trialPicker_ = picker;
        beforeTrial_ = arrangement_;
    }
    arrangement_ = beforeTrial_;
    giveScore(ability, static_cast<std::size_t>(index));
}

// The ability takes the score; an ability that had it takes this one's old
// score in exchange, and where none had it the old score is no longer kept.
void ArrangeDialog::giveScore(std::size_t ability, std::size_t score) {
    const auto old = arrangement_.scoreOf[ability];
    const int total = roll_.scores[score].total;
    const QString name = abilityName(ability);
    if (old == score) {
        say(QStringLiteral("%1 has %2.").arg(name).arg(total));
        return refresh();
    }
    const auto had = std::ranges::find(arrangement_.scoreOf, score);
    arrangement_.scoreOf[ability] = score;
    const QString oldTotal = old ? QString::number(roll_.scores[*old].total) : QString();
    if (had != arrangement_.scoreOf.end()) {
        *had = old;
        const auto other = static_cast<std::size_t>(had - arrangement_.scoreOf.begin());
        say(old ? QStringLiteral("%1 now has %2, and %3 has %4.")
                      .arg(name)
                      .arg(total)
                      .arg(abilityName(other), oldTotal)
                : QStringLiteral("%1 now has %2, and %3 has no score.")
                      .arg(name)
                      .arg(total)
                      .arg(abilityName(other)));
    } else {
        say(old ? QStringLiteral("%1 now has %2; the %3 is not kept.")
                      .arg(name)
                      .arg(total)
                      .arg(oldTotal)
                : QStringLiteral("%1 now has %2.").arg(name).arg(total));
    }
    refresh();
}

// Why the die may not go to the ability: the total it would make there.
std::optional<QString> ArrangeDialog::refusal(std::size_t die,
                                              std::optional<std::size_t> ability) const {
    Arrangement tried = arrangement_;
    tried.abilityOfDie[die] = ability;
    if (!ability || abilitiesOf(roll_, tried))
        return std::nullopt;
    int total = pointBuyStart;
    for (std::size_t other = 0; other < roll_.pointDice.size(); ++other)
        if (tried.abilityOfDie[other] == ability)
            total += roll_.pointDice[other];
    return QStringLiteral("%1 would be %2").arg(abilityName(*ability)).arg(total);
}

bool ArrangeDialog::placeDie(std::size_t die, std::optional<std::size_t> ability,
                             const QString& passedOver) {
    const QString named = tr("Die %1 (%2)").arg(die + 1).arg(roll_.pointDice[die]);
    if (const auto refused = refusal(die, ability)) {
        say(QStringLiteral("%1 cannot go to %2: %3, and no ability goes above %4.")
                .arg(named, abilityName(*ability), *refused)
                .arg(pointBuyCap));
        refresh();
        return false;
    }
    arrangement_.abilityOfDie[die] = ability;
    refresh();
    const QString placed = ability
                               ? QStringLiteral("%1 goes to %2, now %3.")
                                     .arg(named, abilityName(*ability), totals_[*ability]->text())
                               : QStringLiteral("%1 is left unused.").arg(named);
    say(passedOver.isEmpty() ? placed
                             : QStringLiteral("%1 It cannot go to %2: no ability goes above %3.")
                                   .arg(placed, passedOver)
                                   .arg(pointBuyCap));
    return true;
}

// The next ability up or down the die's list that it may go to; those passed
// over are named.
bool ArrangeDialog::stepDie(std::size_t die, int step) {
    const int options = static_cast<int>(abilityCount) + 1; // the abilities, then unused
    QStringList passed;
    for (int next = diePickers_[die]->currentIndex() + step; next >= 0 && next < options;
         next += step) {
        const auto option = static_cast<std::size_t>(next);
        const auto ability = option < abilityCount ? std::optional(option) : std::nullopt;
        if (refusal(die, ability)) {
            passed << abilityName(option);
            continue;
        }
        return placeDie(die, ability, listed(passed, QStringLiteral("or")));
    }
    if (!passed.isEmpty())
        say(tr("Die %1 (%2) cannot go to %3: no ability goes above %4.")
                .arg(die + 1)
                .arg(roll_.pointDice[die])
                .arg(listed(passed, QStringLiteral("or")))
                .arg(pointBuyCap));
    return false;
}

// Every control shows the arrangement as it is now.
void ArrangeDialog::refresh() {
    pool_->changed();
    if (isDiceMethod()) {
        Abilities totals{};
        totals.fill(pointBuyStart);
        std::array<QStringList, abilityCount> dice;
        dice.fill({QString::number(pointBuyStart)});
        for (std::size_t die = 0; die < roll_.pointDice.size(); ++die)
            if (const auto ability = arrangement_.abilityOfDie[die]) {
                totals[*ability] += roll_.pointDice[die];
                dice[*ability] << QString::number(roll_.pointDice[die]);
            }
        for (std::size_t ability = 0; ability < abilityCount; ++ability) {
            totals_[ability]->setText(QString::number(totals[ability]));
            dice_[ability]->setText(dice[ability].join(QStringLiteral(" + ")));
            const QString row =
                QStringLiteral("%1 %2").arg(abilityName(ability)).arg(totals[ability]);
            if (targets_[ability]->accessibleName() != row)
                targets_[ability]->setAccessibleName(row);
        }
        // Each entry says what the ability would be with this die.
        for (std::size_t die = 0; die < diePickers_.size(); ++die) {
            QComboBox* picker = diePickers_[die];
            const QSignalBlocker quiet(picker);
            const auto at = arrangement_.abilityOfDie[die];
            for (std::size_t ability = 0; ability < abilityCount; ++ability) {
                const int with = totals[ability] + (at == ability ? 0 : roll_.pointDice[die]);
                picker->setItemText(
                    static_cast<int>(ability),
                    with > pointBuyCap
                        ? QStringLiteral("%1: %2, above %3")
                              .arg(abilityName(ability))
                              .arg(with)
                              .arg(pointBuyCap)
                        : QStringLiteral("%1: %2").arg(abilityName(ability)).arg(with));
            }
            picker->setCurrentIndex(static_cast<int>(at.value_or(abilityCount)));
        }
    } else {
        for (std::size_t ability = 0; ability < abilityCount; ++ability) {
            QComboBox* picker = scorePickers_[ability];
            const QSignalBlocker quiet(picker);
            // Each entry says where the score is now: choosing it takes it from there.
            for (std::size_t score = 0; score < roll_.scores.size(); ++score) {
                const auto had = std::ranges::find(arrangement_.scoreOf, score);
                QString text = scoreInWords(roll_.scores[score]);
                if (had == arrangement_.scoreOf.end())
                    text += QStringLiteral(" (not kept)");
                else if (const auto other =
                             static_cast<std::size_t>(had - arrangement_.scoreOf.begin());
                         other != ability)
                    text += QStringLiteral(" (%1)").arg(abilityName(other));
                picker->setItemText(static_cast<int>(score), text);
            }
            const auto score = arrangement_.scoreOf[ability];
            picker->setCurrentIndex(score ? static_cast<int>(*score) : -1);
        }
    }
    const auto given = abilities();
    if (given) {
        showMinimums(*given);
    } else {
        showIn(*races_, tr("Races met"), tr("Not until every ability has a score."));
        showIn(*classes_, tr("Classes met"), tr("Not until every ability has a score."));
    }
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(given.has_value());
}

void ArrangeDialog::showMinimums(const Abilities& abilities) {
    QStringList races;
    for (const Race& race : raceTable)
        if (meetsMinimums(abilities, race.requirements))
            races << QString::fromUtf8(race.requirements.name);
    // The race table lists its races in the pickers' order, Human (without
    // minimums) last, so the list is never empty.
    showIn(*races_, tr("Races met"), listed(races, QStringLiteral("and")) + '.');

    // Each race with the classes it may take whose minimums are met too.
    QStringList perRace;
    for (const Race& race : raceTable) {
        if (!meetsMinimums(abilities, race.requirements))
            continue;
        QStringList classes;
        for (const std::string_view entry : classList)
            if (mayTake(race.requirements.name, entry) && meetsClass(abilities, entry))
                classes << QString::fromUtf8(entry);
        perRace << QStringLiteral("%1: %2.").arg(QString::fromUtf8(race.requirements.name),
                                                 classes.join(QStringLiteral(", ")));
    }
    showIn(*classes_, tr("Classes met"), perRace.join(QLatin1Char('\n')));
}

// What the last move did, or why it was refused.
void ArrangeDialog::say(const QString& note) {
    showIn(*note_, {}, note);
}

// A screen reader hears a label's news as its new name, once: the name is
// set only when it changes.
void ArrangeDialog::showIn(QLabel& label, const QString& caption, const QString& text) {
    label.setText(text);
    const QString name = caption.isEmpty() ? text : QStringLiteral("%1: %2").arg(caption, text);
    if (label.accessibleName() != name)
        label.setAccessibleName(name);
}

std::optional<Abilities> arrangeAbilities(QWidget* parent, const AbilityRoll& roll) {
    ArrangeDialog dialog(roll, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.abilities();
}

} // namespace quillmere
