// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMimeData>
#include <string>

namespace quillmere {

// A text for the clipboard, kept as the UTF-8 it was made in and turned into
// what a pasting program asks for only when one asks: copying a character
// with a megabyte in every field is not held up by a conversion nobody may
// ever need.
class TextMimeData final : public QMimeData {
    Q_OBJECT

public:
    explicit TextMimeData(std::string utf8);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    std::string utf8_;
};

} // namespace quillmere
