/*
 * Stores stop conditions, their monitorings and a whole strategy, reads them back and compares the
 * result with what was written. Most tests fill one object, turn it into bytes or markup, read
 * that into a second object and look at its values, back-links and captured log text. Some edit
 * the markup in between, or call the composition lookup directly, to reach refusals and resets.
 * registerPackages comes first in each test that reads or looks up compositions, and a LogCapture
 * is opened just before the step whose messages matter.
 */
#include "ConditionsTestSupport.h"

#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringTime.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

using namespace conditionstest;

namespace {

// The order counts: the first test adds the monitorings in this order and expects the names read
// back as the same sequence. A name put here must also be known to
// StopCondition::createMonitoringCondition.
const char* const kMonitoringClasses[] = {
    "Monitoring2ndSensor",    "Monitoring2ndPartAngle", "MonitoringAngle",      "MonitoringCurrent", "MonitoringRehit",
    "MonitoringRundownAngle", "MonitoringSlipOff",      "MonitoringStickSlip",  "MonitoringTime",    "MonitoringTorque",
    "MonitoringTorqueRate",   "MonitoringTorqueRatio",  "MonitoringYieldPoint", "MonitoringPulses"};

// Returns the file byte for byte; binary mode keeps line ends from being translated, which matters
// because the text is compared whole with generated markup. A file that cannot be opened gives an
// empty string and no error, so the caller has to test for that.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace

TEST(StoredConditions, EveryMonitoringClassReadsBackThroughAStoredStopCondition)
{
    registerPackages();
    SerializerFactoryScope factory;
    ControlTorque stored;
    for (const char* name : kMonitoringClasses) {
        MonitoringCondition* m = StopCondition::createMonitoringCondition(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->getClassName().str(), name);
        stored.addItsAdditionalMonitoringCondition(m);
    }
    stored.getItsMonitoringTorque()->setRMaxTorque(12.0);
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(static_cast<int>(type));
        ControlTorque read;
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, stored, read));
        EXPECT_EQ(log.text(), "");
        std::vector<std::string> names;
        for (const MonitoringCondition* m : read.getItsAdditionalMonitoringCondition()) {
            names.push_back(m->getClassName().str());
            // The back-link has to name the object read into; one that named stored would have
            // been carried over instead of made anew.
            EXPECT_EQ(m->getItsStopCondition(), &read);
        }
        EXPECT_EQ(names, std::vector<std::string>(std::begin(kMonitoringClasses), std::end(kMonitoringClasses)));
        EXPECT_TRUE(read.isIdentical(&stored));
    }
}

TEST(StoredConditions, ASecondSensorMonitoringWithoutAttributesReadsWithItsCreationValues)
{
    Monitoring2ndSensor made(2, 1.0, 2.0, 3.0, 3);
    EXPECT_EQ(made.getEMode(), 2);
    EXPECT_EQ(made.getESource(), 3);
    std::unique_ptr<MonitoringCondition> created(StopCondition::createMonitoringCondition("Monitoring2ndSensor"));
    const auto& sensor = static_cast<const Monitoring2ndSensor&>(*created);
    EXPECT_EQ(sensor.getEMode(), 0);
    EXPECT_EQ(sensor.getRMonitoringThreshold(), 0.0);
    EXPECT_EQ(sensor.getRTorqueConsistencyTolerance(), 0.0);
    EXPECT_EQ(sensor.getRAngleConsistencyTolerance(), 0.0);
    // Unlike the attributes above, the source does not start at 0. The same 1 is the fallback for
    // a stored source outside its range.
    EXPECT_EQ(sensor.getESource(), 1);
}

TEST(StoredConditions, ASecondSensorMonitoringReadsItsModeAndSourceOnlyWithinTheirRanges)
{
    registerPackages();
    struct Case {
        const char* attribute;
        char written; // the digit of the value written, replaced by stored
        const char* stored;
        int32_t mode;
        int32_t source;
        const char* logged; // the reading error, or "" for none
    };
    // The values sit at the edges. Modes -1 and 3 are refused and become 0, while 2 is kept;
    // sources -1 and 4 are refused and become 1, while 0 and 3 are kept. The attribute left alone
    // must keep its written value, mode 1 or source 2.
    const Case cases[] = {
        {"eMode", '1', "3", 0, 2, "Reading Error param : eMode set to default value : SECOND_SENSOR_MODE_NONE"},
        {"eMode", '1', "-1", 0, 2, "Reading Error param : eMode set to default value : SECOND_SENSOR_MODE_NONE"},
        {"eMode", '1', "2", 2, 2, ""},
        {"eSource", '2', "-1", 1, 1, "Reading Error param : eSource set to default value : Enum_EMBEDDED_SENSOR"},
        {"eSource", '2', "4", 1, 1, "Reading Error param : eSource set to default value : Enum_EMBEDDED_SENSOR"},
        {"eSource", '2', "0", 1, 0, ""},
        {"eSource", '2', "3", 1, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.stored);
        Monitoring2ndSensor written(1, 4.0, 5.0, 6.0, 2);
        std::string text = markupOf(written);
        const std::size_t at = text.find(c.attribute);
        ASSERT_NE(at, std::string::npos) << text;
        // The search starts behind the attribute's name and takes the first matching digit, which
        // works because mode 1 and source 2 are written as one digit each. Storing "-1" replaces
        // that digit by two characters, so the text grows by one.
        const std::size_t digit = text.find(c.written, at + std::strlen(c.attribute));
        ASSERT_NE(digit, std::string::npos) << text;
        text.replace(digit, 1, c.stored);
        Monitoring2ndSensor read;
        LogLevelScope level(2);
        LogCapture log;
        // A value outside its range does not fail the reading: it still returns true, and only
        // that attribute falls back.
        ASSERT_TRUE(readMarkup(text, read)) << text;
        EXPECT_EQ(read.getEMode(), c.mode);
        EXPECT_EQ(read.getESource(), c.source);
        EXPECT_DOUBLE_EQ(read.getRAngleConsistencyTolerance(), 6.0);
        // Cases that expect no message look for the general prefix only, so unrelated lines logged
        // at this level do not fail them.
        if (*c.logged == '\0')
            EXPECT_EQ(log.text().find("Reading Error param"), std::string::npos) << log.text();
        else
            EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
    }
}

TEST(StoredConditions, UnknownClassesAndCompositionsAreRefusedOnStandardOutput)
{
    registerPackages();
    struct Case {
        const char* composition;
        const char* className;
    };
    // The refused pairs are a name one letter too long, a mere prefix, a stop condition in place
    // of a monitoring, a real monitoring class in the wrong slot, and a real class under an
    // unknown composition.
    const Case cases[] = {{"itsAdditionalMonitoringCondition", "MonitoringTimeX"},
                          {"itsAdditionalMonitoringCondition", "Monitoring"},
                          {"itsAdditionalMonitoringCondition", "ControlTorque"},
                          {"itsMonitoringTorque", "MonitoringAngle"},
                          {"itsSomethingElse", "MonitoringTime"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.composition) + "/" + c.className);
        ControlTorque sc;
        // One entry is present beforehand, so the count of 1 at the end shows that a refusal
        // neither adds to the list nor empties it.
        sc.addItsAdditionalMonitoringCondition(new MonitoringCurrent());
        bool toBeFilled = false;
        LogCapture log;
        EXPECT_EQ(sc.unserializeGetCompositionPointer(c.composition, c.className, 0, toBeFilled), nullptr);
        EXPECT_EQ(log.text(), std::string("BLIX ERROR | ERROR !!! StopCondition::unserializeGetCompositionPointer ")
                                  + c.composition + "/" + c.className + "\n");
        EXPECT_EQ(sc.getItsAdditionalMonitoringCondition().getCount(), 1u);
    }
}

TEST(StoredConditions, AnEmbeddedMonitoringIsResetBeforeItIsReadInto)
{
    registerPackages();
    ControlTorque stored;
    ControlTorque read;
    // These stand for values left from earlier use. Without the reset, an attribute absent from
    // the stored data would keep them after reading.
    read.getItsMonitoringTorque()->setRMaxTorque(99.0);
    read.getItsMonitoringTorque()->setRCtxAbortTorque(5.0);
    bool toBeFilled = false;
    Serializable* into = read.unserializeGetCompositionPointer("itsMonitoringTorque", "MonitoringTorque", 0,
                                                               toBeFilled);
    // The embedded monitoring itself is handed out to be filled, not a new object. The reset
    // clears its values but has to leave its back-link to the owner.
    EXPECT_EQ(into, read.getItsMonitoringTorque());
    EXPECT_EQ(read.getItsMonitoringTorque()->getRMaxTorque(), 0.0);
    EXPECT_EQ(read.getItsMonitoringTorque()->getRCtxAbortTorque(), 0.0);
    EXPECT_EQ(read.getItsMonitoringTorque()->getItsStopCondition(), &read);
}

TEST(StoredConditions, AnAngleMonitoringReadUnderAPrevailingStrategyKeepsNoAngles)
{
    registerPackages();
    MonitoringAngle stored;
    stored.setRMaxAngle(300.0);
    stored.setRMinAngle(100.0);
    stored.setRAngleThreshold(4.0);
    // The stored monitoring is the same in both passes and hangs under neither strategy, so the
    // difference in the result comes from the reading side alone.
    for (bool prevailing : {false, true}) {
        SCOPED_TRACE(prevailing);
        TighteningStrategy tightening(0);
        PrevailingForwardStrategy forward;
        auto* owner = new ControlTorque();
        // The cast gives both branches of the conditional one pointer type. The strategy has to be
        // set before the reading, because it decides whether the two angles are kept.
        owner->setItsStrategy(prevailing ? static_cast<Strategy*>(&forward) : &tightening);
        MonitoringAngle& read = *owner->getItsMonitoringAngle();
        ASSERT_TRUE(roundTrip(SERIALIZATION_BINARY, stored, read));
        EXPECT_EQ(read.getRMaxAngle(), prevailing ? 0.0 : 300.0);
        EXPECT_EQ(read.getRMinAngle(), prevailing ? 0.0 : 100.0);
        EXPECT_EQ(read.getRAngleThreshold(), 4.0);
    }
}

TEST(StoredConditions, AStrategyWithItsStopConditionMatchesItsGoldenMarkup)
{
    registerPackages();
    TighteningStrategy strategy(0);
    auto* sc = new ControlTorque();
    sc->setItsStrategy(&strategy);
    sc->setRAbortAngle(1000.0);
    sc->setRAbortTorque(22.5);
    sc->setRTargetTorque(10.25);
    sc->setBSynchronisation(true);
    sc->getItsMonitoringAngle()->setRAngleThreshold(1.5);
    sc->getItsMonitoringAngle()->setRMaxAngle(200.0);
    sc->getItsMonitoringAngle()->setRMinAngle(100.0);
    sc->getItsMonitoringTorque()->setRMaxTorque(20.0);
    sc->getItsMonitoringTorque()->setRMinTorque(5.0);
    auto* current = new MonitoringCurrent();
    current->setRMaxCurrent(60.0);
    sc->addItsAdditionalMonitoringCondition(current);
    auto* time = new MonitoringTime();
    time->setRMaxTime(600.0);
    time->setRMinTime(0.125);
    sc->addItsAdditionalMonitoringCondition(time);

    const std::string golden = readFile(std::string(KELVO_TEST_SOURCE_DIR) + "/golden/TighteningStrategy.markup.txt");
    // Separates a golden file that could not be read from a real difference in the markup below.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(markupOf(strategy), golden);

    TighteningStrategy read(0);
    SerializerFactoryScope factory;
    LogCapture log;
    // Reads the golden text and not markup just written, so a change made alike to writer and
    // reader still fails if stored files can no longer be read.
    ASSERT_TRUE(readMarkup(golden, read));
    EXPECT_EQ(log.text(), "");
    ASSERT_NE(read.getItsStopCondition(), nullptr);
    EXPECT_EQ(read.getItsStopCondition()->getItsStrategy(), &read);
    EXPECT_TRUE(read.isIdentical(strategy));
}

// The two torque-and-angle controls write their own class name, the stop condition's rows, then rows 101 to
// 107 in that order, and read the same back (the lines of a file written before they shared their rows).
TEST(StoredConditions, TheTorqueAndAngleControlsKeepTheirStoredRows)
{
    registerPackages();
    ControlTorqueANDAngle both;
    ControlTorqueORAngle either;
    // Each call of make gives a new object with its creation values, whereas the object behind
    // stored is changed in the loop. The captureless lambdas convert to the plain function
    // pointer.
    const struct {
        const char* name;
        StopCondition* stored;
        StopCondition* (*make)();
    } cases[] = {
        {"ControlTorqueANDAngle", &both, []() -> StopCondition* { return new ControlTorqueANDAngle(); }},
        {"ControlTorqueORAngle", &either, []() -> StopCondition* { return new ControlTorqueORAngle(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<StopCondition> fresh(c.make());
        const std::string defaults = markupOf(*fresh);
        const std::string head = std::string("<") + c.name + ">\n";
        const std::string rows = "rAbortAngle : 0\nrAbortTorque : 0\nResetNbPulses : true\nbHoldTorqueEnabled : false\n"
                                 "bSynchronisation : false\nrHoldTime : 0.5\nrHoldTorqueValue : 0\nrTargetAngle : 0\n"
                                 "rTargetTorque : 0\nrTorsionValue : 0\n<itsMonitoringAngle>\n";
        // Head and rows are searched as one piece, so no other row may slip in between the class
        // name and the embedded angle monitoring.
        EXPECT_NE(defaults.find(head + rows), std::string::npos) << defaults;

        c.stored->setRAbortTorque(22.5);
        // The ids lead to these rows: 414 to rTargetTorque, 404 to rTargetAngle, 421 to
        // bHoldTorqueEnabled, where 1.0 becomes true, and 441 to rTorsionValue. The abort torque
        // goes through its setter because the or control does not accept id 401.
        c.stored->findAndSet(414, 10.25);
        c.stored->findAndSet(404, 30.5);
        c.stored->findAndSet(421, 1.0);
        c.stored->findAndSet(441, 2.0);
        const std::string text = markupOf(*c.stored);
        const std::string set
            = "rAbortAngle : 0\nrAbortTorque : 22.5\nResetNbPulses : true\nbHoldTorqueEnabled : true\n"
              "bSynchronisation : false\nrHoldTime : 0.5\nrHoldTorqueValue : 0\nrTargetAngle : 30.5\n"
              "rTargetTorque : 10.25\nrTorsionValue : 2\n<itsMonitoringAngle>\n";
        EXPECT_NE(text.find(head + set), std::string::npos) << text;
        std::unique_ptr<StopCondition> read(c.make());
        SerializerFactoryScope factory;
        LogCapture log;
        ASSERT_TRUE(readMarkup(text, *read));
        EXPECT_EQ(log.text(), "");
        EXPECT_TRUE(read->isIdentical(c.stored));
    }
}
