// The curve item and the marker machinery of its display item: value labels, the slope measurement, the marker
// registry, picked points, position offsets, sample questions and copies into other units.
#include "charts/CurveItem.h"
#include "charts/CurveSeriesData.h"
#include "charts/RectZone.h"
#include "settings/SoftSettings.h"

#include "ChartsTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <qwt_symbol.h>

#include <memory>

namespace curveitemtest {

using StringMap = QMap<QString, QString>;

// A torque by angle curve on the top axis 9 and the right axis 4, with label flags as given.
std::unique_ptr<CurveItem> torqueByAngle(int labelFlags = 3, const QColor& colour = QColor(200, 0, 0))
{
    // Qt's GUI classes need an application object, so it is made before the first item.
    chartstest::ensureApplication();
    // The leading 2 is the curve type. It comes back as the second argument of sg_pickerSelect,
    // and a copy in other units does not keep it.
    return std::make_unique<CurveItem>(2, QStringLiteral("R1 1-Torque"), QStringLiteral("Angle"),
                                       QStringLiteral("Torque"), colour, QwtPlotCurve::Lines, QwtPlotCurve::Fitted, 9,
                                       4, QStringLiteral("deg"), QStringLiteral("Nm"), labelFlags, QwtPlotMarker::VLine,
                                       Qt::AlignRight | Qt::AlignTop);
}

// Samples (0, 0), (10, 1.5), (20, 3), (30, 4.5).
void feed(CurveItem& item)
{
    // These arrays are gone when the function returns, so recieveSamples has to take copies.
    // setSampleArrays, tested further down, is the form that reads the caller's arrays in place.
    const double x[] = {0.0, 10.0, 20.0, 30.0};
    const double y[] = {0.0, 1.5, 3.0, 4.5};
    item.recieveSamples(x, y, 4);
}

// The marker is handed out as a raw pointer because addMarker passes it to the item, which deletes
// it; the marker in turn owns its symbol. The default green differs from the curve colours used
// here, so recolouring can be seen.
QwtPlotMarker* symbolMarker(const QColor& colour = Qt::green)
{
    auto* marker = new AxisPlotMarker();
    marker->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(colour), QPen(colour, 2.0), QSize(8, 8)));
    return marker;
}

QString formatOneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

TEST(CurveItem, ValueLabelsFollowTheLabelFlags)
{
    // Bit 1 of the flags shows the x part and bit 2 the y part, so 3 shows both and 0 none. A
    // picker move joins the parts with a space, a change of titles with a comma.
    const struct {
        int flags;
        const char* picked; // label after a picker move to sample 1
        const char* titled; // label after setMarkerTitles("A", "T")
    } cases[] = {
        {3, "Angle 10 deg Torque 1.5 Nm", "A 10 deg, T 1.5 Nm"},
        {1, "Angle 10 deg", "A 10 deg"},
        {2, "Torque 1.5 Nm", "T 1.5 Nm"},
        {0, "", ""},
    };
    for (const auto& c : cases) {
        auto item = torqueByAngle(c.flags);
        feed(*item);
        // The picker move does two things: it makes sample 1 the current one and gives the label
        // its yellow background. The title change afterwards rebuilds the text for that same
        // sample.
        item->onMarkerMove(1);
        EXPECT_EQ(item->valueLabelMarker().label().text(), QString::fromLatin1(c.picked)) << c.flags;
        EXPECT_EQ(item->valueLabelMarker().label().backgroundBrush().color(), QColor(255, 250, 174));
        item->setMarkerTitles(QStringLiteral("A"), QStringLiteral("T"));
        // Neither flag: the label stays what it was.
        EXPECT_EQ(item->valueLabelMarker().label().text(), QString::fromLatin1(c.titled)) << c.flags;
    }
    // Formatters give the value texts; new samples rebuild the label at the current index without background.
    auto item = torqueByAngle(3);
    // Only y gets a formatter, so in the next label x stays "20" while y becomes "3.0" instead of
    // "3".
    item->setYValueFormatter(&formatOneDecimal);
    feed(*item);
    item->onMarkerMove(2);
    EXPECT_EQ(item->valueLabelMarker().label().text(), QStringLiteral("Angle 20 deg Torque 3.0 Nm"));
    const double x[] = {0.0, 5.0, 7.0};
    const double y[] = {0.0, 2.0, 2.25};
    // The current index 2 outlives the exchange of samples and now means (7, 2.25). The formatter
    // turns 2.25 into "2.3", but the marker keeps the unrounded value.
    item->recieveSamples(x, y, 3);
    EXPECT_EQ(item->valueLabelMarker().label().text(), QStringLiteral("Angle 7 deg Torque 2.3 Nm"));
    EXPECT_EQ(item->valueLabelMarker().label().backgroundBrush().style(), Qt::NoBrush);
    EXPECT_EQ(item->currentMarker().value(), QPointF(7.0, 2.25));
}

TEST(CurveItem, TitleAndUnitChangesAreSignalled)
{
    auto item = torqueByAngle();
    QSignalSpy titles(item.get(), SIGNAL(axisTitleChanged(QStringList, QStringList)));
    QSignalSpy units(item.get(), SIGNAL(axisUnitChanged(QMap<QString, QString>)));
    QSignalSpy updates(item.get(), SIGNAL(update(DisplayItem*)));
    // The signal carries the old titles first and the new ones second, so a receiver can find an
    // axis by its former name.
    item->setMarkerTitles(QStringLiteral("Winkel"), QStringLiteral("Moment"));
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles.at(0).at(0).toStringList(), (QStringList{"Angle", "Torque"}));
    EXPECT_EQ(titles.at(0).at(1).toStringList(), (QStringList{"Winkel", "Moment"}));
    item->setMarkerUnits(QStringLiteral("rad"), QStringLiteral("ft.lb"));
    ASSERT_EQ(units.size(), 1);
    // The StringMap alias and the named expected maps keep the comma of QMap<QString, QString> out
    // of the EXPECT_EQ arguments, where the preprocessor would split at it.
    const auto map = units.at(0).at(0).value<StringMap>();
    const QMap<QString, QString> expected{{"Winkel", "rad"}, {"Moment", "ft.lb"}};
    EXPECT_EQ(map, expected);
    EXPECT_EQ(updates.size(), 2);
    // Equal titles: one entry, holding the y unit. setAxisTitles changes no label and asks no replot.
    item->setAxisTitles(QStringLiteral("Torque"), QStringLiteral("Torque"));
    item->setMarkerUnits(QStringLiteral("Nm"), QStringLiteral("Ncm"));
    const QMap<QString, QString> single{{"Torque", "Ncm"}};
    EXPECT_EQ(units.last().at(0).value<StringMap>(), single);
    // The second title signal came from setAxisTitles and the third update from setMarkerUnits.
    // The single-axis setters below raise no title signal, so the count stays at 2 after them as
    // well.
    EXPECT_EQ(titles.size(), 2);
    EXPECT_EQ(updates.size(), 3);
    item->setXAxisTitle(QStringLiteral("X"));
    item->setYAxisTitle(QStringLiteral("Y"));
    EXPECT_EQ(titles.size(), 2);
    EXPECT_EQ(item->getXTitle() + item->getYTitle(), QStringLiteral("XY"));
}

TEST(CurveItem, SlopeMeasurementGoesFromPressToRelease)
{
    auto item = torqueByAngle();
    feed(*item);
    QSignalSpy slopeValues(item.get(), SIGNAL(updateSlopMarkersValues()));
    // Idle: a release without a press does nothing.
    item->onMouseRelease();
    // A press means nothing until the tool has been armed, so neither call may set an index or
    // report values.
    item->onMousePress();
    EXPECT_EQ(slopeValues.size(), 0);
    EXPECT_EQ(item->slopeStartIndex(), -1);

    // Arming starts the sequence: waiting for the start, after a press waiting for the end, after
    // a release idle again. Each mouse call acts on the point of the last onMarkerMove.
    item->setSlopeMarkersActive(true);
    EXPECT_TRUE(item->isWaitingForSlopeStart());
    item->onMarkerMove(1); // while armed both slope markers follow the point
    EXPECT_EQ(item->slopeStartMarker().value(), QPointF(10.0, 1.5));
    EXPECT_EQ(item->slopeEndMarker().value(), QPointF(10.0, 1.5));
    // The press freezes the start at the current index 1; from here on a move shifts the end
    // marker alone.
    item->onMousePress();
    EXPECT_TRUE(item->isWaitingForSlopeEnd());
    EXPECT_EQ(item->slopeStartIndex(), 1);
    item->onMarkerMove(3); // between press and release the end follows
    EXPECT_EQ(item->slopeStartMarker().value(), QPointF(10.0, 1.5));
    EXPECT_EQ(item->slopeEndMarker().value(), QPointF(30.0, 4.5));
    item->onMouseRelease();
    EXPECT_FALSE(item->isWaitingForSlopeStart() || item->isWaitingForSlopeEnd());
    EXPECT_EQ(item->slopeEndIndex(), 3);
    // The deltas are end minus start: 30 - 10 = 20 and 4.5 - 1.5 = 3.
    EXPECT_DOUBLE_EQ(item->getSlopeDeltaX(), 20.0);
    EXPECT_DOUBLE_EQ(item->getSlopeDeltaY(), 3.0);
    // Four signals in all from arming to release; the idle calls before added none.
    EXPECT_EQ(slopeValues.size(), 4);
    item->onMarkerMove(0); // idle: the measurement stays
    EXPECT_DOUBLE_EQ(item->getSlopeDeltaX(), 20.0);

    // Switching the tool off and on keeps a finished measurement; a reset arms a new one at (0, 0).
    item->setSlopeMarkersActive(false);
    item->setSlopeMarkersActive(true);
    EXPECT_EQ(item->slopeEndMarker().value(), QPointF(30.0, 4.5));
    EXPECT_FALSE(item->isWaitingForSlopeStart());
    // The reset clears the indices to -1 and waits for a start again, which is why the press
    // further down can place one at index 2.
    item->resetSlopeMarker();
    EXPECT_EQ(item->slopeStartMarker().value(), QPointF(0.0, 0.0));
    EXPECT_EQ(item->slopeEndMarker().value(), QPointF(0.0, 0.0));
    EXPECT_EQ(item->slopeStartIndex(), -1);
    // Off while armed: a press still places the start.
    item->setSlopeMarkersActive(false, false);
    item->onMarkerMove(2);
    item->onMousePress();
    EXPECT_EQ(item->slopeStartIndex(), 2);
}

TEST(CurveItem, MarkerRegistryOwnsShowsAndColoursItsMarkers)
{
    auto item = torqueByAngle(3, QColor(10, 20, 200));
    QwtPlotMarker* marker = symbolMarker();
    // The curve has its colour before the markers are added, since a marker takes the colour when
    // it enters the registry. The keys have the form name;sample index;number, which the lookups
    // below rely on.
    item->addMarker(QStringLiteral("ctrlMarkerTorquePeak;3;7"), marker);
    item->addMarker(QStringLiteral("mntrMarkerAngle;2;12"), symbolMarker(), false);
    auto* zone = new RectZone(Qt::yellow, Qt::blue, Qt::red, true);
    // A QPointer turns null when its object is deleted, so it can show at the end that the zone
    // went with the item. Plain markers are no QObjects and cannot be watched this way.
    QPointer<RectZone> zoneAlive(zone);
    item->addMarker(QStringLiteral("RectZoneAcceptance"), zone, true);

    // Plain markers take the curve's pen colour and the item's axes; zones take the axes alone.
    EXPECT_EQ(marker->symbol()->brush().color(), QColor(10, 20, 200));
    EXPECT_EQ(marker->symbol()->pen().color(), QColor(10, 20, 200));
    EXPECT_EQ(marker->linePen().color(), QColor(10, 20, 200));
    EXPECT_EQ(AxisPlotMarker::itemXAxis(marker), 9);
    EXPECT_EQ(AxisPlotMarker::itemYAxis(marker), 4);
    EXPECT_EQ(AxisPlotMarker::itemYAxis(&zone->line(0)), 4);
    EXPECT_EQ(zone->line(0).linePen().color(), QColor(Qt::blue));
    EXPECT_TRUE(marker->isVisible());
    EXPECT_FALSE(item->getMarkers().value(QStringLiteral("mntrMarkerAngle;2;12"))->isVisible());

    // While the item is hidden a visibility change is stored only; showing the item applies it.
    item->setVisible(false);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_FALSE(zone->line(2).isVisible());
    // The registry keeps the wanted visibility apart from the shown one. After these calls the
    // angle marker is wanted but still hidden, and the torque peak is not wanted, so showing the
    // item brings back only the former.
    item->setMarkerVisibility(QStringLiteral("mntrMarkerAngle;2;12"), true);
    item->setMarkerVisibility(QStringLiteral("ctrlMarkerTorquePeak;3;7"), false);
    item->setMarkerVisibility(QStringLiteral("unknown"), true);
    EXPECT_FALSE(item->getMarkers().value(QStringLiteral("mntrMarkerAngle;2;12"))->isVisible());
    // The unknown key must not create an entry, so there are still the two markers and the zone.
    EXPECT_EQ(item->getMarkerVisibility().size(), 3);
    item->setVisible(true);
    EXPECT_TRUE(item->getMarkers().value(QStringLiteral("mntrMarkerAngle;2;12"))->isVisible());
    EXPECT_FALSE(marker->isVisible());
    EXPECT_TRUE(zone->line(2).isVisible());

    // Recolouring changes the line, not the symbols; markers added later take the new colour.
    item->recieveColor(Qt::darkGreen);
    EXPECT_EQ(item->pen().color(), QColor(Qt::darkGreen));
    EXPECT_EQ(marker->symbol()->brush().color(), QColor(10, 20, 200));
    EXPECT_EQ(item->currentMarker().symbol()->brush().color(), QColor(10, 20, 200));
    QwtPlotMarker* later = symbolMarker();
    // Added after the colour change, this marker takes dark green, while the earlier ones stay
    // blue.
    item->addMarker(QStringLiteral("ctrlMarkerFinal;3;9"), later);
    EXPECT_EQ(later->symbol()->brush().color(), QColor(Qt::darkGreen));

    // Lookups by substring; the last marker of a family by the number of its last field.
    auto* byTwelve = item->getMarkers().value(QStringLiteral("mntrMarkerAngle;2;12"));
    // The last fields are now 12, 7 and x. Compared as text, "7" would beat "12", and the key
    // ending in x sorts last in the map; comparing numbers gives 12.
    item->addMarker(QStringLiteral("mntrMarkerAngle;5;7"), symbolMarker());
    item->addMarker(QStringLiteral("mntrMarkerAngle;9;x"), symbolMarker());
    EXPECT_EQ(item->findLastMarker(QStringLiteral("mntrMarker")), byTwelve);
    // Two keys contain "ctrlMarker". QMap keeps its keys sorted, so the one with "Final" comes
    // before the one with "TorquePeak" and is found first. The search respects case, as the next
    // line shows.
    EXPECT_EQ(item->findMarker(QStringLiteral("ctrlMarker")), item->getMarkers().value("ctrlMarkerFinal;3;9"));
    EXPECT_EQ(item->findMarker(QStringLiteral("ctrlmarker")), nullptr);
    EXPECT_EQ(item->findMarker(QString()), nullptr);
    EXPECT_EQ(item->findLastMarker(QString()), nullptr);
    EXPECT_EQ(item->findLastMarker(QStringLiteral("nothing")), nullptr);

    // The item deletes what it was given.
    item.reset();
    EXPECT_TRUE(zoneAlive.isNull());
}

TEST(CurveItem, PointsOfTheSamples)
{
    auto item = torqueByAngle();
    double x = -7.0;
    double y = -7.0;
    // With no samples getPoint still writes its outputs: the -7 put in beforehand must become 0.
    item->getPoint(2, x, y);
    EXPECT_EQ(QPointF(x, y), QPointF(0.0, 0.0)); // no samples
    feed(*item);
    const struct {
        int index;
        QPointF expected;
    } cases[] = {{-1, QPointF(-1.0, -1.0)},
                 {0, QPointF(0.0, 0.0)},
                 {2, QPointF(20.0, 3.0)},
                 {4, QPointF(30.0, 4.5)},
                 {99, QPointF(30.0, 4.5)}};
    for (const auto& c : cases) {
        // The outputs are seeded anew in each round because index -1 leaves them untouched, and
        // the expected (-1, -1) is just that seed. Indices from the sample count upwards, 4 and 99
        // here, give the last sample.
        x = -1.0;
        y = -1.0;
        item->getPoint(c.index, x, y);
        EXPECT_EQ(QPointF(x, y), c.expected) << c.index;
    }

    // Picker moves: past the end on the last sample with the given index reported; hidden or -1 ignored.
    QSignalSpy picks(item.get(), SIGNAL(sg_pickerSelect(int, int)));
    // With four samples, 7 is past the end. The marker stops at the last sample, but the signal
    // and currentIndex keep the 7 that was asked for, so a receiver must limit the index itself.
    item->onMarkerMove(7);
    EXPECT_EQ(item->currentMarker().value(), QPointF(30.0, 4.5));
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.at(0).at(0).toInt(), 7);
    EXPECT_EQ(picks.at(0).at(1).toInt(), 2);
    item->onMarkerMove(-1);
    item->setVisible(false);
    item->onMarkerMove(1);
    item->onPointSelected(1);
    EXPECT_EQ(picks.size(), 1);
    // None of the three ignored calls changed the current index.
    EXPECT_EQ(item->currentIndex(), 7);
    item->setVisible(true);
    // Selecting a point reports it like a move does but leaves the current marker where it was.
    item->onPointSelected(2);
    EXPECT_EQ(picks.size(), 2);
    EXPECT_EQ(item->currentMarker().value(), QPointF(30.0, 4.5));
}

TEST(CurveItem, PositionOffsetsShiftThePlotOnce)
{
    auto item = torqueByAngle();
    feed(*item);
    QwtPlotMarker* marker = symbolMarker();
    marker->setValue(20.0, 3.0);
    item->addMarker(QStringLiteral("ctrlMarkerTorquePeak;2;7"), marker);
    // This measures from sample 1 to sample 2 before the shift, so the slope markers have
    // positions that must move along.
    item->setSlopeMarkersActive(true);
    item->onMarkerMove(1);
    item->onMousePress();
    item->onMarkerMove(2);
    item->onMouseRelease();

    item->setPositionOffset(5.0, 1.0);
    // An offset replaces the former one and is not added to it: the second call must leave x at 20
    // + 5 = 25, not 30.
    item->setPositionOffset(5.0, 1.0);
    double x = 0.0;
    double y = 0.0;
    item->getPoint(2, x, y);
    EXPECT_EQ(QPointF(x, y), QPointF(25.0, 4.0));
    // getX and getY answer with the unshifted sample, getPoint with the plotted position. Mixing
    // the two would count the offset twice or lose it.
    EXPECT_DOUBLE_EQ(item->getX(2), 20.0);
    EXPECT_DOUBLE_EQ(item->getY(2), 3.0);
    EXPECT_EQ(marker->value(), QPointF(25.0, 4.0));
    EXPECT_EQ(item->slopeStartMarker().value(), QPointF(15.0, 2.5));
    EXPECT_EQ(item->slopeEndMarker().value(), QPointF(25.0, 4.0));
    EXPECT_EQ(item->currentMarker().value(), QPointF(25.0, 4.0));
    EXPECT_DOUBLE_EQ(item->getHoryzontalOffset(), 5.0);
    EXPECT_DOUBLE_EQ(item->getVerticalOffset(), 1.0);
    // The rectangle moves by the offset but keeps its size of 30 by 4.5.
    EXPECT_EQ(item->boundingRect(), QRectF(5.0, 1.0, 30.0, 4.5));

    // New samples (a unit change, a retranslation) keep the shift: they are the unshifted ones.
    const double xs[] = {0.0, 10.0, 20.0, 30.0};
    const double ys[] = {0.0, 15.0, 30.0, 45.0};
    // Sample 3 now plots at (30 + 5, 45 + 1). Registered markers are not placed again by new
    // samples: the torque peak marker still stands on y = 3 below, although its sample now has 30.
    item->recieveSamples(xs, ys, 4);
    item->getPoint(3, x, y);
    EXPECT_EQ(QPointF(x, y), QPointF(35.0, 46.0));
    EXPECT_DOUBLE_EQ(item->getY(3), 45.0);

    // Left-out arguments count as 0, so this also takes back the vertical shift, and the call
    // without arguments clears both.
    item->setPositionOffset(2.0);
    EXPECT_EQ(marker->value(), QPointF(22.0, 3.0));
    item->setPositionOffset();
    item->getPoint(3, x, y);
    EXPECT_EQ(QPointF(x, y), QPointF(30.0, 45.0));
    EXPECT_EQ(marker->value(), QPointF(20.0, 3.0));
}

TEST(CurveItem, RecordedArraysAreReadWithoutCopiesThroughTheUnitFactor)
{
    auto item = torqueByAngle();
    // The item keeps pointers to these arrays, so they must live as long as it reads samples from
    // them.
    double xs[] = {0.0, 90.0, 180.0};
    double ys[] = {1.0, 2.0, 4.0};
    item->setPositionOffset(10.0);
    item->setSampleArrays(xs, ys, 3, 1.0, 100.0);
    EXPECT_EQ(item->series()->xArray(), xs);
    EXPECT_FALSE(item->series()->ownsSamples());
    double x = 0.0;
    double y = 0.0;
    item->getPoint(2, x, y);
    // x is 180 * 1 + 10 = 190 and y is 4 * 100 = 400.
    EXPECT_EQ(QPointF(x, y), QPointF(190.0, 400.0));
    ys[2] = 5.0; // read on every sample
    item->getPoint(2, x, y);
    EXPECT_DOUBLE_EQ(y, 500.0);
    // A unit change: a new factor, the offset kept, the picked point placed again.
    item->onMarkerMove(1);
    // The new factor replaces the old 100: the picked sample gives 2 * 0.5 = 1. Multiplying the
    // two factors would give 100.
    item->setUnitFactors(1.0, 0.5);
    EXPECT_EQ(item->currentMarker().value(), QPointF(100.0, 1.0));
    // getY applies the factor, 5 * 0.5 = 2.5, and getX leaves out the offset of 10.
    EXPECT_DOUBLE_EQ(item->getY(2), 2.5);
    EXPECT_DOUBLE_EQ(item->getX(1), 90.0);
}

TEST(CurveItem, SamplesInRectangles)
{
    auto item = torqueByAngle();
    QPointF reached;
    // No samples: false, topLeft limited by bottomRight.
    EXPECT_FALSE(item->samplesInRect(QPointF(5.0, 2.0), QPointF(4.0, 3.0), reached));
    EXPECT_EQ(reached, QPointF(4.0, 2.0));
    feed(*item);
    item->setPositionOffset(100.0); // the rectangles test the unshifted samples
    // The rectangle runs from smaller to larger values on both axes. Per axis, the reached point
    // is the greater of topLeft and the largest sample, limited by bottomRight. In the third row x
    // is 30 cut to 19 and y stays 4.5; no sample lies between 11 and 19, so the answer is false.
    // The last row shows that the borders count as inside.
    const struct {
        QPointF topLeft;
        QPointF bottomRight;
        bool inside;
        QPointF reached;
    } cases[] = {
        {QPointF(5.0, 1.0), QPointF(15.0, 2.0), true, QPointF(15.0, 2.0)},
        {QPointF(0.0, 0.0), QPointF(100.0, 100.0), true, QPointF(30.0, 4.5)},
        {QPointF(11.0, 0.0), QPointF(19.0, 10.0), false, QPointF(19.0, 4.5)},
        {QPointF(40.0, 5.0), QPointF(50.0, 9.0), false, QPointF(40.0, 5.0)},
        {QPointF(30.0, 4.5), QPointF(30.0, 4.5), true, QPointF(30.0, 4.5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(item->samplesInRect(c.topLeft, c.bottomRight, reached), c.inside) << c.topLeft.x();
        EXPECT_EQ(reached, c.reached) << c.topLeft.x();
        // hasSampleInRect takes both x limits first and then both y limits, unlike the corner
        // pairs above, and has to give the same answer.
        EXPECT_EQ(item->hasSampleInRect(c.topLeft.x(), c.bottomRight.x(), c.topLeft.y(), c.bottomRight.y()), c.inside);
    }
}

// Just enough settings to choose a unit: the date, time, language and connection calls do nothing,
// and only the store is real.
class UnitSettings : public SoftSettings {
public:
    QStringList getDateFormats() override { return {}; }
    QStringList getTimeFormats() override { return {}; }
    void changeDateFormat(QString) override {}
    void changeTimeFormat(QString) override {}
    void deleteDateFormat(QString) override {}
    void deleteTimeFormat(QString) override {}
    void addDateFormat(QString) override {}
    void addTimeFormat(QString) override {}
    void changeLanguage(QString) override {}
    void changeLastIp(QString) override {}
    void changeTimeOut(uint) override {}
    QSettings* getQSettings() override { return &m_store; }

private:
    // The directory has to be declared before the store. Members are built in this order, so the
    // path exists for the store, and destroyed in reverse, so the store is finished with its file
    // before the directory is removed.
    QTemporaryDir m_dir;
    QSettings m_store{m_dir.filePath(QStringLiteral("units.ini")), QSettings::IniFormat};
};

TEST(CurveItem, CopiesInOtherUnitsHoldTheUnshiftedSamples)
{
    // The flags are 1 and the offset below is 4 so that the copy's own values, 3 and 0, can be
    // told from inherited ones.
    auto item = torqueByAngle(1, QColor(0, 90, 0));
    feed(*item);
    item->setCurveName(QStringLiteral("R1 1-Torque renamed"));
    item->setPositionOffset(4.0);
    UnitSettings settings;
    settings.changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    // The caller owns the returned item, which is attached to no plot.
    std::unique_ptr<CurveItem> copy(item->cloneWithUnits(UNIT_TYPE_ANGLE, UNIT_TYPE_TORQUE, settings));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->title().text(), QStringLiteral("R1 1-Torque renamed"));
    EXPECT_EQ(copy->getName(), QStringLiteral("R1 1-Torque renamed"));
    EXPECT_EQ(copy->getXTitle(), settings.getUnitTypeName(UNIT_TYPE_ANGLE));
    EXPECT_EQ(copy->getYUnit(), settings.getUnitNameByType(UNIT_TYPE_TORQUE));
    EXPECT_EQ(copy->getLabelFlags(), 3);
    // The type 2 is not carried over: the copy reports -1 and has its paint attributes on, like an
    // item built by the form without a type.
    EXPECT_EQ(copy->getType(), -1);
    EXPECT_EQ(copy->pen().color(), QColor(0, 90, 0));
    EXPECT_TRUE(copy->testCurveAttribute(QwtPlotCurve::Fitted));
    EXPECT_TRUE(copy->testPaintAttribute(QwtPlotCurve::ImageBuffer));
    EXPECT_EQ(copy->chartXAxis(), 9);
    EXPECT_EQ(copy->chartYAxis(), 4);
    EXPECT_EQ(copy->plot(), nullptr);
    ASSERT_EQ(copy->dataSize(), 4u);
    // Torque becomes 4.5 * 100 = 450, and x stays 30, not 34, since the shift of the source is
    // left behind.
    EXPECT_EQ(copy->sample(3), QPointF(30.0, 450.0));
    EXPECT_EQ(copy->getHoryzontalOffset(), 0.0);
}

TEST(CurveItem, WritesItsSamplesAsText)
{
    // A locale with a decimal comma shows that numbers are written in the default locale.
    // QTextStream itself starts with the C locale, so the comma has to come from the item.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto item = torqueByAngle();
    const double x[] = {0.5, 1234.5};
    const double y[] = {1.0 / 3.0, 2.0};
    item->recieveSamples(x, y, 2);
    QString text;
    QTextStream stream(&text);
    item->writeSamples(stream);
    stream.flush();
    // The default locale belongs to the whole process, so it is set back before the check to keep
    // later tests from writing commas.
    QLocale::setDefault(QLocale::c());
    // One line with the name, one with each title and its unit, then one line per sample, with a
    // semicolon after each field. 1/3 is written with six digits, and 1234,5 has no thousands
    // separator.
    EXPECT_EQ(text, QStringLiteral("R1 1-Torque\nAngle(deg);Torque(Nm);\n0,5;0,333333;\n1234,5;2;\n"));
}

TEST(CurveItem, ConstructionSetsUpPenFitterAndMarkers)
{
    auto item = torqueByAngle(3, QColor(1, 2, 3));
    EXPECT_EQ(item->pen().color(), QColor(1, 2, 3));
    EXPECT_DOUBLE_EQ(item->pen().widthF(), 0.5);
    EXPECT_NE(item->curveFitter(), nullptr);
    EXPECT_FALSE(item->testPaintAttribute(QwtPlotCurve::ImageBuffer)); // the typed form: no paint attributes
    EXPECT_TRUE(item->testRenderHint(QwtPlotItem::RenderAntialiased));
    EXPECT_EQ(item->slopeLine().color(), QColor(1, 2, 3));
    EXPECT_EQ(item->currentMarker().symbol()->brush().color(), QColor(1, 2, 3));
    // The value label marker differs from the current marker: a black filling with an outline in
    // the curve colour, and a horizontal line instead of the vertical one passed to the
    // constructor.
    EXPECT_EQ(item->valueLabelMarker().symbol()->brush().color(), QColor(Qt::black));
    EXPECT_EQ(item->valueLabelMarker().symbol()->pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(item->currentMarker().lineStyle(), QwtPlotMarker::VLine);
    EXPECT_EQ(item->valueLabelMarker().lineStyle(), QwtPlotMarker::HLine);
    for (const QwtPlotMarker* marker :
         {&item->valueLabelMarker(), &item->currentMarker(), &item->slopeStartMarker(), &item->slopeEndMarker()}) {
        // The four built-in markers must use the same axes as the curve, or their values would be
        // drawn on another scale.
        EXPECT_EQ(AxisPlotMarker::itemXAxis(marker), 9);
        EXPECT_EQ(AxisPlotMarker::itemYAxis(marker), 4);
    }
    // The slope markers stay hidden until the tool is switched on.
    EXPECT_FALSE(item->slopeStartMarker().isVisible());
    // The plain form with no curve type switches the paint attributes on.
    CurveItem plain(QStringLiteral("p"), QStringLiteral("x"), QStringLiteral("y"), Qt::red, QwtPlotCurve::Lines,
                    QwtPlotCurve::Fitted, 8, 0, QString(), QString(), 3, QwtPlotMarker::NoLine, Qt::AlignRight);
    // This constructor takes no leading type, so the item reports -1.
    EXPECT_EQ(plain.getType(), -1);
    for (auto attribute : {QwtPlotCurve::FilterPoints, QwtPlotCurve::ClipPolygons, QwtPlotCurve::ImageBuffer})
        EXPECT_TRUE(plain.testPaintAttribute(attribute));
}

} // namespace curveitemtest
