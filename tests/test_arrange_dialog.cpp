// SPDX-License-Identifier: GPL-3.0-or-later
// The Arrange Abilities dialog: the pool shown as rolled and on the abilities
// in that order; scores and dice put where the player wants them by keyboard
// alone or by drag and drop, under each method's rules; the races and classes
// whose minimums the arrangement meets; OK and Cancel; names for a screen
// reader; room on a common screen.
#include "arranging_rolls.h"
#include "window/arrange_dialog.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace quillmere;
using namespace arranging;

Q_DECLARE_METATYPE(RollingMethod)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// A control as a screen reader names it. On Linux a list's accessible name
// is its value, and its own name is what the label beside it says.
QString nameOf(QWidget* control) {
    return control->accessibleName().isEmpty() ? accessibleName(control)
                                               : control->accessibleName();
}

// The keys a player presses, each to the widget with the focus: a key
// ("Down", "Shift+Tab"), "type TEXT", or "tab NAME" for Tab until the
// control so named has the focus.
void press(const QStringList& keys) {
    for (const QString& key : keys) {
        if (key.startsWith(QLatin1String("type "))) {
            QTest::keyClicks(QApplication::focusWidget(), key.mid(5));
        } else if (key.startsWith(QLatin1String("tab "))) {
            const QString name = key.mid(4);
            for (int i = 0; i < 30 && nameOf(QApplication::focusWidget()) != name; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(nameOf(QApplication::focusWidget()), name);
        } else {
            const QKeyCombination combination = QKeySequence(key)[0];
            QVERIFY2(combination.key() != Qt::Key_unknown, qPrintable(key));
            QTest::keyClick(QApplication::focusWidget(), combination.key(),
                            combination.keyboardModifiers());
        }
    }
}

// A drag from the pool that ends over a point of the dialog: the events
// the desktop sends the dialog's window, carrying what the pool's view
// gives a drag of that entry. The window passes them to the widget under
// the point that takes drops, as it does a real drag's.
bool dropEntry(ArrangeDialog& dialog, int entry, QWidget& over, QPoint at) {
    const auto* pool = dialog.findChild<QListView*>(QStringLiteral("pool"));
    const std::unique_ptr<QMimeData> data(
        pool->model()->mimeData({pool->model()->index(entry, 0)}));
    const QPoint point = over.mapTo(&dialog, at);
    QWindow* window = dialog.windowHandle();
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

// The controls in the order Tab reaches them, once round from the one with
// the focus.
QList<QWidget*> keyboardOrder() {
    QList<QWidget*> order{QApplication::focusWidget()};
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == order.first())
            break;
        order << QApplication::focusWidget();
    }
    return order;
}

QString labelText(const ArrangeDialog& dialog, const QString& name) {
    return dialog.findChild<QLabel*>(name)->text();
}

QString poolText(const ArrangeDialog& dialog, int entry, int role) {
    const auto* pool = dialog.findChild<QListView*>(QStringLiteral("pool"));
    return pool->model()->index(entry, 0).data(role).toString();
}

} // namespace

class ArrangeDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOnThePoolInRolledOrder_data();
    void opensOnThePoolInRolledOrder();
    void keyboardArranges_data();
    void keyboardArranges();
    void returnAcceptsAndEscapeCancels_data();
    void returnAcceptsAndEscapeCancels();
    void dropPutsAScoreOrDie_data();
    void dropPutsAScoreOrDie();
    void showsTheMinimumsMet_data();
    void showsTheMinimumsMet();
    void keyboardGoesInReadingOrder_data();
    void keyboardGoesInReadingOrder();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void screenReaderHearsWhatChanged();
    void fitsOnACommonScreen_data();
    void fitsOnACommonScreen();
    void arrangesForAClassChosen();

private:
    static void addMethods();
};

void ArrangeDialogTest::initTestCase() {
    // The offscreen platform cannot grab the keyboard for a list's popup.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                previous(type, context, message);
        });
}

void ArrangeDialogTest::addMethods() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::newRow("III") << RollingMethod::III << threeScores;
    QTest::newRow("IV") << RollingMethod::IV << fourScores;
    QTest::newRow("V") << RollingMethod::V << fiveScores;
    QTest::newRow("VI") << RollingMethod::VI << sixDice;
}

void ArrangeDialogTest::opensOnThePoolInRolledOrder_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QString>("methodText");
    QTest::addColumn<QStringList>("tiles");  // the first and the last of the pool as shown
    QTest::addColumn<QStringList>("spoken"); // and as a screen reader has them
    QTest::addColumn<QString>("firstList");  // Strength's score, or the first die's ability
    QTest::addColumn<QString>("abilities");

    QTest::newRow("III: six scores with their dice")
        << RollingMethod::III << threeScores << "Method III: 3d6 six times, arranged"
        << QStringList{"17\n6 6 5\nStrength", "10\n6 3 1\nCharisma"}
        << QStringList{"17: 6, 6, and 5, given to Strength", "10: 6, 3, and 1, given to Charisma"}
        << "17: 6, 6, and 5"
        << "17 9 14 6 12 10";
    QTest::newRow("IV: twelve scores, the last six not kept")
        << RollingMethod::IV << fourScores << "Method IV: 3d6 twelve times, six kept and arranged"
        << QStringList{"17\n6 6 5\nStrength", "7\n5 1 1\nnot kept"}
        << QStringList{"17: 6, 6, and 5, given to Strength", "7: 5, 1, and 1, not kept"}
        << "17: 6, 6, and 5"
        << "17 9 14 6 12 10";
    QTest::newRow("V: the dropped die in brackets, and said")
        << RollingMethod::V << fiveScores << "Method V: 4d6, lowest dropped, arranged"
        << QStringList{"15\n6 5 4 [1]\nStrength", "9\n[2] 4 2 3\nCharisma"}
        << QStringList{"15: 6, 5, 4, and 1 dropped, given to Strength",
                       "9: 4, 2, 3, and 2 dropped, given to Charisma"}
        << "15: 6, 5, 4, and 1 dropped"
        << "15 12 15 9 18 9";
    QTest::newRow("VI: seven dice, the last unused")
        << RollingMethod::VI << sixDice << "Method VI: every ability 8, 7d6 added as you choose"
        << QStringList{"6\nStrength", "6\nunused"}
        << QStringList{"Die 1: 6, added to Strength", "Die 7: 6, unused"} << "Strength: 14"
        << "14 13 12 11 10 9";
}

void ArrangeDialogTest::opensOnThePoolInRolledOrder() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(QStringList, tiles);
    QFETCH(QStringList, spoken);
    ArrangeDialog dialog(rolled(method, faces));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Arrange Abilities"));
    QTEST(labelText(dialog, QStringLiteral("method")), "methodText");
    const auto* pool = dialog.findChild<QListView*>(QStringLiteral("pool"));
    const int entries = pool->model()->rowCount();
    QCOMPARE(entries, method == RollingMethod::IV ? 12 : method == RollingMethod::VI ? 7 : 6);
    QCOMPARE((QStringList{poolText(dialog, 0, Qt::DisplayRole),
                          poolText(dialog, entries - 1, Qt::DisplayRole)}),
             tiles);
    QCOMPARE((QStringList{poolText(dialog, 0, Qt::AccessibleTextRole),
                          poolText(dialog, entries - 1, Qt::AccessibleTextRole)}),
             spoken);
    QTEST(dialog.findChildren<QComboBox*>().first()->currentText(), "firstList");
    QTEST(joined(dialog.abilities()), "abilities");
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isDefault());
    QVERIFY(ok->isEnabled());
}

void ArrangeDialogTest::keyboardArranges_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QStringList>("keys"); // from the first list, which has the focus
    QTest::addColumn<QString>("abilities");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shown"); // the list with the focus at the end

    const auto III = RollingMethod::III;
    QTest::newRow("III: Down three times swaps the first and the fourth only")
        << III << threeScores << QStringList{"Down", "Down", "Down"} << "6 9 14 17 12 10"
        << "Strength now has 6, and Intelligence has 17."
        << "6: 4, 1, and 1";
    QTest::newRow("III: back up to the start changes nothing")
        << III << threeScores << QStringList{"Down", "Down", "Up", "Up"} << "17 9 14 6 12 10"
        << "Strength has 17."
        << "17: 6, 6, and 5";
    QTest::newRow("III: typing a score's figures picks it")
        << III << threeScores << QStringList{"type 12"} << "12 9 14 6 17 10"
        << "Strength now has 12, and Wisdom has 17."
        << "12: 6, 5, and 1";
    QTest::newRow("III: a list left and come back to starts from what it left")
        << III << threeScores << QStringList{"Down", "Tab", "Shift+Tab", "Down"}
        << "14 17 9 6 12 10"
        << "Strength now has 14, and Constitution has 9."
        << "14: 6, 6, and 2";
    QTest::newRow("III: Tab to Wisdom and swap it with Charisma")
        << III << threeScores << QStringList{"tab Wisdom", "Down"} << "17 9 14 6 10 12"
        << "Wisdom now has 10, and Charisma has 12."
        << "10: 6, 3, and 1";
    QTest::newRow("IV: End keeps the last of the twelve, the old score not kept")
        << RollingMethod::IV << fourScores << QStringList{"End"} << "7 9 14 6 12 10"
        << "Strength now has 7; the 17 is not kept."
        << "7: 5, 1, and 1";
    QTest::newRow("IV: typing 18 keeps the seventh score")
        << RollingMethod::IV << fourScores << QStringList{"type 18"} << "18 9 14 6 12 10"
        << "Strength now has 18; the 17 is not kept."
        << "18: 6, 6, and 6";
    QTest::newRow("V: a score with a dropped die swaps as any other")
        << RollingMethod::V << fiveScores << QStringList{"tab Wisdom", "Up"} << "15 12 15 18 9 9"
        << "Wisdom now has 9, and Intelligence has 18."
        << "9: 2, 3, 4, and 1 dropped";

    const auto VI = RollingMethod::VI;
    QTest::newRow("VI: the unused die added to Charisma as a second die")
        << VI << sixDice << QStringList{"tab Die 7: 6", "Up"} << "14 13 12 11 10 15"
        << "Die 7 (6) goes to Charisma, now 15."
        << "Charisma: 15";
    QTest::newRow("VI: a die left unused")
        << VI << sixDice << QStringList{"tab Die 6: 1", "Down"} << "14 13 12 11 10 8"
        << "Die 6 (1) is left unused."
        << "Unused";
    QTest::newRow("VI: two dice on Strength up to 18, and a third refused")
        << VI << sixDice << QStringList{"tab Die 3: 4", "Home", "Shift+Tab", "Up"}
        << "18 13 8 11 10 9"
        << "Die 2 (5) cannot go to Strength: no ability goes above 18."
        << "Dexterity: 13";
    QTest::newRow("VI: typing an ability the die would take above 18 is refused")
        << VI << sixDice << QStringList{"tab Die 2: 5", "type S"} << "14 13 12 11 10 9"
        << "Die 2 (5) cannot go to Strength: Strength would be 19, and no ability goes above 18."
        << "Dexterity: 13";
    QTest::newRow("VI: Down steps over an ability the die would take above 18")
        << VI << sixDice << QStringList{"Down"} << "8 13 18 11 10 9"
        << "Die 1 (6) goes to Constitution, now 18. It cannot go to Dexterity: no ability goes "
           "above 18."
        << "Constitution: 18";
}

void ArrangeDialogTest::keyboardArranges() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(QStringList, keys);
    ArrangeDialog dialog(rolled(method, faces));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    press(keys);

    QTEST(joined(dialog.abilities()), "abilities");
    QTEST(labelText(dialog, QStringLiteral("note")), "note");
    auto* focused = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(focused);
    QTEST(focused->currentText(), "shown");
    QVERIFY(dialog.isVisible()); // no key above closed it
}

void ArrangeDialogTest::returnAcceptsAndEscapeCancels_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("abilities"); // empty: none given

    QTest::newRow("Return at once: the scores in the order rolled")
        << RollingMethod::III << threeScores << QStringList{"Return"} << "17 9 14 6 12 10";
    QTest::newRow("Return after a swap")
        << RollingMethod::III << threeScores << QStringList{"Down", "Return"} << "9 17 14 6 12 10";
    QTest::newRow("OK reached with Tab, pressed with Space")
        << RollingMethod::IV << fourScores << QStringList{"End", "tab OK", "Space"}
        << "7 9 14 6 12 10";
    QTest::newRow("Return with the pool focused")
        << RollingMethod::V << fiveScores << QStringList{"tab Rolled scores", "Return"}
        << "15 12 15 9 18 9";
    QTest::newRow("Return after sharing out the dice")
        << RollingMethod::VI << sixDice << QStringList{"tab Die 7: 6", "Up", "Return"}
        << "14 13 12 11 10 15";
    QTest::newRow("Escape after a swap: nothing")
        << RollingMethod::III << threeScores << QStringList{"Down", "Escape"} << "";
    QTest::newRow("Cancel reached with Tab: nothing")
        << RollingMethod::VI << sixDice << QStringList{"tab Cancel", "Space"} << "";
}

void ArrangeDialogTest::returnAcceptsAndEscapeCancels() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(QStringList, keys);
    bool leftOpen = false;
    // The keys go in once the dialog is up and waiting for the player.
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && QTest::qWaitForWindowActive(dialog))
            press(keys);
        if ((leftOpen = QApplication::activeModalWidget() != nullptr))
            QApplication::activeModalWidget()->close();
    });

    const auto abilities = arrangeAbilities(nullptr, rolled(method, faces));

    QVERIFY(!leftOpen);
    QTEST(joined(abilities), "abilities");
}

void ArrangeDialogTest::dropPutsAScoreOrDie_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QStringList>("drops"); // "entry N on ABILITY" or "entry N on the pool"
    QTest::addColumn<QString>("abilities");
    QTest::addColumn<QString>("note");

    QTest::newRow("III: a score on an ability swaps it with the one there")
        << RollingMethod::III << threeScores << QStringList{"entry 4 on Strength"}
        << "6 9 14 17 12 10"
        << "Strength now has 6, and Intelligence has 17.";
    QTest::newRow("III: a score on its own ability stays")
        << RollingMethod::III << threeScores << QStringList{"entry 1 on Strength"}
        << "17 9 14 6 12 10"
        << "Strength has 17.";
    QTest::newRow("IV: a score not kept takes an ability's place")
        << RollingMethod::IV << fourScores << QStringList{"entry 7 on Wisdom"} << "17 9 14 6 18 10"
        << "Wisdom now has 18; the 12 is not kept.";
    QTest::newRow("IV: the score that left is kept again elsewhere")
        << RollingMethod::IV << fourScores
        << QStringList{"entry 7 on Wisdom", "entry 5 on Strength"} << "12 9 14 6 18 10"
        << "Strength now has 12; the 17 is not kept.";
    QTest::newRow("V: a score on an ability swaps it with the one there")
        << RollingMethod::V << fiveScores << QStringList{"entry 5 on Charisma"} << "15 12 15 9 9 18"
        << "Charisma now has 18, and Wisdom has 9.";
    QTest::newRow("VI: the unused die on Charisma")
        << RollingMethod::VI << sixDice << QStringList{"entry 7 on Charisma"} << "14 13 12 11 10 15"
        << "Die 7 (6) goes to Charisma, now 15.";
    QTest::newRow("VI: two dice on Strength up to 18")
        << RollingMethod::VI << sixDice << QStringList{"entry 3 on Strength"} << "18 13 8 11 10 9"
        << "Die 3 (4) goes to Strength, now 18.";
    QTest::newRow("VI: a die that would take Strength above 18 is refused")
        << RollingMethod::VI << sixDice << QStringList{"entry 2 on Strength"} << "14 13 12 11 10 9"
        << "Die 2 (5) cannot go to Strength: Strength would be 19, and no ability goes above 18.";
    QTest::newRow("VI: a die back on the dice is left unused")
        << RollingMethod::VI << sixDice << QStringList{"entry 1 on the pool"} << "8 13 12 11 10 9"
        << "Die 1 (6) is left unused.";
}

void ArrangeDialogTest::dropPutsAScoreOrDie() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(QStringList, drops);
    ArrangeDialog dialog(rolled(method, faces));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* pool = dialog.findChild<QListView*>(QStringLiteral("pool"));
    const QStringList abilityNames{"Strength",     "Dexterity", "Constitution",
                                   "Intelligence", "Wisdom",    "Charisma"};

    for (const QString& drop : drops) {
        const int entry = drop.section(QLatin1Char(' '), 1, 1).toInt() - 1;
        const QString target = drop.section(QLatin1Char(' '), 3);
        if (target == QLatin1String("the pool")) {
            // Over another die than the one dragged.
            const QRect tile = pool->visualRect(pool->model()->index(entry == 0 ? 3 : 0, 0));
            QVERIFY(dropEntry(dialog, entry, *pool->viewport(), tile.center()));
        } else {
            // Anywhere on the ability's row, as over its list.
            auto* row = dialog.findChild<QWidget*>(
                QStringLiteral("ability%1").arg(abilityNames.indexOf(target)));
            QVERIFY(dropEntry(dialog, entry, *row, row->rect().center()));
        }
    }

    QTEST(joined(dialog.abilities()), "abilities");
    QTEST(labelText(dialog, QStringLiteral("note")), "note");
    QCOMPARE(pool->model()->rowCount(), method == RollingMethod::IV   ? 12
                                        : method == RollingMethod::VI ? 7
                                                                      : 6);
}

void ArrangeDialogTest::showsTheMinimumsMet_data() {
    QTest::addColumn<QList<int>>("scores"); // rolled by method III, Strength to Charisma
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("races");
    QTest::addColumn<QString>("classes");

    // Each race with the classes it may take, less those with a class whose
    // minimums are missed.
    const QMap<QString, QString> mayTake{
        {"Dwarf", "Fighter, Thief, Cleric, Fighter/Thief, Fighter/Cleric"},
        {"Elf", "Fighter, Mage, Thief, Cleric, Ranger, Fighter/Thief, Fighter/Mage, Mage/Thief, "
                "Fighter/Mage/Thief"},
        {"Gnome", "Fighter, Thief, Cleric, Illusionist, Fighter/Thief, Fighter/Cleric, "
                  "Fighter/Illusionist, Cleric/Illusionist, Cleric/Thief, Illusionist/Thief"},
        {"Half-elf", "Fighter, Mage, Thief, Cleric, Ranger, Druid, Bard, Fighter/Thief, "
                     "Fighter/Cleric, Fighter/Mage, Mage/Thief, Fighter/Mage/Thief, "
                     "Cleric/Ranger, Cleric/Mage, Fighter/Mage/Cleric"},
        {"Halfling", "Fighter, Thief, Cleric, Fighter/Thief"},
        {"Human", "Fighter, Mage, Thief, Cleric, Ranger, Illusionist, Druid, Bard, Paladin"},
    };
    const auto met = [&mayTake](const QStringList& races, const QStringList& missed) {
        QStringList lines;
        for (const QString& race : races) {
            QStringList classes = mayTake[race].split(QStringLiteral(", "));
            classes.removeIf([&missed](const QString& entry) {
                return std::ranges::any_of(entry.split('/'), [&missed](const QString& single) {
                    return missed.contains(single);
                });
            });
            lines << race + ": " + classes.join(QStringLiteral(", ")) + '.';
        }
        return lines.join('\n');
    };
    const QStringList everyRace{"Dwarf", "Elf", "Gnome", "Half-elf", "Halfling", "Human"};
    const QStringList everyClass{"Fighter", "Paladin",     "Ranger", "Cleric", "Druid",
                                 "Mage",    "Illusionist", "Thief",  "Bard"};
    const auto allBut = [&everyClass](const QStringList& kept) {
        QStringList missed = everyClass;
        for (const QString& single : kept)
            missed.removeAll(single);
        return missed;
    };
    QTest::newRow("strong and hardy: Dwarf and Fighter")
        << QList<int>{18, 5, 14, 5, 5, 5} << QStringList() << "Dwarf and Human."
        << met({"Dwarf", "Human"}, allBut({"Fighter"}));
    QTest::newRow("weak: Half-elf and Human, and no class")
        << QList<int>{5, 6, 6, 5, 3, 3} << QStringList() << "Half-elf and Human."
        << met({"Half-elf", "Human"}, everyClass);
    QTest::newRow("every race and every class")
        << QList<int>{17, 16, 14, 13, 14, 17} << QStringList()
        << "Dwarf, Elf, Gnome, Half-elf, Halfling, and Human." << met(everyRace, {});
    QTest::newRow("Ranger but not Paladin")
        << QList<int>{13, 16, 14, 13, 14, 15} << QStringList()
        << "Dwarf, Elf, Gnome, Half-elf, Halfling, and Human." << met(everyRace, {"Paladin"});
    QTest::newRow("a score must be above a minimum, not at it")
        << QList<int>{8, 10, 11, 10, 10, 10} << QStringList()
        << "Dwarf, Elf, Gnome, Half-elf, Halfling, and Human."
        << met(everyRace, {"Fighter", "Paladin", "Ranger", "Druid", "Illusionist", "Bard"});
    QTest::newRow("Strength one above Fighter's, Constitution at Dwarf's")
        << QList<int>{9, 10, 10, 10, 10, 10} << QStringList()
        << "Elf, Gnome, Half-elf, Halfling, and Human."
        << met(everyRace.mid(1), {"Paladin", "Ranger", "Druid", "Illusionist", "Bard"});
    QTest::newRow("the strong Strength swapped away: the list follows")
        << QList<int>{18, 5, 14, 5, 5, 5} << QStringList{"type 5"} << "Half-elf and Human."
        << met({"Half-elf", "Human"}, allBut({"Thief"})); // Dexterity alone is met
}

void ArrangeDialogTest::showsTheMinimumsMet() {
    QFETCH(QList<int>, scores);
    QFETCH(QStringList, keys);
    QFETCH(QString, races);
    QFETCH(QString, classes);
    ArrangeDialog dialog(rolled(RollingMethod::III, threeDiceFor(scores)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    press(keys);

    auto* racesMet = dialog.findChild<QLabel*>(QStringLiteral("racesMet"));
    auto* classesMet = dialog.findChild<QLabel*>(QStringLiteral("classesMet"));
    QCOMPARE(racesMet->text(), races);
    // A class of several is never broken at its slashes.
    const QChar joiner(0x2060);
    QCOMPARE(classesMet->text().count(QLatin1Char('/')),
             classesMet->text().count(QStringLiteral("/") + joiner));
    QString shownClasses = classesMet->text();
    QCOMPARE(shownClasses.remove(joiner), classes);
    // A screen reader has the same, named.
    QCOMPARE(accessibleName(racesMet), "Races met: " + races);
    QCOMPARE(accessibleName(classesMet).remove(joiner), "Classes met: " + classes);
}

void ArrangeDialogTest::keyboardGoesInReadingOrder_data() {
    addMethods();
}

// From the first list down the lists, to the buttons as they are laid out,
// round to the pool at the top.
void ArrangeDialogTest::keyboardGoesInReadingOrder() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    ArrangeDialog dialog(rolled(method, faces));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QStringList expected;
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
        expected << list->accessibleName();
    QList<QAbstractButton*> buttons = dialog.findChild<QDialogButtonBox*>()->buttons();
    std::ranges::sort(buttons, {}, [](const QAbstractButton* button) { return button->x(); });
    for (const QAbstractButton* button : buttons)
        expected << button->text().remove(QLatin1Char('&'));
    expected << (method == RollingMethod::VI ? "Rolled dice" : "Rolled scores");

    QStringList order;
    for (QWidget* control : keyboardOrder())
        order << nameOf(control);
    QCOMPARE(order, expected);
    QCOMPARE(order.first(), method == RollingMethod::VI ? "Die 1: 6" : "Strength");
}

void ArrangeDialogTest::everyControlIsNamed_data() {
    addMethods();
}

// Every control the keyboard reaches has a name and its current value; a
// list is labelled by the caption beside it, whose underlined letter (Alt
// with it) takes the focus there.
void ArrangeDialogTest::everyControlIsNamed() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    ArrangeDialog dialog(rolled(method, faces));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    for (QWidget* control : keyboardOrder()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), control->metaObject()->className());
        auto* list = qobject_cast<QComboBox*>(control);
        if (!list)
            continue;
        QCOMPARE(accessible->text(QAccessible::Value), list->currentText());
        QLabel* caption = nullptr;
        for (const auto& relation : accessible->relations(QAccessible::Label))
            if (auto* label = qobject_cast<QLabel*>(relation.first->object()))
                caption = label;
        QVERIFY(caption);
        QCOMPARE(caption->text().remove(QLatin1Char('&')), list->accessibleName());
        const QChar mnemonic = caption->text().at(caption->text().indexOf(QLatin1Char('&')) + 1);
        QTest::keyClick(QApplication::focusWidget(), mnemonic.toLatin1(), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // Each entry of the pool is read out as its words.
    auto* pool = dialog.findChild<QListView*>(QStringLiteral("pool"));
    QAccessibleInterface* poolAccessible = QAccessible::queryAccessibleInterface(pool);
    QCOMPARE(poolAccessible->text(QAccessible::Name),
             method == RollingMethod::VI ? "Rolled dice" : "Rolled scores");
    const int entries = pool->model()->rowCount();
    QCOMPARE(poolAccessible->childCount(), entries);
    for (int entry = 0; entry < entries; ++entry)
        QCOMPARE(poolAccessible->child(entry)->text(QAccessible::Name),
                 poolText(dialog, entry, Qt::AccessibleTextRole));

    for (const char* label : {"racesMet", "classesMet", "note"})
        QVERIFY(!accessibleName(dialog.findChild<QLabel*>(QLatin1String(label))).isEmpty());
}

// Qt raises accessibility events only while a screen reader's bus is up,
// which CTest arranges for this test (tests/on-desktop).
void ArrangeDialogTest::screenReaderHearsWhatChanged() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("No accessibility bus: run through tests/on-desktop to hear the events");
    static QList<QPair<QObject*, QAccessible::Event>> raised;
    ArrangeDialog dialog(rolled(RollingMethod::III, threeDiceFor({18, 5, 14, 5, 5, 5})));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* racesMet = dialog.findChild<QLabel*>(QStringLiteral("racesMet"));
    auto* classesMet = dialog.findChild<QLabel*>(QStringLiteral("classesMet"));
    auto* note = dialog.findChild<QLabel*>(QStringLiteral("note"));
    raised.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        raised.append({event->object(), event->type()});
    });
    // Strength's 18 to Dexterity: Dwarf and Fighter no longer met. The keys go
    // to Strength's list itself, as a desktop without a window manager may
    // not make the dialog active.
    QTest::keyClicks(dialog.findChild<QComboBox*>(QStringLiteral("scoreOf0")), QStringLiteral("5"));
    QAccessible::installUpdateHandler(nullptr);

    for (QLabel* label : {racesMet, classesMet, note})
        QCOMPARE(raised.count(qMakePair(static_cast<QObject*>(label), QAccessible::NameChanged)),
                 1);
}

void ArrangeDialogTest::fitsOnACommonScreen_data() {
    addMethods();
}

// The dialog fits a 1366 by 768 screen at scale 1 with room for a panel (its
// size in logical pixels is the same at any scale); at the scale the test
// runs at, no text in it is cut, not even in the pool's tiles.
void ArrangeDialogTest::fitsOnACommonScreen() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    ArrangeDialog dialog(rolled(method, faces));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY2(dialog.width() <= 1366 && dialog.height() <= 768 - 48,
             qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(label->width() >= label->minimumSizeHint().width() && label->height() >= needed,
                 qPrintable(label->text()));
    }
    // A list shows whole any entry it may show closed: a score without the
    // note of where it is now, an ability the die may go to.
    for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        for (int i = 0; i < list->count(); ++i) {
            const QString closed = list->itemText(i).section(QStringLiteral(" ("), 0, 0);
            if (!closed.contains(QLatin1String("above")))
                QVERIFY2(list->fontMetrics().horizontalAdvance(closed) <= room, qPrintable(closed));
        }
    }
    auto* pool = dialog.findChild<QListView*>(QStringLiteral("pool"));
    const QFontMetrics metrics = pool->fontMetrics();
    const int margin = pool->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pool) + 1;
    for (int entry = 0; entry < pool->model()->rowCount(); ++entry) {
        const QRect tile = pool->visualRect(pool->model()->index(entry, 0));
        QVERIFY(pool->viewport()->rect().contains(tile));
        for (const QString& line : poolText(dialog, entry, Qt::DisplayRole).split('\n'))
            QVERIFY2(metrics.horizontalAdvance(line) + 2 * margin <= tile.width(),
                     qPrintable(line));
    }
}

// "Arrange for: Mage" puts the highest score on Intelligence, the next on
// Constitution; the player may then change it as before.
void ArrangeDialogTest::arrangesForAClassChosen() {
    ArrangeDialog dialog(rolled(RollingMethod::V, fiveScores));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* arrangeFor = dialog.findChild<QComboBox*>(QStringLiteral("arrangeFor"));
    QVERIFY(arrangeFor);
    arrangeFor->setFocus();
    const int mage = arrangeFor->findText(QStringLiteral("Mage"));
    QVERIFY(mage > 0);
    arrangeFor->setCurrentIndex(mage);
    emit arrangeFor->activated(mage);
    const std::optional<Abilities> abilities = dialog.abilities();
    QVERIFY(abilities);
    const int highest = *std::ranges::max_element(*abilities);
    QCOMPARE((*abilities)[3], highest);          // Intelligence
    QVERIFY((*abilities)[2] >= (*abilities)[0]); // then Constitution
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("note"))
                ->text()
                .startsWith(QStringLiteral("Arranged for Mage")));
}

QTEST_MAIN(ArrangeDialogTest)
#include "test_arrange_dialog.moc"
