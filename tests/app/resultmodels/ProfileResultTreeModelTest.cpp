// The paged result model over results placed on the GUI thread as the row thread hands them over: the tree
// shape of each row layout, the pages and the moves between loaded pages, results whose lines are all
// filtered out, the last-step profile, and stale replies, all under QAbstractItemModelTester.
#include "resultmodels/ProfileResultTreeModel.h"

#include "TreeTestSupport.h"

#include "resultmodels/ResultRowMakerThread.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace profileresulttreemodeltest {

// A tightening line: a spindle's summary line (status 1) or one of its step lines (status -3).
ResultToolRow line(int spindle, bool summary, int step, bool lastStep)
{
    ResultToolRow row;
    row.rowType = ResultToolRow::ROW_TYPE_TIGHTENING;
    row.iSpindleId = spindle;
    row.spindleStatus = summary ? 1 : ResultToolRow::kNoStatus;
    row.step = step;
    row.isLastStep = lastStep;
    row.isVisible = true;
    return row;
}

// The lines of a tightening of a layout: 0 two spindles of a summary and two steps each, 1 one spindle of one
// step, 2 one spindle of three steps.
QList<ResultToolRow> lines(int layout)
{
    QList<ResultToolRow> rows;
    const int spindles = layout == 0 ? 2 : 1;
    const int steps = layout == 0 ? 2 : (layout == 1 ? 1 : 3);
    for (int s = 1; s <= spindles; ++s) {
        rows << line(s, true, steps, true);
        for (int k = 1; k <= steps; ++k)
            rows << line(s, false, k, k == steps);
    }
    return rows;
}

CommonResultDataStruct common(int resNum, int layout)
{
    CommonResultDataStruct data;
    data.resNum = resNum;
    data.resultType = 1;
    data.rowLayout = layout;
    data.tuId = 1;
    return data;
}

sCustomViewProfile allStepsProfile()
{
    sCustomViewProfile profile;
    profile.iStepSelection = 0;
    return profile;
}

class ProfileResultTreeModelTest : public ::testing::Test {
protected:
    void SetUp() override { treetest::ensureApplication(); }

    // 25 results, layouts 0, 1, 2 in turn, numbered 1 to 25, placed as a sequential load places them.
    void fill(ProfileResultTreeModel& model, int count = 25)
    {
        model.beginSelection(ControllerDataStruct());
        for (int i = 0; i < count; ++i)
            model.appendResult(common(i + 1, i % 3), lines(i % 3));
    }

    int numberColumn(const ProfileResultTreeModel& model) const
    {
        return model.columnOfKey(QStringLiteral("res_resNum"));
    }
};

TEST_F(ProfileResultTreeModelTest, TreeShapePerLayoutAndPagesUnderTheTester)
{
    ProfileResultTreeModel model;
    model.setProfileFromModelMaker(allStepsProfile());
    fill(model);
    treetest::ModelCheck check(&model);
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 10}, {10, 10}, {20, 5}}));
    ASSERT_EQ(model.rowCount(), 10);
    ASSERT_GT(model.columnCount(), 1);
    for (int r = 0; r < 10; ++r) {
        const QModelIndex top = model.index(r, 0);
        ASSERT_TRUE(top.isValid()) << r;
        EXPECT_FALSE(model.parent(top).isValid());
        switch (r % 3) {
        case 0: {
            // Two tool-group rows, each with its two step lines.
            ASSERT_EQ(model.rowCount(top), 2) << r;
            for (int g = 0; g < 2; ++g) {
                const QModelIndex group = model.index(g, 0, top);
                EXPECT_EQ(model.parent(group), top);
                ASSERT_EQ(model.rowCount(group), 2) << r;
                EXPECT_EQ(model.parent(model.index(1, 0, group)), group);
                EXPECT_EQ(model.rowCount(model.index(1, 0, group)), 0);
            }
            // Only the first column has children.
            EXPECT_EQ(model.rowCount(model.index(r, 1)), 0);
            break;
        }
        case 1:
            EXPECT_EQ(model.rowCount(top), 0) << "a single line";
            break;
        default:
            // The result row stands for its only group: its step lines are its children.
            ASSERT_EQ(model.rowCount(top), 3) << r;
            EXPECT_EQ(model.parent(model.index(2, 0, top)), top);
            break;
        }
    }
    // The result row of a layout-0 result shows the result's number.
    EXPECT_EQ(model.data(model.index(0, numberColumn(model))).toInt(), 1);
    EXPECT_EQ(model.data(model.index(3, numberColumn(model))).toInt(), 4);

    QSignalSpy refreshed(&model, &ProfileResultTreeModel::refresh);
    model.nextPage();
    EXPECT_EQ(model.currentPage(), 1);
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_EQ(refreshed.count(), 1);
    model.lastPage();
    EXPECT_EQ(model.currentPage(), 2);
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.getResultFromRow(4).commonResultData().resNum, 25);
    EXPECT_EQ(model.getResultFromRow(5).commonResultData().resNum, 0) << "beyond the page: an empty result";
    model.previousPage();
    EXPECT_EQ(model.currentPage(), 1);
    EXPECT_EQ(model.getResultFromRow(0).commonResultData().resNum, 11);
    model.firstPage();
    EXPECT_EQ(model.currentPage(), 0);
    EXPECT_EQ(model.rowCount(), 10);
    // Moves outside the table do nothing.
    model.previousPage();
    model.loadPage(7);
    EXPECT_EQ(model.currentPage(), 0);
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelTest, ResultWithEveryLineFilteredOutStaysUndisplayed)
{
    ProfileResultTreeModel model;
    model.setProfileFromModelMaker(allStepsProfile());
    model.beginSelection(ControllerDataStruct());
    model.appendResult(common(1, 0), lines(0));
    QList<ResultToolRow> hidden = lines(0);
    for (ResultToolRow& row : hidden)
        row.isVisible = false;
    EXPECT_EQ(model.appendResult(common(2, 0), hidden), 0);
    EXPECT_EQ(model.appendResult(common(3, 0), lines(0)), 1);
    treetest::ModelCheck check(&model);
    EXPECT_EQ(model.resultCount(), 3);
    EXPECT_EQ(model.displayedResultCount(), 2);
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 2}}));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.getResultFromRow(1).commonResultData().resNum, 3);
    EXPECT_EQ(model.getResult(1).commonResultData().resNum, 2) << "kept in the result list";
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelTest, LastStepProfileShowsALayoutTwoResultWithoutChildren)
{
    ProfileResultTreeModel model;
    model.setProfileFromModelMaker(allStepsProfile());
    fill(model, 6);
    // A seventh whose step lines are none of them a last step: only its summary line passes the last-step
    // filter, which leaves it no line to show.
    QList<ResultToolRow> noLastStep = lines(0);
    for (ResultToolRow& row : noLastStep)
        row.isLastStep = row.spindleStatus != ResultToolRow::kNoStatus;
    model.appendResult(common(7, 0), noLastStep);
    treetest::ModelCheck check(&model);
    ASSERT_EQ(model.rowCount(), 7);
    ASSERT_EQ(model.rowCount(model.index(2, 0)), 3);
    sCustomViewProfile lastStep = allStepsProfile();
    lastStep.iStepSelection = 1;
    lastStep.sSortColumn = QStringLiteral("res_psetNum");
    model.setProfile(lastStep);
    // The model does not count the last-step filter as a filter in force.
    EXPECT_TRUE(model.filterFactory()->hasFilter(PROFILE_COL_LAST_STEP));
    EXPECT_FALSE(model.filterFactory()->isFiltered());
    QSignalSpy counts(&model, &ProfileResultTreeModel::sg_resultCount);
    model.setRecordCount(6);
    ASSERT_EQ(counts.count(), 1);
    EXPECT_TRUE(counts.at(0).at(0).toBool());
    // setProfile keeps the model's sort; every result keeps a displayed line.
    EXPECT_EQ(model.profile().sSortColumn, QStringLiteral("res_resNum"));
    // The seventh is no longer displayed, and the page holds the six others only.
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.displayedResultCount(), 6);
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 6}}));
    EXPECT_EQ(model.rowCount(model.index(2, 0)), 0) << "layout 2 under the last-step profile";
    // Layout 0 keeps its two groups, each with its last step only.
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 2);
    EXPECT_EQ(model.rowCount(model.index(0, 0, model.index(0, 0))), 1);
    // The models-maker thread's profile brings its own sort.
    model.setProfileFromModelMaker(lastStep);
    EXPECT_EQ(model.profile().sSortColumn, QStringLiteral("res_psetNum"));
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelTest, ReplyOfAnOlderRequestIsDropped)
{
    ProfileResultTreeModel model;
    model.setProfileFromModelMaker(allStepsProfile());
    treetest::ModelCheck check(&model);
    RowLoadReply reply;
    reply.token = model.rowMaker()->currentToken() + 1000;
    reply.loadMode = RowLoadingMode(RowLoadingMode::MODE_FIRST_PAGE, 10, 0, 0, 0);
    reply.results << ResultTreeData(nullptr, common(1, 0), lines(0));
    reply.displayedCount = 1;
    reply.controller = QSharedPointer<ControllerDataStruct>::create();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "onRowsLoaded", Q_ARG(RowLoadReply, reply)));
    EXPECT_EQ(model.resultCount(), 0);
    EXPECT_EQ(resets.count(), 0);
    // The same reply with the current token is placed.
    reply.token = model.rowMaker()->currentToken();
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "onRowsLoaded", Q_ARG(RowLoadReply, reply)));
    EXPECT_EQ(model.resultCount(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelTest, EmptyModelAnswersNothingAndFlagsWithoutCurveColumn)
{
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());
    model.lastPage();
    model.nextPage();
    EXPECT_EQ(model.currentPage(), 0);
    // Flags: 0x21 everywhere without a curve-selection column.
    sCustomViewProfile profile = allStepsProfile();
    profile.bShowCurveSelection = false;
    model.setProfileFromModelMaker(profile);
    fill(model, 1);
    EXPECT_EQ(static_cast<int>(model.flags(model.index(0, 0))), 0x21);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, 256).toString(), model.columnKeys().at(0));
    EXPECT_FALSE(model.headerData(model.columnCount(), Qt::Horizontal, 256).isValid());
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelTest, CurveSelectionColumnIsCheckableAndAnnouncesClicks)
{
    ProfileResultTreeModel model;
    sCustomViewProfile profile = allStepsProfile();
    profile.bShowCurveSelection = true;
    model.setProfileFromModelMaker(profile);
    fill(model, 2);
    const int curves = model.columnOfKey(QStringLiteral("curves_selection"));
    ASSERT_GE(curves, 0);
    const QModelIndex group = model.index(0, curves, model.index(0, 0));
    EXPECT_EQ(static_cast<int>(model.flags(group)), 0x31);
    EXPECT_EQ(static_cast<int>(model.flags(model.index(0, 0, model.index(0, 0)))), curves == 0 ? 0x31 : 0x21);
    QSignalSpy selected(&model, &ProfileResultTreeModel::sg_selectCurve);
    EXPECT_TRUE(model.setData(group, Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<QModelIndex>(), group);
    // Another column: true, nothing announced, nothing stored.
    EXPECT_TRUE(model.setData(model.index(0, curves == 0 ? 1 : 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(selected.count(), 1);
}

} // namespace profileresulttreemodeltest
