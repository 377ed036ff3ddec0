// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sheet window on a sheet with its rules, with a message box and dice that
// the test scripts.
#include "rules/ability_rules.h"
#include "scripted_dialogs.h"
#include "scripted_message_box.h"
#include "scripted_random.h"
#include "sheet/sheet.h"
#include "window/control_table.h"
#include "window/qt_text.h"
#include "window/sheet_view.h"
#include "window/sheet_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <vector>

// The offscreen platform cannot raise a window or grab the keyboard and says
// so whenever a picker's list opens; those lines would bury real warnings.
inline void quietOffscreenLimits() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                previous(type, context, message);
        });
}

// The sheet's own control (box, picker or button) a widget belongs to, such
// as the picker whose line edit holds the focus; null outside the sheet.
inline QWidget* controlOf(QWidget* widget) {
    while (widget && !qobject_cast<quillmere::SheetView*>(widget->parentWidget()))
        widget = widget->parentWidget();
    return widget;
}

struct WindowFixture {
    quillmere::Sheet sheet;
    ScriptedMessageBox messages;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    quillmere::SheetWindow window{sheet, messages, random, dialogs};

    WindowFixture() { quillmere::attachAbilityRules(sheet); }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    template <typename Widget = QWidget> Widget* control(const QString& name) const {
        return window.findChild<Widget*>(name);
    }

    // The text a box or picker shows.
    QString shown(const QString& name) const {
        if (const auto* picker = control<QComboBox>(name))
            return picker->currentText();
        const auto* box = control<QLineEdit>(name);
        return box ? box->text() : QStringLiteral("<no box %1>").arg(name);
    }

    QString sheetText(const QString& name) const {
        return QString::fromStdString(sheet.text(*quillmere::fieldNamed(name.toStdString())));
    }

    // The sheet's area of the window, where its controls are.
    const quillmere::SheetView& view() const { return *window.findChild<quillmere::SheetView*>(); }

    // Replaces a box's or picker's text the way a user does: select all, type.
    void typeInto(const QString& name, const QString& text) const {
        QWidget* target = control(name);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClicks(target, text);
    }
};

// A menu entry by its path, "File/Save As…", without the mnemonics' ampersands.
inline QAction* menuAction(const QWidget& window, const QString& path) {
    const QString menuName = path.section(QLatin1Char('/'), 0, 0);
    const QString entry = path.section(QLatin1Char('/'), 1);
    for (QAction* top : window.findChild<QMenuBar*>()->actions())
        if (top->text().remove(QLatin1Char('&')) == menuName)
            for (QAction* action : top->menu()->actions())
                if (action->text().remove(QLatin1Char('&')) == entry)
                    return action;
    return nullptr;
}

// Whether every box and picker shows its field's text, and the first one that does not.
inline bool screenShowsTheSheet(const WindowFixture& fixture, QString& mismatch) {
    for (const quillmere::ControlRow& row : quillmere::controlTable) {
        const QString name = QString::fromUtf8(row.name);
        if (quillmere::showsField(row.kind) && fixture.shown(name) != fixture.sheetText(name)) {
            mismatch = QStringLiteral("%1 shows \"%2\", the sheet holds \"%3\"")
                           .arg(name, fixture.shown(name), fixture.sheetText(name));
            return false;
        }
    }
    return true;
}

// One thing a player does: "type FIELD TEXT" into a box or picker, "choose
// FIELD ENTRY" from a picker's list, "click N" on Command N, "key SEQUENCE",
// "entry MENU/ENTRY", or "faces N..." for the dice that follow.
inline void act(WindowFixture& fixture, const QString& step) {
    const QStringList words = step.split(QLatin1Char(' '));
    const QString rest = words.mid(2).join(QLatin1Char(' '));
    if (words[0] == QLatin1String("type")) {
        fixture.typeInto(words[1], rest);
    } else if (words[0] == QLatin1String("choose")) {
        auto* picker = fixture.control<QComboBox>(words[1]);
        picker->setCurrentIndex(picker->findText(rest));
    } else if (words[0] == QLatin1String("click")) {
        fixture.control<QPushButton>(QStringLiteral("Command") + words[1])->click();
    } else if (words[0] == QLatin1String("key")) {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(words[1]));
    } else if (words[0] == QLatin1String("entry")) {
        menuAction(fixture.window, words.mid(1).join(QLatin1Char(' ')))->trigger();
    } else if (words[0] == QLatin1String("faces")) {
        std::vector<int> faces;
        for (const QString& face : words.mid(1))
            faces.push_back(face.toInt());
        fixture.random.scriptFaces(faces);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}
