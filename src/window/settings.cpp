// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/settings.h"

#include <QFileInfo>
#include <QSettings>

namespace quillmere {
namespace {

const QString rollingMethodKey = QStringLiteral("rules/rollingMethod");
const QString largestHitDiceKey = QStringLiteral("rules/largestHitDice");
const QString recentFilesKey = QStringLiteral("recentFiles");

void keepRecentFiles(const QStringList& paths) {
    QSettings().setValue(recentFilesKey, paths);
}

} // namespace

RollingMethod Settings::rollingMethod() {
    return methodNamed(QSettings().value(rollingMethodKey).toString().toStdString())
        .value_or(RollingMethod::I);
}

void Settings::setRollingMethod(RollingMethod method) {
    QSettings().setValue(rollingMethodKey, QString::fromUtf8(rowOf(method).numeral));
}

bool Settings::largestHitDice() {
    return QSettings().value(largestHitDiceKey, false).toBool();
}

void Settings::setLargestHitDice(bool largest) {
    QSettings().setValue(largestHitDiceKey, largest);
}

QStringList Settings::recentFiles() {
    return QSettings().value(recentFilesKey).toStringList();
}

void Settings::rememberRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = recentFiles();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    keepRecentFiles(paths.mid(0, recentFilesKept));
}

void Settings::forgetRecentFile(const QString& path) {
    QStringList paths = recentFiles();
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    keepRecentFiles(paths);
}

} // namespace quillmere
