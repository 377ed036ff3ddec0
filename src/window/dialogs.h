// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check_rolls.h"
#include "party/party_maker.h"
#include "rules/thieving_skills.h"
#include "steps/statistics_roll.h"
#include "window/verdict.h"

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace quillmere {

class Sheet;

// What the window asks the user: about files and printing, where the scores
// of an arranged roll go, and the thieving skill points. On the screen these
// are Qt's file, print and message dialogs and the Arrange Abilities and
// Thieving Skills dialogs; a test scripts the answers instead.
class Dialogs {
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~Dialogs() = default;
    // The file to open or save to; empty when the user cancels.
    virtual QString openPath(QWidget* parent, const QString& folder) = 0;
    virtual QString savePath(QWidget* parent, const QString& suggestion) = 0;
    // The PDF file to export the record to; empty when the user cancels.
    virtual QString pdfPath(QWidget* parent, const QString& suggestion) = 0;
    // Sets up the printer with the user (the print dialog); false when cancelled.
    virtual bool preparePrinter(QWidget* parent, QPrinter& printer) = 0;
    // What to do with the unsaved changes of the sheet in the named file.
    virtual Unsaved askToSave(QWidget* parent, const QString& fileName) = 0;
    // Whether to bring back the character kept when the window last closed on
    // one tied to no file, or to throw it away.
    enum class Kept { Recover, Discard, Cancel };
    virtual Kept askToRecover(QWidget* parent) = 0;
    // A problem with a file, told in a modal box that returns once dismissed.
    virtual void tell(QWidget* parent, const QString& text) = 0;
    // Where the player puts a roll by method III to VI; nothing when they cancel.
    virtual std::optional<Arrangement> arrange(QWidget* parent, const AbilityRoll& roll) = 0;
    // The game master's table code: the one given (empty for none), or nothing
    // when the player cancels.
    virtual std::optional<QString> askTableCode(QWidget* parent, const QString& current) = 0;
    // The player's name, asked before a roll under a table code with the
    // Player box empty: the name given, or nothing when the player cancels.
    virtual std::optional<QString> askPlayerName(QWidget* parent) = 0;
    // What File > Check Rolls… checks with: the game master's code and the
    // table's rules, the player as the table spells them in rules.player
    // (for Check Files…, the table's players separated by commas; empty for
    // each sheet's own); nothing when the user cancels.
    struct CheckRequest {
        QString code;
        RulesToCheck rules;
        // Check Files…: character files to check instead of the one in the
        // window, a party's say.
        QStringList files;
    };
    virtual std::optional<CheckRequest> askCheck(QWidget* parent, const QString& code) = 0;
    // File > New Party…: the party the game master asks for and the folder it
    // goes in, starting from the table's rules as they stand; nothing when
    // the user cancels.
    struct PartyOrder {
        PartyRequest request;
        QString folder;
    };
    virtual std::optional<PartyOrder> askParty(QWidget* parent, const PartyRequest& start) = 0;
    // What a check found or a party made, its summary first, in a window
    // that returns once dismissed.
    virtual void inform(QWidget* parent, const Verdict& verdict) = 0;
    // The thieving skill points the player adds to the sheet's skills;
    // nothing when they cancel.
    virtual std::optional<SkillValues> distributeThievingPoints(QWidget* parent,
                                                                const Sheet& sheet) = 0;
    // Whether to leave the thieving skill points left unspent, of the points
    // the class adds; false: back to sharing them out.
    virtual bool leaveUnspent(QWidget* parent, int left, int available) = 0;

protected:
    Dialogs() = default;
    Dialogs(const Dialogs&) = default;
    Dialogs& operator=(const Dialogs&) = default;
};

struct Problem;

// Every failure the user is told about is told the same way: what could not
// be done ("save “Elf.quillmere”"), and the one reason it came to.
void tellFailure(Dialogs& dialogs, QWidget* parent, const QString& doing, const Problem& problem);

class ScreenDialogs final : public Dialogs {
public:
    QString openPath(QWidget* parent, const QString& folder) override;
    QString savePath(QWidget* parent, const QString& suggestion) override;
    QString pdfPath(QWidget* parent, const QString& suggestion) override;
    bool preparePrinter(QWidget* parent, QPrinter& printer) override;
    Unsaved askToSave(QWidget* parent, const QString& fileName) override;
    Kept askToRecover(QWidget* parent) override;
    void tell(QWidget* parent, const QString& text) override;
    std::optional<Arrangement> arrange(QWidget* parent, const AbilityRoll& roll) override;
    std::optional<QString> askTableCode(QWidget* parent, const QString& current) override;
    std::optional<QString> askPlayerName(QWidget* parent) override;
    std::optional<CheckRequest> askCheck(QWidget* parent, const QString& code) override;
    std::optional<PartyOrder> askParty(QWidget* parent, const PartyRequest& start) override;
    void inform(QWidget* parent, const Verdict& verdict) override;
    std::optional<SkillValues> distributeThievingPoints(QWidget* parent,
                                                        const Sheet& sheet) override;
    bool leaveUnspent(QWidget* parent, int left, int available) override;
};

} // namespace quillmere
