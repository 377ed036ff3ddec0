// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_window.h"

#include "dice/player_name.h"
#include "session/rolled_class.h"
#include "window/control_table.h"
#include "window/dialogs.h"
#include "window/help_boxes.h"
#include "window/kept_character.h"
#include "window/message_box.h"
#include "window/placement.h"
#include "window/roll_commands.h"
#include "window/settings.h"
#include "window/status_line.h"
#include "window/step_report.h"
#include "window/table_code_label.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <array>
#include <utility>

namespace quillmere {
namespace {

// The steps as the window's commands: each is one action, which its button on
// the sheet, its entry in the Character menu and its shortcut all trigger.
struct StepCommand {
    Step step;
    const char* text; // the step's name, with the menu's mnemonic
    QKeyCombination key;
    const char* tip; // what it does
};

constexpr std::array stepCommands{
    StepCommand{Step::GenerateStatistics, QT_TRANSLATE_NOOP("SheetWindow", "&Generate Statistics"),
                Qt::CTRL | Qt::Key_1,
                QT_TRANSLATE_NOOP("SheetWindow", "Roll the seven abilities for a new character")},
    StepCommand{Step::RacialAdjustment, QT_TRANSLATE_NOOP("SheetWindow", "&Racial Adjustment"),
                Qt::CTRL | Qt::Key_2,
                QT_TRANSLATE_NOOP("SheetWindow", "Apply the chosen race's ability changes if its "
                                                 "minimums are met")},
    StepCommand{Step::ClassAdjustment, QT_TRANSLATE_NOOP("SheetWindow", "&Class Adjustment"),
                Qt::CTRL | Qt::Key_3,
                QT_TRANSLATE_NOOP("SheetWindow",
                                  "Apply what the chosen class adds, and lock a fighter, paladin "
                                  "or ranger that meets its minimums")},
    StepCommand{Step::HitPointsAndGold,
                QT_TRANSLATE_NOOP("SheetWindow", "Roll &Hit Points and Gold"), Qt::CTRL | Qt::Key_4,
                QT_TRANSLATE_NOOP("SheetWindow",
                                  "Roll the first-level hit points and starting gold of the chosen "
                                  "class")},
};
static_assert(stepCommands.size() + 1 == stepCount); // every step but None

// The menu says what the step is called.
consteval bool namedAsTheirSteps() {
    for (const StepCommand& command : stepCommands) {
        const std::string_view text = command.text;
        const std::string_view name = nameOf(command.step);
        const std::size_t mark = text.find('&');
        if (mark == std::string_view::npos || text.size() != name.size() + 1 ||
            text.substr(0, mark) != name.substr(0, mark) ||
            text.substr(mark + 1) != name.substr(mark))
            return false;
    }
    return true;
}
static_assert(namedAsTheirSteps());

// One sentence for what a step did.
QString reportOf(const StepOutcome& outcome) {
    return std::visit(
        [](const auto& what) -> QString {
            using What = std::decay_t<decltype(what)>;
            if constexpr (std::is_same_v<What, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<What, NotArranged>)
                return notArrangedReport(what.method);
            else
                return quillmere::reportOf(what);
        },
        outcome);
}

} // namespace

SheetWindow::SheetWindow(Sheet& sheet, MessageBox& messages, RandomSource& random, Dialogs& dialogs,
                         QWidget* parent)
    : QMainWindow(parent), session_(sheet, random), clock_(random), messages_(messages),
      dialogs_(dialogs), document_(session_, dialogs, *this), output_(session_, dialogs, *this) {
    setWindowTitle(QString::fromUtf8(sheetFrame.caption));
    createStepActions();
    view_ = new SheetView(sheet, steps_);
    // The sheet grows with the window; where the screen is too small for it,
    // it scrolls inside the window instead of being cut off.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus); // the keys go to the sheet's own controls
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(view_);
    setCentralWidget(scroller_);
    menus_ = createMenus(*this, steps_, *session_.history(),
                         {[this](Command command) { run(command); },
                          [this] { document_.fillRecentMenu(*menus_.recent); }});
    statusLine_ = new StatusLine(*statusBar());
    tableCodeLabel_ = new TableCodeLabel(session_, *statusBar());

    // The view writes the user's edits into the session's sheet; the session
    // keeps each as an entry of its history.
    connect(view_, &SheetView::aboutToEdit, this, [this] { session_.beginEdit(); });
    connect(view_, &SheetView::edited, this, [this](Field field, EditKind kind) {
        session_.endEdit(field, kind);
        // An edit clears what the last step said (not the note of a reading
        // still going on), and says why the class forbids the alignment where
        // the edit made them such a pair.
        QString refusal = takeNotes();
        if (field == Field::PCPlayer)
            refusal = playerNote();
        say(refusal.isEmpty() ? document_.readingNote() : refusal);
    });
    connect(view_, &SheetView::alignmentChecked, this,
            [this](const QString& refusal) { alignmentNote_ = refusal; });
    connect(view_, &SheetView::classChecked, this, [this](const QString& refusal) {
        classNote_ = refusal;
        showHitPointsClass();
    });
    connect(view_, &SheetView::pointsChecked, this,
            [this](const QString& refusal) { pointsNote_ = refusal; });
    // A step rolled, undone or redone, or another character opened, may
    // change the class the hit points were rolled for.
    connect(session_.history(), &QUndoStack::indexChanged, this, &SheetWindow::showHitPointsClass);
    connect(view_, &SheetView::thievingSkillsRequested, this,
            [this] { run(Command::ThievingSkills); });
    // Typing in another box, or coming back to one, is a run of its own.
    connect(qApp, &QApplication::focusChanged, this, [this] { session_.endTypingRun(); });
    // "Undid Generate Statistics.": after the history's own undo, what was
    // taken back is what Redo would now make, and the other way round.
    // What the undo brought back on the hit points is said after it.
    const auto withHitPointsNote = [this](const QString& sentence) {
        const QString note = std::exchange(hitPointsNote_, {});
        return note.isEmpty() ? sentence : sentence + QLatin1Char(' ') + note;
    };
    connect(menus_.undo, &QAction::triggered, this, [this, withHitPointsNote] {
        say(withHitPointsNote(tr("Undid %1.").arg(session_.history()->redoText())));
    });
    connect(menus_.redo, &QAction::triggered, this, [this, withHitPointsNote] {
        say(withHitPointsNote(tr("Redid %1.").arg(session_.history()->undoText())));
    });
    connect(&document_, &SheetDocument::said, this, &SheetWindow::say);
    // The file's pair is the player's own, marked on the picker but not told
    // as news at the next edit.
    connect(&document_, &SheetDocument::opened, this, [this] { takeNotes(); });
    menus_.recoverLast->setEnabled(KeptCharacter::exists());
    connect(&document_, &SheetDocument::keptChanged, this,
            [this] { menus_.recoverLast->setEnabled(KeptCharacter::exists()); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SheetWindow::commitData);

    // So the menus' shortcuts win over a box's keys, and a picker's, which
    // hands its keys to its box without asking the box's filters.
    for (QLineEdit* box : view_->findChildren<QLineEdit*>())
        box->installEventFilter(this);
    for (QComboBox* picker : view_->findChildren<QComboBox*>())
        picker->installEventFilter(this);
    fitToScreen(*this, view_->size() + QSize(0, menuBar()->heightForWidth(view_->width()) +
                                                    statusBar()->sizeHint().height()));
    view_->focusFirstControl();
}

SheetWindow::~SheetWindow() {
    // The sheet's widgets go while the session is still here: the focus
    // leaving them as they hide would otherwise reach a session already gone.
    disconnect(qApp, nullptr, this, nullptr);
    delete takeCentralWidget();
    // So does the table code's word, which listens to the session's sheet.
    delete tableCodeLabel_;
}

QAction* SheetWindow::stepAction(Step step) const {
    return steps_[static_cast<std::size_t>(step)];
}

void SheetWindow::createStepActions() {
    for (const StepCommand& command : stepCommands) {
        // The commands are marked in the table's context, not the class's.
        const auto words = [](const char* text) {
            return QCoreApplication::translate("SheetWindow", text);
        };
        auto* action = new QAction(words(command.text), this);
        const QKeySequence shortcut(command.key);
        action->setShortcut(shortcut);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            words(command.tip), shortcut.toString(QKeySequence::NativeText)));
        action->setStatusTip(words(command.tip));
        connect(action, &QAction::triggered, this, [this, step = command.step] { runStep(step); });
        steps_[static_cast<std::size_t>(command.step)] = action;
    }
}

// The session runs the step with the table's rules as they stand now; the
// player answers what the step asks.
void SheetWindow::runStep(Step step) {
    takeNotes();
    if (!namePlayerForTheCode())
        return say(tr("Nothing was rolled: under the table code, the dice are made for the "
                      "player's name."));
    PlayerAnswers answers;
    answers.arrange = [this](const AbilityRoll& roll) { return dialogs_.arrange(this, roll); };
    answers.tell = [this](std::string_view message) { messages_.show(message); };
    const StepResult result =
        session_.run(step, {Settings::rollingMethod(), Settings::largestHitDice()}, answers);
    QString report = reportOf(result.outcome);
    // A class put back into the picker may not allow the alignment chosen
    // since, or the race accepted.
    if (const QString notes = takeNotes(); !notes.isEmpty())
        report += QLatin1Char(' ') + notes;
    say(report);
}

// Under a table code the dice are made for the player's name, so a roll with
// the Player box empty asks for the name first, and writes it in as an edit
// of the box. False when the player gives none.
bool SheetWindow::namePlayerForTheCode() {
    if (session_.tableCode().trimmed().isEmpty() ||
        !QString::fromStdString(session_.sheet().text(Field::PCPlayer)).trimmed().isEmpty())
        return true;
    const std::optional<QString> name = dialogs_.askPlayerName(this);
    if (!name)
        return false;
    session_.beginEdit();
    session_.sheet().write(Field::PCPlayer, name->toStdString());
    session_.endEdit(Field::PCPlayer, EditKind::Other);
    return true;
}

// Why the race forbids the class, and the class the alignment, where the last
// change made them such a pair; told once.
QString SheetWindow::takeNotes() {
    QStringList notes;
    for (QString* note : {&classNote_, &alignmentNote_, &hitPointsNote_, &pointsNote_})
        if (!note->isEmpty())
            notes << std::exchange(*note, {});
    return notes.join(QLatin1Char(' '));
}

// Under a table code, a name the game master cannot read for what it is, or
// one changed since the dice were made for it, is told at once: a check
// reports both.
QString SheetWindow::playerNote() const {
    if (session_.tableCode().trimmed().isEmpty())
        return {};
    const QString name = QString::fromStdString(session_.sheet().text(Field::PCPlayer));
    if (const std::optional<QString> problem = playerNameProblem(name))
        return tr("Under the table code, %1: a check will report it.").arg(*problem);
    const QString& rolledFor = session_.rolledFor();
    if (!rolledFor.isEmpty() && foldedPlayerName(rolledFor) != foldedPlayerName(name))
        return tr("The dice were made for the player “%1”: a check will report that they were "
                  "made for another player's name.")
            .arg(rolledFor);
    return {};
}

void SheetWindow::shareOutThievingPoints() {
    const std::optional<SkillValues> points =
        dialogs_.distributeThievingPoints(this, session_.sheet());
    if (!points)
        return;
    say(reportOf(session_.spendThievingPoints(*points).outcome));
}

// What a command did, on the status line; nothing said where it did nothing.
void SheetWindow::sayDone(const QString& sentence) {
    if (!sentence.isEmpty())
        say(sentence);
}

// The hit point and gold boxes are marked while the roll they show was made
// for another class than the one chosen; the change that made it so says it.
void SheetWindow::showHitPointsClass() {
    const std::string& classEntry = session_.sheet().text(Field::PCClass);
    const auto rolledFor = hitPointsRolledForAnotherClass(session_.rolls(), classEntry);
    const QString words = rolledFor ? rolledForAnotherClassNote(*rolledFor, classEntry) : QString();
    if (words == hitPointsClass_)
        return;
    hitPointsClass_ = words;
    hitPointsNote_ = words;
    view_->markRolledForAnotherClass(words);
}

void SheetWindow::run(Command command) {
    switch (command) {
    case Command::New:
        document_.newCharacter();
        return;
    case Command::RecoverLast:
        return document_.recoverKept();
    case Command::NewParty:
        return makeNewParty(session_, clock_, dialogs_, *this);
    case Command::Open:
        return document_.open();
    case Command::Save:
        document_.save();
        return;
    case Command::SaveAs:
        document_.saveAs();
        return;
    case Command::ExportPdf:
        return sayDone(output_.exportPdf());
    case Command::PrintPreview:
        return output_.printPreview();
    case Command::Print:
        return sayDone(output_.print());
    case Command::CheckRolls:
        return checkRolls(session_, dialogs_, *this);
    case Command::Quit:
        close();
        return;
    case Command::CopyAsText:
        return sayDone(output_.copyAsText());
    case Command::CopyAsMarkdown:
        return sayDone(output_.copyAsMarkdown());
    case Command::ThievingSkills:
        return shareOutThievingPoints();
    case Command::TableCode:
        if (const QString said = askForTableCode(session_, dialogs_, *this); !said.isEmpty())
            say(said);
        tableCodeLabel_->refresh();
        return;
    case Command::RollHistory:
        return showRollHistory(session_, *this);
    case Command::KeyboardShortcuts:
        return showShortcuts(*this);
    case Command::About:
        return showAbout(*this);
    case Command::AboutQt:
        return QApplication::aboutQt();
    }
}

void SheetWindow::offerKeptCharacter() {
    if (KeptCharacter::exists())
        say(tr("A character kept when Quillmere last closed can be brought back: File > Recover "
               "Last Character…"));
}

void SheetWindow::say(const QString& sentence) {
    statusLine_->say(sentence);
}

QString SheetWindow::statusText() const {
    return statusLine_->text();
}

// A desktop may give a text box a menu's key, such as Ctrl+E (to the end of
// the line): in a box on the sheet the menu's command wins, as the menu
// promises it.
bool SheetWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (menus_.shortcuts.contains(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A character tied to no file goes without a question, as it always has,
// and is kept for the next start.
void SheetWindow::closeEvent(QCloseEvent* event) {
    if (document_.maybeSave() && document_.keepUnsaved()) {
        document_.stopReading();
        event->accept();
    } else {
        event->ignore();
    }
}

// Logging out asks about unsaved changes as closing does, where the session
// manager lets the program ask; where it does not, a character tied to a file
// is saved to it. One tied to no file is kept either way.
void SheetWindow::commitData(QSessionManager& manager) {
    if (manager.allowsInteraction()) {
        if (!document_.maybeSave() || !document_.keepUnsaved())
            manager.cancel();
    } else if (!session_.filePath().isEmpty() && session_.isModified()) {
        document_.save();
    } else {
        document_.keepUnsaved(false); // nobody to tell
    }
}

// The window manager may place the window, and size its frame, only once it
// is shown: it is then moved back whole into the screen where it sticks out.
void SheetWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!std::exchange(placed_, true))
        QTimer::singleShot(0, this, [this] { keepWholeOnScreen(*this); });
}

} // namespace quillmere
