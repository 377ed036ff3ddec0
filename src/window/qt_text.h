// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <string_view>

namespace quillmere {

// Field texts and captions are UTF-8.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <std::size_t N> QStringList qtTexts(const std::array<std::string_view, N>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(N));
    for (const std::string_view text : texts)
        list.append(qtText(text));
    return list;
}

} // namespace quillmere
