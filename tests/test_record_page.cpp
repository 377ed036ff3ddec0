// SPDX-License-Identifier: GPL-3.0-or-later
// The record on one page: the PDF is read back with Poppler's tools (one page
// of the right size, fonts embedded, every label and value on it, each inside
// its place and all inside the margins); the layout stays inside any area;
// the rolling method stands over the abilities and the roll log's line under
// everything, or nothing where there is none; a text in several lines keeps
// to them; a PDF that cannot be written is reported and leaves the old file
// whole.
#include "layout_check.h"
#include "page/page_size.h"
#include "page/record_layout.h"
#include "page/record_page.h"
#include "record_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <deque>
#include <unistd.h>
#include <vector>

using namespace quillmere;
using namespace record_fixture;

namespace {

constexpr double pointsPerMillimetre = 72.0 / 25.4;
constexpr double smallestMargin = 12.0 * pointsPerMillimetre;

struct Word {
    QRectF box; // in points, from the page's top left
    QString text;
};

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return "failed: " + process.readAllStandardError();
    return process.readAllStandardOutput();
}

std::vector<Word> wordsOf(const QString& pdf) {
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">(.*)</word>"));
    std::vector<Word> words;
    for (const auto& match : word.globalMatch(html)) {
        QString text = match.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back(
            {QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
             text});
    }
    return words;
}

QSizeF pageSizeInPointsOf(const QString& pdf) {
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const auto match = size.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

int pagesOf(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

struct PdfFont {
    QString name;
    bool embedded;
};

std::vector<PdfFont> fontsOf(const QString& pdf) {
    const QStringList lines =
        QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf})).split(u'\n', Qt::SkipEmptyParts);
    std::vector<PdfFont> fonts;
    for (const QString& line : lines.mid(2)) {
        // name, type (of one or two words), encoding, emb, sub, uni, object, generation
        const QStringList columns = line.simplified().split(u' ');
        fonts.push_back({columns.front(), columns.size() >= 7 &&
                                              columns[columns.size() - 5] == QLatin1String("yes")});
    }
    return fonts;
}

// The layout that exportRecordPdf paints, worked out on a writer like its own,
// with each place in points from the page's top left as Poppler gives them.
struct PageInPoints {
    RecordLayout layout;
    std::vector<QRectF> places;
    QRectF area; // the page inside its margins, in the writer's units as the layout
    double unitsPerPoint;
};

PageInPoints layoutInPoints(const Record& record, const QPageSize& pageSize) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(recordMarginMillimetres, recordMarginMillimetres,
                                    recordMarginMillimetres, recordMarginMillimetres),
                          QPageLayout::Millimeter);
    const QRectF area(0, 0, writer.width(), writer.height());
    const double scale = 72.0 / writer.resolution();
    PageInPoints page{layOutRecord(record, area, writer), {}, area, 1 / scale};
    // Where the writer puts the painter's origin: its margins rounded to whole
    // points, then to its dots.
    const QPointF origin =
        QPointF(writer.pageLayout().paintRectPixels(writer.resolution()).topLeft()) * scale;
    for (const PlacedText& text : page.layout.texts)
        page.places.push_back(
            QRectF(text.place.topLeft() * scale + origin, text.place.size() * scale));
    return page;
}

bool isLatin(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xff && c != QChar(0x2026))
            return false;
    return true;
}

// What a place shows of a text: its line breaks and tabs as spaces.
QString asOneLine(std::string_view text) {
    QString line = QString::fromUtf8(text);
    for (QChar& c : line)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    return line;
}

// Every label and value the page must show. A value is the record's own
// text, found on the page by where it is held; a label is known by its words,
// as the same constant may be held apart in each part of the program.
struct OnPage {
    std::string_view text;
    bool value;

    bool isShownBy(const PlacedText& placed) const {
        return value ? placed.source.data() == text.data() && placed.source.size() == text.size()
                     : placed.source == text;
    }
};

std::vector<OnPage> everythingOn(const Record& record) {
    std::vector<OnPage> all{{recordProgram, false},
                            {recordTitle, false},
                            {record.name.text, true},
                            {record.player.label, false},
                            {record.player.text, true},
                            {record.date, true},
                            {record.race.label, false},
                            {record.race.text, true},
                            {record.characterClass.label, false},
                            {record.characterClass.text, true},
                            {record.alignment.label, false},
                            {record.alignment.text, true},
                            {record.level.label, false},
                            {record.level.text, true},
                            {record.method.label, false},
                            {record.method.text, true},
                            {savingThrowsTitle, false},
                            {record.racialBonus.label, false},
                            {record.racialBonus.text, true},
                            {record.thac0.label, false},
                            {record.thac0.text, true},
                            {record.hitPoints.label, false},
                            {record.hitPoints.text, true},
                            {record.gold.label, false},
                            {record.gold.text, true}};
    // A named character's name needs no label; an unnamed one's line does.
    if (record.name.text.empty())
        all.push_back({record.name.label, false});
    if (record.race.accepted || record.characterClass.accepted)
        all.push_back({acceptedMark, false});
    for (const RecordAbility& ability : record.abilities) {
        all.push_back({ability.score.label, false});
        all.push_back({ability.score.text, true});
        for (const RecordEntry& detail : ability.details) {
            all.push_back({detail.label, false});
            all.push_back({detail.text, true});
        }
    }
    for (const RecordEntry& save : record.savingThrows) {
        all.push_back({save.label, false});
        all.push_back({save.text, true});
    }
    // Under their values once rolled, in as many lines as they take.
    for (const std::string_view roll : {record.hitPointRoll, record.goldRoll})
        if (!roll.empty())
            all.push_back({roll, true});
    if (!record.rolls.empty()) {
        all.push_back({rollLogLabel, false});
        all.push_back({record.rolls, true});
    }
    return all;
}

// The line the window makes of a roll log.
const char* const threeRolls =
    "Abilities rolled 3 times (this is the 3rd); hit points and gold once.";

Sheet::Texts with(Sheet::Texts texts, Field field, const char* text) {
    texts[indexOf(field)] = text;
    return texts;
}

// A text without its spaces, where lines were broken.
QString withoutSpaces(QString text) {
    text.remove(u' ');
    return text;
}

bool mountTmpfs(const QString& at, const QString& options) {
    return getuid() == 0 &&
           QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                              options, QStringLiteral("tmpfs"), at}) == 0;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Characters whose values are the longest the steps write: a human's
// unlimited level, three classes and the spell-caster's lines, a thief's
// skills, the longest alignments.
Sheet::Texts humanFighter() {
    return finishedSheet({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 0.5f,
                         "Human", "Fighter",
                         {"Wulfram", "Bartholomew", "Lawful Neutral", {3, 2, 4, 1, 3, 2, 4, 1}});
}

Sheet::Texts halfElfOfThreeClasses() {
    return finishedSheet({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 0.5f,
                         "Half-elf", "Fighter/Mage/Cleric",
                         {"Kaelan", "Maximiliane", "Chaotic Neutral", {3, 2, 4, 1, 3, 2, 4, 1}});
}

Sheet::Texts elfFighterMageThief() {
    return finishedSheet({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 0.5f,
                         "Elf", "Fighter/Mage/Thief",
                         {"Ylsandra", "Anna", "Chaotic Neutral", {3, 2, 4, 1, 3, 2, 4, 1}});
}

// Every label of the record 40 % longer, as a translation may make them;
// the texts live in the store.
Record withLongerLabels(Record record, std::deque<std::string>& store) {
    const auto grow = [&store](std::string_view& label) {
        std::string longer(label);
        if (!longer.empty())
            longer += ' ';
        while (longer.size() < label.size() * 14 / 10 + 1)
            longer += 'e';
        label = store.emplace_back(std::move(longer));
    };
    for (RecordEntry* entry :
         {&record.name, &record.player, &record.alignment, &record.level, &record.maximumLevel,
          &record.method, &record.racialBonus, &record.thac0, &record.hitPoints, &record.gold})
        grow(entry->label);
    grow(record.race.label);
    grow(record.characterClass.label);
    for (RecordAbility& ability : record.abilities) {
        grow(ability.score.label);
        for (RecordEntry& detail : ability.details)
            grow(detail.label);
    }
    for (RecordEntry& entry : record.savingThrows)
        grow(entry.label);
    for (RecordEntry& entry : record.firstLevel)
        grow(entry.label);
    for (RecordEntry& entry : record.skills)
        grow(entry.label);
    return record;
}

} // namespace

class RecordPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageSizeFollowsTheLocale_data();
    void pageSizeFollowsTheLocale();
    void pdfShowsTheWholeRecordInsideTheMargins_data();
    void pdfShowsTheWholeRecordInsideTheMargins();
    void printingKeepsAtLeastTheMargins_data();
    void printingKeepsAtLeastTheMargins();
    void layoutStaysInsideItsArea_data();
    void layoutStaysInsideItsArea();
    void methodOverTheAbilitiesRollLogAtTheFoot_data();
    void methodOverTheAbilitiesRollLogAtTheFoot();
    void nothingIsCut_data();
    void nothingIsCut();
    void wrappedTextKeepsToItsLines_data();
    void wrappedTextKeepsToItsLines();
    void exportRefusesWhatItCannotWrite();
    void fullDiskKeepsTheOldFile();

private:
    bool havePoppler_ = false;
};

void RecordPageTest::initTestCase() {
    havePoppler_ = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
                   !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
                   !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty();
}

#define REQUIRE_POPPLER()                                                                          \
    if (!havePoppler_)                                                                             \
    QSKIP("pdfinfo, pdftotext or pdffonts is missing: install poppler-utils "                      \
          "(scripts/install-deps) to read the PDFs back")

void RecordPageTest::pageSizeFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("size"); // QPageSize::PageSizeId
    const int letter = QPageSize::Letter;
    const int a4 = QPageSize::A4;
    QTest::newRow("United States") << "en_US" << letter;
    QTest::newRow("United States, in Spanish") << "es_US" << letter;
    QTest::newRow("Canada, metric but on Letter") << "en_CA" << letter;
    QTest::newRow("Canada, in French") << "fr_CA" << letter;
    QTest::newRow("Mexico") << "es_MX" << letter;
    QTest::newRow("Philippines") << "en_PH" << letter;
    QTest::newRow("Chile") << "es_CL" << letter;
    QTest::newRow("Germany") << "de_DE" << a4;
    QTest::newRow("United Kingdom, imperial but on A4") << "en_GB" << a4;
    QTest::newRow("Japan") << "ja_JP" << a4;
    QTest::newRow("Brazil") << "pt_BR" << a4;
    QTest::newRow("Australia") << "en_AU" << a4;
    QTest::newRow("the C locale") << "C" << a4;
}

void RecordPageTest::pageSizeFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(int, size);
    QCOMPARE(pageSizeFor(QLocale(locale)).id(), static_cast<QPageSize::PageSizeId>(size));
}

void RecordPageTest::pdfShowsTheWholeRecordInsideTheMargins_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("rolls"); // the roll log's line
    QTest::addColumn<int>("size");      // QPageSize::PageSizeId
    struct Case {
        const char* name;
        Sheet::Texts texts;
        std::string rolls;
    };
    const Case sheets[] = {
        {"rolled fighter, method I", rolledFighter(), {}},
        {"initial sheet, no method", initialSheet(), {}},
        {"100 kB in every field", filledWith(longText(100'000)), {}},
        {"100 kB in every field and in the roll log", filledWith(longText(100'000)),
         longText(100'000)},
        {"right to left, emoji, combining marks", worldlySheet(), "🎲 رُميت القدرات ثلاث مرات"},
        {"rolled mage, spell-caster lines", rolledMage(), {}},
        {"finished fighter and thief: named, saves of two classes, rolls",
         finishedFighterThief(),
         {}},
        {"finished mage", finishedMage(), {}},
        // The tallest record: a spell-caster's, with the roll log's line.
        {"finished mage by method V, roll log", finishedMageByMethodV(), threeRolls},
        {"rolling method typed by hand, a blank sheet's roll log",
         with(initialSheet(), Field::RLMETH, "4d6, ones rerolled, the lowest of six dropped"),
         "No rolls logged."},
    };
    for (const auto& [name, texts, rolls] : sheets) {
        QTest::addRow("%s, A4", name)
            << texts << "13 December 2026" << QString::fromStdString(rolls) << int{QPageSize::A4};
        QTest::addRow("%s, Letter", name)
            << texts << "12/13/2026" << QString::fromStdString(rolls) << int{QPageSize::Letter};
    }
}

void RecordPageTest::pdfShowsTheWholeRecordInsideTheMargins() {
    REQUIRE_POPPLER();
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, date);
    QFETCH(QString, rolls);
    QFETCH(int, size);
    const QPageSize pageSize(static_cast<QPageSize::PageSizeId>(size));
    const Record record = makeRecord(texts, date.toStdString(), rolls.toStdString());
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("record.pdf"));
    const auto written = exportRecordPdf(record, pdf, pageSize);
    QVERIFY2(!written, qPrintable(written ? written->reason : QString()));

    QCOMPARE(pagesOf(pdf), 1);
    const QSizeF points = pageSizeInPointsOf(pdf);
    QCOMPARE(points.toSize(), pageSize.sizePoints());
    // The form in Liberation Sans, its values in Liberation Serif, all in the file.
    const std::vector<PdfFont> fonts = fontsOf(pdf);
    for (const QString& family :
         {QStringLiteral("LiberationSans-Bold"), QStringLiteral("LiberationSans"),
          QStringLiteral("LiberationSerif")})
        QVERIFY2(
            std::ranges::any_of(
                fonts, [&](const PdfFont& font) { return font.name.section(u'+', -1) == family; }),
            qPrintable(family));
    for (const PdfFont& font : fonts)
        QVERIFY2(font.embedded, qPrintable(font.name));

    // The layout holds every label and value, whole or shortened with "…": a
    // label wherever it stands, a value in one line or in several one under
    // the other.
    const PageInPoints page = layoutInPoints(record, pageSize);
    // Common paper holds the record at 85 % of its full size or more.
    QVERIFY2(page.layout.scale >= 0.85, qPrintable(QString::number(page.layout.scale)));
    for (const OnPage& expected : everythingOn(record)) {
        QStringList shown;
        for (const PlacedText& placed : page.layout.texts)
            if (expected.isShownBy(placed))
                shown.append(placed.shown);
        QVERIFY2(!shown.isEmpty(), qPrintable(asOneLine(expected.text.substr(0, 80))));
        const bool inLines = expected.value && shown.size() > 1;
        const QString whole =
            inLines ? withoutSpaces(asOneLine(expected.text)) : asOneLine(expected.text);
        if (inLines)
            shown = QStringList{withoutSpaces(shown.join(QString()))};
        for (QString kept : shown) {
            if (kept == whole)
                continue;
            QVERIFY2(kept.endsWith(QChar(0x2026)), qPrintable(kept));
            kept.chop(1);
            // A letter that joins the next keeps its joining form before the "…".
            if (kept.endsWith(QChar(0x200d)))
                kept.chop(1);
            QVERIFY2(whole.startsWith(kept), qPrintable(kept));
        }
    }
    // Without a roll log, not even its label.
    if (record.rolls.empty())
        for (const PlacedText& placed : page.layout.texts)
            QVERIFY2(placed.source != rollLogLabel, qPrintable(placed.shown));

    // The page shows each laid-out text in its place, and nothing else.
    const std::vector<Word> words = wordsOf(pdf);
    QVERIFY(!words.empty());
    const QRectF inside(QPointF(smallestMargin, smallestMargin),
                        QPointF(points.width() - smallestMargin, points.height() - smallestMargin));
    std::vector<QStringList> wordsIn(page.places.size());
    for (const Word& word : words) {
        // Corners, as a combining mark's box has no width.
        QVERIFY2(inside.contains(word.box.topLeft()) && inside.contains(word.box.bottomRight()),
                 qPrintable(word.text));
        std::size_t in = 0;
        while (in < page.places.size() &&
               !page.places[in].adjusted(-0.5, -1, 0.5, 1).contains(word.box.center()))
            ++in;
        QVERIFY2(in < page.places.size(), qPrintable(word.text));
        // Shortening keeps a text in its width, right to left as much as left to right.
        QVERIFY2(word.box.left() >= page.places[in].left() - 0.5 &&
                     word.box.right() <= page.places[in].right() + 0.5,
                 qPrintable(QStringLiteral("%1 from %2 to %3, its place from %4 to %5")
                                .arg(word.text)
                                .arg(word.box.left())
                                .arg(word.box.right())
                                .arg(page.places[in].left())
                                .arg(page.places[in].right())));
        wordsIn[in].append(word.text);
    }
    for (std::size_t i = 0; i < page.places.size(); ++i) {
        const QString shown = page.layout.texts[i].shown.simplified();
        if (shown.isEmpty())
            QCOMPARE(wordsIn[i], QStringList());
        else if (isLatin(shown)) // Poppler gives these back word by word
            QCOMPARE(wordsIn[i].join(u' '), shown);
        else // other scripts come back glyph by glyph, in the order they are seen
            QVERIFY2(!wordsIn[i].isEmpty(), qPrintable(shown));
    }
}

void RecordPageTest::printingKeepsAtLeastTheMargins_data() {
    QTest::addColumn<double>("chosen"); // millimetres
    QTest::addColumn<double>("kept");
    QTest::newRow("narrower margins are widened") << 3.0 << recordMarginMillimetres;
    QTest::newRow("wider margins stay") << 30.0 << 30.0;
}

void RecordPageTest::printingKeepsAtLeastTheMargins() {
    REQUIRE_POPPLER();
    QFETCH(double, chosen);
    QFETCH(double, kept);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(chosen, chosen, chosen, chosen), QPageLayout::Millimeter);
        const Sheet::Texts mage = rolledMage();
        QVERIFY(!printRecord(writer, makeRecord(mage, "13 December 2026")));
    }
    const std::vector<Word> words = wordsOf(pdf);
    QVERIFY(!words.empty());
    const double margin = kept * pointsPerMillimetre;
    // Less a whole device dot at the writer's resolution, to which margins are rounded.
    const double dot = 72.0 / 1200;
    const QRectF inside(QPointF(margin - dot, margin - dot),
                        QPointF(595 - margin + dot, 842 - margin + dot));
    double leftmost = 595;
    for (const Word& word : words) {
        QVERIFY2(inside.contains(word.box.topLeft()) && inside.contains(word.box.bottomRight()),
                 qPrintable(word.text));
        leftmost = std::min(leftmost, word.box.left());
    }
    QVERIFY(leftmost < margin + 3); // the page starts at the margin, not further in
}

void RecordPageTest::layoutStaysInsideItsArea_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("rolls"); // the roll log's line
    QTest::newRow("A4 on the screen, rolled mage") << QSize(794, 1123) << 96 << rolledMage() << "";
    QTest::newRow("A4 on the screen, finished mage by method V, roll log")
        << QSize(794, 1123) << 96 << finishedMageByMethodV() << threeRolls;
    QTest::newRow("Letter at 300 dpi, right to left")
        << QSize(2550, 3300) << 300 << worldlySheet() << "🎲 رُميت القدرات ثلاث مرات";
    QTest::newRow("a small preview, long texts")
        << QSize(300, 420) << 72 << filledWith(longText(100'000))
        << QString::fromStdString(longText(100'000));
    QTest::newRow("a short wide page, rolled fighter")
        << QSize(842, 595) << 72 << rolledFighter() << threeRolls;
    QTest::newRow("Letter on the screen, finished fighter and thief")
        << QSize(816, 1056) << 96 << finishedFighterThief() << "";
    QTest::newRow("Letter on the screen, finished mage by method V, roll log")
        << QSize(816, 1056) << 96 << finishedMageByMethodV() << threeRolls;
}

void RecordPageTest::layoutStaysInsideItsArea() {
    QFETCH(QSize, image);
    QFETCH(int, dotsPerInch);
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, rolls);
    QImage paper(image, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    paper.setDotsPerMeterX(dotsPerMetre);
    paper.setDotsPerMeterY(dotsPerMetre);
    paper.fill(Qt::white);
    const int margin = image.width() / 10;
    const QRectF area = QRectF(paper.rect()).adjusted(margin, margin, -margin, -margin);
    const Record record = makeRecord(texts, "13 December 2026", rolls.toStdString());

    const RecordLayout layout = layOutRecord(record, area, paper);
    QVERIFY(layout.scale > 0 && layout.scale <= 1);
    const QRectF withPens = area.adjusted(-2, -2, 2, 2);
    for (const PlacedBox& box : layout.boxes)
        QVERIFY(withPens.contains(box.rect));
    for (const PlacedLine& line : layout.lines)
        QVERIFY(withPens.contains(line.line.p1()) && withPens.contains(line.line.p2()));
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        const PlacedText& text = layout.texts[i];
        QVERIFY2(area.contains(text.place), qPrintable(text.shown));
        for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
            const QRectF overlap = text.place.intersected(layout.texts[j].place);
            QVERIFY2(overlap.width() < 0.01 || overlap.height() < 0.01,
                     qPrintable(text.shown + QStringLiteral(" / ") + layout.texts[j].shown));
        }
    }

    // Painting leaves all outside the area white, and puts ink inside it.
    QPainter painter(&paper);
    paintRecord(painter, area, record);
    painter.end();
    int inked = 0;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x) {
            if (paper.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            QVERIFY2(withPens.contains(QPointF(x + 0.5, y + 0.5)),
                     qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
            ++inked;
        }
    QVERIFY(inked > 0);
}

void RecordPageTest::methodOverTheAbilitiesRollLogAtTheFoot_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("rolls");
    QTest::addColumn<int>("size"); // QPageSize::PageSizeId
    const int a4 = QPageSize::A4;
    const int letter = QPageSize::Letter;
    QTest::newRow("method V and the roll log, A4") << finishedMageByMethodV() << threeRolls << a4;
    QTest::newRow("method V and the roll log, Letter")
        << finishedMageByMethodV() << threeRolls << letter;
    QTest::newRow("method I, no roll log, Letter") << rolledMage() << "" << letter;
    QTest::newRow("no method: a blank, no roll log, A4") << initialSheet() << "" << a4;
    QTest::newRow("no method: a blank, no roll log, Letter") << initialSheet() << "" << letter;
    QTest::newRow("a long method typed by hand and a long roll log, A4")
        << with(initialSheet(), Field::RLMETH, longText(600).c_str())
        << QString::fromStdString(longText(600)) << a4;
}

void RecordPageTest::methodOverTheAbilitiesRollLogAtTheFoot() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, rolls);
    QFETCH(int, size);
    const Record record = makeRecord(texts, "13 December 2026", rolls.toStdString());
    const PageInPoints page =
        layoutInPoints(record, QPageSize(static_cast<QPageSize::PageSizeId>(size)));
    const RecordLayout& layout = page.layout;
    QVERIFY(layout.scale >= 0.85);

    const auto placesOf = [&layout](const OnPage& onPage) {
        std::vector<QRectF> places;
        for (const PlacedText& placed : layout.texts)
            if (onPage.isShownBy(placed))
                places.push_back(placed.place);
        return places;
    };
    const auto boxAround = [&](std::string_view label) {
        const std::vector<QRectF> places = placesOf({label, false});
        for (const PlacedBox& box : layout.boxes)
            if (places.size() == 1 && box.rect.contains(places.front()))
                return box.rect;
        return QRectF();
    };
    const auto lineUnder = [&layout](const QRectF& place) {
        return std::ranges::any_of(layout.lines, [&place](const PlacedLine& line) {
            return line.line.y1() == line.line.y2() && line.line.y1() > place.center().y() &&
                   line.line.y1() < place.bottom() + place.height() / 2 &&
                   qAbs(line.line.x1() - place.left()) < 0.5 &&
                   qAbs(line.line.x2() - place.right()) < 0.5;
        });
    };

    // The method's label, then its words on a line to write on (a blank before
    // any roll), between the race's box and Strength's.
    const QRectF race = boxAround(record.race.label);
    const QRectF strength = boxAround(record.abilities.front().score.label);
    QVERIFY(!race.isNull() && !strength.isNull());
    const std::vector<QRectF> methodLabel = placesOf({record.method.label, false});
    const std::vector<QRectF> method = placesOf({record.method.text, true});
    QCOMPARE(methodLabel.size(), std::size_t{1});
    QCOMPARE(method.size(), std::size_t{1});
    for (const QRectF& place : {methodLabel.front(), method.front()})
        QVERIFY(place.top() >= race.bottom() && place.bottom() <= strength.top());
    QVERIFY(method.front().left() >= methodLabel.front().right());
    QVERIFY(lineUnder(method.front()));

    // The roll log's label and line under every box, at the foot; without
    // one the boxes go down to the foot themselves.
    double lowestBox = 0;
    for (const PlacedBox& box : layout.boxes)
        lowestBox = std::max(lowestBox, box.rect.bottom());
    const std::vector<QRectF> rollLog = placesOf({record.rolls, true});
    const std::vector<QRectF> rollLogLabels = placesOf({rollLogLabel, false});
    if (rolls.isEmpty()) {
        QCOMPARE(rollLogLabels.size(), std::size_t{0});
        QVERIFY(qAbs(lowestBox - page.area.bottom()) < 0.5);
        return;
    }
    QCOMPARE(rollLog.size(), std::size_t{1}); // one line, shortened where it is long
    QCOMPARE(rollLogLabels.size(), std::size_t{1});
    for (const QRectF& place : {rollLogLabels.front(), rollLog.front()})
        QVERIFY(place.top() >= lowestBox && place.bottom() <= page.area.bottom() + 0.01);
    // The line at the foot, its words made smaller to fit or not.
    QVERIFY(page.area.bottom() -
                std::max(rollLog.front().bottom(), rollLogLabels.front().bottom()) <
            page.unitsPerPoint);
    QVERIFY(rollLog.front().left() >= rollLogLabels.front().right());
    QVERIFY(rollLog.front().right() <= page.area.right() + 0.01);
}

void RecordPageTest::nothingIsCut_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::addColumn<QString>("rolls"); // the roll log's line
    QTest::addColumn<int>("size");      // QPageSize::PageSizeId
    QTest::addColumn<bool>("longerLabels");
    const struct {
        const char* name;
        Sheet::Texts texts;
        const char* rolls;
    } sheets[] = {
        {"human fighter, unlimited level", humanFighter(), threeRolls},
        {"half-elf fighter/mage/cleric", halfElfOfThreeClasses(), threeRolls},
        {"elf fighter/mage/thief, skills and spells", elfFighterMageThief(), threeRolls},
        {"dwarf fighter/thief", finishedFighterThief(), ""},
        {"mage by method V", finishedMageByMethodV(), threeRolls},
    };
    for (const auto& sheet : sheets)
        for (const bool longer : {false, true}) {
            const char* labels = longer ? "labels 40 % longer" : "labels as they are";
            QTest::addRow("%s, %s, A4", sheet.name, labels)
                << sheet.texts << sheet.rolls << int{QPageSize::A4} << longer;
            QTest::addRow("%s, %s, Letter", sheet.name, labels)
                << sheet.texts << sheet.rolls << int{QPageSize::Letter} << longer;
        }
}

// Every label and value the steps write is there whole and at its size, at
// either page size, and still whole when a translation makes the labels
// longer.
void RecordPageTest::nothingIsCut() {
    QFETCH(Sheet::Texts, texts);
    QFETCH(QString, rolls);
    QFETCH(int, size);
    QFETCH(bool, longerLabels);
    std::deque<std::string> store;
    Record record = makeRecord(texts, "13 September 2026", rolls.toStdString());
    if (longerLabels)
        record = withLongerLabels(std::move(record), store);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(size)));
    writer.setPageMargins(QMarginsF(recordMarginMillimetres, recordMarginMillimetres,
                                    recordMarginMillimetres, recordMarginMillimetres),
                          QPageLayout::Millimeter);
    const RecordLayout layout =
        layOutRecord(record, QRectF(0, 0, writer.width(), writer.height()), writer);
    const QString cut = layout_check::firstCut(layout, writer);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    for (const OnPage& expected : everythingOn(record))
        QVERIFY2(
            std::ranges::any_of(
                layout.texts, [&](const PlacedText& placed) { return expected.isShownBy(placed); }),
            qPrintable(asOneLine(expected.text)));
    // The labels as they are leave every text its full size; longer ones are
    // made smaller to fit only as far as they stay easily read.
    for (const PlacedText& placed : layout.texts)
        QVERIFY2(placed.size >= (longerLabels ? 0.75 : 1.0), qPrintable(placed.shown));
}

void RecordPageTest::wrappedTextKeepsToItsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width"); // points
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("shortened");
    const QString roll = QStringLiteral("d10 rolled 7, d4 rolled 2, d6 rolled 4, averaged 4, "
                                        "adjustment +3");
    QTest::newRow("one line when it fits")
        << "d10 rolled 7, adjustment +3" << 300.0 << 3 << 1 << false;
    QTest::newRow("broken between words") << roll << 200.0 << 3 << 2 << false;
    QTest::newRow("no more lines than allowed, the last shortened")
        << QString::fromStdString(longText(2000)) << 150.0 << 3 << 3 << true;
    QTest::newRow("one line allowed") << roll << 150.0 << 1 << 1 << true;
    QTest::newRow("a word longer than a line is broken inside")
        << QString(80, u'x') << 150.0 << 3 << 3 << false;
    QTest::newRow("line breaks are spaces") << "one\ntwo\r\nthree" << 300.0 << 3 << 1 << false;
    QTest::newRow("right to left")
        << "نرد عشرة رمى سبعة، التعديل زائد أربعة" << 1000.0 << 3 << 1 << false;
    QTest::newRow("empty") << "" << 300.0 << 3 << 1 << false;
}

void RecordPageTest::wrappedTextKeepsToItsLines() {
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(int, most);
    QFETCH(int, lines);
    QFETCH(bool, shortened);
    QImage paper(10, 10, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(72 / 0.0254);
    paper.setDotsPerMeterX(dotsPerMetre);
    paper.setDotsPerMeterY(dotsPerMetre);
    const QFont font = recordFont(TextStyle::Roll, 1.0);
    const QStringList shown = wrappedText(text.toStdString(), font, paper, width, most);

    QCOMPARE(shown.size(), lines);
    const QFontMetricsF metrics(font, &paper);
    for (const QString& line : shown) {
        QVERIFY2(metrics.horizontalAdvance(line) <= width + 0.01, qPrintable(line));
        QVERIFY2(!line.endsWith(u' '), qPrintable(line));
    }
    // Every letter in order, the line breaks aside; a shortened text ends in "…".
    QString kept = withoutSpaces(shown.join(QString()));
    const QString whole = withoutSpaces(asOneLine(text.toStdString()));
    QCOMPARE(kept.endsWith(QChar(0x2026)), shortened);
    if (shortened) {
        kept.chop(1);
        QVERIFY2(whole.startsWith(kept), qPrintable(kept));
    } else {
        QCOMPARE(kept, whole);
    }
}

void RecordPageTest::exportRefusesWhatItCannotWrite() {
    const QTemporaryDir folder;
    const Sheet::Texts fighter = rolledFighter();
    const Record record = makeRecord(fighter, "");
    const auto intoAFolder = exportRecordPdf(record, folder.path(), QPageSize(QPageSize::A4));
    QVERIFY(intoAFolder);
    QVERIFY(!intoAFolder->reason.isEmpty());

    const QString nowhere = folder.filePath(QStringLiteral("gone/record.pdf"));
    const auto intoNowhere = exportRecordPdf(record, nowhere, QPageSize(QPageSize::A4));
    QVERIFY(intoNowhere);
    QVERIFY(!intoNowhere->reason.isEmpty());
    QVERIFY(!QFile::exists(nowhere));

    // One that can be written replaces what was there.
    const QString path = folder.filePath(QStringLiteral("record.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older record");
    old.close();
    QVERIFY(!exportRecordPdf(record, path, QPageSize(QPageSize::A4)));
    QVERIFY(contentsOf(path).startsWith("%PDF-"));
}

void RecordPageTest::fullDiskKeepsTheOldFile() {
    const QTemporaryDir folder;
    const QString disk = folder.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(disk));
    // Far smaller than a PDF with its fonts.
    if (!mountTmpfs(disk, QStringLiteral("size=24k")))
        QSKIP("needs root to mount a small file system");
    const QString path = disk + QStringLiteral("/record.pdf");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older record");
    }
    const Sheet::Texts fighter = rolledFighter();
    const auto written = exportRecordPdf(makeRecord(fighter, ""), path, QPageSize(QPageSize::A4));
    const QByteArray after = contentsOf(path);
    const QStringList left = QDir(disk).entryList(QDir::Files);
    QProcess::execute(QStringLiteral("umount"), {disk});
    QVERIFY(written);
    QVERIFY(!written->reason.isEmpty());
    QCOMPARE(after, QByteArray("an older record"));
    QCOMPARE(left, QStringList{QStringLiteral("record.pdf")});
}

QTEST_MAIN(RecordPageTest)
#include "test_record_page.moc"
