// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/field.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// The sheet window, described the way its layout was drawn: every control by
// name, kind, place in twips, caption or initial text and look. The window is
// built from this table by one loop; nothing is placed outside it.

inline constexpr int twipsPerPixel = 15; // a twip is 1/1440 inch: 15 to a pixel at 96 dpi

struct SheetFrame {
    std::string_view caption;
    int left;   // twips from the left of the screen
    int top;    // twips from the top of the screen
    int width;  // outer size as drawn; the client area is sized to the controls instead,
    int height; // because this one cuts off the bottom of Shape2
};

inline constexpr SheetFrame sheetFrame{"Quillmere", 1215, 1785, 11010, 8715};

enum class ControlKind : unsigned char { Label, TextBox, Picker, Button, Shape, Line };

// Left, top, width, height in twips. A line is stored as the box from its first
// end point to its second.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

constexpr Twips lineFrom(int x1, int y1, int x2, int y2) {
    return {x1, y1, x2 - x1, y2 - y1};
}

enum LookFlag : unsigned { Plain = 0, Bold = 1, Centred = 2, Hidden = 4 };

struct Look {
    double points; // 0: the window's default font
    unsigned flags;
};

inline constexpr Look plain{0, Plain};

// The window's default font, for controls without a font of their own.
inline constexpr double defaultPoints = 8.25;

struct ControlRow {
    std::string_view name; // also the object name, and the field name of a box or picker
    ControlKind kind;
    Twips place;
    std::string_view text; // caption, or the initial text of a box or picker
    Look look;
};

inline constexpr auto controlTable = [] {
    using enum ControlKind;
    // One row per control, as the layout lists them.
    // clang-format off
    return std::array{
        // Pickers and the step-state line under them
        ControlRow{"Label8", Label, {120, 120, 735, 255}, "Race", {9.75, Bold}},
        ControlRow{"PCRace", Picker, {840, 120, 2415, 315}, "Select Race", plain},
        ControlRow{"Label20", Label, {3600, 120, 735, 255}, "Class", {9.75, Bold}},
        ControlRow{"PCClass", Picker, {4320, 120, 2775, 315}, "Select Class", plain},
        ControlRow{"Line1", Line, lineFrom(120, 480, 10080, 480), "", plain},
        ControlRow{"RAFLG", TextBox, {2280, 600, 255, 285}, "0", plain},
        ControlRow{"PCRaceT", TextBox, {2640, 600, 615, 285}, "", plain},
        ControlRow{"CLFLG", TextBox, {4320, 600, 255, 285}, "0", plain},
        ControlRow{"PCClassT", TextBox, {4680, 600, 1695, 285}, "", plain},
        ControlRow{"CLCAT", TextBox, {6480, 600, 615, 285}, "0", plain},
        // Abilities
        ControlRow{"Shape1", Shape, {120, 600, 2055, 3615}, "", plain},
        ControlRow{"Label10", Label, {240, 720, 1095, 495}, "Character Statistics", {9.75, Bold}},
        ControlRow{"Label1", Label, {240, 1320, 615, 375}, "STR", {9.75, Bold}},
        ControlRow{"STG", TextBox, {840, 1320, 495, 375}, "", {9.75, Centred}},
        ControlRow{"Label3", Label, {240, 1800, 615, 375}, "DEX", {9.75, Bold}},
        ControlRow{"DEX", TextBox, {840, 1800, 495, 375}, "", {9.75, Centred}},
        ControlRow{"Label5", Label, {240, 2280, 615, 375}, "CON", {9.75, Bold}},
        ControlRow{"CON", TextBox, {840, 2280, 495, 375}, "", {9.75, Centred}},
        ControlRow{"Label2", Label, {240, 2760, 615, 375}, "INT", {9.75, Bold}},
        ControlRow{"INL", TextBox, {840, 2760, 495, 375}, "", {9.75, Centred}},
        ControlRow{"Label4", Label, {240, 3240, 615, 375}, "WIS", {9.75, Bold}},
        ControlRow{"WIS", TextBox, {840, 3240, 495, 375}, "", {9.75, Centred}},
        ControlRow{"Label6", Label, {240, 3720, 615, 375}, "CHA", {9.75, Bold}},
        ControlRow{"CHA", TextBox, {840, 3720, 495, 375}, "", {9.75, Centred}},
        ControlRow{"Label7", Label, {240, 4320, 615, 375}, "COM", {9.75, Bold | Hidden}},
        ControlRow{"COM", TextBox, {840, 4320, 495, 375}, "", {9.75, Centred | Hidden}},
        // Strength row
        ControlRow{"Label25", Label, {1440, 1320, 135, 375}, "/", {13.5, Plain}},
        ControlRow{"STPD", TextBox, {1560, 1320, 495, 375}, "", {9.75, Plain}},
        ControlRow{"Label14", Label, {2280, 1320, 495, 375}, "Hit Prob", plain},
        ControlRow{"STHP", TextBox, {2760, 1320, 495, 375}, "", plain},
        ControlRow{"Label15", Label, {3480, 1320, 495, 375}, "Dam Adj", plain},
        ControlRow{"STDA", TextBox, {3840, 1320, 495, 375}, "", plain},
        ControlRow{"Label16", Label, {4560, 1320, 495, 375}, "Wgt Allow", plain},
        ControlRow{"STWA", TextBox, {5040, 1320, 495, 375}, "", plain},
        ControlRow{"Label17", Label, {5760, 1320, 495, 375}, "Max Press", plain},
        ControlRow{"STMP", TextBox, {6240, 1320, 495, 375}, "", plain},
        ControlRow{"Label18", Label, {6960, 1320, 495, 375}, "Open Doors", plain},
        ControlRow{"STOD", TextBox, {7440, 1320, 495, 375}, "", plain},
        ControlRow{"Label19", Label, {8160, 1320, 975, 375}, "Bend Bars / Lift Gates", plain},
        ControlRow{"STBL", TextBox, {9120, 1320, 375, 375}, "", plain},
        // Centred: its left pixel lies under STBL, which would cut the "%".
        ControlRow{"Label21", Label, {9480, 1320, 255, 375}, "%", {12, Centred}},
        // Dexterity row
        ControlRow{"Label22", Label, {2280, 1800, 495, 375}, "Reac Adj", plain},
        ControlRow{"DXRA", TextBox, {2760, 1800, 495, 375}, "", plain},
        ControlRow{"Label23", Label, {4320, 1800, 735, 375}, "Miss Atk Adj", plain},
        ControlRow{"DXMA", TextBox, {5040, 1800, 495, 375}, "", plain},
        ControlRow{"Label24", Label, {6960, 1800, 495, 375}, "Def Adj", plain},
        ControlRow{"DXDA", TextBox, {7440, 1800, 495, 375}, "", plain},
        // Constitution row
        ControlRow{"Label26", Label, {2280, 2280, 375, 375}, "HP Adj", plain},
        ControlRow{"CNHP", TextBox, {2760, 2280, 495, 375}, "", plain},
        ControlRow{"Label27", Label, {4320, 2280, 615, 375}, "System Shock", plain},
        ControlRow{"CNSS", TextBox, {5040, 2280, 495, 375}, "", plain},
        ControlRow{"Label28", Label, {5760, 2280, 495, 375}, "Ress Surv", plain},
        ControlRow{"CNRS", TextBox, {6240, 2280, 495, 375}, "", plain},
        ControlRow{"Label29", Label, {6960, 2280, 375, 375}, "Pois Save", plain},
        ControlRow{"CNPS", TextBox, {7440, 2280, 495, 375}, "", plain},
        // Intelligence row
        ControlRow{"Label30", Label, {2280, 2760, 375, 375}, "# of Lang", plain},
        ControlRow{"INNL", TextBox, {2760, 2760, 495, 375}, "", plain},
        // 645 twips wide rather than 615: "Spell Lvl" needs the extra two pixels
        // to share a line, and three lines do not fit.
        ControlRow{"Label31", Label, {4320, 2760, 645, 375}, "Max Spell Lvl", plain},
        ControlRow{"INML", TextBox, {5040, 2760, 495, 375}, "", plain},
        ControlRow{"Label32", Label, {5760, 2760, 495, 375}, "Chanc Lrn Sp", plain},
        ControlRow{"INCL", TextBox, {6240, 2760, 495, 375}, "", plain},
        ControlRow{"Label33", Label, {6960, 2760, 495, 375}, "Max # Spells", plain},
        ControlRow{"INMS", TextBox, {7440, 2760, 495, 375}, "", plain},
        ControlRow{"Label34", Label, {8160, 2760, 735, 375}, "Illusion Immunity", plain},
        ControlRow{"INII", TextBox, {8880, 2760, 855, 375}, "", plain},
        // Hit points and gold
        ControlRow{"Shape3", Shape, {120, 4800, 1335, 2295}, "", plain},
        ControlRow{"Label35", Label, {240, 4920, 615, 375}, "Hit Points", {8.25, Bold}},
        ControlRow{"PCHP", TextBox, {840, 4920, 495, 375}, "0", plain},
        ControlRow{"Line2", Line, lineFrom(120, 5400, 1440, 5400), "", plain},
        ControlRow{"Label36", Label, {240, 5520, 615, 375}, "Gold Pieces", {8.25, Bold}},
        ControlRow{"Text1", TextBox, {840, 5520, 495, 375}, "0", plain},
        // The three steps
        ControlRow{"Shape2", Shape, {7200, 5520, 3735, 3015}, "", plain},
        ControlRow{"Label11", Label, {8160, 6000, 1095, 495}, "Step One: Click - - - - >", {9.75, Plain}},
        ControlRow{"Command1", Button, {9240, 6120, 1575, 495}, "Generate Statistics", plain},
        ControlRow{"Label12", Label, {7320, 6720, 1935, 495}, "Step Two: Choose a race and Click - - - - >", {9.75, Plain}},
        ControlRow{"Command2", Button, {9240, 6840, 1575, 495}, "Racial Adjustment", plain},
        ControlRow{"Label13", Label, {7320, 7440, 1935, 495}, "Step Three: Choose a class and Click - - >", {9.75, Plain}},
        ControlRow{"Command3", Button, {9240, 7560, 1575, 495}, "Class Adjustment", plain},
    };
    // clang-format on
}();

// Keyboard order. COM keeps its place between CHA and Command1 although,
// hidden, it never takes the focus.
inline constexpr std::array<std::string_view, 38> keyboardOrder{
    "STG",      "INL",    "DEX",      "WIS",     "CON",   "CHA",   "COM",  "Command1",
    "Command2", "PCRace", "Command3", "RAFLG",   "STHP",  "STDA",  "STWA", "STMP",
    "STOD",     "STBL",   "PCRaceT",  "PCClass", "DXRA",  "DXMA",  "DXDA", "STPD",
    "CNHP",     "CNSS",   "CNRS",     "CNPS",    "INNL",  "INML",  "INCL", "INMS",
    "INII",     "CLFLG",  "PCClassT", "PCHP",    "Text1", "CLCAT",
};

inline constexpr std::string_view firstFocus = "STG";

constexpr std::optional<std::size_t> controlIndex(std::string_view name) {
    for (std::size_t i = 0; i < controlTable.size(); ++i)
        if (controlTable[i].name == name)
            return i;
    return std::nullopt;
}

constexpr bool showsField(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::Picker;
}

constexpr bool takesFocus(ControlKind kind) {
    return showsField(kind) || kind == ControlKind::Button;
}

// Mistakes in the table that would otherwise only show on the screen.
consteval bool controlTableIsConsistent() {
    for (std::size_t i = 0; i < controlTable.size(); ++i) {
        const ControlRow& row = controlTable[i];
        if (controlIndex(row.name) != i) // names are unique
            return false;
        const Twips& t = row.place;
        if (t.left % twipsPerPixel || t.top % twipsPerPixel || t.width % twipsPerPixel ||
            t.height % twipsPerPixel)
            return false; // every edge falls on a whole pixel
        if (row.kind == ControlKind::Line ? (t.width != 0 && t.height != 0)
                                          : (t.width <= 0 || t.height <= 0))
            return false; // lines run straight across or down
        if (showsField(row.kind) != fieldNamed(row.name).has_value())
            return false; // boxes and pickers, and only they, show a field
        if (showsField(row.kind) && row.text != info(*fieldNamed(row.name)).initialText)
            return false; // and start with the sheet's initial text
    }
    std::size_t boxes = 0;
    for (const ControlRow& row : controlTable)
        if (showsField(row.kind))
            ++boxes;
    return boxes == fieldCount; // every field is shown
}
static_assert(controlTableIsConsistent());

consteval bool keyboardOrderIsComplete() {
    std::size_t focusable = 0;
    for (const ControlRow& row : controlTable)
        if (takesFocus(row.kind))
            ++focusable;
    if (focusable != keyboardOrder.size())
        return false;
    for (std::size_t i = 0; i < keyboardOrder.size(); ++i) {
        const auto index = controlIndex(keyboardOrder[i]);
        if (!index || !takesFocus(controlTable[*index].kind))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (keyboardOrder[j] == keyboardOrder[i])
                return false;
    }
    return true;
}
static_assert(keyboardOrderIsComplete());

} // namespace quillmere
