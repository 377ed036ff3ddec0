// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QPageSize>

namespace quillmere {

// US Letter where the locale measures in US units or its territory prints on
// Letter, A4 everywhere else.
QPageSize pageSizeFor(const QLocale& locale);

// The page size for the user's own locale.
QPageSize defaultPageSize();

} // namespace quillmere
