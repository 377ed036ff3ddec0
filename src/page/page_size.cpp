// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_size.h"

#include <algorithm>
#include <array>

namespace quillmere {
namespace {

// The territories whose offices print on Letter, though most of them
// measure in metric units.
constexpr std::array letterTerritories{
    QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,      QLocale::Belize,
    QLocale::Chile,        QLocale::Colombia,  QLocale::CostaRica,   QLocale::Guatemala,
    QLocale::Nicaragua,    QLocale::Panama,    QLocale::Philippines, QLocale::PuertoRico,
    QLocale::ElSalvador,   QLocale::Venezuela,
};

} // namespace

QPageSize pageSizeFor(const QLocale& locale) {
    const bool letter =
        locale.measurementSystem() == QLocale::ImperialUSSystem ||
        std::ranges::find(letterTerritories, locale.territory()) != letterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize defaultPageSize() {
    return pageSizeFor(QLocale());
}

} // namespace quillmere
