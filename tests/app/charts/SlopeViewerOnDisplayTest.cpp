// The slope panel as a user meets it on a real X display with a window manager (this program runs itself again on
// an X server of its own with openbox): the rows of a torque by angle, a torque by time and a current by time
// curve after a slope measurement, each in its curve's colour, every shown label, value and unit readable in full.
// The screenshot is build/artifacts/slope-viewer.png.
#include "charts/CurveItem.h"
#include "charts/SlopeViewer.h"

#include "ChartsTestSupport.h"
#include "DesktopSession.h"
#include "LoadedSettings.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace slopevieweronDisplaytest {

const char* const kShotsVariable = "KELVO_SLOPE_VIEWER_SHOTS";
const char* const kShot = "slope-viewer.png";

std::unique_ptr<CurveItem> curveOfType(int curveType, const QColor& colour)
{
    auto item = std::make_unique<CurveItem>(curveType, QStringLiteral("R1 1-curve"), QStringLiteral("x"),
                                            QStringLiteral("y"), colour, QwtPlotCurve::Lines, QwtPlotCurve::Fitted, 8,
                                            0, QStringLiteral("xu"), QStringLiteral("yu"), 3, QwtPlotMarker::NoLine,
                                            Qt::AlignRight | Qt::AlignTop);
    item->setPen(QPen(colour, 2.0));
    return item;
}

TEST(SlopeViewerOnDisplayChild, RowsOfThreeCurves)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by SlopeViewerOnDisplay on an X display of its own";
    chartstest::ensureApplication();
    apptest::LoadedSettings settings;
    SlopeViewer viewer(nullptr);
    viewer.setGeometry(60, 80, 300, 420);
    auto byAngle = curveOfType(2, QColor(180, 0, 180));
    auto byTime = curveOfType(1, QColor(200, 0, 0));
    auto current = curveOfType(8, QColor(0, 140, 0));
    viewer.showCurveRows(CURVE_TORQUE_BY_ANGLE, byAngle.get());
    viewer.showCurveRows(CURVE_TORQUE_BY_TIME, byTime.get());
    viewer.showCurveRows(CURVE_CURRENT_BY_TIME, current.get());
    viewer.updateSlopeMarkers(CURVE_TORQUE_BY_ANGLE, 12.5, 3.75);
    viewer.updateSlopeMarkers(CURVE_TORQUE_BY_TIME, 0.0, 1.25);
    viewer.updateSlopeMarkers(CURVE_CURRENT_BY_TIME, 0.125, -2.5);
    viewer.show();
    ASSERT_TRUE(XvfbTest::exposed(&viewer));
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));

    // Rows shown: torque, angle, current, time and the torque and current ratios.
    QTableWidget* table = viewer.tableWdgSlope;
    const QList<int> shown{0, 2, 5, 7, 8, 13};
    QList<int> visible;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row))
            visible << row;
    EXPECT_EQ(visible, shown);
    const QRect viewport = table->viewport()->rect();
    for (int row : shown) {
        for (int column = 0; column < 3; ++column) {
            const QTableWidgetItem* cell = table->item(row, column);
            const QRect rect = table->visualItemRect(cell);
            EXPECT_TRUE(viewport.contains(rect)) << row << "," << column;
            // Every text fits its column: columns are sized to their contents.
            const int needed = QFontMetrics(table->font()).horizontalAdvance(cell->text());
            EXPECT_GE(rect.width(), needed) << row << "," << column << " " << cell->text().toStdString();
        }
    }
    EXPECT_EQ(table->item(8, 1)->text(), QStringLiteral("---"));
    EXPECT_EQ(table->item(0, 0)->foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(table->item(5, 2)->foreground().color(), QColor(0, 140, 0));
    EXPECT_FALSE(viewer.tableDisplayValues->isVisible());
    EXPECT_TRUE(viewer.lblSlopeTitle->isVisible());
}

TEST(SlopeViewerOnDisplay, RowsOfThreeCurves)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("SlopeViewerOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kShot)},
                                                       120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

} // namespace slopevieweronDisplaytest
