// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quillmere {

// The engine, the record and the roll log have no Qt, yet their words are
// shown in the user's language. They mark a word where it is written, with
// trNoop() in a table or translated() where it is used, both of which lupdate
// reads as Qt's own (see the translations' CMake call), and a Qt layer
// installs the translator that finds the word's translation. Until one is
// installed, and for a word it does not know, a word stands as written, in
// English. A word kept in a character file is kept as written, so that the
// file opens in any language, and translated only where it is shown.

// Translates the text of a context; where n is not negative, it chooses the
// plural form for n and puts n in place of %n.
using Translator = std::string (*)(const char* context, const char* text, int n);
void installTranslator(Translator translator);

// Marks a table's word for lupdate; the word as written, to be translated
// where it is shown with translated() and the same context.
constexpr std::string_view trNoop(const char* /*context*/, std::string_view text) {
    return text;
}

// The text in the user's language. The view stays good while the program
// runs, as a table's own words do, so a record may hold it.
std::string_view translated(const char* context, std::string_view text);

// The text in the user's language for a count: "%n times" with n in it. The
// comment, always null, stands where Qt's translate() has its
// disambiguation, so that lupdate reads the count as the plural's.
std::string translated(const char* context, const char* text, const char* comment, int n);

// A text made of translated words, kept as long as the program runs (once,
// however often it is made), for a view that must last as a table's words do.
std::string_view lasting(std::string_view text);

// The pattern with %1, %2 … replaced by the texts in order, as QString::arg
// does, for a sentence whose words a translation may put in another order.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> texts);

// A constant word of a context that is read as text in the user's language
// each time it is read, so that it stands where a std::string_view did.
struct Translatable {
    const char* context;
    const char* text;
    // NOLINTNEXTLINE(google-explicit-constructor): read wherever a text is
    operator std::string_view() const { return translated(context, text); }
};

// Marks a constant word for lupdate.
constexpr Translatable trWord(const char* context, const char* text) {
    return {context, text};
}

} // namespace quillmere
