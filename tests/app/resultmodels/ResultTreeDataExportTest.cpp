// The lines one result writes into the text exports, against golden files made from the fixture results (a
// two-spindle tightening, a single-spindle tightening of two steps, a loosening and a batch increment): the
// profile export's result and row lines, and the result-scan lines. Set KELVO_WRITE_GOLDEN to write a golden
// file that does not exist yet.
#include "ResultTreeDataFixtures.h"

#include "IndependentCsvReader.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>
#include <iterator>
#include <memory>

namespace resulttreedatatest {

QString exportTestGoldenPath(const QString& name)
{
    return QStringLiteral(KELVO_TEST_SOURCE_DIR "/golden/") + name;
}

// The golden file's text; written from actual when it does not exist and KELVO_WRITE_GOLDEN is set.
QString exportTestGolden(const QString& name, const QString& actual)
{
    const QString path = exportTestGoldenPath(name);
    QFile file(path);
    if (!file.exists() && std::getenv("KELVO_WRITE_GOLDEN") != nullptr && file.open(QIODevice::WriteOnly)) {
        file.write(actual.toUtf8());
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no golden file %1>").arg(path);
    return QString::fromUtf8(file.readAll());
}

QString exportTestCsv(const ResultTreeData& data, const QList<Enum_ProfileColumn>& columns)
{
    QString text;
    QTextStream stream(&text);
    data.exportCsv(stream, columns);
    stream.flush();
    return text;
}

QString exportTestScan(const ResultTreeData& data)
{
    QString text;
    QTextStream stream(&text);
    data.exportResultScan(stream);
    stream.flush();
    return text;
}

QList<Enum_ProfileColumn> exportTestColumns()
{
    QList<Enum_ProfileColumn> columns;
    for (const int column : {0,  1,  2,  4,  5,  6,  9,  10, 11, 12, 13, 14, 16, 17, 18, 21, 22, 23,
                             24, 25, 29, 30, 31, 34, 35, 36, 40, 49, 55, 56, 69, 70, 83, 85, 86, 95})
        columns << static_cast<Enum_ProfileColumn>(column);
    return columns;
}

class ResultTreeDataExportTest : public ResultTreeDataTestBase {
protected:
    void SetUp() override
    {
        ResultTreeDataTestBase::SetUp();
        // Fixed patterns, whatever the template's defaults are.
        settings->get()->changeDateFormat(QStringLiteral("dd/MM/yyyy"));
        settings->get()->changeTimeFormat(QStringLiteral("HH:mm:ss"));
        results = fixtureResults(records);
    }

    QList<ResultTreeData> results;
};

TEST_F(ResultTreeDataExportTest, ProfileLinesMatchTheGoldenFile)
{
    QString actual;
    for (const ResultTreeData& data : results)
        actual += exportTestCsv(data, exportTestColumns());
    EXPECT_EQ(actual, exportTestGolden(QStringLiteral("ResultTreeDataProfileLines.txt"), actual));

    // Layout 0 writes the result line, then every group's summary and step lines; layout 2 the summary and the
    // steps without result line; layout 1 the summary line alone.
    const QList<int> lineCounts{7, 3, 1, 1};
    for (int i = 0; i < results.size(); ++i)
        EXPECT_EQ(exportTestCsv(results[i], exportTestColumns()).count('\n'), lineCounts[i]) << i;
    // An empty column list gives empty lines.
    EXPECT_EQ(exportTestCsv(results[0], {}), QString(7, QLatin1Char('\n')));
    // Hidden lines are not written.
    ResultTreeData filtered = results[0];
    filtered.toolRows()[1].isVisible = false;
    filtered.updateDisplayedTools();
    EXPECT_EQ(exportTestCsv(filtered, exportTestColumns()).count('\n'), 6);
}

TEST_F(ResultTreeDataExportTest, ResultScanLinesMatchTheGoldenFile)
{
    QString actual;
    for (const ResultTreeData& data : results)
        actual += exportTestScan(data);
    EXPECT_EQ(actual, exportTestGolden(QStringLiteral("ResultTreeDataScanLines.txt"), actual));
    for (const QString& line : actual.split('\n', Qt::SkipEmptyParts))
        EXPECT_EQ(line.count(';'), 44) << line.toStdString();
    // Lines written: the two spindles, the single spindle; a loosening or batch line is no step line.
    const QList<int> counts{2, 1, 0, 0};
    for (int i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i].scannedToolCount(), counts[i]) << i;
}

TEST_F(ResultTreeDataExportTest, ResultScanFields)
{
    QString text;
    QTextStream stream(&text);
    results[0].exportResultScanLine(stream, results[0].toolRows().at(2));
    stream.flush();
    ASSERT_TRUE(text.endsWith(";\n"));
    const QStringList fields = text.chopped(2).split(';');
    ASSERT_EQ(fields.size(), 44);
    const QList<QPair<int, QString>> expected{
        {1, "1"},
        {2, "1"},
        {3, "8,125"},
        {4, "1"},
        // The angle's integer part.
        {5, "35"},
        {6, "1"},
        // The current and the rundown angle of the line, as their titles say.
        {7, "1,500"},
        {8, ""},
        {9, "0"},
        {10, "122"},
        {16, "\"2026-03-04\""},
        {17, "\"05:06:07\""},
        {18, "\"2\""},
        {19, "\"WVW123\""},
        {20, "\"\""},
        {21, "\"P-3\""},
        {23, "TOOL-0"},
        {24, "5"},
        {25, "Tq con / Ang mon"},
        {26, "1234"},
        {30, "1"},
        {31, "3"},
        {35, "12"},
        // A target of -1 is none.
        {38, ""},
        {36, "20,00"},
        {37, "29,00"},
        {39, "60"},
        {40, "121"},
        {41, "5,5"},
        {42, "1"},
        {43, "\"2025-12-01\""},
        {44, "\"08:09:10\""},
    };
    for (const auto& field : expected)
        EXPECT_EQ(fields.at(field.first - 1), field.second) << "field " << field.first;

    // The limits are those of the PSet's last step, also for a line of an earlier step.
    QString first;
    QTextStream firstStream(&first);
    results[0].exportResultScanLine(firstStream, results[0].toolRows().at(1));
    firstStream.flush();
    EXPECT_EQ(first.split(';').at(35), "20,00");

    // Strategy texts and codes by step control.
    const QList<std::tuple<int, QString, QString>> strategies{
        {0, "Tq con / Ang mon", "1"},
        {4, "Tq con / Ang mon", "1"},
        {5, "Tq con / Ang mon", "1"},
        {6, "Tq con / Ang mon", "1"},
        {7, "Tq con / Ang mon", "1"},
        {1, "Ang con / Tq mon", "3"},
        {2, "Tq con / Ang con (OR)", "10"},
        {3, "Tq con / Ang con (AND)", "2"},
        {8, "Not used", "13"},
        {-1, "Not used", "13"},
    };
    for (const auto& strategy : strategies) {
        ResultToolRow row = results[0].toolRows().at(2);
        row.stepControl = static_cast<qint8>(std::get<0>(strategy));
        QString line;
        QTextStream lineStream(&line);
        results[0].exportResultScanLine(lineStream, row);
        lineStream.flush();
        const QStringList parts = line.split(';');
        EXPECT_EQ(parts.at(24), std::get<1>(strategy)) << std::get<0>(strategy);
        EXPECT_EQ(parts.at(41), std::get<2>(strategy)) << std::get<0>(strategy);
    }
}

// A single loosening of general status -2: its line is the spindle's line, shown and written with its values.
TEST_F(ResultTreeDataExportTest, LooseningOfStatusMinusTwo)
{
    ResultTreeData loosening = results[2];
    ResultToolRow row = loosening.toolRows().at(0);
    row.spindleStatus = -2;
    const ResultTreeData data(&records.controller, loosening.commonResultData(), {row});
    ASSERT_EQ(data.displayedToolCount(), 1);
    ResultTreeData::IndexIdentifier line;
    line.iLevel = 1;
    EXPECT_EQ(data.data(line, 0, PROFILE_COL_TORQUE_TREND, Qt::DisplayRole, false, false), QVariant("30.50"));
    EXPECT_EQ(exportTestCsv(data, {PROFILE_COL_RESULT_NUMBER, PROFILE_COL_TORQUE_TREND}), "1236;30.50;\n");
}

TEST_F(ResultTreeDataExportTest, HiddenLastStepWritesNoScanLine)
{
    ResultTreeData data = results[0];
    data.toolRows()[2].isVisible = false;
    data.updateDisplayedTools();
    ASSERT_EQ(data.displayedToolCount(), 2);
    const QString text = exportTestScan(data);
    EXPECT_EQ(text.count('\n'), 1);
    // The file's count of result lines is the lines written.
    EXPECT_EQ(data.scannedToolCount(), 1);
    EXPECT_TRUE(text.contains("TOOL-1"));
    EXPECT_FALSE(text.contains("TOOL-0"));
}

TEST_F(ResultTreeDataExportTest, DecimalTextsTakeTheLocalesPoint)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CommonResultDataStruct common = results[0].commonResultData();
    const QList<QPair<QString, QString>> codes{
        {"12.5", "\"12,5\""}, {"1.2.3", "1.2.3"}, {"12.", "12."}, {".5", ".5"}, {"12", "12"}, {"a1.5", "a1.5"},
    };
    for (const auto& code : codes) {
        common.tightCodes[0] = code.first;
        const ResultTreeData data(&records.controller, common, results[0].toolRows().mid(0, 2));
        QString line;
        QTextStream stream(&line);
        data.exportResultTool(stream, {PROFILE_COL_IDENTIFIER_1, PROFILE_COL_RESULT_NUMBER}, data.toolRows().at(0));
        stream.flush();
        EXPECT_EQ(line, code.second + ";1234;\n") << code.first.toStdString();
    }
    // A formatted value is a text too; the result line writes its texts unchanged, a decimal comma quoted (one
    // cell also where a spreadsheet's import splits at commas).
    const ResultTreeData& data = results[0];
    QString line;
    QTextStream stream(&line);
    data.exportResultTool(stream, {PROFILE_COL_ANGLE_TREND, PROFILE_COL_TORQUE_TREND}, data.toolRows().at(0));
    data.exportResult(stream, {PROFILE_COL_IDENTIFIER_1});
    stream.flush();
    EXPECT_EQ(line, "\"35,7\";\"8,125\";\nWVW123;\n");
}

TEST_F(ResultTreeDataExportTest, MissingControllerRecord)
{
    const ResultTreeData data(nullptr, results[0].commonResultData(), results[0].toolRows());
    LogCapture log;
    QString line;
    QTextStream stream(&line);
    const QList<Enum_ProfileColumn> columns{PROFILE_COL_RESULT_NUMBER,   PROFILE_COL_CONTROLLER_ID,
                                            PROFILE_COL_CONTROLLER_TYPE, PROFILE_COL_SOFT_VERSION,
                                            PROFILE_COL_CONTROLLER_MAC,  PROFILE_COL_TIGHTENING_UNIT};
    data.exportResult(stream, columns);
    data.exportResultTool(stream, columns, data.toolRows().at(0));
    stream.flush();
    // The unit as the view gives it on the result line as on the row line.
    EXPECT_EQ(line, "1234;;;;;1 (Front axle);\n1234;;;;;1 (Front axle);\n");
    EXPECT_TRUE(log.contains("m_commonResultData->psCommonPath is NULL"));
}

// Writes text to path as UTF-8, as the export files are written.
void exportTestWrite(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Texts of controllers, tools and users that hold separators, quotes, line breaks and formula-leading text, by
// the column that shows them, and how an independent reader reads each back.
struct HostileText {
    Enum_ProfileColumn column;
    const char* text;
    const char* readBack;
};

const HostileText kHostileTexts[] = {
    {PROFILE_COL_CONTROLLER_NAME, "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
    {PROFILE_COL_FACTORY, "+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
    {PROFILE_COL_STATION, "@SUM(A1,A9)", "'@SUM(A1,A9)"},
    {PROFILE_COL_ASSEMBLY_LINE, "=HYPERLINK(\"http://x\";\"y\")", "'=HYPERLINK(\"http://x\";\"y\")"},
    {PROFILE_COL_CONTROLLER_MAC, "=1+1", "'=1+1"},
    {PROFILE_COL_SOFT_VERSION, "3;2\"1", "3;2\"1"},
    {PROFILE_COL_IDENTIFIER_1, "VIN\";", "VIN\";"},
    {PROFILE_COL_IDENTIFIER_2, "two\nlines", "two\nlines"},
    {PROFILE_COL_IDENTIFIER_3, "\ttab", "'\ttab"},
    {PROFILE_COL_IDENTIFIER_4, "cr\r-\rcr", "cr\r-\rcr"},
    {PROFILE_COL_TEXT_17, "-2+3", "'-2+3"},
    {PROFILE_COL_PSET_NAME, "Nuts, M8; \"M8\"\r\n=2", "Nuts, M8; \"M8\"\r\n=2"},
    {PROFILE_COL_CONTROLLER_SERIAL, "-42", "-42"},
    {PROFILE_COL_CONTROLLER_IP, "", ""},
};

class ResultTreeDataHostileExportTest : public ResultTreeDataExportTest {
protected:
    void SetUp() override
    {
        ResultTreeDataExportTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ControllerDataStruct& controller = records.controller;
        CommonResultDataStruct common = results[0].commonResultData();
        for (const HostileText& hostile : kHostileTexts) {
            const QString text = QString::fromUtf8(hostile.text);
            switch (hostile.column) {
            case PROFILE_COL_CONTROLLER_NAME:
                controller.name = text;
                break;
            case PROFILE_COL_FACTORY:
                controller.factory = text;
                break;
            case PROFILE_COL_STATION:
                controller.workingArea = text;
                break;
            case PROFILE_COL_ASSEMBLY_LINE:
                controller.assemblyLine = text;
                break;
            case PROFILE_COL_CONTROLLER_MAC:
                controller.mac = text;
                break;
            case PROFILE_COL_SOFT_VERSION:
                controller.softVersion = text;
                break;
            case PROFILE_COL_CONTROLLER_IP:
                controller.ip = text;
                break;
            case PROFILE_COL_TEXT_17:
                common.unitName = text;
                break;
            case PROFILE_COL_PSET_NAME:
                records.pset.name = text;
                break;
            case PROFILE_COL_CONTROLLER_SERIAL:
                common.controllerSerial = text;
                break;
            default:
                common.tightCodes[hostile.column - PROFILE_COL_IDENTIFIER_1] = text;
                break;
            }
        }
        common.mapToolData[0].toolSerialNumber = QStringLiteral("=TOOL()");
        common.mapToolData[1].toolSerialNumber = QStringLiteral("-7.5");
        hostile = std::make_unique<ResultTreeData>(&records.controller, common, results[0].toolRows());
    }

    QTemporaryDir folder;
    std::unique_ptr<ResultTreeData> hostile;
};

// The profile export of one result of seven lines: seven records of one cell per column (and the empty one
// after the last separator), every text whole, no cell that a spreadsheet would take for a formula.
TEST_F(ResultTreeDataHostileExportTest, ProfileLinesReadBackWhole)
{
    QList<Enum_ProfileColumn> columns;
    for (const HostileText& text : kHostileTexts)
        columns << text.column;
    columns << PROFILE_COL_TOOL << PROFILE_COL_TIGHTENING_UNIT << PROFILE_COL_RESULT_STATUS << PROFILE_COL_STEP
            << PROFILE_COL_TORQUE_TREND;
    const QString path = folder.filePath(QStringLiteral("profile.csv"));
    exportTestWrite(path, exportTestCsv(*hostile, columns));

    // Read with the separator alone and as a spreadsheet's default import reads, at commas and tabs as well.
    for (const QString& separators : {QStringLiteral(";"), QStringLiteral(";,\t")}) {
        SCOPED_TRACE(separators.size());
        const IndependentCsvRead read = readCsvIndependently(path, separators);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        ASSERT_EQ(read.records.size(), 7);
        const int count = static_cast<int>(std::size(kHostileTexts));
        for (int line = 0; line < read.records.size(); ++line) {
            const QStringList& record = read.records.at(line);
            ASSERT_EQ(record.size(), columns.size() + 1) << line;
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(record.at(i), QString::fromUtf8(kHostileTexts[i].readBack))
                    << "line " << line << " column " << kHostileTexts[i].column;
            if (line > 0) {
                EXPECT_TRUE(record.at(count) == "'=TOOL()" || record.at(count) == "-7.5")
                    << record.at(count).toStdString();
            }
            // The unit as the view gives it, on the result line as on the rows; the step without a leading blank.
            EXPECT_EQ(record.at(count + 1), "1 (-2+3)") << line;
            EXPECT_EQ(record.at(count + 2), "<QObject:DCT_MOT_OK>") << line;
            EXPECT_FALSE(record.at(count + 3).startsWith(QLatin1Char(' '))) << line;
        }
        EXPECT_TRUE(read.formulaCells.isEmpty()) << read.formulaCells.join(QStringLiteral(" | ")).toStdString();
    }
}

// The result scan of the same result: one record of 44 fields (and the empty one) per tool group, the quoted
// identifiers whole with their quotes, the tool serial number neutralised.
TEST_F(ResultTreeDataHostileExportTest, ResultScanLinesReadBackWhole)
{
    const QString path = folder.filePath(QStringLiteral("scan.csv"));
    exportTestWrite(path, exportTestScan(*hostile));

    const IndependentCsvRead read = readCsvIndependently(path);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.records.size(), 2);
    for (const QStringList& record : read.records) {
        ASSERT_EQ(record.size(), 45);
        EXPECT_EQ(record.at(18), "VIN\";");
        EXPECT_EQ(record.at(19), "two\nlines");
        EXPECT_EQ(record.at(20), "'\ttab");
        EXPECT_EQ(record.at(21), "cr\r-\rcr");
    }
    EXPECT_EQ(read.records.at(0).at(22), "'=TOOL()");
    EXPECT_EQ(read.records.at(1).at(22), "-7.5");
    EXPECT_TRUE(read.formulaCells.isEmpty()) << read.formulaCells.join(QStringLiteral(" | ")).toStdString();
}

} // namespace resulttreedatatest
