// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_words.h"

#include "sheet/numbers.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace quillmere {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8);
}

QString quoted(const QString& words) {
    return CheckWords::tr("“%1”").arg(words);
}

QString countWords(std::uint64_t count) {
    static constexpr std::array words{
        QT_TRANSLATE_NOOP("CheckWords", "no"),    QT_TRANSLATE_NOOP("CheckWords", "one"),
        QT_TRANSLATE_NOOP("CheckWords", "two"),   QT_TRANSLATE_NOOP("CheckWords", "three"),
        QT_TRANSLATE_NOOP("CheckWords", "four"),  QT_TRANSLATE_NOOP("CheckWords", "five"),
        QT_TRANSLATE_NOOP("CheckWords", "six"),   QT_TRANSLATE_NOOP("CheckWords", "seven"),
        QT_TRANSLATE_NOOP("CheckWords", "eight"), QT_TRANSLATE_NOOP("CheckWords", "nine"),
        QT_TRANSLATE_NOOP("CheckWords", "ten")};
    return count < words.size() ? CheckWords::tr(words[count]) : QString::number(count);
}

QString plural(std::uint64_t count, const QString& one, const QString& many) {
    return CheckWords::tr("%1 %2").arg(countWords(count), count == 1 ? one : many);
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
        what = CheckWords::tr("the Strength percentile");
    return CheckWords::tr("attempt %1, %2").arg(entry.attempt).arg(what);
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
