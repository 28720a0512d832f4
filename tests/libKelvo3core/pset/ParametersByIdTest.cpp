// Parameters by numeric id: the rotation step's own ids, the routing by step kind down to the motor control
// and the stop condition, the bounds of the enumerations read, the jog step's own path, and the step's check
// of the tool's additional sensor.
#include "PsetTestSupport.h"

#include "conditions/Monitoring2ndSensor.h"
#include "conditions/StopCondition.h"
#include "pset/ExternalToolStep.h"
#include "pset/JogStep.h"
#include "pset/PrevailingStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SelfTapStep.h"
#include "pset/TighteningStep.h"

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace parametersbyidtest {

using namespace psettest;

namespace {
constexpr double kUntouched = -12345.5;
constexpr uint32_t kUntouchedU = 777u;
} // namespace

TEST(ParametersById, RotationStepOwnIds)
{
    registerPackages();
    struct Case {
        int32_t id;
        double written;
        double read;
        bool (RotationMacStep::*flag)() const; // null for the delay
    };
    const Case cases[] = {
        {50, 2.0, 1.0, &RotationMacStep::getBContinueOnNok},
        {51, -0.5, 1.0, &RotationMacStep::getBIgnoreNokForFinalReporting},
        {52, 0.0, 0.0, &RotationMacStep::getBRejectOnTimeout},
        {53, 1.0, 1.0, &RotationMacStep::getBStoreResults},
        {54, 2.75, 2.75, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        RotationMacStep step; // no step object: the own ids need none
        EXPECT_TRUE(step.findAndSet(1, c.id, c.written));
        if (c.flag != nullptr)
            EXPECT_EQ((step.*c.flag)(), c.read != 0.0);
        else
            EXPECT_EQ(step.getRPostStepDelay(), c.written);
        double value = kUntouched;
        uint32_t whole = kUntouchedU;
        EXPECT_TRUE(step.find(1, c.id, value));
        EXPECT_TRUE(step.find(1, c.id, whole));
        EXPECT_EQ(value, c.read);
        EXPECT_EQ(whole, static_cast<uint32_t>(c.read));
    }
    // 55, the enabled spindles, is a text: found without a value, never written.
    RotationMacStep step;
    step.setSEnabledSpindle("1");
    double value = kUntouched;
    uint32_t whole = kUntouchedU;
    EXPECT_TRUE(step.find(1, 55, value));
    EXPECT_TRUE(step.find(1, 55, whole));
    EXPECT_EQ(value, kUntouched);
    EXPECT_EQ(whole, kUntouchedU);
    EXPECT_FALSE(step.findAndSet(1, 55, 3.0));
    EXPECT_EQ(step.getSEnabledSpindle(), OMString("1"));
    // Any other id without a step object for the spindle: false, silently.
    LogLevelScope level(7);
    LogCapture log;
    EXPECT_FALSE(step.find(1, 204, value));
    EXPECT_FALSE(step.findAndSet(1, 204, 3.0));
    EXPECT_EQ(value, kUntouched);
    EXPECT_EQ(log.text(), "");
}

TEST(ParametersById, RoutingByStepKind)
{
    registerPackages();
    struct Case {
        uint32_t kind;
        int32_t argument;
        int32_t id;
        double value;
        bool served; // through the rotation step
        bool servedAlone; // through the step's own reading (getParameterValue)
    };
    const Case cases[] = {
        {0, 0, 116, 80, true, true}, // base: pulse amplitude
        {0, 0, 213, 150, true, true}, // tightening motor control
        {0, 0, 204, 900, true, true}, // common motor control
        {0, 0, 414, 12.5, true, true}, // target torque of the torque control
        {0, 0, 542, 14, true, true}, // torque monitoring maximum
        {0, 0, 200, 1, false, false}, // a jog id the tightening motor control does not have
        {1, 1, 204, 300, true, true}, // self-tap: motor control
        {1, 1, 401, 7, true, true}, // abort torque of the self-tap control
        {1, 1, 213, 5, false, false}, // the plain motor control has no downshift
        {2, 0, 160, 45, true, true}, // loosening's own release angle
        {2, 0, 207, 1, true, true}, // rotation direction
        {2, 0, 401, 3, true, true}, // abort torque of a loosening torque control
        {2, 1, 404, 90, true, true}, // target angle of a loosening angle control
        {3, 0, 201, 20, false, true}, // jog: never through a rotation step
        {3, 0, 100, 8, false, true},    {4, 0, 412, 0.5, true, true}, // prevailing threshold
        {4, 0, 205, 0.2, true, true},   {5, 0, 201, 25, true, true}, // loosening on NOK: jog motor control
        {5, 0, 414, 2, false, false}, // and nothing above 225
        {6, 0, 218, 1.5, true, true}, // socket release: jog motor control
        {6, 0, 400, 1, false, false}, // ids from 226 go to the jog motor control too, which has none
        {7, 0, 203, 4, true, true}, // vibration on NOK
        {8, 0, 414, 9, true, false}, // external tool: its strategy; nothing when read alone
        {8, 0, 151, 2, true, false}, // its signal type
        {9, 12, 213, 60, true, true}, // brake: tightening motor control
        {9, 12, 404, 33, true, true}, // target angle of the brake-rundown control
        {9, 13, 404, 33, false, false}, // the braking control has none
        {10, 14, 401, 6, true, false}, // residual: the stop condition's own ids
        {0, 0, 999, 1, false, false}, // nobody's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " id " << c.id);
        RotationMacStep step(c.kind, c.argument);
        step.setSEnabledSpindle("0");
        LogLevelScope level(0);
        EXPECT_EQ(step.findAndSet(0, c.id, c.value), c.served);
        double value = kUntouched;
        EXPECT_EQ(step.find(0, c.id, value), c.served);
        EXPECT_EQ(value, c.served ? c.value : kUntouched);
        const SpindleAction* action = step.getSpindleActionOfSpindle(0);
        if (!c.served && c.servedAlone)
            static_cast<JogStep*>(step.getSpindleActionOfSpindle(0))->findAndSet(c.id, c.value);
        value = kUntouched;
        EXPECT_EQ(action->getParameterValue(c.id, value), c.servedAlone);
        EXPECT_EQ(value, c.servedAlone ? c.value : kUntouched);
        // Another spindle has no step object here.
        EXPECT_FALSE(step.find(1, c.id, value));
    }
}

TEST(ParametersById, ReadingBoundsAndUnsignedValues)
{
    registerPackages();
    struct Case {
        int32_t id;
        int32_t held;
        bool found;
        double asDouble;
        uint32_t asUnsigned;
    };
    const Case cases[] = {
        {206, 5, true, 5, 5},  {206, 6, false, 0, 0}, {206, -1, true, -1, 4294967295u},
        {207, 4, true, 4, 4},  {207, 5, false, 0, 0}, {219, 2, true, 2, 2},
        {219, 3, false, 0, 0}, {217, 3, true, 3, 3},  {217, 4, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "id " << c.id << " holding " << c.held);
        TighteningMotorCtrl control;
        EXPECT_TRUE(control.findAndSet(c.id, c.held)) << "writing has no bound";
        RotationMacStep step(0, 0);
        static_cast<TighteningStep*>(step.getSpindleActionOfSpindle(0))
            ->getItsTighteningMotorCtrl()
            ->findAndSet(c.id, c.held);
        double value = kUntouched;
        uint32_t whole = kUntouchedU;
        EXPECT_EQ(control.find(c.id, value), c.found);
        EXPECT_EQ(step.find(0, c.id, whole), c.found);
        EXPECT_EQ(value, c.found ? c.asDouble : kUntouched);
        EXPECT_EQ(whole, c.found ? c.asUnsigned : kUntouchedU);
    }
    // Doubles read as unsigned are truncated toward zero; unsigned values above the int range stay whole.
    RotationMacStep step(0, 0);
    ASSERT_TRUE(step.findAndSet(0, 213, 150.9));
    ASSERT_TRUE(step.findAndSet(0, 221, 4294967295.0));
    uint32_t whole = 0;
    EXPECT_TRUE(step.find(0, 213, whole));
    EXPECT_EQ(whole, 150u);
    EXPECT_TRUE(step.find(0, 221, whole));
    EXPECT_EQ(whole, 4294967295u);
    auto* added = new PrevailingStep(0);
    step.addItsSpindleAction(added);
    step.newItsIdBroche()->setISpindleNb(4);
    step.getIdBrocheOfSpindle(4)->setItsSpindleAction(added);
    const PrevailingStep* prevailing = added;
    ASSERT_TRUE(step.findAndSet(4, 412, -2.5));
    EXPECT_TRUE(prevailing->find(412, whole));
    EXPECT_EQ(whole, 4294967294u);
    double value = 0;
    EXPECT_TRUE(prevailing->find(412, value));
    EXPECT_EQ(value, -2.5);
}

TEST(ParametersById, WritesThatAreRefusedOrCorrected)
{
    registerPackages();
    LogLevelScope level(2);
    // 114, the step number, is read but never written: the motor control then reports the id.
    RotationMacStep step(0, 0);
    step.setNumOfTheStep(5);
    {
        LogCapture log;
        EXPECT_FALSE(step.findAndSet(0, 114, 9));
        EXPECT_NE(log.text().find("|findAndSet|unable to find 114"), std::string::npos) << log.text();
    }
    double value = 0;
    EXPECT_TRUE(step.find(0, 114, value));
    EXPECT_EQ(value, 5);
    // 428, the stop-condition kind, is read only.
    EXPECT_TRUE(step.find(0, 428, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(step.findAndSet(0, 428, 1));

    // The external tool's inputs go through their setters: 300.7 gives 300, which the setter refuses (0).
    RotationMacStep external(8, 0);
    ExternalToolStep* tool = static_cast<ExternalToolStep*>(external.getSpindleActionOfSpindle(0));
    {
        LogCapture log;
        EXPECT_TRUE(external.findAndSet(0, 150, 300.7));
        EXPECT_NE(log.text().find("300"), std::string::npos) << log.text();
    }
    EXPECT_EQ(tool->getTTighteningOKInputSource(), 0);
    EXPECT_TRUE(external.findAndSet(0, 150, 216.9));
    EXPECT_EQ(tool->getTTighteningOKInputSource(), 216);
    EXPECT_TRUE(external.find(0, 150, value));
    EXPECT_EQ(value, 216);
}

TEST(ParametersById, JogStepHasItsOwnPath)
{
    registerPackages();
    JogStep jog;
    double value = kUntouched;
    EXPECT_FALSE(jog.getParameterValue(563, value)) << "the sensor source is not set yet";
    EXPECT_EQ(value, kUntouched);
    struct Write {
        int32_t id;
        double asDouble;
        int32_t asInt;
        uint32_t asUnsigned;
        double read;
    };
    const Write writes[] = {
        {563, 2.9, 2, 2u, 2}, // the sensor source, truncated
        {203, 3.0, 3, 3u, 3}, // repetitions
        {201, 12.0, 12, 12u, 12}, // rotation angle
        {206, 1.0, 1, 1u, 1}, // external stop (common motor control)
        {100, 7.0, 7, 7u, 7}, // base: maximum time
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.id);
        for (int form = 0; form < 3; ++form) {
            JogStep step;
            const bool written = form == 0   ? step.findAndSet(w.id, w.asDouble)
                                 : form == 1 ? step.findAndSet(w.id, w.asInt)
                                             : step.findAndSet(w.id, w.asUnsigned);
            EXPECT_TRUE(written);
            value = kUntouched;
            EXPECT_TRUE(step.getParameterValue(w.id, value));
            EXPECT_EQ(value, w.read);
        }
    }
    EXPECT_FALSE(jog.findAndSet(414, 1.0));
    EXPECT_FALSE(jog.findAndSet(564, 1.0));
    // Through a rotation step a jog step answers nothing, without a message.
    RotationMacStep step(3, 0);
    static_cast<JogStep*>(step.getSpindleActionOfSpindle(0))->findAndSet(563, 1.0);
    LogLevelScope level(7);
    LogCapture log;
    for (int32_t id : {100, 201, 563}) {
        EXPECT_FALSE(step.find(0, id, value));
        EXPECT_FALSE(step.findAndSet(0, id, 1.0));
    }
    EXPECT_EQ(log.text(), "");
}

TEST(ParametersById, AdditionalSensorCheck)
{
    registerPackages();
    const ToolParameters battery = toolOf(Kind::Battery);
    ToolParameters withSensor = toolOf(Kind::Cabled);
    withSensor.newItsAdditionalSensorParameters();
    const ToolParameters withoutSensor = toolOf(Kind::Cabled);
    struct Case {
        int32_t mode; // -1: no second-sensor monitoring
        const ToolParameters* tool;
        bool refused;
    };
    const Case cases[] = {
        {1, &battery, true}, {1, &withoutSensor, true}, {1, &withSensor, false},
        {2, &battery, true}, {0, &battery, false},      {-1, &battery, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        RotationMacStep step(0, 0);
        TighteningStep* tightening = static_cast<TighteningStep*>(step.getSpindleActionOfSpindle(0));
        if (c.mode >= 0) {
            auto* sensor = new Monitoring2ndSensor();
            sensor->setEMode(c.mode);
            tightening->addItsAdditionalMonitoringCondition(sensor);
        }
        EXPECT_EQ(tightening->isUsingAdditionalSensor(), c.mode > 0);
        int32_t codes = 0x4;
        CheckReport report;
        std::string logged;
        {
            LogLevelScope level(2);
            LogCapture log;
            tightening->checkToolAdaptedToSpindleActionRegardingAdditionalSensor(*c.tool, codes, report, true);
            logged = log.text();
        }
        if (c.refused) {
            EXPECT_EQ(codes, 0x20004);
            EXPECT_EQ(entriesOf(report), (std::vector<Entry>{{0x20000, 500, -1, -1, 0}}));
            ASSERT_EQ(report.getItsCheckMsg().getCount(), 1u);
            EXPECT_EQ(report.getItsCheckMsg().getFirst()->getUiSpindleId(), 0u);
            EXPECT_NE(logged.find("SpindleAction.cpp|L"), std::string::npos) << logged;
            EXPECT_NE(logged.find("|checkToolAdaptedToSpindleActionRegardingAdditionalSensor|Sensor mode error (BT "
                                  "or no available additional sensor on tool)"),
                      std::string::npos)
                << logged;
        } else {
            EXPECT_EQ(codes, 0x4);
            EXPECT_EQ(report.getItsCheckMsg().getCount(), 0u);
            EXPECT_EQ(logged, "");
        }
        // The rule closes the step's common check.
        int32_t all = 0;
        CheckReport full;
        {
            LogLevelScope level(0);
            tightening->check(*c.tool, spindleWith(40), all, full, false);
        }
        EXPECT_EQ((all & 0x20000) != 0, c.refused);
        EXPECT_EQ(entriesOf(full, 500).size(), c.refused ? 1u : 0u);
    }
}

TEST(ParametersById, RotationStepAdditionalSensorPerSpindle)
{
    registerPackages();
    RotationMacStep step(0, 0);
    auto* sensor = new Monitoring2ndSensor();
    sensor->setEMode(1);
    static_cast<TighteningStep*>(step.getSpindleActionOfSpindle(0))->addItsAdditionalMonitoringCondition(sensor);
    LogLevelScope level(3);
    {
        LogCapture log;
        EXPECT_FALSE(step.isUsingAdditionalSensor(0)) << "spindle 0 is not enabled";
        EXPECT_EQ(log.text(), "");
    }
    step.setSEnabledSpindle("0,2");
    EXPECT_TRUE(step.isUsingAdditionalSensor(0));
    {
        LogCapture log;
        EXPECT_FALSE(step.isUsingAdditionalSensor(2));
        EXPECT_NE(log.text().find("RotationMacStep.cpp|L"), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("|isUsingAdditionalSensor|pSpindleAction is NULL"), std::string::npos) << log.text();
    }
    sensor->setEMode(0);
    EXPECT_FALSE(step.isUsingAdditionalSensor(0));
}

TEST(ParametersById, EachMotorControlIdNamesItsOwnAttribute)
{
    registerPackages();
    // Every id written with a value of its own (the id itself, or a distinct value within an enumeration's
    // read bound), then every attribute looked at: an id reaching another attribute, or two ids sharing one,
    // shows as a wrong value.
    typedef double (*Get)(const TighteningMotorCtrl&, const JogMotorCtrl&);
    struct Id {
        int32_t id;
        double value;
        Get get;
    };
    const Id ids[] = {
        {200, 200, [](const TighteningMotorCtrl&, const JogMotorCtrl& j) { return j.getRRepetitionDelay(); }},
        {201, 201, [](const TighteningMotorCtrl&, const JogMotorCtrl& j) { return j.getRRotationAngle(); }},
        {202, 202, [](const TighteningMotorCtrl&, const JogMotorCtrl& j) { return j.getRPostJogDelay(); }},
        {203, 203, [](const TighteningMotorCtrl&, const JogMotorCtrl& j) { return double(j.getUiRepetitions()); }},
        {218, 218, [](const TighteningMotorCtrl&, const JogMotorCtrl& j) { return j.getRStopTorque(); }},
        {220, 220, [](const TighteningMotorCtrl&, const JogMotorCtrl& j) { return j.getRReleaseThreshold(); }},
        {204, 204, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return t.getRSpeed(); }},
        {205, 205, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return t.getRTransitionTime(); }},
        {206, 5, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getTEnumExternalStop()); }},
        {207, 4,
         [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getTEnumRotationDirection()); }},
        {212, 1, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getBHoldDownshiftTorque()); }},
        {213, 213, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return t.getRDownshiftSpeed(); }},
        {214, 214, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return t.getRDownshiftTorque(); }},
        {215, 215, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return t.getRFinalSpeed(); }},
        {216, 216, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return t.getRRundownSpeed(); }},
        {217, 3, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getTEnumSpeedControl()); }},
        {219, 2,
         [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getTEnumExternalStopResult()); }},
        {221, 221, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getUiNbTurns()); }},
        {222, 222, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return t.getRStartUpSpeed(); }},
        {223, 223, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getUiRundownNbTurns()); }},
        {224, 224, [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getUiStartUpNbTurns()); }},
        {225, 1,
         [](const TighteningMotorCtrl& t, const JogMotorCtrl&) { return double(t.getBAccelerationRampUpEnabled()); }},
    };
    TighteningMotorCtrl tightening;
    JogMotorCtrl jog;
    tightening.setBAccelerationRampUpEnabled(false);
    jog.setUiRepetitions(0);
    for (const Id& id : ids) {
        MotorCtrl& control = id.id <= 203 || id.id == 218 || id.id == 220 ? static_cast<MotorCtrl&>(jog) : tightening;
        EXPECT_TRUE(control.findAndSet(id.id, id.value)) << id.id;
    }
    for (const Id& id : ids) {
        SCOPED_TRACE(id.id);
        EXPECT_EQ(id.get(tightening, jog), id.value);
        const MotorCtrl& control = id.id <= 203 || id.id == 218 || id.id == 220 ? static_cast<const MotorCtrl&>(jog)
                                                                                : tightening;
        double read = 0;
        EXPECT_TRUE(control.find(id.id, read));
        EXPECT_EQ(read, id.value);
    }
    // A jog motor control knows no tightening id and the reverse, and ids outside both are nobody's.
    double read = kUntouched;
    LogLevelScope level(0);
    for (int32_t id : {212, 213, 217, 221, 225, 199, 208, 226})
        EXPECT_FALSE(jog.find(id, read)) << id;
    for (int32_t id : {200, 203, 218, 220, 211, 226})
        EXPECT_FALSE(tightening.find(id, read)) << id;
    EXPECT_EQ(read, kUntouched);
}

} // namespace parametersbyidtest
