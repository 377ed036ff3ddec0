// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/dialogs.h"

#include <QList>
#include <QPrinter>
#include <QStringList>
#include <functional>

// Answers the window's questions about files and printing from a script, and
// records what was asked ("open FOLDER", "save SUGGESTION", "pdf SUGGESTION",
// "print", "unsaved NAME", "arrange METHOD", "table code CURRENT", "player name", "thieving
// skills", "unspent LEFT of AVAILABLE", "recover") and told.
class ScriptedDialogs final : public quillmere::Dialogs {
public:
    QStringList paths;      // the answers to open and save questions, in turn; none: cancel
    QList<Unsaved> answers; // the answers about unsaved changes, in turn; none: cancel
    QStringList asked;
    QStringList told;
    std::function<void()> onTell; // runs while a told problem would be on the screen
    // How the player arranges a roll by method III to VI; by default they
    // accept the pool in the order rolled. Nothing: they cancel.
    std::function<std::optional<quillmere::Arrangement>(const quillmere::AbilityRoll&)> arranger;
    // The table codes the player gives, in turn; none: they cancel.
    QList<std::optional<QString>> tableCodes;
    QStringList informed;     // "TITLE: SUMMARY\nDETAILS"
    QList<bool> informedGood; // whether each was good news
    // The thieving skill points the player gives, in turn; none: they cancel.
    QList<std::optional<quillmere::SkillValues>> skillPoints;

    QString openPath(QWidget*, const QString& folder) override {
        asked.append(QStringLiteral("open ") + folder);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QString savePath(QWidget*, const QString& suggestion) override {
        asked.append(QStringLiteral("save ") + suggestion);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QString pdfPath(QWidget*, const QString& suggestion) override {
        asked.append(QStringLiteral("pdf ") + suggestion);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    // Prints to the next scripted path, as a PDF printer does; none: cancel.
    bool preparePrinter(QWidget*, QPrinter& printer) override {
        asked.append(QStringLiteral("print"));
        if (paths.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(paths.takeFirst());
        return true;
    }
    Unsaved askToSave(QWidget*, const QString& fileName) override {
        asked.append(QStringLiteral("unsaved ") + fileName);
        return answers.isEmpty() ? Unsaved::Cancel : answers.takeFirst();
    }
    QList<Kept> kept; // the answers about a kept character, in turn; none: cancel
    Kept askToRecover(QWidget*) override {
        asked.append(QStringLiteral("recover"));
        return kept.isEmpty() ? Kept::Cancel : kept.takeFirst();
    }
    void tell(QWidget*, const QString& text) override {
        told.append(text);
        if (onTell)
            onTell();
    }
    std::optional<quillmere::Arrangement> arrange(QWidget*,
                                                  const quillmere::AbilityRoll& roll) override {
        asked.append(QStringLiteral("arrange ") +
                     QString::fromUtf8(quillmere::rowOf(roll.method).numeral));
        return arranger ? arranger(roll) : quillmere::inRolledOrder(roll);
    }
    std::optional<QString> askTableCode(QWidget*, const QString& current) override {
        asked.append(QStringLiteral("table code ") + current);
        return tableCodes.isEmpty() ? std::nullopt : tableCodes.takeFirst();
    }
    // The names the player gives when asked before a roll, in turn; none: cancel.
    QStringList playerNames;
    std::optional<QString> askPlayerName(QWidget*) override {
        asked.append(QStringLiteral("player name"));
        return playerNames.isEmpty() ? std::nullopt : std::optional(playerNames.takeFirst());
    }
    // The rules the game master states in Check Rolls, with each code given.
    quillmere::RulesToCheck rulesToCheck;
    QStringList filesToCheck; // Check Files…: the files chosen; none: the window's character
    std::optional<CheckRequest> askCheck(QWidget*, const QString& current) override {
        asked.append(QStringLiteral("check ") + current);
        if (tableCodes.isEmpty())
            return std::nullopt;
        const std::optional<QString> code = tableCodes.takeFirst();
        if (!code)
            return std::nullopt;
        return CheckRequest{*code, rulesToCheck, filesToCheck};
    }
    // The parties the game master asks for, in turn; none: they cancel.
    QList<PartyOrder> parties;
    std::optional<PartyOrder> askParty(QWidget*, const quillmere::PartyRequest&) override {
        asked.append(QStringLiteral("party"));
        if (parties.isEmpty())
            return std::nullopt;
        return parties.takeFirst();
    }
    void inform(QWidget*, const quillmere::Verdict& verdict) override {
        informed.append(verdict.title + QStringLiteral(": ") + verdict.text());
        informedGood.append(verdict.good);
    }
    std::optional<quillmere::SkillValues>
    distributeThievingPoints(QWidget*, const quillmere::Sheet&) override {
        asked.append(QStringLiteral("thieving skills"));
        return skillPoints.isEmpty() ? std::nullopt : skillPoints.takeFirst();
    }
    // Whether the player leaves thieving points unspent, in turn; none: they go back.
    QList<bool> unspentLeft;
    bool leaveUnspent(QWidget*, int left, int available) override {
        asked.append(QStringLiteral("unspent %1 of %2").arg(left).arg(available));
        return !unspentLeft.isEmpty() && unspentLeft.takeFirst();
    }
};
