// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet.h"

#include <utility>

namespace quillmere {

Sheet::Sheet() {
    for (const auto& entry : fieldInfos)
        texts_[indexOf(entry.field)] = entry.initialText;
}

void Sheet::write(Field field, std::string text) {
    // Swap rather than move-assign: assigning a short text would keep the old
    // text's buffer, so a pasted megabyte would stay allocated after it is gone.
    texts_[indexOf(field)].swap(text);
    tell(field);
    if (const Rule rule = rules_[indexOf(field)])
        rule(*this);
}

void Sheet::load(Texts texts) {
    texts_.swap(texts); // the old texts go with the argument
    for (const auto& entry : fieldInfos)
        tell(entry.field);
}

void Sheet::tell(Field field) {
    // By index and up to the count at the start: a listener may add listeners
    // (the list may move) or remove them (they are only marked until the
    // outermost write is done, so no index shifts under a running loop).
    ++telling_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!listeners_[i].removed)
            (*listeners_[i].listener)(field);
    if (--telling_ == 0)
        std::erase_if(listeners_, [](const ListenerEntry& entry) { return entry.removed; });
}

Sheet::ListenerId Sheet::addListener(Listener listener) {
    listeners_.push_back({nextListenerId_, std::make_unique<Listener>(std::move(listener))});
    return nextListenerId_++;
}

void Sheet::removeListener(ListenerId id) {
    for (ListenerEntry& entry : listeners_)
        if (entry.id == id)
            entry.removed = true;
    if (telling_ == 0)
        std::erase_if(listeners_, [](const ListenerEntry& entry) { return entry.removed; });
}

} // namespace quillmere
