// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/field.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// The character sheet: one text per field and nothing else.
//
// A write stores the text, tells every listener, then runs the field's rule
// (if it has one) before returning, so a writer that reads a derived field
// right after writing its key sees the new value. Rules write derived fields
// only, which have no rule, so a write nests at most one level deep.
//
// A write of the text a field already holds is still a change: it tells the
// listeners and reruns the rule, so a derived row that something else
// overwrote since is refreshed.

// What one use of the sheet (a step, an edit, a file opened) changed: each
// field it changed, with its text before and after, in the order first written.
struct FieldChange {
    Field field;
    std::string before;
    std::string after;
};
using Changes = std::vector<FieldChange>;

class Sheet {
public:
    using Rule = void (*)(Sheet&);
    using Listener = std::function<void(Field)>;
    using ListenerId = std::size_t;
    using Texts = std::array<std::string, fieldCount>;

    // Every field starts with its initial text; nothing runs for them.
    Sheet();

    const std::string& text(Field field) const { return texts_[indexOf(field)]; }
    const Texts& texts() const { return texts_; }

    void write(Field field, std::string text);
    void write(Field field, std::string_view text) { write(field, std::string(text)); }
    void write(Field field, const char* text) { write(field, std::string(text)); }

    // Puts a whole sheet in place at once, as a file holds it: every field
    // takes its text and the listeners hear of each, but no rule runs, so a
    // derived text that differs from its table (a user's own) stays as it is.
    void load(Texts texts);

    // Notes what the writes and loads from now on change, until stopRecording
    // gives it: each field's text before its first write and after its last.
    // A field whose text ends as it began is left out, so a use that changed
    // nothing gives nothing. The old texts are kept, not copied.
    void startRecording();
    Changes stopRecording();
    bool recording() const { return recording_; }

    // Puts a use's changes back (each field's text before) or in again (after),
    // as load does: the listeners hear of each field, no rule runs.
    void undo(const Changes& changes);
    void redo(const Changes& changes);

    void setRule(Field field, Rule rule) { rules_[indexOf(field)] = rule; }
    // A listener stays until removed; a view that goes before the sheet removes its own.
    // Listeners may add and remove listeners, themselves included, while they are
    // told of a change: one added then hears from the next write on, one removed
    // hears nothing more.
    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);

private:
    struct ListenerEntry {
        ListenerId id;
        // On the heap, so a listener running while the list grows stays put.
        std::unique_ptr<Listener> listener;
        bool removed = false;
    };
    void tell(Field field);
    void note(Field field, std::string before);
    void put(Field field, const std::string& text);

    Texts texts_;
    bool recording_ = false;
    std::array<bool, fieldCount> noted_{};
    Changes changes_;
    std::array<Rule, fieldCount> rules_{};
    std::vector<ListenerEntry> listeners_;
    ListenerId nextListenerId_ = 0;
    int telling_ = 0; // depth of nested writes telling the listeners
};

} // namespace quillmere
