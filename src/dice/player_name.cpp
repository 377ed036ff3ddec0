// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/player_name.h"

#include <QChar>
#include <QCoreApplication>
#include <QStringView>
#include <algorithm>
#include <array>

namespace quillmere {
namespace {

// The context the name's refusals are translated in.
class PlayerNameWords {
    Q_DECLARE_TR_FUNCTIONS(PlayerNameWords)
};

QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Characters that show nothing, though Qt counts some of them as letters or
// marks: Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt:
// the combining grapheme joiner, the variation selectors, Mongolian's free
// variation selectors, Khmer's inherent vowels, the Hangul fillers, the tags),
// and the braille pattern blank, which prints as a space.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr std::array invisibleRanges{
    Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},   Range{0x061C, 0x061C},
    Range{0x115F, 0x1160},   Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},
    Range{0x200B, 0x200F},   Range{0x202A, 0x202E},   Range{0x2060, 0x206F},
    Range{0x2800, 0x2800},   Range{0x3164, 0x3164},   Range{0xFE00, 0xFE0F},
    Range{0xFEFF, 0xFEFF},   Range{0xFFA0, 0xFFA0},   Range{0xFFF0, 0xFFF8},
    Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF},
};
static_assert(std::ranges::is_sorted(invisibleRanges, {}, &Range::first));
static_assert(std::ranges::all_of(invisibleRanges, [](Range r) { return r.first <= r.last; }));

bool isInvisible(char32_t c) {
    if (std::ranges::any_of(invisibleRanges, [c](Range r) { return c >= r.first && c <= r.last; }))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// A character a printed name cannot show as itself.
bool isUnprintable(char32_t c) {
    return isInvisible(c) || (QChar::category(c) == QChar::Separator_Space && c != U' ');
}

QString scriptName(QChar::Script script) {
    switch (script) {
    case QChar::Script_Latin:
        return QStringLiteral("Latin");
    case QChar::Script_Cyrillic:
        return QStringLiteral("Cyrillic");
    case QChar::Script_Greek:
        return QStringLiteral("Greek");
    case QChar::Script_Armenian:
        return QStringLiteral("Armenian");
    case QChar::Script_Cherokee:
        return QStringLiteral("Cherokee");
    default:
        return QStringLiteral("another script's");
    }
}

// "U+0410 Cyrillic", "U+0307 combining", "U+4E00".
QString described(char32_t c) {
    const QChar::Script script = QChar::script(c);
    if (script == QChar::Script_Inherited)
        return codePoint(c) + QStringLiteral(" combining");
    if (script == QChar::Script_Common || scriptName(script).startsWith(QLatin1String("another")))
        return codePoint(c);
    return codePoint(c) + QLatin1Char(' ') + scriptName(script);
}

// The part of a name a check reads: a longer name is a difference anyway.
QStringView readPart(const QString& name) {
    return QStringView(name).left(longestPlayerName + 1);
}

std::optional<QString> characterProblem(char32_t c) {
    if (QChar::category(c) == QChar::Other_Control)
        return PlayerNameWords::tr("the player's name holds a control character, %1")
            .arg(codePoint(c));
    if (QChar::category(c) == QChar::Separator_Space && c != U' ')
        return PlayerNameWords::tr("the player's name holds a space that is not a plain one, %1")
            .arg(codePoint(c));
    if (c == U'\u2800')
        return PlayerNameWords::tr("the player's name holds a blank that is not a space, %1")
            .arg(codePoint(c));
    if (isInvisible(c))
        return PlayerNameWords::tr("the player's name holds an invisible character, %1")
            .arg(codePoint(c));
    return std::nullopt;
}

} // namespace

QString foldedPlayerName(const QString& name, bool compatibilityForm) {
    // Cut before it is trimmed, so that a name read only so far folds alike.
    const QString trimmed = QStringView(name).left(longestPlayerName).trimmed().toString();
    return (compatibilityForm ? trimmed.normalized(QString::NormalizationForm_KC) : trimmed)
        .toCaseFolded();
}

QString readPlayerName(std::string_view utf8) {
    // No character takes more than four bytes in UTF-8.
    constexpr std::size_t enough = 4 * (longestPlayerName + 1);
    const std::string_view read = utf8.substr(0, enough);
    return QString::fromUtf8(read.data(), static_cast<qsizetype>(read.size()));
}

QString comparedPlayerName(const QString& name) {
    return readPart(name)
        .toString()
        .normalized(QString::NormalizationForm_KC)
        .toCaseFolded()
        .simplified();
}

QStringList playerNamesIn(const QString& list) {
    QStringList names;
    for (const QString& name : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    return names;
}

std::optional<QString> playerNameProblem(const QString& name) {
    if (name.size() > longestPlayerName)
        return PlayerNameWords::tr("the player's name is longer than the %1 characters a name is "
                                   "read to")
            .arg(longestPlayerName);
    QList<QChar::Script> scripts;
    for (const char32_t c : QStringView(name).toUcs4()) {
        if (auto problem = characterProblem(c))
            return problem;
        // Marks and digits belong to whatever they follow; letters tell the script.
        const QChar::Script script = QChar::script(c);
        if (QChar::isLetter(c) && script != QChar::Script_Common &&
            script != QChar::Script_Inherited && !scripts.contains(script))
            scripts << script;
    }
    // Two spaces make other dice than one, and look like it.
    if (name.trimmed().contains(QLatin1String("  ")))
        return PlayerNameWords::tr("the player's name holds two spaces in a row");
    if (scripts.size() > 1) {
        // Latin first: the name is read as a Latin one with look-alikes in it.
        std::stable_partition(scripts.begin(), scripts.end(),
                              [](QChar::Script script) { return script == QChar::Script_Latin; });
        QStringList names;
        for (const QChar::Script script : scripts)
            names << scriptName(script);
        const QString last = names.takeLast();
        return PlayerNameWords::tr("the player's name mixes %1 and %2 letters")
            .arg(names.join(PlayerNameWords::tr(", ")), last);
    }
    return std::nullopt;
}

std::optional<QString> playerNameDifference(const QString& onTheSheet,
                                            const QString& tableSpelling) {
    if (tableSpelling.isEmpty())
        return playerNameProblem(onTheSheet);
    if (onTheSheet.size() > longestPlayerName)
        return playerNameProblem(onTheSheet);
    if (comparedPlayerName(onTheSheet) != comparedPlayerName(tableSpelling))
        return PlayerNameWords::tr("the sheet's player %1 is not %2 as the table spells it")
            .arg(printableName(onTheSheet), printableName(tableSpelling));
    return std::nullopt;
}

QString printableName(const QString& name) {
    QString shown;
    QStringList named;
    for (const char32_t c : readPart(name).left(longestPlayerName).toUcs4()) {
        if (isUnprintable(c)) {
            shown += QLatin1Char('[') + codePoint(c) + QLatin1Char(']');
            continue;
        }
        shown += QString::fromUcs4(&c, 1);
        if (c > U'\u007e' && !named.contains(described(c)))
            named << described(c);
    }
    QString printed = PlayerNameWords::tr("“%1”").arg(shown);
    if (name.size() > longestPlayerName)
        printed =
            PlayerNameWords::tr("“%1…” (cut at %2 characters)").arg(shown).arg(longestPlayerName);
    if (!named.isEmpty())
        printed += PlayerNameWords::tr(" (%1)").arg(named.join(PlayerNameWords::tr(", ")));
    return printed;
}

} // namespace quillmere
