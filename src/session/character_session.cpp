// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/character_session.h"

#include "dice/roll_entries.h"
#include "dice/table_code_dice.h"
#include "rules/ability_rules.h"
#include "rules/first_level_rules.h"
#include "session/session_commands.h"
#include "sheet/field.h"

#include <QDateTime>
#include <QFileInfo>
#include <QUndoStack>
#include <algorithm>
#include <numeric>
#include <utility>

namespace quillmere {
namespace {

std::string now() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

} // namespace

CharacterSession::CharacterSession(Sheet& sheet, RandomSource& clock, QObject* parent)
    : QObject(parent), sheet_(sheet), dice_(clock), history_(new QUndoStack(this)) {
    history_->setUndoLimit(undoLimit);
    // Undo, redo or any other move through the history ends a run of typing;
    // an edit pushed onto it does not.
    connect(history_, &QUndoStack::indexChanged, this, [this] {
        if (!pushing_)
            endTypingRun();
    });
}

CharacterSession::~CharacterSession() {
    // The entries act on the session as they go; it is going first.
    disconnect(history_, nullptr, this, nullptr);
    delete history_;
}

StepResult CharacterSession::run(Step step, const StepRules& rules, const PlayerAnswers& answers) {
    endTypingRun();
    StepResult result;
    result.step = step;
    if (step == Step::None)
        return result;
    const std::size_t logged = log_.entries.size();
    sheet_.startRecording();
    result.outcome = runStep(step, rules, answers);
    result.changes = sheet_.stopRecording();
    std::vector<std::size_t> rolls(log_.entries.size() - logged);
    std::iota(rolls.begin(), rolls.end(), logged);
    for (const std::size_t roll : rolls)
        result.logged.push_back(log_.entries[roll]);
    const bool anyRolled = std::ranges::any_of(
        result.logged, [](const RollEntry& entry) { return !entry.dice.empty(); });
    remember(new StepCommand(*this, QString::fromUtf8(shownNameOf(step)), result.changes,
                             std::move(rolls)),
             anyRolled);
    return result;
}

StepResult CharacterSession::spendThievingPoints(const SkillValues& points) {
    endTypingRun();
    StepResult result;
    const std::size_t logged = log_.entries.size();
    sheet_.startRecording();
    const ThievingPointsOutcome outcome = quillmere::spendThievingPoints(sheet_, points);
    result.outcome = outcome;
    result.changes = sheet_.stopRecording();
    log({thievingPointsEntry(now(), log_.attempt, points, outcome)});
    result.logged.push_back(log_.entries.back());
    remember(new StepCommand(*this, tr("Thieving Skills"), result.changes, {logged}), false);
    return result;
}

StepOutcome CharacterSession::runStep(Step step, const StepRules& rules,
                                      const PlayerAnswers& answers) {
    const auto tell = [&answers](std::string_view message) {
        if (answers.tell)
            answers.tell(message);
    };
    switch (step) {
    case Step::GenerateStatistics:
        return generateStatistics(rules, answers);
    case Step::RacialAdjustment: {
        RaceOutcome outcome = adjustForRace(sheet_);
        if (outcome.result == RaceOutcome::Result::AlreadyChosen) {
            tell(raceAlreadyChosenMessage);
            putBackLockedRace(sheet_);
        }
        log({raceEntry(now(), log_.attempt, outcome)});
        return outcome;
    }
    case Step::ClassAdjustment: {
        rollOnFrom(log_.nextDraw);
        ClassOutcome outcome = adjustForClass(sheet_, dice_);
        if (outcome.result == ClassOutcome::Result::AlreadyChosen) {
            tell(classAlreadyChosenMessage);
            putBackLockedClass(sheet_);
        }
        log(classEntries(now(), log_.attempt, dice_.take(), outcome));
        return outcome;
    }
    case Step::HitPointsAndGold: {
        rollOnFrom(log_.nextDraw);
        HitPointsAndGoldOutcome outcome = rollHitPointsAndGold(sheet_, dice_, rules.largestHitDice);
        log(hitPointsAndGoldEntries(now(), log_.attempt, dice_.take(), outcome));
        return outcome;
    }
    case Step::None:
        break;
    }
    return {};
}

// The roll by the method the table plays: in order at once, or arranged by
// the player first (nothing changes when they cancel). Each is a new attempt
// for the character, whatever becomes of it.
StepOutcome CharacterSession::generateStatistics(const StepRules& rules,
                                                 const PlayerAnswers& answers) {
    const RollingMethod method = rules.method;
    // A new character's dice are made with each attempt's method bound into
    // them, and its log keeps the player's choices; a log opened from an
    // older file goes on as it was made.
    if (std::ranges::none_of(log_.entries, [](const RollEntry& entry) {
            return entry.purpose == RollPurpose::AbilityScores;
        })) {
        log_.methodInDice = true;
        log_.choicesLogged = true;
    }
    ++log_.attempt;
    log_.codeFingerprint =
        tableCode_.isEmpty() ? std::string() : tableCodeFingerprint(tableCode_).toStdString();
    rollOnFrom(0, method);
    if (!rowOf(method).arranged) {
        RollOutcome outcome = rollStatistics(sheet_, dice_, method);
        log({abilitiesEntry(now(), log_.attempt, dice_.take(), outcome.roll, {}, outcome)});
        return outcome;
    }
    const AbilityRoll roll = rollForArranging(method, dice_);
    const RolledDice dice = dice_.take();
    const std::optional<Arrangement> arrangement =
        answers.arrange ? answers.arrange(roll) : std::optional(inRolledOrder(roll));
    const std::optional<Abilities> abilities =
        arrangement ? abilitiesOf(roll, *arrangement) : std::nullopt;
    if (!abilities) {
        log({abilitiesEntry(now(), log_.attempt, dice, roll, {}, std::nullopt)});
        return NotArranged{method};
    }
    RollOutcome outcome = writeAbilities(sheet_, roll, *abilities);
    log({abilitiesEntry(now(), log_.attempt, dice, roll, *arrangement, outcome)});
    return outcome;
}

// The dice for the character's attempt: the table code's from a draw on, for
// the player and the attempt's method, or the clock's.
void CharacterSession::rollOnFrom(std::uint64_t draw, std::optional<RollingMethod> method) {
    if (!method)
        method = attemptMethod();
    const QString player = QString::fromStdString(sheet_.text(Field::PCPlayer));
    if (!tableCode_.trimmed().isEmpty())
        rolledFor_ = player;
    dice_.use(tableCode_, player, log_.attempt, draw, log_.methodInDice ? method : std::nullopt);
}

// The method the attempt's abilities were rolled by, as its roll is logged.
std::optional<RollingMethod> CharacterSession::attemptMethod() const {
    for (auto entry = log_.entries.rbegin(); entry != log_.entries.rend(); ++entry)
        if (entry->purpose == RollPurpose::AbilityScores && entry->attempt == log_.attempt)
            return methodNamed(entry->method);
    return std::nullopt;
}

void CharacterSession::log(std::vector<RollEntry> entries) {
    for (RollEntry& entry : entries)
        log_.entries.push_back(std::move(entry));
    log_.nextDraw = dice_.nextDraw().value_or(log_.nextDraw);
}

void CharacterSession::logTaken(RollPurpose purpose, const std::vector<std::size_t>& rolls) {
    for (const std::size_t roll : rolls) {
        RollEntry entry;
        entry.when = now();
        entry.purpose = purpose;
        entry.attempt = log_.entries[roll].attempt;
        entry.step = roll;
        log_.entries.push_back(std::move(entry));
    }
}

void CharacterSession::exchange(RollLog& log, QString& path) {
    rolledFor_.clear(); // the other character's rolls were made for its own name
    std::swap(log_, log);
    std::swap(filePath_, path);
    emit filePathChanged(filePath_);
}

// A use that changed nothing leaves no entry; one that rolled dice (an
// arrangement cancelled, say) has still changed the character, whose file no
// longer holds its whole log, and not even undoing gets back to the file. A
// choice logged that changed nothing (a locked race clicked again) leaves no
// mark.
void CharacterSession::remember(SheetCommand* command, bool rolled) {
    if (command->changes().empty()) {
        delete command;
        if (rolled)
            history_->resetClean();
        return;
    }
    pushing_ = true;
    history_->push(command);
    pushing_ = false;
}

void CharacterSession::beginEdit() {
    sheet_.startRecording();
}

void CharacterSession::endEdit(Field field, EditKind kind) {
    Changes changes = sheet_.stopRecording();
    if (changes.empty())
        return;
    remember(new EditCommand(*this,
                             tr("Edit of “%1”").arg(QString::fromUtf8(shownDescription(field))),
                             field, kind, typingRun_, std::move(changes)),
             false);
    // A paste or a cut is an entry of its own: nothing typed after it goes on it.
    if (kind == EditKind::Other)
        endTypingRun();
}

void CharacterSession::endTypingRun() {
    ++typingRun_;
}

void CharacterSession::open(Sheet::Texts texts, RollLog log, const QString& path) {
    replaceWith(std::move(texts), std::move(log), QFileInfo(path).absoluteFilePath(),
                tr("Open %1").arg(QFileInfo(path).fileName()), true);
    setSaved(path);
}

void CharacterSession::startNew() {
    replaceWith(Sheet().texts(), RollLog{}, {}, tr("New Character"), false);
}

void CharacterSession::recover(Sheet::Texts texts, RollLog log) {
    replaceWith(std::move(texts), std::move(log), {}, tr("Recover Last Character"), true);
    history_->resetClean(); // kept, not saved: not even undoing gets back to a file
}

bool CharacterSession::holdsWork() const {
    return !log_.entries.empty() || sheet_.texts() != Sheet().texts();
}

// Another character in place of this one, as one entry of the history. What
// follows the abilities and the choices is derived as a kept character comes
// in, in the same entry: a row typed over in the file follows its ability
// again, and a click that changes nothing the player made leaves no mark.
void CharacterSession::replaceWith(Sheet::Texts texts, RollLog log, const QString& path,
                                   const QString& text, bool derive) {
    endTypingRun();
    sheet_.startRecording();
    sheet_.load(std::move(texts));
    if (derive) {
        applyAbilityTables(sheet_);
        deriveFromChoices(sheet_);
    }
    Changes changes = sheet_.stopRecording();
    QString other = path;
    // The new character's rolls and file come in; the command keeps the ones
    // they replaced. Only a character the same in every way leaves no entry.
    exchange(log, other);
    if (changes.empty() && log == log_ && other == filePath_)
        return;
    pushing_ = true;
    history_->push(
        new OpenCommand(*this, text, std::move(changes), std::move(log), std::move(other)));
    pushing_ = false;
}

void CharacterSession::setSaved(const QString& path) {
    endTypingRun();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute != filePath_) {
        filePath_ = absolute;
        emit filePathChanged(filePath_);
    }
    history_->setClean();
}

bool CharacterSession::isModified() const {
    return !history_->isClean();
}

} // namespace quillmere
