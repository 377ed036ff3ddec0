// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_window.h"

#include "dice/check_rolls.h"
#include "dice/roll_entries.h"
#include "file/sheet_file.h"
#include "file/sheet_file_reader.h"
#include "page/page_size.h"
#include "page/record_page.h"
#include "record/record.h"
#include "record/record_markdown.h"
#include "record/record_text.h"
#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"
#include "undo/sheet_command.h"
#include "window/dialogs.h"
#include "window/placement.h"
#include "window/qt_text.h"
#include "window/recent_files.h"
#include "window/roll_history_dialog.h"
#include "window/sheet_view.h"
#include "window/step_report.h"
#include "window/text_mime_data.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBoundaryFinder>
#include <QUndoStack>
#include <QWindow>
#include <array>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

namespace quillmere {
namespace {

// The steps as the window's commands: each is one action, which its button on
// the sheet, its entry in the Character menu and its shortcut all trigger.
struct StepCommand {
    Step step;
    std::string_view text; // the step button's caption, with the menu's mnemonic
    QKeyCombination key;
    const char* tip; // what it does
};

constexpr std::array stepCommands{
    StepCommand{Step::GenerateStatistics, "&Generate Statistics", Qt::CTRL | Qt::Key_1,
                "Roll the seven abilities for a new character"},
    StepCommand{Step::RacialAdjustment, "&Racial Adjustment", Qt::CTRL | Qt::Key_2,
                "Apply the chosen race's ability changes if its minimums are met"},
    StepCommand{Step::ClassAdjustment, "&Class Adjustment", Qt::CTRL | Qt::Key_3,
                "Apply what the chosen class adds, and lock a fighter, paladin or ranger that "
                "meets its minimums"},
    StepCommand{Step::HitPointsAndGold, "Roll &Hit Points and Gold", Qt::CTRL | Qt::Key_4,
                "Roll the first-level hit points and starting gold of the chosen class"},
};
static_assert(stepCommands.size() + 1 == stepCount); // every step but None

// The menu says what the button says.
consteval bool namedAsTheirButtons() {
    for (const StepCommand& command : stepCommands) {
        const std::string_view caption = buttonOf(command.step).text;
        const std::size_t mark = command.text.find('&');
        if (mark == std::string_view::npos || command.text.size() != caption.size() + 1 ||
            command.text.substr(0, mark) != caption.substr(0, mark) ||
            command.text.substr(mark + 1) != caption.substr(mark))
            return false;
    }
    return true;
}
static_assert(namedAsTheirButtons());

// This desktop's keys for a standard command, or the common ones where it has none.
QList<QKeySequence> keysFor(QKeySequence::StandardKey command, QKeyCombination common) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    return keys.isEmpty() ? QList<QKeySequence>{common} : keys;
}

QAction* addCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                    const QString& statusTip) {
    QAction* action = menu->addAction(text);
    action->setShortcuts(keys);
    action->setStatusTip(statusTip);
    return action;
}

const QString largestHitDiceKey = QStringLiteral("rules/largestHitDice");
const QString rollingMethodKey = QStringLiteral("rules/rollingMethod");

// Each method's entry in the Rolling Method menu, with a mnemonic of its own
// (the numerals share their letters).
constexpr std::array<std::string_view, 6> methodEntries{
    "I: 3d6 for each ability, in &order", "II: 3d6 t&wice for each ability, the better kept",
    "III: 3d6 &six times, arranged",      "IV: 3d6 twelve times, six &kept and arranged",
    "V: 4d6, lowest &dropped, arranged",  "VI: every ability 8, 7d6 added as you &choose",
};

// The method the table plays, as remembered; the first where none is.
RollingMethod rememberedMethod() {
    return methodNamed(QSettings().value(rollingMethodKey).toString().toStdString())
        .value_or(RollingMethod::I);
}

// The undo history keeps this many entries: enough for a long session, and
// bounded however much the entries hold (a megabyte pasted, say).
constexpr int undoLimit = 100;

QString fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// The character's name as the name of a file, one line without the
// characters a file name cannot hold here or on the systems a file is shared
// with, nor a leading dot that would hide it; empty for an unnamed character.
QString fileNameFor(const std::string& characterName) {
    QString name = QString::fromStdString(characterName).simplified();
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    // Within the 255 bytes of a file name with its suffix: each of these
    // takes at most three bytes in UTF-8. Cut between letters, not inside one.
    constexpr qsizetype longest = 80;
    if (name.size() > longest) {
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
        letters.setPosition(longest);
        if (!letters.isAtBoundary())
            letters.toPreviousBoundary();
        name.truncate(letters.position());
    }
    return name.trimmed();
}

// Where Save As and Export as PDF suggest a file goes: beside the sheet's
// own file, else among the user's documents.
QDir suggestedFolder(const QString& sheetPath) {
    return sheetPath.isEmpty()
               ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
               : QFileInfo(sheetPath).dir();
}

// A printer laid out as finely as the PDF, on the paper of the user's locale.
void setUpForRecord(QPrinter& printer) {
    printer.setResolution(1200);
    printer.setPageSize(defaultPageSize());
}

} // namespace

SheetWindow::SheetWindow(Sheet& sheet, MessageBox& messages, RandomSource& random, Dialogs& dialogs,
                         QWidget* parent)
    : QMainWindow(parent), sheet_(sheet), messages_(messages), dice_(random), dialogs_(dialogs) {
    setWindowTitle(QString::fromUtf8(sheetFrame.caption));
    history_ = new QUndoStack(this);
    history_->setUndoLimit(undoLimit);
    // The unsaved mark follows the history: saved is clean, and undoing back
    // to it clears the mark.
    connect(history_, &QUndoStack::cleanChanged, this, &SheetWindow::showModified);
    createStepActions();
    view_ = new SheetView(sheet, steps_);
    // The sheet keeps its size; where the screen is too small for it, it
    // scrolls inside the window instead of being cut off.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus); // the keys go to the sheet's own controls
    scroller_->setWidget(view_);
    setCentralWidget(scroller_);
    createMenus();
    createStatusLine();
    createReader();
    // So the menus' shortcuts win over a box's keys, and a picker's, which
    // hands its keys to its box without asking the box's filters.
    for (QLineEdit* box : view_->findChildren<QLineEdit*>())
        box->installEventFilter(this);
    for (QComboBox* picker : view_->findChildren<QComboBox*>())
        picker->installEventFilter(this);
    fitToScreen();
    view_->focusFirstControl();
    listenerId_ = sheet_.addListener([this](Field) { noteChange(); });
}

SheetWindow::~SheetWindow() {
    // What happens to the widget after this (its undo history emptied, the
    // focus leaving it as it hides) no longer reaches the window, which is
    // gone by then.
    disconnect(history_, nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    sheet_.removeListener(listenerId_);
}

QAction* SheetWindow::stepAction(Step step) const {
    return steps_[static_cast<std::size_t>(step)];
}

void SheetWindow::createStepActions() {
    for (const StepCommand& command : stepCommands) {
        auto* action = new QAction(QString::fromUtf8(command.text), this);
        const QKeySequence shortcut(command.key);
        action->setShortcut(shortcut);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            QLatin1String(command.tip), shortcut.toString(QKeySequence::NativeText)));
        action->setStatusTip(QLatin1String(command.tip));
        connect(action, &QAction::triggered, this, [this, step = command.step] { runStep(step); });
        steps_[static_cast<std::size_t>(command.step)] = action;
    }
}

void SheetWindow::runStep(Step step) {
    alignmentNote_.clear();
    endTyping();
    QString report;
    const std::size_t logged = log_.entries.size();
    sheet_.startRecording();
    switch (step) {
    case Step::GenerateStatistics:
        report = generateStatistics();
        break;
    case Step::RacialAdjustment:
        report = reportOf(adjustForRace(sheet_, messages_));
        break;
    case Step::ClassAdjustment: {
        rollOnFrom(log_.nextDraw);
        const ClassOutcome outcome = adjustForClass(sheet_, messages_, dice_);
        log(classEntries(now(), log_.attempt, dice_.take(), outcome));
        report = reportOf(outcome);
        break;
    }
    case Step::HitPointsAndGold: {
        rollOnFrom(log_.nextDraw);
        const HitPointsAndGoldOutcome outcome =
            rollHitPointsAndGold(sheet_, dice_, QSettings().value(largestHitDiceKey).toBool());
        log(hitPointsAndGoldEntries(now(), log_.attempt, dice_.take(), outcome));
        report = reportOf(outcome);
        break;
    }
    case Step::None:
        sheet_.stopRecording();
        return;
    }
    auto* command =
        new SheetCommand(sheet_, QString::fromUtf8(buttonOf(step).text), sheet_.stopRecording());
    // Taking a step back or making it again is logged, never a roll taken out.
    std::vector<std::size_t> rolls(log_.entries.size() - logged);
    std::iota(rolls.begin(), rolls.end(), logged);
    if (!rolls.empty()) {
        command->afterUndo = [this, rolls] { logStep(RollPurpose::Undone, rolls); };
        command->afterRedo = [this, rolls] { logStep(RollPurpose::Redone, rolls); };
    }
    remember(command);
    // A class put back into the picker may not allow the alignment chosen since.
    if (!alignmentNote_.isEmpty())
        report += QLatin1Char(' ') + std::exchange(alignmentNote_, {});
    say(report);
}

// The roll by the method the table plays: in order at once, or arranged by
// the player first (nothing changes when they cancel). Each is a new attempt
// for the character, whatever becomes of it.
QString SheetWindow::generateStatistics() {
    const RollingMethod method = rememberedMethod();
    ++log_.attempt;
    log_.codeFingerprint =
        tableCode_.isEmpty() ? std::string() : tableCodeFingerprint(tableCode_).toStdString();
    rollOnFrom(0);
    if (!rowOf(method).arranged) {
        const RollOutcome outcome = rollStatistics(sheet_, dice_, method);
        log({abilitiesEntry(now(), log_.attempt, dice_.take(), outcome.roll, {}, outcome)});
        return reportOf(outcome);
    }
    const AbilityRoll roll = rollForArranging(method, dice_);
    const RolledDice dice = dice_.take();
    const std::optional<Arrangement> arrangement = dialogs_.arrange(this, roll);
    const std::optional<Abilities> abilities =
        arrangement ? abilitiesOf(roll, *arrangement) : std::nullopt;
    if (!abilities) {
        log({abilitiesEntry(now(), log_.attempt, dice, roll, {}, std::nullopt)});
        return QStringLiteral("The roll by method %1 was not arranged; the sheet is as it was.")
            .arg(QString::fromUtf8(rowOf(method).numeral));
    }
    const RollOutcome outcome = writeAbilities(sheet_, roll, *abilities);
    log({abilitiesEntry(now(), log_.attempt, dice, roll, *arrangement, outcome)});
    return reportOf(outcome);
}

// The dice for the character's attempt: the table code's from a draw on, or
// the clock's.
void SheetWindow::rollOnFrom(std::uint64_t draw) {
    dice_.use(tableCode_, QString::fromStdString(sheet_.text(Field::PCPlayer)), log_.attempt, draw);
}

void SheetWindow::log(std::vector<RollEntry> entries) {
    for (RollEntry& entry : entries)
        log_.entries.push_back(std::move(entry));
    log_.nextDraw = dice_.nextDraw().value_or(log_.nextDraw);
}

void SheetWindow::logStep(RollPurpose purpose, const std::vector<std::size_t>& rolls) {
    for (const std::size_t roll : rolls) {
        RollEntry entry;
        entry.when = now();
        entry.purpose = purpose;
        entry.attempt = log_.entries[roll].attempt;
        entry.step = roll;
        log_.entries.push_back(std::move(entry));
    }
}

std::string SheetWindow::now() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

// A use that changed nothing leaves no entry, and no unsaved mark.
void SheetWindow::remember(SheetCommand* command) {
    if (command->changes().empty())
        delete command;
    else
        history_->push(command);
}

// A burst of typing in one box is one entry of the history; it ends when
// anything else happens (a step, undo, the focus moving on, a save).
void SheetWindow::endTyping() {
    typingIn_.reset();
}

void SheetWindow::undo() {
    endTyping();
    const QString what = history_->undoText();
    history_->undo();
    say(QStringLiteral("Undid %1.").arg(what));
}

void SheetWindow::redo() {
    endTyping();
    const QString what = history_->redoText();
    history_->redo();
    say(QStringLiteral("Redid %1.").arg(what));
}

void SheetWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(addCommand(file, QStringLiteral("&Open…"),
                       keysFor(QKeySequence::Open, Qt::CTRL | Qt::Key_O),
                       QStringLiteral("Open a saved character")),
            &QAction::triggered, this, &SheetWindow::open);
    recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
    // Read when the menu opens, so start-up does not wait for the settings.
    connect(recentMenu_, &QMenu::aboutToShow, this, &SheetWindow::fillRecentMenu);
    file->addSeparator();
    connect(addCommand(file, QStringLiteral("&Save"),
                       keysFor(QKeySequence::Save, Qt::CTRL | Qt::Key_S),
                       QStringLiteral("Save the character to its file")),
            &QAction::triggered, this, &SheetWindow::save);
    connect(addCommand(file, QStringLiteral("Save &As…"),
                       keysFor(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                       QStringLiteral("Save the character to a file of your choice")),
            &QAction::triggered, this, &SheetWindow::saveAs);
    file->addSeparator();
    connect(addCommand(file, QStringLiteral("&Export as PDF…"), {Qt::CTRL | Qt::Key_E},
                       QStringLiteral("Write the character's record as a one-page PDF")),
            &QAction::triggered, this, &SheetWindow::exportPdf);
    connect(addCommand(file, QStringLiteral("Print Pre&view…"), {},
                       QStringLiteral("See the character's record as it will be printed")),
            &QAction::triggered, this, &SheetWindow::printPreview);
    connect(addCommand(file, QStringLiteral("&Print…"),
                       keysFor(QKeySequence::Print, Qt::CTRL | Qt::Key_P),
                       QStringLiteral("Print the character's record on one page")),
            &QAction::triggered, this, &SheetWindow::print);
    connect(addCommand(file, QStringLiteral("&Check Rolls…"), {},
                       QStringLiteral("Recompute every logged roll from the table code and "
                                      "compare it with the sheet")),
            &QAction::triggered, this, &SheetWindow::checkRolls);
    file->addSeparator();
    connect(addCommand(file, QStringLiteral("&Quit"),
                       keysFor(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q),
                       QStringLiteral("Close the character and end Quillmere")),
            &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undo =
        addCommand(edit, QStringLiteral("&Undo"), keysFor(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z),
                   QStringLiteral("Take back the last step, edit or opened file"));
    QAction* redo = addCommand(edit, QStringLiteral("&Redo"),
                               keysFor(QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                               QStringLiteral("Make again what was taken back"));
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &SheetWindow::undo);
    connect(redo, &QAction::triggered, this, &SheetWindow::redo);
    connect(history_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(history_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    // "Undo Generate Statistics": the entry names what it takes back.
    connect(history_, &QUndoStack::undoTextChanged, undo, [undo](const QString& what) {
        undo->setText(what.isEmpty() ? QStringLiteral("&Undo")
                                     : QStringLiteral("&Undo %1").arg(what));
    });
    connect(history_, &QUndoStack::redoTextChanged, redo, [redo](const QString& what) {
        redo->setText(what.isEmpty() ? QStringLiteral("&Redo")
                                     : QStringLiteral("&Redo %1").arg(what));
    });
    edit->addSeparator();
    connect(addCommand(edit, QStringLiteral("Copy Character as &Text"),
                       {Qt::CTRL | Qt::SHIFT | Qt::Key_C},
                       QStringLiteral("Copy the character's record as text in aligned columns")),
            &QAction::triggered, this, &SheetWindow::copyAsText);
    connect(addCommand(edit, QStringLiteral("Copy Character as &Markdown"), {},
                       QStringLiteral("Copy the character's record as Markdown tables")),
            &QAction::triggered, this, &SheetWindow::copyAsMarkdown);

    QMenu* character = menuBar()->addMenu(QStringLiteral("&Character"));
    for (const StepCommand& command : stepCommands)
        character->addAction(stepAction(command.step));
    character->addSeparator();
    // The table's way of rolling the abilities, remembered as the table keeps
    // it from one character to the next; read when the menu opens or the
    // roll is made, so start-up does not wait for the settings.
    QMenu* methods = character->addMenu(QStringLiteral("Rolling &Method"));
    auto* methodGroup = new QActionGroup(methods);
    for (const MethodRow& row : methodTable) {
        QAction* entry = methods->addAction(
            QString::fromUtf8(methodEntries[static_cast<std::size_t>(row.method)]));
        entry->setCheckable(true);
        entry->setData(QString::fromUtf8(row.numeral));
        entry->setStatusTip(
            QStringLiteral("Roll the abilities by method %1").arg(QString::fromUtf8(row.numeral)));
        methodGroup->addAction(entry);
    }
    connect(methods, &QMenu::aboutToShow, this, [methodGroup] {
        const QString remembered = QString::fromUtf8(rowOf(rememberedMethod()).numeral);
        for (QAction* entry : methodGroup->actions())
            entry->setChecked(entry->data().toString() == remembered);
    });
    connect(methodGroup, &QActionGroup::triggered, this,
            [](QAction* entry) { QSettings().setValue(rollingMethodKey, entry->data()); });
    connect(addCommand(character, QStringLiteral("&Table Code…"), {},
                       QStringLiteral("Roll with the game master's code, so every roll can be "
                                      "checked")),
            &QAction::triggered, this, &SheetWindow::askForTableCode);
    connect(addCommand(character, QStringLiteral("Roll Histor&y"), {},
                       QStringLiteral("Every roll made for this character, newest last")),
            &QAction::triggered, this, &SheetWindow::showRollHistory);
    character->addSeparator();
    // A common table rule; remembered, as the table keeps it from one
    // character to the next.
    largestHitDice_ = character->addAction(QStringLiteral("Hit Dice at Their &Largest"));
    largestHitDice_->setCheckable(true);
    largestHitDice_->setStatusTip(
        QStringLiteral("Take each hit die at its largest instead of rolling it"));
    // Read when the menu opens or the step runs, so start-up does not wait
    // for the settings.
    connect(character, &QMenu::aboutToShow, this, [this] {
        const QSignalBlocker quiet(largestHitDice_);
        largestHitDice_->setChecked(QSettings().value(largestHitDiceKey).toBool());
    });
    connect(largestHitDice_, &QAction::toggled, this,
            [](bool on) { QSettings().setValue(largestHitDiceKey, on); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Keyboard Shortcuts"), this, &SheetWindow::showShortcuts);
    help->addAction(QStringLiteral("&About Quillmere"), this, &SheetWindow::showAbout);
    help->addAction(QStringLiteral("About &Qt"), qApp, &QApplication::aboutQt);

    for (const QAction* action : findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            menuShortcuts_.insert(key);
}

// The bottom line says what the last step did and why, until the next step or
// edit. A screen reader finds it in the status bar and hears each new
// sentence, which a label announces as its new name.
void SheetWindow::createStatusLine() {
    statusLine_ = new QLabel(statusBar());
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setIndent(6); // in line with the sheet's own margin
    statusBar()->addWidget(statusLine_, 1);
    statusBar()->setSizeGripEnabled(false);
    connect(view_, &SheetView::alignmentChecked, this,
            [this](const QString& refusal) { alignmentNote_ = refusal; });
    // An edit clears what the last step said (not the note of a reading still
    // going on), and says why the class forbids the alignment where the edit
    // made them such a pair.
    connect(view_, &SheetView::aboutToEdit, this, [this] { sheet_.startRecording(); });
    connect(view_, &SheetView::edited, this, [this](Field field, SheetView::EditKind kind) {
        rememberEdit(field, kind);
        const QString refusal = std::exchange(alignmentNote_, {});
        say(refusal.isEmpty() ? readingNote() : refusal);
    });
    // Typing in another box, or coming back to one, is a burst of its own.
    connect(qApp, &QApplication::focusChanged, this, [this] { endTyping(); });
}

// Characters typed one after another in one box are one entry, begun afresh
// where one is typed over a selection; a paste or a cut is one of its own.
void SheetWindow::rememberEdit(Field field, SheetView::EditKind kind) {
    Changes changes = sheet_.stopRecording();
    if (changes.empty())
        return;
    const bool continues = kind == SheetView::EditKind::Typed && typingIn_ == field;
    typingIn_ = kind == SheetView::EditKind::Other ? std::nullopt : std::optional(field);
    history_->push(new TypingCommand(
        sheet_, QStringLiteral("Edit of %1").arg(QString::fromUtf8(info(field).description)), field,
        std::move(changes), continues));
}

// The whole sentence is its tip too: a long one is cut at the window's edge.
void SheetWindow::say(const QString& sentence) {
    statusLine_->setText(sentence);
    statusLine_->setToolTip(sentence);
}

QString SheetWindow::statusText() const {
    return statusLine_->text();
}

// A pipe's program may write long after Open has asked about the sheet's
// unsaved changes: what was changed meanwhile is asked about before the
// sheet is replaced.
void SheetWindow::createReader() {
    reader_ = new SheetFileReader(this);
    connect(reader_, &SheetFileReader::finished, this, [this](const SheetReading& reading) {
        const QString path = std::exchange(readingPath_, {});
        say({});
        const bool changed = std::exchange(changedWhileReading_, false);
        if (const auto* problem = std::get_if<Problem>(&reading))
            tell(QStringLiteral("open “%1”").arg(fileNameOf(path)), *problem);
        else if (!changed || mayReplaceSheet())
            load(path, std::get<Character>(reading));
    });
}

QString SheetWindow::readingNote() const {
    return readingPath_.isEmpty() ? QString()
                                  : QStringLiteral("Reading “%1”…").arg(fileNameOf(readingPath_));
}

void SheetWindow::stopReading() {
    if (!reader_->isReading())
        return;
    reader_->stop();
    readingPath_.clear();
    changedWhileReading_ = false;
    say({});
}

void SheetWindow::open() {
    stopReading();
    if (!mayReplaceSheet())
        return;
    const QString folder = filePath_.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(filePath_).absolutePath();
    const QString path = dialogs_.openPath(this, folder);
    if (!path.isEmpty())
        openFile(path);
}

bool SheetWindow::openFile(const QString& path) {
    stopReading();
    std::optional<SheetReading> reading = reader_->open(path);
    if (!reading) {
        readingPath_ = path;
        say(readingNote());
        return false;
    }
    if (const auto* problem = std::get_if<Problem>(&*reading)) {
        tell(QStringLiteral("open “%1”").arg(fileNameOf(path)), *problem);
        return false;
    }
    load(path, std::move(std::get<Character>(*reading)));
    return true;
}

// Opening replaces the sheet as one entry of the history: undone, the sheet
// before it is back, tied to its own file again.
void SheetWindow::load(const QString& path, Character character) {
    endTyping();
    loading_ = true;
    sheet_.startRecording();
    sheet_.load(std::move(character.texts));
    auto* opened = new SheetCommand(sheet_, QStringLiteral("Open %1").arg(fileNameOf(path)),
                                    sheet_.stopRecording());
    loading_ = false;
    // The character's rolls come with it; undone, the one before it has its
    // own back, and the opened one keeps whatever was logged meanwhile.
    std::swap(log_, character.log);
    auto other = std::make_shared<RollLog>(std::move(character.log));
    const QString before = filePath_;
    const QString after = QFileInfo(path).absoluteFilePath();
    opened->afterUndo = [this, before, other] {
        std::swap(log_, *other);
        showTiedTo(before);
    };
    opened->afterRedo = [this, after, other] {
        std::swap(log_, *other);
        showTiedTo(after);
    };
    remember(opened);
    // The file's pair is the player's own, marked on the picker but not told
    // as news at the next edit.
    alignmentNote_.clear();
    tieTo(path);
}

bool SheetWindow::save() {
    return filePath_.isEmpty() ? saveAs() : saveTo(filePath_);
}

bool SheetWindow::saveAs() {
    // Named after the character, else after the sheet's own file.
    const QString named = fileNameFor(sheet_.text(Field::PCName));
    const QString suggestion =
        !named.isEmpty() || filePath_.isEmpty()
            ? suggestedFolder(filePath_).filePath(
                  QStringLiteral("%1.%2").arg(named.isEmpty() ? QStringLiteral("Character") : named,
                                              QLatin1String(sheetFileSuffix)))
            : filePath_;
    const QString path = dialogs_.savePath(this, suggestion);
    return !path.isEmpty() && saveTo(path);
}

bool SheetWindow::saveTo(const QString& path) {
    if (const Failure failure = saveSheetFile(sheet_.texts(), path, log_)) {
        tell(QStringLiteral("save “%1”").arg(fileNameOf(path)), *failure);
        return false;
    }
    tieTo(path);
    return true;
}

// The record of the character as the sheet holds it now, dated today, with
// the summary of its rolls.
Record SheetWindow::record() const {
    return makeRecord(sheet_.texts(),
                      QLocale().toString(QDate::currentDate(), QLocale::LongFormat).toStdString(),
                      rollSummary(log_));
}

void SheetWindow::exportPdf() {
    QString name = fileNameFor(sheet_.text(Field::PCName));
    if (name.isEmpty())
        name = filePath_.isEmpty() ? QStringLiteral("Character")
                                   : QFileInfo(filePath_).completeBaseName();
    const QString path =
        dialogs_.pdfPath(this, suggestedFolder(filePath_).filePath(name + QStringLiteral(".pdf")));
    if (path.isEmpty())
        return;
    if (const Failure failure = exportRecordPdf(record(), path, defaultPageSize()))
        tell(QStringLiteral("export “%1”").arg(fileNameOf(path)), *failure);
}

void SheetWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    setUpForRecord(printer);
    if (!dialogs_.preparePrinter(this, printer))
        return;
    if (const Failure failure = printRecord(printer, record()))
        tell(QStringLiteral("print the character"), *failure);
}

void SheetWindow::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    setUpForRecord(printer);
    QPrintPreviewDialog preview(&printer, this);
    const Record shown = record();
    // The preview draws the page anew whenever it is asked to; its own
    // failure would only show as an empty page in the preview.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&shown](QPrinter* target) { printRecord(*target, shown); });
    preview.exec();
}

// The code lives with the window, for this session of the table; the file
// keeps only its fingerprint.
void SheetWindow::askForTableCode() {
    if (const std::optional<QString> code = dialogs_.askTableCode(this, tableCode_)) {
        tableCode_ = *code;
        say(tableCode_.isEmpty()
                ? QStringLiteral("No table code: the dice roll with the clock.")
                : QStringLiteral("Table code set: the dice come from it from the next roll on."));
    }
}

void SheetWindow::showRollHistory() {
    auto* history = new RollHistoryDialog(log_, this);
    history->setAttribute(Qt::WA_DeleteOnClose);
    history->show();
}

void SheetWindow::checkRolls() {
    const std::optional<QString> code = dialogs_.askTableCode(this, tableCode_);
    if (!code)
        return;
    const RollCheck check = quillmere::checkRolls(sheet_.texts(), log_, *code);
    QStringList lines{check.verdict()};
    for (const QString& difference : check.differences)
        lines << QStringLiteral("• ") + difference;
    dialogs_.inform(this, QStringLiteral("Check Rolls"), lines.join(QLatin1Char('\n')));
}

// Every failure the user is told about is told the same way: what could not
// be done, and the one reason it came to.
void SheetWindow::tell(const QString& doing, const Problem& problem) {
    dialogs_.tell(this, QStringLiteral("Quillmere could not %1: %2.").arg(doing, problem.reason));
}

void SheetWindow::copyAsText() {
    QGuiApplication::clipboard()->setMimeData(new TextMimeData(recordText(record())));
}

void SheetWindow::copyAsMarkdown() {
    QGuiApplication::clipboard()->setMimeData(new TextMimeData(recordMarkdown(record())));
}

// A sheet tied to no file goes without a question, as it always has; one
// with a file asks before its unsaved changes are lost.
bool SheetWindow::mayReplaceSheet() {
    if (filePath_.isEmpty() || !isWindowModified())
        return true;
    switch (dialogs_.askToSave(this, fileNameOf(filePath_))) {
    case Dialogs::Unsaved::Save:
        return save();
    case Dialogs::Unsaved::Discard:
        return true;
    case Dialogs::Unsaved::Cancel:
        break;
    }
    return false;
}

// The sheet is now the file's: saved there, or opened from it.
void SheetWindow::tieTo(const QString& path) {
    endTyping();
    showTiedTo(QFileInfo(path).absoluteFilePath());
    history_->setClean();
    rememberRecentFile(filePath_);
}

void SheetWindow::showTiedTo(const QString& path) {
    filePath_ = path;
    // "[*]" is where the modified mark shows; a sheet of no file has none.
    setWindowTitle(filePath_.isEmpty()
                       ? QString::fromUtf8(sheetFrame.caption)
                       : QStringLiteral("%1[*] — %2")
                             .arg(fileNameOf(filePath_), QString::fromUtf8(sheetFrame.caption)));
    setWindowFilePath(filePath_);
    showModified();
}

// Only a sheet tied to a file has an unsaved mark (and a "[*]" in its title).
void SheetWindow::showModified() {
    setWindowModified(!filePath_.isEmpty() && !history_->isClean());
}

void SheetWindow::noteChange() {
    if (!loading_ && reader_->isReading())
        changedWhileReading_ = true;
}

// A desktop may give a text box a menu's key, such as Ctrl+E (to the end of
// the line): in a box on the sheet the menu's command wins, as the menu
// promises it.
bool SheetWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (menuShortcuts_.contains(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SheetWindow::closeEvent(QCloseEvent* event) {
    if (mayReplaceSheet()) {
        stopReading();
        event->accept();
    } else {
        event->ignore();
    }
}

void SheetWindow::fillRecentMenu() {
    recentMenu_->clear();
    const QStringList paths = recentFiles();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        // "&1 name" gives each entry its number as mnemonic.
        QAction* entry =
            recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(fileNameOf(path)), this,
                                   [this, path] { openRecent(path); });
        entry->setStatusTip(path);
    }
    if (paths.isEmpty())
        recentMenu_->addAction(QStringLiteral("No recent files"))->setEnabled(false);
}

void SheetWindow::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        forgetRecentFile(path);
        dialogs_.tell(this, QStringLiteral("“%1” is no longer there (%2), so it has been "
                                           "taken off the recent files.")
                                .arg(fileNameOf(path), QDir::toNativeSeparators(path)));
        return;
    }
    stopReading();
    if (mayReplaceSheet())
        openFile(path);
}

void SheetWindow::showShortcuts() {
    QString rows;
    for (const QMenu* menu : menuBar()->findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            if (!action->shortcut().isEmpty())
                rows += QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>")
                            .arg(action->text().remove(QLatin1Char('&')).toHtmlEscaped(),
                                 action->shortcut().toString(QKeySequence::NativeText));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Keyboard Shortcuts"),
                    QStringLiteral("<table>%1</table>").arg(rows), QMessageBox::Close, this);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void SheetWindow::showAbout() {
    QMessageBox::about(
        this, QStringLiteral("About Quillmere"),
        QStringLiteral("<h3>Quillmere %1</h3>"
                       "<p>A character sheet for an old-school fantasy role-playing game: it "
                       "rolls the abilities, shows what the game's tables derive from them and "
                       "applies the chosen race and class.</p>"
                       "<p>Free software under the GNU General Public License, version 3 or "
                       "later.</p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped()));
}

// The window opens where the layout puts it, moved just enough to be whole on
// its screen; where even that screen is too small, the window takes what the
// screen offers and the sheet scrolls inside it.
void SheetWindow::fitToScreen() {
    const QPoint wanted = windowPosition();
    const QScreen* screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    // The sheet with the menu bar above it, at the height it takes at the
    // sheet's width, and the status line below.
    const QSize whole = view_->size() + QSize(0, menuBar()->heightForWidth(view_->width()) +
                                                     statusBar()->sizeHint().height());
    const auto fitsIn = [&whole](QSize room) {
        return room.width() >= whole.width() && room.height() >= whole.height();
    };
    const auto scrollWithin = [this, &whole](QSize room) {
        setWindowFlag(Qt::WindowMaximizeButtonHint); // a window the screen limits may grow
        setMinimumSize(0, 0);
        setMaximumSize(whole);
        resize(whole.boundedTo(room));
    };
    // Settled before the window exists where possible: a window of fixed size
    // (with nothing to maximise to) or one that scrolls.
    if (fitsIn(available.size())) {
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        setFixedSize(whole);
    } else {
        scrollWithin(available.size());
    }
    // The frame counts too, where the platform knows it before the window is shown.
    winId();
    const QMargins frame = windowHandle()->frameMargins();
    const QSize room =
        available.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (!fitsIn(room))
        scrollWithin(room);
    const QSize outer = size().grownBy(frame);
    move(std::clamp(wanted.x(), available.left(), available.right() + 1 - outer.width()),
         std::clamp(wanted.y(), available.top(), available.bottom() + 1 - outer.height()));
}

} // namespace quillmere
