// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ability_drop_target.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <utility>

namespace quillmere {

std::optional<std::size_t> poolEntryOf(const QMimeData* data, std::size_t count) {
    if (!data || !data->hasFormat(poolEntryFormat))
        return std::nullopt;
    bool read = false;
    const qulonglong entry = data->data(poolEntryFormat).toULongLong(&read);
    if (!read || entry >= count)
        return std::nullopt;
    return static_cast<std::size_t>(entry);
}

AbilityDropTarget::AbilityDropTarget(std::size_t entries, std::function<void(std::size_t)> drop,
                                     QWidget* parent)
    : QFrame(parent), entries_(entries), drop_(std::move(drop)) {
    setAcceptDrops(true);
}

void AbilityDropTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasFormat(poolEntryFormat))
        return event->ignore();
    event->acceptProposedAction();
    lightUp(true);
}

void AbilityDropTarget::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasFormat(poolEntryFormat))
        return event->ignore();
    event->acceptProposedAction();
}

void AbilityDropTarget::dragLeaveEvent(QDragLeaveEvent*) {
    lightUp(false);
}

void AbilityDropTarget::dropEvent(QDropEvent* event) {
    lightUp(false);
    if (!event->mimeData()->hasFormat(poolEntryFormat))
        return event->ignore();
    event->acceptProposedAction();
    if (const auto entry = poolEntryOf(event->mimeData(), entries_))
        drop_(*entry);
}

// The row's labels take the text colour that goes with the background.
void AbilityDropTarget::lightUp(bool on) {
    setBackgroundRole(on ? QPalette::Highlight : QPalette::Window);
    setAutoFillBackground(on);
}

} // namespace quillmere
