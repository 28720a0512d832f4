// The cells of the result lines per profile column and role: display texts, icons, user values, tool tips,
// colours and check states of a row line, and the cells of the result line and of a tool-group line without
// summary line. Dictionary texts read as their context and key.
#include "ResultTreeDataFixtures.h"

#include "LogCapture.h"

#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>

namespace resulttreedatatest {

using Identifier = ResultTreeData::IndexIdentifier;

// The picture of an icon cell, for comparison with the picture of a resource path.
QImage cellsTestPicture(const QVariant& icon)
{
    // A cell without an icon gives a null image. Two null images compare equal, so the Icons test
    // checks the validity of the cell and the existence of the resource before it compares
    // pictures.
    if (!icon.canConvert<QIcon>())
        return QImage();
    // QIcon has no comparison of its own, so the pixels are compared. Both sides have to be
    // rendered at the same size, hence the 16 by 16 here and in the expected pictures.
    return qvariant_cast<QIcon>(icon).pixmap(16, 16).toImage();
}

// Each test gets freshly built results and reads their lines through the two accessors. A test
// that needs other data copies a line and points the copy's psCommonResultPart at a local common
// part, which leaves the shared results as they were. That local has to live as long as the copied
// line is used.
class ResultTreeDataCellsTest : public ResultTreeDataTestBase {
protected:
    // The base class is set up first, because the results are built from the records and must not
    // be made before the base is ready.
    void SetUp() override
    {
        ResultTreeDataTestBase::SetUp();
        results = fixtureResults(records);
    }
    // The step 2 line of spindle 0 of the two-spindle tightening.
    const ResultToolRow& stepLine() const { return results.at(0).toolRows().at(2); }
    // The first line of the first result, expected to carry the summary background and the curve
    // check box. Like stepLine() it returns a reference into results, so the list must not be
    // changed while a test holds it.
    const ResultToolRow& summaryLine() const { return results.at(0).toolRows().at(0); }

    // Owns the lines that stepLine() and summaryLine() refer to.
    QList<ResultTreeData> results;
};

// Checks the display text of one step line column by column, then changes a copy of its common
// part to reach the cases of a missing unit name and of negative numbers.
TEST_F(ResultTreeDataCellsTest, RowDisplayTexts)
{
    // Date and time are formatted with the formats from the settings, so the expected texts follow
    // whatever format is configured. The combined column is expected to be the two texts joined by
    // one space.
    const QString date = QDate(2026, 3, 4).toString(settings->get()->getDateFormat());
    const QString time = QTime(5, 6, 7).toString(settings->get()->getTimeFormat());
    // An empty expected date would make the comparisons below say nothing about the date, so the
    // test stops here in that case.
    ASSERT_FALSE(date.isEmpty());
    // An invalid QVariant means that the column has no text at all, which differs from an empty
    // text: the torque offset is expected to be valid and empty, the second identifier to be
    // invalid. The spindle is shown counted from 1, so the line of spindle 0 reads 1.
    const QList<QPair<int, QVariant>> cases{
        {PROFILE_COL_RESULT_NUMBER, 1234},
        {PROFILE_COL_RESULT_DATE, date},
        {PROFILE_COL_RESULT_TIME, time},
        {PROFILE_COL_RESULT_DATE_TIME, date + " " + time},
        {PROFILE_COL_RESULT_TYPE, QVariant()},
        {PROFILE_COL_RESULT_STATUS, QVariant()},
        {PROFILE_COL_FACTORY, "Plant 1"},
        {PROFILE_COL_ASSEMBLY_LINE, "Line A"},
        {PROFILE_COL_STATION, "Area 2"},
        {PROFILE_COL_CONTROLLER_NAME, "Station 12"},
        {PROFILE_COL_CONTROLLER_ID, QVariant()},
        {PROFILE_COL_CONTROLLER_TYPE, QVariant()},
        {PROFILE_COL_SOFT_VERSION, QVariant()},
        {PROFILE_COL_CONTROLLER_MAC, "00:11:22:33:44:55"},
        {PROFILE_COL_CONTROLLER_SERIAL, "SN-42"},
        {PROFILE_COL_CONTROLLER_IP, "10.0.0.5"},
        {PROFILE_COL_TIGHTENING_UNIT, "1 (Front axle)"},
        {PROFILE_COL_TEXT_17, "Front axle"},
        {PROFILE_COL_AP_NUMBER, 3},
        {PROFILE_COL_PSET_NUMBER, 5},
        {PROFILE_COL_PSET_NAME, "Wheel nuts"},
        {PROFILE_COL_STEP, "2 / 2"},
        {PROFILE_COL_SPINDLE, 1},
        {PROFILE_COL_TOOL, "TOOL-0"},
        {PROFILE_COL_TEXT_26, "tool comment 0"},
        {PROFILE_COL_TEXT_27, "CABLE-0"},
        {PROFILE_COL_TEXT_28, "cable comment 0"},
        {PROFILE_COL_STEP_STATUS, QVariant()},
        {PROFILE_COL_TOOL_STATUS, QVariant()},
        {PROFILE_COL_INFORMATION, Utils::getSStopSource(2)},
        {PROFILE_COL_STEP_CONTROL, 0},
        {PROFILE_COL_STEP_STRATEGY, 1},
        {PROFILE_COL_BATCH_COUNT, 2},
        {PROFILE_COL_ANGLE_TREND, "35.7"},
        {PROFILE_COL_TORQUE_TREND, "8.125"},
        // No additional sensor: no value.
        {PROFILE_COL_ADDITIONAL_ANGLE_TREND, QVariant()},
        {PROFILE_COL_CONTROLLING_TRANSDUCER, "<Utils:DCT_MOT_EMBEDDED_SENSOR_SZ_15>"},
        {PROFILE_COL_CURRENT_TREND, "1.500"},
        {PROFILE_COL_RUNDOWN_ANGLE_TREND, "122.5"},
        // The limits of step 2 of tool 0.
        {PROFILE_COL_ANGLE_MIN, "60.0"},
        {PROFILE_COL_TORQUE_MIN, "20.00"},
        {PROFILE_COL_CURRENT_MIN, "2.500"},
        {PROFILE_COL_ANGLE2VS1_MIN, "---"},
        {PROFILE_COL_RUNDOWN_ANGLE_MIN, "100.0"},
        {PROFILE_COL_ANGLE_MAX, "121.0"},
        {PROFILE_COL_TORQUE_MAX, "29.00"},
        {PROFILE_COL_CURRENT_MAX, "5.000"},
        {PROFILE_COL_RUNDOWN_ANGLE_MAX, "900.0"},
        {PROFILE_COL_TORQUE_OFFSET, ""},
        {PROFILE_COL_LAST_STEP, QVariant()},
        {PROFILE_COL_IDENTIFIER_1, "WVW123"},
        {PROFILE_COL_IDENTIFIER_2, QVariant()},
        {PROFILE_COL_IDENTIFIER_3, "P-3"},
        {PROFILE_COL_CURVES_SELECTION, QVariant()},
    };
    for (const auto& c : cases) {
        const Enum_ProfileColumn column = static_cast<Enum_ProfileColumn>(c.first);
        const QVariant value = ResultTreeData::displayData(column, stepLine());
        // Validity is compared separately because toString() gives an empty string both for an
        // invalid value and for an empty text. The texts are then compared as strings, so a number
        // matches whether the cell holds it as a number or as text.
        EXPECT_EQ(value.isValid(), c.second.isValid()) << "column " << c.first;
        if (c.second.isValid()) {
            EXPECT_EQ(value.toString(), c.second.toString()) << "column " << c.first;
        }
    }
    // Column 16 without a unit name is the unit counted from 1; nothing for a negative unit.
    CommonResultDataStruct common = results.at(0).commonResultData();
    // The copied line points at the local common part, so each later change to common is seen
    // through row without setting the pointer again.
    ResultToolRow row = stepLine();
    row.psCommonResultPart = &common;
    common.unitName.clear();
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_TIGHTENING_UNIT, row), QVariant(1));
    common.tuId = -1;
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_TIGHTENING_UNIT, row).isValid());
    // A negative number is expected to leave the cell of a row line empty. The line of a tool
    // group shows the same -1, as the ResultAndToolLines test checks.
    common.apId = -1;
    common.cycleId = -1;
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_AP_NUMBER, row).isValid());
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_PSET_NUMBER, row).isValid());
}

// The step column has a display text and a user value that differ on purpose in some cases, so
// both are checked for the same line.
TEST_F(ResultTreeDataCellsTest, StepColumn)
{
    struct Case {
        const char* name;
        int resultType;
        int rowType;
        int unitType;
        bool pset;
        QVariant display;
        QVariant user;
    };
    // The line is step 3 throughout, and the second number is the step count of the PSet: with two
    // steps it reads "3 / 2", so the step is not limited to the count. Without a PSet the count
    // reads "--", except that unit types 4 and 11 display "3 / 1" while the user value stays "3 /
    // --". The batch kinds display nothing but keep their user value.
    const QList<Case> cases{
        {"PSet of two steps", 1, 1, 0, true, "3 / 2", "3 / 2"},
        {"no PSet", 1, 1, 0, false, "3 / --", "3 / --"},
        {"no PSet, unit type 4", 1, 1, 4, false, "3 / 1", "3 / --"},
        {"no PSet, unit type 11", 1, 1, 11, false, "3 / 1", "3 / --"},
        {"loosening without PSet", 2, 2, 0, false, QVariant(), QVariant()},
        {"batch increment", 3, 3, 0, true, QVariant(), "3 / 2"},
        {"batch decrement", 4, 4, 0, true, QVariant(), "3 / 2"},
    };
    for (const Case& c : cases) {
        // A null PSet pointer gives a common part without a PSet, which is what the cases with
        // "--" need.
        CommonResultDataStruct common = tighteningCommon(c.pset ? &records.pset : nullptr);
        common.resultType = static_cast<qint8>(c.resultType);
        common.unitType = c.unitType;
        ResultToolRow row = tighteningRow(0, 3, false, 1.0, 1.0);
        // The kind is set on the line and on the common part alike, since a case stands for a line
        // of that kind within a result of that kind.
        row.rowType = c.rowType;
        row.psCommonResultPart = &common;
        EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_STEP, row), c.display) << c.name;
        EXPECT_EQ(ResultTreeData::userData(PROFILE_COL_STEP, row), c.user) << c.name;
    }
    // Without a common part nothing, logged.
    LogCapture log;
    // This line is used as it is built, with no common part set. The log capture has to exist
    // before the calls below, otherwise their message would be missed.
    const ResultToolRow orphan = tighteningRow(0, 3, false, 1.0, 1.0);
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_STEP, orphan).isValid());
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_RESULT_NUMBER, orphan).isValid());
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_TORQUE_TREND, orphan).isValid());
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_TORQUE_MIN, orphan).isValid());
    EXPECT_TRUE(log.contains("row.psCommonResultPart is NULL"));
}

// A limit column is shown when its own line's value of the same monitoring index is shown, whichever value
// column any line displayed before.
TEST_F(ResultTreeDataCellsTest, LimitFollowsItsOwnLinesValue)
{
    // A line with an angle and a line without an additional-sensor angle: the angle limit of the first line is
    // shown right after the second line's empty value column ...
    ASSERT_FALSE(ResultTreeData::displayData(PROFILE_COL_ADDITIONAL_ANGLE_TREND, summaryLine()).isValid());
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_ANGLE_MIN, stepLine()).toString(), "60.0");
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_TORQUE_MAX, stepLine()).toString(), "29.00");
    // ... and a limit whose own value is missing reads "---" right after a shown value of another column.
    ASSERT_TRUE(ResultTreeData::displayData(PROFILE_COL_ANGLE_TREND, stepLine()).isValid());
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_ANGLE2PART1_MIN, stepLine()).toString(), "---");
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_TIME_MAX, stepLine()).toString(), "---");
    // Limits read the same in any order of the columns and of the lines.
    const QList<int> columns{PROFILE_COL_ANGLE_MIN, PROFILE_COL_CURRENT_MAX, PROFILE_COL_ANGLE2VS1_MAX,
                             PROFILE_COL_RUNDOWN_ANGLE_MIN};
    QStringList forwards;
    QStringList backwards;
    for (const int column : columns)
        forwards << ResultTreeData::displayData(static_cast<Enum_ProfileColumn>(column), stepLine()).toString();
    // Reads the columns from last to first and puts each text at the front, so that the finished
    // list is in the same order as forwards. The first round adds "100.0", the second puts "---"
    // before it, and so on up to "60.0".
    for (int i = columns.size() - 1; i >= 0; --i) {
        // The returned value is dropped on purpose. The call puts an empty value column of another
        // line between two limit reads, so a limit that depended on the column displayed last
        // would come out differently in backwards.
        ResultTreeData::displayData(PROFILE_COL_ADDITIONAL_TORQUE_TREND, summaryLine());
        backwards.prepend(
            ResultTreeData::displayData(static_cast<Enum_ProfileColumn>(columns[i]), stepLine()).toString());
    }
    EXPECT_EQ(forwards, (QStringList{"60.0", "5.000", "---", "100.0"}));
    EXPECT_EQ(backwards, forwards);

    // The angle limits of the strategies 5, 6, 7 and 9 read "---"; the other limits do not.
    for (const int strategy : {5, 6, 7, 9}) {
        // Works on a copy, because the strategy is changed and the lines of results are shared
        // within the test. The torque limit is checked as well to show that the strategy affects
        // the angle limit and not the whole line.
        ResultToolRow row = stepLine();
        row.stepStrategy = static_cast<qint8>(strategy);
        EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_ANGLE_MAX, row).toString(), "---") << strategy;
        EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_TORQUE_MAX, row).toString(), "29.00") << strategy;
    }
    // Without the PSet's limits for the line's step and tool the limit is empty.
    ResultToolRow other = stepLine();
    // The PSet has two steps, so step 3 has no limits. The cell is then invalid, not "---", which
    // stands for a limit whose own value is missing.
    other.step = 3;
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_ANGLE_MIN, other).isValid());
}

// First formats given values directly, then reads the line's own values through displayData()
// under the unit types, the strategy and the result type that suppress values.
TEST_F(ResultTreeDataCellsTest, MonitoringTexts)
{
    struct Case {
        int unitType;
        int strategy;
        int column;
        double value;
        QString text;
    };
    // The number of decimals falls as the value grows: 8.125 stays "8.125", 45.5 becomes "45.50",
    // 123.456 becomes "123.46" and the angle 1234.6 becomes "1235". A negative angle or torque
    // reads "---", but a torque rate may be negative and reads "-2.000". A torque offset of zero
    // gives an empty text.
    const QList<Case> cases{
        {0, 1, PROFILE_COL_ANGLE_TREND, 35.7, "35.7"},
        {0, 1, PROFILE_COL_ANGLE_TREND, 1234.6, "1235"},
        {0, 1, PROFILE_COL_ANGLE_TREND, -1.0, "---"},
        {0, 1, PROFILE_COL_TORQUE_TREND, -0.5, "---"},
        {0, 1, PROFILE_COL_TORQUE_TREND, 8.125, "8.125"},
        {0, 1, PROFILE_COL_TORQUE_TREND, 45.5, "45.50"},
        {0, 1, PROFILE_COL_TORQUE_RATE_TREND, -2.0, "-2.000"},
        {0, 1, PROFILE_COL_CURRENT_TREND, 1.5, "1.500"},
        {0, 1, PROFILE_COL_TIME_TREND, 0.25, "0.250"},
        {0, 1, PROFILE_COL_TIME_TREND, 123.456, "123.46"},
        {0, 1, PROFILE_COL_PULSE_TREND, 7.0, "7"},
        {0, 1, PROFILE_COL_TORQUE_OFFSET, 0.0, ""},
        {0, 1, PROFILE_COL_TORQUE_OFFSET, 0.125, "0.125"},
        {9, 1, PROFILE_COL_ANGLE_TREND, 35.7, "---"},
        {4, 1, PROFILE_COL_TORQUE_OFFSET, 0.125, "---"},
        {8, 1, PROFILE_COL_CURRENT_TREND, 1.5, "1.500"},
        {8, 11, PROFILE_COL_ANGLE_TREND, 35.7, "35.7"},
        {8, 11, PROFILE_COL_ADDITIONAL_TORQUE_TREND, 2.5, "2.500"},
        {8, 11, PROFILE_COL_CURRENT_TREND, 1.5, "---"},
    };
    for (const Case& c : cases) {
        CommonResultDataStruct common = tighteningCommon(&records.pset);
        common.unitType = c.unitType;
        ResultToolRow row = stepLine();
        row.stepStrategy = static_cast<qint8>(c.strategy);
        row.psCommonResultPart = &common;
        // The value comes from the case and not from the line. The line brings the strategy and,
        // through its common part, the unit type.
        EXPECT_EQ(ResultTreeData::formatMonitoringValue(static_cast<Enum_ProfileColumn>(c.column), c.value, row),
                  c.text)
            << c.unitType << "/" << c.strategy << " column " << c.column << " value " << c.value;
    }

    // Unit type 8 with strategy 11: only the angle, the torques and the sensor show; columns without a value
    // read "---" too. Unit type 9: every value reads "---". The batch kinds: the values read "---".
    CommonResultDataStruct common = tighteningCommon(&records.pset);
    // One line and one common part serve all the checks that follow, so each block depends on what
    // the block before it has left set.
    ResultToolRow row = stepLine();
    row.psCommonResultPart = &common;
    common.unitType = 8;
    row.stepStrategy = 11;
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_ANGLE_TREND, row).toString(), "35.7");
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_TORQUE_TREND, row).toString(), "8.125");
    // The line has no additional sensor, so this cell is normally invalid. Here it reads "---",
    // whereas with unit type 9 below it stays invalid.
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_ADDITIONAL_ANGLE_TREND, row).toString(), "---");
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_LAST_STEP, row).toString(), "---");
    // The batch count is not a monitoring value and keeps its number under this unit type and
    // strategy.
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_BATCH_COUNT, row).toString(), "2");
    common.unitType = 9;
    // The strategy goes back to 1, so that the "---" below comes from the unit type alone.
    row.stepStrategy = 1;
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_ANGLE_TREND, row).toString(), "---");
    EXPECT_FALSE(ResultTreeData::displayData(PROFILE_COL_ADDITIONAL_ANGLE_TREND, row).isValid());
    // The unit type is reset before the result type becomes a batch increment, so that the last
    // check depends on the result type only.
    common.unitType = 0;
    common.resultType = 3;
    EXPECT_EQ(ResultTreeData::displayData(PROFILE_COL_ADDITIONAL_ANGLE_TREND, row).toString(), "---");

    // The monitoring index of the limit columns.
    const QList<QPair<int, int>> indexes{{55, 0},  {69, 0}, {56, 1},  {70, 1},  {57, 5},  {71, 5}, {58, 6},
                                         {68, 16}, {72, 6}, {82, 16}, {54, 20}, {83, 20}, {0, 20}};
    // The lower and the upper limit of one value share an index and lie 14 columns apart in the
    // pairs listed: 55 and 69 both give 0, 58 and 72 both give 6. Columns that are no limit
    // columns, such as 54, 83 and 0, give 20.
    for (const auto& index : indexes)
        EXPECT_EQ(ResultTreeData::monitoringIndexOfLimitColumn(index.first), index.second) << index.first;
}

// Sends each case through the row line, the result line and the tool-group line, as the three take
// their icons from different functions and may differ, then checks the status icons and the
// missing pointers.
TEST_F(ResultTreeDataCellsTest, Icons)
{
    struct Case {
        const char* name;
        int column;
        int resultType;
        int status;
        int controllerType;
        bool workgroup;
        // resource path; empty for no icon
        QString rowIcon;
        QString resultLineIcon;
    };
    const QString none;
    const QString nok = ":/img/icones/nok.png";
    // An unlisted controller type such as 5 is expected to fall back to the unknown icon, and a
    // workgroup shows its own icon whatever the type is. A loosening has no status icon even with
    // a negative status.
    const QList<Case> cases{
        {"tightening", 4, 1, 1, 3, false, ":/img/icones/tightening_with_arrow.png",
         ":/img/icones/tightening_with_arrow.png"},
        {"loosening", 4, 2, 1, 3, false, ":/img/icones/loosening.png", ":/img/icones/loosening.png"},
        {"batch increment", 4, 3, 3, 3, false, ":/img/icones/batchIncrement.png", ":/img/icones/batchIncrement.png"},
        {"batch decrement", 4, 4, 4, 3, false, ":/img/icones/batchDecrement.png", ":/img/icones/batchDecrement.png"},
        {"batch abort", 4, 5, 1, 3, false, none, none},
        {"OK", 5, 1, 1, 3, false, ":/img/icones/ok.png", ":/img/icones/ok.png"},
        {"NOK", 5, 1, -1, 3, false, nok, nok},
        // The row line of a batch shows no NOK icon, the result line does.
        {"NOK batch increment", 5, 3, -1, 3, false, none, nok},
        {"NOK batch reset", 5, 6, -1, 3, false, none, nok},
        {"loosening status", 5, 2, -2, 3, false, none, none},
        {"type 0", 11, 1, 1, 0, false, ":/img/icones/Kelvofunction.png", ":/img/icones/Kelvofunction.png"},
        {"type 1", 11, 1, 1, 1, false, ":/img/icones/Kelvovision.png", ":/img/icones/Kelvovision.png"},
        {"type 2", 11, 1, 1, 2, false, ":/img/icones/twinKelvo.png", ":/img/icones/twinKelvo.png"},
        {"type 3", 11, 1, 1, 3, false, ":/img/icones/kelvo3Node.png", ":/img/icones/kelvo3Node.png"},
        {"type 4", 11, 1, 1, 4, false, ":/img/icones/SarnetW.png", ":/img/icones/SarnetW.png"},
        {"type 6", 11, 1, 1, 6, false, ":/img/icones/Sarnet.png", ":/img/icones/Sarnet.png"},
        {"type 7", 11, 1, 1, 7, false, ":/img/icones/kelvo3Essential.png", ":/img/icones/kelvo3Essential.png"},
        {"type 8", 11, 1, 1, 8, false, ":/img/icones/OrvikFM-X.png", ":/img/icones/OrvikFM-X.png"},
        {"type 9", 11, 1, 1, 9, false, ":/img/icones/SarnetSolo.png", ":/img/icones/SarnetSolo.png"},
        {"type 50", 11, 1, 1, 50, false, ":/img/icones/Tamsel.png", ":/img/icones/Tamsel.png"},
        {"type 51", 11, 1, 1, 51, false, ":/img/icones/Tamsel.png", ":/img/icones/Tamsel.png"},
        {"type 5", 11, 1, 1, 5, false, ":/img/icones/KelvoUnknown.png", ":/img/icones/KelvoUnknown.png"},
        {"workgroup", 11, 1, 1, 3, true, ":/img/icones/workgroup.png", ":/img/icones/workgroup.png"},
        {"no icon column", 0, 1, 1, 3, false, none, none},
    };
    for (const Case& c : cases) {
        // The controller record is copied, so changing its type does not touch the records. The
        // copy, the common part and the line live in the same loop pass, which keeps the chain of
        // pointers between them valid.
        ControllerDataStruct controller = records.controller;
        controller.type = static_cast<quint8>(c.controllerType);
        controller.isWorkgroup = c.workgroup;
        CommonResultDataStruct common = tighteningCommon(&records.pset);
        common.resultType = static_cast<qint8>(c.resultType);
        common.generalStatus = static_cast<qint8>(c.status);
        // The link to the controller is set for every case, not only for the controller type
        // column, because the icons of a row line are refused without it.
        common.psCommonPath = &controller;
        ResultToolRow row = summaryLine();
        row.psCommonResultPart = &common;
        const Enum_ProfileColumn column = static_cast<Enum_ProfileColumn>(c.column);
        const QVariant rowIcon = ResultTreeData::decorationData(column, row);
        const QVariant resultIcon = ResultTreeData::commonData(column, Qt::DecorationRole, common);
        const QVariant toolLineIcon = ResultTreeData::data(column, Qt::DecorationRole, 0, common, false);
        // A misspelt or missing resource would give a null picture on the expected side, which
        // could match an equally empty cell. The check stops the test before such a comparison.
        // Empty paths mean no icon and are skipped.
        for (const QString& path : {c.rowIcon, c.resultLineIcon}) {
            if (!path.isEmpty()) {
                ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
            }
        }
        EXPECT_EQ(rowIcon.isValid(), !c.rowIcon.isEmpty()) << c.name;
        EXPECT_EQ(resultIcon.isValid(), !c.resultLineIcon.isEmpty()) << c.name;
        if (!c.rowIcon.isEmpty()) {
            EXPECT_EQ(cellsTestPicture(rowIcon), QIcon(c.rowIcon).pixmap(16, 16).toImage()) << c.name;
        }
        if (!c.resultLineIcon.isEmpty()) {
            EXPECT_EQ(cellsTestPicture(resultIcon), QIcon(c.resultLineIcon).pixmap(16, 16).toImage()) << c.name;
            // The tool-group line has no expected path of its own; it has to show the same picture
            // as the result line.
            EXPECT_EQ(cellsTestPicture(toolLineIcon), QIcon(c.resultLineIcon).pixmap(16, 16).toImage()) << c.name;
        }
    }

    // Step and spindle status icons of the lines.
    const QList<std::tuple<int, int, QString>> statuses{
        {PROFILE_COL_STEP_STATUS, -1, ":/img/icones/step.png"},
        {PROFILE_COL_STEP_STATUS, 1, ":/img/icones/stepOk.png"},
        {PROFILE_COL_STEP_STATUS, 0, none},
        {PROFILE_COL_TOOL_STATUS, -1, ":/img/icones/spindle.png"},
        {PROFILE_COL_TOOL_STATUS, 1, ":/img/icones/spindleOk.png"},
        {PROFILE_COL_TOOL_STATUS, 0, none},
    };
    for (const auto& status : statuses) {
        // Both statuses get the same value, so the column alone decides which picture appears:
        // with 1 the step column shows stepOk.png and the tool column spindleOk.png. A status of 0
        // shows none.
        ResultToolRow row = summaryLine();
        row.stepStatus = static_cast<qint8>(std::get<1>(status));
        row.spindleStatus = static_cast<qint8>(std::get<1>(status));
        const QVariant icon = ResultTreeData::decorationData(static_cast<Enum_ProfileColumn>(std::get<0>(status)), row);
        const QString& path = std::get<2>(status);
        EXPECT_EQ(icon.isValid(), !path.isEmpty()) << std::get<0>(status) << " " << std::get<1>(status);
        if (!path.isEmpty()) {
            EXPECT_EQ(cellsTestPicture(icon), QIcon(path).pixmap(16, 16).toImage()) << path.toStdString();
        }
    }

    // The icons of a line need its common part and the controller record.
    LogCapture log;
    ResultToolRow orphan = summaryLine();
    orphan.psCommonResultPart = nullptr;
    EXPECT_FALSE(ResultTreeData::decorationData(PROFILE_COL_RESULT_TYPE, orphan).isValid());
    // This common part has no controller record set. The spindle status does not show anything of
    // the controller, yet the icon is still expected to be missing.
    CommonResultDataStruct noController = tighteningCommon(&records.pset);
    orphan.psCommonResultPart = &noController;
    EXPECT_FALSE(ResultTreeData::decorationData(PROFILE_COL_TOOL_STATUS, orphan).isValid());
    EXPECT_TRUE(log.contains("row.psCommonResultPart is NULL"));
    EXPECT_TRUE(log.contains("row.psCommonResultPart->psCommonPath is NULL"));
}

// Checks rowData() for one combination of line, column and role at a time, including the roles
// that must give nothing.
TEST_F(ResultTreeDataCellsTest, RolesOfARowLine)
{
    // A default identifier stands for a line whose curve is not selected.
    Identifier unchecked;
    Identifier checked;
    checked.bCurveSelected = true;
    // A second summary line, whose torque is too high. It supplies the cases with a coloured trend
    // cell, while the first summary line supplies a torque that is OK.
    const ResultToolRow& nokSummary = results.at(0).toolRows().at(3);
    const QColor summaryBackground(201, 228, 255);
    // The lines and identifiers are held as pointers, so they have to outlive the table; they are
    // locals of the test or part of results.
    struct Case {
        const char* name;
        const ResultToolRow* row;
        const Identifier* id;
        int column;
        int role;
        bool trendColours;
        QVariant expected;
    };
    // The torque state 3 ties several cases together: the user value is 3, the tool tip reads
    // high, the background is the colour of state 3 and the text is white. With trendColours off
    // the tool tip and both colours vanish, and the trend cell does not fall back to the summary
    // background. The user value, the check states and the summary background of other columns do
    // not need the switch.
    const QList<Case> cases{
        {"tool tip OK", &summaryLine(), &unchecked, PROFILE_COL_TORQUE_TREND, Qt::ToolTipRole, true,
         "<QObject:DCT_MOT_OK>"},
        {"tool tip high", &nokSummary, &unchecked, PROFILE_COL_TORQUE_TREND, Qt::ToolTipRole, true,
         "<QObject:DCT_MOT_HIGH>"},
        {"tool tip low", &summaryLine(), &unchecked, PROFILE_COL_RUNDOWN_ANGLE_TREND, Qt::ToolTipRole, true,
         "<QObject:DCT_MOT_LOW>"},
        {"tool tip off", &summaryLine(), &unchecked, PROFILE_COL_TORQUE_TREND, Qt::ToolTipRole, false, QVariant()},
        {"tool tip of no value", &summaryLine(), &unchecked, PROFILE_COL_TIME_TREND, Qt::ToolTipRole, true, QVariant()},
        {"tool tip of a text column", &summaryLine(), &unchecked, PROFILE_COL_RESULT_NUMBER, Qt::ToolTipRole, true,
         QVariant()},
        {"summary background", &summaryLine(), &unchecked, PROFILE_COL_RESULT_NUMBER, Qt::BackgroundRole, false,
         summaryBackground},
        {"limit background", &summaryLine(), &unchecked, PROFILE_COL_ANGLE_MIN, Qt::BackgroundRole, true,
         summaryBackground},
        {"step background", &stepLine(), &unchecked, PROFILE_COL_RESULT_NUMBER, Qt::BackgroundRole, false, QVariant()},
        {"trend background", &nokSummary, &unchecked, PROFILE_COL_TORQUE_TREND, Qt::BackgroundRole, true,
         Utils::getValueStatusColor(3)},
        {"trend background OK", &stepLine(), &unchecked, PROFILE_COL_ANGLE_TREND, Qt::BackgroundRole, true,
         Utils::getValueStatusColor(2)},
        {"trend background off", &nokSummary, &unchecked, PROFILE_COL_TORQUE_TREND, Qt::BackgroundRole, false,
         QVariant()},
        {"foreground high", &nokSummary, &unchecked, PROFILE_COL_TORQUE_TREND, Qt::ForegroundRole, true,
         QColor(Qt::white)},
        {"foreground OK", &summaryLine(), &unchecked, PROFILE_COL_TORQUE_TREND, Qt::ForegroundRole, true, QVariant()},
        {"foreground off", &nokSummary, &unchecked, PROFILE_COL_TORQUE_TREND, Qt::ForegroundRole, false, QVariant()},
        {"curve unchecked", &summaryLine(), &unchecked, PROFILE_COL_CURVES_SELECTION, Qt::CheckStateRole, false,
         int(Qt::Unchecked)},
        {"curve checked", &summaryLine(), &checked, PROFILE_COL_CURVES_SELECTION, Qt::CheckStateRole, false,
         int(Qt::Checked)},
        {"curve of a step line", &stepLine(), &checked, PROFILE_COL_CURVES_SELECTION, Qt::CheckStateRole, false,
         QVariant()},
        {"check of another column", &summaryLine(), &checked, PROFILE_COL_RESULT_NUMBER, Qt::CheckStateRole, false,
         QVariant()},
        {"user trend", &nokSummary, &unchecked, PROFILE_COL_TORQUE_TREND, Qt::UserRole, false, 3},
        {"user of no value", &nokSummary, &unchecked, PROFILE_COL_TIME_TREND, Qt::UserRole, false, QVariant()},
        {"user step", &stepLine(), &unchecked, PROFILE_COL_STEP, Qt::UserRole, false, "2 / 2"},
        {"user number", &stepLine(), &unchecked, PROFILE_COL_RESULT_NUMBER, Qt::UserRole, false, 1234},
        {"display", &stepLine(), &unchecked, PROFILE_COL_ANGLE_TREND, Qt::DisplayRole, false, "35.7"},
        {"edit role", &stepLine(), &unchecked, PROFILE_COL_ANGLE_TREND, Qt::EditRole, false, QVariant()},
    };
    for (const Case& c : cases) {
        const QVariant value = ResultTreeData::rowData(*c.id, *c.row, static_cast<Enum_ProfileColumn>(c.column), c.role,
                                                       c.trendColours);
        EXPECT_EQ(value, c.expected) << c.name << ": " << value.toString().toStdString();
    }
}

// Compares the result line and the tool-group line over the same common part, then removes the
// controller record and asks for an unknown spindle.
TEST_F(ResultTreeDataCellsTest, ResultAndToolLines)
{
    CommonResultDataStruct common = tighteningCommon(&records.pset);
    common.psCommonPath = &records.controller;
    // The numbers are made negative because that is where the two lines differ: the result line
    // hides them and the tool line shows -1.
    common.apId = -1;
    common.cycleId = -1;
    struct Case {
        int column;
        QVariant resultLine;
        QVariant toolLine;
    };
    // The tool line is read for spindle 1, so the spindle cell shows 2 while the tool and cable
    // texts end in 1. The result line belongs to no single spindle and leaves these cells empty.
    // The missing second identifier is an empty text here, but an invalid value on a row line.
    const QList<Case> cases{
        {PROFILE_COL_RESULT_NUMBER, 1234, 1234},
        {PROFILE_COL_FACTORY, "Plant 1", "Plant 1"},
        {PROFILE_COL_CONTROLLER_NAME, "Station 12", "Station 12"},
        {PROFILE_COL_CONTROLLER_MAC, "00:11:22:33:44:55", "00:11:22:33:44:55"},
        {PROFILE_COL_CONTROLLER_SERIAL, "SN-42", "SN-42"},
        {PROFILE_COL_CONTROLLER_IP, "10.0.0.5", "10.0.0.5"},
        {PROFILE_COL_TIGHTENING_UNIT, "1 (Front axle)", "1 (Front axle)"},
        {PROFILE_COL_TEXT_17, "Front axle", "Front axle"},
        // Negative numbers show on the tool line only.
        {PROFILE_COL_AP_NUMBER, QVariant(), -1},
        {PROFILE_COL_PSET_NUMBER, QVariant(), -1},
        {PROFILE_COL_PSET_NAME, "Wheel nuts", "Wheel nuts"},
        {PROFILE_COL_STEP, QVariant(), QVariant()},
        {PROFILE_COL_SPINDLE, QVariant(), 2},
        {PROFILE_COL_TOOL, QVariant(), "TOOL-1"},
        {PROFILE_COL_TEXT_26, QVariant(), "tool comment 1"},
        {PROFILE_COL_TEXT_27, QVariant(), "CABLE-1"},
        {PROFILE_COL_TEXT_28, QVariant(), "cable comment 1"},
        {PROFILE_COL_ANGLE_TREND, QVariant(), QVariant()},
        {PROFILE_COL_IDENTIFIER_1, "WVW123", "WVW123"},
        {PROFILE_COL_IDENTIFIER_2, "", ""},
        {PROFILE_COL_CURVES_SELECTION, QVariant(), QVariant()},
    };
    for (const Case& c : cases) {
        const Enum_ProfileColumn column = static_cast<Enum_ProfileColumn>(c.column);
        EXPECT_EQ(ResultTreeData::commonData(column, Qt::DisplayRole, common), c.resultLine) << c.column;
        // resultCellText() has to agree with the display role of commonData(), so both are held
        // against the same expected value.
        EXPECT_EQ(ResultTreeData::resultCellText(column, common), c.resultLine) << c.column;
        EXPECT_EQ(ResultTreeData::data(column, Qt::DisplayRole, 1, common, false), c.toolLine) << c.column;
        EXPECT_FALSE(ResultTreeData::commonData(column, Qt::ToolTipRole, common).isValid()) << c.column;
        EXPECT_FALSE(ResultTreeData::commonData(column, Qt::CheckStateRole, common).isValid()) << c.column;
        // The tool line's only check box is its curve selection.
        for (const bool selected : {false, true})
            EXPECT_EQ(ResultTreeData::data(column, Qt::CheckStateRole, 1, common, selected),
                      column == PROFILE_COL_CURVES_SELECTION ? QVariant(int(selected ? Qt::Checked : Qt::Unchecked))
                                                             : QVariant())
                << c.column;
        EXPECT_FALSE(ResultTreeData::data(column, Qt::BackgroundRole, 1, common, false).isValid()) << c.column;
    }
    // No controller record: its columns are empty; a spindle without tool entry is logged.
    common.psCommonPath = nullptr;
    EXPECT_FALSE(ResultTreeData::commonData(PROFILE_COL_FACTORY, Qt::DisplayRole, common).isValid());
    EXPECT_FALSE(ResultTreeData::commonData(PROFILE_COL_CONTROLLER_TYPE, Qt::DecorationRole, common).isValid());
    LogCapture log;
    // Spindle 7 has no entry in the tool map. The lookup is expected to log this and return an
    // invalid value.
    EXPECT_FALSE(ResultTreeData::data(PROFILE_COL_TOOL, Qt::DisplayRole, 7, common, false).isValid());
    EXPECT_TRUE(log.contains("!mapToolData.contains(iSpindle)"));
}

} // namespace resulttreedatatest
