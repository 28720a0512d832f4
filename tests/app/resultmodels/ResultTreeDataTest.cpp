// The tree of one result: its lines grouped by spindle, the displayed groups after filtering and the spindle
// selection, copies whose lines point at their own common part, and the lines behind the model's identifiers.
#include "ResultTreeDataFixtures.h"

#include "LogCapture.h"
#include "ResultRowTestSupport.h"

#include "results/TighteningResultBySpindle.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace resulttreedatatest {

using Identifier = ResultTreeData::IndexIdentifier;

Identifier identifier(int tool, int level)
{
    Identifier id;
    id.cToolIndex = static_cast<quint8>(tool);
    id.iLevel = static_cast<qint8>(level);
    return id;
}

ResultToolRow looseningStatus(int status)
{
    ResultToolRow row = looseningRow(0);
    row.spindleStatus = static_cast<qint8>(status);
    return row;
}

class ResultTreeDataTest : public ResultTreeDataTestBase {};

TEST_F(ResultTreeDataTest, GroupsRunsOfOneSpindle)
{
    struct Case {
        const char* name;
        QList<ResultToolRow> rows;
        // summaryRow, firstRow, nbRows per group
        QList<QList<int>> groups;
    };
    QList<ResultToolRow> stepsOnly;
    for (int spindle = 0; spindle < 2; ++spindle)
        for (int step = 1; step <= 3; ++step)
            stepsOnly << tighteningRow(spindle, step, false, 1.0, 1.0);
    QList<ResultToolRow> leading{tighteningRow(-1, 1, false, 1.0, 1.0), tighteningRow(2, 1, true, 1.0, 1.0),
                                 tighteningRow(2, 1, false, 1.0, 1.0)};
    const QList<Case> cases{
        {"summaries and steps", twoSpindleRows(), {{0, 1, 2}, {3, 4, 2}}},
        {"step lines only", stepsOnly, {{-1, 0, 3}, {-1, 3, 3}}},
        {"a loosening per spindle", {looseningRow(0), looseningRow(1)}, {{0, 1, 0}, {1, 2, 0}}},
        {"a batch increment", {batchIncrementRow()}, {{0, 1, 0}}},
        // Lines of spindle -1 before the first spindle open no group.
        {"leading lines without spindle", leading, {{1, 2, 1}}},
        {"no lines", {}, {}},
        // A spindle status of -2 (as a loosening's general status may be) is a status, not the steps' none.
        {"loosening of status -2", {looseningStatus(-2)}, {{0, 1, 0}}},
    };
    for (const Case& c : cases) {
        const ResultTreeData data(&records.controller, tighteningCommon(&records.pset), c.rows);
        QList<QList<int>> groups;
        for (const ResultTreeData::ToolGroup& group : data.toolGroups())
            groups << QList<int>{group.summaryRow, group.firstRow, group.nbRows};
        EXPECT_EQ(groups, c.groups) << c.name;
        for (const ResultToolRow& row : data.toolRows())
            EXPECT_EQ(row.psCommonResultPart, &data.commonResultData()) << c.name;
        EXPECT_EQ(data.commonResultData().psCommonPath, &records.controller) << c.name;
    }
}

TEST_F(ResultTreeDataTest, CopiesPointTheirLinesAtThemselves)
{
    auto original = std::make_unique<ResultTreeData>(&records.controller, tighteningCommon(&records.pset),
                                                     twoSpindleRows());
    const ResultTreeData copy(*original);
    ResultTreeData assigned;
    assigned = *original;
    QList<ResultTreeData> list;
    list << *original;
    for (const ResultTreeData* data : std::initializer_list<const ResultTreeData*>{&copy, &assigned, &list.at(0)}) {
        ASSERT_EQ(data->toolRows().size(), 6);
        for (const ResultToolRow& row : data->toolRows())
            EXPECT_EQ(row.psCommonResultPart, &data->commonResultData());
        EXPECT_EQ(data->displayedToolCount(), 2);
    }
    for (const ResultToolRow& row : original->toolRows())
        EXPECT_EQ(row.psCommonResultPart, &original->commonResultData());
    // The copies outlive the original and still read their own common part.
    original.reset();
    const Identifier summary = identifier(0, 1);
    EXPECT_EQ(copy.data(summary, 0, PROFILE_COL_RESULT_NUMBER, Qt::DisplayRole, false, false), QVariant(1234));
    EXPECT_EQ(assigned.getRow(summary, 0).psCommonResultPart, &assigned.commonResultData());
    // A default object is empty.
    const ResultTreeData empty;
    EXPECT_EQ(empty.displayedToolCount(), 0);
    EXPECT_TRUE(empty.toolRows().isEmpty());
    EXPECT_FALSE(empty.commonResultData().date.isValid());
    EXPECT_EQ(empty.commonResultData().psCommonPath, nullptr);
}

TEST_F(ResultTreeDataTest, DisplaysGroupsThatKeepAVisibleLine)
{
    struct Case {
        const char* name;
        int resultType;
        QList<ResultToolRow> rows;
        // rows hidden before the displayed groups are worked out again
        QList<int> hidden;
        QList<int> displayed;
    };
    const QList<Case> cases{
        {"every line visible", 1, twoSpindleRows(), {}, {0, 1}},
        // A tightening group that keeps only its summary line is not displayed.
        {"steps of spindle 0 filtered out", 1, twoSpindleRows(), {1, 2}, {1}},
        {"one step of spindle 0 left", 1, twoSpindleRows(), {1}, {0, 1}},
        {"summary of spindle 1 hidden", 1, twoSpindleRows(), {3}, {0}},
        // A loosening or batch group is displayed with any visible line.
        {"loosening", 2, {looseningRow(0), looseningRow(1)}, {1}, {0}},
        {"batch increment", 3, {batchIncrementRow()}, {}, {0}},
        {"hidden batch increment", 3, {batchIncrementRow()}, {0}, {}},
    };
    for (const Case& c : cases) {
        CommonResultDataStruct common = tighteningCommon(&records.pset);
        common.resultType = static_cast<qint8>(c.resultType);
        ResultTreeData data(&records.controller, common, c.rows);
        for (const int row : c.hidden)
            data.toolRows()[row].isVisible = false;
        data.updateDisplayedTools();
        EXPECT_EQ(data.displayedToolIndexes(), c.displayed) << c.name;
        EXPECT_EQ(data.displayedToolCount(), c.displayed.size()) << c.name;
    }
}

TEST_F(ResultTreeDataTest, SpindleSelectionHidesTheOtherSpindles)
{
    for (const int kind : {5, 6}) {
        ControllerDataStruct controller = records.controller;
        controller.selectionKind = kind;
        controller.selectedSpindle = 1;
        const ResultTreeData data(&controller, tighteningCommon(&records.pset), twoSpindleRows());
        EXPECT_EQ(data.displayedToolIndexes(), QList<int>{1}) << kind;
        for (const ResultToolRow& row : data.toolRows())
            EXPECT_EQ(row.isVisible, row.iSpindleId == 1) << kind;
        EXPECT_EQ(data.toolOfToolResult(0), 1);
    }
    // A view row stands for a displayed group: spindle 0 without summary line is hidden, so row 0 is spindle 1's
    // group, which has one.
    ControllerDataStruct selected = records.controller;
    selected.selectionKind = 5;
    selected.selectedSpindle = 1;
    QList<ResultToolRow> rows = twoSpindleRows().mid(1);
    const ResultTreeData mixed(&selected, tighteningCommon(&records.pset), rows);
    ASSERT_EQ(mixed.toolGroups().at(0).summaryRow, -1);
    EXPECT_TRUE(mixed.toolResultRowExist(0));
    // Other selection kinds, or no controller record, hide nothing.
    ControllerDataStruct controller = records.controller;
    controller.selectionKind = 4;
    controller.selectedSpindle = 1;
    EXPECT_EQ(ResultTreeData(&controller, tighteningCommon(&records.pset), twoSpindleRows()).displayedToolCount(), 2);
    EXPECT_EQ(ResultTreeData(nullptr, tighteningCommon(&records.pset), twoSpindleRows()).displayedToolCount(), 2);
}

TEST_F(ResultTreeDataTest, LinesBehindIdentifiers)
{
    ResultTreeData data(&records.controller, tighteningCommon(&records.pset), twoSpindleRows());
    QList<Identifier> identifiers;
    data.appendIndexIdentifiers(4, 2, identifiers);
    ASSERT_EQ(identifiers.size(), 4);
    for (int i = 0; i < identifiers.size(); ++i) {
        EXPECT_EQ(identifiers[i].iResultIndex, 4);
        EXPECT_EQ(identifiers[i].iResultRowIndex, 2);
        EXPECT_EQ(identifiers[i].cToolIndex, i / 2);
        EXPECT_EQ(identifiers[i].iLevel, 1 + i % 2);
        EXPECT_FALSE(identifiers[i].bCurveSelected);
    }

    // Hide the first step of spindle 1: its second visible step line is the group's last line.
    data.toolRows()[4].isVisible = false;
    data.updateDisplayedTools();
    struct Case {
        int tool;
        int level;
        int row;
        // position in the lines, -1 for the default line
        int line;
    };
    const QList<Case> cases{
        {0, 1, 0, 0},
        {0, 2, 0, 1},
        {0, 2, 1, 2},
        {0, 2, 2, -1},
        {1, 1, 0, 3},
        {1, 2, 0, 5},
        {1, 2, 1, -1},
        // Past the displayed groups.
        {2, 1, 0, -1},
        {2, 2, 0, -1},
    };
    for (const Case& c : cases) {
        const ResultToolRow row = data.getRow(identifier(c.tool, c.level), c.row);
        const QVariant resultNumber = data.data(identifier(c.tool, c.level), c.row, PROFILE_COL_RESULT_NUMBER,
                                                Qt::DisplayRole, false, false);
        if (c.line < 0) {
            EXPECT_EQ(row.rowType, ResultToolRow::ROW_TYPE_NONE) << c.tool << c.level << c.row;
            EXPECT_FALSE(resultNumber.isValid()) << c.tool << c.level << c.row;
            continue;
        }
        const ResultToolRow& expected = data.toolRows().at(c.line);
        EXPECT_EQ(row.step, expected.step) << c.tool << c.level << c.row;
        EXPECT_EQ(row.iSpindleId, expected.iSpindleId) << c.tool << c.level << c.row;
        EXPECT_EQ(row.spindleStatus, expected.spindleStatus) << c.tool << c.level << c.row;
        EXPECT_EQ(resultNumber, QVariant(1234));
    }
    EXPECT_EQ(data.visibleRowCount(0), 2);
    EXPECT_EQ(data.visibleRowCount(1), 1);
    EXPECT_EQ(data.toolOfToolResult(1), 1);
    EXPECT_TRUE(data.toolResultRowExist(0));
    EXPECT_TRUE(data.toolResultRowExist(1));

    LogCapture log;
    EXPECT_EQ(data.visibleRowCount(5), 0);
    EXPECT_FALSE(data.toolResultRowExist(7));
    EXPECT_EQ(data.toolOfToolResult(3), -1);
    EXPECT_FALSE(data.getRow(identifier(9, 1), 0).isVisible);
    EXPECT_FALSE(data.data(identifier(9, 2), 0, PROFILE_COL_RESULT_NUMBER, Qt::DisplayRole, false, false).isValid());
    EXPECT_TRUE(log.contains("m_treeStructure.size() < iRow"));
    EXPECT_TRUE(log.contains("m_displayedToolIndexes.size() < iRow"));
    EXPECT_TRUE(log.contains("m_displayedToolIndexes.size() < id.cToolIndex"));
}

TEST_F(ResultTreeDataTest, LayoutsAndTheirParents)
{
    struct Case {
        int layout;
        bool levelOneParent;
        bool levelTwoParent;
        int toolGroupRow;
        int stepRow;
    };
    const QList<Case> cases{{0, true, true, 3, 3}, {1, false, false, 0, 0}, {2, false, true, 0, 3}};
    for (const Case& c : cases) {
        CommonResultDataStruct common = tighteningCommon(&records.pset);
        common.rowLayout = c.layout;
        const ResultTreeData data(&records.controller, common, twoSpindleRows());
        EXPECT_EQ(data.getRowLayout(), c.layout);
        EXPECT_EQ(data.hasParentRow(identifier(0, 1)), c.levelOneParent) << c.layout;
        EXPECT_EQ(data.hasParentRow(identifier(0, 2)), c.levelTwoParent) << c.layout;
        EXPECT_EQ(data.toolGroupRow(3), c.toolGroupRow) << c.layout;
        EXPECT_EQ(data.stepRow(3), c.stepRow) << c.layout;
    }
    // A single line shows the group's first visible step line whatever the row asked.
    CommonResultDataStruct single = tighteningCommon(&records.pset);
    single.rowLayout = CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE;
    const ResultTreeData data(&records.controller, single, twoSpindleRows().mid(0, 2));
    EXPECT_EQ(data.getRow(identifier(0, 2), 5).step, 1);
}

TEST_F(ResultTreeDataTest, ToolLinesWithoutSummaryShowTheCommonPart)
{
    QList<ResultToolRow> rows;
    for (int spindle = 0; spindle < 2; ++spindle)
        rows << tighteningRow(spindle, 1, false, 1.0, 1.0) << tighteningRow(spindle, 2, false, 1.0, 1.0);
    const ResultTreeData data(&records.controller, tighteningCommon(&records.pset), rows);
    ASSERT_EQ(data.displayedToolCount(), 2);
    EXPECT_FALSE(data.toolResultRowExist(1));
    const Identifier group = identifier(1, 1);
    EXPECT_EQ(data.data(group, 0, PROFILE_COL_SPINDLE, Qt::DisplayRole, false, false), QVariant(2));
    EXPECT_EQ(data.data(group, 0, PROFILE_COL_TOOL, Qt::DisplayRole, false, false), QVariant("TOOL-1"));
    EXPECT_EQ(data.data(group, 0, PROFILE_COL_RESULT_NUMBER, Qt::DisplayRole, false, false), QVariant(1234));
    // Its one check box is the curve selection's, unchecked until its curve is selected.
    for (int column = 0; column <= PROFILE_COL_CURVES_SELECTION; ++column)
        EXPECT_EQ(data.data(group, 0, static_cast<Enum_ProfileColumn>(column), Qt::CheckStateRole, false, false),
                  column == PROFILE_COL_CURVES_SELECTION ? QVariant(int(Qt::Unchecked)) : QVariant())
            << column;
    // A step line is a row line: it carries no check state outside the curve column.
    EXPECT_FALSE(data.data(identifier(1, 2), 0, PROFILE_COL_RESULT_NUMBER, Qt::CheckStateRole, false, false).isValid());
    // The result line is the common part alone, whatever row and flags.
    EXPECT_EQ(data.resultLineData(7, PROFILE_COL_PSET_NUMBER, Qt::DisplayRole, true, true), QVariant(5));
    EXPECT_EQ(data.resultColumnData(PROFILE_COL_SPINDLE, Qt::DisplayRole, true, true), QVariant());
}

} // namespace resulttreedatatest

namespace resulttreedatatest {

// Lines filled from a real tightening of two spindles and two steps, each spindle with its summary line first
// (as the row thread orders them): the tree, its cells and its result-scan lines.
TEST_F(ResultTreeDataTest, TreeOfAFilledTightening)
{
    resultrowtest::ensureModelClasses();
    resultrowtest::TighteningFixture t;
    QList<ResultToolRow> rows;
    for (int spindle = 0; spindle < 2; ++spindle) {
        TighteningStepResultBySpindle* first = t.addStep(0, 0, spindle, false);
        TighteningStepResultBySpindle* last = t.addStep(1, 1, spindle, true);
        resultrowtest::fillAllValues(first->getItsSpindleActionResult());
        resultrowtest::fillAllValues(last->getItsSpindleActionResult());
        last->setTighteningReportStatus(spindle == 0 ? 1 : -1);
        TighteningResultBySpindle* spindleResult = t.tightening->newItsTighteningResultBySpindle();
        spindleResult->setUiSpindleID(static_cast<uint32_t>(spindle));
        spindleResult->setTReport(spindle == 0 ? 1 : -1);
        ResultToolRow summary;
        summary.fill(last, spindleResult, t.result.get(), &t.common, false);
        ResultToolRow firstRow;
        firstRow.fill(first, t.tightening, t.result.get(), &t.common, false);
        ResultToolRow lastRow;
        lastRow.fill(last, t.tightening, t.result.get(), &t.common, false);
        rows << summary << firstRow << lastRow;
    }
    CommonResultDataStruct common = tighteningCommon(&records.pset);
    const ResultTreeData data(&records.controller, common, rows);
    ASSERT_EQ(data.toolGroups().size(), 2);
    EXPECT_EQ(data.toolGroups().at(1).summaryRow, 3);
    EXPECT_EQ(data.toolGroups().at(1).nbRows, 2);
    EXPECT_EQ(data.displayedToolCount(), 2);
    EXPECT_EQ(data.visibleRowCount(1), 2);

    // The summary line of spindle 1 (shown as 2), its second step line, the step's current of 15.
    const ResultTreeData::IndexIdentifier group = identifier(1, 1);
    EXPECT_EQ(data.data(group, 0, PROFILE_COL_SPINDLE, Qt::DisplayRole, false, false), QVariant(2));
    EXPECT_EQ(data.data(group, 0, PROFILE_COL_TOOL_STATUS, Qt::UserRole, false, false), QVariant(-1));
    EXPECT_EQ(data.data(identifier(1, 2), 1, PROFILE_COL_STEP, Qt::DisplayRole, false, false), QVariant("2 / 2"));
    EXPECT_EQ(data.data(identifier(1, 2), 1, PROFILE_COL_CURRENT_TREND, Qt::DisplayRole, false, false),
              QVariant("15.00"));
    EXPECT_EQ(data.scannedToolCount(), 2);

    QString scan;
    QTextStream stream(&scan);
    data.exportResultScan(stream);
    stream.flush();
    const QStringList lines = scan.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QStringList fields = lines.at(1).split(';');
    // Torque 11, angle 10, current 15, rundown 24 with their trends.
    EXPECT_EQ(fields.mid(1, 10), (QStringList{"1", "11,00", "0", "10", "1", "15,00", "", "2", "24", ""}));
}

} // namespace resulttreedatatest
