// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace quillmere {

// Makes the running application speak the locale's language where the
// program has a translation (German), with Qt's own words beside it, and
// lets the layers without Qt speak it too. The translators belong to the
// application and go with it, so each application the program makes in turn
// calls this again. The default is the user's locale, which LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG choose.
void speakLanguage(const QLocale& locale = QLocale());

} // namespace quillmere
