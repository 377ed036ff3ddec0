// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/save_whole.h"

#include <QSaveFile>

namespace quillmere {

Failure saveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so a full disk is reported by the write that meets it, with
    // its reason, rather than by the final flush as an unknown error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Problem{file.errorString()};
    // A write may stop short (a disk filling up); the next one then says why.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return Problem{reason};
        }
        written += more;
    }
    if (!file.commit())
        return Problem{file.errorString()};
    return std::nullopt;
}

} // namespace quillmere
