// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/edit_kind.h"
#include "sheet/field.h"
#include "sheet/sheet.h"
#include "window/control_table.h"
#include "window/sheet_stretch.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace quillmere {

class FieldMark;
class WholeEdits;

// The actions that run the steps, by step; the window owns them.
using StepActions = std::array<QAction*, stepCount>;

// The sheet's own area of the window, built from the control table: each box
// and picker shows one field, a user's edit is written straight into the
// sheet, every change the sheet reports is shown in its control, and each
// step's button triggers the window's action for that step. The sheet and the
// actions must outlive the view; the view stops listening to the sheet when
// it goes, so a sheet may outlive it.
class SheetView final : public QWidget {
    Q_OBJECT

public:
    using EditKind = quillmere::EditKind;

    SheetView(Sheet& sheet, const StepActions& steps, QWidget* parent = nullptr);
    ~SheetView() override;

    // Gives the focus to the control first in the keyboard order (now, or
    // when the window is first activated).
    void focusFirstControl();

    // As large as the layout, as wide as its captions need.
    QSize sizeHint() const override;
    // Marks the hit point and gold boxes and their rolls as rolled for
    // another class than the one chosen now, saying so in words; empty words
    // take the mark off.
    void markRolledForAnotherClass(const QString& words);

signals:
    // The user changes a box's or picker's text: before the sheet is written,
    // and once it is, with all it brought (so that a window can keep what the
    // edit changed).
    void aboutToEdit(quillmere::Field field);
    void edited(quillmere::Field field, quillmere::EditKind kind);
    // The class or the alignment changed: refusal says why the class forbids
    // the alignment, and is empty when it allows it.
    void alignmentChecked(const QString& refusal);
    // The class, the accepted race or an ability changed: refusal says why the
    // class is not allowed ("Dwarves cannot be Mages.", or the minimums the
    // abilities miss), and is empty when it is.
    void classChecked(const QString& refusal);
    // A thieving skill's points changed: refusal says which bound they pass
    // ("Pick Pockets cannot take 50 points: …"), and is empty when they
    // keep within them.
    void pointsChecked(const QString& refusal);
    // The Thieving Skills button was clicked.
    void thievingSkillsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut(Stretch stretch);
    QWidget* createControl(std::size_t index);
    QWidget* createBox(Field field, bool centred);
    QWidget* createPicker(Field field);
    QWidget* createButton(const ControlRow& row);
    void writeEdit(Field field, QLineEdit& box, const QString& text);
    static void forgetHistory(QLineEdit& box);
    QWidget* control(std::string_view name) const;
    QWidget* fieldControl(Field field) const;
    void describeControls();
    void describeSteps();
    static bool stepThroughList(QComboBox& picker, const QKeyEvent& key);
    void replaceText(QLineEdit& box, const QString& text, int cursor);
    std::optional<Field> fieldOf(const QLineEdit& box) const;
    void orderKeyboard();
    void showField(Field field);
    void offerAlignments();
    void markAlignment();
    void offerClasses();
    void markClass();
    std::optional<std::string> classRefusalText() const;
    void offerInPicker(Field field, const QStringList& offered);
    FieldMark& markOf(Field field);
    QString markPoints(std::optional<Field> changed);

    Sheet& sheet_;
    StepActions steps_;
    std::array<QWidget*, controlTable.size()> controls_{};
    std::array<QLineEdit*, fieldCount> editors_{};
    std::array<QComboBox*, fieldCount> pickers_{};
    std::array<QPushButton*, stepCount> buttons_{};
    WholeEdits* wholeEdits_;
    std::array<std::unique_ptr<FieldMark>, fieldCount> marks_; // made the first time one is needed
    Sheet::ListenerId listenerId_ = 0;
    double leastStretch_ = 1; // across, for the captions to fit
    Stretch shownStretch_{0, 0};
};

} // namespace quillmere
