// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/roll_log_json.h"

#include <QJsonArray>
#include <QJsonValue>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace quillmere {
namespace {

constexpr std::array<std::string_view, 6> purposeNames{
    "abilities", "strength percentile", "hit points", "gold", "undone", "redone"};

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8);
}

// A whole number from 0 up to the largest a double holds exactly.
std::optional<std::uint64_t> count(const QJsonValue& value) {
    constexpr double largest = 9007199254740992.0; // 2^53
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > largest || number != std::floor(number))
        return std::nullopt;
    return static_cast<std::uint64_t>(number);
}

std::optional<int> smallWhole(const QJsonValue& value, int least, int most) {
    const double number = value.toDouble(least - 1.0);
    if (!value.isDouble() || number < least || number > most || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

QJsonObject rollLogJson(const RollLog& log) {
    QJsonArray entries;
    for (const RollEntry& entry : log.entries) {
        QJsonObject json{
            {QStringLiteral("when"), text(entry.when)},
            {QStringLiteral("for"), text(purposeNames[static_cast<std::size_t>(entry.purpose)])},
            {QStringLiteral("attempt"), static_cast<double>(entry.attempt)}};
        if (!entry.method.empty())
            json.insert(QStringLiteral("method"), text(entry.method));
        if (entry.firstDraw)
            json.insert(QStringLiteral("draw"), static_cast<double>(*entry.firstDraw));
        if (!entry.dice.empty()) {
            QJsonArray dice;
            for (const LoggedDie& die : entry.dice)
                dice.append(QJsonArray{die.sides, die.face});
            json.insert(QStringLiteral("dice"), dice);
        }
        if (!entry.arrangement.empty()) {
            QJsonArray arrangement;
            for (const int place : entry.arrangement)
                arrangement.append(place);
            json.insert(QStringLiteral("arrangement"), arrangement);
        }
        if (!entry.accepted)
            json.insert(QStringLiteral("cancelled"), true);
        if (!entry.result.empty())
            json.insert(QStringLiteral("result"), text(entry.result));
        if (!entry.detail.empty())
            json.insert(QStringLiteral("detail"), text(entry.detail));
        if (entry.adjustment != 0)
            json.insert(QStringLiteral("adjustment"), entry.adjustment);
        if (entry.largest)
            json.insert(QStringLiteral("largest"), true);
        if (entry.step)
            json.insert(QStringLiteral("step"), static_cast<double>(*entry.step));
        entries.append(json);
    }
    QJsonObject json{{QStringLiteral("attempt"), static_cast<double>(log.attempt)},
                     {QStringLiteral("nextDraw"), static_cast<double>(log.nextDraw)},
                     {QStringLiteral("entries"), entries}};
    if (!log.codeFingerprint.empty())
        json.insert(QStringLiteral("code"), text(log.codeFingerprint));
    if (log.methodInDice)
        json.insert(QStringLiteral("methodInDice"), true);
    return json;
}

Reading<RollLog> readRollLogJson(const QJsonObject& json) {
    RollLog log;
    const auto attempt = count(json.value(QLatin1String("attempt")));
    if (!attempt)
        return Problem{QStringLiteral("its roll log's attempt is not a whole number")};
    log.attempt = *attempt;
    const auto nextDraw = count(json.value(QLatin1String("nextDraw")));
    if (!nextDraw)
        return Problem{QStringLiteral("its roll log's next draw is not a whole number")};
    log.nextDraw = *nextDraw;
    const QJsonValue code = json.value(QLatin1String("code"));
    if (!code.isUndefined() && !code.isString())
        return Problem{QStringLiteral("its roll log's code is not a text")};
    log.codeFingerprint = code.toString().toStdString();
    const QJsonValue methodInDice = json.value(QLatin1String("methodInDice"));
    if (!methodInDice.isUndefined() && !methodInDice.isBool())
        return Problem{QStringLiteral("its roll log's “methodInDice” is not true or false")};
    log.methodInDice = methodInDice.toBool();
    const QJsonValue entries = json.value(QLatin1String("entries"));
    if (!entries.isArray())
        return Problem{QStringLiteral("its roll log holds no entries")};
    const QJsonArray list = entries.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto refuse = [i](const QString& what) {
            return Problem{QStringLiteral("its roll log's entry %1 %2").arg(i + 1).arg(what)};
        };
        if (!list[i].isObject())
            return refuse(QStringLiteral("is not an object"));
        const QJsonObject object = list[i].toObject();
        RollEntry entry;
        const auto textOf = [&object](const char* key, std::string& into) {
            const QJsonValue value = object.value(QLatin1String(key));
            into = value.toString().toStdString();
            return value.isUndefined() || value.isString();
        };
        if (!textOf("when", entry.when) || !textOf("method", entry.method) ||
            !textOf("result", entry.result) || !textOf("detail", entry.detail))
            return refuse(QStringLiteral("holds a text that is not one"));
        const QString purpose = object.value(QLatin1String("for")).toString();
        const auto named = std::ranges::find(purposeNames, purpose.toStdString());
        if (named == purposeNames.end())
            return refuse(QStringLiteral("is for “%1”, which no roll is").arg(purpose));
        entry.purpose = static_cast<RollPurpose>(named - purposeNames.begin());
        const auto entryAttempt = count(object.value(QLatin1String("attempt")));
        if (!entryAttempt)
            return refuse(QStringLiteral("has no attempt"));
        entry.attempt = *entryAttempt;
        if (const QJsonValue draw = object.value(QLatin1String("draw")); !draw.isUndefined()) {
            entry.firstDraw = count(draw);
            if (!entry.firstDraw)
                return refuse(QStringLiteral("has a draw that is not a whole number"));
        }
        for (const QJsonValue die : object.value(QLatin1String("dice")).toArray()) {
            const QJsonArray pair = die.toArray();
            const auto sides = smallWhole(pair.at(0), 2, std::numeric_limits<int>::max());
            const auto face = sides ? smallWhole(pair.at(1), 1, *sides) : std::nullopt;
            if (pair.size() != 2 || !face)
                return refuse(QStringLiteral("has a die that is no die"));
            entry.dice.push_back({*sides, *face});
        }
        for (const QJsonValue place : object.value(QLatin1String("arrangement")).toArray()) {
            const auto index = smallWhole(place, -1, 11);
            if (!index)
                return refuse(QStringLiteral("has an arrangement of no scores"));
            entry.arrangement.push_back(*index);
        }
        entry.accepted = !object.value(QLatin1String("cancelled")).toBool();
        entry.adjustment = object.value(QLatin1String("adjustment")).toDouble();
        entry.largest = object.value(QLatin1String("largest")).toBool();
        if (const QJsonValue step = object.value(QLatin1String("step")); !step.isUndefined()) {
            const auto index = count(step);
            if (!index || *index >= static_cast<std::uint64_t>(i))
                return refuse(QStringLiteral("undoes or redoes no entry before it"));
            entry.step = static_cast<std::size_t>(*index);
        }
        log.entries.push_back(std::move(entry));
    }
    return log;
}

} // namespace quillmere
