// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line is judged before the window system is needed:
// with no display at all, a mistake is told in plain words and Qt's own
// options are understood.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void judgedWithoutADisplay_data();
    void judgedWithoutADisplay();
};

void CommandLineTest::judgedWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a part of what it writes, errors first

    QTest::newRow("an unknown option")
        << QStringList{"--bogus"} << 1 << "quillmere: Unknown option 'bogus'.";
    QTest::newRow("an unknown word of one dash")
        << QStringList{"-bogus"} << 1 << "quillmere: Unknown option 'bogus'.";
    QTest::newRow("two files") << QStringList{"one.quillmere", "two.quillmere"} << 1
                               << "quillmere: One file at a time; 'two.quillmere' is one too many.";
    // None of Qt's values is taken for a file, and none of its words for
    // letters: -reverse is not -v, -platformtheme not -h.
    QTest::newRow("Qt's options with their values, then two files")
        << QStringList{"-platform", "offscreen",     "-platformtheme", "gtk3", "-style", "fusion",
                       "-reverse",  "-qwindowtitle", "Hero",           "one",  "two"}
        << 1 << "quillmere: One file at a time; 'two' is one too many.";
    QTest::newRow("Qt's options, then an unknown one")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--bogus"} << 1
        << "quillmere: Unknown option 'bogus'.";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "quillmere 1.";
    // Qt takes its own options too: on the platform asked for, which needs no
    // display, the program gets as far as Qt's list of them.
    QTest::newRow("-platform offscreen, then --help-all")
        << QStringList{"-platform", "offscreen", "--help-all"} << 0
        << "--platform <platformName[:options]>";
}

void CommandLineTest::judgedWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(noDisplay);
    program.start(QStringLiteral(QUILLMERE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(-1));
    const QString written =
        QString::fromLocal8Bit(program.readAllStandardError() + program.readAllStandardOutput());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(written.contains(output), qPrintable(written));
    QCOMPARE(program.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
