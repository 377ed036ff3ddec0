// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/arrange_pool.h"

#include "session/arrangement_model.h"
#include "window/ability_drop_target.h"
#include "window/arrange_words.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPalette>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

namespace quillmere {

// The pool's entries as a list view shows them, read from the arrangement.
class PoolModel final : public QAbstractListModel {
public:
    PoolModel(const ArrangementModel& arrangement, std::function<void(std::size_t)> leaveUnused,
              QObject* parent)
        : QAbstractListModel(parent), arrangement_(arrangement),
          leaveUnused_(std::move(leaveUnused)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(arrangement_.entryCount());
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
            if (!arrangement_.holderOf(entry))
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
        if (arrangement_.dice())
            flags |= Qt::ItemIsDropEnabled;
        return flags;
    }

    QStringList mimeTypes() const override { return {poolEntryFormat}; }

    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        if (indexes.isEmpty() || !indexes.first().isValid())
            return nullptr;
        auto* data = new QMimeData;
        data->setData(poolEntryFormat, QByteArray::number(indexes.first().row()));
        return data;
    }

    // A move, though nothing leaves the pool: the entry only changes ability.
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override {
        return arrangement_.dice() ? Qt::MoveAction : Qt::IgnoreAction;
    }

    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                         const QModelIndex&) const override {
        return arrangement_.dice() && poolEntryOf(data, arrangement_.entryCount());
    }

    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override {
        if (!canDropMimeData(data, action, row, column, parent))
            return false;
        leaveUnused_(*poolEntryOf(data, arrangement_.entryCount()));
        return true;
    }

    // Every tile as large as the largest, so that they line up.
    void setTileSize(QSize tile) { tile_ = tile; }

    void changed() {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    }

private:
    QString shown(std::size_t entry) const {
        const auto at = arrangement_.holderOf(entry);
        if (arrangement_.dice())
            return QStringLiteral("%1\n%2")
                .arg(arrangement_.roll().pointDice[entry])
                .arg(at ? abilityName(*at) : ArrangeWords::tr("unused"));
        const ScoreRoll& score = arrangement_.roll().scores[entry];
        return QStringLiteral("%1\n%2\n%3")
            .arg(score.total)
            .arg(diceInBrief(score), at ? abilityName(*at) : ArrangeWords::tr("not kept"));
    }

    QString spoken(std::size_t entry) const {
        const auto at = arrangement_.holderOf(entry);
        if (arrangement_.dice())
            return ArrangeWords::tr("Die %1: %2, %3")
                .arg(entry + 1)
                .arg(arrangement_.roll().pointDice[entry])
                .arg(at ? ArrangeWords::tr("added to %1").arg(abilityName(*at))
                        : ArrangeWords::tr("unused"));
        return QStringLiteral("%1, %2").arg(
            scoreInWords(arrangement_.roll().scores[entry]),
            at ? ArrangeWords::tr("given to %1").arg(abilityName(*at))
               : ArrangeWords::tr("not kept"));
    }

    const ArrangementModel& arrangement_;
    std::function<void(std::size_t)> leaveUnused_;
    QSize tile_;
};

ArrangePool::ArrangePool(const ArrangementModel& model, QWidget* parent)
    : QWidget(parent), arrangement_(model) {
    auto* caption = new QLabel(this);
    if (model.dice())
        caption->setText(ArrangeWords::tr("&Rolled dice:"));
    else if (rowOf(model.roll().method).dropLowest)
        caption->setText(ArrangeWords::tr("&Rolled scores (the die in brackets is dropped):"));
    else
        caption->setText(ArrangeWords::tr("&Rolled scores:"));

    model_ = new PoolModel(
        model, [this](std::size_t die) { emit leftUnused(die); }, this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("pool"));
    view_->setAccessibleName(model.dice() ? ArrangeWords::tr("Rolled dice")
                                          : ArrangeWords::tr("Rolled scores"));
    view_->setModel(model_);
    view_->setFlow(QListView::LeftToRight);
    view_->setWrapping(true);
    view_->setUniformItemSizes(true);
    view_->setSpacing(2);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setDragEnabled(true);
    view_->setDragDropMode(model.dice() ? QAbstractItemView::DragDrop
                                        : QAbstractItemView::DragOnly);
    view_->setDefaultDropAction(Qt::MoveAction);
    view_->setDropIndicatorShown(false);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    caption->setBuddy(view_);
    fitTiles();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(view_);
}

void ArrangePool::refresh() {
    model_->changed();
}

// Tiles wide enough for the widest text they can show, the twelve of method
// IV in two rows.
void ArrangePool::fitTiles() {
    view_->ensurePolished(); // in the font it is shown in
    const QFontMetrics metrics = view_->fontMetrics();
    int widest = metrics.horizontalAdvance(ArrangeWords::tr("not kept"));
    for (std::size_t ability = 0; ability < abilityCount; ++ability)
        widest = std::max(widest, metrics.horizontalAdvance(abilityName(ability)));
    for (const ScoreRoll& score : arrangement_.roll().scores)
        widest = std::max(widest, metrics.horizontalAdvance(diceInBrief(score)));
    const int lines = arrangement_.dice() ? 2 : 3;
    const QSize tile(widest + 3 * metrics.averageCharWidth(),
                     lines * metrics.lineSpacing() + metrics.height());
    model_->setTileSize(tile);
    const int entries = model_->rowCount();
    const int perRow = entries > 2 * abilityCount - 1 ? abilityCount : entries;
    const int rows = (entries + perRow - 1) / perRow;
    const int frame = 2 * view_->frameWidth();
    const int gap = view_->spacing();
    view_->setFixedSize(perRow * (tile.width() + 2 * gap) + frame + 1,
                        rows * (tile.height() + 2 * gap) + frame + 1);
}

} // namespace quillmere
