// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sheet with its rules attached, and a record of every change it reports.
#include "rules/ability_rules.h"
#include "sheet/sheet.h"

#include <QByteArrayList>
#include <QMetaType>
#include <algorithm>
#include <span>
#include <vector>

Q_DECLARE_METATYPE(quillmere::Field)

struct RecordedSheet {
    quillmere::Sheet sheet;
    std::vector<quillmere::Field> changes;

    RecordedSheet() {
        quillmere::attachAbilityRules(sheet);
        sheet.addListener([this](quillmere::Field field) { changes.push_back(field); });
    }
    RecordedSheet(const RecordedSheet&) = delete;
    RecordedSheet& operator=(const RecordedSheet&) = delete;

    std::size_t changesOf(quillmere::Field field) const {
        return static_cast<std::size_t>(std::ranges::count(changes, field));
    }
};

// The fields' texts joined by blanks, to compare a table row in one line.
inline QByteArray textsOf(const quillmere::Sheet& sheet, std::span<const quillmere::Field> fields) {
    QByteArrayList texts;
    for (const quillmere::Field field : fields)
        texts.append(QByteArray::fromStdString(sheet.text(field)));
    return texts.join(' ');
}
