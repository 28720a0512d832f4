// CurveMarkers on real curve items: markers placed per sample and per curve type under their registry keys,
// hidden until their display category is switched on, switched by category, brought in line with the stored
// category flags, relabelled in place after a language change; ids that lie outside the tables are skipped. The
// markers of a step set and of the curve data of a curve made with the model.
#include "charts/AxisLabelMarker.h"
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveMarkerTables.h"
#include "charts/CurveMarkers.h"
#include "charts/StepCurveData.h"

#include "ChartsTestSupport.h"
#include "CurveDataTestSupport.h"
#include "MarkerTestSupport.h"

#include <gtest/gtest.h>

#include <qwt_symbol.h>
#include <qwt_text.h>

#include <array>
#include <memory>

namespace curvemarkerstest {

constexpr int kTorqueByTime = 1;
constexpr int kTorqueByAngle = 2;

// A curve set with a torque by angle curve (axes 9 and 5) and a torque by time curve (axes 8 and 2), five
// samples each; the other ten types have no curve.
struct CurveSet {
    CurveSet()
    {
        chartstest::ensureApplication();
        items[kTorqueByAngle] = std::make_unique<CurveItem>(
            kTorqueByAngle, QStringLiteral("R1 1-Torque"), QStringLiteral("Angle"), QStringLiteral("Torque"),
            QColor(200, 0, 0), QwtPlotCurve::Lines, QwtPlotCurve::Fitted, 9, 5, QStringLiteral("deg"),
            QStringLiteral("Nm"), 3, QwtPlotMarker::VLine, Qt::AlignRight | Qt::AlignTop);
        items[kTorqueByTime] = std::make_unique<CurveItem>(
            kTorqueByTime, QStringLiteral("R1 1-Torque/time"), QStringLiteral("Time"), QStringLiteral("Torque"),
            QColor(0, 0, 200), QwtPlotCurve::Lines, QwtPlotCurve::Fitted, 8, 2, QStringLiteral("s"),
            QStringLiteral("Nm"), 3, QwtPlotMarker::VLine, Qt::AlignRight | Qt::AlignTop);
        const double angle[] = {0.0, 10.0, 20.0, 30.0, 40.0};
        const double time[] = {0.0, 0.1, 0.2, 0.3, 0.4};
        const double torque[] = {0.0, 1.5, 3.0, 4.5, 6.0};
        items[kTorqueByAngle]->recieveSamples(angle, torque, 5);
        items[kTorqueByTime]->recieveSamples(time, torque, 5);
        for (int type = 0; type < 12; ++type)
            set[type] = items[type].get();
    }

    CurveItem* item(int type) const { return items[type].get(); }
    QStringList keys(int type) const { return items[type]->getMarkers().keys(); }
    bool visible(int type, const QString& key) const { return items[type]->getMarkerVisibility().value(key); }

    std::array<std::unique_ptr<CurveItem>, 12> items;
    CurveItem* set[12] = {};
};

// Sample 2 carries controller id 4 (torque peak) and monitoring id 5 (angle threshold); sample 4 the torque
// limit (controller id 20, no switchable category) and the start of step 0 (monitoring id 38).
uint g_ctrl[] = {0, 0, 4, 0, 20};
uint g_mntr[] = {0, 0, 5, 0, 38};

const QStringList kKeys{QStringLiteral("Hrte_ctrlMarker_TATP;2;4"), QStringLiteral("Hrte_ctrlMarker_TOL;4;20"),
                        QStringLiteral("Hrte_mntrMarker_ATH;2;5"), QStringLiteral("Hrte_mntrMarker_STARTSTEP_0;4;38")};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST(CurveMarkers, EachEventGetsAHiddenMarkerOnEachCurveUnderItsKey)
{
    CurveSet curves;
    CurveMarkers markers;
    markers.generateCurveMarkers(g_ctrl, g_mntr, curves.set, 5);

    for (int type : {kTorqueByAngle, kTorqueByTime}) {
        EXPECT_EQ(curves.keys(type), sorted(kKeys)) << type;
        for (const QString& key : kKeys)
            EXPECT_FALSE(curves.visible(type, key)) << type << " " << key.toStdString();
    }
    // The marker on the torque by angle curve: at the unshifted sample, on the item's axes, labelled and coloured.
    auto* marker = dynamic_cast<AxisLabelMarker*>(curves.item(kTorqueByAngle)->getMarkers().value(kKeys[0]));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value(), QPointF(20.0, 3.0));
    EXPECT_EQ(marker->chartXAxis(), 9);
    EXPECT_EQ(marker->chartYAxis(), 5);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(int(marker->labelAlignment()), 0x85);
    const QwtText label = marker->label();
    EXPECT_EQ(label.text(), getCtrlMarkerLabel(Hrte_ctrlMarker_TATP));
    EXPECT_EQ(label.color(), QColor(200, 0, 0));
    EXPECT_EQ(label.backgroundBrush().color(), QColor(255, 250, 174, 255));
    EXPECT_EQ(label.font().pointSize(), 10);
    ASSERT_NE(marker->symbol(), nullptr);
    EXPECT_EQ(marker->symbol()->style(), QwtSymbol::Cross);
    EXPECT_EQ(marker->symbol()->size(), QSize(20, 20));
    // The curve item gives the symbol the curve's colour.
    EXPECT_EQ(marker->symbol()->pen().color(), QColor(200, 0, 0));
    auto* onTime = curves.item(kTorqueByTime)->getMarkers().value(QStringLiteral("Hrte_mntrMarker_STARTSTEP_0;4;38"));
    ASSERT_NE(onTime, nullptr);
    EXPECT_EQ(onTime->value(), QPointF(0.4, 6.0));
    EXPECT_EQ(onTime->label().text(), getMntrMarkerLabel(static_cast<Hrte_MntrMarker_et>(38)));
}

TEST(CurveMarkers, MarkersSitAtTheUnshiftedSampleOfAShiftedCurve)
{
    CurveSet curves;
    curves.item(kTorqueByAngle)->setPositionOffset(5.0, 1.0);
    CurveMarkers markers;
    markers.generateCurveMarkers(g_ctrl, g_mntr, curves.set, 5);
    EXPECT_EQ(curves.item(kTorqueByAngle)->getMarkers().value(kKeys[0])->value(), QPointF(20.0, 3.0));
}

TEST(CurveMarkers, ACategorySwitchShowsAndHidesItsMarkersOnEveryCurve)
{
    CurveSet curves;
    CurveMarkers markers;
    markers.generateCurveMarkers(g_ctrl, g_mntr, curves.set, 5);

    markers.setCtrlMarkerVisibility(curves.set, DISPLAY_CTRL_TORQUE_PEAK, true);
    markers.setMntrMarkerVisibility(curves.set, DISPLAY_MNTR_START_STEP, true);
    for (int type : {kTorqueByAngle, kTorqueByTime}) {
        EXPECT_TRUE(curves.visible(type, kKeys[0])) << type;
        EXPECT_FALSE(curves.visible(type, kKeys[1])) << type;
        EXPECT_FALSE(curves.visible(type, kKeys[2])) << type;
        EXPECT_TRUE(curves.visible(type, kKeys[3])) << type;
    }
    EXPECT_TRUE(curves.item(kTorqueByAngle)->getMarkers().value(kKeys[0])->isVisible());
    EXPECT_TRUE(markers.getCtrlCategoryVisibility(DISPLAY_CTRL_TORQUE_PEAK));

    // The torque limit is in no switchable category: no switch shows it.
    for (int category = 0; category < CurveMarkerIds::kCtrlCategoryCount; ++category)
        markers.setCtrlMarkerVisibility(curves.set, static_cast<Enum_DisplayCurveCtrlMarker>(category), true);
    EXPECT_TRUE(curves.visible(kTorqueByTime, kKeys[1]));
    markers.setCtrlMarkerVisibility(curves.set, DISPLAY_CTRL_NONE, false);
    EXPECT_FALSE(curves.visible(kTorqueByTime, kKeys[1]));

    markers.setMntrMarkerVisibility(curves.set, DISPLAY_MNTR_START_STEP, false);
    EXPECT_FALSE(curves.visible(kTorqueByAngle, kKeys[3]));
    EXPECT_TRUE(curves.visible(kTorqueByAngle, kKeys[0]));
}

TEST(CurveMarkers, TheStartsOfAllStepsShareOneCategory)
{
    CurveSet curves;
    uint ctrl[5] = {};
    uint mntr[5] = {38, 39, 136, 137, 235};
    CurveMarkers markers;
    markers.generateCurveMarkers(ctrl, mntr, curves.set, 5);
    markers.setMntrMarkerVisibility(curves.set, DISPLAY_MNTR_START_STEP, true);
    const QStringList keys = curves.keys(kTorqueByAngle);
    ASSERT_EQ(keys.size(), 5);
    for (const QString& key : keys)
        EXPECT_EQ(curves.visible(kTorqueByAngle, key), key.contains(QLatin1String("STARTSTEP"))) << key.toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("Hrte_mntrMarker_STARTSTEP_98;2;136")));
    EXPECT_TRUE(keys.contains(QStringLiteral("Hrte_mntrMarker_ENDSTEP_98;4;235")));
}

TEST(CurveMarkers, MarkersCreatedAfterASwitchTakeTheStoredFlag)
{
    CurveMarkers markers;
    CurveSet before;
    markers.generateCurveMarkers(g_ctrl, g_mntr, before.set, 5);
    markers.setCtrlMarkerVisibility(before.set, DISPLAY_CTRL_TORQUE_PEAK, true);
    markers.setMntrMarkerVisibility(before.set, DISPLAY_MNTR_ANGLE_THRESHOLD, true);

    CurveSet later;
    markers.generateCurveMarkers(g_ctrl, g_mntr, later.set, 5);
    EXPECT_TRUE(later.visible(kTorqueByAngle, kKeys[0]));
    EXPECT_TRUE(later.visible(kTorqueByAngle, kKeys[2]));
    EXPECT_FALSE(later.visible(kTorqueByAngle, kKeys[3]));

    // A set switched by hand is brought back in line with the stored flags.
    later.item(kTorqueByTime)->setMarkerVisibility(kKeys[0], false);
    later.item(kTorqueByTime)->setMarkerVisibility(kKeys[3], true);
    markers.applyMarkersVisibility(later.set);
    EXPECT_TRUE(later.visible(kTorqueByTime, kKeys[0]));
    EXPECT_FALSE(later.visible(kTorqueByTime, kKeys[3]));
}

TEST(CurveMarkers, IdsOutsideTheTablesAreSkipped)
{
    CurveSet curves;
    // A damaged or foreign curve: ids past both tables, and a negative stored marker read as unsigned.
    uint ctrl[] = {34, uint(-1), 4, 1000};
    uint mntr[] = {243, uint(-2), 0, 65535};
    CurveMarkers markers;
    chartstest::MessageRecorder log;
    markers.generateCurveMarkers(ctrl, mntr, curves.set, 4);
    EXPECT_EQ(curves.keys(kTorqueByAngle), QStringList{QStringLiteral("Hrte_ctrlMarker_TATP;2;4")});
    EXPECT_EQ(curves.keys(kTorqueByTime), QStringList{QStringLiteral("Hrte_ctrlMarker_TATP;2;4")});
    EXPECT_EQ(log.countContaining(QStringLiteral("unknown marker ids skipped: 6")), 1);
    // Nothing to do for no samples.
    CurveSet empty;
    markers.generateCurveMarkers(g_ctrl, g_mntr, empty.set, 0);
    EXPECT_TRUE(empty.keys(kTorqueByAngle).isEmpty());
}

TEST(CurveMarkers, RelabellingReplacesTheTextInPlace)
{
    CurveSet curves;
    CurveMarkers markers;
    markers.generateCurveMarkers(g_ctrl, g_mntr, curves.set, 5);
    markers.setCtrlMarkerVisibility(curves.set, DISPLAY_CTRL_TORQUE_PEAK, true);
    const QMap<QString, QwtPlotMarker*> before = curves.item(kTorqueByAngle)->getMarkers();

    markertest::InstalledTranslator english(QStringLiteral("en:"));
    markers.retranslate(curves.set);
    const QMap<QString, QwtPlotMarker*> after = curves.item(kTorqueByAngle)->getMarkers();
    EXPECT_EQ(after, before);
    const QwtPlotMarker* peak = after.value(kKeys[0]);
    EXPECT_EQ(peak->label().text(), QStringLiteral("en:DCT_MOT_TORQUE_PEAK"));
    EXPECT_EQ(peak->label().color(), QColor(0, 0, 0, 255));
    EXPECT_EQ(peak->label().backgroundBrush().color(), QColor(255, 250, 174, 255));
    EXPECT_EQ(peak->value(), QPointF(20.0, 3.0));
    EXPECT_TRUE(curves.visible(kTorqueByAngle, kKeys[0]));
    EXPECT_EQ(after.value(kKeys[3])->label().text(), QStringLiteral("en:DCT_MOT_START_STEP 1"));
    EXPECT_EQ(curves.item(kTorqueByTime)->getMarkers().value(kKeys[2])->label().text(),
              QStringLiteral("en:DCT_MOT_ANGLE_THRESHOLD"));
}

TEST(CurveMarkers, AKeyWithoutAnIdIsLoggedAndSkipped)
{
    CurveSet curves;
    CurveMarkers markers;
    markers.generateCurveMarkers(g_ctrl, g_mntr, curves.set, 5);
    curves.item(kTorqueByAngle)->addMarker(QStringLiteral("Hrte_ctrlMarker_TATP;2"), new AxisLabelMarker(), false);
    chartstest::MessageRecorder log;
    markers.setCtrlMarkerVisibility(curves.set, DISPLAY_CTRL_TORQUE_PEAK, true);
    markers.retranslate(curves.set);
    EXPECT_EQ(log.countContaining(QStringLiteral("incorrect marker id.")), 2);
    EXPECT_TRUE(curves.visible(kTorqueByAngle, kKeys[0]));
    EXPECT_FALSE(curves.visible(kTorqueByAngle, QStringLiteral("Hrte_ctrlMarker_TATP;2")));
}

} // namespace curvemarkerstest

namespace curvemarkersdatatest {

// A step set of three samples owning its arrays and its one torque by angle item: the start of step 0 on
// sample 0, the torque peak on sample 1, and ids stored negative (a damaged curve) on sample 2.
TEST(CurveMarkers, AStepSetGetsTheMarkersOfItsOwnArrays)
{
    chartstest::ensureApplication();
    StepCurveData step;
    step.iNbPoints = 3;
    step.piCtrlMarkers = new int[3]{0, 4, -1};
    step.piMntrMarkers = new int[3]{38, 0, -3};
    auto* item = new CurveItem(2, QStringLiteral("R1 1-Torque"), QStringLiteral("Angle"), QStringLiteral("Torque"),
                               QColor(200, 0, 0), QwtPlotCurve::Lines, QwtPlotCurve::Fitted, 9, 4,
                               QStringLiteral("deg"), QStringLiteral("Nm"), 3, QwtPlotMarker::VLine,
                               Qt::AlignRight | Qt::AlignTop);
    const double angle[] = {0.0, 1.0, 2.0};
    const double torque[] = {0.5, 1.0, 1.5};
    item->recieveSamples(angle, torque, 3);
    step.pCurveItems[2] = item;
    CurveMarkers markers;
    markers.setMntrMarkerVisibility(nullptr, DISPLAY_MNTR_START_STEP, true);
    markers.generateStepCurveMarkers(step);
    EXPECT_EQ(item->getMarkers().keys(), (QStringList{QStringLiteral("Hrte_ctrlMarker_TATP;1;4"),
                                                      QStringLiteral("Hrte_mntrMarker_STARTSTEP_0;0;38")}));
    EXPECT_EQ(item->getMarkers().value(QStringLiteral("Hrte_ctrlMarker_TATP;1;4"))->value(), QPointF(1.0, 1.0));
    EXPECT_TRUE(item->getMarkerVisibility().value(QStringLiteral("Hrte_mntrMarker_STARTSTEP_0;0;38")));
    EXPECT_FALSE(item->getMarkerVisibility().value(QStringLiteral("Hrte_ctrlMarker_TATP;1;4")));
}

// The curve data of a curve made with the model carries the markers of its samples on each of its items;
// stored ids outside the tables (a negative one, one past the monitoring table) are skipped.
TEST(CurveMarkers, TheCurveDataOfARecordedCurveCarriesItsMarkers)
{
    curvedatatest::ensureModelClasses();
    Curve curve;
    curvedatatest::fillCurve(curve, 50, [](int i) {
        curvedatatest::RampSample s = curvedatatest::rampSample(i);
        if (i == 10)
            s.ctrlMarker = Hrte_ctrlMarker_TAAF;
        if (i == 20)
            s.mntrMarker = Hrte_mntrMarker_ATH;
        if (i == 30) {
            s.ctrlMarker = -1;
            s.mntrMarker = 999;
        }
        if (i == 40)
            s.mntrMarker = Hrte_mntrMarker_RESIDUAL_TORQUE;
        return s;
    });
    chartstest::MessageRecorder log;
    CurveData data(QStringLiteral("R1"), curvedatatest::binaryOf(curve), QString(), 4, 7, SECOND_SENSOR_DISPLAYED,
                   SENSOR_EMBEDDED, 0.0, nullptr, 0);
    ASSERT_TRUE(data.isLoaded());
    int items = 0;
    for (CurveItem* item : data.m_pCurveItems) {
        if (!item)
            continue;
        ++items;
        EXPECT_EQ(item->getMarkers().keys().filter(QStringLiteral("Marker_")),
                  (QStringList{QStringLiteral("Hrte_ctrlMarker_TAAF;10;1"), QStringLiteral("Hrte_mntrMarker_ATH;20;5"),
                               QStringLiteral("Hrte_mntrMarker_RESIDUAL_TORQUE;40;242")}))
            << item->getName().toStdString();
    }
    EXPECT_GE(items, 4);
    EXPECT_EQ(log.countContaining(QStringLiteral("unknown marker ids skipped: 2")), 1);
}

} // namespace curvemarkersdatatest
