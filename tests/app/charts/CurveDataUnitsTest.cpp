// Curve data after construction, following the settings: a change of the torque unit redraws every curve of
// the curve set and of the steps from the recorded samples (round trip, zones, markers, synchronisation offsets
// kept), and a change of language renames the curves, their markers and their axes.
#include "CurveDataBehaviourFixture.h"
#include "MarkerTestSupport.h"

#include <qwt_text.h>

#include <map>
#include <utility>
#include <vector>

namespace curvedataunitstests {

using curvebehaviourtest::CurveBehaviourTest;

using Samples = std::vector<QPointF>;
using Snapshot = std::map<std::pair<int, int>, Samples>;

// The points are copied by value, so a snapshot keeps its numbers when a later unit change makes
// the series yield others. Comparing two results uses QPointF's own equality, which in Qt
// tolerates differences of rounding size.
Samples samplesOf(const CurveItem* item)
{
    Samples samples;
    for (size_t i = 0; i < item->series()->size(); ++i)
        samples.push_back(item->series()->sample(i));
    return samples;
}

class CurveDataUnits : public CurveBehaviourTest {
protected:
    // Files the samples of the visited curves under (step, type). A pair visited twice would
    // overwrite its first entry, so the size of the map also tells whether the visited pairs were
    // distinct.
    Snapshot snapshot()
    {
        Snapshot shot;
        forEachItem([&shot](int step, eCurveType type, CurveItem* item) { shot[{step, type}] = samplesOf(item); });
        return shot;
    }
};

TEST_F(CurveDataUnits, EveryCurveIsRedrawnFromTheRecordedSamplesAndComesBackExactly)
{
    // The tests that look up additional-sensor or torque-rate curves pass true here; the zone and
    // marker tests do without them.
    make(true);
    ASSERT_EQ(data->getStepNumbers(), (QList<int>{0, 1, 2}));
    // The baseline has to be taken before the first unit change, because the expectations below
    // are multiples of these newton-metre values.
    const Snapshot first = snapshot();
    // Main and step curves, second-sensor and torque-rate curves included.
    ASSERT_EQ(first.size(), 3u * 11u + 11u);

    (*settings)->changeTorqueUnitTo_N_CM();
    // An ASSERT inside the lambda leaves the lambda only, so the remaining curves are still
    // checked. A curve that was not in the baseline makes first.at throw, which fails the test.
    forEachItem([&](int step, eCurveType type, CurveItem* item) {
        SCOPED_TRACE(testing::Message() << "step " << step << " type " << type);
        const Samples& before = first.at({step, type});
        const Samples now = samplesOf(item);
        ASSERT_EQ(now.size(), before.size());
        // One newton-metre is 100 newton-centimetres, so a torque of 2.0 has to read 200 after the
        // change. Curves that isTorqueType rejects must keep their y values.
        const double factor = isTorqueType(type) ? 100.0 : 1.0;
        for (size_t i = 0; i < now.size(); ++i) {
            // Only y is scaled, so x is held to the recorded number, while y gets a small
            // tolerance for the rounding of the multiplication.
            EXPECT_DOUBLE_EQ(now[i].x(), before[i].x()) << i;
            EXPECT_NEAR(now[i].y(), before[i].y() * factor, 1e-9) << i;
        }
    });
    // The recorded samples themselves are never converted.
    EXPECT_DOUBLE_EQ(data->m_dTorque[8], 2.0);

    (*settings)->changeTorqueUnitTo_FT_LB();
    (*settings)->changeTorqueUnitTo_N_M();
    // Going through foot-pounds first means newton-metres are reached from a third unit. Factors
    // piled onto already converted values would show up here, as would a curve added or lost on
    // the way, since the keys are compared too.
    EXPECT_EQ(snapshot(), first);
}

TEST_F(CurveDataUnits, AxisTitlesAndUnitTextsFollowTheUnit)
{
    make(true);
    (*settings)->changeTorqueUnitTo_N_CM();
    // Step -1 asks for the curve of the curve set, the other numbers for a step's own. The rate
    // rows show that the torque unit also goes into a combined unit, N.cm/deg, while angle, speed
    // and current rows must not change.
    const struct {
        eCurveType type;
        int step;
        const char* xTitle;
        const char* yTitle;
        const char* xUnit;
        const char* yUnit;
    } cases[] = {
        {CURVE_TORQUE_BY_ANGLE, -1, "Angle", "Torque", "deg", "N.cm"},
        {CURVE_TORQUE_BY_ANGLE, 1, "Angle", "Torque", "deg", "N.cm"},
        {CURVE_TORQUE_RATE, -1, "Time", "Torque/Angle", "s", "N.cm/deg"},
        {CURVE_TORQUE_RATE, 2, "Time", "Torque/Angle", "s", "N.cm/deg"},
        {CURVE_ADDITIONAL_TORQUE_BY_TIME, 0, "Time", "Torque", "s", "N.cm"},
        {CURVE_ANGLE_BY_TIME, -1, "Time", "Angle", "s", "deg"},
        {CURVE_SPEED_BY_TIME, -1, "Time", "Speed", "s", "rpm"},
        {CURVE_CURRENT_BY_TIME, 2, "Time", "Current", "s", "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << c.step);
        // The item is fetched after the change, so this test holds whether items are updated in
        // place or replaced.
        CurveItem* item = data->getCurveItem(c.type, c.step);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getXTitle(), QString::fromUtf8(c.xTitle));
        EXPECT_EQ(item->getYTitle(), QString::fromUtf8(c.yTitle));
        EXPECT_EQ(item->getXUnit(), QString::fromUtf8(c.xUnit));
        EXPECT_EQ(item->getYUnit(), QString::fromUtf8(c.yUnit));
    }
}

TEST_F(CurveDataUnits, ZonesMoveOnlyOnTorqueCurvesAndKeepTheirStoredCorners)
{
    make();
    const struct {
        eCurveType type;
        int step;
        double xFactor;
        double yFactor;
    } cases[] = {
        {CURVE_ANGLE_BY_TIME, -1, 1.0, 1.0},     {CURVE_TORQUE_BY_TIME, -1, 1.0, 100.0},
        {CURVE_TORQUE_BY_ANGLE, -1, 1.0, 100.0}, {CURVE_TORQUE_BY_ANGLE, 0, 1.0, 100.0},
        {CURVE_TORQUE_BY_ANGLE, 2, 1.0, 100.0},
    };
    (*settings)->changeTorqueUnitTo_N_CM();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << c.step);
        RectZone* zone = zoneOf(data->getCurveItem(c.type, c.step));
        ASSERT_NE(zone, nullptr);
        const QPointF topLeft = zone->storedTopLeft();
        const QPointF bottomRight = zone->storedBottomRight();
        EXPECT_NEAR(zone->line(0).xValue(), topLeft.x() * c.xFactor, 1e-9);
        EXPECT_NEAR(zone->line(3).yValue(), topLeft.y() * c.yFactor, 1e-9);
        EXPECT_NEAR(zone->line(2).xValue(), bottomRight.x() * c.xFactor, 1e-9);
        EXPECT_NEAR(zone->line(1).yValue(), bottomRight.y() * c.yFactor, 1e-9);
    }
    // The window of the last step, in newton-metres as stored.
    RectZone* zone = zoneOf(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1));
    // The loop only relates lines to corners read after the change. These absolute numbers pin the
    // corner itself: stored 5.0, drawn at 5.0 * 100 = 500.
    EXPECT_DOUBLE_EQ(zone->storedTopLeft().y(), 5.0);
    EXPECT_NEAR(zone->line(3).yValue(), 500.0, 1e-9);
}

TEST_F(CurveDataUnits, MarkersStayOnTheirSamplesAndSynchronisedCurvesKeepTheirOffset)
{
    make();
    // Two curves shifted as the synchronisation of curves shifts them.
    CurveItem* byAngle = data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    // These pointers are compared and used again after the unit change, so the test relies on the
    // items staying the same objects.
    CurveItem* byTime = data->getCurveItem(CURVE_TORQUE_BY_TIME, 1);
    byAngle->setPositionOffset(5.0);
    byTime->setPositionOffset(-0.25);

    (*settings)->changeTorqueUnitTo_N_CM();
    int markers = 0;
    forEachItem([&](int step, eCurveType type, CurveItem* item) {
        SCOPED_TRACE(testing::Message() << "step " << step << " type " << type);
        const double* pdX = nullptr;
        const double* pdY = nullptr;
        recorded(step, type, pdX, pdY);
        ASSERT_NE(pdX, nullptr);
        const double factor = isTorqueType(type) ? 100.0 : 1.0;
        const double offset = item == byAngle ? 5.0 : item == byTime ? -0.25 : 0.0;
        EXPECT_DOUBLE_EQ(item->getHoryzontalOffset(), offset);
        // The recorded arrays are indexed up to the length of the series, so a series must not
        // hold more samples than were recorded. The offset is added to x alone.
        for (size_t i = 0; i < item->series()->size(); ++i) {
            EXPECT_DOUBLE_EQ(item->series()->sample(i).x(), pdX[i] + offset) << i;
            EXPECT_NEAR(item->series()->sample(i).y(), pdY[i] * factor, 1e-9) << i;
        }
        const QMap<QString, QwtPlotMarker*>& registry = item->getMarkers();
        for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
            if (!it.key().contains(QLatin1String("Marker")))
                continue;
            // A marker key reads name;sample index;number, so "ctrlMarkerTorquePeak;3;7" gives 3.
            // That index ties the marker to its recorded sample.
            const int index = it.key().section(QLatin1Char(';'), 1, 1).toInt();
            EXPECT_DOUBLE_EQ(it.value()->xValue(), pdX[index] + offset) << it.key().toStdString();
            EXPECT_NEAR(it.value()->yValue(), pdY[index] * factor, 1e-9) << it.key().toStdString();
            ++markers;
        }
    });
    // Without this count the loop would also pass if no marker had been found.
    EXPECT_GT(markers, 10);
    // The torque peak marker of the torque by angle curve, on sample 5: angle 5 + 5, torque 1.625 N.m.
    QwtPlotMarker* peak = byAngle->findMarker(QStringLiteral(";5;4"));
    // findMarker looks for a substring, so ";5;4" picks the marker by sample index and last field
    // without its name.
    ASSERT_NE(peak, nullptr);
    EXPECT_DOUBLE_EQ(peak->xValue(), 10.0);
    EXPECT_NEAR(peak->yValue(), 162.5, 1e-9);
}

TEST_F(CurveDataUnits, AMarkerKeyWithoutASampleIndexIsLeftAlone)
{
    make();
    CurveItem* item = data->getCurveItem(CURVE_TORQUE_BY_TIME, -1);
    auto* odd = new AxisPlotMarker();
    odd->setValue(7.0, 7.0);
    // The key contains "Marker" but no semicolon, so it has no index field. Reading the missing
    // field as 0 would drag the marker to sample 0, and scaling it would turn 7 into 700; it has
    // to stay at (7, 7).
    item->addMarker(QStringLiteral("ctrlMarker without index"), odd, true);
    (*settings)->changeTorqueUnitTo_N_CM();
    EXPECT_DOUBLE_EQ(odd->xValue(), 7.0);
    EXPECT_DOUBLE_EQ(odd->yValue(), 7.0);
}

TEST_F(CurveDataUnits, ALanguageChangeRenamesCurvesMarkersAndAxes)
{
    make(true);
    // Texts that went astray, to see that each is written again.
    forEachItem([](int, eCurveType, CurveItem* item) {
        item->setMarkerTitles(QStringLiteral("x?"), QStringLiteral("y?"));
        item->setMarkerUnits(QStringLiteral("xu?"), QStringLiteral("yu?"));
    });
    {
        // The translator lives for this block only. The texts must therefore be written again
        // while the signal is being handled, and the checks below read what was stored then.
        markertest::InstalledTranslator other(QStringLiteral("fr:"));
        emit(*settings)->languageChanged();
    }
    const struct {
        eCurveType type;
        const char* title;
        const char* xTitle;
        const char* yTitle;
        const char* yUnit;
    } cases[] = {
        {CURVE_TORQUE_BY_ANGLE, "R1 1-fr:DCT_MOT_CONTROL_TORQUE_SLASH_ANGLE", "Angle", "Torque", "N.m"},
        {CURVE_ADDITIONAL_TORQUE_BY_TIME, "R1 1-fr:DCT_MOT_MONITOR_TORQUE", "Time", "Torque", "N.m"},
        {CURVE_ADDITIONAL_ANGLE_BY_TIME, "R1 1-fr:DCT_MOT_MONITOR_ANGLE", "Time", "Angle", "deg"},
        {CURVE_TORQUE_RATE, "R1 1-fr:DCT_MOT_TORQUE_RATE", "Time", "Torque/Angle", "N.m/deg"},
        {CURVE_SPEED_BY_TIME, "R1 1-fr:DCT_MOT_SPEED", "Time", "Speed", "rpm"},
    };
    for (const auto& c : cases) {
        // The curve set and the steps share one title per curve type, so the same row serves the
        // three lookups.
        for (int step : {-1, 0, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << step);
            CurveItem* item = data->getCurveItem(c.type, step);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->title().text(), QString::fromUtf8(c.title));
            EXPECT_EQ(item->getXTitle(), QString::fromUtf8(c.xTitle));
            EXPECT_EQ(item->getYTitle(), QString::fromUtf8(c.yTitle));
            EXPECT_EQ(item->getYUnit(), QString::fromUtf8(c.yUnit));
        }
    }
    // The marker labels of the curve set and of the steps, in the language of the change.
    int labels = 0;
    forEachItem([&labels](int step, eCurveType type, CurveItem* item) {
        const QMap<QString, QwtPlotMarker*>& registry = item->getMarkers();
        for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
            const QString label = it.value()->label().text();
            // Markers without a label text have nothing to translate and are not counted.
            if (!it.key().contains(QLatin1String("Marker")) || label.isEmpty())
                continue;
            EXPECT_TRUE(label.contains(QLatin1String("fr:DCT_"))) << step << " " << type << " " << label.toStdString();
            ++labels;
        }
    });
    // Guards against a pass in which no labelled marker was seen.
    EXPECT_GT(labels, 5);
}

} // namespace curvedataunitstests
