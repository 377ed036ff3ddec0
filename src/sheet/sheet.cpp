#include "sheet/sheet.h"

#include <utility>

namespace quillmere {

Sheet::Sheet() {
    for (const auto& entry : fieldInfos)
        texts_[indexOf(entry.field)] = entry.initialText;
}

void Sheet::write(Field field, std::string text) {
    texts_[indexOf(field)] = std::move(text);
    for (const auto& listener : listeners_)
        listener(field);
    if (const Rule rule = rules_[indexOf(field)])
        rule(*this);
}

} // namespace quillmere
