// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the real sheet window: thousands of random key presses, typed,
// pasted, dropped and composed texts, picker choices and clicks, in a seeded
// order. After every action each box and picker shows exactly what the sheet
// holds, a text the user put into a box whole is there whole, and nothing has
// opened a box, menu or drag that waits for a user. A failure names its seed
// and action and lists the actions before it; the same row replays the same
// actions (test_window_monkey 'randomUseKeepsWindowAndSheetAlike:seed 7').
#include "steps/statistics_roll.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

using namespace quillmere;

namespace {

// What a user types: the tables' edges, signs and fractions, letters, other
// scripts' digits, combining marks, emoji, a direction mark, the pickers' names.
constexpr std::array typedTexts{
    "18",  "3",       "12",    "12.5",         "-1",          "+18",      "-0",   "0",
    "19",  "100",     "00",    "1e3",          "0x12",        "18.0",     "abc",  "Zwölf",
    "é",   "e\u0301", "١٨",    "１８",         "😀",           "👍🏽", "中文", "ß",
    "Elf", "elf",     "Human", "Fighter/Mage", "Select Race", "\u200f18", "18 ",  " ",
};

// Pieces of made-up texts, a few to a text.
constexpr std::array textPieces{
    "0", "1", "2", "3", "5", "7", "8", "9", "-",  "+", ".", ",",
    " ", "e", "x", "Z", "é", "ß", "١", "٨", "１", "😀", "/", "\u00a0",
};

// What a user pastes: nothing, blanks, lines, tabs, and two texts longer than a
// line edit keeps by default.
QStringList pastedTexts() {
    QStringList texts{
        QString(),
        QStringLiteral("18"),
        QStringLiteral("  18  "),
        QStringLiteral("1\n8"),
        QStringLiteral("line one\nline two\r\nthree"),
        QStringLiteral("\t12"),
        QStringLiteral("\r\n"),
        QStringLiteral("Dwarf"),
        QString::fromUtf8("١٨"),
        QString::fromUtf8("😀😀"),
        QStringLiteral("-3.5"),
        QStringLiteral("1,5"),
    };
    texts.append(QString(50'000, QLatin1Char('9')));
    texts.append(QString::fromUtf8("Zwölf 18 😀 ").repeated(5'000));
    return texts;
}

bool isOneLine(const QString& text) {
    return std::ranges::none_of(text, [](QChar c) { return c.unicode() < 0x20; });
}

// Quoted, non-ASCII escaped and long texts cut, so a report stays readable.
QString readable(const QString& text) {
    constexpr qsizetype shown = 40;
    const std::unique_ptr<char[]> quoted(QTest::toPrettyUnicode(QStringView(text).left(shown)));
    QString out = QString::fromLatin1(quoted.get());
    if (text.size() > shown)
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return out;
}

QLineEdit* lineEditOf(QWidget* control) {
    if (auto* picker = qobject_cast<QComboBox*>(control))
        return picker->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

// Nothing the window does may wait for a user in a nested event loop: a modal
// box, a menu or a drag would hang the monkey. One that opens is closed and
// reported with the action that opened it.
class Watchdog final {
public:
    QString seen;
    QString action; // the action under way, for the report

    explicit Watchdog(QWidget& window) : window_(window) {
        timer_.callOnTimeout(&timer_, [this] { check(); });
        timer_.start(50);
    }

private:
    void check() {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        seen += QStringLiteral("a nested event loop during %1; ").arg(action);
        qWarning("%s", qPrintable(seen));
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->close();
        // Ends a drag, which watches every key.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.windowHandle(), &escape);
    }

    QWidget& window_;
    QTimer timer_;
};

struct ShownField {
    Field field;
    QString name;
    QLineEdit* box; // a picker's own line edit for a picker
    QComboBox* picker;
};

class Monkey {
public:
    Monkey(WindowFixture& fixture, std::uint32_t seed)
        : fixture_(fixture), window_(&fixture.window), rng_(seed), pasted_(pastedTexts()),
          watchdog_(fixture.window) {
        for (const ControlRow& row : controlTable) {
            QWidget* control = fixture.control(QString::fromUtf8(row.name));
            if (showsField(row.kind))
                fields_.push_back({*fieldNamed(row.name), control->objectName(),
                                   lineEditOf(control), qobject_cast<QComboBox*>(control)});
            if (!takesFocus(row.kind) || control->isHidden())
                continue;
            if (showsField(row.kind))
                editable_.push_back(control);
            else
                buttons_.push_back(static_cast<QPushButton*>(control));
            if (auto* picker = qobject_cast<QComboBox*>(control))
                pickers_.push_back(picker);
        }
        // Dice for the steps, edges among them.
        std::vector<float> dice{0.0f, 0.999999f, 0.5f};
        for (int i = 0; i < 40; ++i)
            dice.push_back(static_cast<float>(below(1000)) / 1000.0f);
        fixture.random.script(std::move(dice));
    }

    // Does one random action and checks the window afterwards; returns what is
    // wrong, or nothing.
    QString act() {
        expected_ = nullptr;
        broken_.clear();
        QString did;
        if (composing_)
            did = finishComposing();
        else if (QApplication::activePopupWidget())
            did = inOpenList();
        else
            did = anyAction();
        watchdog_.action = did;
        QApplication::processEvents();
        remember(did);
        // The offscreen platform leaves a closed list's window active, with
        // the focus nowhere; a desktop gives the activation back to the sheet.
        if (!QApplication::activePopupWidget() && QApplication::activeWindow() != window_) {
            window_->activateWindow();
            if (!QTest::qWaitForWindowActive(window_))
                return QStringLiteral("the window cannot be activated again");
        }
        if (!broken_.isEmpty())
            return broken_;
        if (expected_ && window_ && expected_->text() != expectedText_)
            return QStringLiteral("%1 shows %2 where the user put %3")
                .arg(controlOf(expected_)->objectName(), readable(expected_->text()),
                     readable(expectedText_));
        return problem();
    }

    // The latest actions, oldest first.
    QString recent() const {
        QString out;
        for (const QString& did : recent_)
            out += QStringLiteral("  ") + did + QLatin1Char('\n');
        return out;
    }

    // What the window shows that the sheet does not hold, or a window that is
    // gone or was held up.
    QString problem() const {
        if (const SheetWindow* window = window_.data(); window == nullptr || window->isHidden())
            return QStringLiteral("the window is gone");
        if (!watchdog_.seen.isEmpty())
            return watchdog_.seen;
        for (const ShownField& shown : fields_) {
            const QString sheetText = QString::fromUtf8(fixture_.sheet.text(shown.field));
            const QString boxText = shown.picker ? shown.picker->currentText() : shown.box->text();
            if (boxText != sheetText)
                return QStringLiteral("%1 shows %2, the sheet holds %3")
                    .arg(shown.name, readable(boxText), readable(sheetText));
        }
        return {};
    }

    // Closes an open list the way a user gives up on it.
    void closeOpenList() {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
        QApplication::processEvents();
    }

private:
    std::size_t below(std::size_t count) { return rng_() % count; }
    bool chance(unsigned percent) { return rng_() % 100 < percent; }
    template <typename List> const auto& any(const List& list) {
        const std::size_t index = below(static_cast<std::size_t>(std::ssize(list)));
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(index));
    }

    QString anyAction() {
        const std::size_t roll = below(100);
        if (roll < 22)
            return typeText();
        if (roll < 50)
            return pressKey();
        if (roll < 63)
            return paste();
        if (roll < 73)
            return clickField();
        if (roll < 79)
            return clickButton();
        if (roll < 87)
            return choose();
        if (roll < 91)
            return stepPicker();
        if (roll < 95)
            return compose();
        return drop();
    }

    QString name(QWidget* widget) const {
        QWidget* control = controlOf(widget);
        return control ? control->objectName() : QStringLiteral("<outside the window>");
    }

    // Where keys go: the open list, else the focus.
    QWidget* keyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->isVisible())
            return focus;
        return anyField();
    }

    // Pickers more often than their share: they are the controls with most
    // ways in.
    QWidget* anyField() { return chance(25) ? any(pickers_) : any(editable_); }

    // Mostly a box or picker, as a user clicks one before typing; sometimes
    // whatever has the focus, a button included.
    QWidget* textTarget() {
        QWidget* focus = keyTarget();
        if (lineEditOf(controlOf(focus)) || chance(15))
            return focus;
        QWidget* control = anyField();
        QTest::mouseClick(lineEditOf(control), Qt::LeftButton);
        return QApplication::focusWidget() ? QApplication::focusWidget() : control;
    }

    // Marks the text the target's box must hold after this action.
    void expect(QWidget* target, const QString& text) {
        if (QLineEdit* box = lineEditOf(controlOf(target))) {
            expected_ = box;
            expectedText_ = text;
        }
    }

    // Marks the text the box must hold once the text has replaced its
    // selection, or gone in at its cursor.
    void expectInserted(QWidget* target, const QString& text) {
        const QLineEdit* box = lineEditOf(controlOf(target));
        if (!box)
            return;
        const QString before = box->text();
        const qsizetype at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        const qsizetype replaced = box->hasSelectedText() ? box->selectionLength() : 0;
        expect(target, before.left(at) + text + before.mid(at + replaced));
    }

    QString madeUpText() {
        QString text;
        for (std::size_t n = 1 + below(6); n > 0; --n)
            text += QString::fromUtf8(any(textPieces));
        return text;
    }

    QString someText() { return chance(50) ? QString::fromUtf8(any(typedTexts)) : madeUpText(); }

    // One key event per character, as a keyboard sends them (an emoji is one
    // event, not two halves).
    static void typeInto(QWidget* target, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, length);
            const char16_t code = character.at(0).unicode();
            const Qt::Key key =
                code < 0x80 ? QTest::asciiToKey(static_cast<char>(code)) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
            i += length - 1;
        }
    }

    QString typeText() {
        QWidget* target = textTarget();
        const QString text = someText();
        const bool replace = chance(40);
        if (replace)
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        expectInserted(target, text);
        typeInto(target, text);
        return QStringLiteral("type %1 into %2%3")
            .arg(readable(text), name(target), replace ? QStringLiteral(" over all") : QString());
    }

    QString pressKey() {
        constexpr auto shift = Qt::ShiftModifier;
        constexpr auto ctrl = Qt::ControlModifier;
        constexpr auto alt = Qt::AltModifier;
        // Undo and Tab twice: undo walks back across more of a box's past,
        // and Tab is how a keyboard user gets around.
        // clang-format off
        static constexpr auto keys = std::to_array<QKeyCombination>({
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
            Qt::Key_Right, shift | Qt::Key_Left, shift | Qt::Key_Right, shift | Qt::Key_Home,
            shift | Qt::Key_End, ctrl | Qt::Key_Left, ctrl | Qt::Key_Right,
            ctrl | Qt::Key_Backspace, ctrl | Qt::Key_Delete, ctrl | Qt::Key_A,
            ctrl | Qt::Key_Z, ctrl | Qt::Key_Z, ctrl | Qt::Key_Y, ctrl | shift | Qt::Key_Z,
            ctrl | Qt::Key_X, ctrl | Qt::Key_C, ctrl | Qt::Key_V, ctrl | Qt::Key_K,
            ctrl | Qt::Key_U, shift | Qt::Key_Insert, Qt::Key_Tab, Qt::Key_Tab,
            shift | Qt::Key_Backtab, Qt::Key_Return, Qt::KeypadModifier | Qt::Key_Enter,
            Qt::Key_Escape, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
            Qt::Key_PageDown, alt | Qt::Key_Down, alt | Qt::Key_Up, Qt::Key_F4});
        // clang-format on
        const QKeyCombination stroke = any(keys);
        QWidget* target = keyTarget();
        QTest::keyClick(target, stroke.key(), stroke.keyboardModifiers());
        return QStringLiteral("%1 in %2").arg(QKeySequence(stroke).toString(), name(target));
    }

    QString paste() {
        QWidget* target = textTarget();
        const QString text = chance(25) ? any(pasted_) : someText();
        QApplication::clipboard()->setText(text);
        const bool replace = chance(50);
        if (replace)
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (isOneLine(text))
            expectInserted(target, text);
        if (chance(15))
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste %1 into %2%3")
            .arg(readable(text), name(target), replace ? QStringLiteral(" over all") : QString());
    }

    // A click, double click, Shift+click or drag across a box or picker; on a
    // picker's arrow it opens the list.
    QString clickField() {
        QWidget* control = anyField();
        auto* picker = qobject_cast<QComboBox*>(control);
        if (picker && chance(20)) {
            QTest::mouseClick(picker, Qt::LeftButton, {},
                              QPoint(picker->width() - 4, picker->height() / 2));
            return QStringLiteral("click the arrow of %1").arg(picker->objectName());
        }
        QLineEdit* box = lineEditOf(control);
        const auto at = [&] {
            return QPoint(1 + static_cast<int>(below(static_cast<std::size_t>(box->width() - 2))),
                          box->height() / 2);
        };
        const QPoint from = at();
        switch (below(4)) {
        case 0:
            QTest::mouseDClick(box, Qt::LeftButton, {}, from);
            return QStringLiteral("double-click %1").arg(control->objectName());
        case 1:
            QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, from);
            return QStringLiteral("Shift+click %1").arg(control->objectName());
        case 2: {
            // The first click clears a selection, so the press that follows
            // selects instead of starting a drag of the selected text.
            QTest::mouseClick(box, Qt::LeftButton, {}, from);
            QTest::mousePress(box, Qt::LeftButton, {}, from);
            const QPoint to = at();
            QTest::mouseMove(box, to);
            QTest::mouseRelease(box, Qt::LeftButton, {}, to);
            return QStringLiteral("drag across %1").arg(control->objectName());
        }
        default:
            QTest::mouseClick(box, Qt::LeftButton, {}, from);
            return QStringLiteral("click %1").arg(control->objectName());
        }
    }

    QString clickButton() {
        QPushButton* button = any(buttons_);
        if (chance(20)) {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
            return QStringLiteral("Space on %1").arg(button->objectName());
        }
        QTest::mouseClick(button, Qt::LeftButton);
        return QStringLiteral("click %1").arg(button->objectName());
    }

    // Opens a picker's list from the keyboard, moves to an entry and takes it.
    QString choose() {
        QComboBox* picker = any(pickers_);
        if (chance(50))
            QTest::keyClick(picker, Qt::Key_F4);
        else
            QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = picker->view();
        if (QApplication::activePopupWidget() == nullptr) {
            broken_ = QStringLiteral("the list of %1 did not open").arg(picker->objectName());
            return QStringLiteral("open the list of %1").arg(picker->objectName());
        }
        const int entry = static_cast<int>(below(static_cast<std::size_t>(picker->count())));
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        if (chance(15)) {
            QTest::keyClick(list, Qt::Key_Escape);
            return QStringLiteral("open the list of %1, move to %2, Escape")
                .arg(picker->objectName(), readable(picker->itemText(entry)));
        }
        expect(picker, picker->itemText(entry));
        QTest::keyClick(list, chance(50) ? Qt::Key_Return : Qt::Key_Enter);
        return QStringLiteral("choose %1 in %2")
            .arg(readable(picker->itemText(entry)), picker->objectName());
    }

    // Up or Down on a closed picker takes the entry next to the one its text
    // names, or, when the text names none, the first (Down) or the last (Up);
    // the wheel steps from the current entry.
    QString stepPicker() {
        QComboBox* picker = any(pickers_);
        const bool down = chance(50);
        if (chance(30)) {
            const QPoint at(picker->width() / 2, picker->height() / 2);
            QWheelEvent wheel(at, picker->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(picker, &wheel);
            return QStringLiteral("wheel %1 on %2")
                .arg(down ? QStringLiteral("down") : QStringLiteral("up"), picker->objectName());
        }
        const int named =
            picker->findText(picker->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        const int last = picker->count() - 1;
        const int next =
            named < 0 ? (down ? 0 : last) : std::clamp(named + (down ? 1 : -1), 0, last);
        expect(picker, picker->itemText(next));
        QTest::keyClick(picker, down ? Qt::Key_Down : Qt::Key_Up);
        return QStringLiteral("%1 on %2")
            .arg(down ? QStringLiteral("Down") : QStringLiteral("Up"), picker->objectName());
    }

    // A text composed with an input method: accents, other scripts, emoji. It
    // may replace text before the cursor, or be shown uncommitted first.
    QString compose() {
        QWidget* target = textTarget();
        QLineEdit* box = lineEditOf(controlOf(target));
        if (!box)
            return QStringLiteral("compose nothing in %1").arg(name(target));
        const QString text = someText();
        if (chance(20)) {
            QInputMethodEvent preedit(text, {});
            QApplication::sendEvent(box, &preedit);
            composing_ = box;
            composed_ = text;
            return QStringLiteral("begin composing %1 in %2").arg(readable(text), name(target));
        }
        const bool replace = chance(40);
        if (replace) {
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            expect(target, text);
        }
        // An input method replaces only text that is there: it asks the box
        // what lies before the cursor.
        const int reach = replace || box->hasSelectedText()
                              ? 0
                              : std::min(box->cursorPosition(), static_cast<int>(below(3)));
        QInputMethodEvent commit;
        commit.setCommitString(text, -reach, reach);
        QApplication::sendEvent(box, &commit);
        return QStringLiteral("compose %1 in %2%3")
            .arg(readable(text), name(target),
                 replace ? QStringLiteral(" over all")
                         : QStringLiteral(" replacing %1 before").arg(reach));
    }

    // An input method finishes its composition before anything else reaches
    // the window: the user commits it or cancels it.
    QString finishComposing() {
        QLineEdit* box = composing_;
        composing_ = nullptr;
        QInputMethodEvent finish;
        const bool commit = chance(70);
        if (commit)
            finish.setCommitString(composed_);
        QApplication::sendEvent(box, &finish);
        return QStringLiteral("%1 composing in %2")
            .arg(commit ? QStringLiteral("commit") : QStringLiteral("cancel"), name(box));
    }

    // Text dragged in from another program and dropped on a box.
    QString drop() {
        QLineEdit* box = lineEditOf(anyField());
        const QString text = chance(20) ? any(pasted_) : someText();
        QMimeData mime;
        mime.setText(text);
        const QPointF at(1.0 +
                             static_cast<double>(below(static_cast<std::size_t>(box->width() - 2))),
                         box->height() / 2.0);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at.toPoint(), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        if (!enter.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(box, &leave);
            return QStringLiteral("drag %1 over %2 (refused)").arg(readable(text), name(box));
        }
        if (isOneLine(text)) {
            const int into = box->cursorPositionAt(at.toPoint());
            expect(box, box->text().left(into) + text + box->text().mid(into));
        }
        QDropEvent dropped(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropped);
        return QStringLiteral("drop %1 on %2").arg(readable(text), name(box));
    }

    // Keys while a picker's list is open go to the list, as the list holds
    // the keyboard; a user gives up after a few.
    QString inOpenList() {
        static constexpr auto keys = std::to_array<QKeyCombination>(
            {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_F,
             Qt::Key_Return, Qt::Key_Escape, Qt::AltModifier | Qt::Key_Up});
        QWidget* target = keyTarget();
        const QKeyCombination stroke = ++inList_ > 6 ? keys[7] : any(keys);
        if (stroke.key() == Qt::Key_Escape || stroke.key() == Qt::Key_Return ||
            stroke.keyboardModifiers() != Qt::NoModifier)
            inList_ = 0;
        if (stroke.key() == Qt::Key_F)
            QTest::keyClick(target, 'f');
        else
            QTest::keyClick(target, stroke.key(), stroke.keyboardModifiers());
        return QStringLiteral("%1 in an open list").arg(QKeySequence(stroke).toString());
    }

    void remember(const QString& did) {
        recent_.push_back(did);
        if (recent_.size() > 12)
            recent_.pop_front();
    }

    WindowFixture& fixture_;
    QPointer<SheetWindow> window_;
    std::mt19937 rng_;
    QStringList pasted_;
    Watchdog watchdog_;
    std::vector<ShownField> fields_;
    std::vector<QWidget*> editable_; // visible boxes and pickers
    std::vector<QPushButton*> buttons_;
    std::vector<QComboBox*> pickers_;
    QString broken_; // an action that could not be done
    QLineEdit* expected_ = nullptr;
    QString expectedText_;
    int inList_ = 0;
    QLineEdit* composing_ = nullptr; // an open composition, and its text
    QString composed_;
    std::deque<QString> recent_;
};

} // namespace

class WindowMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietOffscreenLimits(); }
    // A warning from Qt means a control was driven into a state it did not
    // expect, which a monkey is there to find.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }
    void randomUseKeepsWindowAndSheetAlike_data();
    void randomUseKeepsWindowAndSheetAlike();
};

void WindowMonkeyTest::randomUseKeepsWindowAndSheetAlike_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("actions");
    for (const std::uint32_t seed : {1u, 7u, 103u, 2024u})
        QTest::addRow("seed %u", seed) << seed << 3000;
}

void WindowMonkeyTest::randomUseKeepsWindowAndSheetAlike() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, actions);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    Monkey monkey(fixture, seed);

    for (int action = 0; action < actions; ++action) {
        const QString problem = monkey.act();
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1, action %2: %3\n"
                                                              "last actions:\n%4")
                                                   .arg(seed)
                                                   .arg(action)
                                                   .arg(problem, monkey.recent())));
    }

    // Whatever the monkey left behind, Generate Statistics starts the same
    // character as on a fresh sheet with the same dice, and shows it.
    monkey.closeOpenList();
    ScriptedRandom dice = fixture.random; // the same dice, from the same draw on
    QTest::mouseClick(fixture.control(QStringLiteral("Command1")), Qt::LeftButton);
    QApplication::processEvents();

    Sheet fresh;
    attachAbilityRules(fresh);
    std::array<bool, fieldCount> rolled{};
    fresh.addListener([&rolled](Field field) { rolled[indexOf(field)] = true; });
    rollStatistics(fresh, dice);
    for (const FieldInfo& field : fieldInfos)
        if (rolled[indexOf(field.field)])
            QCOMPARE(QString::fromUtf8(field.name) + QLatin1Char('=') +
                         QString::fromUtf8(fixture.sheet.text(field.field)),
                     QString::fromUtf8(field.name) + QLatin1Char('=') +
                         QString::fromUtf8(fresh.text(field.field)));
    const QString problem = monkey.problem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(WindowMonkeyTest)
#include "test_window_monkey.moc"
