// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/control_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quillmere {

// What screen readers and tooltips say about the controls. The captions stay
// as short as the layout needs; the full words live here.

// The label beside each box or picker, whose caption is the box's accessible name.
struct BoxLabel {
    std::string_view box;
    std::string_view label;
};

inline constexpr std::array boxLabels{
    BoxLabel{"PCRace", "Label8"}, BoxLabel{"PCClass", "Label20"}, BoxLabel{"STG", "Label1"},
    BoxLabel{"DEX", "Label3"},    BoxLabel{"CON", "Label5"},      BoxLabel{"INL", "Label2"},
    BoxLabel{"WIS", "Label4"},    BoxLabel{"CHA", "Label6"},      BoxLabel{"COM", "Label7"},
    BoxLabel{"STPD", "Label25"},  BoxLabel{"STHP", "Label14"},    BoxLabel{"STDA", "Label15"},
    BoxLabel{"STWA", "Label16"},  BoxLabel{"STMP", "Label17"},    BoxLabel{"STOD", "Label18"},
    BoxLabel{"STBL", "Label19"},  BoxLabel{"DXRA", "Label22"},    BoxLabel{"DXMA", "Label23"},
    BoxLabel{"DXDA", "Label24"},  BoxLabel{"CNHP", "Label26"},    BoxLabel{"CNSS", "Label27"},
    BoxLabel{"CNRS", "Label28"},  BoxLabel{"CNPS", "Label29"},    BoxLabel{"INNL", "Label30"},
    BoxLabel{"INML", "Label31"},  BoxLabel{"INCL", "Label32"},    BoxLabel{"INMS", "Label33"},
    BoxLabel{"INII", "Label34"},  BoxLabel{"PCHP", "Label35"},    BoxLabel{"Text1", "Label36"},
};

// The step-state boxes have no label on the sheet; these name them instead.
struct BoxDescription {
    std::string_view box;
    std::string_view name;
};

inline constexpr std::array unlabelledBoxes{
    BoxDescription{"RAFLG", "Race chosen"},    BoxDescription{"PCRaceT", "Accepted race"},
    BoxDescription{"CLFLG", "Class chosen"},   BoxDescription{"PCClassT", "Accepted class"},
    BoxDescription{"CLCAT", "Class category"},
};

// Full words for shortened captions, shown on the label and on its box.
struct CaptionTip {
    std::string_view label;
    std::string_view tip;
};

inline constexpr std::array captionTips{
    CaptionTip{"Label1", "Strength"},
    CaptionTip{"Label3", "Dexterity"},
    CaptionTip{"Label5", "Constitution"},
    CaptionTip{"Label2", "Intelligence"},
    CaptionTip{"Label4", "Wisdom"},
    CaptionTip{"Label6", "Charisma"},
    CaptionTip{"Label7", "Comeliness"},
    CaptionTip{"Label25", "Strength percentile, 1 to 100, for a fighting class with Strength 18"},
    CaptionTip{"Label14", "Hit probability adjustment"},
    CaptionTip{"Label15", "Damage adjustment"},
    CaptionTip{"Label16", "Weight allowance"},
    CaptionTip{"Label17", "Maximum press"},
    CaptionTip{"Label19", "Bend bars / lift gates, percent"},
    CaptionTip{"Label22", "Reaction adjustment"},
    CaptionTip{"Label23", "Missile attack adjustment"},
    CaptionTip{"Label24", "Defensive adjustment"},
    CaptionTip{"Label26", "Hit point adjustment"},
    CaptionTip{"Label27", "System shock survival, percent"},
    CaptionTip{"Label28", "Resurrection survival, percent"},
    CaptionTip{"Label29", "Poison saving throw adjustment"},
    CaptionTip{"Label30", "Number of languages"},
    CaptionTip{"Label31", "Maximum spell level"},
    CaptionTip{"Label32", "Chance to learn a spell, percent"},
    CaptionTip{"Label33", "Maximum number of spells per level"},
};

consteval bool everyBoxIsNamedOnce() {
    for (const ControlRow& row : controlTable) {
        if (!showsField(row.kind))
            continue;
        std::size_t names = 0;
        for (const BoxLabel& entry : boxLabels)
            if (entry.box == row.name) {
                const auto label = controlIndex(entry.label);
                if (!label || controlTable[*label].kind != ControlKind::Label)
                    return false;
                ++names;
            }
        for (const BoxDescription& entry : unlabelledBoxes)
            if (entry.box == row.name)
                ++names;
        if (names != 1)
            return false;
    }
    return boxLabels.size() + unlabelledBoxes.size() == fieldCount;
}
static_assert(everyBoxIsNamedOnce());

consteval bool tipsBelongToLabels() {
    for (const CaptionTip& entry : captionTips) {
        const auto index = controlIndex(entry.label);
        if (!index || controlTable[*index].kind != ControlKind::Label)
            return false;
    }
    return true;
}
static_assert(tipsBelongToLabels());

} // namespace quillmere
