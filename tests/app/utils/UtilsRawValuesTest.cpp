// Raw values to texts and back, integer lists, small values and date tests.
#include "AppTestSupport.h"

#include "pset/PsetList.h"
#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include <vector>

namespace utilsrawvaluestest {

// Takes ints so that values such as 0xFF can be listed without a narrowing error. The cast keeps
// the low eight bits, and appending byte by byte keeps zeros inside the array.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray array;
    for (int value : values)
        array.append(static_cast<char>(value));
    return array;
}

TEST(UtilsRawValues, RawValuesToTexts)
{
    // Numbers are read low byte first: 0x34, 0x12 is 0x1234, thus "1234" in Hexa and "4660" in
    // Deci. Buffer keeps the order of the bytes instead. Text stops at the first zero byte and
    // reads Latin-1, so 0xE9 comes out as the two UTF-8 bytes C3 A9. Format names are matched with
    // their case: "hexa" gives nothing.
    const struct {
        QByteArray value;
        const char* format;
        const char* text;
    } table[] = {
        {bytes({0x0A, 0xFF}), "Buffer", "0AFF"},
        {QByteArray(), "Buffer", ""},
        {bytes({'A', 'B', 0, 'C'}), "Text", "AB"},
        {bytes({'A', 0xE9}), "Text", "A\xC3\xA9"},
        {bytes({0x0A}), "Hexa", "0A"},
        {bytes({0xFF, 0x00}), "Hexa", "00FF"},
        {bytes({0x34, 0x12}), "Hexa", "1234"},
        {bytes({0x78, 0x56, 0x34, 0x12}), "Hexa", "12345678"},
        {bytes({0x34, 0x12}), "Deci", "4660"},
        {bytes({0xFF}), "Deci", "255"},
        {bytes({0xFF}), "SignedDeci", "-1"},
        {bytes({0xFE, 0xFF}), "SignedDeci", "-2"},
        {bytes({0xFF, 0xFF, 0xFF, 0xFF}), "Deci", "4294967295"},
        {bytes({0xFF, 0xFF, 0xFF, 0x7F}), "SignedDeci", "2147483647"},
        {bytes({0x00, 0x00, 0xC0, 0x3F}), "Float", "1.5"},
        {bytes({0xDB, 0x0F, 0x49, 0x40}), "Float", "3.14159"},
        // Sizes and formats without a text.
        {bytes({1, 2, 3}), "Deci", ""},
        {QByteArray(8, '\1'), "Hexa", ""},
        {QByteArray(), "Deci", ""},
        {bytes({0, 0}), "Float", ""},
        {bytes({0x34, 0x12}), "hexa", ""},
        {bytes({0x34, 0x12}), "Octal", ""},
    };
    for (const auto& row : table)
        EXPECT_EQ(Utils::valueToString(row.value, QLatin1String(row.format)), QString::fromUtf8(row.text))
            << row.format << " " << row.value.toHex().constData();
    // A null and an empty QString compare equal, so the table cannot tell them apart and the null
    // result is checked by itself.
    EXPECT_TRUE(Utils::valueToString(QByteArray(), QStringLiteral("Text")).isNull());
}

TEST(UtilsRawValues, TextsToRawValues)
{
    // A number too big for its size is treated in two ways: 300 in one byte keeps the low byte,
    // 300 - 256 = 44, while 70000 in two unsigned bytes or 40000 in two signed ones writes 0. Text
    // that is no number also writes 0 and still counts as written. In Buffer the pair "zz" is
    // skipped, so four pairs give three bytes. Text is cut at the size and gets no closing zero.
    const struct {
        const char* text;
        const char* format;
        int size;
        int written;
        QByteArray bytes; // the destination, first filled with 0xEE
    } table[] = {
        {"300", "Deci", 1, 1, bytes({44})},
        {"4660", "Deci", 2, 2, bytes({0x34, 0x12})},
        {"70000", "Deci", 2, 2, bytes({0, 0})},
        {"x", "Deci", 4, 4, bytes({0, 0, 0, 0})},
        {"1234", "Hexa", 2, 2, bytes({0x34, 0x12})},
        {"12345678", "Hexa", 4, 4, bytes({0x78, 0x56, 0x34, 0x12})},
        {"-1", "SignedDeci", 1, 1, bytes({0xFF})},
        {"-2", "SignedDeci", 2, 2, bytes({0xFE, 0xFF})},
        {"40000", "SignedDeci", 2, 2, bytes({0, 0})},
        {"-2", "SignedDeci", 4, 4, bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {"1.5", "Float", 4, 4, bytes({0x00, 0x00, 0xC0, 0x3F})},
        {"0AFFzz1B", "Buffer", 4, 3, bytes({0x0A, 0xFF, 0x1B, 0xEE})},
        {"0A1B", "Buffer", 1, 1, bytes({0x0A})},
        {"abc", "Text", 5, 3, bytes({'a', 'b', 'c', 0xEE, 0xEE})},
        {"abcdef", "Text", 2, 2, bytes({'a', 'b'})},
        // Sizes and formats that write nothing.
        {"1", "Deci", 3, 0, bytes({0xEE, 0xEE, 0xEE})},
        {"1", "Float", 2, 0, bytes({0xEE, 0xEE})},
        {"1", "deci", 4, 0, bytes({0xEE, 0xEE, 0xEE, 0xEE})},
    };
    for (const auto& row : table) {
        // The 0xEE filling shows which bytes were left alone: "abc" in five bytes must end in EE
        // EE.
        QByteArray destination(row.size, '\xEE');
        EXPECT_EQ(
            Utils::stringToValue(destination.data(), row.size, QLatin1String(row.text), QLatin1String(row.format)),
            row.written)
            << row.text << " " << row.format;
        EXPECT_EQ(destination.toHex(), row.bytes.toHex()) << row.text << " " << row.format;
    }
    EXPECT_EQ(Utils::stringToValue(nullptr, 4, QStringLiteral("1"), QStringLiteral("Deci")), 0);

    // In place: a shared array is detached first, and a short text does not fill the array.
    const QByteArray original(8, 'z');
    QByteArray value = original;
    // False although the text was written: only 3 of the 8 bytes were filled, and the old bytes
    // stay behind them.
    EXPECT_FALSE(Utils::setValueFromString(value, QStringLiteral("abc"), QStringLiteral("Text")));
    EXPECT_EQ(value, QByteArray("abczzzzz"));
    EXPECT_EQ(original, QByteArray(8, 'z'));
    QByteArray number(2, '\0');
    EXPECT_TRUE(Utils::setValueFromString(number, QStringLiteral("4660"), QStringLiteral("Deci")));
    EXPECT_EQ(number, bytes({0x34, 0x12}));
}

TEST(UtilsRawValues, ByteDumpsAndLatin1Texts)
{
    // The separator stands between bytes only, never after the last one. A count of zero or less
    // gives an empty text.
    const unsigned char dump[] = {0x0A, 0x1B, 0xFF};
    EXPECT_EQ(Utils::getSHexDump(dump, 3, QLatin1Char(' ')), QStringLiteral("0A 1B FF"));
    EXPECT_EQ(Utils::getSHexDump(dump, 1, QLatin1Char(':')), QStringLiteral("0A"));
    EXPECT_EQ(Utils::getSHexDump(dump, 0, QLatin1Char(' ')), QString());
    EXPECT_EQ(Utils::getSHexDump(dump, -2, QLatin1Char(' ')), QString());
    const char latin1[] = {'A', 0, 'B', '\xE9', 0};
    // With a length given, zeros are skipped and reading goes on to that length: A, 0, B, 0xE9
    // gives three characters. With -1 the text ends at the first zero, which leaves "A", so such
    // input needs a closing zero.
    EXPECT_EQ(Utils::getLatin1WithoutNul(latin1, 4), QString::fromUtf8("AB\xC3\xA9"));
    EXPECT_EQ(Utils::getLatin1WithoutNul(latin1, -1), QStringLiteral("A"));
    EXPECT_EQ(Utils::getLatin1WithoutNul(latin1, 0), QString());
    EXPECT_EQ(Utils::getLatin1WithoutNul(nullptr, 3), QString());
}

TEST(UtilsRawValues, IntegerLists)
{
    // Empty parts are dropped but a part that is no number becomes 0, so "3,,5,x" gives three
    // values and not four.
    const OMList<int> parsed = Utils::parseIntList(QStringLiteral("3,,5,x"));
    EXPECT_EQ(std::vector<int>(parsed.begin(), parsed.end()), (std::vector<int>{3, 5, 0}));
    EXPECT_TRUE(Utils::parseIntList(QString()).isEmpty());
    EXPECT_EQ(Utils::joinList(OMList<unsigned int>{3, 5, 0}), QStringLiteral("3,5,0"));
    EXPECT_EQ(Utils::joinList(OMList<unsigned int>()), QString());

    // The answer is the lowest number of the closed range that is not used, or -1 when the range
    // is full or its first number is above its last. The rows at 2147483647 make sure that the
    // search ends at the largest int without counting past it.
    const struct {
        int first;
        int last;
        QList<int> used;
        int free;
    } table[] = {
        {1, 3, {1, 2, 3}, -1},
        {5, 4, {}, -1},
        {1, 3, {1, 3}, 2},
        {1, 3, {}, 1},
        {4, 4, {}, 4},
        {2147483646, 2147483647, {2147483646}, 2147483647},
        {2147483646, 2147483647, {2147483646, 2147483647}, -1},
    };
    for (const auto& row : table)
        EXPECT_EQ(Utils::getFirstFreeId(row.first, row.last, row.used), row.free) << row.first << " " << row.last;

    QList<int> list{5, 1, 5, 3};
    Utils::sortUnique(list);
    EXPECT_EQ(list, (QList<int>{1, 3, 5}));
}

TEST(UtilsRawValues, PsetNamesByNumber)
{
    PsetList psets;
    // Number 1 comes twice. The later entry replaces the earlier one, so three entries give two
    // names and 1 reads "Vis M8".
    const struct {
        int id;
        const char* name;
    } entries[] = {{1, "Vis M6"}, {2, "Schraube \xC3\xA4"}, {1, "Vis M8"}};
    for (const auto& entry : entries) {
        PsetInfo* info = psets.newItsPsetInfo();
        info->setIId(entry.id);
        info->setSDescription(OMString(entry.name));
    }
    const QHash<int, QString> names = Utils::getPsetNames(&psets);
    EXPECT_EQ(names.size(), 2);
    EXPECT_EQ(names.value(1), QStringLiteral("Vis M8"));
    EXPECT_EQ(names.value(2), QString::fromUtf8("Schraube \xC3\xA4"));
    EXPECT_TRUE(Utils::getPsetNames(nullptr).isEmpty());
}

TEST(UtilsRawValues, SmallValues)
{
    // Two zero sizes are replaced by halves rounded down, so 11 gives 5 and 5. Other sizes keep
    // their proportion and the second takes the rest: 10 split 1 to 2 gives 10 * 1 / 3 = 3, then
    // 10 - 3 = 7. Nothing changes when the total is 0 or already equals the sum, as with 4 and 1 +
    // 3.
    const struct {
        int total;
        int first;
        int second;
        bool changed;
        int newFirst;
        int newSecond;
    } table[] = {
        {10, 0, 0, true, 5, 5}, {11, 0, 0, true, 5, 5}, {100, 1, 3, true, 25, 75},
        {0, 1, 3, false, 1, 3}, {4, 1, 3, false, 1, 3}, {10, 1, 2, true, 3, 7},
    };
    for (const auto& row : table) {
        int first = row.first;
        int second = row.second;
        EXPECT_EQ(Utils::splitSizes(row.total, first, second), row.changed) << row.total;
        EXPECT_EQ(first, row.newFirst) << row.total;
        EXPECT_EQ(second, row.newSecond) << row.total;
    }
    // Both bounds can be drawn. Since the values are random, the loop checks the limits only and
    // not which values turn up.
    for (int i = 0; i < 50; ++i) {
        const int value = Utils::getRandomInRange(3, 5);
        EXPECT_TRUE(value >= 3 && value <= 5) << value;
    }
    EXPECT_EQ(Utils::getRandomInRange(5, 5), 5);
    // With the bounds the wrong way round the second argument comes back.
    EXPECT_EQ(Utils::getRandomInRange(7, 2), 2);
    // The range holds 2^32 values, more than an int can count. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const int wide = Utils::getRandomInRange(-2147483647 - 1, 2147483647);
    (void)wide; // the whole int range does not overflow
    EXPECT_EQ(Utils::pickTextIfEqual(2, QStringLiteral("same"), QStringLiteral("other"), 2), QStringLiteral("same"));
    EXPECT_EQ(Utils::pickTextIfEqual(2, QStringLiteral("same"), QStringLiteral("other"), 3), QStringLiteral("other"));
}

TEST(UtilsRawValues, PortNamesAndIdentifiers)
{
    // Windows opens ports from COM10 upwards only through the device prefix \\.\, so COM9 stays as
    // it is and COM10 gets the prefix. Names without a number after COM, and those of other
    // systems, pass unchanged.
    const struct {
        const char* port;
        const char* name;
    } ports[] = {{"COM9", "COM9"}, {"COM10", "\\\\.\\COM10"},        {"COM12", "\\\\.\\COM12"},
                 {"COMx", "COMx"}, {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"", ""}};
    for (const auto& row : ports)
        EXPECT_EQ(Utils::getCOMPortName(QLatin1String(row.port)), QLatin1String(row.name)) << row.port;
    // ASCII letters, digits and the underscore are accepted, with no digit in front. The accented
    // letter in the last row is refused although Unicode counts it as a letter.
    const struct {
        const char* text;
        bool valid;
    } identifiers[] = {{"_a1", true}, {"Zeta_9", true}, {"1a", false},         {"a-b", false},
                       {"", false},   {"a b", false},   {"caf\xC3\xA9", false}};
    for (const auto& row : identifiers)
        EXPECT_EQ(Utils::isValidIdentifier(QString::fromUtf8(row.text)), row.valid) << row.text;
}

TEST(UtilsRawValues, DatesAndTimeStamps)
{
    // The dates near today are built in this day/month/year order without leading zeros, relative
    // to the clock, so the rows stay right on whatever day they run.
    const QString format = QStringLiteral("d/M/yyyy");
    // An empty text is not before today, but a text that gives no date is: 31/2/2000 does not
    // exist and still answers true.
    const struct {
        QString date;
        bool before;
    } table[] = {
        {QString(), false},
        {QStringLiteral("31/2/2000"), true},
        {QStringLiteral("1/1/2000"), true},
        {QStringLiteral("someday"), true},
        {QDate::currentDate().addDays(-1).toString(format), true},
        {QDate::currentDate().addDays(1).toString(format), false},
        {QDate::currentDate().addYears(1).toString(format), false},
    };
    for (const auto& row : table)
        EXPECT_EQ(Utils::isDateBeforeToday(row.date), row.before) << row.date.toStdString();
    // The pattern has hyphens where a time usually has colons, which Windows does not allow in
    // file names.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}$"))
                    .match(Utils::getFileTimeStamp())
                    .hasMatch())
        << Utils::getFileTimeStamp().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}\\.\\d{3}$"))
                    .match(Utils::getTimeStampWithMs())
                    .hasMatch())
        << Utils::getTimeStampWithMs().toStdString();
}

} // namespace utilsrawvaluestest
