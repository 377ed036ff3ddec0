// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a character and its two text forms: what it takes from the
// sheet (who the character is, Strength's percentile form, the race and class
// and whether their steps accepted them, the rolling method in words, the
// spell-caster lines, the saving throws, the hit point and gold rolls) and
// the roll log's line it is given, the plain text with the name as its
// heading and its values in one column, and Markdown tables that no field
// text can break.
#include "record/display_width.h"
#include "record/record.h"
#include "record/record_markdown.h"
#include "record/record_text.h"
#include "record_fixture.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

using namespace quillmere;
using namespace record_fixture;

namespace {

// Returns a copy of the sheet's texts with each listed field set to its text, found by the field's
// index. The changes apply in the order given, so a field listed twice ends with its last text.
// Taking texts by value leaves the caller's sheet as it was, so one fixture can feed many rows, as
// with(rolledFighter(), {{Field::RLMETH, "v"}}) does.
Sheet::Texts with(Sheet::Texts texts,
                  std::initializer_list<std::pair<Field, const char*>> changes) {
    // Only the listed fields change; every other field keeps the fixture's text.
    for (const auto& [field, text] : changes)
        texts[indexOf(field)] = text;
    return texts;
}

// A label and the value the plain text must show for it, in the record's
// order; a heading has no value.
struct Shown {
    // The label as the record names it, copied so that the list owns its strings.
    std::string label;
    // The value before any blank is put in for it. Empty here stands for a value that the plain
    // text shows as textBlank.
    std::string value;
    // Set for a line written under an ability or a heading, which the text indents by two spaces;
    // the column arithmetic adds those two to the label's width.
    bool detail = false;
    // Set for a title line such as the saving throws' one, which stands alone on its line with no
    // value and no column.
    bool heading = false;
};

// A rolled value as the plain text shows it: a blank for the pencil, then
// the roll.
std::string rolledInText(std::string_view value, std::string_view roll) {
    // When a roll was logged but the value was emptied, textBlank stands in for the value, so the
    // text reads as a blank and then the roll, as "__________ (d4 rolled 3, adjustment +0)". With
    // no roll, the value passes as it is, even when empty; the column check later puts the blank
    // in for an empty value.
    return rolledLine(value.empty() && !roll.empty() ? textBlank : value, roll);
}

// Builds, apart from recordText, the labels and values that the plain text must show, in the
// text's order, so textShowsEveryValueInOneColumn can walk the text line by line against this
// list. The name appears here only when it is empty, because a named character's name heads the
// text instead. The skills' title appears only when there are skills, and the roll log only when
// one was given.
std::vector<Shown> shownOf(const Record& record) {
    std::vector<Shown> shown;
    // Copies an entry's label and text; detail stays false for top-level lines such as Player or
    // an ability's score.
    const auto add = [&](const RecordEntry& entry, bool detail = false) {
        shown.push_back({std::string(entry.label), std::string(entry.text), detail});
    };
    // An unnamed character still gets a Character Name line, which shows the blank.
    if (record.name.text.empty())
        add(record.name);
    add(record.player);
    // The date is a plain string in the record, not an entry, so its label comes from dateLabel.
    shown.push_back({std::string(dateLabel), record.date});
    // Race and class are shown through choiceLine, which joins the chosen text to whether its step
    // accepted it, as "Dwarf (accepted)".
    shown.push_back(
        {std::string(record.race.label), choiceLine(record.race.text, record.race.accepted)});
    shown.push_back({std::string(record.characterClass.label),
                     choiceLine(record.characterClass.text, record.characterClass.accepted)});
    // Maximum level, alignment, level and method follow in this order, matching the text's second
    // group.
    add(record.maximumLevel);
    add(record.alignment);
    add(record.level);
    add(record.method);
    // Each ability's score line comes first, then its details indented below it; a mage's
    // Intelligence, for one, brings five details.
    for (const RecordAbility& ability : record.abilities) {
        add(ability.score);
        for (const RecordEntry& detail : ability.details)
            add(detail, true);
    }
    // A heading is pushed with an empty value and with heading set; the saves, the racial bonus
    // and THAC0 below it count as details.
    shown.push_back({std::string(savingThrowsTitle), {}, false, true});
    for (const RecordEntry& save : record.savingThrows)
        add(save, true);
    // The racial bonus and THAC0 sit under the saving throws' heading, not under one of their own.
    add(record.racialBonus, true);
    add(record.thac0, true);
    shown.push_back({std::string(firstLevelTitle), {}, false, true});
    for (const RecordEntry& number : record.firstLevel)
        add(number, true);
    // A character with no thieving skills gets no title for them, as the rolled fighter's full
    // text shows.
    if (!record.skills.empty())
        shown.push_back({std::string(thievingSkillsTitle), {}, false, true});
    for (const RecordEntry& skill : record.skills)
        add(skill, true);
    // Hit points and gold carry their rolls; see rolledInText for how the blank is put in.
    shown.push_back({std::string(record.hitPoints.label),
                     rolledInText(record.hitPoints.text, record.hitPointRoll)});
    shown.push_back(
        {std::string(record.gold.label), rolledInText(record.gold.text, record.goldRoll)});
    // The roll log is the line that makeRecord was given; without one, the text has no line for
    // it.
    if (!record.rolls.empty())
        shown.push_back({std::string(rollLogLabel), record.rolls});
    return shown;
}

// Splits at \n alone, so a \r stays inside its line. A text ending in a line break gives an empty
// last element, which the tests check for and step over, as with rows[rows.size() - 2].
QStringList linesOf(const std::string& text) {
    return QString::fromStdString(text).split(u'\n');
}

// Every line break as \n, as the plain text writes them.
std::string withNewlines(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A \r, whether alone or before \n, ends one line: "a\r\nb\rc" becomes "a\nb\nc".
        if (text[i] == '\r') {
            out += '\n';
            // The bounds check lets a \r at the very end stand alone. Skipping the \n keeps \r\n
            // from counting as two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The cells of a Markdown table row, split at the pipes that are not
// escaped; empty when the line is not a row.
QStringList cellsOf(const QString& row) {
    // A line that does not open with a pipe is a paragraph, not a row; the caller reads such a
    // line whole.
    if (!row.startsWith(u'|'))
        return {};
    QStringList cells;
    QString cell;
    // Starts past the opening pipe, and each later unescaped pipe closes a cell, so "| a\|b | c |"
    // gives " a\|b " and " c " with their padding kept.
    for (qsizetype i = 1; i < row.size(); ++i) {
        // A backslash and the character after it are kept together and unchanged, so an escaped
        // pipe stays inside its cell; unescaped removes the backslash later. A backslash as the
        // last character is taken as plain text.
        if (row[i] == u'\\' && i + 1 < row.size()) {
            cell += row[i];
            cell += row[++i];
        } else if (row[i] == u'|') {
            cells.append(cell);
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    // A well-formed row ends with a pipe, which leaves cell empty here. Any text after that pipe
    // becomes an extra cell, which fails the caller's check for exactly two.
    if (!cell.isEmpty())
        cells.append(cell); // text after the last pipe: not a well-formed row
    return cells;
}

// What a reader sees in a cell written by markdownCell.
QString unescaped(const QString& cell) {
    QString text;
    // The backslash check comes first, so an escaped "<" keeps a typed "<br>" as text: "\<br>"
    // reads back as "<br>", while a bare "<br>" reads as a line break and "&#13;" as \r. For
    // example, "a\|b<br>c" gives "a|b\nc".
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] == u'\\' && i + 1 < cell.size())
            text += cell[++i];
        else if (cell.mid(i, 4) == QLatin1String("<br>")) {
            text += u'\n';
            // Adding 3, with the loop's own step, skips the four characters of "<br>"; likewise,
            // adding 4 below skips the five of "&#13;".
            i += 3;
        } else if (cell.mid(i, 5) == QLatin1String("&#13;")) {
            text += u'\r';
            i += 4;
        } else
            text += cell[i];
    }
    return text;
}

// A text as a test row's name, its line breaks shown.
QByteArray rowName(const char* text) {
    // Shows each \n and \r as the two characters \n or \r, so a row named by a hostile text such
    // as "one\ntwo" still reads on one line.
    return QByteArray(text).replace('\n', "\\n").replace('\r', "\\r");
}

// Lines the window makes of a roll log: a character rolled once and not
// finished, and one rolled again.
const char* const onceRolled =
    "Abilities rolled once (this is the 1st); hit points and gold not rolled.";
// Both lines are passed to makeRecord as the roll log's line. onceRolled closes the rolled
// fighter's full text and Markdown; threeRolls ends rows of rollLogEndsTheFormsWhenGiven and
// addSheetRows.
const char* const threeRolls =
    "Abilities rolled 3 times (this is the 3rd); hit points and gold once.";

// Texts that would become markup, or break a line or a table, if written as they stand: Markdown
// emphasis, code, links, images, headings, quotes and strike-through; HTML tags and entities; a
// literal "<br>"; pipes; backslashes alone, trailing or before a pipe; a lone \n; and all three
// line-break forms together. They fill every field, the rolling method alone, and the markdownCell
// round trip.
const char* const hostileTexts[] = {
    "a|b",       "*bold*",  "_x_",         "`code`", "<script>alert(1)</script>",
    "[link](x)", "\\",      "a\\|b",       "x\\",    "one\ntwo\r\nthree\rfour",
    "# title",   "> quote", "![image](x)", "~~no~~", "&amp; &#124;",
    "a <br> b",  "| --- |", "**",          "\n",     "|",
};

} // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data fills a table of rows,
// and the slot with the same name minus that suffix runs once per row, reading the columns with
// QFETCH.
class RecordTest : public QObject {
    Q_OBJECT

private slots:
    void strengthShowsItsPercentile_data();
    void strengthShowsItsPercentile();
    void raceAndClassShowWhatWasChosen_data();
    void raceAndClassShowWhatWasChosen();
    void spellCasterLinesOnlyForSpellCasters_data();
    void spellCasterLinesOnlyForSpellCasters();
    void derivedValuesGoByTheirFullNames();
    void whoTheCharacterIs_data();
    void whoTheCharacterIs();
    void savingThrowsGoByTheirFullNames_data();
    void savingThrowsGoByTheirFullNames();
    void rollsStandBesideTheirValues_data();
    void rollsStandBesideTheirValues();
    void rollingMethodInWordsOverTheAbilities_data();
    void rollingMethodInWordsOverTheAbilities();
    void rollLogEndsTheFormsWhenGiven_data();
    void rollLogEndsTheFormsWhenGiven();
    void textOfARolledFighter();
    void markdownOfARolledFighter();
    void formsOfAFinishedCharacter();
    void textShowsEveryValueInOneColumn_data();
    void textShowsEveryValueInOneColumn();
    void markdownShowsEveryValueInItsOwnCell_data();
    void markdownShowsEveryValueInItsOwnCell();
    void markdownCellGivesTheTextBack_data();
    void markdownCellGivesTheTextBack();
    void displayWidthCountsWhatAMonospaceFontShows_data();
    void displayWidthCountsWhatAMonospaceFontShows();
};

// Strength shows its percentile only when the score reads as 18 and the percentile as a whole
// number from 1 to 100. The percentile is written in two digits, with 100 as 00, so 5 gives 18/05.
// Numbers may carry spaces, a sign, leading zeros or a trailing point: " 18.0" with "57" gives
// 18/57, as does "18" with "+057.". A percentile that is 0, a fraction, over 100, empty or words
// leaves the score alone.
void RecordTest::strengthShowsItsPercentile_data() {
    QTest::addColumn<QString>("strength");
    QTest::addColumn<QString>("percentile");
    QTest::addColumn<QString>("shown");
    QTest::newRow("18 and 57") << "18"
                               << "57"
                               << "18/57";
    QTest::newRow("18 and 5, in two digits") << "18"
                                             << "5"
                                             << "18/05";
    // 100 is the only percentile that drops to 00 rather than being padded.
    QTest::newRow("18 and 100 is 18/00") << "18"
                                         << "100"
                                         << "18/00";
    QTest::newRow("18 and 1") << "18"
                              << "1"
                              << "18/01";
    // Only 18 takes a percentile; a 17 ignores even a valid one.
    QTest::newRow("17 has no percentile") << "17"
                                          << "57"
                                          << "17";
    QTest::newRow("18 and 0: none rolled") << "18"
                                           << "0"
                                           << "18";
    QTest::newRow("18 and a fraction") << "18"
                                       << "57.5"
                                       << "18";
    QTest::newRow("18 and over 100") << "18"
                                     << "101"
                                     << "18";
    QTest::newRow("18 and an empty percentile") << "18"
                                                << ""
                                                << "18";
    QTest::newRow("18 and words") << "18"
                                  << "high"
                                  << "18";
    QTest::newRow("18 written another way") << " 18.0"
                                            << "57"
                                            << "18/57";
    QTest::newRow("percentile written another way") << "18"
                                                    << "+057."
                                                    << "18/57";
    // A Strength that reads as no number, empty or in words, is shown exactly as written.
    QTest::newRow("an empty Strength") << ""
                                       << "57"
                                       << "";
    QTest::newRow("Strength in words") << "strong"
                                       << "57"
                                       << "strong";
}

// Sets the two Strength fields on the initial sheet and checks the first ability's score. Its
// label must be the sheet's own description of Field::STG.
void RecordTest::strengthShowsItsPercentile() {
    QFETCH(QString, strength);
    QFETCH(QString, percentile);
    QFETCH(QString, shown);
    const Sheet::Texts texts = with(initialSheet(), {{Field::STG, qPrintable(strength)},
                                                     {Field::STPD, qPrintable(percentile)}});
    // The empty second argument is the date, which these checks do not read.
    const Record record = makeRecord(texts, "");
    QCOMPARE(QString::fromUtf8(record.abilities.front().score.text), shown);
    QCOMPARE(record.abilities.front().score.label, info(Field::STG).description);
}

// Race and class each come from one of two fields. The step's accepted text (PCRaceT, PCClassT) is
// used when its flag (RAFLG, CLFLG) reads as a number other than 0, such as " 2 " or "-1", and
// accepted is then true. Otherwise the picker's text (PCRace, PCClass) is used, unaccepted. A
// picker's text counts as no choice only when it is that picker's own prompt, so the class prompt
// placed in the race picker is shown.
void RecordTest::raceAndClassShowWhatWasChosen_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("race");
    QTest::addColumn<bool>("raceAccepted");
    QTest::addColumn<QString>("characterClass");
    QTest::addColumn<bool>("classAccepted");

    QTest::newRow("the prompts: nothing chosen") << initialSheet() << "" << false << "" << false;
    QTest::newRow("made by the steps") << rolledFighter() << "Dwarf" << true << "Fighter" << true;
    QTest::newRow("a mage is chosen, never accepted")
        << rolledMage() << "Elf" << true << "Mage" << false;
    // With both flags set, the accepted texts are shown even though the pickers hold other
    // choices.
    QTest::newRow("accepted texts win over the pickers")
        << with(initialSheet(), {{Field::RAFLG, "1"},
                                 {Field::PCRaceT, "Elf"},
                                 {Field::PCRace, "Dwarf"},
                                 {Field::CLFLG, "1"},
                                 {Field::PCClassT, "Ranger"},
                                 {Field::PCClass, "Mage"}})
        << "Elf" << true << "Ranger" << true;
    QTest::newRow("chosen in the pickers only")
        << with(initialSheet(), {{Field::PCRace, "Gnome"}, {Field::PCClass, "Thief"}}) << "Gnome"
        << false << "Thief" << false;
    QTest::newRow("flags that read as numbers other than 0")
        << with(initialSheet(), {{Field::RAFLG, " 2 "},
                                 {Field::PCRaceT, "Halfling"},
                                 {Field::CLFLG, "-1"},
                                 {Field::PCClassT, "Paladin"}})
        << "Halfling" << true << "Paladin" << true;
    // "yes" and "0.0" both fall back to the pickers. The class picker, left as it is on the
    // initial sheet, gives an empty class.
    QTest::newRow("flags that do not read as numbers, or read 0")
        << with(initialSheet(), {{Field::RAFLG, "yes"},
                                 {Field::PCRaceT, "Halfling"},
                                 {Field::PCRace, "Human"},
                                 {Field::CLFLG, "0.0"},
                                 {Field::PCClassT, "Paladin"}})
        << "Human" << false << "" << false;
    QTest::newRow("empty pickers")
        << with(initialSheet(), {{Field::PCRace, ""}, {Field::PCClass, ""}}) << "" << false << ""
        << false;
    QTest::newRow("a prompt in the other picker is a choice")
        << with(initialSheet(), {{Field::PCRace, "Select Class"}}) << "Select Class" << false << ""
        << false;
}

// Checks both texts, both flags and the two fixed labels.
void RecordTest::raceAndClassShowWhatWasChosen() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, race);
    QFETCH(bool, raceAccepted);
    QFETCH(QString, characterClass);
    QFETCH(bool, classAccepted);
    const Record record = makeRecord(texts, "");
    QCOMPARE(QString::fromUtf8(record.race.text), race);
    QCOMPARE(record.race.accepted, raceAccepted);
    QCOMPARE(QString::fromUtf8(record.characterClass.text), characterClass);
    QCOMPARE(record.characterClass.accepted, classAccepted);
    QCOMPARE(record.race.label, std::string_view("Race"));
    QCOMPARE(record.characterClass.label, std::string_view("Class"));
}

// The texts of Intelligence's details, in order. A fighter has one line; a mage has four
// spell-caster lines after it; the initial sheet has one empty line. A text in INII alone brings
// in all four spell-caster lines, with the other three empty.
void RecordTest::spellCasterLinesOnlyForSpellCasters_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QStringList>("intelligence"); // its details' texts
    QTest::newRow("a fighter") << rolledFighter() << QStringList{"3"};
    QTest::newRow("a mage") << rolledMage() << QStringList{"6", "8th", "75", "14", "Zero-Level"};
    QTest::newRow("the initial sheet") << initialSheet() << QStringList{""};
    QTest::newRow("one spell-caster line holds a text")
        << with(initialSheet(), {{Field::INII, "Zero-Level"}})
        << QStringList{"", "", "", "", "Zero-Level"};
}

void RecordTest::spellCasterLinesOnlyForSpellCasters() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QStringList, intelligence);
    const Record record = makeRecord(texts, "");
    // Index 3 is Intelligence, after Strength, Dexterity and Constitution, as
    // derivedValuesGoByTheirFullNames lists them; the label check below guards that order.
    const RecordAbility& ability = record.abilities[3];
    QCOMPARE(ability.score.label, std::string_view("Intelligence"));
    QStringList shown;
    for (const RecordEntry& detail : ability.details)
        shown.append(QString::fromUtf8(detail.text));
    QCOMPARE(shown, intelligence);
}

void RecordTest::derivedValuesGoByTheirFullNames() {
    // The record's rows are the sheet's own: each ability with the fields its
    // rules write, by the words the sheet has for them; Comeliness included.
    const Sheet::Texts texts = rolledMage();
    const Record record = makeRecord(texts, "");
    // Each ability's score field and, in order, the fields of its details. The record must hold
    // exactly these seven abilities, each with exactly these details.
    const std::vector<std::pair<Field, std::vector<Field>>> rows{
        {Field::STG,
         {Field::STHP, Field::STDA, Field::STWA, Field::STMP, Field::STOD, Field::STBL}},
        {Field::DEX, {Field::DXRA, Field::DXMA, Field::DXDA}},
        {Field::CON, {Field::CNHP, Field::CNSS, Field::CNRS, Field::CNPS}},
        {Field::INL, {Field::INNL, Field::INML, Field::INCL, Field::INMS, Field::INII}},
        {Field::WIS, {}},
        {Field::CHA, {}},
        {Field::COM, {}},
    };
    QCOMPARE(record.abilities.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RecordAbility& ability = record.abilities[i];
        QCOMPARE(ability.score.label, info(rows[i].first).description);
        // Strength's text is made from Field::STG and Field::STPD, so it need not equal either
        // sheet text; strengthShowsItsPercentile checks it instead.
        if (rows[i].first != Field::STG)
            QCOMPARE(ability.score.text, texts[indexOf(rows[i].first)]);
        QCOMPARE(ability.details.size(), rows[i].second.size());
        for (std::size_t j = 0; j < rows[i].second.size(); ++j) {
            QCOMPARE(ability.details[j].label, info(rows[i].second[j]).description);
            QCOMPARE(ability.details[j].text, texts[indexOf(rows[i].second[j])]);
        }
    }
    // The rolled mage's hit points and gold have no rolls, so the record holds them as the sheet's
    // texts.
    QCOMPARE(record.hitPoints.text, std::string("9"));
    QCOMPARE(record.gold.text, std::string("120"));
}

// The name and the player are kept exactly as written, with spaces, line breaks and scripts
// intact. The alignment picker's own prompt, matched exactly, means no alignment; another picker's
// prompt, or the prompt in small letters, is taken as an alignment.
void RecordTest::whoTheCharacterIs_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("alignment");
    QTest::newRow("the initial sheet: unnamed, nothing chosen") << initialSheet() << ""
                                                                << ""
                                                                << "";
    QTest::newRow("a finished character") << finishedMage() << "Ilsabet"
                                          << "Anna"
                                          << "Chaotic Good";
    QTest::newRow("the alignment picker's prompt is no alignment")
        << with(initialSheet(), {{Field::PCName, "Borin"}, {Field::PCAlign, "Select Alignment"}})
        << "Borin"
        << ""
        << "";
    QTest::newRow("an empty alignment picker") << with(initialSheet(), {{Field::PCAlign, ""}}) << ""
                                               << ""
                                               << "";
    QTest::newRow("another picker's prompt is an alignment")
        << with(initialSheet(), {{Field::PCAlign, "Select Race"}}) << ""
        << ""
        << "Select Race";
    QTest::newRow("the prompt written otherwise is an alignment")
        << with(initialSheet(), {{Field::PCAlign, "select alignment"}}) << ""
        << ""
        << "select alignment";
    QTest::newRow("names as the player wrote them")
        << with(initialSheet(), {{Field::PCName, " Ilsabet\nthe Bold "},
                                 {Field::PCPlayer, "🐉 אנה"},
                                 {Field::PCAlign, "Neutral-ish"}})
        << " Ilsabet\nthe Bold "
        << "🐉 אנה"
        << "Neutral-ish";
}

void RecordTest::whoTheCharacterIs() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, name);
    QFETCH(QString, player);
    QFETCH(QString, alignment);
    // The record's texts point into the sheet's strings, as the pointer checks below show, so the
    // sheet must outlive the record; texts is a local that does.
    const Record record = makeRecord(texts, "");
    QCOMPARE(QString::fromUtf8(record.name.text), name);
    QCOMPARE(QString::fromUtf8(record.player.text), player);
    QCOMPARE(QString::fromUtf8(record.alignment.text), alignment);
    // This program makes first-level characters, whatever the sheet holds.
    QCOMPARE(record.level.text, std::string_view("1"));
    QCOMPARE(record.name.label, std::string_view("Character Name"));
    QCOMPARE(record.player.label, std::string_view("Player"));
    QCOMPARE(record.alignment.label, std::string_view("Alignment"));
    QCOMPARE(record.level.label, std::string_view("Level"));
    // The sheet's own texts, not copies of them.
    QCOMPARE(record.name.text.data(), texts[indexOf(Field::PCName)].data());
    QCOMPARE(record.player.text.data(), texts[indexOf(Field::PCPlayer)].data());
    // When the prompt is dropped, the record's empty alignment need not point into the sheet, so
    // the pointer is checked only for an alignment that is shown.
    if (!alignment.isEmpty())
        QCOMPARE(record.alignment.text.data(), texts[indexOf(Field::PCAlign)].data());
}

// Five saving throws, then the racial bonus and THAC0, as the sheet holds them. The elven mage has
// an empty racial bonus, and the initial sheet gives seven empty texts.
void RecordTest::savingThrowsGoByTheirFullNames_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QStringList>("shown"); // the five saving throws, the racial bonus, THAC0
    QTest::newRow("a dwarf fighter")
        << rolledFighter()
        << QStringList{"14", "16", "15", "17", "17", "+5 vs magic and poison", "20"};
    QTest::newRow("an elven mage: no racial bonus")
        << rolledMage() << QStringList{"14", "11", "13", "15", "12", "", "20"};
    QTest::newRow("a dwarf fighter and thief: the best of both classes")
        << finishedFighterThief()
        << QStringList{"13", "14", "12", "16", "15", "+5 vs magic and poison", "20"};
    QTest::newRow("the initial sheet: blanks") << initialSheet() << QStringList(7, QString());
}

void RecordTest::savingThrowsGoByTheirFullNames() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QStringList, shown);
    const Record record = makeRecord(texts, "");
    // Lays the five saving throws, the racial bonus and THAC0 end to end, so that one loop checks
    // each label, text and field.
    std::vector<RecordEntry> entries(record.savingThrows.begin(), record.savingThrows.end());
    entries.push_back(record.racialBonus);
    entries.push_back(record.thac0);
    const std::pair<const char*, Field> rows[] = {
        {"Paralyzation, Poison or Death Magic", Field::SVPP},
        {"Rod, Staff or Wand", Field::SVRS},
        {"Petrification or Polymorph", Field::SVPE},
        {"Breath Weapon", Field::SVBW},
        {"Spell", Field::SVSP},
        {"Racial saving throw bonus", Field::SVRB},
        {"THAC0, to hit armour class 0", Field::THAC0},
    };
    // There are seven rows, so savingThrows must hold exactly five entries.
    QCOMPARE(entries.size(), std::size(rows));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].label, std::string_view(rows[i].first));
        QCOMPARE(QString::fromUtf8(entries[i].text), shown[static_cast<qsizetype>(i)]);
        // Each text must point into its own sheet field, because the record holds views into the
        // sheet.
        QCOMPARE(entries[i].text.data(), texts[indexOf(rows[i].second)].data());
    }
}

// How the text and the Markdown show hit points and gold with their rolls. A rolled value gets its
// roll in parentheses after it, and a typed value stands alone. With the values emptied but the
// rolls kept, the text puts its blank before each roll, while the Markdown cell opens with the
// roll. With neither a value nor a roll, the text shows its blank and the cells are empty.
void RecordTest::rollsStandBesideTheirValues_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("hitPoints"); // as the plain text shows them
    QTest::addColumn<QString>("gold");
    QTest::addColumn<QString>("markdown"); // the hit point and gold row
    QTest::newRow("rolled by the step")
        << finishedFighterThief() << "9 (d10 rolled 7, d6 rolled 4, averaged 5, adjustment +4)"
        << "130 (5d4 rolled 3, 1, 4, 2, 3)"
        << "| 9 (d10 rolled 7, d6 rolled 4, averaged 5, adjustment +4) | 130 (5d4 rolled 3, 1, "
           "4, 2, 3) |";
    QTest::newRow("typed in: nothing beside them") << rolledFighter() << "9"
                                                   << "120"
                                                   << "| 9 | 120 |";
    // PCHP and Text1 are emptied while the fixture's rolls stay, so each roll has no value before
    // it.
    QTest::newRow("rolled, then rubbed out: a blank beside the roll")
        << with(finishedMage(), {{Field::PCHP, ""}, {Field::Text1, ""}})
        << "__________ (d4 rolled 3, adjustment +0)"
        << "__________ (1d4 + 1 rolled 3)"
        << "| (d4 rolled 3, adjustment +0) | (1d4 + 1 rolled 3) |";
    QTest::newRow("neither value nor roll: a blank")
        << with(initialSheet(), {{Field::PCHP, ""}, {Field::Text1, ""}}) << "__________"
        << "__________"
        << "|  |  |";
}

void RecordTest::rollsStandBesideTheirValues() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, hitPoints);
    QFETCH(QString, gold);
    QFETCH(QString, markdown);
    const Record record = makeRecord(texts, "");
    const QStringList lines = linesOf(recordText(record));
    // Finds the first line that starts with the label and a space, and returns the rest with the
    // column's padding trimmed. A missing line returns a message naming the label, which no
    // expected value equals.
    const auto valueOf = [&lines](const QString& label) {
        for (const QString& line : lines)
            if (line.startsWith(label + u' '))
                return line.mid(label.size()).trimmed();
        return QStringLiteral("<no line for %1>").arg(label);
    };
    QCOMPARE(valueOf(QStringLiteral("Hit Points")), hitPoints);
    QCOMPARE(valueOf(QStringLiteral("Gold Pieces")), gold);
    // No roll log is given, so the hit point and gold row is the Markdown's last row.
    const QStringList rows = linesOf(recordMarkdown(record));
    QCOMPARE(rows[rows.size() - 2], markdown); // the last row, then the final line break
}

// The record names a method only when the sheet holds one of the table's numerals exactly, such as
// I, II, V or VI; its text is then the method's description. Anything else, including small
// letters, a trailing space, VII, a name typed out, markup or an empty text, is the sheet's own
// text, and typed says the record must point at it. Markdown escapes a typed text's markup: "*V* |
// 4d6" becomes "\*V\* \| 4d6".
void RecordTest::rollingMethodInWordsOverTheAbilities_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("words"); // as the record holds them
    QTest::addColumn<bool>("typed");    // the sheet's own text rather than the method's name
    QTest::addColumn<QString>("markdown");
    QTest::newRow("method I, rolled by the steps")
        << rolledFighter() << "I: 3d6 for each ability, in order" << false
        << "I: 3d6 for each ability, in order";
    QTest::newRow("method V, rolled and arranged by the steps")
        << finishedMageByMethodV() << "V: 4d6, lowest dropped, arranged" << false
        << "V: 4d6, lowest dropped, arranged";
    QTest::newRow("method II") << with(initialSheet(), {{Field::RLMETH, "II"}})
                               << "II: 3d6 twice for each ability, the better kept" << false
                               << "II: 3d6 twice for each ability, the better kept";
    QTest::newRow("method VI") << with(initialSheet(), {{Field::RLMETH, "VI"}})
                               << "VI: every ability 8, 7d6 added as you choose" << false
                               << "VI: every ability 8, 7d6 added as you choose";
    QTest::newRow("typed by hand: as it stands")
        << with(rolledFighter(), {{Field::RLMETH, "4d6, ones rerolled"}}) << "4d6, ones rerolled"
        << true << "4d6, ones rerolled";
    QTest::newRow("a numeral in small letters is typed")
        << with(rolledFighter(), {{Field::RLMETH, "v"}}) << "v" << true << "v";
    QTest::newRow("a numeral with a space is typed")
        << with(rolledFighter(), {{Field::RLMETH, "V "}}) << "V " << true << "V ";
    QTest::newRow("a numeral the table has not")
        << with(rolledFighter(), {{Field::RLMETH, "VII"}}) << "VII" << true << "VII";
    QTest::newRow("a method's name typed out is typed")
        << with(rolledFighter(), {{Field::RLMETH, "V: 4d6, lowest dropped, arranged"}})
        << "V: 4d6, lowest dropped, arranged" << true << "V: 4d6, lowest dropped, arranged";
    QTest::newRow("markup typed: escaped in Markdown")
        << with(rolledFighter(), {{Field::RLMETH, "*V* | 4d6"}}) << "*V* | 4d6" << true
        << "\\*V\\* \\| 4d6";
    QTest::newRow("before any roll: a blank") << initialSheet() << "" << true << "";
}

void RecordTest::rollingMethodInWordsOverTheAbilities() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, words);
    QFETCH(bool, typed);
    QFETCH(QString, markdown);
    const Record record = makeRecord(texts, "");
    QCOMPARE(record.method.label, std::string_view("Rolling method"));
    QCOMPARE(QString::fromUtf8(record.method.text), words);
    // A view of the sheet's text where it names no method, not a copy.
    if (typed)
        QCOMPARE(record.method.text.data(), texts[indexOf(Field::RLMETH)].data());

    // The line over Strength in the plain text, the paragraph over the
    // abilities' table in Markdown.
    const QStringList lines = linesOf(recordText(record));
    // The index of the Strength line. find_if gives end when there is no such line, and the index
    // is then lines.size(), which the check below rejects.
    const auto strength =
        std::ranges::find_if(lines,
                             [](const QString& line) { return line.startsWith(u"Strength "); }) -
        lines.begin();
    // strength > 0 also ensures that there is a line above it to read.
    QVERIFY(strength > 0 && strength < lines.size());
    // The value column of these sheets' texts, after "  Paralyzation, Poison or
    // Death Magic".
    constexpr qsizetype column = 39;
    const QString& methodLine = lines[strength - 1];
    // The column is 39 because "  Paralyzation, Poison or Death Magic" is 37 characters (two of
    // indent and 35 of label), plus two spaces of gap; "Rolling method" is padded with spaces up
    // to that column.
    QCOMPARE(methodLine.left(column), QStringLiteral("Rolling method").leftJustified(column));
    // An empty method shows the text's blank, as any empty value does.
    QCOMPARE(methodLine.mid(column), words.isEmpty() ? QString::fromUtf8(textBlank) : words);
    const QStringList rows = linesOf(recordMarkdown(record));
    // The Markdown writes the method as a paragraph with a blank line above and below, three lines
    // before the abilities' header row; table > 2 keeps those three lines in range.
    const qsizetype table = rows.indexOf(QStringLiteral("| Ability | Score |"));
    QVERIFY(table > 2);
    QCOMPARE(rows.mid(table - 3, 3),
             (QStringList{QString(), QStringLiteral("Rolling method: ") + markdown, QString()}));
}

// The roll log's line closes both forms when makeRecord is given one. The text adds a blank line,
// then "Roll log" with the line in the value column; the Markdown adds a blank line and a "Roll
// log: " paragraph, escaped. With none, the text ends on Gold Pieces and the Markdown on the hit
// point and gold row, each followed only by the final line break.
void RecordTest::rollLogEndsTheFormsWhenGiven_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("rolls");
    QTest::addColumn<QStringList>("textEnd"); // the plain text's last lines
    QTest::addColumn<QStringList>("markdownEnd");
    QTest::newRow("rolled again, rolled hit points and gold")
        << finishedFighterThief() << threeRolls
        << QStringList{"Gold Pieces                            130 (5d4 rolled 3, 1, 4, 2, 3)", "",
                       "Roll log                               " + QString::fromUtf8(threeRolls),
                       ""}
        << QStringList{"| 9 (d10 rolled 7, d6 rolled 4, averaged 5, adjustment +4) | 130 (5d4 "
                       "rolled 3, 1, 4, 2, 3) |",
                       "", "Roll log: " + QString::fromUtf8(threeRolls), ""};
    QTest::newRow("no roll log: nothing")
        << finishedFighterThief() << ""
        << QStringList{"Hit Points                             9 (d10 rolled 7, d6 rolled 4, "
                       "averaged 5, adjustment +4)",
                       "Gold Pieces                            130 (5d4 rolled 3, 1, 4, 2, 3)", ""}
        << QStringList{"| --- | --- |",
                       "| 9 (d10 rolled 7, d6 rolled 4, averaged 5, adjustment +4) | 130 (5d4 "
                       "rolled 3, 1, 4, 2, 3) |",
                       ""};
    QTest::newRow("a blank sheet's roll log")
        << initialSheet() << "No rolls logged."
        << QStringList{"Gold Pieces                            0", "",
                       "Roll log                               No rolls logged.", ""}
        << QStringList{"| 0 | 0 |", "", "Roll log: No rolls logged.", ""};
    // Markup in the roll log stays as written in the text, but each <, >, pipe and star is escaped
    // in the Markdown.
    QTest::newRow("markup in the roll log: escaped in Markdown")
        << initialSheet() << "<b>twice</b> | *once*"
        << QStringList{"", "Roll log                               <b>twice</b> | *once*", ""}
        << QStringList{"", "Roll log: \\<b\\>twice\\</b\\> \\| \\*once\\*", ""};
}

void RecordTest::rollLogEndsTheFormsWhenGiven() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, rolls);
    QFETCH(QStringList, textEnd);
    QFETCH(QStringList, markdownEnd);
    // The third argument is the roll log's line, which the record keeps in rolls exactly as given.
    const Record record = makeRecord(texts, "13 December 2026", rolls.toStdString());
    QCOMPARE(QString::fromStdString(record.rolls), rolls);
    const QStringList lines = linesOf(recordText(record));
    // Only the last lines are compared, as many as the row lists; the empty last element stands
    // for the final line break.
    QCOMPARE(lines.mid(lines.size() - textEnd.size()), textEnd);
    const QStringList rows = linesOf(recordMarkdown(record));
    QCOMPARE(rows.mid(rows.size() - markdownEnd.size()), markdownEnd);
    // Said once, and only when given.
    for (const QStringList& form : {lines, rows})
        QCOMPARE(form.filter(QRegularExpression(QStringLiteral("^Roll log[ :]"))).size(),
                 rolls.isEmpty() ? 0 : 1);
}

// The whole text of an unnamed rolled fighter with a roll log. It has the title first; blanks for
// the name, player and alignment; the value column at 39; an empty line between groups; details
// indented two spaces; and the roll log last.
void RecordTest::textOfARolledFighter() {
    const std::string expected = "Quillmere — Character record\n"
                                 "Character Name                         __________\n"
                                 "Player                                 __________\n"
                                 "Date                                   13 December 2026\n"
                                 "\n"
                                 "Race                                   Dwarf (accepted)\n"
                                 "Class                                  Fighter (accepted)\n"
                                 "Maximum level                          15\n"
                                 "Alignment                              __________\n"
                                 "Level                                  1\n"
                                 "\n"
                                 "Rolling method                         I: 3d6 for each "
                                 "ability, in order\n"
                                 "Strength                               18/57\n"
                                 "  Hit probability adjustment           2\n"
                                 "  Damage adjustment                    3\n"
                                 "  Weight allowance                     160\n"
                                 "  Maximum press                        305\n"
                                 "  Open doors, chances in 6             13\n"
                                 "  Bend bars / lift gates, percent      25\n"
                                 "Dexterity                              12\n"
                                 "  Reaction adjustment                  0\n"
                                 "  Missile attack adjustment            0\n"
                                 "  Defensive adjustment                 0\n"
                                 "Constitution                           18\n"
                                 "  Hit point adjustment                 4\n"
                                 "  System shock survival, percent       99\n"
                                 "  Resurrection survival, percent       100\n"
                                 "  Poison saving throw adjustment       1\n"
                                 "Intelligence                           12\n"
                                 "  Number of languages                  3\n"
                                 "Wisdom                                 9\n"
                                 "Charisma                               10\n"
                                 "Comeliness                             13\n"
                                 "\n"
                                 "Saving Throws\n"
                                 "  Paralyzation, Poison or Death Magic  14\n"
                                 "  Rod, Staff or Wand                   16\n"
                                 "  Petrification or Polymorph           15\n"
                                 "  Breath Weapon                        17\n"
                                 "  Spell                                17\n"
                                 "  Racial saving throw bonus            +5 vs magic and poison\n"
                                 "  THAC0, to hit armour class 0         20\n"
                                 "\n"
                                 "At First Level\n"
                                 "  Armour class (no armour)             10\n"
                                 "  Movement rate                        6\n"
                                 "  Weapon proficiency slots             4\n"
                                 "  Nonweapon proficiency slots          6\n"
                                 "\n"
                                 "Hit Points                             9\n"
                                 "Gold Pieces                            120\n"
                                 "\n"
                                 "Roll log                               Abilities rolled "
                                 "once (this is the 1st); hit points and gold not rolled.\n";
    // Kept in a local because the record points into its texts for the length of the call.
    const Sheet::Texts fighter = rolledFighter();
    QCOMPARE(QString::fromUtf8(recordText(makeRecord(fighter, "13 December 2026", onceRolled))),
             QString::fromUtf8(expected));
}

// The same fighter in Markdown. The title is an "## " heading, and empty values are left empty
// where the text puts its blank. Race and class, then alignment and level, are two-column tables.
// Maximum level, method and roll log are paragraphs. Ability names are in bold, and each heading
// is a table's header row with an empty second cell.
void RecordTest::markdownOfARolledFighter() {
    const std::string expected = "## Quillmere — Character record\n"
                                 "\n"
                                 "Character Name: \n"
                                 "\n"
                                 "Player: \n"
                                 "\n"
                                 "Date: 13 December 2026\n"
                                 "\n"
                                 "| Race | Class |\n"
                                 "| --- | --- |\n"
                                 "| Dwarf (accepted) | Fighter (accepted) |\n"
                                 "\n"
                                 "| Alignment | Level |\n"
                                 "| --- | --- |\n"
                                 "|  | 1 |\n"
                                 "\n"
                                 "Maximum level: 15\n"
                                 "\n"
                                 "Rolling method: I: 3d6 for each ability, in order\n"
                                 "\n"
                                 "| Ability | Score |\n"
                                 "| --- | --- |\n"
                                 "| **Strength** | 18/57 |\n"
                                 "| Hit probability adjustment | 2 |\n"
                                 "| Damage adjustment | 3 |\n"
                                 "| Weight allowance | 160 |\n"
                                 "| Maximum press | 305 |\n"
                                 "| Open doors, chances in 6 | 13 |\n"
                                 "| Bend bars / lift gates, percent | 25 |\n"
                                 "| **Dexterity** | 12 |\n"
                                 "| Reaction adjustment | 0 |\n"
                                 "| Missile attack adjustment | 0 |\n"
                                 "| Defensive adjustment | 0 |\n"
                                 "| **Constitution** | 18 |\n"
                                 "| Hit point adjustment | 4 |\n"
                                 "| System shock survival, percent | 99 |\n"
                                 "| Resurrection survival, percent | 100 |\n"
                                 "| Poison saving throw adjustment | 1 |\n"
                                 "| **Intelligence** | 12 |\n"
                                 "| Number of languages | 3 |\n"
                                 "| **Wisdom** | 9 |\n"
                                 "| **Charisma** | 10 |\n"
                                 "| **Comeliness** | 13 |\n"
                                 "\n"
                                 "| Saving Throws |  |\n"
                                 "| --- | --- |\n"
                                 "| Paralyzation, Poison or Death Magic | 14 |\n"
                                 "| Rod, Staff or Wand | 16 |\n"
                                 "| Petrification or Polymorph | 15 |\n"
                                 "| Breath Weapon | 17 |\n"
                                 "| Spell | 17 |\n"
                                 "| Racial saving throw bonus | +5 vs magic and poison |\n"
                                 "| THAC0, to hit armour class 0 | 20 |\n"
                                 "\n"
                                 "| At First Level |  |\n"
                                 "| --- | --- |\n"
                                 "| Armour class (no armour) | 10 |\n"
                                 "| Movement rate | 6 |\n"
                                 "| Weapon proficiency slots | 4 |\n"
                                 "| Nonweapon proficiency slots | 6 |\n"
                                 "\n"
                                 "| Hit Points | Gold Pieces |\n"
                                 "| --- | --- |\n"
                                 "| 9 | 120 |\n"
                                 "\n"
                                 "Roll log: Abilities rolled once (this is the 1st); hit "
                                 "points and gold not rolled.\n";
    // As above, the sheet outlives the record made from it.
    const Sheet::Texts fighter = rolledFighter();
    QCOMPARE(QString::fromUtf8(recordMarkdown(makeRecord(fighter, "13 December 2026", onceRolled))),
             QString::fromUtf8(expected));
}

void RecordTest::formsOfAFinishedCharacter() {
    // The rolled fighter's abilities between these, as above.
    const Sheet::Texts borin = finishedFighterThief();
    // No roll log given: both forms end with hit points and gold.
    const Record record = makeRecord(borin, "13 December 2026");
    // A named character's name is the text's first line, above the title, and no Character Name
    // line follows. An unaccepted class shows without "(accepted)". The thieving skills follow the
    // first-level numbers with no blank line between them.
    const QString text = QString::fromStdString(recordText(record));
    // On failure, the message shows the first 600 characters of what was written.
    QVERIFY2(
        text.startsWith(QStringLiteral("Borin Ironhand\n"
                                       "Quillmere — Character record\n"
                                       "Player                                 Marta\n"
                                       "Date                                   13 December 2026\n"
                                       "\n"
                                       "Race                                   Dwarf (accepted)\n"
                                       "Class                                  Fighter/Thief\n"
                                       "Maximum level                          15/12\n"
                                       "Alignment                              Lawful Neutral\n"
                                       "Level                                  1\n"
                                       "\n"
                                       "Rolling method                         I: 3d6 for each "
                                       "ability, in order\n"
                                       "Strength                               18/57\n")),
        qPrintable(text.left(600)));
    // No roll log was given, so the text ends on the gold line; on failure, the message shows the
    // last 800 characters.
    QVERIFY2(text.endsWith(QStringLiteral(
                 "Comeliness                             13\n"
                 "\n"
                 "Saving Throws\n"
                 "  Paralyzation, Poison or Death Magic  13\n"
                 "  Rod, Staff or Wand                   14\n"
                 "  Petrification or Polymorph           12\n"
                 "  Breath Weapon                        16\n"
                 "  Spell                                15\n"
                 "  Racial saving throw bonus            +5 vs magic and poison\n"
                 "  THAC0, to hit armour class 0         20\n"
                 "\n"
                 "At First Level\n"
                 "  Armour class (no armour)             10\n"
                 "  Movement rate                        6\n"
                 "  Weapon proficiency slots             4\n"
                 "  Nonweapon proficiency slots          6\n"
                 "Thieving Skills, percent\n"
                 "  Pick Pockets                         15\n"
                 "  Open Locks                           20\n"
                 "  Find/Remove Traps                    20\n"
                 "  Move Silently                        5\n"
                 "  Hide in Shadows                      5\n"
                 "  Detect Noise                         15\n"
                 "  Climb Walls                          50\n"
                 "  Read Languages                       0\n"
                 "\n"
                 "Hit Points                             9 (d10 rolled 7, d6 rolled 4, averaged 5, "
                 "adjustment +4)\n"
                 "Gold Pieces                            130 (5d4 rolled 3, 1, 4, 2, 3)\n")),
             qPrintable(text.right(800)));

    // In the Markdown, the name becomes the heading and the title a plain paragraph above the
    // Player paragraph.
    const QString markdown = QString::fromStdString(recordMarkdown(record));
    QVERIFY2(markdown.startsWith(QStringLiteral("## Borin Ironhand\n"
                                                "\n"
                                                "Quillmere — Character record\n"
                                                "\n"
                                                "Player: Marta\n"
                                                "\n"
                                                "Date: 13 December 2026\n"
                                                "\n"
                                                "| Race | Class |\n"
                                                "| --- | --- |\n"
                                                "| Dwarf (accepted) | Fighter/Thief |\n"
                                                "\n"
                                                "| Alignment | Level |\n"
                                                "| --- | --- |\n"
                                                "| Lawful Neutral | 1 |\n"
                                                "\n"
                                                "Maximum level: 15/12\n"
                                                "\n"
                                                "Rolling method: I: 3d6 for each ability, in "
                                                "order\n"
                                                "\n"
                                                "| Ability | Score |\n")),
             qPrintable(markdown.left(600)));
    // Here the thieving skills form a table of their own after a blank line. The form ends on the
    // hit point and gold row, since no roll log was given.
    QVERIFY2(
        markdown.endsWith(QStringLiteral(
            "| **Comeliness** | 13 |\n"
            "\n"
            "| Saving Throws |  |\n"
            "| --- | --- |\n"
            "| Paralyzation, Poison or Death Magic | 13 |\n"
            "| Rod, Staff or Wand | 14 |\n"
            "| Petrification or Polymorph | 12 |\n"
            "| Breath Weapon | 16 |\n"
            "| Spell | 15 |\n"
            "| Racial saving throw bonus | +5 vs magic and poison |\n"
            "| THAC0, to hit armour class 0 | 20 |\n"
            "\n"
            "| At First Level |  |\n"
            "| --- | --- |\n"
            "| Armour class (no armour) | 10 |\n"
            "| Movement rate | 6 |\n"
            "| Weapon proficiency slots | 4 |\n"
            "| Nonweapon proficiency slots | 6 |\n"
            "\n"
            "| Thieving Skills, percent |  |\n"
            "| --- | --- |\n"
            "| Pick Pockets | 15 |\n"
            "| Open Locks | 20 |\n"
            "| Find/Remove Traps | 20 |\n"
            "| Move Silently | 5 |\n"
            "| Hide in Shadows | 5 |\n"
            "| Detect Noise | 15 |\n"
            "| Climb Walls | 50 |\n"
            "| Read Languages | 0 |\n"
            "\n"
            "| Hit Points | Gold Pieces |\n"
            "| --- | --- |\n"
            "| 9 (d10 rolled 7, d6 rolled 4, averaged 5, adjustment +4) | 130 (5d4 rolled 3, 1, "
            "4, 2, 3) |\n")),
        qPrintable(markdown.right(800)));
}

namespace {

// Rows shared by the two layout tests, each holding a sheet, a date and a roll log's line. They
// cover the fixtures, a blank sheet, 100 kB in every field, right-to-left text with emoji and
// combining marks, and line breaks of every form, even in the date. They also put each hostile
// text either in every field, the date and the roll log included, or in the rolling method alone.
void addSheetRows() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("rolls"); // the roll log's line
    QTest::newRow("rolled fighter, no roll log") << rolledFighter() << "13 December 2026"
                                                 << "";
    QTest::newRow("rolled mage, spell-caster lines, roll log")
        << rolledMage() << "2026-12-13" << onceRolled;
    QTest::newRow("finished fighter and thief: named, saves of two classes, rolls")
        << finishedFighterThief() << "13 December 2026"
        << "";
    QTest::newRow("finished mage, roll log")
        << finishedMage() << "13 December 2026"
        << "Abilities rolled once (this is the 1st); hit points and gold once.";
    QTest::newRow("finished mage rolled by method V, roll log")
        << finishedMageByMethodV() << "13 December 2026" << threeRolls;
    QTest::newRow("rolling method typed by hand")
        << with(rolledFighter(), {{Field::RLMETH, "4d6, ones rerolled"}}) << "13 December 2026"
        << threeRolls;
    QTest::newRow("initial sheet, blanks") << initialSheet() << ""
                                           << "";
    // filledWith puts the one long text in every field, and the same text is the roll log.
    QTest::newRow("100 kB in every field and in the roll log")
        << filledWith(longText(100'000)) << "13/12/2026"
        << QString::fromStdString(longText(100'000));
    QTest::newRow("right to left, emoji, combining marks")
        << worldlySheet() << "١٣‏/١٢‏/٢٠٢٦"
        << "🎲 رُميت القدرات ثلاث مرات";
    // The date itself holds a line break here, so the Date line must carry a continuation line.
    QTest::newRow("lines in every field and in the roll log")
        << filledWith("first line\nsecond\r\nthird\rfourth\n") << "13\n12"
        << "first line\nsecond\r\nthird\rfourth\n";
    // Line breaks and markup after long plain stretches, and several lines
    // ended by \r alone before the next \n: the copies read long texts many
    // bytes at a step.
    const std::string stretched = std::string(40, 'a') + "\r\r|" + std::string(17, 'b') + "\r\n*" +
                                  std::string(5, 'c') + "\rd\r";
    QTest::newRow("lines and markup after long plain stretches")
        << filledWith(stretched) << "13 December 2026" << QString::fromStdString(stretched);
    // Each hostile text also serves as the date and the roll log's line, so no value in either
    // form is left plain.
    for (const char* hostile : hostileTexts)
        QTest::addRow("every field and the roll log hold %s", rowName(hostile).constData())
            << filledWith(hostile) << QString::fromUtf8(hostile) << QString::fromUtf8(hostile);
    // Only the method changes, with no roll log, so the hostile text must stay within its own line
    // in the text and its own paragraph in the Markdown.
    for (const char* hostile : hostileTexts)
        QTest::addRow("the rolling method holds %s", rowName(hostile).constData())
            << with(finishedMage(), {{Field::RLMETH, hostile}}) << "13 December 2026"
            << "";
}

} // namespace

// Both forms are checked against the same rows, so a sheet added to addSheetRows is tested in
// both.
void RecordTest::textShowsEveryValueInOneColumn_data() {
    addSheetRows();
}

void RecordTest::textShowsEveryValueInOneColumn() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, date);
    QFETCH(QString, rolls);
    const Record record = makeRecord(texts, date.toStdString(), rolls.toStdString());
    const QStringList lines = linesOf(recordText(record));
    QVERIFY(lines.back().isEmpty()); // ends in a line break

    // A named character's name heads the text, whole, over the record's title.
    qsizetype at = 0;
    if (!record.name.text.empty()) {
        // The text writes each of the name's line breaks as \n, so the name is normalised the same
        // way before its lines are compared; a name "a\r\nb" takes two lines.
        const QStringList name =
            QString::fromUtf8(withNewlines(std::string(record.name.text))).split(u'\n');
        QCOMPARE(lines.mid(0, name.size()), name);
        at = name.size();
    }
    QCOMPARE(lines[at++], QStringLiteral("Quillmere — Character record"));

    // Every label, in order, with its value starting in the same column on
    // every row and the value's later lines indented to that column.
    const std::vector<Shown> shown = shownOf(record);
    // The value column is found on the first entry's line, which holds the name or the player and
    // is never a detail: the label's length, then every space after it. It must be the widest
    // label's width plus two, where a detail counts its two-space indent; "  Paralyzation, Poison
    // or Death Magic", at 37, puts the column at 39.
    qsizetype column = static_cast<qsizetype>(shown.front().label.size());
    while (column < lines[at].size() && lines[at][column] == u' ')
        ++column;
    qsizetype widestLabel = 0;
    for (const Shown& expected : shown)
        if (!expected.heading)
            widestLabel = std::max(widestLabel, static_cast<qsizetype>(expected.label.size()) +
                                                    (expected.detail ? 2 : 0));
    QCOMPARE(column, widestLabel + 2);
    for (const Shown& expected : shown) {
        // Blank lines between groups are skipped; a blank line inside a value is read by the
        // continuation loop below instead.
        while (at < lines.size() && lines[at].isEmpty())
            ++at;
        QVERIFY2(at < lines.size(), expected.label.c_str());
        if (expected.heading) {
            QCOMPARE(lines[at++], QString::fromUtf8(expected.label));
            continue;
        }
        const QString prefix = (expected.detail ? QStringLiteral("  ") : QString()) +
                               QString::fromUtf8(expected.label);
        const QString& line = lines[at++];
        QVERIFY2(line.startsWith(prefix), qPrintable(line.left(80)));
        // Between the end of the label and the column, the line holds only spaces.
        QCOMPARE(line.mid(prefix.size(), column - prefix.size()).trimmed(), QString());
        QString value = line.mid(column);
        // The value starts exactly at the column; a leading space is allowed only when the value
        // itself has one.
        QVERIFY2(!value.startsWith(u' ') || expected.value.starts_with(' '),
                 qPrintable(line.left(80)));
        const QString continuation(column, u' ');
        // A value with n line breaks, counted after \r\n and \r have become \n, takes n more
        // lines. Each starts with the column's spaces, or is empty for a value line with nothing
        // on it, and is joined back to rebuild the value.
        const qsizetype valueLines = QString::fromUtf8(withNewlines(expected.value)).count(u'\n');
        for (qsizetype extra = 0; extra < valueLines; ++extra) {
            QVERIFY2(lines[at].startsWith(continuation) || lines[at] == continuation.trimmed(),
                     qPrintable(lines[at].left(80)));
            value += u'\n' + lines[at++].mid(column);
        }
        // The rebuilt value must equal the expected one, with textBlank standing in for an empty
        // value.
        const std::string whole =
            expected.value.empty() ? std::string(textBlank) : withNewlines(expected.value);
        QCOMPARE(value, QString::fromUtf8(whole));
    }
    // After the last entry, only empty lines remain, including the one left by the final line
    // break.
    for (; at < lines.size(); ++at)
        QCOMPARE(lines[at], QString());
}

void RecordTest::markdownShowsEveryValueInItsOwnCell_data() {
    addSheetRows();
}

void RecordTest::markdownShowsEveryValueInItsOwnCell() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, date);
    QFETCH(QString, rolls);
    const Record record = makeRecord(texts, date.toStdString(), rolls.toStdString());
    const QStringList lines = linesOf(recordMarkdown(record));

    // The name as the heading, else the title; then each of the lines above
    // the tables after its label, a paragraph of its own.
    const auto escaped = [](std::string_view text) {
        // The expected paragraphs are built with markdownCell, so each paragraph's value must be
        // written with that same escaping.
        return QString::fromUtf8(markdownCell(text));
    };
    const QString title = QStringLiteral("Quillmere — Character record");
    QStringList above;
    // For an unnamed character, the title is the heading and an empty Character Name paragraph
    // follows. For a named one, the escaped name is the heading and the title is a plain
    // paragraph.
    if (record.name.text.empty())
        above << QStringLiteral("## ") + title << QString()
              << QStringLiteral("Character Name: ") + escaped(record.name.text) << QString();
    else
        above << QStringLiteral("## ") + escaped(record.name.text) << QString() << title
              << QString();
    // The Player and Date paragraphs follow in both cases, each with a blank line after it.
    above << QStringLiteral("Player: ") + escaped(record.player.text) << QString()
          << QStringLiteral("Date: ") + escaped(record.date) << QString();
    QCOMPARE(lines.mid(0, above.size()), above);

    // Every row has exactly two cells; the header and body rows, read back,
    // give each label and its value, in order. Between the tables, a line
    // that is no row is a paragraph of its own, read as it is written.
    QStringList read;
    for (qsizetype at = above.size(); at < lines.size(); ++at) {
        const QString& line = lines[at];
        if (line.isEmpty())
            continue;
        if (!line.startsWith(u'|')) {
            // A blank line on either side, or it would run on in the table.
            QVERIFY2(lines[at - 1].isEmpty() && at + 1 < lines.size() && lines[at + 1].isEmpty(),
                     qPrintable(line.left(80)));
            read.append(line);
            continue;
        }
        const QStringList cells = cellsOf(line);
        // A pipe typed in a value must come escaped; an unescaped pipe would split a cell and give
        // three.
        QVERIFY2(cells.size() == 2, qPrintable(line.left(80)));
        // Delimiter rows carry no text and are not read.
        if (line == QLatin1String("| --- | --- |"))
            continue;
        for (const QString& cell : cells) {
            // Each cell is padded by one space on each side, and the padding is cut off before the
            // cell is unescaped.
            QVERIFY2(cell.startsWith(u' ') && cell.endsWith(u' '), qPrintable(line.left(80)));
            read.append(unescaped(cell.mid(1, cell.size() - 2)));
        }
    }
    const auto text = [](std::string_view view) { return QString::fromUtf8(view); };
    // The expected reading order: for each two-column table, both header cells, then both body
    // cells, so the race and class labels come before their values. Cells are compared unescaped,
    // while paragraphs are compared escaped, because paragraphs are read as they are written.
    QStringList expected{text(record.race.label),
                         text(record.characterClass.label),
                         QString::fromStdString(choiceLine(record.race.text, record.race.accepted)),
                         QString::fromStdString(choiceLine(record.characterClass.text,
                                                           record.characterClass.accepted)),
                         text(record.alignment.label),
                         text(record.level.label),
                         text(record.alignment.text),
                         text(record.level.text),
                         QStringLiteral("Maximum level: ") + escaped(record.maximumLevel.text),
                         QStringLiteral("Rolling method: ") + escaped(record.method.text),
                         QStringLiteral("Ability"),
                         QStringLiteral("Score")};
    for (const RecordAbility& ability : record.abilities) {
        // Ability names appear wrapped in ** with the label itself between them.
        expected << QStringLiteral("**%1**").arg(text(ability.score.label))
                 << text(ability.score.text);
        for (const RecordEntry& detail : ability.details)
            expected << text(detail.label) << text(detail.text);
    }
    // Each heading reads as a header row with an empty second cell.
    expected << text(savingThrowsTitle) << QString();
    for (const RecordEntry& save : record.savingThrows)
        expected << text(save.label) << text(save.text);
    expected << text(record.racialBonus.label) << text(record.racialBonus.text)
             << text(record.thac0.label) << text(record.thac0.text);
    expected << text(firstLevelTitle) << QString();
    for (const RecordEntry& number : record.firstLevel)
        expected << text(number.label) << text(number.text);
    if (!record.skills.empty())
        expected << text(thievingSkillsTitle) << QString();
    for (const RecordEntry& skill : record.skills)
        expected << text(skill.label) << text(skill.text);
    // The Markdown uses rolledLine with no blank, so an emptied value leaves the cell opening with
    // its roll.
    expected << text(record.hitPoints.label) << text(record.gold.label)
             << QString::fromStdString(rolledLine(record.hitPoints.text, record.hitPointRoll))
             << QString::fromStdString(rolledLine(record.gold.text, record.goldRoll));
    if (!record.rolls.empty())
        expected << QStringLiteral("Roll log: ") + escaped(record.rolls);
    // The sizes are compared first; the loop then names the first cell that differs.
    QCOMPARE(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i)
        QCOMPARE(read[i], expected[i]);
}

// Every hostile text, plus an empty text, plain words, and right-to-left text with emoji.
void RecordTest::markdownCellGivesTheTextBack_data() {
    QTest::addColumn<QString>("text");
    for (const char* hostile : hostileTexts)
        QTest::newRow(rowName(hostile).constData()) << QString::fromUtf8(hostile);
    QTest::newRow("empty") << QString();
    QTest::newRow("plain words") << "Fighter";
    QTest::newRow("right to left and emoji") << "قزم 🐉 שדון";
}

void RecordTest::markdownCellGivesTheTextBack() {
    QFETCH(QString, text);
    const QString cell = QString::fromUtf8(markdownCell(text.toStdString()));
    // Reading the cell back must give the exact text, including its line breaks and backslashes.
    QCOMPARE(unescaped(cell), text);
    // Nothing left that Markdown reads as markup or a line's end: every such
    // character follows a backslash, and the only tags are the line breaks.
    QVERIFY(!cell.contains(u'\n') && !cell.contains(u'\r'));
    // A backslash escapes the next character, which is skipped; "<br>" and "&#13;" are skipped
    // whole; any other markup character fails the test. Because & and < are banned outside those
    // tags, a typed "&amp;" or "<br>" can appear only escaped, and a pipe only as \|.
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] == u'\\') {
            ++i;
            continue;
        }
        if (cell.mid(i, 4) == QLatin1String("<br>") || cell.mid(i, 5) == QLatin1String("&#13;")) {
            // Skips 3 more characters for "<br>" and 4 more for "&#13;", with the loop adding one.
            i += cell[i] == u'<' ? 3 : 4;
            continue;
        }
        QVERIFY2(!QStringLiteral("\\`*_[]<>#|~&!").contains(cell[i]), qPrintable(cell));
    }
}

void RecordTest::displayWidthCountsWhatAMonospaceFontShows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("ASCII") << "Strength" << 8;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("accented letters of two bytes") << "Éléonore" << 8;
    QTest::newRow("combining marks take no column") << "e\u0301l\u0308f" << 3;
    QTest::newRow("right to left") << "قزم" << 3;
    QTest::newRow("astral emoji with a joiner and a selector") << "🧙\u200d♀\ufe0f" << 2;
    QTest::newRow("the em dash") << "a — b" << 5;
}

void RecordTest::displayWidthCountsWhatAMonospaceFontShows() {
    QFETCH(QString, text);
    QFETCH(int, width);
    // displayWidth takes the text as UTF-8 bytes and returns a std::size_t, so the expected width
    // is converted before comparing.
    QCOMPARE(displayWidth(text.toStdString()), static_cast<std::size_t>(width));
}

// Makes main with a QCoreApplication and no GUI, and runs RecordTest's private slots in the order
// they are declared; the moc include supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_GUILESS_MAIN(RecordTest)
#include "test_record.moc"
