// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/table_code_dice.h"

#include "dice/player_name.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <array>
#include <limits>

namespace quillmere {
namespace {

void appendBigEndian(QByteArray& bytes, std::uint64_t value) {
    std::array<char, sizeof value> big{};
    qToBigEndian(value, big.data());
    bytes.append(big.data(), static_cast<qsizetype>(big.size()));
}

} // namespace

TableCodeDice::TableCodeDice(const QString& code, const QString& player, std::uint64_t attempt,
                             std::uint64_t nextDraw, std::optional<RollingMethod> method)
    : hmac_(QCryptographicHash::Sha256, code.trimmed().toUtf8()),
      prefix_(foldedPlayerName(player, method.has_value()).toUtf8()), attempt_(attempt),
      nextDraw_(nextDraw) {
    prefix_.append('\0');
    if (method) {
        const std::string_view numeral = rowOf(*method).numeral;
        prefix_.append(numeral.data(), static_cast<qsizetype>(numeral.size()));
        prefix_.append('\0');
    }
    appendBigEndian(prefix_, attempt_);
}

int TableCodeDice::roll(int sides) {
    constexpr std::uint64_t range = std::uint64_t{1} << 32;
    const auto faces = static_cast<std::uint64_t>(sides);
    // The largest multiple of the faces that a 32-bit number reaches: numbers
    // from there up would favour the lowest faces, so they are drawn again.
    const std::uint64_t bound = range - range % faces;
    for (;;) {
        std::array<char, sizeof nextDraw_> index{};
        qToBigEndian(nextDraw_++, index.data());
        hmac_.reset();
        hmac_.addData(prefix_);
        hmac_.addData(index.data(), static_cast<qsizetype>(index.size()));
        const QByteArray draw = hmac_.result();
        const std::uint64_t value = qFromBigEndian<std::uint32_t>(draw.constData());
        if (value < bound)
            return static_cast<int>(1 + value % faces);
    }
}

QString tableCodeFingerprint(const QString& code) {
    QByteArray salted("quillmere-table-code");
    salted.append('\0');
    salted.append(code.trimmed().toUtf8());
    return QString::fromLatin1(
        QCryptographicHash::hash(salted, QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace quillmere
