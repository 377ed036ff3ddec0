#include "sheet/sheet.h"

namespace quillmere {

Sheet::Sheet() {
    for (const auto& entry : fieldInfos)
        texts_[indexOf(entry.field)] = entry.initialText;
}

void Sheet::write(Field field, std::string text) {
    // Swap rather than move-assign: assigning a short text would keep the old
    // text's buffer, so a pasted megabyte would stay allocated after it is gone.
    texts_[indexOf(field)].swap(text);
    for (const auto& listener : listeners_)
        listener(field);
    if (const Rule rule = rules_[indexOf(field)])
        rule(*this);
}

} // namespace quillmere
