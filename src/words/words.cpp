// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/words.h"

#include <atomic>
#include <map>
#include <mutex>

namespace quillmere {
namespace {

std::atomic<Translator> installed{nullptr};

// Each translation is kept for as long as the program runs, so that the views
// handed out stay good; a new translator starts a new generation of them
// rather than overwriting what a record may still show.
struct Kept {
    std::mutex mutex;
    unsigned generation = 0;
    std::map<std::string, std::string, std::less<>> texts;
};

Kept& kept() {
    static Kept words;
    return words;
}

} // namespace

void installTranslator(Translator translator) {
    Kept& words = kept();
    const std::scoped_lock lock(words.mutex);
    ++words.generation;
    installed = translator;
}

std::string_view translated(const char* context, std::string_view text) {
    const Translator translator = installed;
    if (!translator)
        return text;
    Kept& words = kept();
    const std::scoped_lock lock(words.mutex);
    std::string key = std::to_string(words.generation);
    key += '\x04';
    key += context;
    key += '\x04';
    const std::size_t textStart = key.size();
    key += text;
    const auto found = words.texts.find(key);
    if (found != words.texts.end())
        return found->second;
    std::string translation = translator(context, key.c_str() + textStart, -1);
    // An untranslated word keeps the table's own text, and no copy of it.
    if (translation == text)
        return text;
    return words.texts.emplace(std::move(key), std::move(translation)).first->second;
}

std::string translated(const char* context, const char* text, const char* /*comment*/, int n) {
    if (const Translator translator = installed)
        return translator(context, text, n);
    std::string said(text);
    if (const std::size_t at = said.find("%n"); at != std::string::npos)
        said.replace(at, 2, std::to_string(n));
    return said;
}

std::string_view lasting(std::string_view text) {
    Kept& words = kept();
    const std::scoped_lock lock(words.mutex);
    std::string key = "\x04";
    key += text;
    return words.texts.try_emplace(std::move(key), text).first->second;
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> texts) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < texts.size()) {
            out += *(texts.begin() + index);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace quillmere
