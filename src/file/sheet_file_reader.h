// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file/sheet_file.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <optional>

class QSocketNotifier;

namespace quillmere {

// Opens character files without ever waiting on one. A regular file is read
// at once, by its size; whatever cannot be a character file (a folder, a
// device, a socket, a FIFO that no program writes to) is refused at once. A
// pipe that a program writes to is read from the event loop as the program
// writes, a bounded piece at a time up to the largest sheet file, and is read
// as a sheet once the program has done.
class SheetFileReader final : public QObject {
    Q_OBJECT

public:
    explicit SheetFileReader(QObject* parent = nullptr);

    // The sheet in the file, or why not, where that is known at once; nothing
    // while a pipe is read, and finished() tells the end. Opening stops a
    // reading in progress.
    std::optional<SheetReading> open(const QString& path);
    // Drops a reading in progress: finished() does not follow.
    void stop();
    bool isReading() const { return file_.isOpen(); }

signals:
    void finished(const quillmere::SheetReading& reading);

private:
    qint64 readPiece();
    void readMore();
    void finish(const SheetReading& reading);

    QFile file_; // open only while a pipe is read
    QSocketNotifier* notifier_ = nullptr;
    QByteArray bytes_;
};

} // namespace quillmere
