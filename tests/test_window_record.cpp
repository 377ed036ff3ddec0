// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing a character through the window: Export as PDF writes the record's
// one page, Print prints the very same page, Print Preview shows it, and the
// two copies put the record's text and Markdown on the clipboard; none of it
// changes a field or the unsaved-changes mark.
#include "record/record.h"
#include "record/record_markdown.h"
#include "record/record_text.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace quillmere;

namespace {

QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString& pdf, const QString& key) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished();
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// A rolled fighter, saved to a file, so the window has a modified mark to keep.
void makeHero(WindowFixture& fixture, const QString& path) {
    fixture.random.script({0.56f});
    fixture.control<QPushButton>(QStringLiteral("Command1"))->click();
    fixture.sheet.write(Field::PCClass, "Fighter");
    fixture.control<QPushButton>(QStringLiteral("Command3"))->click();
    fixture.dialogs.paths = {path};
    menuAction(fixture.window, QStringLiteral("File/Save As…"))->trigger();
    fixture.dialogs.asked.clear();
}

} // namespace

class WindowRecordTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exportWritesTheRecordAndChangesNothing();
    void printGivesTheSamePageAsExport();
    void printPreviewShowsThePage();
    void failedExportSaysWhy();
    void copiesPutTheRecordOnTheClipboard_data();
    void copiesPutTheRecordOnTheClipboard();

private:
    QTemporaryDir settings_;
    QTemporaryDir files_;
};

void WindowRecordTest::initTestCase() {
    quietOffscreenLimits();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdftotext or pdfinfo is missing: install poppler-utils (scripts/install-deps does)");
}

void WindowRecordTest::exportWritesTheRecordAndChangesNothing() {
    WindowFixture fixture;
    makeHero(fixture, files_.filePath(QStringLiteral("hero.quillmere")));
    fixture.typeInto(QStringLiteral("PCHP"), QStringLiteral("7")); // unsaved
    const Sheet::Texts before = fixture.sheet.texts();
    const QString pdf = files_.filePath(QStringLiteral("hero.pdf"));
    fixture.dialogs.paths = {pdf};
    menuAction(fixture.window, QStringLiteral("File/Export as PDF…"))->trigger();

    QCOMPARE(fixture.dialogs.asked,
             QStringList{QStringLiteral("pdf ") + pdf}); // named after the sheet
    QVERIFY(fixture.dialogs.told.isEmpty());
    QCOMPARE(fixture.window.statusText(), QStringLiteral("Exported the record to “hero.pdf”."));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QLatin1String("Quillmere")));
    QVERIFY(text.contains(QLatin1String("Fighter")));
    QVERIFY(text.contains(QLatin1String("18/57")) ||
            !text.contains(QLatin1String("18"))); // as rolled
    QVERIFY(fixture.sheet.texts() == before);
    QVERIFY(fixture.window.isWindowModified());
}

void WindowRecordTest::printGivesTheSamePageAsExport() {
    WindowFixture fixture;
    makeHero(fixture, files_.filePath(QStringLiteral("printed.quillmere")));
    const QString exported = files_.filePath(QStringLiteral("exported.pdf"));
    const QString printed = files_.filePath(QStringLiteral("printed.pdf"));
    fixture.dialogs.paths = {exported, printed};
    menuAction(fixture.window, QStringLiteral("File/Export as PDF…"))->trigger();
    menuAction(fixture.window, QStringLiteral("File/Print…"))->trigger();

    QVERIFY(fixture.dialogs.told.isEmpty());
    QCOMPARE(pdfInfo(printed, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(pdfInfo(printed, QStringLiteral("Page size")),
             pdfInfo(exported, QStringLiteral("Page size")));
    QCOMPARE(pdfText(printed), pdfText(exported));
    QVERIFY(!fixture.window.isWindowModified());
}

void WindowRecordTest::printPreviewShowsThePage() {
    WindowFixture fixture;
    fixture.window.show();
    bool shown = false;
    QTimer::singleShot(0, qApp, [&shown] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            preview->close();
        }
    });
    menuAction(fixture.window, QStringLiteral("File/Print Preview…"))->trigger();
    QVERIFY(shown);
}

void WindowRecordTest::failedExportSaysWhy() {
    WindowFixture fixture;
    fixture.dialogs.paths = {files_.path()}; // a folder
    menuAction(fixture.window, QStringLiteral("File/Export as PDF…"))->trigger();
    QCOMPARE(fixture.dialogs.told.size(), 1);
    QVERIFY2(fixture.dialogs.told[0].startsWith(QStringLiteral("Quillmere could not export “")),
             qPrintable(fixture.dialogs.told[0]));
}

void WindowRecordTest::copiesPutTheRecordOnTheClipboard_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("markdown");
    QTest::newRow("text") << "Edit/Copy Character as Text" << false;
    QTest::newRow("Markdown") << "Edit/Copy Character as Markdown" << true;
}

void WindowRecordTest::copiesPutTheRecordOnTheClipboard() {
    QFETCH(QString, entry);
    QFETCH(bool, markdown);
    WindowFixture fixture;
    makeHero(fixture, files_.filePath(QStringLiteral("copied.quillmere")));
    fixture.sheet.write(Field::PCHP, std::string(100000, '|')); // long and hostile, copied whole
    fixture.window.setWindowModified(false);
    const Sheet::Texts before = fixture.sheet.texts();
    menuAction(fixture.window, entry)->trigger();

    const Record record = makeRecord(
        before, QLocale().toString(QDate::currentDate(), QLocale::LongFormat).toStdString(),
        rollSummary(fixture.window.rolls()));
    const std::string expected = markdown ? recordMarkdown(record) : recordText(record);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(expected));
    QCOMPARE(fixture.window.statusText(), markdown
                                              ? QStringLiteral("Copied the record as Markdown.")
                                              : QStringLiteral("Copied the record as text."));
    // A program that pastes UTF-8 gets the very bytes.
    const QMimeData* pasted = QApplication::clipboard()->mimeData();
    QVERIFY(pasted->hasText());
    QCOMPARE(pasted->data(QStringLiteral("text/plain;charset=utf-8")),
             QByteArray::fromStdString(expected));
    QVERIFY(fixture.sheet.texts() == before);
    QVERIFY(!fixture.window.isWindowModified());
}

QTEST_MAIN(WindowRecordTest)
#include "test_window_record.moc"
