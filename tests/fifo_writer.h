// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A FIFO and a program writing to it, played by the test: the FIFO is held
// open for writing before anything reads it, as a shell's `cat hero > fifo`
// holds it while it waits for a reader, and is written to when the test says.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class FifoWriter {
public:
    explicit FifoWriter(const QString& path) : name_(QFile::encodeName(path)) {
        ::mkfifo(name_.constData(), 0600);
        // Opening to write waits for a reader, or fails without waiting: the
        // FIFO is read by the test itself for as long as that takes. Neither
        // end goes to a program the test starts, which would hold the FIFO
        // open for writing and never see its end.
        const int reading = ::open(name_.constData(), O_RDWR | O_CLOEXEC);
        const int writing = ::open(name_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ::close(reading);
        writer_.open(writing, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle);
    }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

    bool isOpen() const { return writer_.isOpen(); }
    // Whole, as long as it fits in what the FIFO holds unread (64 KiB).
    bool write(const QByteArray& bytes) { return writer_.write(bytes) == bytes.size(); }
    // The end of the writing, as the program's exit gives it.
    void close() { writer_.close(); }

    // Whether any program has the FIFO open to read it.
    bool isRead() const {
        const int probe = ::open(name_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0)
            return false; // no reader: ENXIO
        ::close(probe);
        return true;
    }

private:
    QByteArray name_;
    QFile writer_;
};
