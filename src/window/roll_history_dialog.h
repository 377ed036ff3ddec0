// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log/roll_log.h"

#include <QDialog>

class QTableWidget;

namespace quillmere {

// Every roll logged for the character, in a table, newest last: when, what
// for, the attempt and method, the dice, what they gave, and whether a table
// code rolled them (so that they can be checked) or the clock did. A screen
// reader reads the table cell by cell, each with its column's name.
class RollHistoryDialog final : public QDialog {
    Q_OBJECT

public:
    explicit RollHistoryDialog(const RollLog& log, QWidget* parent = nullptr);

    QTableWidget& table() const { return *table_; }

private:
    QTableWidget* table_ = nullptr;
};

} // namespace quillmere
