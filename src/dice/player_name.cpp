// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/player_name.h"

#include <QChar>
#include <QStringList>
#include <QStringView>
#include <algorithm>

namespace quillmere {
namespace {

QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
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

} // namespace

QString foldedPlayerName(const QString& name, bool compatibilityForm) {
    const QString trimmed = name.trimmed();
    return (compatibilityForm ? trimmed.normalized(QString::NormalizationForm_KC) : trimmed)
        .toCaseFolded();
}

std::optional<QString> playerNameProblem(const QString& name) {
    QList<QChar::Script> scripts;
    for (const char32_t c : QStringView(name).toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
            return QStringLiteral("the player's name holds a control character, %1")
                .arg(codePoint(c));
        case QChar::Other_Format:
        case QChar::Other_NotAssigned:
        case QChar::Other_PrivateUse:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return QStringLiteral("the player's name holds an invisible character, %1")
                .arg(codePoint(c));
        case QChar::Separator_Space:
            if (c != U' ')
                return QStringLiteral("the player's name holds a space that is not a plain "
                                      "one, %1")
                    .arg(codePoint(c));
            break;
        default:
            break;
        }
        // Marks and digits belong to whatever they follow; letters tell the script.
        const QChar::Script script = QChar::script(c);
        if (QChar::isLetter(c) && script != QChar::Script_Common &&
            script != QChar::Script_Inherited && !scripts.contains(script))
            scripts << script;
    }
    if (scripts.size() > 1) {
        // Latin first: the name is read as a Latin one with look-alikes in it.
        std::stable_partition(scripts.begin(), scripts.end(),
                              [](QChar::Script script) { return script == QChar::Script_Latin; });
        QStringList names;
        for (const QChar::Script script : scripts)
            names << scriptName(script);
        const QString last = names.takeLast();
        return QStringLiteral("the player's name mixes %1 and %2 letters")
            .arg(names.join(QStringLiteral(", ")), last);
    }
    return std::nullopt;
}

} // namespace quillmere
