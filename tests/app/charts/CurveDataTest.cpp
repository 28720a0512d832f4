// The curve data of a recorded curve made with the model: loading from both stored forms (capacity, trailing
// zero sample, second sensor, torque rate, unreadable bytes), the curve items per type with their axes, value
// formatters and acceptance zones, the detached copies, and the curve names, titles and colours.
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveSeriesData.h"
#include "charts/RectZone.h"
#include "settings/Settings.h"

#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/RotationMacStep.h"

#include "CurveDataTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

namespace curvedatatests {

using curvedatatest::RampSample;

// Titles are built as this name, a space, the spindle number, a dash and the curve name, so the
// title test expects texts such as "R1 1-DCT_MOT_TORQUE_SLASH_ANGLE".
const QString kName = QStringLiteral("R1");

// Builds a curve data from the binary form. The constructor has one overload for binary bytes and
// one for markup text, and the QByteArray argument picks the first. Of the fixed numbers, 7 comes
// back as m_iUnitId and is checked in the capacity test. The 0.0 is the torque offset, so the
// acceptance limits are not shifted here; the window test passes 0.25 in its place.
std::unique_ptr<CurveData> fromBytes(const QByteArray& bytes, Enum_SensorId sensor = SENSOR_EMBEDDED,
                                     const QString& psetMarkup = QString(), int colorIndex = -1)
{
    curvedatatest::ensureModelClasses();
    return std::make_unique<CurveData>(kName, bytes, psetMarkup, 4, 7, SECOND_SENSOR_DISPLAYED, sensor, 0.0, nullptr,
                                       colorIndex);
}

// Goes through the stored bytes instead of handing the model object over, so each curve data made
// this way has been through a full write and read of the curve. The caller's curve can be
// destroyed afterwards.
std::unique_ptr<CurveData> fromCurve(const Curve& curve, Enum_SensorId sensor = SENSOR_EMBEDDED)
{
    return fromBytes(curvedatatest::binaryOf(curve), sensor);
}

// The usual way for a test to get a loaded curve: n samples, each made by calling make with its
// index, written to bytes and read back. With the default maker the angle is half the index and
// the torque starts at 0.5 and grows by 0.01, so sample 10 has angle 5.0 and torque 0.6. Many
// expected values below come from that ramp.
std::unique_ptr<CurveData> ramp(int n, bool bSecondSensor = false, Enum_SensorId sensor = SENSOR_EMBEDDED,
                                const curvedatatest::SampleMaker& make = curvedatatest::rampSample)
{
    // fromBytes() makes the same call, but the Curve below is created and filled before
    // fromBytes() runs, so it is needed here as well.
    curvedatatest::ensureModelClasses();
    Curve curve;
    curvedatatest::fillCurve(curve, n, make, bSecondSensor);
    return fromCurve(curve, sensor);
}

// Counts the occupied slots of the item array, which is indexed by curve type. A type that was not
// built leaves a null slot, so the result tells how many types got an item, not how long the array
// is.
int itemCount(const CurveData& data)
{
    int count = 0;
    for (CurveItem* item : data.m_pCurveItems)
        count += item ? 1 : 0;
    return count;
}

// Returns -1 for a missing item, so that a missing item and an item with an empty series give
// different results. The capacity test needs this: a lone zero sample leaves an item with 0
// samples, and that must not pass for no item at all.
int sampleCount(CurveItem* item)
{
    return item ? static_cast<int>(item->series()->size()) : -1;
}

// Pins down the limits of loading. 2000 samples fit and 2001 are refused as a whole instead of
// being cut down, and a curve without samples counts as not loaded. A last sample with torque 0
// and angle 0 is taken off after the capacity check has passed, and the binary and markup forms
// must agree on all of this.
TEST(CurveData, LoadsUpToTheCapacityFromEitherForm)
{
    const struct {
        const char* what;
        int samples; // samples added to the model's curve
        bool markup; // stored as markup text rather than binary bytes
        // With 10 samples and a tail of 2, samples 8 and 9 are zero. Just sample 9 is removed, so
        // 9 points remain and the last of them is still a zero sample.
        int zeroTail; // trailing samples of torque 0 and angle 0
        bool loaded;
        // For curves that are not loaded this is a filler, because the loop moves on before it
        // compares the point count.
        int points; // m_iNbPoints once loaded
    } cases[] = {
        {"one sample", 1, false, 0, true, 1},
        {"at capacity", 2000, false, 0, true, 2000},
        {"at capacity, markup", 2000, true, 0, true, 2000},
        {"past capacity", 2001, false, 0, false, 0},
        {"past capacity, markup", 2001, true, 0, false, 0},
        {"no sample", 0, false, 0, false, 0},
        {"one zero tail", 10, false, 1, true, 9},
        {"two zero tails: only the last goes", 10, true, 2, true, 9},
        {"a lone zero sample is dropped and leaves none", 1, false, 1, true, 0},
    };
    for (const auto& c : cases) {
        curvedatatest::ensureModelClasses();
        Curve curve;
        // The same maker fills the curve and later supplies the expected values, so the zeroed
        // samples need no special case in the checks. In the case with two zero tails the last
        // point kept is sample 8, for which make(8) gives the expected zeros.
        const auto make = [&c](int i) {
            RampSample s = curvedatatest::rampSample(i);
            if (i >= c.samples - c.zeroTail)
                s.torque = s.angle = 0.0;
            return s;
        };
        curvedatatest::fillCurve(curve, c.samples, make);
        // Declared empty because the two branches call different constructor overloads: markupOf()
        // supplies text and fromCurve() supplies bytes. The markup branch also passes
        // SECOND_SENSOR_NOT_USED, which changes nothing here since these curves have no second
        // sensor.
        std::unique_ptr<CurveData> data;
        if (c.markup)
            data = std::make_unique<CurveData>(kName, curvedatatest::markupOf(curve), QString(), 4, 7,
                                               SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0, nullptr, -1);
        else
            data = fromCurve(curve);
        EXPECT_EQ(data->m_bLoaded, c.loaded) << c.what;
        EXPECT_EQ(data->isLoaded(), c.loaded) << c.what;
        // Recorded fields come across in every case.
        EXPECT_EQ(data->m_strCurveGUID, QStringLiteral("89ABCDEF000000010000000200000003")) << c.what;
        EXPECT_EQ(data->m_strComment, QStringLiteral("Station 3")) << c.what;
        EXPECT_EQ(data->m_iUnitId, 7);
        EXPECT_TRUE(data->getStepNumbers().isEmpty()) << c.what;
        // A refused curve still gives a usable object: the lookups and the copy return null, so
        // callers have to test the result. The sample checks further down do not apply to it,
        // hence the continue.
        if (!c.loaded) {
            EXPECT_EQ(itemCount(*data), 0) << c.what;
            EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1), nullptr) << c.what;
            EXPECT_EQ(data->createRawCurveCopy(-1, CURVE_TORQUE_BY_ANGLE, -1), nullptr) << c.what;
            continue;
        }
        EXPECT_EQ(data->m_iNbPoints, c.points) << c.what;
        // Samples widened from the model's floats; the time array is filled to the capacity.
        const int last = std::max(0, c.points - 1);
        // When the lone zero sample is dropped, c.points is 0 and last is held at 0, so index 0 is
        // still read. The overall angle expected there is 20.0, the value of the dropped sample:
        // dropping lowers the count but leaves the arrays as they were copied.
        EXPECT_DOUBLE_EQ(data->m_dAngle[last], static_cast<float>(make(last).angle)) << c.what;
        EXPECT_DOUBLE_EQ(data->m_dTorque[last], static_cast<float>(make(last).torque)) << c.what;
        EXPECT_DOUBLE_EQ(data->m_dSpeed[last], 3.0 * last) << c.what;
        EXPECT_DOUBLE_EQ(data->m_dOverallAngle[last], static_cast<float>(last / 2.0 + 20.0)) << c.what;
        // Time does not come from the recording; it is the index times one millisecond. Index 1999
        // is 1.999 s even for a curve with one point, which lets other code read the time just
        // past the last sample, as the acceptance zones do for their right edge.
        EXPECT_DOUBLE_EQ(data->m_dTime[1999], 1.999) << c.what;
        EXPECT_DOUBLE_EQ(data->m_dTime[10], 0.01) << c.what;
        EXPECT_EQ(sampleCount(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1)), c.points) << c.what;
    }
}

// Guards the offset arithmetic of the copy. With first index 10 and count 15, model samples 10 to
// 24 must land in slots 0 to 14.
TEST(CurveData, CopiesTheCountedSamplesFromTheFirstIndexAndNoFurther)
{
    // The model's curve counts samples from its first index; the stored form carries those.
    curvedatatest::ensureModelClasses();
    Curve curve;
    curvedatatest::fillCurve(curve, 30);
    curve.setUiFirstPointIndex(10);
    curve.setUiCurvePointCount(15);
    auto data = fromCurve(curve);
    ASSERT_TRUE(data->m_bLoaded);
    EXPECT_EQ(data->m_iNbPoints, 15);
    // Slot 0 holds model sample 10 with angle 10 / 2 = 5.0, and slot 14 holds sample 24 with angle
    // 12.0. Slot 15 must stay 0.0 although the curve was filled with a sample 25 of angle 12.5;
    // anything else there means the copy ran past the count.
    EXPECT_DOUBLE_EQ(data->m_dAngle[0], 5.0);
    EXPECT_DOUBLE_EQ(data->m_dAngle[14], 12.0);
    EXPECT_DOUBLE_EQ(data->m_dAngle[15], 0.0);
}

// Feeds both constructors something that is no curve. The failure is reported through the log and
// m_bLoaded, not by an exception, and the object must stay usable and destructible.
TEST(CurveData, UnreadableCurveLogsOnceAndBuildsNothing)
{
    curvedatatest::ensureModelClasses();
    const QByteArray garbage("\x07\x01not a curve at all", 19);
    for (bool markup : {false, true}) {
        // A new capture for each form, because the check for exactly one message would otherwise
        // also find the message of the previous round.
        LogCapture log;
        std::unique_ptr<CurveData> data;
        if (markup)
            data = std::make_unique<CurveData>(kName, QStringLiteral("<Nothing>\nbroken"), QString(), 4, 7,
                                               SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0, nullptr, -1);
        else
            data = fromBytes(garbage);
        const std::string text = log.text();
        const std::string line = "Impossible to extract data. Curve not loaded (see constructor)";
        const size_t first = text.find(line);
        ASSERT_NE(first, std::string::npos) << markup;
        // Searching again from one character after the first hit finds a second copy of the line
        // if there is one. The load is attempted in the constructor, and a failure must not be
        // reported twice.
        EXPECT_EQ(text.find(line, first + 1), std::string::npos) << markup;
        EXPECT_NE(text.find("CurveData::CurveData()"), std::string::npos) << text;
        EXPECT_FALSE(data->m_bLoaded);
        EXPECT_EQ(itemCount(*data), 0);
        EXPECT_EQ(data->m_pCurve, nullptr);
        // The object is destroyed explicitly as part of the test: the destructor has to cope with
        // a null m_pCurve and with an item array in which every slot is null.
        data.reset();
    }
}

// Two flags decide which optional items exist. The second-sensor flag comes from the curve, while
// the torque-rate flag is derived from the samples: one sample with a rate other than zero is
// enough, wherever it lies.
TEST(CurveData, SecondSensorAndTorqueRateDecideTheirItems)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        bool secondSensor;
        // With -1 no index ever matches in the maker below, so each sample gets rate 0.0 and the
        // torque-rate item must be missing. The cases with 0 and 49 put the rate on the first and
        // the last of the 50 samples, which catches a scan that misses either end.
        int rateIndex; // the one sample with a torque rate, -1 for none
        double rate;
        bool secondItems;
        bool rateItem;
    } cases[] = {
        {"plain", false, -1, 0.0, false, false},
        {"second sensor", true, -1, 0.0, true, false},
        {"one rate sample at the start", false, 0, 0.5, false, true},
        {"one rate sample at the end", true, 49, -2.0, true, true},
        {"a rate that is not a number counts", false, 20, nan, false, true},
    };
    // The case with a rate of NaN expects the item to exist: NaN compares unequal to zero, so a
    // test written as "differs from 0" accepts it, while one written as "greater or less than 0"
    // would not.
    for (const auto& c : cases) {
        auto data = ramp(50, c.secondSensor, SENSOR_EMBEDDED, [&c](int i) {
            RampSample s = curvedatatest::rampSample(i);
            s.torqueRate = i == c.rateIndex ? c.rate : 0.0;
            return s;
        });
        ASSERT_TRUE(data->m_bLoaded) << c.what;
        EXPECT_EQ(data->m_bHasSecondSensor, c.secondSensor) << c.what;
        EXPECT_EQ(data->m_bHasTorqueRate, c.rateItem) << c.what;
        // The four second-sensor types stand or fall together, so each is checked against the same
        // expectation.
        for (eCurveType type : {CURVE_ADDITIONAL_TORQUE_BY_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_TIME,
                                CURVE_ADDITIONAL_ANGLE_BY_TIME, CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE})
            EXPECT_EQ(data->getCurveItem(type, -1) != nullptr, c.secondItems) << c.what << " type " << type;
        EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_RATE, -1) != nullptr, c.rateItem) << c.what;
        EXPECT_EQ(data->getCurveItem(CURVE_POSITION_BY_TIME, -1), nullptr) << c.what;
        // Without the flag the model's second-sensor samples are not read.
        EXPECT_DOUBLE_EQ(data->m_dSecondTorque[10], c.secondSensor ? static_cast<float>(0.45) : 0.0) << c.what;
        EXPECT_DOUBLE_EQ(data->m_dSecondAngle[10], c.secondSensor ? 2.5 : 0.0) << c.what;
        // Six items exist for any loaded curve: angle, torque, current and speed by time, and
        // torque by angle and by overall angle. The second sensor adds four and the torque rate
        // one, so the case with both has 11.
        EXPECT_EQ(itemCount(*data), 6 + (c.secondItems ? 4 : 0) + (c.rateItem ? 1 : 0)) << c.what;
    }
}

// Checks for each type that the item got the right axes, unit kinds, sample arrays, colour and
// label format. The table is the reference for the layout of the main items; the detached copies
// use other axes for some types and have their own table further down.
TEST(CurveData, ItemsSitOnTheAxesOfTheirType)
{
    // Torque rate on one sample so that every type but 11 gets its item.
    auto data = ramp(40, true, SENSOR_EMBEDDED, [](int i) {
        RampSample s = curvedatatest::rampSample(i);
        s.torqueRate = i == 5 ? 0.125 : 0.0;
        return s;
    });
    // The expected titles and units are asked from the settings instead of being written out, so
    // the test holds for whatever units are set when it runs, as long as the plotted numbers
    // agree.
    const SoftSettings& settings = *Settings::getInstance();
    const struct {
        eCurveType type;
        int xAxis;
        int yAxis;
        eUnitType xKind;
        eUnitType yKind;
        // Sample 5 of the ramp: time 0.005, angle 2.5, overall angle 2.5 + 20 = 22.5, torque 0.55,
        // second torque 0.35 and second angle 1.25.
        double x5; // sample 5 as plotted
        double y5;
        // The texts show the number of decimals of each kind: three for time, torque and current,
        // one for angle and none for speed. A second angle of 1.25 therefore appears as 1.3.
        const char* label; // the value label's halves for sample 5 (formatters), "" where none is given
    } cases[] = {
        {CURVE_ANGLE_BY_TIME, 8, 4, UNIT_TYPE_TIME, UNIT_TYPE_ANGLE, 0.005, 2.5, "0.005 2.5"},
        {CURVE_TORQUE_BY_TIME, 8, 1, UNIT_TYPE_TIME, UNIT_TYPE_TORQUE, 0.005, 0.55, "0.005 0.550"},
        {CURVE_TORQUE_BY_ANGLE, 9, 0, UNIT_TYPE_ANGLE, UNIT_TYPE_TORQUE, 2.5, 0.55, "2.5 0.550"},
        {CURVE_ADDITIONAL_TORQUE_BY_ANGLE, 9, 0, UNIT_TYPE_ANGLE, UNIT_TYPE_TORQUE, 1.25, 0.35, "1.3 0.350"},
        {CURVE_ADDITIONAL_TORQUE_BY_TIME, 8, 1, UNIT_TYPE_TIME, UNIT_TYPE_TORQUE, 0.005, 0.35, "0.005 0.350"},
        {CURVE_ADDITIONAL_ANGLE_BY_TIME, 8, 4, UNIT_TYPE_TIME, UNIT_TYPE_ANGLE, 0.005, 1.25, "0.005 1.3"},
        {CURVE_TORQUE_RATE, 8, 2, UNIT_TYPE_TIME, UNIT_TYPE_TORQUE_RATE, 0.005, 0.125, "0.005"},
        {CURVE_TORQUE_BY_OVERALL_ANGLE, 9, 0, UNIT_TYPE_ANGLE, UNIT_TYPE_TORQUE, 22.5, 0.55, "22.5 0.550"},
        {CURVE_CURRENT_BY_TIME, 8, 0, UNIT_TYPE_TIME, UNIT_TYPE_CURRENT, 0.005, 0.5, "0.005 0.500"},
        {CURVE_SPEED_BY_TIME, 8, 5, UNIT_TYPE_TIME, UNIT_TYPE_SPEED, 0.005, 15.0, "0.005 15"},
        {CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE, 9, 0, UNIT_TYPE_ANGLE, UNIT_TYPE_TORQUE, 22.5, 0.35, "22.5 0.350"},
    };
    for (const auto& c : cases) {
        CurveItem* item = data->getCurveItem(c.type, -1);
        ASSERT_NE(item, nullptr) << c.type;
        EXPECT_EQ(item->getType(), static_cast<int>(c.type));
        EXPECT_EQ(item->chartXAxis(), c.xAxis) << c.type;
        EXPECT_EQ(item->chartYAxis(), c.yAxis) << c.type;
        EXPECT_EQ(item->getXTitle(), settings.getUnitTypeName(c.xKind)) << c.type;
        EXPECT_EQ(item->getYTitle(), settings.getUnitTypeName(c.yKind)) << c.type;
        EXPECT_EQ(item->getXUnit(), settings.getUnitNameByType(c.xKind)) << c.type;
        EXPECT_EQ(item->getYUnit(), settings.getUnitNameByType(c.yKind)) << c.type;
        // Expected to be the same for all types, so it has no column in the table.
        EXPECT_EQ(item->getLabelFlags(), 3);
        EXPECT_EQ(item->title().text(), data->generateCurveTitle(c.type));
        EXPECT_EQ(item->pen().color(), data->getCurveColor(c.type, -1)) << c.type;
        EXPECT_EQ(sampleCount(item), 40) << c.type;
        // The item reads the curve data's arrays in place.
        EXPECT_FALSE(item->series()->ownsSamples()) << c.type;
        // An item that reads in place must not outlive its curve data; the copies made by
        // createCurveCopy() and createRawCurveCopy() exist for that. The tolerance of 1e-6 covers
        // the rounding of samples that were stored as floats.
        const QPointF p = item->series()->sample(5);
        EXPECT_NEAR(p.x(), c.x5, 1e-6) << c.type;
        EXPECT_NEAR(p.y(), c.y5, 1e-6) << c.type;
        // Moving the marker to a sample is what fills in the label text, so this has to come
        // before the label is read.
        item->onMarkerMove(5);
        QString label = item->valueLabelMarker().label().text();
        // Titles, units and the comma are stripped so that the two formatted numbers remain,
        // separated by a space. This keeps the expected texts independent of language and unit
        // names.
        label.remove(item->getXTitle() + QLatin1Char(' ')).remove(item->getYTitle() + QLatin1Char(' '));
        label.remove(QLatin1Char(' ') + item->getXUnit()).remove(QLatin1Char(' ') + item->getYUnit());
        label.remove(QLatin1Char(','));
        // For the torque rate just the time half of the label is compared, which is why its table
        // entry ends after 0.005.
        if (c.type != CURVE_TORQUE_RATE)
            EXPECT_EQ(label, QString::fromLatin1(c.label)) << c.type;
        else
            EXPECT_TRUE(label.startsWith(QLatin1String(c.label))) << label.toStdString();
    }
    EXPECT_EQ(data->getCurveItem(CURVE_POSITION_BY_TIME, -1), nullptr);
    // Step 0 is asked for on a curve without step sets, and 12 is a value beyond the types in use.
    // Both lookups must answer null, as they do for a type that has no item.
    EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, 0), nullptr);
    EXPECT_EQ(data->getCurveItem(static_cast<eCurveType>(12), -1), nullptr);

    // Building a type again leaves the first item in place.
    CurveItem* first = data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    // createCurve() does nothing for a slot that is already taken, even with another colour index.
    // Code that wants a type built anew has to delete the item and clear the slot first, as
    // rebuildWith() does.
    data->createCurve(CURVE_TORQUE_BY_ANGLE, 3);
    EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1), first);
}

// An item takes its unit factor when it is built and applies it as samples are read; the arrays
// behind it stay in the stored unit. The test builds under N.cm, switches back and still expects
// the N.cm values from the items.
TEST(CurveData, ItemsFollowTheTorqueUnitThroughTheirFactor)
{
    Settings* settings = Settings::getInstance();
    const eUnit saved = settings->getUnitByType(UNIT_TYPE_TORQUE);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    auto data = ramp(20, false, SENSOR_EMBEDDED, [](int i) {
        RampSample s = curvedatatest::rampSample(i);
        s.torqueRate = 0.5;
        return s;
    });
    // The unit is put back before the first check. Settings is a single shared object, so a unit
    // left behind by this test would change the numbers in the tests that follow.
    settings->changeUnit(UNIT_TYPE_TORQUE, saved);
    // Torque and torque rate in N.cm, angle and time untouched; the stored samples stay in N.m.
    EXPECT_NEAR(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1)->series()->sample(10).y(), 60.0, 1e-4);
    EXPECT_NEAR(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1)->series()->sample(10).x(), 5.0, 1e-9);
    // One N.m is 100 N.cm, so the stored rate of 0.5 reads as 50. The torque above goes from 0.6
    // to 60 in the same way.
    EXPECT_NEAR(data->getCurveItem(CURVE_TORQUE_RATE, -1)->series()->sample(3).y(), 50.0, 1e-4);
    EXPECT_NEAR(data->m_dTorque[10], 0.6, 1e-6);
}

// A curve data whose main item of type is built again after the acceptance window is set as given.
void rebuildWith(CurveData& data, eCurveType type, double minTorque, double maxTorque, double minAngle, double maxAngle,
                 double offset, int angleMonitoring = 0, int torqueMonitoring = 0)
{
    // Deleting alone is not enough. createCurve() leaves an occupied slot as it is, so without the
    // null assignment the slot would keep a dangling pointer and no new item would be built. The
    // window fields must be set before createCurve(), because the zone is made together with the
    // item.
    delete data.m_pCurveItems[type];
    data.m_pCurveItems[type] = nullptr;
    data.m_dMinTorque = minTorque;
    data.m_dMaxTorque = maxTorque;
    data.m_dMinAngle = minAngle;
    data.m_dMaxAngle = maxAngle;
    data.m_dOverallAngleOffset = offset;
    data.m_eAngleMonitoring = angleMonitoring;
    data.m_eTorqueMonitoring = torqueMonitoring;
    data.createCurve(type, -1);
}

// Gives null when the item has no acceptance zone, since looking up a missing key yields a null
// pointer and dynamic_cast passes null on. The item itself must not be null, so tests check or
// know that it exists before calling this.
RectZone* zoneOf(CurveItem* item)
{
    return dynamic_cast<RectZone*>(item->getMarkers().value(QStringLiteral("RectZoneAcceptance")));
}

// Walks through the rules for main items: which types get a zone, which limits suppress it, how
// its edges are coloured, when its area is filled and where its corners lie. One curve serves all
// cases, because rebuildWith() replaces the item and sets the whole window each time.
TEST(CurveData, AcceptanceZonesOfTheWindow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        eCurveType type;
        double minTorque, maxTorque, minAngle, maxAngle, offset;
        // For torque by angle the area is filled while angle monitoring is 0. With 1 the lines
        // stay where they are and just the filling goes.
        int angleMonitoring;
        // No zone is made when both torque limits are equal, when both angle limits are -1, or for
        // overall angle while its offset is 0. A NaN limit differs from every number, so the
        // limits count as different and the zone is made, with NaN as its lower edge.
        bool zone;
        QColor vertical;
        QColor horizontal;
        bool filled;
        // The top-left corner pairs the smallest x with the largest y, so the torque maximum is in
        // topLeft and the minimum in bottomRight. Zones over time run from 0 to 0.1 s, the time at
        // index 100 for the 100 samples. With an offset of 25 the overall angle window of 10 to 40
        // becomes 35 to 65.
        QPointF topLeft; // stored and shown (N.m, degrees, seconds)
        QPointF bottomRight;
    } cases[] = {
        {"angle by time", CURVE_ANGLE_BY_TIME, 1, 2, 10, 40, 0, 0, true, Qt::transparent, Qt::darkGreen, false,
         QPointF(0, 40), QPointF(0.1, 10)},
        {"torque by time", CURVE_TORQUE_BY_TIME, 1, 2, 10, 40, 0, 0, true, Qt::transparent, Qt::darkBlue, false,
         QPointF(0, 2), QPointF(0.1, 1)},
        {"torque by time, equal torques", CURVE_TORQUE_BY_TIME, 0, 0, 10, 40, 0, 0, false, {}, {}, false, {}, {}},
        {"torque by angle, monitoring off", CURVE_TORQUE_BY_ANGLE, 1, 2, 10, 40, 0, 0, true, Qt::darkGreen,
         Qt::darkBlue, true, QPointF(10, 2), QPointF(40, 1)},
        {"torque by angle, angle monitored", CURVE_TORQUE_BY_ANGLE, 1, 2, 10, 40, 0, 1, true, Qt::darkGreen,
         Qt::darkBlue, false, QPointF(10, 2), QPointF(40, 1)},
        {"angle window disabled", CURVE_TORQUE_BY_ANGLE, 1, 2, -1, -1, 0, 0, false, {}, {}, false, {}, {}},
        {"angle window disabled, angle by time", CURVE_ANGLE_BY_TIME, 1, 2, -1, -1, 0, 0, false, {}, {}, false, {}, {}},
        {"overall angle needs an offset",
         CURVE_TORQUE_BY_OVERALL_ANGLE,
         1,
         2,
         10,
         40,
         0,
         0,
         false,
         {},
         {},
         false,
         {},
         {}},
        {"overall angle shifted", CURVE_TORQUE_BY_OVERALL_ANGLE, 1, 2, 10, 40, 25, 0, true, Qt::darkGreen, Qt::darkBlue,
         true, QPointF(35, 2), QPointF(65, 1)},
        {"a limit that is not a number differs", CURVE_TORQUE_BY_TIME, nan, 2, 10, 40, 0, 0, true, Qt::transparent,
         Qt::darkBlue, false, QPointF(0, 2), QPointF(0.1, nan)},
        {"second-sensor curves have none",
         CURVE_ADDITIONAL_TORQUE_BY_ANGLE,
         1,
         2,
         10,
         40,
         0,
         0,
         false,
         {},
         {},
         false,
         {},
         {}},
        {"speed has none", CURVE_SPEED_BY_TIME, 1, 2, 10, 40, 0, 0, false, {}, {}, false, {}, {}},
    };
    auto data = ramp(100, true);
    for (const auto& c : cases) {
        rebuildWith(*data, c.type, c.minTorque, c.maxTorque, c.minAngle, c.maxAngle, c.offset, c.angleMonitoring);
        CurveItem* item = data->getCurveItem(c.type, -1);
        ASSERT_NE(item, nullptr) << c.what;
        RectZone* zone = zoneOf(item);
        // Stops the test when a zone is missing or unexpected. After this check a null zone is
        // known to be the expected result, so skipping the remaining checks hides nothing.
        ASSERT_EQ(zone != nullptr, c.zone) << c.what;
        if (!zone)
            continue;
        EXPECT_TRUE(item->getMarkerVisibility().value(QStringLiteral("RectZoneAcceptance"))) << c.what;
        EXPECT_EQ(zone->backgroundColor(), QColor(0, 255, 0, 50)) << c.what;
        EXPECT_EQ(zone->line(0).linePen().color(), c.vertical) << c.what;
        EXPECT_EQ(zone->line(1).linePen().color(), c.horizontal) << c.what;
        EXPECT_EQ(zone->isZoneShown(), c.filled) << c.what;
        // NaN is unequal to itself, and a difference with NaN fails any comparison, so the case
        // with a NaN limit needs its own branch. One NaN against a number still counts as
        // different.
        const auto same = [](double a, double b) {
            return (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) < 1e-9;
        };
        EXPECT_TRUE(same(zone->storedTopLeft().x(), c.topLeft.x())) << c.what;
        EXPECT_TRUE(same(zone->storedTopLeft().y(), c.topLeft.y())) << c.what;
        EXPECT_TRUE(same(zone->storedBottomRight().x(), c.bottomRight.x())) << c.what;
        EXPECT_TRUE(same(zone->storedBottomRight().y(), c.bottomRight.y())) << c.what;
        // Shown where the lines are: lines 0 and 3 through the top-left corner, 1 and 2 through the other.
        EXPECT_TRUE(same(zone->line(0).xValue(), c.topLeft.x())) << c.what;
        EXPECT_TRUE(same(zone->line(3).yValue(), c.topLeft.y())) << c.what;
        EXPECT_TRUE(same(zone->line(2).xValue(), c.bottomRight.x())) << c.what;
        EXPECT_TRUE(same(zone->line(1).yValue(), c.bottomRight.y())) << c.what;
    }
}

// A zone keeps two sets of numbers: the corners as stored, in N.m, and the positions of its lines,
// in the display unit. Mixing them up would put the zone off by a factor of 100 under N.cm.
TEST(CurveData, ZonesAreShownInTheTorqueUnitAndStoredInNewtonMetres)
{
    auto data = ramp(100);
    Settings* settings = Settings::getInstance();
    const eUnit saved = settings->getUnitByType(UNIT_TYPE_TORQUE);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    rebuildWith(*data, CURVE_TORQUE_BY_ANGLE, 1.5, 2.5, 10, 40, 0);
    settings->changeUnit(UNIT_TYPE_TORQUE, saved);
    RectZone* zone = zoneOf(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1));
    ASSERT_NE(zone, nullptr);
    EXPECT_DOUBLE_EQ(zone->storedTopLeft().y(), 2.5);
    EXPECT_DOUBLE_EQ(zone->storedBottomRight().y(), 1.5);
    EXPECT_NEAR(zone->line(3).yValue(), 250.0, 1e-9);
    EXPECT_NEAR(zone->line(1).yValue(), 150.0, 1e-9);
    EXPECT_NEAR(zone->line(0).xValue(), 10.0, 1e-9);
}

// The first argument of a copy is the largest number of samples to take, counted from the end of
// the curve, and -1 takes them all. The caller owns the returned item, hence the unique_ptr around
// each.
TEST(CurveData, CopiesTakeTheLastSamplesOfTheirItem)
{
    auto small = ramp(3, true);
    auto large = ramp(100, true);

    // Five samples are asked for and the curve has three, so the copy has to shrink to three
    // instead of reading from before the start.
    std::unique_ptr<CurveItem> three(small->createCurveCopy(5, CURVE_TORQUE_BY_ANGLE, -1));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(sampleCount(three.get()), 3);
    std::unique_ptr<CurveItem> last(large->createCurveCopy(5, CURVE_TORQUE_BY_ANGLE, -1));
    ASSERT_EQ(sampleCount(last.get()), 5);
    // The last five of 100 samples are 95 to 99, whose angles are 47.5 to 49.5.
    EXPECT_DOUBLE_EQ(last->series()->sample(0).x(), 47.5);
    EXPECT_DOUBLE_EQ(last->series()->sample(4).x(), 49.5);
    // The copy owns its samples and outlives its curve data.
    std::unique_ptr<CurveItem> whole(large->createRawCurveCopy(-1, CURVE_TORQUE_BY_TIME, -1));
    // The copy has to be taken before this line. Everything read from it afterwards comes from its
    // own samples, because the arrays it was copied from no longer exist.
    large.reset();
    ASSERT_EQ(sampleCount(whole.get()), 100);
    EXPECT_TRUE(whole->series()->ownsSamples());
    EXPECT_DOUBLE_EQ(whole->series()->sample(99).x(), 0.099);
    EXPECT_NEAR(whole->series()->sample(99).y(), 1.49, 1e-6);
    EXPECT_TRUE(whole->getMarkers().isEmpty());
}

// Compares the two kinds of copy for each type. A display copy is converted to the unit set at the
// moment of copying, while a raw copy keeps the stored values and is labelled with the stored
// units.
TEST(CurveData, CopiesPerTypeWithTheirAxesAndTitles)
{
    Settings* settings = Settings::getInstance();
    const eUnit saved = settings->getUnitByType(UNIT_TYPE_TORQUE);
    // Both optional sensors are present, so a null copy in the table means that the type has no
    // copy of that kind, not that its samples are missing.
    auto data = ramp(10, true, SENSOR_EMBEDDED, [](int i) {
        RampSample s = curvedatatest::rampSample(i);
        s.torqueRate = 1.0;
        return s;
    });
    // The unit changes after the items were built. The source items therefore keep their factor,
    // while the display copies made below must use the new one.
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    const struct {
        eCurveType type;
        bool display; // createCurveCopy gives an item
        bool raw; // createRawCurveCopy gives an item
        // These axes are not those of the source items throughout: a copy of torque by time uses
        // axis 0 where the item uses 1, and a copy of speed uses 4 where the item uses 5.
        int xAxis;
        int yAxis;
        eUnit rawX;
        eUnit rawY;
        // Sample 2 has a stored torque of 0.52, so with a factor of 100 the display copy reads 52
        // while the raw copy stays at 0.52.
        double yFactor; // display copy of sample 2 over the stored sample
    } cases[] = {
        {CURVE_ANGLE_BY_TIME, true, true, 8, 4, UNIT_SECOND, UNIT_DEGREE, 1.0},
        {CURVE_TORQUE_BY_TIME, true, true, 8, 0, UNIT_SECOND, UNIT_N_M, 100.0},
        {CURVE_TORQUE_BY_ANGLE, true, true, 9, 0, UNIT_DEGREE, UNIT_N_M, 100.0},
        {CURVE_ADDITIONAL_TORQUE_BY_ANGLE, true, true, 9, 0, UNIT_DEGREE, UNIT_N_M, 100.0},
        {CURVE_ADDITIONAL_TORQUE_BY_TIME, false, true, 8, 0, UNIT_SECOND, UNIT_N_M, 100.0},
        {CURVE_ADDITIONAL_ANGLE_BY_TIME, false, true, 8, 4, UNIT_SECOND, UNIT_DEGREE, 1.0},
        {CURVE_TORQUE_RATE, false, false, 0, 0, UNIT_SECOND, UNIT_SECOND, 1.0},
        {CURVE_TORQUE_BY_OVERALL_ANGLE, true, true, 9, 0, UNIT_DEGREE, UNIT_N_M, 100.0},
        {CURVE_CURRENT_BY_TIME, true, true, 8, 0, UNIT_SECOND, UNIT_AMPERE, 1.0},
        {CURVE_SPEED_BY_TIME, true, true, 8, 4, UNIT_SECOND, UNIT_RPM, 1.0},
        {CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE, true, true, 9, 0, UNIT_DEGREE, UNIT_N_M, 100.0},
        {CURVE_POSITION_BY_TIME, false, false, 0, 0, UNIT_SECOND, UNIT_SECOND, 1.0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CurveItem> display(data->createCurveCopy(-1, c.type, -1));
        std::unique_ptr<CurveItem> raw(data->createRawCurveCopy(-1, c.type, -1));
        ASSERT_EQ(display != nullptr, c.display) << c.type;
        ASSERT_EQ(raw != nullptr, c.raw) << c.type;
        // In the table, a type without a raw copy has no display copy either, so nothing is left
        // to compare for it.
        if (!raw)
            continue;
        CurveItem* source = data->getCurveItem(c.type, -1);
        EXPECT_EQ(raw->chartXAxis(), c.xAxis) << c.type;
        EXPECT_EQ(raw->chartYAxis(), c.yAxis) << c.type;
        EXPECT_EQ(raw->title().text(), source->title().text()) << c.type;
        EXPECT_EQ(raw->pen().color(), data->getCurveColor(c.type, -1)) << c.type;
        // A raw copy carries the unit name as its title as well as its unit, unlike the display
        // copy, which takes its title from the source item.
        EXPECT_EQ(raw->getXTitle(), settings->getUnitName(c.rawX)) << c.type;
        EXPECT_EQ(raw->getXUnit(), settings->getUnitName(c.rawX)) << c.type;
        EXPECT_EQ(raw->getYTitle(), settings->getUnitName(c.rawY)) << c.type;
        EXPECT_EQ(raw->getYUnit(), settings->getUnitName(c.rawY)) << c.type;
        const double* pdX = nullptr;
        const double* pdY = nullptr;
        // Sets both pointers to the arrays that belong to the type, which gives the stored values
        // without any unit factor to compare the copies against.
        data->getSampleArrays(c.type, pdX, pdY);
        EXPECT_NEAR(raw->series()->sample(2).y(), pdY[2], 1e-9) << c.type;
        if (!display)
            continue;
        EXPECT_EQ(display->chartXAxis(), c.xAxis) << c.type;
        EXPECT_EQ(display->chartYAxis(), c.yAxis) << c.type;
        EXPECT_EQ(display->getYTitle(), source->getYTitle()) << c.type;
        EXPECT_EQ(display->getYUnit(), settings->getUnitNameByType(CurveData::curveTypeLayout(c.type).yTitleKind))
            << c.type;
        EXPECT_NEAR(display->series()->sample(2).y(), pdY[2] * c.yFactor, 1e-6) << c.type;
        EXPECT_NEAR(display->series()->sample(2).x(), pdX[2], 1e-9) << c.type;
    }
    settings->changeUnit(UNIT_TYPE_TORQUE, saved);
    // No step curve sets here: every step copy is null.
    EXPECT_EQ(data->createRawCurveCopy(-1, CURVE_TORQUE_BY_ANGLE, 0), nullptr);
}

// With a second sensor the names say which sensor controls and which monitors. For SENSOR_EMBEDDED
// the main curve is the control one, and SENSOR_ADDITIONAL swaps the two. Without a second sensor
// the plain names are used. A sensor id of 0 matches neither role and falls back to a default
// name, which is logged.
TEST(CurveData, CurveNamesByControlSensor)
{
    const struct {
        Enum_SensorId sensor;
        bool secondSensor;
        eCurveType type;
        const char* name;
        const char* log; // a line the name writes, "" for none
    } cases[] = {
        {SENSOR_EMBEDDED, true, CURVE_TORQUE_BY_ANGLE, "DCT_MOT_CONTROL_TORQUE_SLASH_ANGLE", ""},
        {SENSOR_EMBEDDED, true, CURVE_ADDITIONAL_TORQUE_BY_ANGLE, "DCT_MOT_MONITOR_TORQUE_SLASH_ANGLE", ""},
        {SENSOR_ADDITIONAL, true, CURVE_TORQUE_BY_ANGLE, "DCT_MOT_MONITOR_TORQUE_SLASH_ANGLE", ""},
        {SENSOR_ADDITIONAL, true, CURVE_ADDITIONAL_TORQUE_BY_ANGLE, "DCT_MOT_CONTROL_TORQUE_SLASH_ANGLE", ""},
        {SENSOR_EMBEDDED, true, CURVE_ANGLE_BY_TIME, "DCT_MOT_CONTROL_ANGLE", ""},
        {SENSOR_EMBEDDED, true, CURVE_ADDITIONAL_ANGLE_BY_TIME, "DCT_MOT_MONITOR_ANGLE", ""},
        {SENSOR_ADDITIONAL, true, CURVE_TORQUE_BY_TIME, "DCT_MOT_MONITOR_TORQUE", ""},
        {SENSOR_ADDITIONAL, true, CURVE_ADDITIONAL_TORQUE_BY_TIME, "DCT_MOT_CONTROL_TORQUE", ""},
        {SENSOR_EMBEDDED, true, CURVE_TORQUE_BY_OVERALL_ANGLE, "DCT_MOT_CONTROL_TORQUE_OVERALL_ANGLE", ""},
        {SENSOR_EMBEDDED, true, CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE, "DCT_MOT_MONITOR_TORQUE_OVERALL_ANGLE", ""},
        {SENSOR_ADDITIONAL, true, CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE, "DCT_MOT_CONTROL_TORQUE_OVERALL_ANGLE", ""},
        {static_cast<Enum_SensorId>(0), true, CURVE_ADDITIONAL_TORQUE_BY_TIME, "DCT_MOT_MONITOR_TORQUE",
         "CurveData::generateCurveNameSecondTorqueByTime()| Default name used"},
        {static_cast<Enum_SensorId>(0), true, CURVE_TORQUE_BY_TIME, "DCT_MOT_TORQUE",
         "CurveData::generateCurveNameTorqueByTime()| Default name used"},
        {static_cast<Enum_SensorId>(0), true, CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE,
         "DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE", "Default name used"},
        {SENSOR_EMBEDDED, false, CURVE_ANGLE_BY_TIME, "DCT_MOT_ANGLE",
         "CurveData::generateCurveName()| Default DCT_MOT_ANGLE name used"},
        {SENSOR_ADDITIONAL, false, CURVE_TORQUE_BY_TIME, "DCT_MOT_TORQUE",
         "CurveData::generateCurveName()| Default DCT_MOT_TORQUE name used"},
        {SENSOR_ADDITIONAL, false, CURVE_TORQUE_BY_ANGLE, "DCT_MOT_TORQUE_SLASH_ANGLE", ""},
        {SENSOR_EMBEDDED, false, CURVE_TORQUE_BY_OVERALL_ANGLE, "DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE", ""},
        {SENSOR_EMBEDDED, true, CURVE_TORQUE_RATE, "DCT_MOT_TORQUE_RATE", ""},
        {SENSOR_EMBEDDED, false, CURVE_CURRENT_BY_TIME, "DCT_MOT_CURRENT", ""},
        {SENSOR_ADDITIONAL, true, CURVE_SPEED_BY_TIME, "DCT_MOT_SPEED", ""},
        {SENSOR_EMBEDDED, true, CURVE_POSITION_BY_TIME, nullptr, ""},
        {SENSOR_EMBEDDED, true, static_cast<eCurveType>(13), nullptr, ""},
    };
    // The level is lowered for the whole test, so that the lines about default names reach the
    // capture even if they are written at a debug level.
    LogLevelScope everything(Loggable::DEBUG1);
    for (const auto& c : cases) {
        auto data = ramp(4, c.secondSensor, c.sensor);
        // The capture starts after the curve data is built. Building the items also generates
        // their titles and with them the names, and those log lines would otherwise be mixed with
        // the ones from the single call under test.
        LogCapture log;
        const QString name = data->generateCurveName(c.type);
        const std::string text = log.text();
        // Types without a name must give a null string, not just an empty one, so isNull() is
        // checked.
        if (!c.name)
            EXPECT_TRUE(name.isNull()) << c.type;
        else
            EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.sensor << " " << c.type;
        // An empty entry demands that no default was used. The search is for the end of the
        // message, which the default lines in the table have in common, so it catches them
        // whatever type they come from.
        if (*c.log)
            EXPECT_NE(text.find(c.log), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("name used"), std::string::npos) << text;
    }
}

// Spindles are stored from 0 and shown from 1: spindle 0 gives "R1 1-" and spindle 2 gives "R1
// 3-". The number must be raised in the title alone, so m_iSpindleId is checked to be unchanged.
TEST(CurveData, TitlesCarryTheNameAndTheSpindleFromOne)
{
    curvedatatest::ensureModelClasses();
    for (uint32_t spindle : {0u, 2u}) {
        Curve curve;
        curvedatatest::fillCurve(curve, 5, curvedatatest::rampSample, false, spindle);
        auto data = fromCurve(curve);
        EXPECT_EQ(data->m_iSpindleId, static_cast<int>(spindle));
        const QString expected = QStringLiteral("R1 %1-DCT_MOT_TORQUE_SLASH_ANGLE").arg(spindle + 1);
        EXPECT_EQ(data->generateCurveTitle(CURVE_TORQUE_BY_ANGLE), expected);
        EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1)->title().text(), expected);
    }
}

// A colour belongs to the role of a sensor, not to the array it was recorded in. When the
// additional sensor controls and a second sensor is present, the main and the additional types
// swap colours; in the other cases each type keeps its own. Speed has no second-sensor partner and
// is not swapped.
TEST(CurveData, ColoursFollowTheSensorRole)
{
    const SoftSettings& settings = *Settings::getInstance();
    const struct {
        Enum_SensorId sensor;
        bool secondSensor;
        eCurveType type;
        // The type whose configured colour is expected. It differs from the type under test in the
        // rows where the swap applies.
        eCurveType colourOf;
    } cases[] = {
        {SENSOR_ADDITIONAL, true, CURVE_TORQUE_BY_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_ANGLE},
        {SENSOR_ADDITIONAL, true, CURVE_ADDITIONAL_TORQUE_BY_ANGLE, CURVE_TORQUE_BY_ANGLE},
        {SENSOR_ADDITIONAL, true, CURVE_ANGLE_BY_TIME, CURVE_ADDITIONAL_ANGLE_BY_TIME},
        {SENSOR_ADDITIONAL, true, CURVE_ADDITIONAL_ANGLE_BY_TIME, CURVE_ANGLE_BY_TIME},
        {SENSOR_ADDITIONAL, true, CURVE_TORQUE_BY_TIME, CURVE_ADDITIONAL_TORQUE_BY_TIME},
        {SENSOR_ADDITIONAL, true, CURVE_TORQUE_BY_OVERALL_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE},
        {SENSOR_ADDITIONAL, true, CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE, CURVE_TORQUE_BY_OVERALL_ANGLE},
        {SENSOR_ADDITIONAL, true, CURVE_SPEED_BY_TIME, CURVE_SPEED_BY_TIME},
        {SENSOR_ADDITIONAL, false, CURVE_TORQUE_BY_ANGLE, CURVE_TORQUE_BY_ANGLE},
        {SENSOR_ADDITIONAL, false, CURVE_ANGLE_BY_TIME, CURVE_ANGLE_BY_TIME},
        {SENSOR_EMBEDDED, true, CURVE_TORQUE_BY_ANGLE, CURVE_TORQUE_BY_ANGLE},
        {SENSOR_EMBEDDED, true, CURVE_ANGLE_BY_TIME, CURVE_ANGLE_BY_TIME},
        {SENSOR_EMBEDDED, true, CURVE_ADDITIONAL_TORQUE_BY_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_ANGLE},
    };
    for (const auto& c : cases) {
        auto data = ramp(4, c.secondSensor, c.sensor);
        // -1 is the index the items are built with by default; 0 and 50 check that the swap
        // changes the type alone and passes the index on.
        for (int index : {-1, 0, 50}) {
            EXPECT_EQ(data->getCurveColor(c.type, index), settings.getCurveColorByType(c.colourOf, index))
                << c.sensor << " " << c.type << " " << index;
        }
        // The item is drawn in it too.
        if (CurveItem* item = data->getCurveItem(c.type, -1)) {
            EXPECT_EQ(item->pen().color(), settings.getCurveColorByType(c.colourOf, -1)) << c.type;
        }
    }
    // The default-colour test maps a type to the own-sensor type of its family.
    auto data = ramp(4, true);
    const QColor ownTorqueByAngle = settings.getCurveColorByType(CURVE_TORQUE_BY_ANGLE, -1);
    // The main colour counts as the default for the additional type too, since both belong to one
    // family. An arbitrary colour such as (1, 2, 3) is no default for torque by angle, but for
    // speed the answer is true even then.
    EXPECT_TRUE(data->isDefaultCurveColor(ownTorqueByAngle, CURVE_ADDITIONAL_TORQUE_BY_ANGLE));
    EXPECT_TRUE(data->isDefaultCurveColor(QColor(1, 2, 3), CURVE_SPEED_BY_TIME));
    EXPECT_FALSE(data->isDefaultCurveColor(QColor(1, 2, 3), CURVE_TORQUE_BY_ANGLE));
}

// The curve data owns its main items. Pointers from getCurveItem() are borrowed and become invalid
// together with it.
TEST(CurveData, DeletingTheCurveDataDeletesItsItems)
{
    auto data = ramp(10, true);
    // QPointer turns null when its object is destroyed, so the deletion can be observed without
    // touching freed memory.
    QPointer<CurveItem> item = data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    ASSERT_FALSE(item.isNull());
    data.reset();
    EXPECT_TRUE(item.isNull());
}

} // namespace curvedatatests

namespace curvedatatests {

// A step set of n samples cut from the curve data's own arrays at first, with the given window.
StepCurveData& addStep(CurveData& data, int number, int first, int n, double minTorque, double maxTorque,
                       double minAngle, double maxAngle, int monitoring = 0)
{
    // The lookup inserts an empty entry if the number is new, and the returned reference points
    // into the map, so the caller can go on reading the step after this function returns.
    StepCurveData& step = data.m_mapStepCurves[number];
    step.iNbPoints = n;
    // Each step array is a separate heap copy of n values starting at first, so the step does not
    // share memory with the curve. There is no range check: first + n has to stay within the
    // curve's arrays.
    const auto cut = [&](const double* source) {
        auto* array = new double[n];
        std::copy(source + first, source + first + n, array);
        return array;
    };
    // Time is counted anew from 0 instead of being cut from the curve. The first sample of a step
    // cut at 40 is at 0.000 s, although it lies at 0.040 s in the whole curve.
    step.pdTime = new double[n];
    for (int i = 0; i < n; ++i)
        step.pdTime[i] = i * 0.001;
    step.pdAngle = cut(data.m_dAngle);
    step.pdTorque = cut(data.m_dTorque);
    step.pdSpeed = cut(data.m_dSpeed);
    step.pdOverallAngle = cut(data.m_dOverallAngle);
    step.pdCurrent = cut(data.m_dCurrent);
    if (data.m_bHasSecondSensor) {
        step.pdSecondTorque = cut(data.m_dSecondTorque);
        step.pdSecondAngle = cut(data.m_dSecondAngle);
    }
    // The flag is taken from the whole curve, not worked out for the step. A step over samples 0
    // to 39 of a curve whose one rate lies at sample 60 therefore still gets a rate array, filled
    // with zeros.
    step.bHasTorqueRate = data.m_bHasTorqueRate;
    if (step.bHasTorqueRate)
        step.pdTorqueRate = cut(data.m_dTorqueRate);
    // The empty parentheses set all markers to 0; without them the values would be indeterminate.
    step.piCtrlMarkers = new int[n]();
    step.piMntrMarkers = new int[n]();
    step.dMinTorque = minTorque;
    step.dMaxTorque = maxTorque;
    step.dMinAngle = minAngle;
    step.dMaxAngle = maxAngle;
    step.eAngleMonitoring = step.eTorqueMonitoring = monitoring;
    // The items come last because they are built from the arrays and the window set above. All
    // types are tried, and those a step has no curve for keep a null slot.
    for (int type = 0; type < kCurveSetSize; ++type)
        data.createStepCurve(&step, static_cast<eCurveType>(type));
    return step;
}

// Step items follow the main items in title, colour and axes, but their zones have rules of their
// own: they appear on torque by angle and on both overall angle types, and not on the types over
// time.
TEST(CurveDataSteps, StepItemsTheirZonesAndCopies)
{
    // The additional sensor controls here, so the colour check also covers swapped colours. The
    // rate at sample 60 lies inside step 1, which covers samples 40 to 69.
    auto data = ramp(100, true, SENSOR_ADDITIONAL, [](int i) {
        RampSample s = curvedatatest::rampSample(i);
        s.torqueRate = i == 60 ? 0.25 : 0.0;
        return s;
    });
    // Must be set before the steps are added, because their overall angle zones are shifted by it
    // as they are built: 5 to 15 degrees becomes 17 to 27.
    data->m_dOverallAngleOffset = 12.0;
    StepCurveData& step = addStep(*data, 1, 40, 30, 1.0, 2.0, 5.0, 15.0);
    // Step 0 is added after step 1, which shows that getStepNumbers() sorts by number and not by
    // insertion. Its torque limits are both 0.5, the case in which no zone is made. The reference
    // to step 1 is used again below, so this insertion must not move that entry.
    addStep(*data, 0, 0, 40, 0.5, 0.5, 5.0, 15.0);
    EXPECT_EQ(data->getStepNumbers(), (QList<int>{0, 1}));

    const struct {
        eCurveType type;
        bool zone;
    } cases[] = {
        {CURVE_ANGLE_BY_TIME, false},
        {CURVE_TORQUE_BY_TIME, false},
        {CURVE_TORQUE_BY_ANGLE, true},
        {CURVE_ADDITIONAL_TORQUE_BY_ANGLE, false},
        {CURVE_ADDITIONAL_TORQUE_BY_TIME, false},
        {CURVE_ADDITIONAL_ANGLE_BY_TIME, false},
        {CURVE_TORQUE_RATE, false},
        {CURVE_TORQUE_BY_OVERALL_ANGLE, true},
        {CURVE_CURRENT_BY_TIME, false},
        {CURVE_SPEED_BY_TIME, false},
        {CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE, true},
    };
    for (const auto& c : cases) {
        CurveItem* item = data->getCurveItem(c.type, 1);
        ASSERT_NE(item, nullptr) << c.type;
        // The lookup by step number has to return the item stored in the step itself, not a copy
        // of it.
        EXPECT_EQ(item, step.pCurveItems[c.type]);
        EXPECT_EQ(sampleCount(item), 30) << c.type;
        EXPECT_EQ(item->title().text(), data->getCurveItem(c.type, -1)->title().text()) << c.type;
        // Step curves take the type's default colour, the sensor swap included.
        EXPECT_EQ(item->pen().color(), data->getCurveColor(c.type, -1)) << c.type;
        EXPECT_EQ(item->chartXAxis(), data->getCurveItem(c.type, -1)->chartXAxis()) << c.type;
        EXPECT_EQ(item->chartYAxis(), data->getCurveItem(c.type, -1)->chartYAxis()) << c.type;
        RectZone* zone = zoneOf(item);
        ASSERT_EQ(zone != nullptr, c.zone) << c.type;
        if (zone) {
            EXPECT_EQ(zone->line(0).linePen().color(), QColor(Qt::red)) << c.type;
            EXPECT_EQ(zone->line(1).linePen().color(), QColor(Qt::darkBlue)) << c.type;
            EXPECT_TRUE(zone->isZoneShown());
            // Torque by angle uses the window as given; the two overall angle types add the offset
            // of 12 set above.
            const double offset = c.type == CURVE_TORQUE_BY_ANGLE ? 0.0 : 12.0;
            EXPECT_DOUBLE_EQ(zone->storedTopLeft().x(), 5.0 + offset) << c.type;
            EXPECT_DOUBLE_EQ(zone->storedBottomRight().x(), 15.0 + offset) << c.type;
            EXPECT_DOUBLE_EQ(zone->storedTopLeft().y(), 2.0) << c.type;
            EXPECT_DOUBLE_EQ(zone->storedBottomRight().y(), 1.0) << c.type;
        }
        // The step's own samples: sample 0 of the step is sample 40 of the curve.
        EXPECT_NEAR(item->series()->sample(0).y(), data->getCurveItem(c.type, -1)->series()->sample(40).y(), 1e-9)
            << c.type;
    }
    EXPECT_EQ(data->getCurveItem(CURVE_POSITION_BY_TIME, 1), nullptr);
    // Equal step torques: no zone.
    EXPECT_EQ(zoneOf(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, 0)), nullptr);
    // There is no step 5, and asking for it must give null.
    EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, 5), nullptr);

    // Step copies: display-unit copies of types 4 and 5 but not 3, raw copies of all but the torque rate.
    const struct {
        eCurveType type;
        bool display;
        bool raw;
    } copies[] = {
        {CURVE_ADDITIONAL_TORQUE_BY_ANGLE, false, true},
        {CURVE_ADDITIONAL_TORQUE_BY_TIME, true, true},
        {CURVE_ADDITIONAL_ANGLE_BY_TIME, true, true},
        {CURVE_TORQUE_RATE, false, false},
        {CURVE_TORQUE_BY_ANGLE, true, true},
    };
    for (const auto& c : copies) {
        // A step copy also takes its samples from the end: the last 10 of 30 are step samples 20
        // to 29. With step 1 starting at sample 40, these are samples 60 to 69 of the whole curve.
        std::unique_ptr<CurveItem> display(data->createCurveCopy(10, c.type, 1));
        std::unique_ptr<CurveItem> raw(data->createRawCurveCopy(-1, c.type, 1));
        EXPECT_EQ(display != nullptr, c.display) << c.type;
        EXPECT_EQ(raw != nullptr, c.raw) << c.type;
        if (display) {
            ASSERT_EQ(sampleCount(display.get()), 10);
            // The last ten samples of the step: curve samples 60 to 69.
            EXPECT_NEAR(display->series()->sample(0).y(), data->getCurveItem(c.type, -1)->series()->sample(60).y(),
                        1e-9)
                << c.type;
        }
        if (raw) {
            EXPECT_EQ(sampleCount(raw.get()), 30) << c.type;
        }
    }
}

// Picking a point on a main item must reach displayData() of the curve data, while step items are
// left unconnected.
TEST(CurveDataSteps, OnlyMainItemsReportPickedPoints)
{
    auto data = ramp(50);
    addStep(*data, 0, 0, 20, 1.0, 2.0, 5.0, 15.0);
    // QObject::disconnect() returns true if it broke a connection and false if there was none, so
    // it serves here as a test for the connection. It also removes it, which does no harm because
    // the curve data is not used for picking afterwards.
    EXPECT_TRUE(QObject::disconnect(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1), SIGNAL(sg_pickerSelect(int, int)),
                                    data.get(), SLOT(displayData(int, int))));
    EXPECT_FALSE(QObject::disconnect(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, 0), SIGNAL(sg_pickerSelect(int, int)),
                                     data.get(), SLOT(displayData(int, int))));
}

// Connections made with SIGNAL() and SLOT() find a method by its signature text at run time, so a
// changed parameter would compile and then fail to connect. The test fixes names, parameters and
// order.
TEST(CurveDataSteps, MetaObjectListsSignalsThenSlotsInOrder)
{
    const QMetaObject& meta = CurveData::staticMetaObject;
    const char* const expected[] = {
        "sg_getPrevailingOffsetRequest(int,int,double&)",
        "sg_displayCurveInformations(QString,int,QColor,double,double)",
        "retranslate()",
        "onUnitChange()",
        "activeSlopeMarker(eCurveType,int,bool)",
        "activeSlopeMarker(eCurveType,int,bool,bool)",
        "activeSlopeMarker(bool)",
        "activeSlopeMarker(bool,bool)",
        "resetSlope(eCurveType)",
        "displayData(int,int)",
    };
    // Starting at methodOffset() leaves out the methods inherited from the base classes. The count
    // is asserted first, so that the loop does not ask for methods that are not there.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(meta.method(meta.methodOffset() + i).methodSignature(), QByteArray(expected[i])) << i;
}

} // namespace curvedatatests

namespace curvedatatests {

// Describes the PSet to generate. The cases below fill it by position, for example {true, 4,
// false}, so the order of the fields matters; an empty pair of braces gives a readable PSet with
// defaults.
struct WindowPset {
    bool readable = true;
    uint32_t lastKind = 0; // step kind of the last step's action for spindle 0 (4: prevailing)
    bool offsetBlock = false; // a parameter block for spindle 0 whose curves do not carry the offset
};

// A PSet of one rotation step for spindle 0: torque 1 to 2 N.m, angle 10 to 40 degrees, both monitoring kinds
// 0, angle threshold 0.5 N.m.
QString windowPset(const WindowPset& shape)
{
    // Text that starts like a cycle but cannot be read as one, for the case in which the curve
    // loads and its window does not.
    if (!shape.readable)
        return QStringLiteral("<Cycle>\nnot a PSet\n");
    curvedatatest::ensureModelClasses();
    Cycle cycle;
    auto* step = new RotationMacStep();
    // EXPECT is used because the fatal ASSERT macros cannot be used in a function that returns a
    // value. A failure here is reported and the function carries on.
    EXPECT_TRUE(step->createSpindleAction("0", shape.lastKind, 0));
    const struct {
        int32_t id;
        double value;
    } parameters[] = {{543, 1.0}, {542, 2.0}, {514, 10.0}, {513, 40.0}, {544, 0}, {515, 0}, {512, 0.5}};
    for (const auto& p : parameters)
        step->findAndSet(0, p.id, p.value);
    cycle.addItsMacStep(step);
    // The block is what turns the subtraction of the offset on. With an offset of 0.25 the torque
    // limits 1.0 and 2.0 then become 0.75 and 1.75, while a PSet without the block keeps them as
    // written.
    if (shape.offsetBlock) {
        auto* block = new CycleParameterPerSpindle();
        block->setUiSpindleNumber(0);
        block->getItsCurveParameters().setBOffsetInCurves(false);
        cycle.addItsCycleParameterPerSpindle(block);
    }
    return curvedatatest::markupOf(cycle);
}

// Covers the path the tests above bypass with rebuildWith(): the constructor reads the window from
// the PSet and builds the zones from it in one go. The markers in the samples decide whether the
// overall angle window can be placed.
TEST(CurveDataWindow, ZonesOfACurveReadWithItsPset)
{
    const struct {
        const char* what;
        WindowPset pset;
        // The overall angle zone needs a stop marker on a sample after the first. With -1 there is
        // none to go by, and a marker on sample 0 has the same result: no zone.
        int motorStop; // sample with the motor-stop marker, -1 for none
        bool angleZones; // types 0 and 2
        bool torqueZone; // type 1
        bool overallZone; // type 7
        // Not compared where torqueZone is false, as in the case with the unreadable PSet.
        double minTorque; // stored bottom of the torque zones
        double maxTorque;
    } cases[] = {
        {"plain window", {}, -1, true, true, false, 1.0, 2.0},
        {"offset subtracted", {true, 0, true}, -1, true, true, false, 0.75, 1.75},
        {"motor stop places the overall angle window", {}, 30, true, true, true, 1.0, 2.0},
        {"motor stop on the first sample", {}, 0, true, true, false, 1.0, 2.0},
        {"prevailing last step: no angle window", {true, 4, false}, 30, false, true, false, 1.0, 2.0},
        {"unreadable PSet", {false, 0, false}, 30, false, false, false, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        curvedatatest::ensureModelClasses();
        Curve curve;
        curvedatatest::fillCurve(curve, 100, [&c](int i) {
            RampSample s = curvedatatest::rampSample(i);
            // The marker is set on one sample at most. Since motorStop is -1 for none, no index
            // matches in that case and all samples get 0.
            s.mntrMarker = i == c.motorStop ? 34 : 0;
            return s;
        });
        CurveData data(kName, curvedatatest::binaryOf(curve), windowPset(c.pset), 4, 7, SECOND_SENSOR_NOT_USED,
                       SENSOR_EMBEDDED, 0.25, nullptr, -1);
        // Holds for the unreadable PSet too: a window that cannot be read costs the curve its
        // zones, not its samples.
        ASSERT_TRUE(data.m_bLoaded) << c.what;
        EXPECT_EQ(zoneOf(data.getCurveItem(CURVE_ANGLE_BY_TIME, -1)) != nullptr, c.angleZones) << c.what;
        EXPECT_EQ(zoneOf(data.getCurveItem(CURVE_TORQUE_BY_ANGLE, -1)) != nullptr, c.angleZones) << c.what;
        EXPECT_EQ(zoneOf(data.getCurveItem(CURVE_TORQUE_BY_TIME, -1)) != nullptr, c.torqueZone) << c.what;
        EXPECT_EQ(zoneOf(data.getCurveItem(CURVE_TORQUE_BY_OVERALL_ANGLE, -1)) != nullptr, c.overallZone) << c.what;
        // The presence of each zone has been checked against the table just above, so a zone that
        // is wrongly missing is already reported and the if does not hide it.
        if (RectZone* zone = zoneOf(data.getCurveItem(CURVE_TORQUE_BY_TIME, -1))) {
            EXPECT_DOUBLE_EQ(zone->storedTopLeft().y(), c.maxTorque) << c.what;
            EXPECT_DOUBLE_EQ(zone->storedBottomRight().y(), c.minTorque) << c.what;
            // From time 0 to the time of sample index m_iNbPoints.
            EXPECT_DOUBLE_EQ(zone->storedTopLeft().x(), 0.0) << c.what;
            // The curve has 100 samples, so index 100 lies one past the last and its time is 0.1
            // s. This works because the time array is filled beyond the loaded points.
            EXPECT_DOUBLE_EQ(zone->storedBottomRight().x(), 0.1) << c.what;
        }
        if (RectZone* zone = zoneOf(data.getCurveItem(CURVE_TORQUE_BY_ANGLE, -1))) {
            EXPECT_EQ(zone->storedTopLeft(), QPointF(10.0, c.maxTorque)) << c.what;
            EXPECT_EQ(zone->storedBottomRight(), QPointF(40.0, c.minTorque)) << c.what;
            EXPECT_TRUE(zone->isZoneShown()) << c.what;
        }
        // Overall angle 20 degrees ahead of the angle at the motor stop.
        if (RectZone* zone = zoneOf(data.getCurveItem(CURVE_TORQUE_BY_OVERALL_ANGLE, -1))) {
            // At sample 30 the angle is 15 and the overall angle 35, a difference of 20. The
            // window of 10 to 40 degrees therefore appears at 30 to 60.
            EXPECT_EQ(zone->storedTopLeft(), QPointF(30.0, c.maxTorque)) << c.what;
            EXPECT_EQ(zone->storedBottomRight(), QPointF(60.0, c.minTorque)) << c.what;
        }
    }
}

} // namespace curvedatatests
