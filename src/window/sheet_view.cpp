// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_view.h"

#include "rules/alignment_table.h"
#include "rules/class_table.h"
#include "rules/first_level_rules.h"
#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/thieving_points.h"
#include "window/field_mark.h"
#include "window/outline.h"
#include "window/placement.h"
#include "window/qt_text.h"
#include "window/sheet_font.h"
#include "window/sheet_stretch.h"
#include "window/step_report.h"
#include "window/whole_edits.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusTipEvent>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmere {
namespace {

// The names a picker lists.
std::span<const std::string_view> namesIn(Field picker) {
    using Names = std::span<const std::string_view>;
    return picker == Field::PCRace    ? Names(raceList)
           : picker == Field::PCClass ? Names(classList)
                                      : Names(alignmentList);
}

// A picker shows its names in the user's language, but the sheet and its file
// keep them as the lists write them, so that a file opens in any language: a
// name chosen or typed as shown is kept as written, any other text as it is.
QString keptName(Field picker, const QString& shown) {
    const std::string text = shown.toStdString();
    const std::string_view initial = info(picker).initialText;
    if (text == shownName(initial))
        return QString::fromUtf8(initial);
    for (const std::string_view name : namesIn(picker))
        if (text == shownName(name))
            return QString::fromUtf8(name);
    return shown;
}

// An ability some class has a minimum of.
bool isClassMinimumAbility(Field field) {
    return std::ranges::any_of(classMinimums, [field](const Requirements& row) {
        return std::ranges::any_of(row.minimums, [field](const std::optional<Minimum>& minimum) {
            return minimum && minimum->ability == field;
        });
    });
}

// A caption that needs more height than its label (two lines of 8.25 pt need
// about 26 pixels, the abbreviations' labels are 25) sits on the bottom edge:
// what does not fit is then blank space above its first line rather than the
// descenders of its last.
void keepLastLineWhole(QLabel& label, bool lowered) {
    const QRect contents = label.contentsRect();
    const bool tooTall =
        label.fontMetrics().boundingRect(contents, Qt::TextWordWrap, label.text()).height() >
        contents.height();
    label.setAlignment((label.alignment() & ~Qt::AlignVertical_Mask) |
                       (lowered || tooTall ? Qt::AlignBottom : Qt::AlignVCenter));
}

// A field holds a text of any length; a line edit would cut it at 32767
// characters, so a long paste would leave the box and the sheet apart.
void keepAnyLength(QLineEdit& box) {
    box.setMaxLength(std::numeric_limits<int>::max());
}

// Qt 6.4's redo of a paste that typing followed can put the cursor one past
// the end of the text, and the next character typed then goes in after a
// space nobody typed. The cursor is put back at the end.
void keepCursorInText(QLineEdit& box) {
    QObject::connect(&box, &QLineEdit::cursorPositionChanged, &box, [&box](int, int position) {
        if (position > box.text().size())
            box.setCursorPosition(static_cast<int>(box.text().size()));
    });
}

// What an edit made of a text: the part between what the two texts share at
// their start and at their end is what went out and what came in.
SheetView::EditKind kindOf(std::string_view before, std::string_view after) {
    auto prefix =
        static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
    const auto isContinuation = [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
    };
    while (prefix > 0 && ((prefix < after.size() && isContinuation(after[prefix])) ||
                          (prefix < before.size() && isContinuation(before[prefix]))))
        --prefix; // to the start of the character where the two part
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && isContinuation(after[after.size() - suffix]))
        --suffix;
    const auto characters = [](std::string_view text) {
        return QString::fromUtf8(text).toUcs4().size();
    };
    const qsizetype out = characters(before.substr(prefix, before.size() - prefix - suffix));
    const qsizetype in = characters(after.substr(prefix, after.size() - prefix - suffix));
    if ((in == 1 && out == 0) || (in == 0 && out == 1))
        return SheetView::EditKind::Typed;
    return in == 1 ? SheetView::EditKind::TypedOver : SheetView::EditKind::Other;
}

bool isThievingPoints(Field field) {
    return std::ranges::find(thievingSkills, field, &ThievingSkill::points) != thievingSkills.end();
}

// The points the sheet's boxes give each skill; a box that holds no number
// gives none.
SkillValues pointsOnSheet(const Sheet& sheet) {
    SkillValues points{};
    for (std::size_t i = 0; i < skillCount; ++i) {
        const auto reading = strictReading(sheet.text(thievingSkills[i].points));
        points[i] = reading ? static_cast<int>(*reading) : 0;
    }
    return points;
}

} // namespace

SheetView::SheetView(Sheet& sheet, const StepActions& steps, QWidget* parent)
    : QWidget(parent), sheet_(sheet), steps_(steps),
      wholeEdits_(new WholeEdits([this](QLineEdit& box, const QString& text,
                                        int cursor) { replaceText(box, text, cursor); },
                                 this)) {
    setFont(sheetFont(defaultPoints, false));

    for (std::size_t i = 0; i < controlTable.size(); ++i) {
        const ControlRow& row = controlTable[i];
        QWidget* control = createControl(i);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(pixelPlace(row));
        if (row.look.points > 0)
            control->setFont(sheetFont(row.look.points, (row.look.flags & Bold) != 0));
        if (row.look.flags & Hidden)
            control->hide();
        if (auto* label = qobject_cast<QLabel*>(control))
            keepLastLineWhole(*label, (row.look.flags & Lowered) != 0);
        controls_[i] = control;
    }
    // Labels, outlines and lines lie under the boxes and buttons, which take
    // the mouse where a label reaches into the box beside it.
    for (const auto kind : {ControlKind::Label, ControlKind::Shape, ControlKind::Line})
        for (std::size_t i = 0; i < controlTable.size(); ++i)
            if (controlTable[i].kind == kind)
                controls_[i]->lower();

    describeControls();
    orderKeyboard();
    // The sheet is as wide as its captions need and grows with the window.
    leastStretch_ = stretchForCaptions(controls_);
    const QSize least(static_cast<int>(std::lround(clientSize().width() * leastStretch_)),
                      clientSize().height());
    setMinimumSize(least);
    resize(least);
    layOut({leastStretch_, 1});
    offerAlignments();
    markAlignment();
    offerClasses();
    markClass();

    listenerId_ = sheet_.addListener([this](Field field) {
        showField(field);
        if (field == Field::PCClass)
            offerAlignments();
        if (field == Field::PCClass || field == Field::PCAlign) {
            markAlignment();
            const auto refusal =
                alignmentRefusal(sheet_.text(Field::PCClass), sheet_.text(Field::PCAlign));
            emit alignmentChecked(refusal ? QString::fromUtf8(translated("Rules", *refusal))
                                          : QString());
        }
        const bool raceChanged = field == Field::RAFLG || field == Field::PCRaceT;
        if (raceChanged)
            offerClasses();
        if (raceChanged || field == Field::PCClass || isClassMinimumAbility(field)) {
            markClass();
            const auto refusal = classRefusalText();
            emit classChecked(refusal ? QString::fromUtf8(*refusal) : QString());
        }
        if (const bool points = isThievingPoints(field);
            points || raceChanged || field == Field::PCClass || field == Field::DEX) {
            const QString refusal = markPoints(field);
            if (points)
                emit pointsChecked(refusal);
        }
    });
    markPoints(std::nullopt);
}

SheetView::~SheetView() {
    sheet_.removeListener(listenerId_);
}

// The rolls beside the boxes carry the sign: they name the dice of the class
// the roll was made for.
void SheetView::markRolledForAnotherClass(const QString& words) {
    for (const Field field : {Field::PCHP, Field::Text1, Field::HPROLL, Field::GPROLL})
        markOf(field).show(words);
}

QWidget* SheetView::createControl(std::size_t index) {
    const ControlRow& row = controlTable[index];
    switch (row.kind) {
    case ControlKind::Label: {
        // A caption with a mnemonic is translated with it; another field's
        // caption as the field's.
        const bool ownCaption = row.field && row.text == info(*row.field).caption;
        auto* label = new QLabel(QString::fromUtf8(ownCaption ? shownCaption(*row.field)
                                                              : translated("SheetView", row.text)),
                                 this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        if (row.look.flags & Centred)
            label->setAlignment(Qt::AlignCenter);
        if (row.look.flags & Lowered)
            label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignBottom);
        return label;
    }
    case ControlKind::TextBox:
        return createBox(*row.field, (row.look.flags & Centred) != 0);
    case ControlKind::Picker:
        return createPicker(*row.field);
    case ControlKind::Button:
        return createButton(row);
    case ControlKind::Shape:
    case ControlKind::Line:
        return new Outline(this);
    }
    return nullptr;
}

QWidget* SheetView::createBox(Field field, bool centred) {
    auto* box = new QLineEdit(this);
    keepAnyLength(*box);
    keepCursorInText(*box);
    box->setText(QString::fromUtf8(sheet_.text(field)));
    box->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // textEdited comes from the user only (typing, deleting, pasting, undoing),
    // so showing the sheet's own changes never writes them back.
    connect(box, &QLineEdit::textEdited, this,
            [this, field, box](const QString& text) { writeEdit(field, *box, text); });
    editors_[indexOf(field)] = box;
    box->installEventFilter(wholeEdits_);
    return box;
}

QWidget* SheetView::createPicker(Field field) {
    auto* picker = new QComboBox(this);
    picker->setEditable(true);
    picker->setInsertPolicy(QComboBox::NoInsert); // Enter never adds an entry
    for (const std::string_view name : namesIn(field))
        picker->addItem(QString::fromUtf8(shownName(name)));
    picker->setMaxVisibleItems(picker->count());
    // The steps compare the picker text exactly. The default completer fills
    // in the rest of an entry while the user types and matches in any case
    // (a typed "halfling" becomes "Halfling" on Enter); a suggestion popup
    // would swallow the click on the step button that usually comes next.
    // So no completion: the text is what was typed or chosen.
    picker->setCompleter(nullptr);
    keepAnyLength(*picker->lineEdit());
    keepCursorInText(*picker->lineEdit());
    picker->setEditText(QString::fromUtf8(shownName(sheet_.text(field))));
    // Typing, deleting, pasting or choosing an entry from the list: every change
    // of the text. showField blocks this while it shows the sheet's own writes.
    connect(picker, &QComboBox::currentTextChanged, this,
            [this, field, picker](const QString& text) {
                writeEdit(field, *picker->lineEdit(), keptName(field, text));
            });
    picker->installEventFilter(this); // for the arrow keys
    picker->installEventFilter(wholeEdits_);
    picker->lineEdit()->installEventFilter(wholeEdits_);
    editors_[indexOf(field)] = picker->lineEdit();
    pickers_[indexOf(field)] = picker;
    return picker;
}

void SheetView::writeEdit(Field field, QLineEdit& box, const QString& text) {
    emit aboutToEdit(field);
    std::string written = text.toStdString();
    const EditKind kind = kindOf(sheet_.text(field), written);
    sheet_.write(field, std::move(written));
    forgetHistory(box);
    emit edited(field, kind);
}

// The window's undo history is the sheet's. A box keeps one of its own, a
// step for every character typed or pasted (a megabyte's worth for a pasted
// megabyte), which could bring back a text the window has undone; each edit
// leaves it empty. Setting the text a box holds already empties it and
// changes nothing else, the place of the cursor aside.
void SheetView::forgetHistory(QLineEdit& box) {
    const int cursor = box.cursorPosition();
    box.setText(box.text());
    box.setCursorPosition(cursor);
}

QWidget* SheetView::createButton(const ControlRow& row) {
    if (row.step == Step::None) {
        auto* button = new QPushButton(QString::fromUtf8(translated("SheetView", row.text)), this);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, &SheetView::thievingSkillsRequested);
        return button;
    }
    // The step is an action of the window, so a menu or a shortcut holds the
    // very same step; the button only triggers it.
    QAction* action = steps_[static_cast<std::size_t>(row.step)];
    auto* button = new QPushButton(QString::fromUtf8(shownNameOf(row.step)), this);
    // Return and Enter click it too, as Space does.
    button->setAutoDefault(true);
    button->setStatusTip(action->statusTip());
    button->installEventFilter(this); // to say what it does when it takes the focus
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    buttons_[static_cast<std::size_t>(row.step)] = button;
    return button;
}

bool SheetView::eventFilter(QObject* watched, QEvent* event) {
    if (auto* picker = qobject_cast<QComboBox*>(watched);
        picker && event->type() == QEvent::KeyPress)
        return stepThroughList(*picker, static_cast<const QKeyEvent&>(*event));
    // Focus on a step button says what it does, as hovering does.
    if (qobject_cast<QPushButton*>(watched) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        auto* button = static_cast<QWidget*>(watched);
        QStatusTipEvent tip(event->type() == QEvent::FocusIn ? button->statusTip() : QString());
        QCoreApplication::sendEvent(button, &tip);
    }
    return QWidget::eventFilter(watched, event);
}

// A paste, a cut, or typing over a selection, made whole. A picker's box
// tells its picker, which writes the sheet.
void SheetView::replaceText(QLineEdit& box, const QString& text, int cursor) {
    box.setText(text);
    box.setCursorPosition(cursor);
    if (const auto field = fieldOf(box); field && !pickers_[indexOf(*field)])
        writeEdit(*field, box, text);
}

std::optional<Field> SheetView::fieldOf(const QLineEdit& box) const {
    const auto editor = std::ranges::find(editors_, &box);
    if (editor == editors_.end())
        return std::nullopt;
    return static_cast<Field>(editor - editors_.begin());
}

// The arrow keys go from the entry the picker's text names; a text that names
// none (the prompt, something typed) is before the first entry and after the
// last, so Down gives the first and Up the last.
bool SheetView::stepThroughList(QComboBox& picker, const QKeyEvent& key) {
    if (key.modifiers() != Qt::NoModifier || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down))
        return false;
    const int shown =
        picker.findText(picker.currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const int last = picker.count() - 1;
    int next = 0;
    if (shown < 0)
        next = key.key() == Qt::Key_Down ? 0 : last;
    else
        next = std::clamp(shown + (key.key() == Qt::Key_Down ? 1 : -1), 0, last);
    if (next != shown)
        picker.setCurrentIndex(next);
    return true;
}

void SheetView::focusFirstControl() {
    control(firstFocus)->setFocus();
}

QWidget* SheetView::control(std::string_view name) const {
    const auto row = std::ranges::find(controlTable, name, &ControlRow::name);
    return controls_[static_cast<std::size_t>(row - controlTable.begin())];
}

// A label lends its caption to the box beside it as the box's name; a box
// without a label is named by its field's full words. Where those words say
// more than the caption, the label and the box carry them as tooltip and
// description.
void SheetView::describeControls() {
    for (std::size_t i = 0; i < controlTable.size(); ++i) {
        const ControlRow& row = controlTable[i];
        if (row.kind != ControlKind::Label || !row.field)
            continue;
        auto* label = static_cast<QLabel*>(controls_[i]);
        QWidget* box = fieldControl(*row.field);
        label->setBuddy(box);
        const QString words = QString::fromUtf8(shownDescription(*row.field));
        // A caption of no words ("/") is no name to speak: the full words are.
        // The mnemonic's mark is not spoken.
        QString caption = label->text();
        caption.remove(QLatin1Char('&'));
        const bool spoken = std::ranges::any_of(caption, [](QChar c) { return c.isLetter(); });
        box->setAccessibleName(spoken ? caption : words);
        if (words.compare(caption, Qt::CaseInsensitive) != 0)
            for (QWidget* described : {static_cast<QWidget*>(label), box}) {
                described->setToolTip(words);
                described->setAccessibleDescription(words);
            }
    }
    describeSteps();
    for (const auto& entry : fieldInfos) {
        QWidget* box = fieldControl(entry.field);
        if (box->accessibleName().isEmpty()) {
            box->setAccessibleName(QString::fromUtf8(shownDescription(entry.field)));
            box->setToolTip(QString::fromUtf8(shownDescription(entry.field)));
        }
    }
}

// A step button is described by the instruction beside it and by what it
// does, with its shortcut; the description follows the action's tip.
void SheetView::describeSteps() {
    for (std::size_t i = 0; i < controlTable.size(); ++i) {
        const ControlRow& row = controlTable[i];
        if (row.kind != ControlKind::Label || row.step == Step::None)
            continue;
        // Read aloud, the arrow that points at the button is noise.
        QString instruction = QString::fromUtf8(translated("SheetView", row.text));
        while (instruction.endsWith(QLatin1Char('>')) || instruction.endsWith(QLatin1Char('-')) ||
               instruction.endsWith(QLatin1Char(' ')))
            instruction.chop(1);
        QAction* action = steps_[static_cast<std::size_t>(row.step)];
        QPushButton* button = buttons_[static_cast<std::size_t>(row.step)];
        const auto describe = [button, action, instruction] {
            button->setToolTip(action->toolTip());
            button->setAccessibleDescription(
                QStringLiteral("%1. %2").arg(instruction, action->toolTip()));
        };
        describe();
        connect(action, &QAction::changed, button, describe);
    }
}

QWidget* SheetView::fieldControl(Field field) const {
    if (QComboBox* picker = pickers_[indexOf(field)])
        return picker;
    return editors_[indexOf(field)];
}

QSize SheetView::sizeHint() const {
    return minimumSize();
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut({std::max(leastStretch_, static_cast<double>(width()) / clientSize().width()),
            std::max(1.0, static_cast<double>(height()) / clientSize().height())});
}

// Every control at its place on the sheet stretched so far.
void SheetView::layOut(Stretch stretch) {
    if (stretch.across == shownStretch_.across && stretch.down == shownStretch_.down)
        return;
    shownStretch_ = stretch;
    for (std::size_t i = 0; i < controlTable.size(); ++i) {
        controls_[i]->setGeometry(stretchedPlace(controlTable[i], stretch));
        if (auto* label = qobject_cast<QLabel*>(controls_[i])) {
            // The words wrap within the caption's room, not under the box.
            label->setContentsMargins(
                0, 0, std::max(0, label->width() - captionRoom(controlTable[i], stretch)), 0);
            keepLastLineWhole(*label, (controlTable[i].look.flags & Lowered) != 0);
        }
    }
}

void SheetView::orderKeyboard() {
    QWidget* previous = nullptr;
    for (const std::string_view name : keyboardOrder) {
        QWidget* next = control(name);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void SheetView::showField(Field field) {
    const bool picked = pickers_[indexOf(field)] != nullptr;
    const QString text =
        QString::fromUtf8(picked ? shownName(sheet_.text(field)) : sheet_.text(field));
    QLineEdit* editor = editors_[indexOf(field)];
    // Only a real difference is shown, so the cursor stays where the user
    // is typing when the sheet reports the user's own edit back.
    if (editor->text() == text)
        return;
    if (QComboBox* picker = pickers_[indexOf(field)]) {
        const QSignalBlocker quiet(picker);
        picker->setEditText(text);
    } else {
        editor->setText(text);
    }
}

// The alignment picker lists what the class picker's class allows.
void SheetView::offerAlignments() {
    const Alignments allowed = allowedAlignments(sheet_.text(Field::PCClass));
    QStringList offered;
    for (std::size_t i = 0; i < alignmentList.size(); ++i)
        if (allowed & (1u << i))
            offered << QString::fromUtf8(shownName(alignmentList[i]));
    offerInPicker(Field::PCAlign, offered);
}

// The class picker lists what the accepted race may take; every class while
// no race is accepted.
void SheetView::offerClasses() {
    const std::string_view race = acceptedRace(sheet_);
    QStringList offered;
    for (const std::string_view entry : classList)
        if (mayTake(race, entry))
            offered << QString::fromUtf8(shownName(entry));
    offerInPicker(Field::PCClass, offered);
}

// A picker's text is the player's and stays as it is, so the list changes
// quietly around it.
void SheetView::offerInPicker(Field field, const QStringList& offered) {
    QComboBox* picker = pickers_[indexOf(field)];
    QStringList listed;
    for (int i = 0; i < picker->count(); ++i)
        listed << picker->itemText(i);
    if (listed == offered)
        return;
    QLineEdit* editor = picker->lineEdit();
    const QString text = editor->text();
    const int cursor = editor->cursorPosition();
    const QSignalBlocker quiet(picker);
    picker->clear(); // which empties the text, and filling the list puts in its first entry
    picker->addItems(offered);
    picker->setMaxVisibleItems(std::max(1, picker->count()));
    picker->setEditText(text);
    editor->setCursorPosition(cursor);
}

void SheetView::markAlignment() {
    const auto refusal = alignmentRefusal(sheet_.text(Field::PCClass), sheet_.text(Field::PCAlign));
    markOf(Field::PCAlign)
        .show(refusal ? tr("Not allowed: %1").arg(QString::fromUtf8(translated("Rules", *refusal)))
                      : QString());
}

void SheetView::markClass() {
    const auto refusal = classRefusalText();
    markOf(Field::PCClass)
        .show(refusal ? tr("Not allowed: %1").arg(QString::fromUtf8(*refusal)) : QString());
}

// Why the class picker's class is not allowed: the accepted race may not take
// it, or the abilities miss its minimums. A minimum of an ability with no
// score yet is not held against it: every class would be marked before the
// first roll.
std::optional<std::string> SheetView::classRefusalText() const {
    const std::string& chosen = sheet_.text(Field::PCClass);
    if (!chosen.empty() && chosen != info(Field::PCClass).initialText && !isClass(chosen))
        return unknownClassNote(chosen).toStdString();
    if (auto refusal = classRefusal(acceptedRace(sheet_), chosen))
        return std::string(translated("Rules", *refusal));
    std::vector<Shortfall> unmet = shortfalls(sheet_, classRequirements(chosen));
    std::erase_if(unmet, [](const Shortfall& missed) { return !strictReading(missed.has); });
    if (unmet.empty())
        return std::nullopt;
    return minimumsNote(std::string(pickedName(chosen)), unmet).toStdString();
}

// A choice the rules forbid (an alignment the class does not allow, a class
// the race may not take or whose minimums the abilities miss), or points
// beyond a bound, are kept as the player typed them, and marked.
FieldMark& SheetView::markOf(Field field) {
    std::unique_ptr<FieldMark>& mark = marks_[indexOf(field)];
    if (!mark)
        mark = std::make_unique<FieldMark>(*fieldControl(field), *editors_[indexOf(field)]);
    return *mark;
}

// Each skill's points on the sheet refused by the bound they pass, as the
// Thieving Skills dialog refuses them; what refuses the changed box's points.
QString SheetView::markPoints(std::optional<Field> changed) {
    const SkillValues points = pointsOnSheet(sheet_);
    QString changedRefusal;
    for (std::size_t i = 0; i < skillCount; ++i) {
        const Field field = thievingSkills[i].points;
        const auto passed = boundPassed(sheet_, points, i);
        if (!passed && !marks_[indexOf(field)])
            continue;
        markOf(field).show(passed ? boundNote(*passed) : QString());
        if (passed && field == changed)
            changedRefusal = boundReport(i, points[i], *passed);
    }
    return changedRefusal;
}

} // namespace quillmere
