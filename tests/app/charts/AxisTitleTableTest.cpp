// The title table of one axis and the viewer's axis switching by it.
#include "charts/AxisTitleTable.h"
#include "charts/ChartViewer.h"

#include "ChartsTestSupport.h"

#include <gtest/gtest.h>

namespace axistitletabletest {

const QString kTime = QStringLiteral("DCT_MOT_TIME");

TEST(AxisTitleTable, ItemsAndShownCounts)
{
    AxisTitleTable table;
    table.addItem(QStringLiteral("Torque"));
    table.addItem(QStringLiteral("Torque"));
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(table.counts(QStringLiteral("Torque")).items, 2);
    EXPECT_EQ(table.counts(QStringLiteral("Torque")).shown, 0);
    EXPECT_FALSE(table.anyShown());

    table.updateVisibility(QStringLiteral("Torque"), true, kTime);
    EXPECT_TRUE(table.anyShown());
    // Shown never goes below 0; unknown titles change nothing.
    table.updateVisibility(QStringLiteral("Torque"), false, kTime);
    table.updateVisibility(QStringLiteral("Torque"), false, kTime);
    EXPECT_EQ(table.counts(QStringLiteral("Torque")).shown, 0);
    table.updateVisibility(QStringLiteral("Angle"), true, kTime);
    EXPECT_FALSE(table.contains(QStringLiteral("Angle")));

    // The first removal keeps the title with its shown count, the second removes it.
    table.updateVisibility(QStringLiteral("Torque"), true, kTime);
    EXPECT_TRUE(table.removeItem(QStringLiteral("Torque")));
    EXPECT_EQ(table.counts(QStringLiteral("Torque")).items, 1);
    EXPECT_EQ(table.counts(QStringLiteral("Torque")).shown, 1);
    EXPECT_TRUE(table.removeItem(QStringLiteral("Torque")));
    EXPECT_TRUE(table.isEmpty());
    EXPECT_FALSE(table.removeItem(QStringLiteral("Torque")));
}

TEST(AxisTitleTable, TimeTitleStaysShownAndRenameReplaces)
{
    AxisTitleTable table;
    table.addItem(kTime);
    table.updateVisibility(kTime, true, kTime);
    table.updateVisibility(kTime, false, kTime);
    EXPECT_EQ(table.counts(kTime).shown, 1);
    EXPECT_TRUE(table.anyShown());

    // A into B while both are there: only B, with A's counts.
    table.addItem(QStringLiteral("A"));
    table.addItem(QStringLiteral("A"));
    table.addItem(QStringLiteral("B"));
    table.rename(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_FALSE(table.contains(QStringLiteral("A")));
    EXPECT_EQ(table.counts(QStringLiteral("B")).items, 2);
    EXPECT_EQ(table.itemCount(), 3);
    table.rename(QStringLiteral("C"), QStringLiteral("D"));
    EXPECT_FALSE(table.contains(QStringLiteral("D")));
}

TEST(ChartViewerAxes, TitlesSwitchAxesOnAndOff)
{
    chartstest::ensureApplication();
    ChartViewer viewer;
    for (int id = 0; id < ChartAxes::kAxisCount; ++id)
        EXPECT_FALSE(viewer.axisEnabled(id)) << id;
    // Unknown titles: the axis stays off.
    viewer.updateAxisVisibility(QStringLiteral("Torque"), 5, true);
    EXPECT_FALSE(viewer.axisEnabled(5));
    // changeAxisTitles renames in every table; lists of different lengths change nothing.
    viewer.changeAxisTitles({QStringLiteral("a")}, {QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(viewer.sizeHint(), QSize(200, 200));
    EXPECT_EQ(viewer.minimumSizeHint(), QSize(200, 200));
    viewer.setAxisTitle(9, QStringLiteral("Angle (deg)"));
    EXPECT_EQ(viewer.axisTitle(9).text(), QStringLiteral("Angle (deg)"));
    viewer.resetAxes();
    EXPECT_TRUE(viewer.axisTitle(9).text().isEmpty());
    EXPECT_EQ(viewer.axisWidget(10), nullptr);
}

} // namespace axistitletabletest
