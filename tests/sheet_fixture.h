// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sheet with its rules attached, and a record of every change it reports.
#include "rules/ability_rules.h"
#include "sheet/sheet.h"

#include <QMetaType>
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
        std::size_t count = 0;
        for (const auto changed : changes)
            count += changed == field ? 1 : 0;
        return count;
    }
};
