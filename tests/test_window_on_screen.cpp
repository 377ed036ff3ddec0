// SPDX-License-Identifier: GPL-3.0-or-later
// The window is whole on the screen it opens on, whatever the screen's size
// and scale factor (CTest runs this on several): at its place from the
// layout where it fits there, moved just enough where it does not, and with
// the sheet scrolling inside it where the screen is smaller than the window.
#include "window/verdict_dialog.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

using namespace quillmere;

class WindowOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsWholeOnItsScreen();
    void windowPlacedPartlyOffTheScreenIsMovedBack();
    void aLongVerdictScrollsWithinTheScreen();
};

void WindowOnScreenTest::windowIsWholeOnItsScreen() {
    WindowFixture fixture;
    QMainWindow& window = fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    qInfo("screen %dx%d, scale %s", available.width(), available.height(),
          qgetenv("QT_SCALE_FACTOR").constData());
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("window at %1,%2 %3x%4")
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())));

    const SheetView& sheet = fixture.view();
    const QSize whole =
        sheet.size() + QSize(0, window.menuBar()->height() + window.statusBar()->height());
    const QSize frame = window.frameGeometry().size() - window.size();
    const auto* scroller = window.findChild<QScrollArea*>();
    const QSize room = available.size() - frame;
    if (room.width() >= whole.width() && room.height() >= whole.height()) {
        // It fits: exactly the sheet and its menu bar, as near its place as it
        // can be, and no smaller; it may grow.
        QCOMPARE(window.size(), whole);
        QCOMPARE(window.minimumSize(), whole);
        QVERIFY(window.maximumWidth() > whole.width());
        const QRect outer = window.frameGeometry();
        QCOMPARE(outer.x(), std::min(81, available.right() + 1 - outer.width()));
        QCOMPARE(outer.y(), std::min(119, available.bottom() + 1 - outer.height()));
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
    } else {
        // Too small a screen: the window takes the screen in each direction the
        // sheet does not fit, and every part of the sheet can still be scrolled
        // into view.
        if (room.width() < whole.width())
            QCOMPARE(window.frameGeometry().width(), available.width());
        if (room.height() < whole.height())
            QCOMPARE(window.frameGeometry().height(), available.height());
        QVERIFY(sheet.width() >= 984 && sheet.height() >= 577); // not squeezed
        const QScrollBar* down = scroller->verticalScrollBar();
        if (room.height() < whole.height())
            QVERIFY(down->isVisible());
        QCOMPARE(down->maximum(), std::max(0, sheet.height() - scroller->viewport()->height()));
        if (room.width() < whole.width())
            QCOMPARE(scroller->horizontalScrollBar()->maximum(),
                     sheet.width() - scroller->viewport()->width());
    }
}

// A window manager may put the window where it likes, or give it a taller
// frame than the platform said: once shown, a window that fits the screen's
// available area is moved back whole into it.
void WindowOnScreenTest::windowPlacedPartlyOffTheScreenIsMovedBack() {
    WindowFixture fixture;
    QMainWindow& window = fixture.window;
    const QRect available = window.screen()->availableGeometry();
    if (window.frameGeometry().height() > available.height())
        QSKIP("the window does not fit this screen: it scrolls instead");
    window.move(available.right() - window.width() / 2, available.bottom() - 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("window at %1,%2").arg(window.x()).arg(window.y())));
}

// The verdict of a dozen files, hundreds of lines long: the window that tells
// it is never taller than the screen, its summary comes first and its
// details scroll, and Copy puts all of it on the clipboard.
void WindowOnScreenTest::aLongVerdictScrollsWithinTheScreen() {
    WindowFixture fixture;
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("- attempt 1, abilities: die %1 (d6) shows 6; the code gives 1")
                     .arg(i);
    const Verdict verdict{QStringLiteral("Check Files"),
                          QStringLiteral("11 of 12 characters hold; Bob does not."),
                          lines.join(QLatin1Char('\n')), false};
    VerdictDialog dialog(verdict, &fixture.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect available = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.frameGeometry().height() <= available.height(),
             qPrintable(QStringLiteral("%1 tall on a screen of %2")
                            .arg(dialog.frameGeometry().height())
                            .arg(available.height())));
    QCOMPARE(dialog.summaryShown(), verdict.summary);
    auto* details = dialog.findChild<QPlainTextEdit*>();
    QVERIFY(details->verticalScrollBar()->isVisible());
    dialog.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), verdict.text());
}

QTEST_MAIN(WindowOnScreenTest)
#include "test_window_on_screen.moc"
