// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_words.h"

#include "sheet/numbers.h"

#include <QStringList>
#include <cmath>

namespace quillmere {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8);
}

QString quoted(const QString& words) {
    return QStringLiteral("“%1”").arg(words);
}

QString countWords(std::uint64_t count) {
    static const QStringList words{"no",  "one",   "two",   "three", "four", "five",
                                   "six", "seven", "eight", "nine",  "ten"};
    return count < static_cast<std::uint64_t>(words.size()) ? words[static_cast<qsizetype>(count)]
                                                            : QString::number(count);
}

QString plural(std::uint64_t count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(countWords(count), count == 1 ? one : many);
}

QString times(std::size_t count) {
    return text(timesWords(count));
}

QString ordinal(std::size_t number) {
    return text(ordinalWords(number));
}

QString signedNumber(double value) {
    return (value < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) +
           text(numberText(std::abs(value)));
}

QString nameOf(const RollEntry& entry) {
    QString what = text(purposeWords(entry.purpose)).toLower();
    if (entry.purpose == RollPurpose::StrengthPercentile)
        what = QStringLiteral("the Strength percentile");
    return QStringLiteral("attempt %1, %2").arg(entry.attempt).arg(what);
}

std::vector<int> numbersIn(const std::string& words) {
    std::vector<int> numbers;
    for (const QString& word : text(words).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        numbers.push_back(word.toInt());
    return numbers;
}

QString joined(const std::vector<int>& numbers) {
    QStringList words;
    for (const int number : numbers)
        words << QString::number(number);
    return words.join(QLatin1Char(' '));
}

} // namespace quillmere
