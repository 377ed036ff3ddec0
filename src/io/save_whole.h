// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/problem.h"

#include <QByteArray>
#include <QString>

namespace quillmere {

// Writes the bytes as the file at the path, atomically: the file on disk is
// either the old one, whole, or the new one. When it cannot be done, the
// problem is the system's own reason, such as a full disk's.
Failure saveWhole(const QString& path, const QByteArray& bytes);

} // namespace quillmere
