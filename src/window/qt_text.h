// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <string_view>

namespace quillmere {

// A list of the program's own names (UTF-8) for a widget that lists them.
template <std::size_t N> QStringList qtTexts(const std::array<std::string_view, N>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(N));
    for (const std::string_view text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// A class of several ("Fighter/Mage/Thief") kept on one line where a list of
// classes wraps: a word joiner after each slash, where a line may break.
inline QString keptWhole(QString entry) {
    return entry.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
}

} // namespace quillmere
