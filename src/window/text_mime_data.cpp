// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/text_mime_data.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace quillmere {
namespace {

const QString plainText = QStringLiteral("text/plain");
const QString utf8Text = QStringLiteral("text/plain;charset=utf-8");

} // namespace

TextMimeData::TextMimeData(std::string utf8) : utf8_(std::move(utf8)) {}

QStringList TextMimeData::formats() const {
    return {utf8Text, plainText};
}

bool TextMimeData::hasFormat(const QString& mimeType) const {
    return mimeType == utf8Text || mimeType == plainText;
}

QVariant TextMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (!hasFormat(mimeType))
        return {};
    if (type.id() == QMetaType::QByteArray)
        return QByteArray::fromStdString(utf8_);
    return QString::fromUtf8(utf8_);
}

} // namespace quillmere
