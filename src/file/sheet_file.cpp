// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/sheet_file.h"

#include "file/roll_log_json.h"
#include "file/sheet_file_reader.h"
#include "io/save_whole.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace quillmere {
namespace {

// Where a parse error lies, as an editor shows it: line and column, from 1.
QString placeOf(const QByteArray& json, qsizetype offset) {
    const QByteArray before = json.left(offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const qsizetype column = QString::fromUtf8(before.mid(lineStart)).size() + 1;
    return QStringLiteral("line %1, column %2").arg(before.count('\n') + 1).arg(column);
}

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What reading a file may take, whatever it holds: 64 MiB and four times
// its size. Qt's JSON keeps each object and list in a container of its own,
// some 200 bytes however little it holds, and each value in 16 bytes more,
// so a file is refused before Qt reads it where its objects, lists and
// values would take more than that; a file as Quillmere writes it, its log
// at the largest, takes a fraction.
constexpr qint64 readingAllowance = qint64{64} << 20;
constexpr qint64 bytesPerContainer = 256;
constexpr qint64 bytesPerValue = 16;
// Twice the most names any object of a character file holds (the fields'):
// a few more are refused by name once read.
constexpr std::size_t mostNamesInAnObject = 2 * fieldInfos.size();
// The names at a file's top. Nothing is kept that no version has: a file
// with any other is refused, not carried along.
constexpr std::array topNames{QLatin1StringView("format"), QLatin1StringView("version"),
                              QLatin1StringView("fields"), QLatin1StringView("rolls")};

qint64 mostToHold(qsizetype fileBytes) {
    return readingAllowance + 4 * qint64{fileBytes};
}

// A name as Qt reads it, from its token in the file, quotes included: Qt
// itself decodes one with escapes, so that "\u0053TG" is STG.
QString nameOf(QByteArrayView token, bool escaped) {
    if (!escaped)
        return QString::fromUtf8(token.sliced(1, token.size() - 2));
    const QByteArray list = '[' + token.toByteArray() + ']';
    return QJsonDocument::fromJson(list).array().at(0).toString();
}

// What the file's own bytes show before Qt reads them, in one pass: an object
// of more names than a character file's largest, more objects, lists and
// values than reading may take, and a name given twice in any one object (the sheet's,
// its fields', its roll log's and each of the log's entries), which Qt's
// parser takes from its last occurrence without a word. A string is a name
// where a colon follows it; whatever is not JSON, Qt says so after.
std::optional<Problem> refusalBeforeReading(QByteArrayView json) {
    struct Level {
        bool object = false;
        QString owner;       // the name the object or array is the value of
        qsizetype entry = 0; // in the roll log's entries, the entry open (from 1)
        QSet<QString> names;
    };
    std::vector<Level> levels;
    QString lastName;
    qint64 toHold = 0; // what Qt will take to hold the objects, lists and values so far
    const auto where = [&levels](const QString& name) {
        const std::size_t depth = levels.size();
        if (depth == 1)
            return QStringLiteral("it names “%1” twice").arg(name);
        if (depth == 2 && levels[1].owner == QLatin1String("fields"))
            return QStringLiteral("it names the field %1 twice").arg(name);
        if (depth == 2 && levels[1].owner == QLatin1String("rolls"))
            return QStringLiteral("its roll log names “%1” twice").arg(name);
        if (depth == 4 && levels[2].owner == QLatin1String("entries"))
            return QStringLiteral("its roll log's entry %1 names “%2” twice")
                .arg(levels[2].entry)
                .arg(name);
        return QStringLiteral("it names “%1” twice in one object").arg(name);
    };
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        toHold += c == '{' || c == '[' ? bytesPerContainer : c == ',' ? bytesPerValue : 0;
        if (toHold > mostToHold(json.size()))
            return Problem{QStringLiteral("it holds more objects, lists and values than reading a "
                                          "file of its size may take (64 MiB and four times its "
                                          "size)")};
        if (c == '{' || c == '[') {
            const bool inArray = !levels.empty() && !levels.back().object;
            if (inArray && c == '{')
                ++levels.back().entry;
            levels.push_back({c == '{', inArray ? QString() : lastName, 0, {}});
            lastName.clear();
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
        } else if (c == '"') {
            const qsizetype start = i;
            bool escaped = false;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\') {
                    escaped = true;
                    ++i;
                }
            }
            if (levels.empty() || !levels.back().object || i >= json.size())
                continue;
            qsizetype after = i + 1;
            while (after < json.size() && isJsonSpace(json[after]))
                ++after;
            if (after >= json.size() || json[after] != ':')
                continue;
            const QString name = nameOf(json.sliced(start, i + 1 - start), escaped);
            if (levels.size() == 1 && std::ranges::find(topNames, name) == topNames.end())
                return Problem{QStringLiteral("it has “%1” at its top, which no character file has")
                                   .arg(name)};
            QSet<QString>& names = levels.back().names;
            if (names.contains(name))
                return Problem{where(name)};
            if (static_cast<std::size_t>(names.size()) >= mostNamesInAnObject)
                return Problem{QStringLiteral("it has an object of more than %1 names, more "
                                              "than any object of a character file")
                                   .arg(mostNamesInAnObject)};
            names.insert(name);
            lastName = name;
        }
    }
    return std::nullopt;
}

// Fields are only ever added at the end of the sheet, so each version of the
// file holds the sheet's fields up to one: version 1 those up to the gold
// pieces, version 2 also the name, alignment, saving throws and hit point and
// gold rolls, version 3 also the rolling method. Version 4 has the same
// fields, and the roll log. Version 5 adds the maximum level, armour class,
// movement, proficiency slots and the thieving skills with their points (an
// earlier file's points are unspent), and its log's dice are bound to the
// rolling method. Version 6 has the same fields; its log holds the player's
// choices beside the dice.
constexpr std::array lastFieldOfVersion{Field::Text1,  Field::GPROLL, Field::RLMETH,
                                        Field::RLMETH, Field::TSRL,   Field::TSRL};
constexpr int firstVersionWithLog = 4;
// Version 5 binds each attempt's rolling method into the code's dice; a
// file of version 4 was rolled without, and is checked so.
constexpr int firstVersionWithMethodInDice = 5;
// Version 6 logs the player's choices: a file of version 5 logged only dice.
constexpr int firstVersionWithChoices = 6;
static_assert(lastFieldOfVersion.size() == sheetFileVersion);
static_assert(lastFieldOfVersion.back() == fieldInfos.back().field);

constexpr std::size_t fieldsOfVersion(int version) {
    return indexOf(lastFieldOfVersion[static_cast<std::size_t>(version - 1)]) + 1;
}

} // namespace

QByteArray sheetJson(const Sheet::Texts& texts, const RollLog& log) {
    QJsonObject fields;
    for (const auto& entry : fieldInfos)
        fields.insert(QString::fromUtf8(entry.name),
                      QString::fromUtf8(texts[indexOf(entry.field)]));
    const QJsonObject sheet{{QStringLiteral("format"), QLatin1String(sheetFileFormat)},
                            {QStringLiteral("version"), sheetFileVersion},
                            {QStringLiteral("fields"), fields},
                            {QStringLiteral("rolls"), rollLogJson(log)}};
    return QJsonDocument(sheet).toJson(QJsonDocument::Indented);
}

namespace {

// The texts of the fields the version holds, in the sheet's order, as Qt
// gives them; or why they cannot be read.
Reading<std::vector<QString>> fieldTexts(const QJsonObject& fields, std::span<const FieldInfo> held,
                                         double version) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const auto field = fieldNamed(it.key().toStdString());
        if (!field || indexOf(*field) >= held.size())
            return Problem{QStringLiteral("it has a field “%1” that the sheet does not have%2")
                               .arg(it.key(), field ? QStringLiteral(" in version %1").arg(version)
                                                    : QString())};
    }
    std::vector<QString> given;
    QStringList missing;
    for (const FieldInfo& entry : held) {
        const QString name = QString::fromUtf8(entry.name);
        const QJsonValue text = fields.value(name);
        if (text.isUndefined())
            missing.append(name);
        else if (!text.isString())
            return Problem{QStringLiteral("its field %1 does not hold a text").arg(name)};
        given.push_back(text.toString());
    }
    if (!missing.isEmpty())
        return Problem{QStringLiteral("it lacks the field%1 %2")
                           .arg(missing.size() > 1 ? QStringLiteral("s") : QString(),
                                missing.join(QStringLiteral(", ")))};
    return given;
}

// The roll log a file of the version holds, or why it cannot be read.
Reading<RollLog> rollLogOf(const QJsonObject& sheet, double version) {
    const QJsonValue rolls = sheet.value(QLatin1String("rolls"));
    if (version < firstVersionWithLog) {
        if (!rolls.isUndefined())
            return Problem{
                QStringLiteral("it has a roll log, which version %1 has not").arg(version)};
        return RollLog{};
    }
    if (!rolls.isObject())
        return Problem{QStringLiteral("it holds no roll log")};
    Reading<RollLog> log = readRollLogJson(rolls.toObject());
    if (auto* read = std::get_if<RollLog>(&log)) {
        if (version < firstVersionWithMethodInDice)
            read->methodInDice = false;
        if (version < firstVersionWithChoices)
            read->choicesLogged = false;
    }
    return log;
}

// The file's version, or why it is not one Quillmere reads.
Reading<double> versionOf(const QJsonObject& sheet) {
    const QJsonValue versionValue = sheet.value(QLatin1String("version"));
    const double version = versionValue.toDouble(); // 0 when it is not a number
    if (version > sheetFileVersion)
        return Problem{QStringLiteral("it was written by a newer Quillmere (file format "
                                      "version %1; this one reads versions up to %2)")
                           .arg(version)
                           .arg(sheetFileVersion)};
    if (!versionValue.isDouble() || version < 1 || version != std::floor(version))
        return Problem{QStringLiteral("its file format version is not one Quillmere knows")};
    return version;
}

} // namespace

SheetReading readSheetJson(QByteArray json) {
    if (QByteArrayView(json).trimmed().isEmpty())
        return Problem{QStringLiteral("it is empty")};
    if (auto refusal = refusalBeforeReading(json))
        return *refusal;
    QJsonParseError error{};
    QJsonObject sheet = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError)
        return Problem{QStringLiteral("it is not valid JSON (%1 at %2)")
                           .arg(error.errorString(), placeOf(json, error.offset))};
    json = QByteArray(); // its room, for the texts read out of the document
    if (sheet.value(QLatin1String("format")) != QLatin1String(sheetFileFormat))
        return Problem{QStringLiteral("it is not a Quillmere character sheet")};
    const Reading<double> version = versionOf(sheet);
    if (const auto* problem = std::get_if<Problem>(&version))
        return *problem;
    // The fields this version holds; the later ones start as a new sheet's.
    const std::span<const FieldInfo> held(
        fieldInfos.begin(), fieldsOfVersion(static_cast<int>(std::get<double>(version))));
    if (!sheet.value(QLatin1String("fields")).isObject())
        return Problem{QStringLiteral("it holds no fields")};
    Reading<std::vector<QString>> given = fieldTexts(
        sheet.value(QLatin1String("fields")).toObject(), held, std::get<double>(version));
    if (const auto* problem = std::get_if<Problem>(&given))
        return *problem;
    Reading<RollLog> log = rollLogOf(sheet, std::get<double>(version));
    if (const auto* problem = std::get_if<Problem>(&log))
        return *problem;
    // The document let go before its texts are made the sheet's, so that a
    // text of tens of megabytes is never held three times over.
    sheet = QJsonObject();
    Character character{Sheet().texts(), std::move(std::get<RollLog>(log))};
    auto& texts = std::get<std::vector<QString>>(given);
    for (std::size_t i = 0; i < held.size(); ++i)
        character.texts[indexOf(held[i].field)] = std::exchange(texts[i], {}).toStdString();
    return character;
}

Failure saveSheetFile(const Sheet::Texts& texts, const QString& path, const RollLog& log) {
    return saveWhole(path, sheetJson(texts, log));
}

SheetReading openSheetFile(const QString& path) {
    SheetFileReader reader;
    if (std::optional<SheetReading> reading = reader.open(path))
        return std::move(*reading);
    SheetReading reading;
    QEventLoop untilRead;
    QObject::connect(&reader, &SheetFileReader::finished, &untilRead,
                     [&](const SheetReading& read) {
                         reading = read;
                         untilRead.quit();
                     });
    untilRead.exec();
    return reading;
}

} // namespace quillmere
