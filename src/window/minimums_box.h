// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <optional>
#include <vector>

class QLabel;

namespace quillmere {

struct RaceMet;

// The races whose minimums an arrangement meets, and for each the classes it
// may take whose minimums are met too.
class MinimumsBox final : public QGroupBox {
    Q_OBJECT

public:
    explicit MinimumsBox(QWidget* parent);

    // Nothing: the arrangement is not whole yet.
    void showMet(const std::optional<std::vector<RaceMet>>& met);

private:
    QLabel* races_ = nullptr;
    QLabel* classes_ = nullptr;
};

} // namespace quillmere
