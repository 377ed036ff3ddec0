// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace quillmere {
namespace {

const QString settingsKey = QStringLiteral("recentFiles");

void keep(const QStringList& paths) {
    QSettings().setValue(settingsKey, paths);
}

} // namespace

QStringList recentFiles() {
    return QSettings().value(settingsKey).toStringList();
}

void rememberRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = recentFiles();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    keep(paths.mid(0, recentFilesKept));
}

void forgetRecentFile(const QString& path) {
    QStringList paths = recentFiles();
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    keep(paths);
}

} // namespace quillmere
