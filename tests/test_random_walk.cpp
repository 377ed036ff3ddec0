// SPDX-License-Identifier: GPL-3.0-or-later
// A random walk over the sheet and the steps, run through the character's
// session as the window runs them: thousands of edits and
// clicks in a seeded random order, with the sheet's promises checked after
// every one. A failure names its seed and action; the same seed replays the
// same walk (run the failing row alone: test_random_walk 'walk:seed 7').
#include "rules/ability_rules.h"
#include "rules/constitution_table.h"
#include "rules/dexterity_table.h"
#include "rules/language_table.h"
#include "rules/race_and_class_lists.h"
#include "rules/spell_caster_table.h"
#include "rules/strength_percentile_table.h"
#include "rules/strength_table.h"
#include "scripted_random.h"
#include "session/character_session.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using namespace quillmere;

namespace {

using enum Field;

// Near misses of the names, which must be no race and no class.
constexpr std::array<std::string_view, 6> nameLookalikes{"dwarf",   " Elf",     "Human ",
                                                         "FIGHTER", "Fighter/", "Select Race"};

// Texts a user may type: the tables' edges, signs and fractions, blanks, other
// scripts' digits, and forms a number reading must not take.
constexpr std::array<std::string_view, 26> boundaryTexts{
    "0",  "1",  "2",  "3",  "7",    "8",   "9",   "12", "16", "17",  "18",   "19",  "20",
    "50", "51", "75", "90", "50.5", "100", "101", "-1", "-0", "+18", "18.0", "018", "99.99"};
constexpr std::array<std::string_view, 18> oddTexts{
    "١٨",  "１８", "\u00a018", "18\u00a0", "Zwölf", "😀", "É", "1e3", "0x12",
    "inf", "nan",  "1,5",      "12abc",    "--3",   "+", "-", ".",   "\xff\xfe"};

bool isWholeBetween(double value, double low, double high) {
    return value == std::trunc(value) && value >= low && value <= high;
}

// Quoted, with bytes outside printable ASCII escaped and long texts cut, so a
// failure report stays one readable line.
std::string readable(std::string_view text) {
    constexpr std::size_t shownBytes = 40;
    const std::unique_ptr<char[]> quoted(QTest::toPrettyCString(
        text.data(), static_cast<qsizetype>(std::min(text.size(), shownBytes))));
    std::string out = quoted.get();
    if (text.size() > shownBytes)
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

enum class Actor { User, RollStep, RaceStep, ClassStep };

// What a derived field must show: the text its table gives for its key's reading.
struct Expectation {
    std::string_view text;
    Field key;
    double keyValue;
};

// Whether the walk got anywhere worth checking.
struct Reached {
    bool raceAccepted = false;
    bool classLocked = false;
    bool spellRow = false;
    bool percentileRow = false;
};

class Walk {
public:
    explicit Walk(std::uint32_t seed) : engine_(seed) {
        attachAbilityRules(sheet_);
        sheet_.addListener([this](Field field) { onWrite(field); });
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // One random action, then the checks; returns what it did.
    std::string act();

    const std::string& fault() const { return fault_; }
    const Reached& reached() const { return reached_; }
    const Sheet& sheet() const { return sheet_; }

private:
    std::size_t below(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine_);
    }
    template <std::size_t N> std::string_view anyOf(const std::array<std::string_view, N>& texts) {
        return texts[below(N)];
    }
    std::string shortText();
    std::string anyText();
    std::string pickerText(Field picker);
    float anyDraw();
    void userWrites(Field field, std::string text);
    void click(Actor step);
    void onWrite(Field field);
    void checkProgramNumber(Field field, const std::string& text);
    void checkSheet();
    void report(const std::string& what) {
        if (fault_.empty())
            fault_ = what;
    }

    template <std::size_t Columns, std::size_t Rows>
    void expectRow(const RuleTable<Columns, Rows>& table) {
        ruleColumns_ = table.columns;
        const auto key = strictReading(sheet_.text(table.key));
        const Row<Columns>* row = key ? rowShownFor(table, *key) : nullptr;
        if (!row)
            return; // no row holds: the fields keep their texts, and their expectations
        for (std::size_t column = 0; column < Columns; ++column)
            expected_[indexOf(table.columns[column])] =
                Expectation{row->texts[column], table.key, *key};
    }

    Sheet sheet_;
    std::mt19937 engine_;
    ScriptedRandom random_;
    quillmere::CharacterSession session_{sheet_, random_};
    QStringList told_; // what the steps told the player, in order
    Actor actor_ = Actor::User;
    // The derived fields that the rule running now may write.
    std::span<const Field> ruleColumns_;
    std::array<std::optional<Expectation>, fieldCount> expected_{};
    std::array<bool, fieldCount> typedByUser_{};
    std::array<std::size_t, fieldCount> writesHeard_{};
    std::string fault_;
    Reached reached_;
};

bool isFlag(Field field) {
    return field == RAFLG || field == CLFLG || field == CLCAT;
}

bool isFlagText(Field field, std::string_view text) {
    return text == "0" || text == "1" || (field == CLCAT && text == "2");
}

std::string Walk::shortText() {
    switch (below(6)) {
    case 0:
        return std::to_string(static_cast<int>(below(131)) - 30);
    case 1: {
        std::string text = below(3) == 0 ? "-" : "";
        text.append(std::to_string(below(21))).append(".").append(std::to_string(below(100)));
        return text;
    }
    case 2: {
        const std::string blanks = below(2) == 0 ? " " : "\t ";
        return below(2) == 0 ? blanks + std::string(anyOf(boundaryTexts))
                             : std::string(anyOf(boundaryTexts)) + blanks;
    }
    case 3:
        return std::string(anyOf(oddTexts));
    default:
        return std::string(anyOf(boundaryTexts));
    }
}

std::string Walk::anyText() {
    switch (below(12)) {
    case 0:
        return "";
    case 1: { // arbitrary bytes, NUL and broken UTF-8 included
        std::string bytes(below(12), '\0');
        for (char& c : bytes)
            c = static_cast<char>(below(256));
        return bytes;
    }
    case 2: // more digits than a double holds, either way
        return below(2) == 0 ? std::string(400, '9') : "0." + std::string(400, '0') + "1";
    case 3:
        if (below(8) == 0) { // a paste of about 100 KB
            const std::string unit = below(2) == 0 ? "9" : "18 ";
            std::string huge;
            while (huge.size() < 100'000)
                huge += unit;
            return huge;
        }
        return std::string(anyOf(boundaryTexts));
    default:
        return shortText();
    }
}

std::string Walk::pickerText(Field picker) {
    if (below(5) == 0)
        return below(2) == 0 ? std::string(anyOf(nameLookalikes)) : anyText();
    return std::string(picker == PCRace ? anyOf(raceList) : anyOf(classList));
}

// A die's draw: mostly uniform, sometimes the edges of [0, 1) and, rarely, a
// value outside it, which a step must still turn into a die or percentile.
float Walk::anyDraw() {
    static constexpr std::array edges{0.0f, 1.0f / 6.0f, 0.5f, 5.0f / 6.0f, 0x1.fffffep-1f};
    static constexpr std::array outside{1.0f, -0.25f, 1.5f, std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity()};
    const std::size_t kind = below(64);
    if (kind < 4)
        return edges[below(edges.size())];
    if (kind == 4)
        return outside[below(outside.size())];
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
}

std::string Walk::act() {
    ruleColumns_ = {};
    std::string done;
    const std::size_t kind = below(100);
    if (kind < 4) {
        click(Actor::RollStep);
        done = "click Generate Statistics";
    } else if (kind < 22) {
        // Half of the clicks come right after a choice in the step's picker, as a user goes.
        const bool isRace = kind < 12;
        const Field picker = isRace ? PCRace : PCClass;
        if (below(2) == 0)
            userWrites(picker, pickerText(picker));
        done =
            std::string(isRace ? "click Racial Adjustment with " : "click Class Adjustment with ") +
            readable(sheet_.text(picker));
        click(isRace ? Actor::RaceStep : Actor::ClassStep);
    } else if (kind < 40) {
        const Field picker = below(2) == 0 ? PCRace : PCClass;
        std::string text = pickerText(picker);
        done = "choose " + readable(text) + " in " + std::string(fieldName(picker));
        userWrites(picker, std::move(text));
    } else if (kind < 50) {
        // Clear the field, then type the new text one character at a time.
        constexpr std::array<Field, 5> ruled{STG, STPD, DEX, CON, INL};
        const Field field = ruled[below(ruled.size())];
        const std::string text = shortText();
        done = "type " + readable(text) + " into " + std::string(fieldName(field));
        for (std::size_t length = 0; length <= text.size() && fault_.empty(); ++length)
            userWrites(field, text.substr(0, length));
    } else {
        // Half of the edits go to the abilities and the percentile, which have rules.
        const std::size_t ruledOrRolled = indexOf(STPD) + 1;
        const auto field =
            static_cast<Field>(below(2) == 0 ? below(ruledOrRolled) : below(fieldCount));
        std::string text = isFlag(field) && below(3) == 0 ? "0" : anyText();
        done = "write " + readable(text) + " to " + std::string(fieldName(field));
        userWrites(field, std::move(text));
    }
    checkSheet();
    return done;
}

// Every edit is a change, even one that leaves the text as it was: the
// listeners hear it, and the field's rule refreshes its row.
void Walk::userWrites(Field field, std::string text) {
    const std::size_t heardBefore = writesHeard_[indexOf(field)];
    sheet_.write(field, std::move(text));
    if (writesHeard_[indexOf(field)] == heardBefore)
        report("a write to " + std::string(fieldName(field)) + " told no listener");
}

void Walk::click(Actor step) {
    const bool isRace = step == Actor::RaceStep;
    const Field flag = isRace ? RAFLG : CLFLG;
    const auto flagReading = strictReading(sheet_.text(flag));
    const bool locked = step != Actor::RollStep && flagReading && *flagReading != 0.0;

    told_.clear();
    // The dice come from the walk's one engine, so a seed replays the whole
    // walk; a roll's worth, seven abilities of three dice, serves every step.
    std::vector<float> dice(21);
    std::ranges::generate(dice, [this] { return anyDraw(); });
    random_.script(std::move(dice));
    actor_ = step;
    PlayerAnswers answers;
    answers.tell = [this](std::string_view message) { told_.append(QString::fromUtf8(message)); };
    switch (step) {
    case Actor::RollStep:
        session_.run(Step::GenerateStatistics, {}, answers);
        break;
    case Actor::RaceStep:
        session_.run(Step::RacialAdjustment, {}, answers);
        break;
    case Actor::ClassStep:
        session_.run(Step::ClassAdjustment, {}, answers);
        break;
    case Actor::User:
        break;
    }
    actor_ = Actor::User;

    if (step == Actor::RollStep) {
        for (const Field ability : {STG, DEX, CON, INL, WIS, CHA, COM}) {
            const auto value = strictReading(sheet_.text(ability));
            if (!value || !isWholeBetween(*value, 3, 18))
                report(std::string(fieldName(ability)) + " reads " +
                       readable(sheet_.text(ability)) + " after a roll");
        }
        return;
    }
    const Field picker = isRace ? PCRace : PCClass;
    const Field accepted = isRace ? PCRaceT : PCClassT;
    const std::string_view message = isRace ? raceAlreadyChosenMessage : classAlreadyChosenMessage;
    if (locked && (told_.size() != 1 || told_.front() != QString::fromUtf8(message) ||
                   sheet_.text(picker) != sheet_.text(accepted)))
        report("a click on a locked step did not just say so and restore " +
               std::string(fieldName(picker)));
    if (!locked && !told_.empty())
        report("a click on an open step showed " + readable(told_.front().toStdString()));
}

void Walk::onWrite(Field field) {
    const std::string& text = sheet_.text(field);
    const FieldKind kind = info(field).kind;
    const std::size_t index = indexOf(field);
    ++writesHeard_[index];

    // A derived field written by anything but the rule running now (the user,
    // the class step's hit point bonus, the roll's clearing) is free of its table.
    if (kind == FieldKind::Derived) {
        if (std::find(ruleColumns_.begin(), ruleColumns_.end(), field) == ruleColumns_.end())
            expected_[index].reset();
    } else {
        ruleColumns_ = {};
    }
    switch (field) {
    case STG:
        expectRow(strengthTable);
        break;
    case STPD:
        expectRow(strengthPercentileTable);
        break;
    case DEX:
        expectRow(dexterityTable);
        break;
    case CON:
        expectRow(constitutionTable);
        break;
    case INL:
        expectRow(languageTable);
        break;
    default:
        break;
    }
    // The class step runs the spell-caster table right after recording a spell caster.
    if (actor_ == Actor::ClassStep && field == CLCAT && text == "2")
        expectRow(spellCasterTable);

    if (isFlag(field)) {
        typedByUser_[index] = actor_ == Actor::User;
        if (actor_ != Actor::User && !isFlagText(field, text))
            report("a step wrote " + readable(text) + " to " + std::string(fieldName(field)));
    }
    if (actor_ != Actor::User &&
        (kind == FieldKind::Ability || kind == FieldKind::StrengthPercentile))
        checkProgramNumber(field, text);

    if (actor_ == Actor::RaceStep && field == RAFLG)
        reached_.raceAccepted = true;
    if (actor_ == Actor::ClassStep && field == CLFLG)
        reached_.classLocked = true;
    if (actor_ == Actor::ClassStep && field == INII)
        reached_.spellRow = true;
    if (actor_ == Actor::ClassStep && field == STPD)
        reached_.percentileRow = true;
}

void Walk::checkProgramNumber(Field field, const std::string& text) {
    const auto value = strictReading(text);
    const std::string what = readable(text) + " written to " + std::string(fieldName(field));
    if (!value || numberText(*value) != text)
        report(what + " is not a number text that reads back");
    else if (actor_ == Actor::RollStep && field != STPD && !isWholeBetween(*value, 3, 18))
        report(what + " is not a roll of three dice");
    else if (actor_ == Actor::ClassStep && field == STPD && !isWholeBetween(*value, 1, 100))
        report(what + " is not a percentile");
}

void Walk::checkSheet() {
    for (const auto& entry : fieldInfos) {
        const std::string& text = sheet_.text(entry.field);
        const auto& expectation = expected_[indexOf(entry.field)];
        if (expectation && text != expectation->text)
            report(std::string(entry.name) + " shows " + readable(text) + ", but its table gives " +
                   readable(expectation->text) + " for " +
                   std::string(fieldName(expectation->key)) + " " +
                   numberText(expectation->keyValue) + " (now " +
                   readable(sheet_.text(expectation->key)) + ")");
        if (isFlag(entry.field) && !typedByUser_[indexOf(entry.field)] &&
            !isFlagText(entry.field, text))
            report(std::string(entry.name) + " reads " + readable(text) +
                   " though no user typed it");
    }
}

} // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
    void sameSeedReplaysTheSameWalk();
};

void RandomWalkTest::walk_data() {
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 7u, 4242u, 20240917u})
        QTest::newRow(("seed " + QByteArray::number(seed)).constData()) << seed;
}

void RandomWalkTest::walk() {
    QFETCH(quint32, seed);
    constexpr int actions = 5000;
    Walk walk(seed);
    for (int action = 1; action <= actions; ++action) {
        const std::string done = walk.act();
        if (!walk.fault().empty())
            QFAIL(qPrintable(
                QStringLiteral("seed %1, action %2 (%3): %4")
                    .arg(seed)
                    .arg(action)
                    .arg(QString::fromStdString(done), QString::fromStdString(walk.fault()))));
    }
    // A walk that never got this far proves little about the steps.
    QVERIFY(walk.reached().raceAccepted);
    QVERIFY(walk.reached().classLocked);
    QVERIFY(walk.reached().spellRow);
    QVERIFY(walk.reached().percentileRow);
}

void RandomWalkTest::sameSeedReplaysTheSameWalk() {
    // Only the source handed to the steps may decide a roll; a clock read
    // anywhere else would make a failing seed impossible to replay.
    Walk first(99);
    Walk second(99);
    for (int action = 0; action < 2000; ++action) {
        first.act();
        second.act();
    }
    for (const auto& entry : fieldInfos)
        QCOMPARE(QByteArray::fromStdString(first.sheet().text(entry.field)),
                 QByteArray::fromStdString(second.sheet().text(entry.field)));
}

QTEST_GUILESS_MAIN(RandomWalkTest)
#include "test_random_walk.moc"
