// What the curve windows ask of a curve data besides drawing: slope markers of one curve, of one step's curve or
// of all curves; marker categories switched on every curve and the categories present; the values of a picked
// point; the pen width; the curve type of an item; point and axis-title queries.
#include "CurveDataBehaviourFixture.h"

#include "LogCapture.h"
#include "MarkerTestSupport.h"
#include "LogLevelScope.h"

#include <QSignalSpy>

#include <qwt_text.h>

namespace curvedataslopestests {

using curvebehaviourtest::CurveBehaviourTest;

class CurveDataSlopes : public CurveBehaviourTest {};

// A finished slope measurement on the item, from sample 3 to sample 9.
void measure(CurveItem* item)
{
    item->onMarkerMove(3);
    item->onMousePress();
    item->onMarkerMove(9);
    item->onMouseRelease();
}

TEST_F(CurveDataSlopes, SlopeMarkersOfOneCurveOfAStepOrOfAll)
{
    make();
    CurveItem* byAngle = data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    CurveItem* stepByAngle = data->getCurveItem(CURVE_TORQUE_BY_ANGLE, 1);

    // A hidden curve: active, but its slope markers stay invisible.
    byAngle->setVisible(false);
    data->activeSlopeMarker(CURVE_TORQUE_BY_ANGLE, -1, true);
    EXPECT_TRUE(byAngle->isSlopeActive());
    EXPECT_TRUE(byAngle->isWaitingForSlopeStart());
    EXPECT_FALSE(byAngle->slopeStartMarker().isVisible());
    EXPECT_FALSE(byAngle->slopeLine().isVisible());
    EXPECT_FALSE(stepByAngle->isSlopeActive());

    // A shown curve of a step.
    data->activeSlopeMarker(CURVE_TORQUE_BY_ANGLE, 1, true, false);
    EXPECT_TRUE(stepByAngle->isSlopeActive());
    EXPECT_TRUE(stepByAngle->slopeStartMarker().isVisible());
    EXPECT_TRUE(stepByAngle->slopeEndMarker().isVisible());

    // A step that is not there, a type without an item: nothing, and no step is added.
    data->activeSlopeMarker(CURVE_TORQUE_BY_ANGLE, 5, true);
    data->activeSlopeMarker(CURVE_ADDITIONAL_TORQUE_BY_ANGLE, -1, true);
    data->activeSlopeMarker(CURVE_POSITION_BY_TIME, 1, true);
    EXPECT_EQ(data->getStepNumbers(), (QList<int>{0, 1, 2}));

    // All curves, the steps' included.
    data->activeSlopeMarker(true);
    int items = 0;
    forEachItem([&items](int step, eCurveType type, CurveItem* item) {
        EXPECT_TRUE(item->isSlopeActive()) << step << " " << type;
        ++items;
    });
    EXPECT_EQ(items, 4 * 7);
    data->activeSlopeMarker(false);
    forEachItem([](int step, eCurveType type, CurveItem* item) {
        EXPECT_FALSE(item->isSlopeActive()) << step << " " << type;
        EXPECT_FALSE(item->slopeStartMarker().isVisible()) << step << " " << type;
        EXPECT_FALSE(item->slopeEndMarker().isVisible()) << step << " " << type;
        EXPECT_FALSE(item->slopeLine().isVisible()) << step << " " << type;
    });
}

TEST_F(CurveDataSlopes, ResetSlopeStartsTheMeasurementOfTheMainCurveAgain)
{
    make();
    CurveItem* byTime = data->getCurveItem(CURVE_TORQUE_BY_TIME, -1);
    CurveItem* stepByTime = data->getCurveItem(CURVE_TORQUE_BY_TIME, 2);
    data->activeSlopeMarker(true);
    measure(byTime);
    measure(stepByTime);
    ASSERT_EQ(byTime->slopeStartIndex(), 3);
    ASSERT_EQ(byTime->slopeEndIndex(), 9);

    data->resetSlope(CURVE_ADDITIONAL_TORQUE_BY_TIME); // no second sensor: no item
    data->resetSlope(CURVE_POSITION_BY_TIME);
    EXPECT_EQ(byTime->slopeEndIndex(), 9);

    data->resetSlope(CURVE_TORQUE_BY_TIME);
    EXPECT_EQ(byTime->slopeStartIndex(), -1);
    EXPECT_EQ(byTime->slopeEndIndex(), -1);
    EXPECT_TRUE(byTime->isWaitingForSlopeStart());
    // Step curves are not touched.
    EXPECT_EQ(stepByTime->slopeStartIndex(), 3);
    EXPECT_EQ(stepByTime->slopeEndIndex(), 9);
}

// The shown state of the registered markers of one id on every item: (items with such markers, shown ones).
std::pair<int, int> markersOfId(CurveBehaviourTest& test, CurveData& data, const QString& idSuffix)
{
    Q_UNUSED(test)
    int found = 0;
    int shown = 0;
    auto count = [&](CurveItem* item) {
        const QMap<QString, QwtPlotMarker*>& registry = item->getMarkers();
        for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
            if (!it.key().endsWith(idSuffix))
                continue;
            ++found;
            shown += item->getMarkerVisibility().value(it.key()) ? 1 : 0;
        }
    };
    for (CurveItem* item : data.m_pCurveItems)
        if (item)
            count(item);
    for (int step : data.getStepNumbers())
        for (CurveItem* item : data.m_mapStepCurves[step].pCurveItems)
            if (item)
                count(item);
    return {found, shown};
}

TEST_F(CurveDataSlopes, MarkerCategoriesAreSwitchedOnTheMainAndEveryStepCurve)
{
    make();
    // Start of step (monitoring category 16): ids 39 and 40 at samples 10 and 20, in the curve set and in steps 1
    // and 2 at their first sample.
    const std::pair<int, int> hidden = markersOfId(*this, *data, QStringLiteral(";39"));
    ASSERT_GT(hidden.first, 0);
    EXPECT_EQ(hidden.second, 0);
    int inSteps = 0;
    for (CurveItem* item : data->m_mapStepCurves[1].pCurveItems)
        inSteps += item && item->findMarker(QStringLiteral(";0;39")) ? 1 : 0;
    ASSERT_GT(inSteps, 0);

    data->setMntrMarkerVisibility(DISPLAY_MNTR_START_STEP, true);
    for (const char* id : {";39", ";40"}) {
        const std::pair<int, int> now = markersOfId(*this, *data, QLatin1String(id));
        EXPECT_EQ(now.second, now.first) << id;
    }
    // Other categories keep their state.
    EXPECT_EQ(markersOfId(*this, *data, QStringLiteral(";2")).second, 0);
    data->setMntrMarkerVisibility(DISPLAY_MNTR_START_STEP, false);
    for (const char* id : {";39", ";40"})
        EXPECT_EQ(markersOfId(*this, *data, QLatin1String(id)).second, 0) << id;

    // Controller categories alike: torque peak (id 4) is category 3.
    data->setCtrlMarkerVisibility(DISPLAY_CTRL_TORQUE_PEAK, true);
    const std::pair<int, int> peaks = markersOfId(*this, *data, QStringLiteral(";4"));
    ASSERT_GT(peaks.first, 1);
    EXPECT_EQ(peaks.second, peaks.first);

    // The stored flags, applied again to every curve.
    forEachItem([](int, eCurveType, CurveItem* item) {
        for (const QString& key : item->getMarkers().keys())
            item->setMarkerVisibility(key, false);
    });
    data->applyMarkersVisibility();
    EXPECT_EQ(markersOfId(*this, *data, QStringLiteral(";4")).second, peaks.first);
    EXPECT_EQ(markersOfId(*this, *data, QStringLiteral(";39")).second, 0);
}

TEST_F(CurveDataSlopes, CategoriesPresentForACurveType)
{
    make();
    QSet<int> ctrl;
    data->getCtrlMarkersDisplayTypes(ctrl, CURVE_TORQUE_BY_TIME);
    // Ids 4 and 25 give categories 3 and 15; the step separators 15 and 26 have category 0.
    EXPECT_EQ(ctrl, (QSet<int>{DISPLAY_CTRL_NONE, DISPLAY_CTRL_TORQUE_PEAK, DISPLAY_CTRL_FINAL_TORQUE}));
    QSet<int> mntr;
    data->getMntrMarkersDisplayTypes(mntr, CURVE_TORQUE_BY_TIME);
    EXPECT_TRUE(mntr.contains(DISPLAY_MNTR_TORQUE_MAX));
    EXPECT_TRUE(mntr.contains(DISPLAY_MNTR_START_STEP));
    // The set is only added to.
    QSet<int> given{99};
    data->getCtrlMarkersDisplayTypes(given, CURVE_TORQUE_BY_TIME);
    EXPECT_TRUE(given.contains(99));
    EXPECT_EQ(given.size(), 4);
}

TEST_F(CurveDataSlopes, APickedPointIsReportedWithTheTitleAndColourOfItsCurve)
{
    make();
    (*settings)->changeTorqueUnitTo_N_CM();
    data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1)->setPositionOffset(5.0);
    QSignalSpy spy(data.get(), &CurveData::sg_displayCurveInformations);
    const struct {
        const char* what;
        eCurveType type;
        int position;
        double x;
        double y;
        bool warning;
    } cases[] = {
        {"torque by angle, shifted, in N.cm", CURVE_TORQUE_BY_ANGLE, 8, 13.0, 200.0, false},
        {"angle by time", CURVE_ANGLE_BY_TIME, 4, 0.004, 4.0, false},
        {"speed by time", CURVE_SPEED_BY_TIME, 2, 0.002, 6.0, false},
        {"before the first sample", CURVE_TORQUE_BY_TIME, -1, -1.0, -1.0, false},
        {"past the last sample", CURVE_CURRENT_BY_TIME, 500, 0.029, 7.25, false},
        {"torque rate is not reported", CURVE_TORQUE_RATE, 4, -1.0, -1.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CurveItem* item = data->getCurveItem(c.type, -1);
        ASSERT_NE(item, nullptr);
        spy.clear();
        LogLevelScope warnings(Loggable::WARNING);
        LogCapture log;
        item->onPointSelected(c.position);
        const bool warned = log.contains("Unmanaged type of curve");
        ASSERT_EQ(spy.count(), 1);
        const QList<QVariant> args = spy.takeFirst();
        EXPECT_EQ(args.at(0).toString(), item->title().text());
        EXPECT_TRUE(args.at(0).toString().startsWith(QLatin1String("R1 1-")));
        EXPECT_EQ(args.at(1).toInt(), static_cast<int>(c.type));
        EXPECT_EQ(args.at(2).value<QColor>(), item->getColor());
        EXPECT_NEAR(args.at(3).toDouble(), c.x, 1e-9);
        EXPECT_NEAR(args.at(4).toDouble(), c.y, 1e-9);
        EXPECT_EQ(warned, c.warning);
    }
    // After a language change the point carries the title in the new language.
    {
        markertest::InstalledTranslator other(QStringLiteral("fr:"));
        emit(*settings)->languageChanged();
    }
    spy.clear();
    data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1)->onPointSelected(1);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toString(), QStringLiteral("R1 1-fr:DCT_MOT_TORQUE_SLASH_ANGLE"));
    // Step curves are not connected; a direct call has no sender.
    spy.clear();
    data->getCurveItem(CURVE_TORQUE_BY_TIME, 1)->onPointSelected(2);
    LogCapture log;
    data->displayData(2, CURVE_TORQUE_BY_TIME);
    EXPECT_TRUE(log.contains("Can't extract/display data"));
    EXPECT_TRUE(log.contains("CurveData::displayData()"));
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(CurveDataSlopes, PenWidthOfTheMainCurves)
{
    make();
    data->setCurvesWidth(3);
    forEachItem([](int step, eCurveType type, CurveItem* item) {
        EXPECT_EQ(item->pen().width(), step == -1 ? 3 : 1) << step << " " << type;
    });
    EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_BY_TIME, -1)->pen().color(),
              data->getCurveColor(CURVE_TORQUE_BY_TIME, -1));
}

TEST_F(CurveDataSlopes, CurveTypesPointsAndAxisTitles)
{
    make();
    CurveItem* stepItem = data->getCurveItem(CURVE_SPEED_BY_TIME, 2);
    CurveItem* mainItem = data->getCurveItem(CURVE_SPEED_BY_TIME, -1);
    EXPECT_EQ(data->getCurveType(mainItem), CURVE_SPEED_BY_TIME);
    EXPECT_EQ(data->getCurveType(stepItem), 12);
    EXPECT_EQ(data->getCurveType(nullptr), CURVE_ADDITIONAL_TORQUE_BY_ANGLE); // the first empty entry
    EXPECT_EQ(data->getStepCurveType(stepItem, 2), CURVE_SPEED_BY_TIME);
    EXPECT_EQ(data->getStepCurveType(stepItem, 1), 12);
    EXPECT_EQ(data->getStepCurveType(stepItem, 7), 12);
    EXPECT_EQ(data->getStepNumbers(), (QList<int>{0, 1, 2}));

    double x = 42.0;
    double y = 43.0;
    EXPECT_EQ(data->getCurvePoint(8, CURVE_TORQUE_BY_ANGLE, x, y), QPointF(8.0, 2.0));
    EXPECT_DOUBLE_EQ(x, 8.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    x = 42.0;
    y = 43.0;
    EXPECT_EQ(data->getCurvePoint(8, CURVE_ADDITIONAL_TORQUE_BY_ANGLE, x, y), QPointF(42.0, 43.0));
    EXPECT_EQ(CurveData::getItemPoint(1, stepItem, x, y), QPointF(0.001, 63.0));
    x = 1.0;
    y = 2.0;
    EXPECT_EQ(CurveData::getItemPoint(1, nullptr, x, y), QPointF(1.0, 2.0));
    EXPECT_EQ(data->getComment(), QStringLiteral("Station 3"));

    // Only the torque by time and torque by angle curves: time, torque and angle, once each.
    for (int type = 0; type < kCurveSetSize; ++type) {
        if (type == CURVE_TORQUE_BY_TIME || type == CURVE_TORQUE_BY_ANGLE)
            continue;
        delete data->m_pCurveItems[type];
        data->m_pCurveItems[type] = nullptr;
    }
    EXPECT_EQ(data->getAxisTitles(), (QStringList{"Time", "Torque", "Angle"}));
}

} // namespace curvedataslopestests
