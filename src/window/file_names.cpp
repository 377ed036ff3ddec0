// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/file_names.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

namespace quillmere {

QString fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

QString fileNameFor(const std::string& characterName) {
    QString name = QString::fromStdString(characterName).simplified();
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    // Within the 255 bytes of a file name with its suffix: each of these
    // takes at most three bytes in UTF-8. Cut between letters, not inside one.
    constexpr qsizetype longest = 80;
    if (name.size() > longest) {
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
        letters.setPosition(longest);
        if (!letters.isAtBoundary())
            letters.toPreviousBoundary();
        name.truncate(letters.position());
    }
    return name.trimmed();
}

QDir suggestedFolder(const QString& sheetPath) {
    return sheetPath.isEmpty()
               ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
               : QFileInfo(sheetPath).dir();
}

} // namespace quillmere
