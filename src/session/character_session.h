// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dice/character_dice.h"
#include "log/roll_log.h"
#include "rules/rolling_methods.h"
#include "session/edit_kind.h"
#include "sheet/sheet.h"
#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"
#include "steps/step.h"
#include "steps/thieving_points.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

class QUndoStack;

namespace quillmere {

class RandomSource;
class SheetCommand;

// A roll by a method the player arranges, which the player did not arrange:
// the sheet is as it was.
struct NotArranged {
    RollingMethod method;
};

// What a step did, as the step reports it.
using StepOutcome = std::variant<std::monostate, RollOutcome, NotArranged, RaceOutcome,
                                 ClassOutcome, HitPointsAndGoldOutcome, ThievingPointsOutcome>;

// How the table plays, as it stands when a step runs.
struct StepRules {
    RollingMethod method = RollingMethod::I;
    bool largestHitDice = false;
};

// What the player is asked while a step runs. Either may be left empty: an
// arranged roll is then taken in the order rolled, and a message goes
// unshown.
struct PlayerAnswers {
    // Where the player puts the scores of a roll by method III to VI; nothing
    // when they cancel.
    std::function<std::optional<Arrangement>(const AbilityRoll&)> arrange;
    // A message the player reads before the step goes on ("The character race
    // has already been chosen"); returns once it has been dismissed.
    std::function<void(std::string_view)> tell;
};

// What one step did: its outcome, the fields it changed and the rolls it
// logged, in order.
struct StepResult {
    Step step = Step::None;
    StepOutcome outcome;
    Changes changes;
    std::vector<RollEntry> logged;
};

// One character being made: the sheet, every die rolled for it (the clock's,
// or a table code's while the table plays with one), its attempt, the file it
// is tied to, and the history of what was done to it, which undoes and redoes
// every step, edit and opened file. The window shows it and forwards what the
// user does; the command line and the tests drive it the same way. The sheet
// and the clock must outlive the session.
class CharacterSession final : public QObject {
    Q_OBJECT

public:
    // The history keeps this many entries: enough for a long session, and
    // bounded however much the entries hold (a megabyte pasted, say).
    static constexpr int undoLimit = 100;

    CharacterSession(Sheet& sheet, RandomSource& clock, QObject* parent = nullptr);
    ~CharacterSession() override;

    Sheet& sheet() { return sheet_; }
    const Sheet& sheet() const { return sheet_; }
    // Every roll logged for the character so far.
    const RollLog& rolls() const { return log_; }
    QUndoStack* history() const { return history_; }

    // The game master's code, while the table plays with one (empty for the
    // clock); the session keeps it, the file only its fingerprint.
    const QString& tableCode() const { return tableCode_; }
    void setTableCode(const QString& code) { tableCode_ = code; }
    // The player's name the table code's dice were last made for in this
    // session; empty before any.
    const QString& rolledFor() const { return rolledFor_; }

    // Runs a step on the sheet, logs what it rolled and keeps it as one entry
    // of the history (none where it changed nothing).
    StepResult run(Step step, const StepRules& rules, const PlayerAnswers& answers = {});

    // Spends a thief's or bard's skill points as the player shares them out:
    // one entry of the history, as a step is (none where they are refused);
    // the points given are logged either way.
    StepResult spendThievingPoints(const SkillValues& points);

    // An edit of a box by the user: the sheet is written between the two,
    // and what the write changed is one entry of the history, or goes on the
    // run of typing in that box that the entry on top began.
    void beginEdit();
    void endEdit(Field field, EditKind kind);
    // The run of typing going on ends: the next edit is an entry of its own.
    void endTypingRun();
    std::uint64_t typingRun() const { return typingRun_; }

    // The file the character is tied to: empty until one is opened or saved.
    const QString& filePath() const { return filePath_; }
    // Puts a character read from a file in place of this one, as one entry of
    // the history, tied to the file and with nothing unsaved.
    void open(Sheet::Texts texts, RollLog log, const QString& path);
    // Puts a new character in place of this one, as a new sheet has it, with
    // no rolls and tied to no file: one entry of the history, which undone
    // brings the character before back. The table code stays the table's.
    void startNew();
    // Puts a character kept from an earlier run in place of this one, as
    // opening its file does, but tied to no file and unsaved.
    void recover(Sheet::Texts texts, RollLog log);
    // Something was rolled or written for the character: a new sheet with
    // nothing logged holds nothing to lose.
    bool holdsWork() const;
    // The character is now saved in the file: tied to it, nothing unsaved.
    void setSaved(const QString& path);
    // Unsaved changes: the history is not where the file was saved.
    bool isModified() const;

signals:
    void filePathChanged(const QString& path);

private:
    friend class SheetCommand;
    friend class StepCommand;
    friend class OpenCommand;

    StepOutcome runStep(Step step, const StepRules& rules, const PlayerAnswers& answers);
    StepOutcome generateStatistics(const StepRules& rules, const PlayerAnswers& answers);
    void rollOnFrom(std::uint64_t draw, std::optional<RollingMethod> method = std::nullopt);
    std::optional<RollingMethod> attemptMethod() const;
    void log(std::vector<RollEntry> entries);
    void logTaken(RollPurpose purpose, const std::vector<std::size_t>& rolls);
    void exchange(RollLog& log, QString& path);
    void replaceWith(Sheet::Texts texts, RollLog log, const QString& path, const QString& text,
                     bool derive);
    void remember(SheetCommand* command, bool rolled);

    Sheet& sheet_;
    CharacterDice dice_;
    RollLog log_;
    QString tableCode_;
    QString rolledFor_;
    QString filePath_;
    QUndoStack* history_;
    std::uint64_t typingRun_ = 0;
    bool pushing_ = false;
};

} // namespace quillmere
