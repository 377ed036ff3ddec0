// SPDX-License-Identifier: GPL-3.0-or-later
// A party made in one go: every character one the rules allow, made by the
// steps through a session of its own, covering the four class groups where
// the dice allow, written as files and a PDF that hold under a check.
#include "check/check_rolls.h"
#include "file/sheet_file.h"
#include "layout_check.h"
#include "party/party_files.h"
#include "party/party_maker.h"
#include "rules/alignment_table.h"
#include "rules/class_groups.h"
#include "rules/name_lists.h"
#include "rules/race_classes.h"
#include "scripted_random.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <set>

using namespace quillmere;

Q_DECLARE_METATYPE(RollingMethod)

class PartyTest : public QObject {
    Q_OBJECT

private slots:
    void partiesAreWhatTheRulesAllow_data();
    void partiesAreWhatTheRulesAllow();
    void aGroupTheDiceDoNotAllowIsSaid();
    void alignmentsAreGoodAndNeutralUnlessAnyIsAsked_data();
    void alignmentsAreGoodAndNeutralUnlessAnyIsAsked();
    void namesComeFromTheClockNotTheCode();
    void rosterCutsNothing_data();
    void rosterCutsNothing();
    void badRequestsAreRefused_data();
    void badRequestsAreRefused();
    void nothingIsWrittenOver();
    void rosterWritesStrengthAsTheRecord_data();
    void rosterWritesStrengthAsTheRecord();
};

namespace {

const QString code = QStringLiteral("three owls at the ford");

QStringList playersFor(int size) {
    QStringList players;
    for (int i = 0; i < size; ++i)
        players << QStringLiteral("Player %1").arg(i + 1);
    return players;
}

const std::string& textOf(const PartyMember& member, Field field) {
    return member.texts[indexOf(field)];
}

} // namespace

void PartyTest::partiesAreWhatTheRulesAllow_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<bool>("byCode");
    for (const int size : {1, 4, 12})
        for (const MethodRow& row : methodTable)
            for (const bool byCode : {false, true})
                QTest::addRow("%d, method %s, %s", size, row.numeral.data(),
                              byCode ? "by code" : "by clock")
                    << size << row.method << byCode;
}

void PartyTest::partiesAreWhatTheRulesAllow() {
    QFETCH(int, size);
    QFETCH(RollingMethod, method);
    QFETCH(bool, byCode);
    PartyRequest request;
    request.size = size;
    request.method = method;
    if (byCode) {
        request.tableCode = code;
        request.players = playersFor(size);
    }
    ScriptedRandom clock({0.9f, 0.2f, 0.7f, 0.5f, 0.99f, 0.35f, 0.6f});
    const auto made = makeParty(request, clock);
    QVERIFY(std::holds_alternative<std::vector<PartyMember>>(made));
    const auto& party = std::get<std::vector<PartyMember>>(made);
    QCOMPARE(static_cast<int>(party.size()), size);

    std::set<ClassGroup> groups;
    std::set<std::string> entries;
    std::set<std::string> names;
    const Roster roster = rosterOf(party, request);
    for (std::size_t place = 0; place < party.size(); ++place) {
        const PartyMember& member = party[place];
        const std::string& race = textOf(member, Field::PCRaceT);
        const std::string& entry = textOf(member, Field::PCClass);
        QVERIFY2(!race.empty(), "the race step accepted the race");
        QVERIFY2(mayTake(race, entry), qPrintable(QString::fromStdString(race) + QLatin1Char(' ') +
                                                  QString::fromStdString(entry)));
        QCOMPARE(textOf(member, Field::PCRace), race);
        const std::string& alignment = textOf(member, Field::PCAlign);
        QVERIFY2(!alignmentRefusal(entry, alignment), alignment.c_str());
        const auto index = alignmentIndex(alignment);
        QVERIFY2(index && (goodAndNeutral & (1u << *index)), alignment.c_str());
        // A name of the race, no other member's, in the roster's row.
        const std::string& name = textOf(member, Field::PCName);
        QVERIFY2(std::ranges::find(namesFor(race), name) != namesFor(race).end(), name.c_str());
        QVERIFY2(names.insert(name).second, name.c_str());
        QCOMPARE(roster.rows[place][0], name);
        QCOMPARE(textOf(member, Field::HPFLG), std::string("1"));
        entries.insert(entry);
        const auto classes = classesOf(entry);
        QVERIFY(classes);
        for (const SingleClass& single : *classes)
            groups.insert(single.group);
        if (byCode) {
            const RollCheck check = checkRolls(member.texts, member.log, code, {method, false, {}});
            QVERIFY2(check.holds(), qPrintable(check.report()));
        }
    }
    if (size >= 4)
        QCOMPARE(groups.size(), 4u);
    // The list has more entries than a party, but every class has its minimums:
    // twelve characters rolled in order may meet fewer entries than there are
    // of them, and then an entry is taken again.
    if (size <= 4 || rowOf(method).arranged)
        QCOMPARE(entries.size(), party.size());
}

void PartyTest::aGroupTheDiceDoNotAllowIsSaid() {
    PartyRequest request;
    request.size = 4;
    ScriptedRandom clock;
    clock.scriptFaces({1}); // every score 3: too weak for every class's minimums
    const auto party = std::get<std::vector<PartyMember>>(makeParty(request, clock));
    QVERIFY(party[0].missedGroup.startsWith(QStringLiteral("could not be a warrior")));
    QVERIFY(party[1].missedGroup.startsWith(QStringLiteral("could not be a priest")));
    QVERIFY(party[3].missedGroup.startsWith(QStringLiteral("could not be a wizard")));
    QVERIFY(textOf(party[3], Field::HPFLG) != "1"); // nothing rolled for it
}

void PartyTest::badRequestsAreRefused_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("words");
    QTest::newRow("none") << 0 << 0 << "A party is of 1 to 12 characters, not 0";
    QTest::newRow("too many") << 13 << 13 << "A party is of 1 to 12 characters, not 13";
    QTest::newRow("players missing")
        << 3 << 2 << "Under a table code each character is rolled for its player";
}

void PartyTest::badRequestsAreRefused() {
    QFETCH(int, size);
    QFETCH(int, players);
    QFETCH(QString, words);
    PartyRequest request;
    request.size = size;
    request.tableCode = code;
    request.players = playersFor(players);
    ScriptedRandom clock;
    const auto made = makeParty(request, clock);
    QVERIFY(std::holds_alternative<Problem>(made));
    QVERIFY2(std::get<Problem>(made).reason.startsWith(words),
             qPrintable(std::get<Problem>(made).reason));
}

void PartyTest::nothingIsWrittenOver() {
    PartyRequest request;
    request.size = 4;
    request.tableCode = code;
    request.players = QStringList{"Ann", "Bob", "Cy", "Di"};
    ScriptedRandom clock;
    const auto party = std::get<std::vector<PartyMember>>(makeParty(request, clock));
    QTemporaryDir folder;
    const auto written = writeParty(party, request, folder.path(), QPageSize(QPageSize::A4));
    QVERIFY(std::holds_alternative<QStringList>(written));
    const QStringList paths = std::get<QStringList>(written);
    QCOMPARE(paths.size(), 5);
    // Named after the player, the race and the class ("Ann - Elf Fighter-Mage").
    const QString race = QString::fromStdString(textOf(party[0], Field::PCRaceT));
    const QString entry = QString::fromStdString(textOf(party[0], Field::PCClass));
    QCOMPARE(QFileInfo(paths[0]).fileName(),
             QStringLiteral("Ann - %1 %2.quillmere").arg(race, QString(entry).replace('/', '-')));
    // The files are the party, and the roster's rows are the files.
    const Roster roster = rosterOf(party, request);
    for (int i = 0; i < 4; ++i) {
        const SheetReading reading = openSheetFile(paths[i]);
        const auto& character = std::get<Character>(reading);
        QCOMPARE(character.texts, party[static_cast<std::size_t>(i)].texts);
        QCOMPARE(roster.rows[static_cast<std::size_t>(i)][0],
                 character.texts[indexOf(Field::PCName)]);
        QCOMPARE(roster.rows[static_cast<std::size_t>(i)][1], request.players[i].toStdString());
        QCOMPARE(roster.rows[static_cast<std::size_t>(i)][3],
                 character.texts[indexOf(Field::PCClass)]);
        QCOMPARE(roster.rows[static_cast<std::size_t>(i)][5],
                 character.texts[indexOf(Field::PCHP)]);
    }
    // Made again into the same folder: refused before anything is written.
    const QDateTime before = QFileInfo(paths[1]).lastModified();
    const auto again = writeParty(party, request, folder.path(), QPageSize(QPageSize::A4));
    QVERIFY(std::holds_alternative<Problem>(again));
    QVERIFY(std::get<Problem>(again).reason.contains(QStringLiteral("is there already")));
    QCOMPARE(QFileInfo(paths[1]).lastModified(), before);
}

void PartyTest::rosterWritesStrengthAsTheRecord_data() {
    QTest::addColumn<QString>("strength");
    QTest::addColumn<QString>("percentile");
    QTest::addColumn<QString>("shown");
    QTest::newRow("18/05") << "18"
                           << "5"
                           << "18/05";
    QTest::newRow("18/57") << "18"
                           << "57"
                           << "18/57";
    QTest::newRow("18/00 for 100") << "18"
                                   << "100"
                                   << "18/00";
    QTest::newRow("no percentile rolled") << "18"
                                          << "0"
                                          << "18";
    QTest::newRow("not 18") << "17"
                            << "5"
                            << "17";
}

// The roster's Strength is the record's: one way of writing exceptional Strength.
void PartyTest::rosterWritesStrengthAsTheRecord() {
    QFETCH(QString, strength);
    QFETCH(QString, percentile);
    Sheet sheet;
    sheet.write(Field::STG, strength.toStdString());
    sheet.write(Field::STPD, percentile.toStdString());
    PartyMember member;
    member.texts = sheet.texts();
    const Roster roster = rosterOf({member}, PartyRequest{});
    QCOMPARE(rosterColumns[8], std::string_view("Str"));
    QTEST(QString::fromStdString(roster.rows.front()[8]), "shown");
}

void PartyTest::alignmentsAreGoodAndNeutralUnlessAnyIsAsked_data() {
    QTest::addColumn<bool>("anyAlignment");
    QTest::newRow("good and neutral") << false;
    QTest::newRow("any the class allows") << true;
}

// The clock's dice pick the last alignment on offer each time: an evil one
// for most classes where any is asked for, and never where it is not.
void PartyTest::alignmentsAreGoodAndNeutralUnlessAnyIsAsked() {
    QFETCH(bool, anyAlignment);
    PartyRequest request;
    request.size = 6;
    request.tableCode = code;
    request.players = playersFor(request.size);
    request.anyAlignment = anyAlignment;
    ScriptedRandom clock({0.999f});
    const auto party = std::get<std::vector<PartyMember>>(makeParty(request, clock));
    int evil = 0;
    for (const PartyMember& member : party) {
        const std::string& alignment = textOf(member, Field::PCAlign);
        QVERIFY2(!alignmentRefusal(textOf(member, Field::PCClass), alignment), alignment.c_str());
        evil += (goodAndNeutral & (1u << *alignmentIndex(alignment))) == 0 ? 1 : 0;
        const RollCheck check =
            checkRolls(member.texts, member.log, code, {request.method, false, {}});
        QVERIFY2(check.holds(), qPrintable(check.report()));
    }
    if (anyAlignment)
        QVERIFY(evil > 0);
    else
        QCOMPARE(evil, 0);
}

// Under a code the same players get the same characters, whatever the clock;
// their names are the clock's, and differ where its dice do.
void PartyTest::namesComeFromTheClockNotTheCode() {
    PartyRequest request;
    request.size = 4;
    request.tableCode = code;
    request.players = playersFor(request.size);
    ScriptedRandom lowClock({0.0f});
    ScriptedRandom highClock({0.999f});
    const auto low = std::get<std::vector<PartyMember>>(makeParty(request, lowClock));
    const auto high = std::get<std::vector<PartyMember>>(makeParty(request, highClock));
    for (std::size_t i = 0; i < low.size(); ++i) {
        QCOMPARE(textOf(low[i], Field::STG), textOf(high[i], Field::STG));
        QCOMPARE(textOf(low[i], Field::PCClass), textOf(high[i], Field::PCClass));
        QCOMPARE(textOf(low[i], Field::PCHP), textOf(high[i], Field::PCHP));
        QVERIFY(!textOf(low[i], Field::PCName).empty());
        QVERIFY(textOf(low[i], Field::PCName) != textOf(high[i], Field::PCName));
    }
}

void PartyTest::rosterCutsNothing_data() {
    QTest::addColumn<int>("size"); // QPageSize::PageSizeId
    QTest::newRow("A4") << int{QPageSize::A4};
    QTest::newRow("Letter") << int{QPageSize::Letter};
}

// The largest party, every player with a long name, rolled under a code for
// the roster's notes: every name, class and number there whole, across the
// page as the PDF has it.
void PartyTest::rosterCutsNothing() {
    QFETCH(int, size);
    PartyRequest request;
    request.size = PartyRequest::largest;
    request.tableCode = code;
    request.largestHitDice = true;
    request.anyAlignment = true;
    for (int i = 0; i < request.size; ++i)
        request.players << QStringLiteral("Bartholomew-Maximilian %1").arg(i + 1);
    ScriptedRandom clock({0.999f, 0.3f});
    const auto party = std::get<std::vector<PartyMember>>(makeParty(request, clock));
    const Roster roster = rosterOf(party, request);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(static_cast<QPageSize::PageSizeId>(size)),
                                     QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    const QRectF area(0, 0, writer.width(), writer.height());
    const RecordLayout layout = layOutRoster(roster, area, writer);
    const QString cut = layout_check::firstCut(layout, writer);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Inside the page, and every cell as large as the others of its table:
    // none made smaller on its own to fit a column too narrow for it.
    double cellSize = 0;
    for (const PlacedText& text : layout.texts) {
        QVERIFY2(area.contains(text.place), qPrintable(text.shown));
        if (text.style != TextStyle::Value)
            continue;
        if (cellSize == 0)
            cellSize = text.size;
        QVERIFY2(qFuzzyCompare(text.size, cellSize), qPrintable(text.shown));
    }
    // Every cell is there, the names among them.
    for (const auto& cells : roster.rows)
        for (const std::string& cell : cells)
            QVERIFY2(cell.empty() || std::ranges::any_of(layout.texts,
                                                         [&cell](const PlacedText& text) {
                                                             return text.source.data() ==
                                                                    cell.data();
                                                         }),
                     cell.c_str());
}

QTEST_MAIN(PartyTest)
#include "test_party.moc"
