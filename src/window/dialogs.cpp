// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dialogs.h"

#include "file/sheet_file.h"
#include "io/problem.h"
#include "window/arrange_dialog.h"
#include "window/party_order.h"
#include "window/thieving_skills_dialog.h"
#include "window/verdict_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillmere {
namespace {

// The context the texts are translated in.
struct DialogsWords {
    Q_DECLARE_TR_FUNCTIONS(Dialogs)
};

struct FileKind {
    const char* name;   // "Quillmere characters"
    const char* suffix; // "quillmere"
};

constexpr FileKind characters{QT_TRANSLATE_NOOP("Dialogs", "Quillmere characters"),
                              sheetFileSuffix};
constexpr FileKind pdfs{QT_TRANSLATE_NOOP("Dialogs", "PDF documents"), "pdf"};

QString askForPath(QWidget* parent, const QString& title, const QString& start,
                   QFileDialog::AcceptMode mode, FileKind kind) {
    QFileDialog dialog(parent, title, start);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("%1 (*.%2)").arg(DialogsWords::tr(kind.name), QLatin1String(kind.suffix)),
         DialogsWords::tr("All files (*)")});
    // A name typed without its extension still makes a file of its kind.
    dialog.setDefaultSuffix(QLatin1String(kind.suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A dialog of a few words over a form, with OK and Cancel: whether the user
// accepted it.
bool runForm(QDialog& dialog, QLabel& explanation, QFormLayout& form, QDialogButtonBox& buttons) {
    explanation.setWordWrap(true);
    QObject::connect(&buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(&explanation);
    layout->addLayout(&form);
    layout->addWidget(&buttons);
    return dialog.exec() == QDialog::Accepted;
}

// A row under a field that says, when the field's value is refused, what to
// change; hidden until then.
QLabel* addRefusalRow(QFormLayout& form, const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font(); // apart from the form's own words
    bold.setBold(true);
    label->setFont(bold);
    form.addRow(QString(), label);
    form.setRowVisible(form.rowCount() - 1, false);
    return label;
}

// Says beside the field why its value is refused, and puts the focus there;
// nothing said: the refusal row goes. A screen reader hears it as the
// field's description.
void showRefusal(QFormLayout& form, int row, QLabel& label, QWidget& field, const QString& words) {
    label.setText(words);
    form.setRowVisible(row, !words.isEmpty());
    field.setAccessibleDescription(words);
    if (!words.isEmpty())
        field.setFocus(Qt::OtherFocusReason);
}

} // namespace

void tellFailure(Dialogs& dialogs, QWidget* parent, const QString& doing, const Problem& problem) {
    dialogs.tell(parent,
                 DialogsWords::tr("Quillmere could not %1: %2.").arg(doing, problem.reason));
}

QString ScreenDialogs::openPath(QWidget* parent, const QString& folder) {
    return askForPath(parent, DialogsWords::tr("Open Character"), folder, QFileDialog::AcceptOpen,
                      characters);
}

QString ScreenDialogs::savePath(QWidget* parent, const QString& suggestion) {
    return askForPath(parent, DialogsWords::tr("Save Character"), suggestion,
                      QFileDialog::AcceptSave, characters);
}

QString ScreenDialogs::pdfPath(QWidget* parent, const QString& suggestion) {
    return askForPath(parent, DialogsWords::tr("Export as PDF"), suggestion,
                      QFileDialog::AcceptSave, pdfs);
}

bool ScreenDialogs::preparePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Dialogs::Unsaved ScreenDialogs::askToSave(QWidget* parent, const QString& fileName) {
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Quillmere"),
        DialogsWords::tr("The character in “%1” has changes that are not saved.").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(DialogsWords::tr("Do you want to save them?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Unsaved::Save;
    case QMessageBox::Discard:
        return Unsaved::Discard;
    default:
        return Unsaved::Cancel;
    }
}

Dialogs::Kept ScreenDialogs::askToRecover(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quillmere"),
                    DialogsWords::tr("A character was kept when Quillmere last closed without "
                                     "it being saved."),
                    QMessageBox::Cancel, parent);
    box.setInformativeText(DialogsWords::tr("Recover it in place of this one, or discard it?"));
    QPushButton* recover = box.addButton(DialogsWords::tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() == recover)
        return Kept::Recover;
    return box.clickedButton() == discard ? Kept::Discard : Kept::Cancel;
}

void ScreenDialogs::tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillmere"), text, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<Arrangement> ScreenDialogs::arrange(QWidget* parent, const AbilityRoll& roll) {
    ArrangeDialog dialog(roll, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.arrangement();
}

std::optional<QString> ScreenDialogs::askTableCode(QWidget* parent, const QString& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle(DialogsWords::tr("Table Code"));
    dialog.setMinimumWidth(380); // the explanation in a few lines, not a column
    auto* explanation = new QLabel(
        DialogsWords::tr("The code your game master gives the table. While it is set, every die "
                         "comes from it, made for the name in the Player box, so that the game "
                         "master can check every roll. To leave it and roll with the clock "
                         "again, choose Roll with the Clock."),
        &dialog);
    explanation->setWordWrap(true);
    auto* caption = new QLabel(DialogsWords::tr("Table &code:"), &dialog);
    auto* code = new QLineEdit(current, &dialog);
    code->setObjectName(QStringLiteral("tableCode"));
    code->setAccessibleName(DialogsWords::tr("Table code"));
    // Typing a code replaces the one the box starts with.
    code->selectAll();
    caption->setBuddy(code);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* clock =
        buttons->addButton(DialogsWords::tr("Roll with the C&lock"), QDialogButtonBox::ResetRole);
    clock->setEnabled(!current.isEmpty());
    QObject::connect(clock, &QPushButton::clicked, &dialog, [code, &dialog] {
        code->clear();
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(explanation);
    layout->addWidget(caption);
    layout->addWidget(code);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return code->text().trimmed();
}

std::optional<QString> ScreenDialogs::askPlayerName(QWidget* parent) {
    bool given = false;
    const QString name = QInputDialog::getText(
        parent, DialogsWords::tr("Player's Name"),
        DialogsWords::tr("Under the table code, the dice are made for the player's name, as the "
                         "game master will check it.\n\n&Player:"),
        QLineEdit::Normal, {}, &given);
    if (!given || name.trimmed().isEmpty())
        return std::nullopt;
    return name.trimmed();
}

std::optional<Dialogs::CheckRequest> ScreenDialogs::askCheck(QWidget* parent,
                                                             const QString& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle(DialogsWords::tr("Check Rolls"));
    dialog.setMinimumWidth(420);
    auto* explanation = new QLabel(
        DialogsWords::tr("Recomputes every roll logged for the character from the table code "
                         "and the rules the table plays, and compares it with the sheet."),
        &dialog);
    explanation->setWordWrap(true);
    auto* code = new QLineEdit(current, &dialog);
    code->setObjectName(QStringLiteral("tableCode"));
    code->setAccessibleName(DialogsWords::tr("Table code"));
    // Typing a code replaces the one the box starts with.
    code->selectAll();
    auto* method = new QComboBox(&dialog);
    method->setObjectName(QStringLiteral("method"));
    method->setAccessibleName(DialogsWords::tr("The table's rolling method"));
    method->addItem(DialogsWords::tr("Any (the check names the one used)"));
    for (const MethodRow& row : methodTable)
        method->addItem(QString::fromUtf8(shownMethodName(row)));
    auto* largest =
        new QCheckBox(DialogsWords::tr("The table takes hit dice at their &largest"), &dialog);
    largest->setObjectName(QStringLiteral("largestHitDice"));
    auto* player = new QLineEdit(&dialog);
    player->setObjectName(QStringLiteral("player"));
    player->setAccessibleName(DialogsWords::tr("The player's name as the table spells it"));
    player->setPlaceholderText(DialogsWords::tr("The sheet's own; for several files, “Ann, Bob”"));
    auto* form = new QFormLayout;
    form->addRow(DialogsWords::tr("Table &code:"), code);
    form->addRow(DialogsWords::tr("&Player:"), player);
    form->addRow(DialogsWords::tr("Rolling &method:"), method);
    form->addRow(QString(), largest);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Several files, a party's say, checked with the same code and rules.
    QStringList files;
    QPushButton* checkFiles =
        buttons->addButton(DialogsWords::tr("Check &Files…"), QDialogButtonBox::ActionRole);
    QObject::connect(checkFiles, &QPushButton::clicked, &dialog, [&dialog, &files] {
        files = QFileDialog::getOpenFileNames(
            &dialog, DialogsWords::tr("Check Files"), QString(),
            QStringLiteral("%1 (*.%2)")
                .arg(DialogsWords::tr(characters.name), QLatin1String(characters.suffix)));
        if (!files.isEmpty())
            dialog.accept();
    });
    if (!runForm(dialog, *explanation, *form, *buttons))
        return std::nullopt;
    CheckRequest request{code->text().trimmed(), {}, files};
    if (method->currentIndex() > 0)
        request.rules.method =
            methodTable[static_cast<std::size_t>(method->currentIndex() - 1)].method;
    request.rules.largestHitDice = largest->isChecked();
    request.rules.player = player->text().trimmed();
    return request;
}

std::optional<Dialogs::PartyOrder> ScreenDialogs::askParty(QWidget* parent,
                                                           const PartyRequest& start) {
    QDialog dialog(parent);
    dialog.setWindowTitle(DialogsWords::tr("New Party"));
    dialog.setMinimumWidth(460);
    auto* explanation = new QLabel(
        DialogsWords::tr("Makes a party of ready-made characters, each by the steps a player "
                         "runs, and writes a character file each and one PDF with a roster into "
                         "the folder. With a table code, each is rolled for its player."),
        &dialog);
    explanation->setWordWrap(true);
    auto* size = new QSpinBox(&dialog);
    size->setObjectName(QStringLiteral("partySize"));
    size->setRange(1, PartyRequest::largest);
    size->setValue(start.size);
    size->setAccessibleName(DialogsWords::tr("Characters"));
    auto* method = new QComboBox(&dialog);
    method->setObjectName(QStringLiteral("method"));
    method->setAccessibleName(DialogsWords::tr("Rolling method"));
    for (const MethodRow& row : methodTable)
        method->addItem(QString::fromUtf8(shownMethodName(row)));
    method->setCurrentIndex(static_cast<int>(start.method));
    auto* code = new QLineEdit(start.tableCode, &dialog);
    code->setObjectName(QStringLiteral("tableCode"));
    code->setAccessibleName(DialogsWords::tr("Table code"));
    auto* players = new QLineEdit(start.players.join(QStringLiteral(", ")), &dialog);
    players->setObjectName(QStringLiteral("players"));
    players->setAccessibleName(DialogsWords::tr("Players, separated by commas"));
    players->setPlaceholderText(DialogsWords::tr("Ann, Bob, …"));
    auto* largest = new QCheckBox(DialogsWords::tr("Hit dice at their &largest"), &dialog);
    largest->setChecked(start.largestHitDice);
    auto* anyAlignment =
        new QCheckBox(DialogsWords::tr("Any &alignment the class allows, evil ones too"), &dialog);
    anyAlignment->setObjectName(QStringLiteral("anyAlignment"));
    anyAlignment->setAccessibleName(DialogsWords::tr("Any alignment the class allows"));
    anyAlignment->setToolTip(
        DialogsWords::tr("Without it, the characters take good and neutral alignments only."));
    anyAlignment->setChecked(start.anyAlignment);
    auto* folder = new QLineEdit(&dialog);
    folder->setObjectName(QStringLiteral("folder"));
    folder->setAccessibleName(DialogsWords::tr("Folder"));
    auto* browse = new QPushButton(DialogsWords::tr("&Browse…"), &dialog);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, folder] {
        const QString chosen =
            QFileDialog::getExistingDirectory(&dialog, DialogsWords::tr("Folder"), folder->text());
        if (!chosen.isEmpty())
            folder->setText(chosen);
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder, 1);
    folderRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(DialogsWords::tr("C&haracters:"), size);
    form->addRow(DialogsWords::tr("Rolling &method:"), method);
    form->addRow(DialogsWords::tr("Table &code:"), code);
    form->addRow(DialogsWords::tr("&Players:"), players);
    const int playersRefusalRow = form->rowCount();
    auto* playersRefusal = addRefusalRow(*form, QStringLiteral("playersRefusal"));
    form->addRow(QString(), largest);
    form->addRow(QString(), anyAlignment);
    // A row of a box and a button: the label takes the box as its buddy, so
    // that its mnemonic reaches the box and is not shown as an ampersand.
    auto* folderLabel = new QLabel(DialogsWords::tr("&Folder:"), &dialog);
    folderLabel->setBuddy(folder);
    form->addRow(folderLabel, folderRow);
    const int folderRefusalRow = form->rowCount();
    auto* folderRefusal = addRefusalRow(*form, QStringLiteral("folderRefusal"));
    const auto orderNow = [&] {
        PartyOrder order{start, folder->text().trimmed()};
        order.request.size = size->value();
        order.request.method = methodTable[static_cast<std::size_t>(method->currentIndex())].method;
        order.request.tableCode = code->text().trimmed();
        order.request.players.clear();
        for (const QString& name : players->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!name.trimmed().isEmpty())
                order.request.players << name.trimmed();
        order.request.largestHitDice = largest->isChecked();
        order.request.anyAlignment = anyAlignment->isChecked();
        return order;
    };
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // An order that cannot be made is refused here, the dialog and all that
    // was typed kept, and the field to change said beside it and focused.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const std::optional<PartyOrderRefusal> refusal = refusalOf(orderNow());
        const bool atPlayers = refusal && refusal->where == PartyOrderRefusal::Where::Players;
        const bool atFolder = refusal && refusal->where == PartyOrderRefusal::Where::Folder;
        showRefusal(*form, playersRefusalRow, *playersRefusal, *players,
                    atPlayers ? refusal->words : QString());
        showRefusal(*form, folderRefusalRow, *folderRefusal, *folder,
                    atFolder ? refusal->words : QString());
        if (!refusal)
            dialog.accept();
        else // tall enough for the refusal's lines
            dialog.adjustSize();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    explanation->setWordWrap(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return orderNow();
}

void ScreenDialogs::inform(QWidget* parent, const Verdict& verdict) {
    VerdictDialog dialog(verdict, parent);
    dialog.exec();
}

std::optional<SkillValues> ScreenDialogs::distributeThievingPoints(QWidget* parent,
                                                                   const Sheet& sheet) {
    return quillmere::distributeThievingPoints(parent, sheet, *this);
}

bool ScreenDialogs::leaveUnspent(QWidget* parent, int left, int available) {
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Quillmere"),
        DialogsWords::tr("%n of the %1 points are not spent.", nullptr, left).arg(available),
        QMessageBox::NoButton, parent);
    box.setInformativeText(DialogsWords::tr("Leave them unspent, or go back and spend them?"));
    QPushButton* leave = box.addButton(DialogsWords::tr("&Leave Unspent"), QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(DialogsWords::tr("&Spend Them"), QMessageBox::RejectRole);
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == leave;
}

} // namespace quillmere
