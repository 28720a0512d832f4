// The axes' part of adding and removing curve items: title tables, axis switching, titles with units and the
// colour of an axis' only curve.
#include "charts/AxisPlotCurve.h"
#include "charts/AxisTitledItem.h"
#include "charts/ChartViewer.h"

#include "ChartsTestSupport.h"

#include <gtest/gtest.h>

#include <qwt_scale_widget.h>

namespace chartviewertitlestest {

// A plain curve with the titles and units a curve item gives.
class TitledCurve : public AxisPlotCurve, public AxisTitledItem {
public:
    TitledCurve(int xAxis, int yAxis, QString xTitle, QString yTitle, QString xUnit, QString yUnit, QColor colour)
        : AxisPlotCurve(yTitle, xAxis, yAxis),
          m_xTitle(std::move(xTitle)),
          m_yTitle(std::move(yTitle)),
          m_xUnit(std::move(xUnit)),
          m_yUnit(std::move(yUnit)),
          m_colour(colour)
    {
        setSamples(QVector<QPointF>{{0.0, 0.0}, {1.0, 2.0}});
    }
    QwtPlotItem* titledPlotItem() override { return this; }
    const ChartAxisItem* titledAxes() const override { return this; }
    QString getXTitle() const override { return m_xTitle; }
    QString getYTitle() const override { return m_yTitle; }
    QString getXUnit() const override { return m_xUnit; }
    QString getYUnit() const override { return m_yUnit; }
    QColor axisColour() const override { return m_colour; }

private:
    QString m_xTitle;
    QString m_yTitle;
    QString m_xUnit;
    QString m_yUnit;
    QColor m_colour;
};

// What addItem and removeItem of a curve item do to the axes.
void add(ChartViewer& viewer, TitledCurve& curve, bool visible)
{
    curve.setVisible(visible);
    curve.attach(&viewer);
    viewer.attachAxes(&curve, visible);
}

bool remove(ChartViewer& viewer, TitledCurve& curve)
{
    const bool removed = viewer.detachAxes(&curve);
    if (removed)
        curve.detach();
    return removed;
}

const QString kTime = QStringLiteral("DCT_MOT_TIME");

TEST(ChartViewerTitles, TwoCurvesOnOneAxis)
{
    chartstest::ensureApplication();
    ChartViewer viewer;
    TitledCurve first(8, 1, kTime, QStringLiteral("Torque"), QStringLiteral("s"), QStringLiteral("Nm"), Qt::red);
    TitledCurve second(8, 1, kTime, QStringLiteral("Torque"), QStringLiteral("s"), QStringLiteral("Nm"), Qt::blue);
    add(viewer, first, true);
    EXPECT_TRUE(viewer.axisEnabled(1));
    EXPECT_TRUE(viewer.axisEnabled(8));
    EXPECT_EQ(viewer.axisTitle(1).text(), QStringLiteral("Torque (Nm)"));
    EXPECT_EQ(viewer.axisTitle(8).text(), QStringLiteral("DCT_MOT_TIME (s)"));
    // The first curve on the axis colours its scale, the second leaves it.
    EXPECT_EQ(viewer.axisWidget(1)->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
    add(viewer, second, true);
    EXPECT_EQ(viewer.axisWidget(1)->palette().color(QPalette::Inactive, QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(viewer.titleTable(1).size(), 1);
    EXPECT_EQ(viewer.titleTable(1).counts(QStringLiteral("Torque")).items, 2);
    EXPECT_EQ(viewer.titleTable(1).counts(QStringLiteral("Torque")).shown, 2);

    // Removing one keeps the title and the axis; removing the second takes both.
    EXPECT_TRUE(remove(viewer, first));
    EXPECT_EQ(viewer.titleTable(1).counts(QStringLiteral("Torque")).items, 1);
    EXPECT_TRUE(viewer.axisEnabled(1));
    EXPECT_TRUE(remove(viewer, second));
    EXPECT_TRUE(viewer.titleTable(1).isEmpty());
    EXPECT_FALSE(viewer.axisEnabled(1));
    EXPECT_FALSE(viewer.axisEnabled(8));
    // A curve not attached to this viewer is left alone.
    EXPECT_FALSE(remove(viewer, second));
}

TEST(ChartViewerTitles, HiddenCurvesSwitchTheirAxesOff)
{
    chartstest::ensureApplication();
    ChartViewer viewer;
    const QString time = viewer.tr("DCT_MOT_TIME");
    TitledCurve torque(8, 0, time, QStringLiteral("Torque"), QStringLiteral("s"), QStringLiteral("Nm"), Qt::red);
    TitledCurve angle(8, 4, time, QStringLiteral("Angle"), QStringLiteral("s"), QString(), Qt::blue);
    add(viewer, torque, true);
    add(viewer, angle, true);
    // An empty unit: the title alone.
    EXPECT_EQ(viewer.axisTitle(4).text(), QStringLiteral("Angle"));
    EXPECT_EQ(viewer.titleTable(8).counts(time).shown, 2);

    // Hiding every curve switches their y axes off but keeps the time axis.
    viewer.onItemVisible(false, time, 8, QStringLiteral("Torque"), 0);
    viewer.onItemVisible(false, time, 8, QStringLiteral("Angle"), 4);
    EXPECT_FALSE(viewer.axisEnabled(0));
    EXPECT_FALSE(viewer.axisEnabled(4));
    EXPECT_TRUE(viewer.axisEnabled(8));
    EXPECT_EQ(viewer.titleTable(8).counts(time).shown, 2);
    viewer.onItemVisible(true, time, 8, QStringLiteral("Angle"), 4);
    EXPECT_TRUE(viewer.axisEnabled(4));

    // A curve added hidden: its title counts no shown, and an axis with only such titles stays off.
    TitledCurve current(9, 2, QStringLiteral("Angle"), QStringLiteral("Current"), QStringLiteral("deg"),
                        QStringLiteral("A"), Qt::green);
    add(viewer, current, false);
    EXPECT_FALSE(viewer.axisEnabled(2));
    EXPECT_FALSE(viewer.axisEnabled(9));
    EXPECT_EQ(viewer.titleTable(2).counts(QStringLiteral("Current")).items, 1);
    EXPECT_EQ(viewer.titleTable(2).counts(QStringLiteral("Current")).shown, 0);
    EXPECT_EQ(viewer.axisTitle(9).text(), QStringLiteral("Angle (deg)"));

    // Renamed titles keep their counts in every table.
    viewer.changeAxisTitles({QStringLiteral("Torque"), QStringLiteral("Angle")},
                            {QStringLiteral("Couple"), QStringLiteral("Angle")});
    EXPECT_FALSE(viewer.titleTable(0).contains(QStringLiteral("Torque")));
    EXPECT_EQ(viewer.titleTable(0).counts(QStringLiteral("Couple")).items, 1);
    EXPECT_EQ(viewer.titleTable(9).counts(QStringLiteral("Angle")).items, 1);

    viewer.resetAxes();
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        EXPECT_TRUE(viewer.titleTable(id).isEmpty()) << id;
        EXPECT_TRUE(viewer.axisTitle(id).isEmpty()) << id;
    }
    viewer.detachItems(QwtPlotItem::Rtti_PlotCurve, false);
}

} // namespace chartviewertitlestest
