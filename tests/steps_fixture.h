// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scripted stand-ins for the message box and the random source, and a sheet
// with abilities set in one line, for the step tests.
#include "sheet_fixture.h"
#include "steps/message_box.h"
#include "steps/random_source.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Records every reseed and draw; draws come from a script.
struct ScriptedRandom final : quillmere::RandomSource {
    std::deque<float> script;
    std::vector<std::string>* events = nullptr; // shared with a sheet listener, if set
    int reseeds = 0;
    int draws = 0;

    explicit ScriptedRandom(std::deque<float> draws_ = {}) : script(std::move(draws_)) {}
    void reseed() override {
        ++reseeds;
        if (events)
            events->push_back("reseed");
    }
    float draw() override {
        ++draws;
        if (events)
            events->push_back("draw");
        if (script.empty())
            return 0.5f;
        const float next = script.front();
        script.pop_front();
        return next;
    }
};

// Records every message; runs onShow while the box would be open.
struct RecordingMessages final : quillmere::MessageBox {
    std::vector<std::string> shown;
    std::function<void()> onShow;

    void show(std::string_view text) override {
        shown.emplace_back(text);
        if (onShow)
            onShow();
    }
};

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
