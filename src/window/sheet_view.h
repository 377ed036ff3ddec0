// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the pieces fit together. The Sheet (src/sheet) holds every piece of the
// character as field texts and is the only state there is. The ability rules
// (src/rules) are attached to the sheet and rerun inside every write of their
// field; the race and class tables sit beside them. The steps (src/steps) are
// plain functions that read and write the sheet. This window owns no state of
// its own: it is built from the control table (window/control_table.h), each
// box and picker shows one field, a user's edit is written straight into the
// sheet, and every change the sheet reports is shown in its control. Each step
// is a QAction of the window; its button, and anything else that holds the
// action, triggers it.

#include "sheet/field.h"
#include "sheet/sheet.h"
#include "window/control_table.h"

#include <QWidget>
#include <array>
#include <cstddef>
#include <string_view>

class QAction;
class QComboBox;
class QLineEdit;

namespace quillmere {

class MessageBox;
class RandomSource;

// The one window of the program, built from the control table. The sheet,
// message box and random source must outlive the window; the window stops
// listening to the sheet when it goes, so a sheet may outlive its window.
class SheetWindow final : public QWidget {
    Q_OBJECT

public:
    SheetWindow(Sheet& sheet, MessageBox& messages, RandomSource& random,
                QWidget* parent = nullptr);
    ~SheetWindow() override;

    // The action that runs a step; the step's button triggers it.
    QAction* stepAction(Step step) const;

private:
    QWidget* createControl(std::size_t index);
    QWidget* createBox(Field field, bool centred);
    QWidget* createPicker(Field field);
    QWidget* createButton(const ControlRow& row);
    void runStep(Step step);
    QWidget* control(std::string_view name) const;
    QWidget* fieldControl(Field field) const;
    void describeControls();
    void orderKeyboard();
    void showField(Field field);

    Sheet& sheet_;
    MessageBox& messages_;
    RandomSource& random_;
    std::array<QWidget*, controlTable.size()> controls_{};
    std::array<QLineEdit*, fieldCount> editors_{};
    std::array<QComboBox*, fieldCount> pickers_{};
    std::array<QAction*, stepCount> actions_{};
    Sheet::ListenerId listenerId_ = 0;
};

} // namespace quillmere
