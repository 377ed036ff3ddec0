// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/numbers.h"
#include "sheet/sheet.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace quillmere {

// The test of one table row on the reading of its key field: equal to one of
// a few whole numbers, or strictly between two bounds (minus a few exceptions).
class KeyTest {
public:
    static constexpr std::size_t maxValues = 8;

    static constexpr KeyTest equalTo(std::initializer_list<int> values) {
        KeyTest test;
        test.addValues(values);
        return test;
    }
    static constexpr KeyTest between(int low, int high, std::initializer_list<int> except = {}) {
        KeyTest test;
        test.isRange_ = true;
        test.low_ = low;
        test.high_ = high;
        test.addValues(except);
        return test;
    }

    constexpr bool holds(double key) const {
        bool listed = false;
        for (std::size_t i = 0; i < count_; ++i)
            listed = listed || key == values_[i];
        return isRange_ ? (key > low_ && key < high_ && !listed) : listed;
    }

private:
    constexpr KeyTest() = default;
    constexpr void addValues(std::initializer_list<int> values) {
        for (const int value : values)
            values_[count_++] = value; // more than maxValues fails to compile
    }

    bool isRange_ = false;
    int low_ = 0;
    int high_ = 0;
    std::array<int, maxValues> values_{};
    std::size_t count_ = 0;
};

constexpr KeyTest equalTo(std::initializer_list<int> values) {
    return KeyTest::equalTo(values);
}
constexpr KeyTest between(int low, int high, std::initializer_list<int> except = {}) {
    return KeyTest::between(low, high, except);
}

template <std::size_t Columns> struct Row {
    KeyTest test;
    std::array<std::string_view, Columns> texts;
};

// A rule table: the key field, the derived fields each row writes (in order),
// and the rows. Applying it tests every row in order, with no early exit; each
// row that holds writes its texts, so where two rows hold the later one wins.
// A key with no strict reading holds no row, and a key that holds no row
// leaves the derived fields as they were.
template <std::size_t Columns, std::size_t Rows> struct RuleTable {
    Field key;
    std::array<Field, Columns> columns;
    std::array<Row<Columns>, Rows> rows;
};

// True when a row held, and so wrote its texts.
template <std::size_t Columns, std::size_t Rows>
bool apply(Sheet& sheet, const RuleTable<Columns, Rows>& table) {
    const std::optional<double> key = strictReading(sheet.text(table.key));
    if (!key)
        return false;
    bool wrote = false;
    for (const auto& row : table.rows) {
        if (!row.test.holds(*key))
            continue;
        for (std::size_t column = 0; column < Columns; ++column)
            sheet.write(table.columns[column], row.texts[column]);
        wrote = true;
    }
    return wrote;
}

// The row whose texts a key leaves on the sheet: the last one that holds.
template <std::size_t Columns, std::size_t Rows>
constexpr const Row<Columns>* rowShownFor(const RuleTable<Columns, Rows>& table, double key) {
    const Row<Columns>* shown = nullptr;
    for (const auto& row : table.rows)
        if (row.test.holds(key))
            shown = &row;
    return shown;
}

// Tables whose cells are all numbers must hold them as integer text.
template <std::size_t Columns, std::size_t Rows>
consteval bool allIntegerText(const RuleTable<Columns, Rows>& table) {
    for (const auto& row : table.rows)
        for (const auto text : row.texts)
            if (!isIntegerText(text))
                return false;
    return true;
}

} // namespace quillmere
