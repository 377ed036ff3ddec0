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
    note(field, std::move(text)); // the old text
    tell(field);
    if (const Rule rule = rules_[indexOf(field)])
        rule(*this);
}

void Sheet::load(Texts texts) {
    texts_.swap(texts); // the old texts go with the argument
    for (const auto& entry : fieldInfos)
        note(entry.field, std::move(texts[indexOf(entry.field)]));
    for (const auto& entry : fieldInfos)
        tell(entry.field);
}

void Sheet::note(Field field, std::string before) {
    if (!recording_ || noted_[indexOf(field)])
        return;
    noted_[indexOf(field)] = true;
    changes_.push_back({field, std::move(before), {}});
}

void Sheet::startRecording() {
    recording_ = true;
    noted_.fill(false);
    changes_.clear();
}

Changes Sheet::stopRecording() {
    recording_ = false;
    Changes changes = std::move(changes_);
    changes_ = {};
    std::erase_if(changes, [this](FieldChange& change) {
        const std::string& now = texts_[indexOf(change.field)];
        if (now == change.before)
            return true;
        change.after = now;
        return false;
    });
    return changes;
}

void Sheet::put(Field field, const std::string& text) {
    std::string copy = text; // swapped in, as write does, so no large buffer stays behind
    texts_[indexOf(field)].swap(copy);
    tell(field);
}

void Sheet::undo(const Changes& changes) {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        put(change->field, change->before);
}

void Sheet::redo(const Changes& changes) {
    for (const FieldChange& change : changes)
        put(change.field, change.after);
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
