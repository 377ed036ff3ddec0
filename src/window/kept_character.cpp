// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/kept_character.h"

#include "session/character_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillmere {

QString KeptCharacter::path() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("last-character.%1").arg(QLatin1String(sheetFileSuffix)));
}

bool KeptCharacter::exists() {
    return QFileInfo::exists(path());
}

Failure KeptCharacter::keep(const CharacterSession& session) {
    const QString kept = path();
    QDir().mkpath(QFileInfo(kept).absolutePath()); // a folder that cannot be made fails the save
    return saveSheetFile(session.sheet().texts(), kept, session.rolls());
}

SheetReading KeptCharacter::read() {
    return openSheetFile(path());
}

void KeptCharacter::forget() {
    QFile::remove(path());
}

} // namespace quillmere
