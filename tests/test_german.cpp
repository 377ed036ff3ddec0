// SPDX-License-Identifier: GPL-3.0-or-later
// Quillmere in German: the translation loads for a German locale, and the
// window, the status line, the record and the check speak it, while the
// sheet and its file keep the names as the lists write them.
#include "check/check_rolls.h"
#include "check/check_words.h"
#include "language/language.h"
#include "record/record.h"
#include "record/record_text.h"
#include "rules/race_classes.h"
#include "window/step_report.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace quillmere;

class GermanTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { speakLanguage(QLocale(QLocale::German, QLocale::Germany)); }

    void qtsOwnWordsAreGerman() {
        // Qt's own translation stands beside the program's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    void windowSpeaksGerman_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the file menu") << QStringLiteral("Datei/Neu") << QString() << QString();
        QTest::newRow("a step in its menu")
            << QStringLiteral("Charakter/Attribute auswürfeln") << QString() << QString();
        QTest::newRow("Strength's caption")
            << QString() << QStringLiteral("Label1") << QStringLiteral("ST");
        QTest::newRow("the race's caption")
            << QString() << QStringLiteral("Label8") << QStringLiteral("&Rasse");
        QTest::newRow("a heading of the sheet's own")
            << QString() << QStringLiteral("Label38") << QStringLiteral("Rettungswürfe");
    }

    void windowSpeaksGerman() {
        QFETCH(QString, menu);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        const WindowFixture fixture;
        if (!menu.isEmpty())
            QVERIFY2(menuAction(fixture.window, menu), qPrintable(menu));
        if (!label.isEmpty())
            QCOMPARE(fixture.control<QLabel>(label)->text(), caption);
    }

    // The pickers show the German names, and the sheet, which the file
    // keeps, holds the names as the lists write them.
    void pickersShowGermanAndKeepTheListsNames() {
        WindowFixture fixture;
        QCOMPARE(fixture.shown(QStringLiteral("PCRace")), QStringLiteral("Rasse wählen"));
        QCOMPARE(fixture.sheetText(QStringLiteral("PCRace")), QStringLiteral("Select Race"));
        auto* races = fixture.control<QComboBox>(QStringLiteral("PCRace"));
        races->setCurrentIndex(races->findText(QStringLiteral("Zwerg")));
        QCOMPARE(fixture.sheetText(QStringLiteral("PCRace")), QStringLiteral("Dwarf"));
        fixture.sheet.write(Field::PCClass, "Fighter/Mage");
        QCOMPARE(fixture.shown(QStringLiteral("PCClass")), QStringLiteral("Kämpfer/Magier"));
        // A text that names nothing in the lists is kept as typed.
        fixture.typeInto(QStringLiteral("PCRace"), QStringLiteral("Riese"));
        QCOMPARE(fixture.sheetText(QStringLiteral("PCRace")), QStringLiteral("Riese"));
    }

    void statusSentencesAreGerman() {
        RaceOutcome refused{RaceOutcome::Result::NotAllowed, "Dwarf", {}, {}, {}};
        refused.reason = *classRefusal("Dwarf", "Mage");
        QCOMPARE(reportOf(refused),
                 QStringLiteral("Zwerg nicht angenommen: Zwerge können keine Magier sein."));
    }

    void recordIsGerman() {
        Sheet sheet;
        sheet.write(Field::PCRace, "Half-elf");
        sheet.write(Field::PCAlign, "True Neutral");
        const Sheet::Texts texts = sheet.texts();
        const QString text = QString::fromStdString(recordText(makeRecord(texts, "14.12.2026")));
        for (const QString& words :
             {QStringLiteral("Charakterbogen"), QStringLiteral("Halbelf"),
              QStringLiteral("Absolut neutral"), QStringLiteral("Rettungswürfe"),
              QStringLiteral("Würfelmethode"), QStringLiteral("Stärke"),
              QStringLiteral("Lähmung, Gift oder Todesmagie")})
            QVERIFY2(text.contains(words), qPrintable(words + QLatin1Char('\n') + text));
        QVERIFY2(!text.contains(QLatin1String("Saving Throws")), qPrintable(text));
    }

    // --check on a German desktop, as a game master runs it.
    void commandLineCheckIsGerman() {
        QProcess program;
        QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL"})
            german.remove(QString::fromLatin1(name));
        german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        program.setProcessEnvironment(german);
        program.start(QStringLiteral(QUILLMERE_PROGRAM),
                      {QStringLiteral("--check"), QFINDTESTDATA("files/elf-mage-v3.quillmere"),
                       QStringLiteral("--code"), QStringLiteral("test")});
        QVERIFY(program.waitForFinished());
        const QString said = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(said.contains(QStringLiteral("Geprüft für den Spieler")), qPrintable(said));
    }

    void checkIsGerman() {
        QCOMPARE(countWords(3), QStringLiteral("drei"));
        const RollCheck check = checkRolls(Sheet().texts(), RollLog{}, QStringLiteral("code"));
        QVERIFY2(check.report().contains(QStringLiteral("keine Würfe protokolliert")),
                 qPrintable(check.report()));
    }
};

QTEST_MAIN(GermanTest)
#include "test_german.moc"
