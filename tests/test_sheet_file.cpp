// SPDX-License-Identifier: GPL-3.0-or-later
// A character kept in a file: what Save writes, Open gives back exactly; what
// Open cannot read it refuses with a reason; a failed save leaves the old
// file whole.
#include "fifo_writer.h"
#include "file/roll_log_json.h"
#include "file/sheet_file.h"
#include "file/sheet_file_reader.h"
#include "rules/ability_rules.h"
#include "rules/first_level_rules.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <new>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

// The address sanitizer reserves terabytes of address space for itself.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLMERE_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMERE_ADDRESS_SANITIZER
#endif
#endif

using namespace quillmere;

Q_DECLARE_METATYPE(Sheet::Texts)

namespace {

Sheet::Texts initialTexts() {
    return Sheet().texts();
}

// Every field holds the same text.
Sheet::Texts filledWith(const std::string& text) {
    Sheet::Texts texts;
    texts.fill(text);
    return texts;
}

// A text of random code points from all planes (no surrogates, which UTF-8
// cannot hold), control characters and NUL included.
std::string randomText(QRandomGenerator& random) {
    QString text;
    const int length = random.bounded(0, 40);
    for (int i = 0; i < length; ++i) {
        char32_t code = 0;
        switch (random.bounded(4)) {
        case 0:
            code = static_cast<char32_t>(random.bounded(0, 0x80));
            break;
        case 1:
            code = static_cast<char32_t>(random.bounded(0x80, 0xd800));
            break;
        case 2:
            code = static_cast<char32_t>(random.bounded(0xe000, 0x10000));
            break;
        default:
            code = static_cast<char32_t>(random.bounded(0x10000, 0x110000));
        }
        text += QString::fromUcs4(&code, 1);
    }
    return text.toStdString();
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// A file in the current format with one field changed or taken out.
QByteArray sheetWith(const QString& field, const QJsonValue& value) {
    QJsonObject sheet = QJsonDocument::fromJson(sheetJson(initialTexts())).object();
    QJsonObject fields = sheet.value(QLatin1String("fields")).toObject();
    if (value.isUndefined())
        fields.remove(field);
    else
        fields.insert(field, value);
    sheet.insert(QLatin1String("fields"), fields);
    return QJsonDocument(sheet).toJson();
}

QByteArray sheetWithTop(const QString& key, const QJsonValue& value) {
    QJsonObject sheet = QJsonDocument::fromJson(sheetJson(initialTexts())).object();
    sheet.insert(key, value);
    return QJsonDocument(sheet).toJson();
}

// The initial sheet's file with JSON text put in as it stands (Qt writes no
// name twice): at the start of the sheet's object, or of its fields.
QByteArray withSheetMember(const QByteArray& member) {
    QByteArray json = sheetJson(initialTexts());
    return json.insert(json.indexOf('{') + 1, member);
}

// A file as an earlier Quillmere saved it: the elven mage as 1.0 saved her
// (version 1), and as saved before the roll log (version 3).
QByteArray earlierFile(const char* name) {
    QFile file(QFINDTESTDATA(QStringLiteral("files/%1").arg(QLatin1String(name))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray versionOneFile() {
    return earlierFile("elf-mage-1.0.quillmere");
}

// That file with one field changed or taken out.
QByteArray versionOneWith(const QString& field, const QJsonValue& value) {
    QJsonObject sheet = QJsonDocument::fromJson(versionOneFile()).object();
    QJsonObject fields = sheet.value(QLatin1String("fields")).toObject();
    if (value.isUndefined())
        fields.remove(field);
    else
        fields.insert(field, value);
    sheet.insert(QLatin1String("fields"), fields);
    return QJsonDocument(sheet).toJson();
}

QByteArray withField(const QByteArray& member) {
    QByteArray json = sheetJson(initialTexts());
    const QByteArray fields = "\"fields\": {";
    return json.insert(json.indexOf(fields) + fields.size(), member);
}

// The program's address space limited to what it takes now and a little
// more, for as long as this lives, as `ulimit -v` limits a program.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t more) {
        ::getrlimit(RLIMIT_AS, &before_);
        QFile statm(QStringLiteral("/proc/self/statm"));
        statm.open(QIODevice::ReadOnly);
        const auto pages = statm.readAll().split(' ').value(0).toULongLong();
        rlimit limited = before_;
        limited.rlim_cur = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + more;
        ::setrlimit(RLIMIT_AS, &limited);
    }
    ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &before_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit before_{};
};

bool mountTmpfs(const QString& at, const QString& options) {
    return getuid() == 0 &&
           QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                              options, QStringLiteral("tmpfs"), at}) == 0;
}

void unmount(const QString& at) {
    QProcess::execute(QStringLiteral("umount"), {at});
}

} // namespace

class SheetFileTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheDocumentedFormat();
    void saveThenOpenGivesTheSameTexts_data();
    void saveThenOpenGivesTheSameTexts();
    void randomSheetsComeBackExactly();
    void earlierVersionsOpenAsTheyWereSaved_data();
    void earlierVersionsOpenAsTheyWereSaved();
    void earlierVersionsDeriveWhatFollowsTheChoices();
    void rollLogComesBackExactly();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void namesThatOnlyLookRepeatedAreRead_data();
    void namesThatOnlyLookRepeatedAreRead();
    void refusesFilesTooLargeBeforeReadingThem();
    void refusesFoldersAndMissingFiles();
    void refusesWhatIsNotAFile_data();
    void refusesWhatIsNotAFile();
    void readsAPipeAsItsProgramWrites_data();
    void readsAPipeAsItsProgramWrites();
    void readsWhatAnotherProgramWrites_data();
    void readsWhatAnotherProgramWrites();
    void opensASmallSheetInLittleAddressSpace_data();
    void opensASmallSheetInLittleAddressSpace();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void fullDiskKeepsTheOldFile();
    void readOnlyFolderKeepsTheOldFile();
};

void SheetFileTest::writesTheDocumentedFormat() {
    Sheet sheet;
    sheet.write(Field::STG, "18");
    const QJsonDocument document = QJsonDocument::fromJson(sheetJson(sheet.texts()));
    const QJsonObject object = document.object();
    QCOMPARE(object.value(QLatin1String("format")).toString(), QStringLiteral("quillmere-sheet"));
    QCOMPARE(object.value(QLatin1String("version")).toInt(), 6);
    QVERIFY(object.value(QLatin1String("rolls")).isObject());
    const QJsonObject fields = object.value(QLatin1String("fields")).toObject();
    QCOMPARE(fields.size(), qsizetype{fieldCount});
    QCOMPARE(fields.value(QLatin1String("STG")).toString(), QStringLiteral("18"));
    QCOMPARE(fields.value(QLatin1String("PCRace")).toString(), QStringLiteral("Select Race"));
    QCOMPARE(fields.value(QLatin1String("Text1")).toString(), QStringLiteral("0"));
}

void SheetFileTest::saveThenOpenGivesTheSameTexts_data() {
    QTest::addColumn<Sheet::Texts>("texts");
    QTest::newRow("initial sheet") << initialTexts();

    Sheet rolled;
    attachAbilityRules(rolled);
    for (const auto& [field, text] : {std::pair{Field::STG, "18"},
                                      {Field::STPD, "57"},
                                      {Field::DEX, "12"},
                                      {Field::CON, "17"},
                                      {Field::INL, "12"},
                                      {Field::RAFLG, "1"},
                                      {Field::PCRaceT, "Elf"},
                                      {Field::CNHP, "3"},
                                      {Field::PCClass, "Fighter"}})
        rolled.write(field, text);
    QTest::newRow("rolled, with derived texts the user typed over") << rolled.texts();

    QTest::newRow("every field empty") << filledWith("");
    QTest::newRow("a megabyte in every field") << filledWith(std::string(1 << 20, '7'));
    QTest::newRow("emoji and astral characters") << filledWith("🧙‍♀️ 𝔈𝔩𝔣 🐉");
    QTest::newRow("right-to-left") << filledWith("قزم שדון");
    QTest::newRow("combining marks") << filledWith("e\u0301l\u0308f\u20dd");
    QTest::newRow("NUL and control characters") << filledWith(std::string("a\0b\x01\x1f\x7f", 6));
    QTest::newRow("JSON's own characters")
        << filledWith("\"quoted\" \\back\\slash\\ {\"fields\": []} \u2028\u2029 </script>");
    QTest::newRow("line breaks and tabs") << filledWith("one\ntwo\r\nthree\tfour");
}

void SheetFileTest::saveThenOpenGivesTheSameTexts() {
    QFETCH(Sheet::Texts, texts);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hero.quillmere"));
    QVERIFY(!saveSheetFile(texts, path));
    const SheetReading reading = openSheetFile(path);
    QVERIFY(std::holds_alternative<Character>(reading));
    QVERIFY(std::get<Character>(reading).texts == texts);
}

void SheetFileTest::randomSheetsComeBackExactly() {
    QRandomGenerator random(20261213);
    for (int round = 0; round < 200; ++round) {
        Sheet::Texts texts;
        for (std::string& text : texts)
            text = randomText(random);
        const SheetReading reading = readSheetJson(sheetJson(texts));
        QVERIFY2(std::holds_alternative<Character>(reading), qPrintable(QString::number(round)));
        QVERIFY2(std::get<Character>(reading).texts == texts, qPrintable(QString::number(round)));
    }
}

void SheetFileTest::earlierVersionsOpenAsTheyWereSaved_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("fieldsHeld");
    QTest::newRow("version 1, as Quillmere 1.0 saved it") << versionOneFile() << 35;
    QTest::newRow("version 3, before the roll log")
        << earlierFile("elf-mage-v3.quillmere") << static_cast<int>(indexOf(Field::RLMETH) + 1);
}

// A file an earlier Quillmere saved opens with every text it holds, the
// fields it has none for at a new sheet's texts and no roll logged, and is
// saved in the current version with every old text kept.
void SheetFileTest::earlierVersionsOpenAsTheyWereSaved() {
    QFETCH(QByteArray, file);
    QFETCH(int, fieldsHeld);
    const QJsonObject saved =
        QJsonDocument::fromJson(file).object().value(QLatin1String("fields")).toObject();
    QCOMPARE(saved.size(), fieldsHeld);
    const SheetReading reading = readSheetJson(file);
    QVERIFY2(std::holds_alternative<Character>(reading),
             qPrintable(std::get_if<Problem>(&reading) ? std::get<Problem>(reading).reason : ""));
    const Sheet::Texts& texts = std::get<Character>(reading).texts;
    QVERIFY(std::get<Character>(reading).log == RollLog());
    const Sheet::Texts initial = initialTexts();
    for (const FieldInfo& entry : fieldInfos) {
        const QJsonValue old = saved.value(QString::fromUtf8(entry.name));
        const std::string& text = texts[indexOf(entry.field)];
        QCOMPARE(text,
                 old.isUndefined() ? initial[indexOf(entry.field)] : old.toString().toStdString());
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mage.quillmere"));
    QVERIFY(!saveSheetFile(texts, path));
    const QJsonObject resaved = QJsonDocument::fromJson(contentsOf(path)).object();
    QCOMPARE(resaved.value(QLatin1String("version")).toInt(), sheetFileVersion);
    const QJsonObject fields = resaved.value(QLatin1String("fields")).toObject();
    for (auto it = saved.begin(); it != saved.end(); ++it)
        QCOMPARE(fields.value(it.key()).toString(), it.value().toString());
    QVERIFY(std::get<Character>(openSheetFile(path)).texts == texts);
}

// A Dwarf Fighter/Thief saved by version 4, its saving throws and THAC0
// empty: put on a sheet, everything that follows its choices is derived, and
// nothing the player made changes; its skill points are unspent.
void SheetFileTest::earlierVersionsDeriveWhatFollowsTheChoices() {
    QJsonObject fields;
    Sheet fresh;
    for (const FieldInfo& entry : fieldInfos)
        if (indexOf(entry.field) <= indexOf(Field::RLMETH))
            fields.insert(QString::fromUtf8(entry.name),
                          QString::fromStdString(fresh.text(entry.field)));
    const std::pair<const char*, const char*> held[] = {
        {"STG", "15"},  {"DEX", "9"},         {"CON", "17"},       {"INL", "11"},
        {"WIS", "10"},  {"CHA", "9"},         {"DXDA", "0"},       {"INNL", "2"},
        {"RAFLG", "1"}, {"PCRaceT", "Dwarf"}, {"PCRace", "Dwarf"}, {"PCClass", "Fighter/Thief"}};
    for (const auto& [name, text] : held)
        fields.insert(QLatin1String(name), QLatin1String(text));
    const QJsonObject file{{"format", "quillmere-sheet"},
                           {"version", 4},
                           {"fields", fields},
                           {"rolls", rollLogJson(RollLog())}};
    const SheetReading reading = readSheetJson(QJsonDocument(file).toJson());
    QVERIFY2(std::holds_alternative<Character>(reading),
             qPrintable(std::get_if<Problem>(&reading) ? std::get<Problem>(reading).reason : ""));

    Sheet sheet;
    attachAbilityRules(sheet);
    sheet.load(std::get<Character>(reading).texts);
    sheet.startRecording();
    deriveFromChoices(sheet);
    const Changes changes = sheet.stopRecording();
    for (const FieldChange& change : changes)
        QVERIFY2(info(change.field).kind == FieldKind::Derived, fieldName(change.field).data());
    const auto texts = [&sheet](std::initializer_list<Field> shown) {
        QStringList all;
        for (const Field field : shown)
            all << QString::fromStdString(sheet.text(field));
        return all.join(' ');
    };
    QCOMPARE(texts({Field::SVPP, Field::SVRS, Field::SVPE, Field::SVBW, Field::SVSP, Field::THAC0}),
             QStringLiteral("13 14 12 16 15 20"));
    QCOMPARE(
        texts({Field::SVRB, Field::MAXLVL, Field::ARMC, Field::MOVE, Field::PRWS, Field::PRNS}),
        QStringLiteral("+4 vs magic and poison 15/12 10 6 4 5"));
    QCOMPARE(texts({Field::TPPP, Field::TSPP, Field::TSOL, Field::TSCW}),
             QStringLiteral(" 0 10 50"));
    // Derived once, it is all in place: deriving again changes nothing.
    sheet.startRecording();
    deriveFromChoices(sheet);
    QVERIFY(sheet.stopRecording().empty());
}

// Every kind of entry, and every part of one, comes back from the file as it went.
void SheetFileTest::rollLogComesBackExactly() {
    RollLog log;
    log.attempt = 3;
    log.nextDraw = 24;
    log.codeFingerprint = "1395af547dd029d2";
    log.methodInDice = true;
    // Designated, in the order RollEntry declares them.
    const RollEntry abilities{.when = "2026-12-13T21:04:05Z",
                              .method = "V",
                              .attempt = 3,
                              .firstDraw = 9007199254740990ULL, // near the largest a file holds
                              .dice = {{6, 4}, {6, 1}, {6, 6}, {6, 6}},
                              .arrangement = {5, 4, 3, 2, 1, 0, -1},
                              .accepted = false};
    const RollEntry hitPoints{.when = "2026-12-13T21:05:00Z",
                              .purpose = RollPurpose::HitPoints,
                              .attempt = 3,
                              .dice = {{10, 10}, {100, 99}},
                              .result = "14",
                              .detail = "d10 at its largest 10, adjustment \u2212\"2\"",
                              .adjustment = -2.5,
                              .largest = true};
    const RollEntry undone{.purpose = RollPurpose::Undone, .attempt = 3, .step = 1};
    log.entries = {abilities, hitPoints, undone};

    const SheetReading reading = readSheetJson(sheetJson(initialTexts(), log));
    QVERIFY(std::holds_alternative<Character>(reading));
    QVERIFY(std::get<Character>(reading).log == log);
}

void SheetFileTest::refusesWhatItCannotRead_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason"); // a part of the reason given

    QTest::newRow("not JSON, with where")
        << QByteArray("{\n  \"format\": \"quillmere-sheet\",\n  \"version\": 1,,\n}")
        << "not valid JSON (unterminated object at line 3, column 17)";
    QTest::newRow("empty file") << QByteArray() << "it is empty";
    QTest::newRow("only blank lines") << QByteArray("\n \r\n\t\n") << "it is empty";
    QTest::newRow("a list, not an object")
        << QByteArray("[1, 2]") << "not a Quillmere character sheet";
    QTest::newRow("no format") << QByteArray("{\"version\": 1, \"fields\": {}}")
                               << "not a Quillmere character sheet";
    QTest::newRow("another format")
        << sheetWithTop(QStringLiteral("format"), QStringLiteral("quillmere-party"))
        << "not a Quillmere character sheet";
    QTest::newRow("a newer version")
        << sheetWithTop(QStringLiteral("version"), sheetFileVersion + 1)
        << QStringLiteral("newer Quillmere (file format version %1").arg(sheetFileVersion + 1);
    QTest::newRow("no whole version")
        << sheetWithTop(QStringLiteral("version"), 1.5) << "version is not one";
    QTest::newRow("version 0") << sheetWithTop(QStringLiteral("version"), 0)
                               << "version is not one";
    QTest::newRow("version 1 with a field of version 2")
        << versionOneWith(QStringLiteral("PCName"), QStringLiteral("Ilsabet"))
        << "a field “PCName” that the sheet does not have in version 1";
    QTest::newRow("version 1 with a field missing")
        << versionOneWith(QStringLiteral("Text1"), QJsonValue::Undefined)
        << "lacks the field Text1";
    QTest::newRow("no roll log") << sheetWithTop(QStringLiteral("rolls"), QJsonValue::Undefined)
                                 << "it holds no roll log";
    QTest::newRow("a roll log in a version without one")
        << earlierFile("elf-mage-v3.quillmere")
               .replace("\"version\": 3", "\"version\": 3, \"rolls\": {}")
        << "it has a roll log, which version 3 has not";
    QTest::newRow("a die that is no die")
        << sheetWithTop(QStringLiteral("rolls"),
                        QJsonObject{{"attempt", 1},
                                    {"nextDraw", 0},
                                    {"entries", QJsonArray{QJsonObject{
                                                    {"for", "abilities"},
                                                    {"attempt", 1},
                                                    {"dice", QJsonArray{QJsonArray{6, 7}}}}}}})
        << "its roll log's entry 1 has a die that is no die";
    QTest::newRow("an entry undoing one after it")
        << sheetWithTop(
               QStringLiteral("rolls"),
               QJsonObject{{"attempt", 1},
                           {"nextDraw", 0},
                           {"entries", QJsonArray{QJsonObject{
                                           {"for", "undone"}, {"attempt", 1}, {"step", 0}}}}})
        << "its roll log's entry 1 undoes or redoes no entry before it";
    QTest::newRow("an entry for no roll")
        << sheetWithTop(QStringLiteral("rolls"),
                        QJsonObject{{"attempt", 1},
                                    {"nextDraw", 0},
                                    {"entries",
                                     QJsonArray{QJsonObject{{"for", "charisma"}, {"attempt", 1}}}}})
        << "is for “charisma”, which no roll is";
    QTest::newRow("a lowered attempt that is no number")
        << sheetWithTop(QStringLiteral("rolls"),
                        QJsonObject{{"attempt", -1}, {"nextDraw", 0}, {"entries", QJsonArray{}}})
        << "its roll log's attempt is not a whole number";
    // The roll log is read strictly: a key of the wrong kind or one no log
    // has is refused by name, as is a key given twice anywhere.
    const auto withEntry = [](const QJsonObject& entry) {
        return sheetWithTop(
            QStringLiteral("rolls"),
            QJsonObject{{"attempt", 1}, {"nextDraw", 0}, {"entries", QJsonArray{entry}}});
    };
    const QJsonObject gold{{"for", "gold"}, {"attempt", 1}, {"result", "50"}};
    const auto goldWith = [&gold](const char* key, const QJsonValue& value) {
        QJsonObject entry = gold;
        entry.insert(QLatin1String(key), value);
        return entry;
    };
    QTest::newRow("largest as a text")
        << withEntry(goldWith("largest", "yes"))
        << "its roll log's entry 1 has “largest” of the wrong kind: not true or false";
    QTest::newRow("dice as a number")
        << withEntry(goldWith("dice", 5)) << "has “dice” of the wrong kind: not a list of dice";
    QTest::newRow("an adjustment as a text")
        << withEntry(goldWith("adjustment", "+25")) << "has “adjustment” of the wrong kind";
    QTest::newRow("a result as a number")
        << withEntry(goldWith("result", 50)) << "has “result” of the wrong kind: not a text";
    QTest::newRow("a key no roll has") << withEntry(goldWith("lucky", true))
                                       << "its roll log's entry 1 has “lucky”, which no "
                                          "roll has";
    QTest::newRow("a die of a thousand sides")
        << withEntry(goldWith("dice", QJsonArray{QJsonArray{1000, 18}}))
        << "its roll log's entry 1 has a die that is no die";
    QTest::newRow("more entries than a character needs")
        << sheetWithTop(QStringLiteral("rolls"), QJsonObject{{"attempt", 1},
                                                             {"nextDraw", 0},
                                                             {"entries",
                                                              [&gold] {
                                                                  QJsonArray many;
                                                                  for (qsizetype i = 0;
                                                                       i <= mostRollLogEntries; ++i)
                                                                      many.append(gold);
                                                                  return many;
                                                              }()}})
        << "more than the 10000 a character could need";
    QTest::newRow("the next draw given twice in the roll log")
        << withEntry(gold).replace("\"nextDraw\": 0", "\"nextDraw\": 0, \"nextDraw\": 9")
        << "its roll log names “nextDraw” twice";
    QTest::newRow("a result given twice in an entry")
        << withEntry(gold).replace("\"result\": \"50\"", "\"result\": \"50\", \"result\": \"200\"")
        << "its roll log's entry 1 names “result” twice";
    QTest::newRow("version 2 without a field of its own")
        << sheetWith(QStringLiteral("THAC0"), QJsonValue::Undefined) << "lacks the field THAC0";
    QTest::newRow("version as text")
        << sheetWithTop(QStringLiteral("version"), QStringLiteral("1")) << "version is not one";
    QTest::newRow("no fields") << sheetWithTop(QStringLiteral("fields"), QJsonValue::Null)
                               << "holds no fields";
    QTest::newRow("a field missing")
        << sheetWith(QStringLiteral("CLCAT"), QJsonValue::Undefined) << "lacks the field CLCAT";
    QTest::newRow("an unknown field")
        << sheetWith(QStringLiteral("STR"), QStringLiteral("18")) << "a field “STR”";
    QTest::newRow("a field in another case")
        << sheetWith(QStringLiteral("stg"), QStringLiteral("18")) << "a field “stg”";
    QTest::newRow("a number, not a text")
        << sheetWith(QStringLiteral("STG"), 18) << "field STG does not hold a text";
    QTest::newRow("null, not a text")
        << sheetWith(QStringLiteral("PCHP"), QJsonValue::Null) << "field PCHP does not hold a text";
    QTest::newRow("a list, not a text")
        << sheetWith(QStringLiteral("Text1"), QJsonArray{QStringLiteral("0")})
        << "field Text1 does not hold a text";
    // Qt's parser would take the last of each without a word.
    QTest::newRow("a field named twice")
        << withField("\"STG\": \"18\",") << "it names the field STG twice";
    QTest::newRow("a field named twice, once in escapes")
        << withField("\"\\u0053T\\u0047\": \"18\",") << "it names the field STG twice";
    QTest::newRow("a field named a million times, in escapes")
        << withField(QByteArray("\"\\u0053TG\": \"18\",").repeated(1'000'000))
        << "it names the field STG twice";
    QTest::newRow("the version given twice")
        << withSheetMember("\"version\": 2,") << "it names “version” twice";
    QTest::newRow("the format given twice, once in escapes")
        << withSheetMember("\"\\u0066ormat\": \"quillmere-sheet\",") << "it names “format” twice";
    QTest::newRow("the fields given twice")
        << withSheetMember("\"fields\": {},") << "it names “fields” twice";
    // Nothing is carried along that no version has, not even what only
    // looks like a name of the sheet's.
    QTest::newRow("a name of the sheet in another case")
        << withSheetMember("\"Version\": 1,") << "it has “Version” at its top";
    QTest::newRow("a name at the top that a field has")
        << withSheetMember("\"STG\": \"18\",") << "it has “STG” at its top";
}

void SheetFileTest::refusesWhatItCannotRead() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.quillmere"));
    writeFile(path, contents);
    const SheetReading reading = openSheetFile(path);
    QVERIFY(std::holds_alternative<Problem>(reading));
    const QString given = std::get<Problem>(reading).reason;
    QVERIFY2(given.contains(reason), qPrintable(given));
}

void SheetFileTest::namesThatOnlyLookRepeatedAreRead_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("text1"); // what the sheet's field Text1 then holds

    QTest::newRow("names and backslashes inside texts")
        << sheetWith(QStringLiteral("Text1"),
                     QStringLiteral("\", \"STG\": \"18\", \"Text1\": \"\\"))
        << "\", \"STG\": \"18\", \"Text1\": \"\\";
    QTest::newRow("a text that ends in a backslash")
        << sheetWith(QStringLiteral("Text1"), QStringLiteral("\\")) << "\\";
}

// What is not a name given twice opens as any sheet does.
void SheetFileTest::namesThatOnlyLookRepeatedAreRead() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, text1);
    const SheetReading reading = readSheetJson(contents);
    if (const auto* problem = std::get_if<Problem>(&reading))
        QFAIL(qPrintable(problem->reason));
    const Sheet::Texts& texts = std::get<Character>(reading).texts;
    QCOMPARE(QString::fromStdString(texts[indexOf(Field::Text1)]), text1);
    QCOMPARE(texts[indexOf(Field::STG)], initialTexts()[indexOf(Field::STG)]);
}

void SheetFileTest::refusesFilesTooLargeBeforeReadingThem() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.quillmere"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(largestSheetFile + 1)); // sparse: nothing is written
    file.close();
    const SheetReading reading = openSheetFile(path);
    QVERIFY(std::holds_alternative<Problem>(reading));
    QVERIFY(std::get<Problem>(reading).reason.contains(QLatin1String("larger than")));
}

void SheetFileTest::refusesFoldersAndMissingFiles() {
    const QTemporaryDir folder;
    const SheetReading ofFolder = openSheetFile(folder.path());
    QVERIFY(std::holds_alternative<Problem>(ofFolder));
    QCOMPARE(std::get<Problem>(ofFolder).reason, QStringLiteral("it is a folder"));

    const SheetReading ofNothing = openSheetFile(folder.filePath(QStringLiteral("gone.quillmere")));
    QVERIFY(std::holds_alternative<Problem>(ofNothing));
    QVERIFY(!std::get<Problem>(ofNothing).reason.isEmpty());
}

void SheetFileTest::refusesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("path"); // a device's, or a FIFO or socket to make
    QTest::addColumn<QString>("reason");
    // Opening one would wait for a program to write to it, for ever.
    QTest::newRow("a FIFO that no program writes to") << "fifo"
                                                      << "no program is writing to it";
    // Opening one does not even work: no program is behind it to read.
    QTest::newRow("a socket") << "socket"
                              << "it is a socket, not a file";
    // It reads as empty, which would be refused as an empty file.
    QTest::newRow("/dev/null") << "/dev/null"
                               << "it is a device, not a file";
    // It never ends: a reading would stop at the largest sheet file, having
    // read all of it.
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "it is a device, not a file";
}

void SheetFileTest::refusesWhatIsNotAFile() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const QTemporaryDir folder;
    QLocalServer server;
    if (path == QLatin1String("fifo")) {
        path = folder.filePath(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (path == QLatin1String("socket")) {
        path = folder.filePath(path);
        QVERIFY(server.listen(path));
    }
    const SheetReading reading = openSheetFile(path);
    QVERIFY(std::holds_alternative<Problem>(reading));
    QCOMPARE(std::get<Problem>(reading).reason, reason);
}

void SheetFileTest::readsAPipeAsItsProgramWrites_data() {
    QTest::addColumn<QByteArrayList>("pieces"); // written one after the other
    QTest::addColumn<QString>("reason");        // empty: the sheet comes whole
    Sheet sheet;
    sheet.write(Field::CHA, "16");
    const QByteArray json = sheetJson(sheet.texts());
    QTest::newRow("a sheet, in two pieces")
        << QByteArrayList{json.left(json.size() / 2), json.mid(json.size() / 2)} << QString();
    QTest::newRow("nothing, then the end") << QByteArrayList{} << "it is empty";
    QTest::newRow("not JSON") << QByteArrayList{"{\"format\": "} << "it is not valid JSON";
}

// The reader hands on what the program wrote once the program has done, and
// not before; the event loop goes on meanwhile.
void SheetFileTest::readsAPipeAsItsProgramWrites() {
    QFETCH(QByteArrayList, pieces);
    QFETCH(QString, reason);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hero.quillmere"));
    FifoWriter program(path);
    QVERIFY(program.isOpen());
    SheetFileReader reader;
    std::optional<SheetReading> read;
    connect(&reader, &SheetFileReader::finished,
            [&read](const SheetReading& reading) { read = reading; });

    QVERIFY(!reader.open(path));
    for (const QByteArray& piece : pieces) {
        QVERIFY(program.write(piece));
        QCoreApplication::processEvents();
        QVERIFY(!read);
    }
    QVERIFY(reader.isReading());
    program.close();
    QTRY_VERIFY(read);
    QVERIFY(!reader.isReading());
    if (reason.isEmpty()) {
        QVERIFY(std::holds_alternative<Character>(*read));
        QCOMPARE(std::get<Character>(*read).texts[indexOf(Field::CHA)], std::string("16"));
    } else {
        QVERIFY(std::holds_alternative<Problem>(*read));
        QVERIFY2(std::get<Problem>(*read).reason.contains(reason),
                 qPrintable(std::get<Problem>(*read).reason));
    }
}

void SheetFileTest::readsWhatAnotherProgramWrites_data() {
    QTest::addColumn<QString>("source"); // what `cat SOURCE > FIFO` writes
    QTest::addColumn<QString>("reason"); // empty: the sheet comes whole
    QTest::newRow("a saved sheet") << "saved.quillmere" << QString();
    // It never ends: the reading stops once it has more than a sheet file
    // can hold.
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "it is larger than a character sheet can be";
}

void SheetFileTest::readsWhatAnotherProgramWrites() {
    QFETCH(QString, source);
    QFETCH(QString, reason);
    const QTemporaryDir folder;
    if (QDir::isRelativePath(source)) {
        source = folder.filePath(source);
        Sheet sheet;
        sheet.write(Field::CHA, "16");
        QVERIFY(!saveSheetFile(sheet.texts(), source));
    }
    const QString path = folder.filePath(QStringLiteral("piped.quillmere"));
    FifoWriter starter(path); // holds the FIFO until the program has it
    SheetFileReader reader;
    std::optional<SheetReading> read;
    connect(&reader, &SheetFileReader::finished,
            [&read](const SheetReading& reading) { read = reading; });
    QVERIFY(!reader.open(path));
    QProcess program;
    program.setStandardOutputFile(path); // opened here and now, as a shell's > does
    program.start(QStringLiteral("cat"), {source});
    QVERIFY(program.waitForStarted());
    starter.close();

    while (!read)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (reason.isEmpty()) {
        QVERIFY(std::holds_alternative<Character>(*read));
        QCOMPARE(std::get<Character>(*read).texts[indexOf(Field::CHA)], std::string("16"));
    } else {
        QVERIFY(std::holds_alternative<Problem>(*read));
        QCOMPARE(std::get<Problem>(*read).reason, reason);
    }
    QVERIFY(!starter.isRead());
    program.kill();
    program.waitForFinished();
}

void SheetFileTest::opensASmallSheetInLittleAddressSpace_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a file") << false;
    QTest::newRow("a pipe") << true;
}

// With the address space limited (ulimit -v), a program that sets aside
// room for the largest sheet file whatever it reads cannot open a small one.
void SheetFileTest::opensASmallSheetInLittleAddressSpace() {
#ifdef QUILLMERE_ADDRESS_SANITIZER
    QSKIP("The address sanitizer takes more address space than any limit here would leave");
#endif
    QFETCH(bool, pipe);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hero.quillmere"));
    const QByteArray json = sheetJson(initialTexts());
    std::optional<FifoWriter> program;
    if (pipe) {
        program.emplace(path);
        QTimer::singleShot(0, [&program, &json] {
            program->write(json);
            program->close();
        });
    } else {
        writeFile(path, json);
    }

    std::optional<SheetReading> reading;
    try {
        const AddressSpaceLimit limit(rlim_t{64} << 20);
        reading = openSheetFile(path);
    } catch (const std::bad_alloc&) {
        QFAIL("Opening a small sheet ran out of address space");
    }
    QVERIFY(std::holds_alternative<Character>(*reading));
    QVERIFY(std::get<Character>(*reading).texts == initialTexts());
}

void SheetFileTest::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target"); // relative to a folder holding old.quillmere
    QTest::newRow("the path is a folder") << "folder";
    QTest::newRow("the folder has gone") << "gone/hero.quillmere";
    QTest::newRow("the name is too long") << QString(300, QLatin1Char('n'));
}

void SheetFileTest::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    const QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    const QString old = folder.filePath(QStringLiteral("old.quillmere"));
    QVERIFY(!saveSheetFile(initialTexts(), old));
    const QByteArray before = contentsOf(old);

    const auto saved = saveSheetFile(filledWith("new"), folder.filePath(target));
    QVERIFY(saved);
    QVERIFY(!saved->reason.isEmpty());
    QCOMPARE(contentsOf(old), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("old.quillmere")});
}

void SheetFileTest::fullDiskKeepsTheOldFile() {
    const QTemporaryDir folder;
    if (!mountTmpfs(folder.path(), QStringLiteral("size=256k")))
        QSKIP("Needs root to mount a small tmpfs that can fill up; run the suite as root to check "
              "a save to a full disk");
    const QString path = folder.filePath(QStringLiteral("hero.quillmere"));
    const auto first = saveSheetFile(initialTexts(), path);
    const QByteArray before = contentsOf(path);
    const auto tooBig = saveSheetFile(filledWith(std::string(64 << 10, 'x')), path);
    const QByteArray after = contentsOf(path);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files);
    unmount(folder.path());

    QVERIFY(!first);
    QVERIFY(tooBig);
    QVERIFY2(tooBig->reason.contains(QLatin1String("space")), qPrintable(tooBig->reason));
    QCOMPARE(after, before);
    QCOMPARE(left, QStringList{QStringLiteral("hero.quillmere")}); // no half-written file left
}

void SheetFileTest::readOnlyFolderKeepsTheOldFile() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hero.quillmere"));
    const bool asRoot = getuid() == 0;
    // Root may write anywhere; a read-only mount stops even root.
    if (asRoot && !mountTmpfs(folder.path(), QStringLiteral("size=1m")))
        QSKIP("Could not mount a tmpfs to make read-only");
    QVERIFY(!saveSheetFile(initialTexts(), path));
    const QByteArray before = contentsOf(path);
    if (asRoot)
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder.path()});
    else
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    const auto saved = saveSheetFile(filledWith("new"), path);
    const QByteArray after = contentsOf(path);
    if (asRoot)
        unmount(folder.path());
    else
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);

    QVERIFY(saved);
    QVERIFY(!saved->reason.isEmpty());
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(SheetFileTest)
#include "test_sheet_file.moc"
