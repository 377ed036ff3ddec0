// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

class QMimeData;

namespace quillmere {

// The format a score or die of the Arrange Abilities pool carries when
// dragged: its index in the pool.
inline const QString poolEntryFormat = QStringLiteral("application/x-quillmere-pool-entry");

// The pool entry a drag carries, if it is one of this many.
std::optional<std::size_t> poolEntryOf(const QMimeData* data, std::size_t count);

// An ability's row: a score or die of a pool of entries dropped anywhere on
// it goes to the ability (drop is called with its index), and the row lights
// up while one is dragged over it.
class AbilityDropTarget final : public QFrame {
public:
    AbilityDropTarget(std::size_t entries, std::function<void(std::size_t)> drop, QWidget* parent);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void lightUp(bool on);

    std::size_t entries_;
    std::function<void(std::size_t)> drop_;
};

} // namespace quillmere
