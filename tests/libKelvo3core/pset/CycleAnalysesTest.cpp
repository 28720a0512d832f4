// The analyses of a PSet as a program: the rotation step that runs last (jumps that loop, end and
// synchronisation steps met by the walk), the last step of a tool, the external tool step, the coherence of
// tool groups with the steps' spindle groups; a whole PSet checked against a tool into a report; and the
// comparison of two PSets by their stored text against their equality.
#include "PsetSample.h"
#include "PsetTestSupport.h"

#include "pset/Cycle.h"
#include "pset/SimpleCycleFactory.h"

#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cycleanalysestest {

using namespace psettest;

namespace {

// Letters for the steps: R<spindles> a rotation step whose one tightening step runs these spindles ("R1,2";
// "R" alone runs spindle 1), X<spindle> a rotation step with an external tool step, A an action on NOK,
// J<n> a jump to step number n (counted from 1), E an end, S a synchronisation.
std::unique_ptr<Cycle> programOf(const std::vector<std::string>& letters)
{
    auto pset = std::make_unique<Cycle>();
    for (const std::string& l : letters) {
        const std::string rest = l.substr(1);
        switch (l[0]) {
        case 'R':
        case 'X': {
            const OMString spindles = rest.empty() ? "1" : rest.c_str();
            auto* step = new RotationMacStep();
            step->setSEnabledSpindle(spindles);
            step->createSpindleAction(spindles, l[0] == 'R' ? 0 : 8, 0);
            pset->addItsMacStep(step);
            break;
        }
        case 'A':
            pset->addItsMacStep(new ActionOnNOKMacStep());
            break;
        case 'E':
            pset->addItsMacStep(new EndMacStep());
            break;
        case 'S':
            pset->addItsMacStep(new SynchroMacStep());
            break;
        case 'J': {
            auto* jump = new JumpMacStep();
            jump->setUiStepNumber(static_cast<uint32_t>(std::stoul(rest)));
            pset->addItsMacStep(jump);
            break;
        }
        default:
            ADD_FAILURE() << l;
        }
    }
    return pset;
}

void addGroup(Cycle& pset, const OMList<uint32_t>& tools)
{
    auto* group = new GroupOfTools();
    group->setListOfTools(tools);
    pset.addItsGroupOfTools(group);
}

void addSpindles(Cycle& pset, std::initializer_list<uint32_t> spindles)
{
    for (uint32_t s : spindles) {
        auto* block = new CycleParameterPerSpindle();
        block->setUiSpindleNumber(s);
        pset.addItsCycleParameterPerSpindle(block);
    }
}

} // namespace

TEST(CycleAnalyses, LastExecutedRotationStep)
{
    registerPackages();
    struct Case {
        std::vector<std::string> program;
        int32_t key;
        bool loops;
    };
    const Case cases[] = {
        {{}, -1, false},
        {{"R", "R", "E"}, 1, false},
        {{"R", "A", "E"}, 0, false},
        {{"J3", "R", "R", "E"}, 2, false},
        {{"R", "J1"}, -1, true},
        {{"R", "J2"}, -1, true},
        {{"R", "J0"}, -1, true},
        {{"R", "J9", "R"}, -1, false},
        // An end or a synchronisation step met by the walk must not stall it.
        {{"S", "R", "E"}, 1, false},
        {{"R", "S", "R"}, 2, false},
        {{"R", "A", "S", "R", "E"}, 3, false},
        {{"J3", "R", "E", "R"}, -1, false}, // the jump lands on the end: no rotation step ran
        {{"R", "J3", "E", "R"}, 0, false},
        {{"E", "R"}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.program));
        const std::unique_ptr<Cycle> pset = programOf(c.program);
        std::string text;
        int32_t key = 0;
        {
            LogCapture log;
            key = pset->getLastExecutedMacStepId();
            text = log.text();
        }
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(text.find("|getLastExecutedMacStepId|PSet owns an infinite loop due to the jump\n")
                      != std::string::npos,
                  c.loops)
            << text;
    }
}

TEST(CycleAnalyses, LastStepOfATool)
{
    registerPackages();
    struct Case {
        std::vector<std::string> program;
        uint32_t step;
        uint32_t spindle;
        bool last;
        bool nokLast;
        bool missingLogged;
    };
    const Case cases[] = {
        {{"R1", "R2", "E"}, 0, 1, true, true, false},
        {{"R1", "R1,2", "E"}, 0, 1, false, true, false},
        {{"R1", "R1,2", "E"}, 1, 2, true, true, false},
        {{"R1", "J3", "E"}, 0, 1, false, true, false}, // a jump may come back
        {{"R1", "E", "R1"}, 0, 1, true, true, false}, // the end step ends the walk
        {{"R1", "A", "R2"}, 1, 1, true, true, false},
        {{"R1", "A", "R1"}, 1, 1, false, false, false},
        {{"R1", "A"}, 1, 1, false, true, true}, // nothing after the last step
        {{"R1"}, 5, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.program) + " step " + std::to_string(c.step));
        const std::unique_ptr<Cycle> pset = programOf(c.program);
        std::string text;
        bool last = false;
        {
            LogCapture log;
            last = pset->isStepLastStepForTool(c.step, c.spindle);
            text = log.text();
        }
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(text.find("|isStepLastStepForTool|pLocalMacStep is NULL - No way to check last step\n")
                      != std::string::npos,
                  c.missingLogged);
        // After a step that is no action on NOK, the NOK form answers true.
        const MacStep* step = pset->getMacStep(c.step);
        if (step != nullptr && step->getMacStepType() == 1)
            EXPECT_EQ(pset->isNokStepLastStepForTool(c.step, c.spindle), c.nokLast);
        else
            EXPECT_TRUE(pset->isNokStepLastStepForTool(c.step, c.spindle));
    }

    // The step is last for every spindle of the PSet (none: true).
    const std::unique_ptr<Cycle> pset = programOf({"R1,2", "R2", "E"});
    EXPECT_TRUE(pset->isStepLastStep(0));
    addSpindles(*pset, {1});
    EXPECT_TRUE(pset->isStepLastStep(0));
    addSpindles(*pset, {2});
    EXPECT_FALSE(pset->isStepLastStep(0));
    EXPECT_TRUE(pset->isStepLastStep(1));
}

TEST(CycleAnalyses, ExternalToolStepUse)
{
    registerPackages();
    struct Case {
        const char* what;
        std::vector<std::string> program;
        std::vector<OMList<uint32_t>> groups;
        bool has;
        bool valid;
        const char* logged;
    };
    const Case cases[] = {
        {"on the first tool of the only group", {"X1"}, {{1, 2}}, true, true, ""},
        {"an end step added", {"X1", "E"}, {{1, 2}}, true, false, "NB of MacStep > 1"},
        {"two groups", {"X1"}, {{1}, {2}}, true, false, "NB of GroupOfTools > 1"},
        {"on the second tool", {"X2"}, {{1, 2}}, true, false, "ExternalToolStep not associated with 1st tool"},
        {"no external tool step", {"R1"}, {{1}}, false, false, ""},
        {"a tool outside the groups", {"X3"}, {{1, 2}}, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<Cycle> pset = programOf(c.program);
        for (const OMList<uint32_t>& g : c.groups)
            addGroup(*pset, g);
        bool valid = true;
        std::string text;
        bool has = false;
        {
            LogCapture log;
            has = pset->hasExternalToolStep(valid);
            text = log.text();
        }
        EXPECT_EQ(has, c.has);
        EXPECT_EQ(valid, c.valid);
        if (*c.logged == '\0')
            EXPECT_EQ(text, "");
        else
            EXPECT_NE(text.find(std::string("|hasExternalToolStep|") + c.logged + "\n"), std::string::npos) << text;
    }
}

TEST(CycleAnalyses, ToolGroupsCoverTheStepsSpindleGroups)
{
    registerPackages();
    struct Case {
        const char* what;
        std::vector<std::string> program;
        std::vector<OMList<uint32_t>> groups;
        bool coherent;
    };
    const Case cases[] = {
        {"step groups inside tool groups", {"R2", "R3"}, {{1, 2}, {3}}, true},
        {"no rotation step", {"A", "E"}, {}, true},
        {"no tool group", {"R1"}, {}, false},
        {"a spindle in no group", {"R4"}, {{1, 2}, {3}}, false},
        {"one step group across two tool groups", {"R1,3"}, {{1, 2}, {3}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<Cycle> pset = programOf(c.program);
        for (const OMList<uint32_t>& g : c.groups)
            addGroup(*pset, g);
        LogLevelScope level(0);
        EXPECT_EQ(pset->isGroupOfToolsCoherent(), c.coherent);
    }

    // Three spindle groups in one step against two tool groups; the mismatch is logged with both lists.
    const std::unique_ptr<Cycle> pset = programOf({"R1"});
    auto* step = static_cast<RotationMacStep*>(pset->getMacStep(0));
    step->createSpindleAction("2", 0, 0);
    step->createSpindleAction("3", 0, 0);
    addGroup(*pset, {1, 2});
    addGroup(*pset, {3});
    std::string text;
    {
        LogCapture log;
        EXPECT_FALSE(pset->isGroupOfToolsCoherent());
        text = log.text();
    }
    EXPECT_NE(text.find("|isGroupOfToolsCoherent|list of GroupOfTools (in Cycle) and list of GroupOfIdBroche (in "
                        "Steps) are NOT coherent\r\n   listOfGroupOfTools_InCycle : (1,2,)(3,)\r\n"
                        "   listOfGroupOfIdBroche_InStep : (1,)(2,)(3,)\n"),
              std::string::npos)
        << text;
}

TEST(CycleAnalyses, PulseAmplitudesMustNotDecrease)
{
    registerPackages();
    const ToolParameters tool = toolOf(Kind::Cabled);
    struct Case {
        std::vector<double> amplitudes;
        bool reportOk;
        // code, minimum and step id of each amplitude entry
        std::vector<std::vector<double>> entries;
    };
    const Case cases[] = {
        {{80, 80, 60}, false, {{0x200000, 80, 2}}},
        {{80, 80, 60}, true, {{0, 0, -1}, {0x200000, 80, 2}}},
        {{60, 80, 80}, false, {}},
        {{80}, true, {}}, // a single step gives no amplitude entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.amplitudes) + (c.reportOk ? " passes reported" : ""));
        auto pset = std::make_unique<Cycle>();
        addSpindles(*pset, {1});
        for (double amplitude : c.amplitudes) {
            auto* step = new RotationMacStep();
            step->setSEnabledSpindle("1");
            step->createSpindleAction("1", 0, 0);
            pset->addItsMacStep(step);
            ASSERT_TRUE(step->findAndSet(1, 116, amplitude));
        }
        CheckReport report;
        bool jog = true;
        int32_t codes = 0;
        std::string text;
        {
            LogCapture log;
            codes = pset->checkToolCharacteristics(1, tool, report, jog, c.reportOk);
            text = log.text();
        }
        EXPECT_FALSE(jog);
        std::vector<std::vector<double>> entries;
        for (const CheckMsg* msg : report.getItsCheckMsg()) {
            if (msg->getIParameterId() != 116)
                continue;
            EXPECT_EQ(msg->getIStepType(), 0);
            EXPECT_EQ(msg->getECheckInfo(), 18);
            EXPECT_EQ(msg->getRMaxValue(), 100.0);
            entries.push_back({static_cast<double>(msg->getICheckCode()), msg->getRMinValue(),
                               static_cast<double>(msg->getIStepId())});
        }
        EXPECT_EQ(entries, c.entries);
        const bool decreases = !c.entries.empty() && c.entries.back()[0] != 0;
        EXPECT_EQ((codes & 0x200000) != 0, decreases);
        EXPECT_EQ(text.find("|checkToolCharacteristics|PulseAmplitude: 60 should be >= 80\n") != std::string::npos,
                  decreases)
            << text;
    }
}

TEST(CycleAnalyses, InvalidExternalToolStepReportedWithoutSpindleParameters)
{
    registerPackages();
    const std::unique_ptr<Cycle> pset = programOf({"X1", "E"});
    addGroup(*pset, {1});
    CheckReport report;
    bool jog = false;
    std::string text;
    {
        LogCapture log;
        EXPECT_EQ(pset->checkToolCharacteristics(7, toolOf(Kind::Cabled), report, jog, true), 0x40000);
        text = log.text();
    }
    EXPECT_NE(text.find("|checkToolCharacteristics|external tool step found, check cycle invalid\n"),
              std::string::npos);
    ASSERT_EQ(report.getItsCheckMsg().getCount(), 1u);
    const CheckMsg* msg = report.getItsCheckMsg().getFirst();
    EXPECT_EQ(msg->getUiSpindleId(), 7u);
    EXPECT_EQ(msg->getIStepType(), -1);
    EXPECT_EQ(msg->getICheckCode(), 0x40000);
    EXPECT_EQ(msg->getIParameterId(), -1);
    EXPECT_EQ(msg->getECheckInfo(), 18);
    EXPECT_EQ(msg->getRMinValue(), 0.0);
    EXPECT_EQ(msg->getRMaxValue(), 0.0);
    EXPECT_EQ(msg->getIStepId(), -1);
}

// The populated PSet against a tool: the spindle's gyroscope, its blocks, its jog and socket relaxation, the
// action on NOK (passes reported), the pulse amplitudes and the external tool step, in this order.
TEST(CycleAnalyses, WholePsetCheckedAgainstAToolInOrder)
{
    registerPackages();
    const std::unique_ptr<Cycle> pset = psetsample::populatedPset();
    const ToolParameters tool = toolOf(Kind::Cabled, 1000.0, 20.0);
    CycleParameterPerSpindle& spindle = *pset->getCycleParameterPerSpindle(1);
    spindle.getItsGyroMonitoringParameters().setBECompassEnabled(true);
    spindle.getItsGyroMonitoringParameters().setRGyroAngleLimit(200.0);
    spindle.getItsSocketRelaxationParameters().setBSocketRelaxationEnabled(true);
    spindle.getItsSocketRelaxationParameters().setRSpeed(5000.0);
    // Tightening (step 0) then loosening (step 3) of spindle 1: the amplitude falls.
    ASSERT_TRUE(static_cast<RotationMacStep*>(pset->getMacStep(0))->findAndSet(1, 116, 90.0));
    ASSERT_TRUE(static_cast<RotationMacStep*>(pset->getMacStep(3))->findAndSet(1, 116, 70.0));

    // What each part gives alone, in the order the whole check runs them.
    CheckReport expected;
    int32_t expectedCodes = 0;
    expectedCodes |= spindle.getItsGyroMonitoringParameters().check(tool, expected, false);
    expectedCodes |= spindle.check(tool, expected, false);
    expectedCodes |= spindle.getItsJogParametersPerSpindle().check(tool, spindle, expected, false);
    expectedCodes |= spindle.getItsSocketRelaxationParameters().check(tool, spindle, expected, false, true);
    expectedCodes |= static_cast<const ActionOnNOKMacStep*>(pset->getMacStep(2))->check(tool, expected, true);
    expected.addCheckMsg(1, 2, 0x200000, 116, 18, 90.0, 100.0, 3);
    expected.addCheckMsg(1, -1, 0x40000, -1, 18, 0.0, 0.0, -1);
    expectedCodes |= 0x200000 | 0x40000;
    for (uint32_t key = 0; key < pset->updateNbMacStep(); ++key) {
        if (auto* rotation = dynamic_cast<RotationMacStep*>(pset->getMacStep(key)))
            expectedCodes |= rotation->checkSpindleAction(1, tool, &spindle);
    }

    CheckReport report;
    bool jog = false;
    int32_t codes = 0;
    {
        LogLevelScope level(0);
        codes = pset->checkToolCharacteristics(1, tool, report, jog, false);
    }
    EXPECT_TRUE(jog);
    EXPECT_EQ(codes, expectedCodes);
    const auto entries = [](const CheckReport& r) {
        std::vector<std::vector<double>> list;
        for (const CheckMsg* m : r.getItsCheckMsg())
            list.push_back({static_cast<double>(m->getUiSpindleId()), static_cast<double>(m->getIStepType()),
                            static_cast<double>(m->getICheckCode()), static_cast<double>(m->getIParameterId()),
                            static_cast<double>(m->getECheckInfo()), m->getRMinValue(), m->getRMaxValue(),
                            static_cast<double>(m->getIStepId())});
        return list;
    };
    const auto got = entries(report);
    EXPECT_EQ(got, entries(expected));
    // Each part gave something, so the order above is tested and not empty.
    EXPECT_GE(got.size(), 6u);
    EXPECT_NE(codes & ~(0x200000 | 0x40000), 0) << "the blocks' findings are in the codes too";
}

TEST(CycleAnalyses, StoredTextComparisonAgainstEquality)
{
    registerPackages();
    SerializerFactoryScope factory;
    const std::unique_ptr<Cycle> pset = psetsample::populatedPset();
    std::unique_ptr<Cycle> other = psetsample::populatedPset();
    other->getItsUniqueId().setFromHexString("FFEEDDCCBBAA99887766554433221100");
    other->setTLastChangeDate(TimeValue(5));
    EXPECT_TRUE(pset->isIdentical(*other)) << "GUID and date set aside";
    EXPECT_TRUE(other->isIdentical(*pset));
    EXPECT_FALSE(*pset == *other) << "equality compares them";
    EXPECT_EQ(other->getItsUniqueIvString(), "FFEEDDCCBBAA99887766554433221100") << "left as it was";
    EXPECT_EQ(other->getTLastChangeDate().getTime(), 5);
    EXPECT_EQ(pset->getItsUniqueIvString(), "00112233445566778899AABBCCDDEEFF");

    other->setSDescription("Wheel nut M16");
    EXPECT_FALSE(pset->isIdentical(*other));

    // The same spindle sets and tool groups in another order: equal, but not the same stored text.
    const std::unique_ptr<Cycle> reordered = psetsample::populatedPset();
    CycleParameterPerSpindle* first = reordered->getItsCycleParameterPerSpindle().getFirst();
    reordered->removeItsCycleParameterPerSpindle(first);
    reordered->addItsCycleParameterPerSpindle(first);
    EXPECT_TRUE(*pset == *reordered);
    EXPECT_FALSE(pset->isIdentical(*reordered));

    // A factory PSet against its copy.
    const ToolParameters tool = toolOf(Kind::Cabled);
    std::unique_ptr<Cycle> made(SimpleCycleFactory().createCycle(20.0, tool, 0, 1, "P"));
    ASSERT_NE(made, nullptr);
    const Cycle copy(*made);
    EXPECT_TRUE(copy == *made);
    EXPECT_TRUE(copy.isIdentical(*made));
}

} // namespace cycleanalysestest
