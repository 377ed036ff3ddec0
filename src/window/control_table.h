// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/field.h"
#include "steps/step.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// The sheet window, described the way its layout was drawn: every control by
// name, kind, place in twips, caption and look, with all the window needs to
// wire it: the field a box shows or a label captions, the control's place in
// the keyboard order, and the step a button runs. The window is built from this
// table by one loop; nothing is placed or wired outside it.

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

// Lowered: a caption over its box sits on the box, however many lines it takes.
enum LookFlag : unsigned { Plain = 0, Bold = 1, Centred = 2, Hidden = 4, Lowered = 8 };

struct Look {
    double points; // 0: the window's default font
    unsigned flags;
};

inline constexpr Look plain{0, Plain};

// The window's default font, for controls without a font of their own.
inline constexpr double defaultPoints = 8.25;

struct ControlRow {
    std::string_view name; // the object name; a box's or picker's is its field's name
    ControlKind kind;
    Twips place;
    std::string_view text; // caption, or the initial text of a box's or picker's field
    Look look;
    std::optional<Field> field{}; // the field a box or picker shows, or a label captions
    int keyboardPlace = 0;        // from 1; 0 for controls that take no focus
    Step step = Step::None;       // the step a button runs, or an instruction is about
};

namespace rows {

constexpr ControlRow label(std::string_view name, Twips place, std::string_view text, Look look) {
    return {name, ControlKind::Label, place, text, look};
}

// The label beside a field's box, with the field's caption.
constexpr ControlRow caption(std::string_view name, Twips place, Look look, Field field) {
    return {name, ControlKind::Label, place, info(field).caption, look, field};
}

// The label beside a picker or name box, with the field's caption and a
// mnemonic put in: Alt and the letter take the keyboard to the box.
constexpr ControlRow mnemonicCaption(std::string_view name, Twips place, Look look, Field field,
                                     std::string_view withMnemonic) {
    return {name, ControlKind::Label, place, withMnemonic, look, field};
}

// An instruction beside a step's button.
constexpr ControlRow instruction(std::string_view name, Twips place, std::string_view caption,
                                 Look look, Step step) {
    return {name, ControlKind::Label, place, caption, look, {}, 0, step};
}

constexpr ControlRow box(Field field, Twips place, Look look, int keyboardPlace) {
    return {fieldName(field), ControlKind::TextBox, place, info(field).initialText, look, field,
            keyboardPlace};
}

constexpr ControlRow picker(Field field, Twips place, int keyboardPlace) {
    return {fieldName(field), ControlKind::Picker, place, info(field).initialText, plain, field,
            keyboardPlace};
}

constexpr ControlRow button(std::string_view name, Twips place, std::string_view caption,
                            int keyboardPlace, Step step) {
    return {name, ControlKind::Button, place, caption, plain, {}, keyboardPlace, step};
}

constexpr ControlRow shape(std::string_view name, Twips place) {
    return {name, ControlKind::Shape, place, {}, plain};
}

constexpr ControlRow line(std::string_view name, int x1, int y1, int x2, int y2) {
    return {name, ControlKind::Line, {x1, y1, x2 - x1, y2 - y1}, {}, plain};
}

} // namespace rows

inline constexpr auto controlTable = [] {
    using namespace rows;
    using enum Field;
    using enum Step;
    // One row per control, as the layout lists them.
    // clang-format off
    return std::array{
        // Pickers and the step-state line under them
        mnemonicCaption("Label8", {120, 120, 735, 255}, {9.75, Bold}, PCRace, trNoop("SheetView", "&Race")),
        picker(PCRace, {840, 120, 2415, 315}, 10),
        mnemonicCaption("Label20", {3600, 120, 735, 255}, {9.75, Bold}, PCClass, trNoop("SheetView", "C&lass")),
        picker(PCClass, {4320, 120, 2775, 315}, 20),
        line("Line1", 120, 480, 10080, 480),
        box(RAFLG, {2280, 600, 255, 285}, plain, 12),
        box(PCRaceT, {2640, 600, 615, 285}, plain, 19),
        box(CLFLG, {4320, 600, 255, 285}, plain, 34),
        box(PCClassT, {4680, 600, 1695, 285}, plain, 35),
        box(CLCAT, {6480, 600, 615, 285}, plain, 38),
        // What the step-state boxes hold, under them
        caption("Label66", {2280, 900, 975, 240}, {7.5, Plain}, RAFLG),
        caption("Label67", {4320, 900, 2055, 240}, {7.5, Plain}, CLFLG),
        caption("Label68", {6480, 900, 690, 240}, {7.5, Plain}, CLCAT),
        caption("Label69", {7200, 900, 345, 240}, {7.5, Plain}, HPFLG),
        caption("Label70", {7560, 900, 900, 240}, {7.5, Plain}, RLMETH),
        // Abilities
        shape("Shape1", {120, 600, 2055, 3615}),
        label("Label10", {240, 720, 1095, 495}, trNoop("SheetView", "Character Statistics"), {9.75, Bold}),
        caption("Label1", {240, 1320, 615, 375}, {9.75, Bold}, STG),
        box(STG, {840, 1320, 495, 375}, {9.75, Centred}, 1),
        caption("Label3", {240, 1800, 615, 375}, {9.75, Bold}, DEX),
        box(DEX, {840, 1800, 495, 375}, {9.75, Centred}, 3),
        caption("Label5", {240, 2280, 615, 375}, {9.75, Bold}, CON),
        box(CON, {840, 2280, 495, 375}, {9.75, Centred}, 5),
        caption("Label2", {240, 2760, 615, 375}, {9.75, Bold}, INL),
        box(INL, {840, 2760, 495, 375}, {9.75, Centred}, 2),
        caption("Label4", {240, 3240, 615, 375}, {9.75, Bold}, WIS),
        box(WIS, {840, 3240, 495, 375}, {9.75, Centred}, 4),
        caption("Label6", {240, 3720, 615, 375}, {9.75, Bold}, CHA),
        box(CHA, {840, 3720, 495, 375}, {9.75, Centred}, 6),
        // Hidden, so it never takes the focus; it keeps its place in the order.
        caption("Label7", {240, 4320, 615, 375}, {9.75, Bold | Hidden}, COM),
        box(COM, {840, 4320, 495, 375}, {9.75, Centred | Hidden}, 7),
        // Strength row
        caption("Label25", {1440, 1320, 135, 375}, {13.5, Plain}, STPD),
        box(STPD, {1560, 1320, 495, 375}, {9.75, Plain}, 24),
        caption("Label14", {2220, 1320, 555, 375}, plain, STHP),
        box(STHP, {2760, 1320, 495, 375}, plain, 13),
        caption("Label15", {3300, 1320, 495, 375}, plain, STDA),
        box(STDA, {3840, 1320, 495, 375}, plain, 14),
        caption("Label16", {4560, 1320, 495, 375}, plain, STWA),
        box(STWA, {5040, 1320, 495, 375}, plain, 15),
        caption("Label17", {5760, 1320, 495, 375}, plain, STMP),
        box(STMP, {6240, 1320, 495, 375}, plain, 16),
        caption("Label18", {6900, 1320, 495, 375}, plain, STOD),
        box(STOD, {7440, 1320, 495, 375}, plain, 17),
        caption("Label19", {8160, 1320, 975, 375}, plain, STBL),
        box(STBL, {9120, 1320, 375, 375}, plain, 18),
        // Centred: its left pixel lies under STBL, which would cut the "%".
        label("Label21", {9480, 1320, 255, 375}, trNoop("SheetView", "%"), {12, Centred}),
        // Dexterity row
        caption("Label22", {2220, 1800, 555, 375}, plain, DXRA),
        box(DXRA, {2760, 1800, 495, 375}, plain, 21),
        caption("Label23", {4320, 1800, 735, 375}, plain, DXMA),
        box(DXMA, {5040, 1800, 495, 375}, plain, 22),
        caption("Label24", {6960, 1800, 495, 375}, plain, DXDA),
        box(DXDA, {7440, 1800, 495, 375}, plain, 23),
        // Constitution row
        caption("Label26", {2220, 2280, 435, 375}, plain, CNHP),
        box(CNHP, {2760, 2280, 495, 375}, plain, 25),
        caption("Label27", {4320, 2280, 615, 375}, plain, CNSS),
        box(CNSS, {5040, 2280, 495, 375}, plain, 26),
        caption("Label28", {5595, 2280, 660, 375}, plain, CNRS),
        box(CNRS, {6240, 2280, 495, 375}, plain, 27),
        caption("Label29", {6900, 2280, 495, 375}, plain, CNPS),
        box(CNPS, {7440, 2280, 495, 375}, plain, 28),
        // Intelligence row
        caption("Label30", {2220, 2760, 435, 375}, plain, INNL),
        box(INNL, {2760, 2760, 495, 375}, plain, 29),
        // 645 twips wide rather than 615: "Spell Lvl" needs the extra two pixels
        // to share a line, and three lines do not fit.
        caption("Label31", {4320, 2760, 645, 375}, plain, INML),
        box(INML, {5040, 2760, 495, 375}, plain, 30),
        caption("Label32", {5640, 2760, 600, 375}, plain, INCL),
        box(INCL, {6240, 2760, 495, 375}, plain, 31),
        caption("Label33", {6900, 2760, 540, 375}, plain, INMS),
        box(INMS, {7440, 2760, 495, 375}, plain, 32),
        caption("Label34", {8160, 2760, 735, 375}, plain, INII),
        box(INII, {8880, 2760, 855, 375}, plain, 33),
        // Hit points and gold
        shape("Shape3", {120, 4800, 1335, 2295}),
        caption("Label35", {240, 4920, 615, 375}, {8.25, Bold}, PCHP),
        box(PCHP, {840, 4920, 495, 375}, plain, 36),
        line("Line2", 120, 5400, 1440, 5400),
        caption("Label36", {240, 5520, 615, 375}, {8.25, Bold}, Text1),
        box(Text1, {840, 5520, 495, 375}, plain, 37),
        // The first three steps; the fourth sits below, by the hit point and gold rolls
        shape("Shape2", {7200, 5520, 3735, 3015}),
        instruction("Label11", {8100, 6000, 1155, 495}, trNoop("SheetView", "Step One: Click - - - - >"), {9.75, Plain}, GenerateStatistics),
        button("Command1", {9240, 6120, 1575, 495}, "Generate Statistics", 8, GenerateStatistics),
        instruction("Label12", {7260, 6720, 1995, 495}, trNoop("SheetView", "Step Two: Choose a race and Click - - - - >"), {9.75, Plain}, RacialAdjustment),
        button("Command2", {9240, 6840, 1575, 495}, "Racial Adjustment", 9, RacialAdjustment),
        instruction("Label13", {7260, 7440, 1995, 495}, trNoop("SheetView", "Step Three: Choose a class and Click - - >"), {9.75, Plain}, ClassAdjustment),
        button("Command3", {9240, 7560, 1575, 495}, "Class Adjustment", 11, ClassAdjustment),
        // Who the character is: the alignment beside the class that limits it
        mnemonicCaption("Label37", {7440, 120, 1080, 255}, {9.75, Bold}, PCAlign, trNoop("SheetView", "&Alignment")),
        picker(PCAlign, {8520, 120, 2415, 315}, 41),
        // Line1 carried on under the alignment picker
        line("Line3", 10095, 480, 10920, 480),
        // The hit point and gold step's progress, beside the other steps'
        box(HPFLG, {7200, 600, 255, 285}, plain, 43),
        // The rolling method the abilities came from, beside the steps' progress
        box(RLMETH, {7560, 600, 495, 285}, plain, 44),
        // Saving throws, each caption sitting on its box, and the attack roll in a cell of its own
        shape("Shape4", {2280, 3240, 8655, 1455}),
        label("Label38", {2400, 3360, 1800, 255}, trNoop("SheetView", "Saving Throws"), {9.75, Bold}),
        caption("Label39", {2400, 3615, 1680, 570}, {0, Lowered}, SVPP),
        box(SVPP, {2400, 4200, 495, 375}, plain, 45),
        caption("Label40", {4200, 3615, 960, 570}, {0, Lowered}, SVRS),
        box(SVRS, {4200, 4200, 495, 375}, plain, 46),
        caption("Label41", {5280, 3615, 1080, 570}, {0, Lowered}, SVPE),
        box(SVPE, {5280, 4200, 495, 375}, plain, 47),
        caption("Label42", {6480, 3615, 720, 570}, {0, Lowered}, SVBW),
        box(SVBW, {6480, 4200, 495, 375}, plain, 48),
        caption("Label43", {7320, 3615, 480, 570}, {0, Lowered}, SVSP),
        box(SVSP, {7320, 4200, 495, 375}, plain, 49),
        caption("Label44", {7920, 3615, 1920, 570}, {0, Lowered}, SVRB),
        box(SVRB, {7920, 4200, 1920, 375}, plain, 50),
        line("Line4", 9960, 3240, 9960, 4680),
        caption("Label45", {10080, 3615, 600, 570}, {0, Lowered}, THAC0),
        box(THAC0, {10080, 4200, 495, 375}, plain, 51),
        // The hit point and gold rolls beside their boxes, and their step
        shape("Shape5", {1560, 4800, 5535, 2295}),
        box(HPROLL, {1680, 4920, 5280, 375}, plain, 73),
        box(GPROLL, {1680, 5520, 5280, 375}, plain, 74),
        instruction("Label46", {3540, 6360, 1155, 495}, trNoop("SheetView", "Step Four: Click - - - - >"), {9.75, Plain}, HitPointsAndGold),
        button("Command4", {4680, 6480, 2280, 495}, "Roll Hit Points and Gold", 75, HitPointsAndGold),
        // Name, player and level
        shape("Shape6", {120, 7200, 6975, 1335}),
        mnemonicCaption("Label47", {240, 7440, 1320, 375}, {8.25, Bold}, PCName, trNoop("SheetView", "Character &Name")),
        box(PCName, {1680, 7440, 5280, 375}, plain, 39),
        mnemonicCaption("Label48", {240, 7920, 1320, 375}, {8.25, Bold}, PCPlayer, trNoop("SheetView", "&Player")),
        box(PCPlayer, {1680, 7920, 3480, 375}, plain, 40),
        label("Label49", {6120, 7920, 840, 375}, trNoop("SheetView", "Level 1"), {8.25, Bold}),
        // The highest level the race allows the class, at the end of the pickers' row
        caption("Label50", {11040, 120, 1440, 255}, {9.75, Bold}, MAXLVL),
        box(MAXLVL, {12480, 120, 2160, 315}, plain, 42),
        line("Line5", 10920, 480, 14625, 480),
        // The numbers a first-level character plays with, and the thieving skills
        shape("Shape7", {11040, 600, 3600, 7935}),
        caption("Label51", {11160, 720, 2640, 375}, plain, ARMC),
        box(ARMC, {13920, 720, 495, 375}, plain, 52),
        caption("Label52", {11160, 1200, 2640, 375}, plain, MOVE),
        box(MOVE, {13920, 1200, 495, 375}, plain, 53),
        caption("Label53", {11160, 1680, 2640, 375}, plain, PRWS),
        box(PRWS, {13920, 1680, 495, 375}, plain, 54),
        caption("Label54", {11160, 2160, 2640, 375}, plain, PRNS),
        box(PRNS, {13920, 2160, 495, 375}, plain, 55),
        line("Line6", 11040, 2640, 14625, 2640),
        label("Label55", {11160, 2760, 1560, 375}, trNoop("SheetView", "Thieving Skills"), {9.75, Bold}),
        button("Command5", {12840, 2760, 1680, 375}, trNoop("SheetView", "Thieving Skills\u2026"), 56, None),
        label("Label56", {12840, 3240, 735, 255}, trNoop("SheetView", "Points"), {8.25, Centred}),
        label("Label57", {13920, 3240, 495, 255}, trNoop("SheetView", "%"), {8.25, Centred}),
        caption("Label58", {11160, 3600, 1680, 375}, plain, TSPP),
        box(TPPP, {12960, 3600, 495, 375}, plain, 57),
        box(TSPP, {13920, 3600, 495, 375}, plain, 58),
        caption("Label59", {11160, 4080, 1680, 375}, plain, TSOL),
        box(TPOL, {12960, 4080, 495, 375}, plain, 59),
        box(TSOL, {13920, 4080, 495, 375}, plain, 60),
        caption("Label60", {11160, 4560, 1680, 375}, plain, TSFT),
        box(TPFT, {12960, 4560, 495, 375}, plain, 61),
        box(TSFT, {13920, 4560, 495, 375}, plain, 62),
        caption("Label61", {11160, 5040, 1680, 375}, plain, TSMS),
        box(TPMS, {12960, 5040, 495, 375}, plain, 63),
        box(TSMS, {13920, 5040, 495, 375}, plain, 64),
        caption("Label62", {11160, 5520, 1680, 375}, plain, TSHS),
        box(TPHS, {12960, 5520, 495, 375}, plain, 65),
        box(TSHS, {13920, 5520, 495, 375}, plain, 66),
        caption("Label63", {11160, 6000, 1680, 375}, plain, TSDN),
        box(TPDN, {12960, 6000, 495, 375}, plain, 67),
        box(TSDN, {13920, 6000, 495, 375}, plain, 68),
        caption("Label64", {11160, 6480, 1680, 375}, plain, TSCW),
        box(TPCW, {12960, 6480, 495, 375}, plain, 69),
        box(TSCW, {13920, 6480, 495, 375}, plain, 70),
        caption("Label65", {11160, 6960, 1680, 375}, plain, TSRL),
        box(TPRL, {12960, 6960, 495, 375}, plain, 71),
        box(TSRL, {13920, 6960, 495, 375}, plain, 72),
    };
    // clang-format on
}();

constexpr bool showsField(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::Picker;
}

constexpr bool takesFocus(ControlKind kind) {
    return showsField(kind) || kind == ControlKind::Button;
}

// The names of the controls that take the focus, in keyboard order.
inline constexpr auto keyboardOrder = [] {
    constexpr auto focusable = std::ranges::count_if(
        controlTable, [](const ControlRow& row) { return row.keyboardPlace > 0; });
    std::array<std::string_view, focusable> order{};
    for (const ControlRow& row : controlTable)
        if (row.keyboardPlace > 0)
            order.at(static_cast<std::size_t>(row.keyboardPlace - 1)) = row.name;
    return order;
}();

inline constexpr std::string_view firstFocus = keyboardOrder.front();

// The button of a step, whose caption names the step everywhere.
constexpr const ControlRow& buttonOf(Step step) {
    return *std::ranges::find_if(controlTable, [step](const ControlRow& row) {
        return row.kind == ControlKind::Button && row.step == step;
    });
}

// The caption of a field, with at most one mnemonic put in.
constexpr bool isCaptionOf(std::string_view text, Field field) {
    const std::string_view caption = info(field).caption;
    const std::size_t mark = text.find('&');
    if (mark == std::string_view::npos)
        return text == caption;
    return text.size() == caption.size() + 1 && text.substr(0, mark) == caption.substr(0, mark) &&
           text.substr(mark + 1) == caption.substr(mark);
}

// Mistakes in the table that would otherwise only show on the screen.
consteval bool controlTableIsConsistent() {
    std::array<int, fieldCount> shown{};
    for (std::size_t i = 0; i < controlTable.size(); ++i) {
        const ControlRow& row = controlTable[i];
        for (std::size_t j = 0; j < i; ++j)
            if (controlTable[j].name == row.name)
                return false; // names are unique
        const Twips& t = row.place;
        if (t.left % twipsPerPixel || t.top % twipsPerPixel || t.width % twipsPerPixel ||
            t.height % twipsPerPixel)
            return false; // every edge falls on a whole pixel
        if (row.kind == ControlKind::Line ? (t.width != 0 && t.height != 0)
                                          : (t.width <= 0 || t.height <= 0))
            return false; // lines run straight across or down
        if (takesFocus(row.kind) != (row.keyboardPlace > 0))
            return false; // every box, picker and button has a place in the keyboard order
        if (showsField(row.kind))
            ++shown[indexOf(*row.field)];
        if (row.kind == ControlKind::Label && row.field && !isCaptionOf(row.text, *row.field))
            return false; // a label captions its field with the field's own caption
    }
    // Every field is shown once, and each place in the keyboard order is taken once.
    return std::ranges::all_of(shown, [](int boxes) { return boxes == 1; }) &&
           std::ranges::none_of(keyboardOrder, [](std::string_view name) { return name.empty(); });
}
static_assert(controlTableIsConsistent());

// Each step's button says what the step is called.
static_assert(std::ranges::all_of(controlTable, [](const ControlRow& row) {
    return row.kind != ControlKind::Button || row.step == Step::None ||
           row.text == nameOf(row.step);
}));

} // namespace quillmere
