// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dice the steps are handed, and a sheet with
// abilities set in one line, for the step tests.
#include "scripted_random.h"
#include "sheet_fixture.h"

#include <QStringList>
#include <string>

// "STG DEX CON INL WIS CHA" as blank-separated texts; "_" stands for empty.
inline void setAbilities(quillmere::Sheet& sheet, const QString& abilities) {
    using quillmere::Field;
    const Field order[] = {Field::STG, Field::DEX, Field::CON, Field::INL, Field::WIS, Field::CHA};
    const QStringList texts = abilities.split(' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < texts.size() && i < 6; ++i)
        sheet.write(order[i], texts[i] == "_" ? std::string() : texts[i].toStdString());
}

inline QString abilitiesOf(const quillmere::Sheet& sheet) {
    using quillmere::Field;
    QStringList texts;
    for (const Field field :
         {Field::STG, Field::DEX, Field::CON, Field::INL, Field::WIS, Field::CHA}) {
        const auto& text = sheet.text(field);
        texts << (text.empty() ? QStringLiteral("_") : QString::fromStdString(text));
    }
    return texts.join(' ');
}
