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

constexpr std::array<std::string_view, 9> purposeNames{
    "abilities", "strength percentile", "hit points", "gold", "undone", "redone", "race",
    "class",     "thieving points"};

constexpr std::array<std::string_view, 6> logKeys{"attempt",      "nextDraw", "code",
                                                  "methodInDice", "choices",  "entries"};
constexpr std::array<std::string_view, 14> entryKeys{
    "when",   "for",    "method",    "attempt",    "draw",    "dice", "arrangement",
    "result", "detail", "cancelled", "adjustment", "largest", "step", "choice"};

// What no character needs more of: a log is refused beyond them, so that
// reading and checking a file stays bounded in memory and time.
constexpr int mostSides = 100;               // the percentile's die
constexpr qsizetype mostDiceInAnEntry = 100; // method II and IV roll 39
constexpr int mostPlaces = 12;               // method IV's twelve scores, VI's seven dice

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& keys, const QString& key) {
    return std::ranges::find(keys, key.toStdString()) != keys.end();
}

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
        if (!entry.choice.empty())
            json.insert(QStringLiteral("choice"), text(entry.choice));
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
    if (log.choicesLogged)
        json.insert(QStringLiteral("choices"), true);
    return json;
}

Reading<RollLog> readRollLogJson(const QJsonObject& json) {
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!isOneOf(logKeys, it.key()))
            return Problem{
                QStringLiteral("its roll log has “%1”, which a roll log has not").arg(it.key())};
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
    const QJsonValue choices = json.value(QLatin1String("choices"));
    if (!choices.isUndefined() && !choices.isBool())
        return Problem{QStringLiteral("its roll log's “choices” is not true or false")};
    log.choicesLogged = choices.toBool();
    const QJsonValue entries = json.value(QLatin1String("entries"));
    if (!entries.isArray())
        return Problem{QStringLiteral("its roll log holds no entries")};
    const QJsonArray list = entries.toArray();
    if (list.size() > mostRollLogEntries)
        return Problem{QStringLiteral("its roll log holds %1 entries, more than the %2 a "
                                      "character could need")
                           .arg(list.size())
                           .arg(mostRollLogEntries)};
    log.entries.reserve(static_cast<std::size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto refuse = [i](const QString& what) {
            return Problem{QStringLiteral("its roll log's entry %1 %2").arg(i + 1).arg(what)};
        };
        if (!list[i].isObject())
            return refuse(QStringLiteral("is not an object"));
        const QJsonObject object = list[i].toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!isOneOf(entryKeys, it.key()))
                return refuse(QStringLiteral("has “%1”, which no roll has").arg(it.key()));
        // A key of the wrong type is refused by name, never read as nothing.
        const auto wrong = [&refuse](const char* key, const QString& type) {
            return refuse(
                QStringLiteral("has “%1” of the wrong kind: not %2").arg(QLatin1String(key), type));
        };
        const auto has = [&object](const char* key) { return object.contains(QLatin1String(key)); };
        const auto valueOf = [&object](const char* key) {
            return object.value(QLatin1String(key));
        };
        RollEntry entry;
        for (const auto& [key, into] : {std::pair<const char*, std::string*>{"when", &entry.when},
                                        {"method", &entry.method},
                                        {"result", &entry.result},
                                        {"detail", &entry.detail},
                                        {"choice", &entry.choice}}) {
            if (has(key) && !valueOf(key).isString())
                return wrong(key, QStringLiteral("a text"));
            *into = valueOf(key).toString().toStdString();
        }
        if (!valueOf("for").isString())
            return wrong("for", QStringLiteral("a text"));
        const QString purpose = valueOf("for").toString();
        const auto named = std::ranges::find(purposeNames, purpose.toStdString());
        if (named == purposeNames.end())
            return refuse(QStringLiteral("is for “%1”, which no roll is").arg(purpose));
        entry.purpose = static_cast<RollPurpose>(named - purposeNames.begin());
        const auto entryAttempt = count(valueOf("attempt"));
        if (!entryAttempt)
            return refuse(QStringLiteral("has no attempt"));
        entry.attempt = *entryAttempt;
        if (has("draw")) {
            entry.firstDraw = count(valueOf("draw"));
            if (!entry.firstDraw)
                return refuse(QStringLiteral("has a draw that is not a whole number"));
        }
        if (has("dice") && !valueOf("dice").isArray())
            return wrong("dice", QStringLiteral("a list of dice"));
        const QJsonArray dice = valueOf("dice").toArray();
        if (dice.size() > mostDiceInAnEntry)
            return refuse(QStringLiteral("has %1 dice, more than any roll makes").arg(dice.size()));
        for (const QJsonValue die : dice) {
            const QJsonArray pair = die.toArray();
            const auto sides = smallWhole(pair.at(0), 2, mostSides);
            const auto face = sides ? smallWhole(pair.at(1), 1, *sides) : std::nullopt;
            if (!die.isArray() || pair.size() != 2 || !face)
                return refuse(QStringLiteral("has a die that is no die"));
            entry.dice.push_back({*sides, *face});
        }
        if (has("arrangement") && !valueOf("arrangement").isArray())
            return wrong("arrangement", QStringLiteral("a list of places"));
        const QJsonArray arrangement = valueOf("arrangement").toArray();
        if (arrangement.size() > mostPlaces)
            return refuse(QStringLiteral("has an arrangement of no scores"));
        for (const QJsonValue place : arrangement) {
            const auto index = smallWhole(place, -1, mostPlaces - 1);
            if (!index)
                return refuse(QStringLiteral("has an arrangement of no scores"));
            entry.arrangement.push_back(*index);
        }
        for (const char* key : {"cancelled", "largest"})
            if (has(key) && !valueOf(key).isBool())
                return wrong(key, QStringLiteral("true or false"));
        entry.accepted = !valueOf("cancelled").toBool();
        entry.largest = valueOf("largest").toBool();
        if (has("adjustment") && !valueOf("adjustment").isDouble())
            return wrong("adjustment", QStringLiteral("a number"));
        entry.adjustment = valueOf("adjustment").toDouble();
        if (has("step")) {
            const auto index = count(valueOf("step"));
            if (!index || *index >= static_cast<std::uint64_t>(i))
                return refuse(QStringLiteral("undoes or redoes no entry before it"));
            entry.step = static_cast<std::size_t>(*index);
        }
        log.entries.push_back(std::move(entry));
    }
    return log;
}

} // namespace quillmere
