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
    for (const auto& [id, listener] : listeners_)
        listener(field);
    if (const Rule rule = rules_[indexOf(field)])
        rule(*this);
}

Sheet::ListenerId Sheet::addListener(Listener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Sheet::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

} // namespace quillmere
