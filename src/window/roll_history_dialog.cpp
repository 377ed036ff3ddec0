// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/roll_history_dialog.h"

#include "rules/race_and_class_lists.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace quillmere {
namespace {

// The context the texts are translated in.
struct RollHistoryWords {
    Q_DECLARE_TR_FUNCTIONS(RollHistory)
};

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8);
}

// When, in the user's own time and form.
QString shownTime(const std::string& when) {
    const QDateTime time = QDateTime::fromString(text(when), Qt::ISODate);
    return time.isValid() ? QLocale().toString(time.toLocalTime(), QLocale::ShortFormat)
                          : text(when);
}

QString purposeOf(const RollLog& log, const RollEntry& entry) {
    const QString purpose = text(purposeWords(entry.purpose));
    if (entry.step && *entry.step < log.entries.size()) {
        const RollEntry& step = log.entries[*entry.step];
        return RollHistoryWords::tr("%1: %2, attempt %3")
            .arg(purpose, text(purposeWords(step.purpose)).toLower())
            .arg(step.attempt);
    }
    return entry.accepted ? purpose : RollHistoryWords::tr("%1 (cancelled)").arg(purpose);
}

// What the roll gave, or for a choice what was chosen and what the step made
// of it: "Dwarf: accepted".
QString resultOf(const RollEntry& entry) {
    switch (entry.purpose) {
    case RollPurpose::Race:
    case RollPurpose::Class:
    case RollPurpose::ThievingPoints:
        return RollHistoryWords::tr("%1: %2").arg(text(shownName(entry.choice)),
                                                  text(entry.result));
    default:
        break;
    }
    return entry.detail.empty()
               ? text(entry.result)
               : RollHistoryWords::tr("%1 (%2)").arg(text(entry.result), text(entry.detail));
}

// "d6: 4, 5, 1, 3" where the dice are alike, "d10: 7; d6: 4" where not.
QString diceOf(const RollEntry& entry) {
    QStringList groups;
    int sides = 0;
    QStringList faces;
    const auto close = [&] {
        if (!faces.isEmpty())
            groups << RollHistoryWords::tr("d%1: %2").arg(sides).arg(
                faces.join(QStringLiteral(", ")));
        faces.clear();
    };
    for (const LoggedDie& die : entry.dice) {
        if (die.sides != sides)
            close();
        sides = die.sides;
        faces << QString::number(die.face);
    }
    close();
    QString dice = groups.join(QStringLiteral("; "));
    if (entry.largest)
        dice += RollHistoryWords::tr(" (at their largest)");
    return dice;
}

QString sourceOf(const RollEntry& entry) {
    if (entry.dice.empty() || entry.largest)
        return {};
    return entry.firstDraw ? RollHistoryWords::tr("table code, from draw %1").arg(*entry.firstDraw)
                           : RollHistoryWords::tr("clock: cannot be checked");
}

} // namespace

RollHistoryDialog::RollHistoryDialog(const RollLog& log, QWidget* parent) : QDialog(parent) {
    setWindowTitle(RollHistoryWords::tr("Roll History"));
    auto* summary = new QLabel(text(rollSummary(log)), this);
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);

    const QStringList columns{RollHistoryWords::tr("When"),     RollHistoryWords::tr("For"),
                              RollHistoryWords::tr("Attempt"),  RollHistoryWords::tr("Method"),
                              RollHistoryWords::tr("Dice"),     RollHistoryWords::tr("Result"),
                              RollHistoryWords::tr("Rolled by")};
    table_ = new QTableWidget(static_cast<int>(log.entries.size()),
                              static_cast<int>(columns.size()), this);
    table_->setObjectName(QStringLiteral("rolls"));
    table_->setAccessibleName(RollHistoryWords::tr("Rolls, newest last"));
    table_->setHorizontalHeaderLabels(columns);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(true); // a roll of many dice takes lines, not the width
    table_->verticalHeader()->setVisible(false);
    for (std::size_t row = 0; row < log.entries.size(); ++row) {
        const RollEntry& entry = log.entries[row];
        const QStringList cells{
            shownTime(entry.when), purposeOf(log, entry), QString::number(entry.attempt),
            text(entry.method),    diceOf(entry),         resultOf(entry),
            sourceOf(entry)};
        for (qsizetype column = 0; column < cells.size(); ++column)
            table_->setItem(static_cast<int>(row), static_cast<int>(column),
                            new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
    // The dice and what they gave share what room there is, and wrap.
    constexpr int widest = 230;
    for (const int column : {4, 5})
        table_->setColumnWidth(column, std::min(table_->columnWidth(column), widest));
    table_->resizeRowsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    if (table_->rowCount() > 0) {
        table_->setCurrentCell(table_->rowCount() - 1, 0);
        table_->scrollToBottom();
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    // Wide enough for every column whole, where the screen allows.
    int columnsWide = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < table_->columnCount(); ++column)
        columnsWide += table_->columnWidth(column);
    const QMargins margins = layout->contentsMargins();
    const int wanted = columnsWide + margins.left() + margins.right();
    resize(std::min(std::max(wanted, 520), screen()->availableGeometry().width() * 9 / 10), 420);
}

} // namespace quillmere
