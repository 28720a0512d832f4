/*
 * Covers jog, loosening, socket release, vibration, brake, external tool and residual torque
 * steps. A helper runs a step's check against a tool and returns codes, report entries and log
 * text together, so that a test can compare all three. Other tests follow the parts a step owns
 * through construction, copying, assignment and the stored text; there the step kind must stay the
 * one given by the constructor, and pointers between the parts must stay within one step. Package
 * registration comes first in each test, before a step is built.
 */
#include "PsetTestSupport.h"

#include "conditions/MonitoringRehit.h"
#include "pset/BrakeStep.h"
#include "pset/ExternalToolStep.h"
#include "pset/JogStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/ResidualTorqueAngleStep.h"
#include "pset/SocketReleaseStep.h"
#include "pset/VibrationOnNOKStep.h"

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace otherstepstest {

using namespace psettest;

namespace {

// Outcome of one step check. The codes still contain the 0x10 that was set on entry.
struct Checked {
    int32_t codes;
    std::vector<Entry> entries;
    std::string log;
};

// Runs the step's whole check at log level 2 on a spindle with a limit of 40. The codes start at
// 0x10, a bit that has to survive, so a tube nut refusal reads 0x2010. The log text is copied out
// inside the inner block, before the capture and the level end with it.
Checked checkOf(SpindleAction& step, const ToolParameters& tool, bool reportOk = false)
{
    Checked out{0x10, {}, {}};
    CheckReport report;
    {
        LogLevelScope level(2);
        LogCapture log;
        step.check(tool, spindleWith(40), out.codes, report, reportOk);
        out.log = log.text();
    }
    out.entries = entriesOf(report);
    return out;
}

} // namespace

// Each of these steps refuses a tube nut tool with one 0x2000 entry under its own parameter id.
// Both bounds are -1, as no range is involved. The vibration step logs the refusal from check
// itself, the other logging steps from checkAdditionalParameters.
TEST(OtherSteps, KindsAndTheTubeNutRefusal)
{
    registerPackages();
    struct Case {
        std::unique_ptr<SpindleAction> step;
        int32_t kind;
        int32_t parameterId;
        const char* logged; // empty: no log line
    };
    Case cases[] = {
        {std::make_unique<JogStep>(), 3, 104, "|checkAdditionalParameters|jog step is disabled with tubenut tool !"},
        {std::make_unique<LooseningOnNOKStep>(), 5, 105,
         "|checkAdditionalParameters|loosening on NOK step is disabled with tubenut tool !"},
        {std::make_unique<SocketReleaseStep>(), 6, 109,
         "|checkAdditionalParameters|Socket release step is disabled with tubenut tool !"},
        {std::make_unique<VibrationOnNOKStep>(), 7, 111,
         "|check|vibration on NOK step is disabled with tubenut tool !"},
        {std::make_unique<BrakeStep>(13), 9, 119, ""},
    };
    const ToolParameters tubeNut = tubeNutTool(toolOf(Kind::Cabled), false);
    for (Case& c : cases) {
        SCOPED_TRACE(c.step->getClassName().str());
        EXPECT_EQ(c.step->getStepKind(), c.kind);
        EXPECT_EQ(c.step->getStepParameterId(), c.parameterId);
        // The cast is unchecked, so a step added to the table must derive from
        // SpindleActionWithMotorCtrl. The motor control has to carry the step's kind as well,
        // because its rules and its report entries depend on it.
        EXPECT_EQ(static_cast<SpindleActionWithMotorCtrl&>(*c.step).getMotorCtrl()->getTEnumSpindleAction(), c.kind);
        c.step->setRMaximumTime(1.0); // the common rules still run, but only the refusal comes from the kind
        const Checked checked = checkOf(*c.step, tubeNut);
        std::vector<Entry> own;
        // Entries 100 and 113 come from the common rules and are set aside. What remains must be
        // the refusal alone, so no entry of the motor control may accompany it.
        for (const Entry& e : checked.entries) {
            if (e.parameterId != 100 && e.parameterId != 113)
                own.push_back(e);
        }
        EXPECT_EQ(own, (std::vector<Entry>{{0x2000, c.parameterId, -1, -1, c.kind}}));
        EXPECT_EQ(checked.codes & 0x2010, 0x2010);
        if (*c.logged != '\0') {
            EXPECT_NE(checked.log.find(c.logged), std::string::npos) << checked.log;
        } else {
            // The brake step refuses without a log line. The search is for the word and not for an
            // empty log, since other rules may have written something.
            EXPECT_EQ(checked.log.find("tubenut"), std::string::npos) << checked.log;
        }
    }
}

TEST(OtherSteps, WithoutTubeNutTheMotorControlDecides)
{
    registerPackages();
    LogLevelScope quiet(0);
    // A vibration-on-NOK step has no common rules: neither its delay nor its time is tested.
    VibrationOnNOKStep vibration;
    // This delay of 1000 and the time of 0 are there to be noticed. As reportOk is on, a common
    // rule that ran would show even if it passed, yet the speed entry is the only one expected.
    vibration.setRPostStepDelay(1000);
    vibration.setRMaximumTime(0);
    vibration.getItsVibrationOnNOKMotorCtrl()->setRSpeed(2000);
    Checked checked = checkOf(vibration, toolOf(Kind::Cabled), true);
    EXPECT_EQ(checked.entries, (std::vector<Entry>{{0x800, 204, 0.01, 1000, 7}}));
    // The 0x10 set by the helper plus 0x800 for a speed of 2000 against a maximum of 1000.
    EXPECT_EQ(checked.codes, 0x810);

    // The jog step's own entries are its motor control's; its rehit monitoring is not checked.
    JogStep jog;
    jog.setItsMonitoringRehit(new MonitoringRehit());
    // A stop torque of 1 keeps its own rule quiet, so that the angle of 20, below 30, is the one
    // finding in a list that is not filtered here.
    jog.getItsJogMotorCtrl()->setRStopTorque(1);
    jog.getItsJogMotorCtrl()->setRRotationAngle(20);
    checked = checkOf(jog, toolOf(Kind::Cabled));
    EXPECT_EQ(checked.entries, (std::vector<Entry>{{2, 201, 30, 360, 3}}));

    // The brake step on the winch tool model: its motor control has no tightening strategy.
    BrakeStep brake(12);
    // Only the 0x2000 bit is tested, which leaves room for other findings with this tool.
    checked = checkOf(brake, toolOf(Kind::Winch));
    EXPECT_EQ(checked.codes & 0x2000, 0x2000);
}

// A stop condition kind that a class does not support is replaced, not rejected. Of the kinds
// tried, the external tool step keeps 0, 1, 2, 3 and 5 and turns the others into 0; the brake step
// keeps 13 and ends with 12 for the rest. Kind 4 thus gives 0 and 12, kind 13 gives 0 and 13.
TEST(OtherSteps, ConstructorsByStopConditionKind)
{
    registerPackages();
    struct Case {
        int32_t kind;
        int32_t external;
        int32_t brake;
    };
    const Case cases[] = {{0, 0, 12}, {1, 1, 12},  {2, 2, 12},  {3, 3, 12}, {4, 0, 12},
                          {5, 5, 12}, {13, 0, 13}, {-1, 0, 12}, {12, 0, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ExternalToolStep external(c.kind);
        EXPECT_EQ(external.getStopConditionType(), c.external);
        EXPECT_EQ(external.getItsTighteningStrategy()->getStepKind(), 8);
        BrakeStep brake(c.kind);
        EXPECT_EQ(brake.getStopConditionType(), c.brake);
        EXPECT_EQ(brake.getItsTighteningMotorCtrl()->getTEnumSpindleAction(), 9);
        // The same pointer is required: step and motor control work on one strategy object, so a
        // change made through either is seen by both.
        EXPECT_EQ(brake.getItsTighteningMotorCtrl()->getItsBrakeStrategy(), brake.getItsBrakeStrategy());
    }
    // The default constructors leave these kinds at -1. A constructor that is given a kind does
    // not, even when that kind is -1: the table above expects 0 for the external tool step then.
    EXPECT_EQ(ExternalToolStep().getStopConditionType(), -1);
    EXPECT_EQ(BrakeStep().getItsTighteningMotorCtrl()->getTEnumSpindleAction(), -1);

    // Both kinds end as 14, but only 0 is replaced and logged; with 14 the same search must find
    // nothing.
    for (int32_t kind : {0, 14}) {
        LogLevelScope level(3);
        std::string logged;
        std::unique_ptr<ResidualTorqueAngleStep> step;
        {
            // This capture covers the construction alone, so a message found in the text was
            // written by the constructor.
            LogCapture log;
            step = std::make_unique<ResidualTorqueAngleStep>(kind);
            logged = log.text();
        }
        EXPECT_EQ(step->getStopConditionType(), 14);
        EXPECT_EQ(logged.find("|ResidualTorqueAngleStep|Try to create ResidualTorqueAngleStep with stop condition 0, "
                              "create ControlResidualTorqueAngle instead")
                      != std::string::npos,
                  kind == 0)
            << logged;
        std::string nullLog;
        {
            LogCapture log;
            // A null condition leaves a message in the log and the call returns normally.
            step->addItsAdditionalMonitoringCondition(nullptr);
            nullLog = log.text();
        }
        EXPECT_NE(nullLog.find("try to add MonitoringCondition NULL pointer"), std::string::npos);
    }
}

// The setters filter their input: a refused value is logged and the field keeps what it had. With
// a fresh step for each row that is the default, 0 for an input source and -1 for a signal type.
// Among the sources, 215 and 224 are taken while 214 and 225 are refused; among the signal types,
// 2 is taken while 0 and 3 are refused.
TEST(OtherSteps, ExternalToolInputsAreValidated)
{
    registerPackages();
    struct Case {
        // Pointers to members let one loop drive four setter and getter pairs. Both pointers of a
        // row have to name the same field; the types alone would not reveal a mix-up.
        void (ExternalToolStep::*set)(const int32_t&);
        int32_t (ExternalToolStep::*get)() const;
        int32_t value;
        int32_t kept;
        const char* logged;
    };
    const Case cases[] = {
        {&ExternalToolStep::setTTighteningOKInputSource, &ExternalToolStep::getTTighteningOKInputSource, 214, 0,
         "|setTTighteningOKInputSource|Bad TighteningOKInputSource: 214"},
        {&ExternalToolStep::setTTighteningOKInputSource, &ExternalToolStep::getTTighteningOKInputSource, 224, 224, ""},
        {&ExternalToolStep::setTTighteningOKInputSource, &ExternalToolStep::getTTighteningOKInputSource, 215, 215, ""},
        {&ExternalToolStep::setTTighteningNOKInputSource, &ExternalToolStep::getTTighteningNOKInputSource, 225, 0,
         "Bad TighteningNOKInputSource: 225"},
        {&ExternalToolStep::setTTighteningOKSignalType, &ExternalToolStep::getTTighteningOKSignalType, 0, -1,
         "Bad TighteningOKSignalType: 0"},
        {&ExternalToolStep::setTTighteningNOKSignalType, &ExternalToolStep::getTTighteningNOKSignalType, 3, -1,
         "|setTTighteningNOKSignalType|Bad TighteningNOKSignalType: 3"},
        {&ExternalToolStep::setTTighteningNOKSignalType, &ExternalToolStep::getTTighteningNOKSignalType, 2, 2, ""},
        // The unset values are taken silently.
        {&ExternalToolStep::setTTighteningNOKSignalType, &ExternalToolStep::getTTighteningNOKSignalType, -1, -1, ""},
        {&ExternalToolStep::setTTighteningOKInputSource, &ExternalToolStep::getTTighteningOKInputSource, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ExternalToolStep step;
        std::string logged;
        {
            LogLevelScope level(2);
            LogCapture log;
            (step.*c.set)(c.value);
            logged = log.text();
        }
        EXPECT_EQ((step.*c.get)(), c.kept);
        if (*c.logged != '\0') {
            EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
        } else {
            // An accepted value must leave the log completely empty, which is stricter than the
            // absence of a particular message.
            EXPECT_EQ(logged, "");
        }
    }

    // Defaults from a tool, and a stored value that its setter refuses.
    ExternalToolStep step(0);
    step.setDefault(toolOf(Kind::Cabled), false);
    EXPECT_EQ(step.getTTighteningOKInputSource(), 215);
    EXPECT_EQ(step.getTTighteningOKSignalType(), 1);
    EXPECT_EQ(step.getTTighteningNOKInputSource(), 216);
    EXPECT_EQ(step.getTTighteningNOKSignalType(), 1);
    std::string text = markupOf(step);
    const std::size_t at = text.find("tTighteningNOKInputSource : 216");
    ASSERT_NE(at, std::string::npos);
    // Only the NOK source changes, from 216 to a number its setter refuses, so the read meets one
    // bad value among good ones.
    text.replace(at, std::string("tTighteningNOKInputSource : 216").size(), "tTighteningNOKInputSource : 300");
    ExternalToolStep read;
    std::string logged;
    {
        LogLevelScope level(2);
        LogCapture log;
        // A refused value does not make the read fail: it returns true, the NOK source stays at 0
        // and the 215 of the OK source still arrives.
        EXPECT_TRUE(readMarkup(text, read));
        logged = log.text();
    }
    EXPECT_EQ(read.getTTighteningNOKInputSource(), 0);
    EXPECT_EQ(read.getTTighteningOKInputSource(), 215);
    EXPECT_NE(logged.find("Bad TighteningNOKInputSource: 300"), std::string::npos) << logged;
    // A default-built step has -1 here, so the 0 was read from the text.
    EXPECT_EQ(read.getStopConditionType(), 0);
}

TEST(OtherSteps, JogStepRehitMonitoringAndComparison)
{
    registerPackages();
    JogStep with, without;
    with.setItsMonitoringRehit(new MonitoringRehit());
    with.getItsMonitoringRehit()->setRRehitAngle(12.5);
    with.setESource(2);
    JogStep target;
    target = with;
    ASSERT_NE(target.getItsMonitoringRehit(), nullptr);
    // Assignment duplicates the rehit monitoring: with a shared pointer, two steps would own one
    // object.
    EXPECT_NE(target.getItsMonitoringRehit(), with.getItsMonitoringRehit());
    EXPECT_EQ(target.getESource(), 2);
    EXPECT_TRUE(target.isIdentical(&with));
    // Assigning from a step without rehit monitoring has to remove the one copied just before, not
    // leave it in place.
    target = without;
    EXPECT_EQ(target.getItsMonitoringRehit(), nullptr);
    EXPECT_EQ(target.getItsJogMotorCtrl()->getTEnumSpindleAction(), 3);

    // Another class or none is never identical (a jog step compared with a socket release step is not).
    SocketReleaseStep socket;
    EXPECT_FALSE(without.isIdentical(nullptr));
    EXPECT_FALSE(without.isIdentical(&socket));
    EXPECT_FALSE(socket.isIdentical(nullptr));
    EXPECT_FALSE(with.isIdentical(&without));
    JogStep source;
    // The source takes part in the comparison although it is not stored, so a step can differ from
    // its own read copy in this value alone.
    source.setESource(4);
    EXPECT_FALSE(source.isIdentical(&without));

    // Stored as a composition and as a link; read back once, owned by the step.
    for (Enum_SerializationType form : serializationForms()) {
        SCOPED_TRACE(form);
        JogStep read;
        std::string logged;
        bool done = false;
        {
            LogCapture log;
            done = roundTrip(form, with, read);
            logged = log.text();
        }
        ASSERT_TRUE(done);
        // The search omits the first letter to match both Refused and refused. The read ran inside
        // the capture, so a refusal logged during it is caught even if the round trip reports
        // success.
        EXPECT_EQ(logged.find("efused"), std::string::npos) << logged;
        ASSERT_NE(read.getItsMonitoringRehit(), nullptr);
        EXPECT_DOUBLE_EQ(read.getItsMonitoringRehit()->getRRehitAngle(), 12.5);
        EXPECT_EQ(read.getESource(), -1) << "never stored";
    }
}

// Pins the stored text to a file and tests both directions. A renamed or moved attribute fails
// here even when writing and reading still agree with each other.
TEST(OtherSteps, JogStepGoldenMarkup)
{
    registerPackages();
    JogStep step;
    step.setDefault(toolOf(Kind::Cabled, 1000, 40), false);
    step.setItsMonitoringRehit(new MonitoringRehit());
    step.getItsMonitoringRehit()->setRRehitAngle(15);
    step.getItsMonitoringRehit()->setRRehitTorque(2.5);
    step.getItsJogMotorCtrl()->setUiRepetitions(3);
    const std::string golden = goldenText("JogStep.markup.txt");
    // Ends the test if the file yields no text, before the comparison and the read that depend on
    // it.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(markupOf(step), golden);
    JogStep read;
    ASSERT_TRUE(readMarkup(golden, read));
    EXPECT_TRUE(read.isIdentical(&step));
}

TEST(OtherSteps, DefaultsFromATool)
{
    registerPackages();
    const ToolParameters tool = toolOf(Kind::Cabled, 1000, 50);
    JogStep jog;
    jog.setItsMonitoringRehit(new MonitoringRehit());
    // Set away from the default, so that the 30 expected later proves that the step hands
    // setDefault on to its motor control.
    jog.getItsJogMotorCtrl()->setRRotationAngle(3);
    SocketReleaseStep socket;
    LooseningOnNOKStep loosening;
    EXPECT_FALSE(jog.setDefault(tool, false));
    socket.setDefault(tool, false);
    loosening.setDefault(tool, false);
    EXPECT_DOUBLE_EQ(jog.getItsJogMotorCtrl()->getRRotationAngle(), 30);
    EXPECT_DOUBLE_EQ(socket.getItsJogMotorCtrl()->getRRotationAngle(), 5);
    // Loosening gets the jog angle of 30, not the 5 of the socket release. The unchecked cast
    // relies on this step holding a JogMotorCtrl behind the base pointer.
    EXPECT_DOUBLE_EQ(static_cast<JogMotorCtrl*>(loosening.getMotorCtrl())->getRRotationAngle(), 30);
    EXPECT_EQ(socket.getItsJogMotorCtrl()->getTEnumSpindleAction(), 6);

    BrakeStep brake(13);
    brake.setDefault(tool, false);
    EXPECT_DOUBLE_EQ(brake.getItsTighteningMotorCtrl()->getRRundownSpeed(), 200);
    BrakeStep copy(brake);
    EXPECT_TRUE(copy.isIdentical(&brake));
    // In a copy the motor control must point to the copy's own strategy; a pointer left on the
    // source's would tie it to the values and the lifetime of another step.
    EXPECT_EQ(copy.getItsTighteningMotorCtrl()->getItsBrakeStrategy(), copy.getItsBrakeStrategy());
    EXPECT_EQ(copy.getItsTighteningMotorCtrl()->getTEnumSpindleAction(), 9);
    // The stop condition inside the strategy is duplicated too, so the copy is deep at this level
    // as well.
    EXPECT_NE(copy.getItsBrakeStrategy()->getItsStopCondition(), brake.getItsBrakeStrategy()->getItsStopCondition());
}

TEST(OtherSteps, LooseningOnNOKStepReadsItsMotorControlUnderEitherClassName)
{
    registerPackages();
    LooseningOnNOKStep stored;
    stored.setRMaximumTime(6.5);
    stored.getItsMotorCtrl()->setRRotationAngle(45);
    stored.getItsMotorCtrl()->setRSpeed(120);
    stored.getItsMotorCtrl()->setUiRepetitions(2);
    const std::string text = markupOf(stored);
    // Fixes the form that the renaming below relies on: without the tag, find would give npos and
    // replace would throw.
    ASSERT_NE(text.find("<itsMotorCtrl>\n__Ident : 1\n<JogMotorCtrl>\n"), std::string::npos) << text;

    // The text with the motor control's class name replaced.
    auto named = [&text](const std::string& className) {
        std::string renamed = text;
        // Handles the opening and then the closing tag. 13 is the length of JogMotorCtrl plus its
        // final bracket, so what is kept of a tag is its first bracket, with the slash in the
        // closing one, and the new name follows.
        for (const std::string tag : {"<JogMotorCtrl>", "</JogMotorCtrl>"}) {
            const std::size_t at = renamed.find(tag);
            renamed.replace(at, tag.size(), tag.substr(0, tag.size() - 13) + className + ">");
        }
        return renamed;
    };
    struct Case {
        std::string className;
        double speed; // a value of every motor control
        double rotationAngle; // a jog motor control's own value
    };
    const Case cases[] = {
        {"JogMotorCtrl", 120, 45},
        {"MotorCtrl", 120, 30}, // what a MotorCtrl holds is read; the jog values keep theirs
        {"TighteningMotorCtrl", 50, 30}, // refused: the motor control keeps its defaults
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        LooseningOnNOKStep read;
        LogLevelScope level(1);
        ASSERT_TRUE(readMarkup(named(c.className), read));
        // The step's own time arrives in each row, so a refused motor control does not stop the
        // rest of the read.
        EXPECT_EQ(read.getRMaximumTime(), 6.5);
        EXPECT_EQ(read.getItsMotorCtrl()->getRSpeed(), c.speed);
        EXPECT_EQ(read.getItsMotorCtrl()->getRRotationAngle(), c.rotationAngle);
        // The kind stays the 5 given by the step's constructor, whichever class name the text
        // carried.
        EXPECT_EQ(read.getItsMotorCtrl()->getTEnumSpindleAction(), 5);
        // Only under its own name does the motor control get back the angle of 45; in the other
        // rows the jog values stay at their defaults and the steps differ.
        EXPECT_EQ(read.isIdentical(&stored), c.rotationAngle == 45);
        EXPECT_EQ(markupOf(read).find("<MotorCtrl>"), std::string::npos); // written under its own name
    }
}

} // namespace otherstepstest
