// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstddef>

class QListView;

namespace quillmere {

class ArrangementModel;
class PoolModel;

// The pool as rolled, under its caption: each score with its dice, or each
// die of method VI, and the ability it is on. A score or die is dragged from
// it onto an ability; under method VI a die dropped back on it is left
// unused.
class ArrangePool final : public QWidget {
    Q_OBJECT

public:
    ArrangePool(const ArrangementModel& model, QWidget* parent);

    // Shows where every entry is now.
    void refresh();

signals:
    void leftUnused(std::size_t die);

private:
    void fitTiles();

    const ArrangementModel& arrangement_;
    PoolModel* model_ = nullptr;
    QListView* view_ = nullptr;
};

} // namespace quillmere
