// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/sheet_file_reader.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quillmere {
namespace {

// As much as a pipe holds on Linux: one read takes what its writer has written.
constexpr qint64 pipePiece = qint64{64} << 10;

// Why a path that is neither a regular file nor a folder cannot be a
// character file, or nothing for a FIFO, which is read as a pipe. Qt does not
// tell these apart. A device is refused unopened: opening one may do
// something (rewind a tape, arm a watchdog), and reading one may never end.
std::optional<Problem> refusalOfSpecialFile(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISFIFO(status.st_mode))
        return std::nullopt; // opening it says what is wrong, or reads it
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return Problem{QStringLiteral("it is a device, not a file")};
    if (S_ISSOCK(status.st_mode))
        return Problem{QStringLiteral("it is a socket, not a file")};
    return Problem{QStringLiteral("it is not a file")};
}

// Only what the file holds is set aside for it, however large a sheet file
// may be.
SheetReading readBySize(QFile& file) {
    const qint64 size = file.size();
    if (size > largestSheetFile)
        return Problem{
            QStringLiteral("it is larger than a character sheet can be (%1 MB)").arg(size >> 20)};
    QByteArray json = file.read(size);
    if (file.error() != QFileDevice::NoError)
        return Problem{file.errorString()};
    return readSheetJson(std::move(json));
}

} // namespace

SheetFileReader::SheetFileReader(QObject* parent) : QObject(parent) {}

std::optional<SheetReading> SheetFileReader::open(const QString& path) {
    stop();
    const QFileInfo info(path);
    if (info.isDir())
        return Problem{QStringLiteral("it is a folder")};
    if (info.exists() && !info.isFile())
        if (auto refusal = refusalOfSpecialFile(path))
            return *refusal;
    // Qt's own opening would wait, perhaps for ever, for a program to write
    // to a FIFO.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return Problem{qt_error_string(errno)};
    if (!file_.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return Problem{file_.errorString()};
    }
    if (!file_.isSequential()) {
        SheetReading reading = readBySize(file_);
        file_.close();
        return reading;
    }
    // A pipe: its end, at once and with nothing in it, says that no program
    // holds it to write to; with one that has written nothing yet, there is
    // nothing to read for now.
    if (readPiece() == 0) {
        stop();
        return Problem{QStringLiteral("no program is writing to it")};
    }
    notifier_ = new QSocketNotifier(file_.handle(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SheetFileReader::readMore);
    return std::nullopt;
}

void SheetFileReader::stop() {
    if (notifier_) {
        // Perhaps from its own signal, which it must outlive.
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    file_.close();
    bytes_ = QByteArray();
}

// One piece onto what has been read, never past the largest sheet file by
// more than a byte: the bytes read, 0 at the pipe's end, -1 when nothing can
// be read.
qint64 SheetFileReader::readPiece() {
    const qsizetype had = bytes_.size();
    const qint64 room = std::min(pipePiece, largestSheetFile + 1 - had);
    bytes_.resize(had + room);
    const qint64 read = file_.read(bytes_.data() + had, room);
    bytes_.resize(had + std::max<qint64>(read, 0));
    return read;
}

// The notifier has seen something to read, or the writer gone: a piece at a
// time, so that the event loop goes on between them.
void SheetFileReader::readMore() {
    const qint64 read = readPiece();
    if (read < 0)
        finish(Problem{file_.errorString()});
    else if (bytes_.size() > largestSheetFile)
        finish(Problem{QStringLiteral("it is larger than a character sheet can be")});
    else if (read == 0)
        finish(readSheetJson(std::exchange(bytes_, {})));
}

void SheetFileReader::finish(const SheetReading& reading) {
    stop();
    emit finished(reading);
}

} // namespace quillmere
