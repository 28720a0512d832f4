/*
 * Tests reading and writing settings by numeric parameter id. A write enters at the strategy or
 * the stop condition, which serves the id itself or passes it to one of its monitorings; the
 * attribute found then converts the double to its own type. Which ids exist depends on the class
 * of the stop condition and on whether the strategy loosens, and an id not served returns false
 * and may be logged. The big table runs one write per row on a fresh Program, and the later tests
 * cover reading, the bare conversions and the way through a strategy.
 */
#include "ConditionsTestSupport.h"

#include "conditions/ConditionParameter.h"
#include "conditions/ControlSeating.h"
#include "conditions/ControlYieldPoint.h"
#include "conditions/ControlZeroTorqueAngle.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "conditions/MonitoringYieldPoint.h"
#include "pset/LooseningStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

using namespace conditionstest;

namespace {

// A stop condition under a strategy, with a yield-point, a torque-rate, a second-sensor, a pulse and a
// torque-ratio monitoring in its list (in that order).
struct Program {
    // Takes the stop condition over from its unique_ptr and hands it to the strategy, which frees
    // it. From then on stop and the monitoring pointers are plain views that are valid as long as
    // the Program lives.
    explicit Program(std::unique_ptr<StopCondition> sc, bool loosening = false)
    {
        if (loosening)
            strategy = std::make_unique<LooseningStrategy>();
        else
            strategy = std::make_unique<TighteningStrategy>(0);
        stop = sc.release();
        stop->setItsStrategy(strategy.get());
        // The assignments inside the list keep the typed pointers for the tests, and the casts
        // give the braced list one element type. The order matters: the yield-point monitoring
        // comes before the torque-rate one, so a search by list order would meet it first for id
        // 545.
        for (MonitoringCondition* m : {static_cast<MonitoringCondition*>(yield = new MonitoringYieldPoint()),
                                       static_cast<MonitoringCondition*>(rate = new MonitoringTorqueRate()),
                                       static_cast<MonitoringCondition*>(sensor = new Monitoring2ndSensor()),
                                       static_cast<MonitoringCondition*>(pulses = new MonitoringPulses()),
                                       static_cast<MonitoringCondition*>(ratio = new MonitoringTorqueRatio())})
            stop->addItsAdditionalMonitoringCondition(m);
    }
    std::unique_ptr<Strategy> strategy; // owns stop
    StopCondition* stop = nullptr;
    MonitoringYieldPoint* yield = nullptr;
    MonitoringTorqueRate* rate = nullptr;
    Monitoring2ndSensor* sensor = nullptr;
    MonitoringPulses* pulses = nullptr;
    MonitoringTorqueRatio* ratio = nullptr;
};

std::unique_ptr<StopCondition> base()
{
    // A stop condition without attributes of a special control, so the rows that use it show what
    // the common base serves.
    return std::make_unique<KindStopCondition>(14);
}
std::unique_ptr<StopCondition> torque()
{
    return std::make_unique<ControlTorque>();
}
std::unique_ptr<StopCondition> torqueRate()
{
    return std::make_unique<ControlTorqueRate>();
}
std::unique_ptr<StopCondition> yieldPoint()
{
    return std::make_unique<ControlYieldPoint>();
}
std::unique_ptr<StopCondition> seating()
{
    return std::make_unique<ControlSeating>();
}
std::unique_ptr<StopCondition> zeroTorqueAngle()
{
    return std::make_unique<ControlZeroTorqueAngle>();
}
const MonitoringTorqueRate& embeddedRate(const Program& p)
{
    // The zero-torque angle control has its own accessor and is tried first. Other kinds must
    // derive from ControlGenericTorqueRate, otherwise the cast to a reference throws
    // std::bad_cast.
    if (auto* z = dynamic_cast<const ControlZeroTorqueAngle*>(p.stop))
        return *z->getItsMonitoringTorqueRate();
    return *dynamic_cast<const ControlGenericTorqueRate&>(*p.stop).getItsMonitoringTorqueRate();
}

} // namespace

TEST(ParameterId, WritingConvertsByTheAttributesType)
{
    struct Case {
        const char* what;
        // A factory and not an object, because a row needs a stop condition of its own that the
        // Program can take over.
        std::function<std::unique_ptr<StopCondition>()> make;
        bool loosening;
        int32_t id;
        double value;
        bool found;
        std::function<double(const Program&)> stored; // the attribute after the write
        const char* logged; // "" when nothing is logged
    };
    auto angle = [](const Program& p) { return p.stop->getItsMonitoringAngle(); };
    // Conversions can be followed by number: 12.7 is stored as 12, -1 in an unsigned as 2^32 - 1 =
    // 4294967295, and a NaN in a boolean as true because it is not 0. In the 545 row the yield
    // value is weighted by 100, so 3.5 means that the torque rate took the write and the yield
    // point still holds 0. A row that finds nothing expects the untouched value, for example the
    // ratio's initial 1. An offset mode of 5 is out of range and becomes 0, yet the write counts
    // as found.
    const Case cases[] = {
        {"a whole-number real", base, false, 501, 12.7, true,
         [](const Program& p) { return p.sensor->getRMonitoringThreshold(); }, ""},
        {"an unsigned keeps the low 32 bits", base, false, 565, -1.0, true,
         [](const Program& p) { return double(p.pulses->getMinNbPulses()); }, ""},
        {"an enumeration is truncated", base, false, 515, 2.9, true,
         [&](const Program& p) { return double(angle(p)->getTEnumAngleMonitoring()); }, ""},
        {"an enumeration is not range-checked on writing", base, false, 515, 7.0, true,
         [&](const Program& p) { return double(angle(p)->getTEnumAngleMonitoring()); }, ""},
        {"a boolean from 0", base, false, 510, 0.0, true,
         [&](const Program& p) { return double(angle(p)->getBAngleReset()); }, ""},
        {"a boolean from -3", base, false, 510, -3.0, true,
         [&](const Program& p) { return double(angle(p)->getBAngleReset()); }, ""},
        {"a boolean from a NaN", base, false, 451, std::nan(""), true,
         [](const Program& p) { return double(p.stop->getResetNbPulses()); }, ""},
        {"the second sensor's source", base, false, 563, 2.0, true,
         [](const Program& p) { return double(p.sensor->getESource()); }, ""},
        {"the base skips yield points: the torque rate takes 545", base, false, 545, 3.5, true,
         [](const Program& p) { return p.rate->getRAbortMaxTorqueRate() + 100 * p.yield->getRAbortMaxTorqueRate(); },
         ""},
        {"a torque ratio is not searched", base, false, 555, 3.0, false,
         [](const Program& p) { return p.ratio->getRTorqueRatioLimit(); }, ""},
        {"an unused id up to 451 is logged by the base", base, false, 402, 1.0, false,
         [](const Program&) { return 0.0; }, "StopCondition|L"},
        {"the kind of the stop condition is not a value of it", base, false, 428, 1.0, false,
         [](const Program&) { return 0.0; }, "|findAndSet|unable to find 428"},
        {"a torque control's target torque", torque, false, 414, 9.5, true,
         [](const Program& p) { return static_cast<ControlTorque*>(p.stop)->getRTargetTorque(); }, ""},
        {"a loosening torque control has no abort angle id", torque, true, 400, 9.0, false,
         [](const Program& p) { return p.stop->getRAbortAngle(); }, "|findAndSet|unable to find 400"},
        {"a tightening torque control has no break-away id", torque, false, 423, 9.0, false,
         [](const Program& p) { return static_cast<ControlTorque*>(p.stop)->getRBreakAwayTorque(); },
         "ControlTorque|L"},
        {"nor ResetNbPulses, which only the base serves", torque, false, 451, 0.0, false,
         [](const Program& p) { return double(p.stop->getResetNbPulses()); }, "unable to find the parameter \"451\""},
        {"the torque-rate family's window is its own, whatever the list holds", torqueRate, false, 545, 3.5, true,
         [](const Program& p) {
             // The weights tell the three holders of this id apart: a write to the listed torque
             // rate would add 350 and one to the yield point 3500. The expected 3.5 is reached
             // only if the embedded monitoring took the value and the others kept 0.
             return embeddedRate(p).getRAbortMaxTorqueRate() + 100 * p.rate->getRAbortMaxTorqueRate()
                    + 1000 * p.yield->getRAbortMaxTorqueRate();
         },
         ""},
        {"a torque-rate control's target", torqueRate, false, 426, 0.25, true,
         [](const Program& p) { return static_cast<ControlTorqueRate*>(p.stop)->getRTargetTorqueRate(); }, ""},
        {"the family's base version serves the abort angle", torqueRate, false, 400, 7.0, true,
         [](const Program& p) { return p.stop->getRAbortAngle(); }, ""},
        {"no torsion id in a torque-rate control, logged by the base", torqueRate, false, 441, 1.0, false,
         [](const Program& p) { return static_cast<ControlTorqueRate*>(p.stop)->getRTorsionValue(); },
         "StopCondition|"},
        {"the yield point's torsion value", yieldPoint, false, 441, 2.5, true,
         [](const Program& p) { return static_cast<ControlYieldPoint*>(p.stop)->getRTorsionValue(); }, ""},
        {"the yield ratio is truncated", yieldPoint, false, 433, 49.9, true,
         [](const Program& p) { return double(static_cast<ControlYieldPoint*>(p.stop)->getUiYieldRatio()); }, ""},
        {"the additional angle of the family", yieldPoint, false, 444, 12.5, true,
         [](const Program& p) { return static_cast<ControlYieldPoint*>(p.stop)->getRAdditionalAngle(); }, ""},
        {"a seating offset mode out of -1..2 stores 0, found", seating, false, 443, 5.0, true,
         [](const Program& p) { return double(static_cast<ControlSeating*>(p.stop)->getTOffsetMode()); }, ""},
        {"a seating offset mode -1 stays", seating, false, 443, -1.0, true,
         [](const Program& p) { return double(static_cast<ControlSeating*>(p.stop)->getTOffsetMode()); }, ""},
        {"a seating offset mode 2.9 is truncated", seating, false, 443, 2.9, true,
         [](const Program& p) { return double(static_cast<ControlSeating*>(p.stop)->getTOffsetMode()); }, ""},
        {"the seating delay", seating, false, 442, 4.5, true,
         [](const Program& p) { return static_cast<ControlSeating*>(p.stop)->getRDelay(); }, ""},
        {"a seating control's target torque rate", seating, false, 426, 0.5, true,
         [](const Program& p) { return static_cast<ControlSeating*>(p.stop)->getRTargetTorqueRate(); }, ""},
        {"the zero-torque angle's calculation angle", zeroTorqueAngle, false, 446, 80.0, true,
         [](const Program& p) { return static_cast<ControlZeroTorqueAngle*>(p.stop)->getRTorqueRateCalcAngle(); }, ""},
        {"the zero-torque angle's own torque-rate threshold", zeroTorqueAngle, false, 562, 6.0, true,
         [](const Program& p) {
             // The same trick with two holders: 6 means that the embedded threshold was written,
             // 600 would mean the one in the list.
             return embeddedRate(p).getRTorqueRateThreshold() + 100 * p.rate->getRTorqueRateThreshold();
         },
         ""},
        {"no abort angle id in a zero-torque angle control, not logged", zeroTorqueAngle, false, 400, 7.0, false,
         [](const Program& p) { return p.stop->getRAbortAngle(); }, ""},
    };
    // Matched to the rows above by index, so a row inserted there needs its value at the same
    // position here. The loop runs over the number of cases.
    const double expected[] = {12.0, 4294967295.0, 2.0,  7.0, 0.0, 1.0, 1.0,  2.0, 3.5, 1.0, 0.0,
                               0.0,  9.5,          0.0,  0.0, 1.0, 3.5, 0.25, 7.0, 0.0, 2.5, 49.0,
                               12.5, 0.0,          -1.0, 2.0, 4.5, 0.5, 80.0, 6.0, 0.0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Program p(c.make(), c.loosening);
        // Created after the Program, so that only what findAndSet() logs is compared.
        LogCapture log;
        EXPECT_EQ(p.stop->findAndSet(c.id, c.value), c.found);
        EXPECT_EQ(c.stored(p), expected[i]);
        // Rows with an empty text demand complete silence. The others only need the given fragment
        // somewhere in the log.
        if (*c.logged == '\0')
            EXPECT_EQ(log.text(), "");
        else
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}

TEST(ParameterId, ReadingConvertsAndRespectsTheReadableValues)
{
    Program p(base());
    // Read as an integer the angle is truncated, not rounded: 359.9 gives 359.
    p.stop->setRAbortAngle(359.9);
    int32_t asInt = -7;
    double asDouble = -7.0;
    EXPECT_TRUE(p.stop->find(400, asInt));
    EXPECT_EQ(asInt, 359);
    EXPECT_TRUE(p.stop->find(451, asInt));
    EXPECT_EQ(asInt, 1);

    ASSERT_TRUE(p.stop->findAndSet(501, 12.7));
    EXPECT_TRUE(p.stop->find(501, asDouble));
    // Even the double reads 12, so the fraction was dropped when writing and not when reading.
    EXPECT_EQ(asDouble, 12.0);
    EXPECT_TRUE(p.stop->find(501, asInt));
    EXPECT_EQ(asInt, 12);

    // An enumeration beyond its readable values is not found, and the out value is left alone.
    ASSERT_TRUE(p.stop->findAndSet(515, 7.0));
    // Set to a value that no earlier read left behind, so an overwritten out value would be
    // noticed.
    asInt = -7;
    EXPECT_FALSE(p.stop->find(515, asInt));
    EXPECT_EQ(asInt, -7);
    // Writing accepts 3 and -1 alike; the limit applies when reading, and for this id only
    // upwards.
    ASSERT_TRUE(p.stop->findAndSet(544, 3.0));
    EXPECT_FALSE(p.stop->find(544, asDouble));
    ASSERT_TRUE(p.stop->findAndSet(544, -1.0));
    EXPECT_TRUE(p.stop->find(544, asDouble)) << "a negative value is read";
    EXPECT_EQ(asDouble, -1.0);

    // The monitoring conditions answer their own ids.
    p.sensor->setESource(3);
    // Asked directly, a monitoring answers for itself alone: 545 is unknown to the second sensor,
    // although the torque-rate monitoring in the same list has it.
    EXPECT_TRUE(p.sensor->getParameterValueById(563, asInt));
    EXPECT_EQ(asInt, 3);
    EXPECT_FALSE(p.sensor->getParameterValueById(545, asInt));

    // A torque control reading an unknown id says nothing.
    Program t(torque());
    LogCapture log;
    // Differs from writing, where a torque control logs an id it does not serve, as the rows for
    // 423 and 451 show.
    EXPECT_FALSE(t.stop->find(402, asDouble));
    EXPECT_EQ(log.text(), "");
}

TEST(ParameterId, ConversionsAtTheEdges)
{
    struct Case {
        double value;
        int32_t asInt;
        uint32_t asUnsigned;
    };
    // Fractions are cut towards zero, so -2.9 becomes -2, which as an unsigned is 2^32 - 2 =
    // 4294967294. Of 2^32 + 5 only the low 32 bits remain, which is 5. A NaN and the far too large
    // 1e300 give 0.
    const Case cases[] = {
        {2.9, 2, 2u}, {-2.9, -2, 4294967294u}, {4294967296.0 + 5.0, 5, 5u}, {std::nan(""), 0, 0u}, {1e300, 0, 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starting at 99 shows that the 0 of the last two cases was really written and is not just
        // an old value.
        int32_t i = 99;
        uint32_t u = 99;
        ConditionParameter::integer(i).write(c.value);
        ConditionParameter::unsignedInteger(u).write(c.value);
        EXPECT_EQ(i, c.asInt);
        EXPECT_EQ(u, c.asUnsigned);
    }
    // The empty parameter refuses both directions and leaves the out value alone, which lets a
    // lookup return it for an unknown id.
    EXPECT_FALSE(ConditionParameter::none().write(1.0));
    double out = 5.0;
    EXPECT_FALSE(ConditionParameter::none().read(out));
    EXPECT_EQ(out, 5.0);
}

TEST(ParameterId, ATighteningStrategyRoutesToItsStopCondition)
{
    registerPackages();
    TighteningStrategy strategy(0);
    double value = -1.0;
    int32_t whole = -1;
    EXPECT_FALSE(strategy.find(428, value)) << "no stop condition";
    EXPECT_FALSE(strategy.findAndSet(414, 3.0));

    // The strategy takes over the new object, so the test does not delete it.
    strategy.setItsStopCondition(new ControlTorque());
    // The strategy answers 428 with the kind of its stop condition, 0 for a torque control. Before
    // one was set the same call returned false, so a result of 0 is only meaningful together with
    // true.
    EXPECT_TRUE(strategy.find(428, whole));
    EXPECT_EQ(whole, 0);
    EXPECT_TRUE(strategy.find(428, value));
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(strategy.findAndSet(428, 3.0)) << "the kind is read only";
    // The value goes down to the torque control and is read back by the same way, which proves
    // that both directions reach the same attribute.
    EXPECT_TRUE(strategy.findAndSet(414, 3.5));
    EXPECT_TRUE(strategy.find(414, value));
    EXPECT_EQ(value, 3.5);
    EXPECT_TRUE(strategy.find(542, value)) << "the embedded torque monitoring through the stop condition";
}
