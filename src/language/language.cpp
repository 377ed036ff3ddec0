// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include "words/words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillmere {
namespace {

std::string viaQt(const char* context, const char* text, int n) {
    return QCoreApplication::translate(context, text, nullptr, n).toStdString();
}

// Loads one translation into the application, or nothing where the locale
// has none.
void load(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void speakLanguage(const QLocale& locale) {
    // Qt's own first, so that the program's words take precedence: the last
    // installed is asked first.
    load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    load(locale, QStringLiteral("quillmere"), QStringLiteral(":/translations"));
    installTranslator(viaQt);
}

} // namespace quillmere
