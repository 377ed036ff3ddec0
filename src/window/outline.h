// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace quillmere {

// A one-pixel rectangle outline the size of the widget; a line is the outline
// of a box one pixel thick. Drawn behind the controls and never in the way of
// the mouse.
class Outline final : public QWidget {
    Q_OBJECT

public:
    explicit Outline(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillmere
