// The fields and records of the separated-value files: quoting, formula texts, numbers; and a file of hostile
// texts read back by an independent CSV reader.
#include "utils/CsvWriter.h"

#include "IndependentCsvReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace csvwritertest {

// Hostile texts of controllers, tools and users, and how each is read back from the file.
const struct {
    const char* name;
    const char* text;
    const char* field;
    const char* readBack;
} kCsvWriterCases[] = {
    {"plain", "Station 12", "Station 12", "Station 12"},
    {"empty", "", "", ""},
    {"separator", "a;b", "\"a;b\"", "a;b"},
    {"quote", "say \"hi\"", "\"say \"\"hi\"\"\"", "say \"hi\""},
    {"quote and separator", "\";", "\"\"\";\"", "\";"},
    {"line feed", "two\nlines", "\"two\nlines\"", "two\nlines"},
    {"carriage return inside", "a\rb", "\"a\rb\"", "a\rb"},
    {"comma", "a,b", "\"a,b\"", "a,b"},
    {"tab inside", "a\tb", "\"a\tb\"", "a\tb"},
    {"command formula", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
    {"plus formula", "+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
    {"at formula", "@SUM(A1:A9)", "'@SUM(A1:A9)", "'@SUM(A1:A9)"},
    {"hyperlink formula with separator", "=HYPERLINK(\"http://x\";\"y\")",
     "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"", "'=HYPERLINK(\"http://x\";\"y\")"},
    {"minus formula", "-2+3", "'-2+3", "'-2+3"},
    {"simple formula", "=1+1", "'=1+1", "'=1+1"},
    {"leading tab", "\tx", "\"'\tx\"", "'\tx"},
    {"leading carriage return", "\rx", "\"'\rx\"", "'\rx"},
    {"negative number", "-12.5", "-12.5", "-12.5"},
    {"negative decimal comma", "-12,5", "\"-12,5\"", "-12,5"},
    {"decimal comma", "11,75", "\"11,75\"", "11,75"},
    {"negative exponent", "-1.5e-05", "-1.5e-05", "-1.5e-05"},
    {"signed number", "+7", "+7", "+7"},
    {"dashes for no value", "---", "---", "---"},
    {"dash and text", "-x", "'-x", "'-x"},
    {"formula later in the text", "a=1+1", "a=1+1", "a=1+1"},
};

TEST(CsvWriter, FieldsOfHostileTexts)
{
    const CsvWriter writer;
    for (const auto& row : kCsvWriterCases)
        EXPECT_EQ(writer.field(QString::fromUtf8(row.text)), QString::fromUtf8(row.field)) << row.name;

    // The layouts that quote a field quote it always, with the same doubling and neutralising.
    EXPECT_EQ(writer.quotedField(QStringLiteral("WVW123")), "\"WVW123\"");
    EXPECT_EQ(writer.quotedField(QStringLiteral("\";=1")), "\"\"\";=1\"");
    EXPECT_EQ(writer.quotedField(QStringLiteral("=1+1")), "\"'=1+1\"");
    EXPECT_EQ(writer.quotedField(QString()), "\"\"");

    EXPECT_EQ(writer.terminatedRecord({"a", "b;c", ""}), "a;\"b;c\";;");
    EXPECT_EQ(writer.joinedRecord({"a", "b;c", ""}), "a;\"b;c\";");
    EXPECT_EQ(writer.terminatedRecord({}), "");

    // Another separator: the semicolon no longer quotes; the comma and the tab still do.
    const CsvWriter comma(QLatin1Char(','));
    EXPECT_EQ(comma.field(QStringLiteral("1,5")), "\"1,5\"");
    EXPECT_EQ(comma.field(QStringLiteral("a;b")), "a;b");
    const CsvWriter tab(QLatin1Char('\t'));
    EXPECT_EQ(tab.field(QStringLiteral("a;b")), "a;b");
    EXPECT_EQ(tab.field(QStringLiteral("1,5")), "\"1,5\"");
    // A fixed layout that keeps commas and tabs unquoted still quotes its own separator.
    const CsvWriter kept(QLatin1Char(';'), CsvWriter::OtherSeparators::Kept);
    EXPECT_EQ(kept.field(QStringLiteral("11,75")), "11,75");
    EXPECT_EQ(kept.field(QStringLiteral("a\tb")), "a\tb");
    EXPECT_EQ(kept.field(QStringLiteral("a;b")), "\"a;b\"");
}

TEST(CsvWriter, AnIndependentReaderReadsEveryTextWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CsvWriter writer;
    QStringList texts;
    for (const auto& row : kCsvWriterCases)
        texts << QString::fromUtf8(row.text);
    // Two records: every text in one field each, then every text quoted.
    QString content = writer.terminatedRecord(texts) + QLatin1Char('\n');
    for (const QString& text : texts)
        content += writer.quotedField(text) + writer.separator();
    content += QLatin1Char('\n');
    const QString path = folder.filePath(QStringLiteral("hostile.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    file.close();

    // Read with the file's separator alone, and as a spreadsheet's default import does, splitting at a comma and
    // a tab as well: one cell a field either way.
    for (const QString& separators : {QStringLiteral(";"), QStringLiteral(";,\t")}) {
        const IndependentCsvRead read = readCsvIndependently(path, separators);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        ASSERT_EQ(read.records.size(), 2);
        for (const QStringList& record : read.records) {
            // The terminating separator gives one empty cell more.
            ASSERT_EQ(record.size(), texts.size() + 1) << separators.toStdString();
            for (int i = 0; i < texts.size(); ++i)
                EXPECT_EQ(record.at(i), QString::fromUtf8(kCsvWriterCases[i].readBack))
                    << kCsvWriterCases[i].name << " read with " << separators.size() << " separators";
        }
        EXPECT_TRUE(read.formulaCells.isEmpty()) << read.formulaCells.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace csvwritertest
