// The session's downloads: the order of selection, record and closing selection for PSets, local programs,
// assembly processes and tight codes, the records as the adapter builds them, the traces, and what the failures
// and the interface versions without a record answer.
#include "BTSeedModel.h"
#include "SessionFixture.h"

#include "assembly/AssemblyProcess.h"
#include "conditions/CheckReport.h"
#include "identifiers/IdentifierInfo.h"
#include "pset/Cycle.h"
#include "pset/EndMacStep.h"
#include "conditions/ControlTorque.h"
#include "conditions/StopCondition.h"
#include "pset/RotationMacStep.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "pset/TighteningStrategy.h"
#include "results/TightCode.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/UsrInfoBT.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include <functional>

namespace sessiondownloadtest {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the frame's bytes into a vector, so that it can be compared with what the device
// received.
Bytes bytesOfFrame(const RhpBinary& frame)
{
    return Bytes(frame.getData(), frame.getData() + frame.getLength());
}

class SessionDownloadTest : public SessionFixture {
protected:
    // Runs before each test body, so the sessions made there find the larger AccessStoredData and
    // the two added references.
    SessionDownloadTest()
    {
        for (ReferenceRow& row : references)
            if (row.name == "AccessStoredData")
                row.words = 4096;
        references.push_back({"RAParameters", 243, 512, ""});
        references.push_back({"CustomProtocol", 244, 512, ""});
    }

    // All pieces written to the reference, one after the other.
    Bytes recordWritten(const std::string& name)
    {
        // Joins the pieces in the order of the calls and does not look at their offsets. The
        // result can be longer than the frame, which is why callers cut it to the expected length
        // before comparing.
        Bytes out;
        for (const FakeTarnSession::Call& call : writesTo(name)) {
            const Bytes piece = bytesOf(call.words);
            out.insert(out.end(), piece.begin(), piece.end());
        }
        return out;
    }

    // Every write to AccessStoredData in order, refused attempts included: a selection tried four
    // times appears four times.
    std::vector<Bytes> selections()
    {
        std::vector<Bytes> out;
        for (const FakeTarnSession::Call& call : writesTo("AccessStoredData"))
            out.push_back(bytesOf(call.words));
        return out;
    }

    // A PSet numbered 7 of one rotation step for the session's tool (7) and an end, with the per-spindle blocks
    // of the tightening unit (3) and of the tool.
    static void makePSet(Cycle& pset, bool withUnitBlock)
    {
        pset.setIId(7);
        pset.getItsUniqueId().setFromHexString("00112233445566778899AABBCCDDEEFF");
        pset.setTLastChangeDate(TimeValue(1700000000));
        // Without the unit's block only spindle 7 keeps its parameters, which is the PSet whose
        // conversion must fail.
        for (uint32_t spindle : {3u, 7u}) {
            if (spindle == 3 && !withUnitBlock)
                continue;
            auto* block = new CycleParameterPerSpindle();
            block->setUiSpindleNumber(spindle);
            pset.addItsCycleParameterPerSpindle(block);
        }
        // A torque tightening with the values the PSet record needs.
        auto* step = new TighteningStep(0);
        // The limits lie above the target: 11.0 against a target torque of 10.0. The target is set
        // only if the step's condition really is a ControlTorque.
        StopCondition* condition = step->getItsTighteningStrategy()->getItsStopCondition();
        condition->getItsMonitoringAngle()->setRMaxAngle(100.0);
        condition->getItsMonitoringTorque()->setRMaxTorque(11.0);
        if (auto* torque = dynamic_cast<ControlTorque*>(condition))
            torque->setRTargetTorque(10.0);
        TighteningMotorCtrl* motor = step->getItsTighteningMotorCtrl();
        motor->setTEnumSpeedControl(1);
        motor->setRRundownSpeed(400.0);
        motor->setRDownshiftSpeed(100.0);
        motor->setRDownshiftTorque(5.0);
        auto* rotation = new RotationMacStep();
        // Run by the tool (the walk) and by the unit's number (the local program's spindle).
        rotation->setSEnabledSpindle("3,7");
        // The same step object is used three times, as the rotation's action and in the entries of
        // spindles 3 and 7. A change to it is therefore seen through all of them.
        rotation->addItsSpindleAction(step);
        for (int32_t spindle : {3, 7}) {
            IdBroche* entry = rotation->newItsIdBroche();
            entry->setISpindleNb(spindle);
            entry->setItsSpindleAction(step);
        }
        // The order matters: the rotation must be macro step 0, which the conversion test asks
        // for, and the end step comes last.
        pset.addItsMacStep(rotation);
        pset.addItsMacStep(new EndMacStep());
    }

    static TightCode tightCode(uint32_t number, const char* text)
    {
        TightCode code;
        code.setUiTightCodeNbr(number);
        code.setSCode(text);
        return code;
    }

    // Each test gets its own fixture object, so changes to these two do not reach another test.
    ToolParameters tool = BTSeedModel::batteryTool();
    RunReverseParam runReverse;
};

TEST_F(SessionDownloadTest, PSetIsConvertedSelectedWrittenAndClosed)
{
    Session& s = makeSession(56);
    Cycle pset;
    makePSet(pset, true);
    // Kept to show at the end that the download leaves the caller's PSet unchanged.
    const Cycle before(pset);
    EXPECT_EQ(s.setPSet(&pset, &runReverse, &tool, nullptr), 0);

    // The first selection carries the PSet's number, 7, in its last two bytes; the all-zero one
    // closes the access after the record.
    EXPECT_EQ(selections(), (std::vector<Bytes>{{0x00, 0x50, 0x00, 0x07}, {0x00, 0x00, 0x00, 0x00}}));
    // The expected record comes from the same adapter, fed with the program the session kept from
    // its conversion and the block of spindle 3. The test thus checks that this frame is what gets
    // written, not how its bytes are laid out.
    RhpBinary expected;
    ASSERT_EQ(s.getItsBatteryToolAPIAdapter()->buildFramePSet(expected, s.getItsSpindlePrgForBT(), runReverse,
                                                              *pset.getCycleParameterPerSpindle(3), tool),
              0);
    Bytes written = recordWritten("PSet");
    // Only the frame's own length is compared; whatever the written words carry beyond it is
    // dropped.
    written.resize(expected.getLength());
    EXPECT_EQ(written, bytesOfFrame(expected));
    EXPECT_TRUE(managerLog.contains("Send PSet, ID=7"));
    EXPECT_EQ(s.getTPsetAnalysisResult(), 1);
    EXPECT_TRUE(pset == before);

    // Without the unit's per-spindle block nothing is sent.
    Cycle other;
    // The conversion comes before the first exchange, so its failure leaves no selection open that
    // would have to be closed.
    makePSet(other, false);
    device.clearCalls();
    EXPECT_EQ(s.setPSet(&other, &runReverse, &tool, nullptr), 1);
    EXPECT_TRUE(logs.contains("convert error"));
    EXPECT_TRUE(device.allCalls().empty());
}

TEST_F(SessionDownloadTest, ConversionStateStaysOnTheSession)
{
    Session& s = makeSession(56);
    Cycle pset;
    makePSet(pset, true);
    // Enabling the jog for the tool's spindle adds an action to the one rotation step, which gives
    // the two counted below.
    pset.getCycleParameterPerSpindle(7)->getItsJogParametersPerSpindle().setBJogEnabled(true);
    ASSERT_TRUE(s.convertPSet(&pset, nullptr, nullptr));
    EXPECT_EQ(s.getTPsetAnalysisResult(), 1);
    EXPECT_EQ(s.getICurrentStepIdent(), 0);
    EXPECT_EQ(s.getIMinStepIdent(), 0);
    EXPECT_TRUE(s.getBPSetGenerated());
    // The walked step is the conversion's own copy, not the caller's.
    ASSERT_NE(s.getItsCurrentMacStep(), nullptr);
    // The session keeps its current step after the call, so it must not point into the caller's
    // PSet.
    EXPECT_NE(s.getItsCurrentMacStep(), pset.getMacStep(0));
    EXPECT_EQ(s.getItsSpindlePrgForBT().getNbSpindleAction(), 2u);

    // The session's own tool parameters decide the jog step, not those given.
    s.getToolParameters().getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    ASSERT_TRUE(s.convertPSet(&pset, &tool, nullptr));
    // The jog action is gone and only the rotation step is left: the setting made on the session
    // counted, although another tool was passed in.
    EXPECT_EQ(s.getItsSpindlePrgForBT().getNbSpindleAction(), 1u);

    // An Id of 0 is refused: the result goes from 1 to -1, so a failed conversion does not leave
    // the earlier success standing. The message names the tightening unit, 3.
    pset.setIId(0);
    EXPECT_FALSE(s.convertPSet(&pset, nullptr, nullptr));
    EXPECT_EQ(s.getTPsetAnalysisResult(), -1);
    EXPECT_TRUE(logs.contains("3 Pset Id <= 0"));
    EXPECT_NE(logs.find("Pset Id <= 0").find("[TU:3]"), std::string::npos);
    // A null PSet is answered with a failure by the conversion and by the analysis loop alike, and
    // is not dereferenced.
    EXPECT_FALSE(s.convertPSet(nullptr, nullptr, nullptr));
    EXPECT_EQ(s.psetAnalysisLoop(nullptr), -1);
}

TEST_F(SessionDownloadTest, EveryDownloadNeedsTheAdapter)
{
    Session& s = makeSession(0);
    Cycle pset;
    makePSet(pset, true);
    AssemblyProcess process;
    IdentifierInfo info;
    RemovableAccessoryForBT accessory;
    UsrInfoBT user;
    UniqueIdentifier guid;
    RhpBinary content;
    CheckReport report;
    // The calls share the arguments above by reference. They have no names, so the traced index is
    // what tells which one failed.
    const std::vector<std::function<int()>> operations = {
        [&] { return s.setPSet(&pset, &runReverse, &tool, nullptr); },
        [&] { return s.setPSetForLunetAdvanced(&pset, &runReverse, &tool, nullptr, &report); },
        [&] { return s.setAP(&process); },
        [&] { return s.setAPinRAM(&process); },
        [&] { return s.setNewTightCode(info); },
        [&] { return s.sendRemovableAcccessoryParameters(&accessory); },
        [&] { return s.sendUsrInfo(&user); },
        [&] { return s.sendCustomizedProtocol(1, &guid, &content); },
    };
    for (size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        logs.clear();
        EXPECT_EQ(operations[i](), 1);
        // The missing adapter is reported once per operation and stops it before any selection is
        // written.
        EXPECT_EQ(logs.count("itsBatteryToolAPIAdapter is NULL"), 1);
    }
    EXPECT_TRUE(device.allCalls().empty());
}

TEST_F(SessionDownloadTest, LocalProgramBuildFailureIsReturnedBetweenItsSelections)
{
    Session& s = makeSession(56);
    Cycle pset;
    makePSet(pset, true);
    // This PSet's step lacks what a local program needs: the builder refuses it.
    Cycle copy(pset);
    // The direct build gets a copy and its own report, so it cannot influence the download that
    // follows. It confirms first that the builder really answers 1 for this PSet.
    CheckReport expectedReport;
    RhpBinary expected;
    ASSERT_EQ(
        s.getItsBatteryToolAPIAdapter()->buildFrameLocalProgram(expected, copy, tool, 3, expectedReport, runReverse),
        1);
    CheckReport report;
    EXPECT_EQ(s.setPSetForLunetAdvanced(&pset, &runReverse, &tool, nullptr, &report), 1);
    // The record is built after the opening selection, so a refused build must still be followed
    // by the closing one. The builder's 1 is what the caller receives.
    EXPECT_EQ(selections(), (std::vector<Bytes>{{0x00, 0x44, 0x00, 0x07}, {0x00, 0x00, 0x00, 0x00}}));
    EXPECT_TRUE(logs.contains("Error while building frame"));
    EXPECT_FALSE(managerLog.contains("Send LocalProgram"));
}

TEST_F(SessionDownloadTest, LocalProgramOnAVersionWithoutIt)
{
    Session& s = makeSession(36);
    Cycle pset;
    makePSet(pset, true);
    CheckReport report;
    // A version without local programs gives 12 and, unlike a refused build, no build error in the
    // log. Both selections are written all the same.
    EXPECT_EQ(s.setPSetForLunetAdvanced(&pset, &runReverse, &tool, nullptr, &report), 12);
    EXPECT_EQ(selections(), (std::vector<Bytes>{{0x00, 0x44, 0x00, 0x07}, {0x00, 0x00, 0x00, 0x00}}));
    EXPECT_FALSE(logs.contains("Error while building frame"));
}

TEST_F(SessionDownloadTest, AssemblyProcessAndItsFailedSelection)
{
    Session& s = makeSession(56);
    AssemblyProcess process;
    process.setUiId(9);
    RhpBinary expected;
    // The outcome of the builder is asked for, not assumed. Either way the two selections must
    // appear; the record and its trace are checked only if there is a frame.
    const bool built = s.getItsBatteryToolAPIAdapter()->buildFrameAP(expected, process);
    EXPECT_EQ(s.setAP(&process), built ? 0 : 1);
    EXPECT_EQ(selections(), (std::vector<Bytes>{{0x00, 0x41, 0x00, 0x09}, {0x00, 0x00, 0x00, 0x00}}));
    if (built) {
        Bytes written = recordWritten("AP");
        written.resize(expected.getLength());
        EXPECT_EQ(written, bytesOfFrame(expected));
        EXPECT_TRUE(managerLog.contains("Send AP, ID=9"));
    }

    // The selection refused on every attempt: no record, but the closing selection is still sent.
    device.clearCalls();
    // Four refusals use up the attempts of the opening selection, and the fifth status, 0, lets
    // the closing one through.
    device.scriptWrites(numberOf("AccessStoredData"), {5, 5, 5, 5, 0});
    EXPECT_EQ(s.setAP(&process), 1);
    EXPECT_TRUE(writesTo("AP").empty());
    // The closing selection is accepted, yet the call returns 1: the success of the last write
    // does not hide the earlier failure.
    EXPECT_EQ(selections().back(), (Bytes{0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(logs.contains("sendAccessStoredData returned status=5"));
}

TEST_F(SessionDownloadTest, RecordsTheInterfaceVersionLacks)
{
    Session& s = makeSession(33);
    AssemblyProcess process;
    // Here 12 comes with a build error in the log, and no selection is written before it.
    EXPECT_EQ(s.setAPinRAM(&process), 12);
    EXPECT_TRUE(logs.contains("Error while building APinRAM frame"));

    UniqueIdentifier guid;
    RhpBinary content;
    logs.clear();
    EXPECT_EQ(s.sendCustomizedProtocol(1, &guid, &content), 12);
    EXPECT_FALSE(logs.contains("Error when writing ref CustomProtocol"));
    // Covers both calls: neither the process nor the protocol caused any exchange with the device.
    EXPECT_TRUE(device.allCalls().empty());
}

// One list of tight codes with the expected outcome. The positions count from 0 and run parallel
// to the codes, so both vectors need the same length.
struct TightCodeCase {
    const char* name;
    int version;
    std::vector<TightCode> codes; // filed under their numbers
    std::vector<uint32_t> positions;
    std::vector<uint8_t> failingWrites; // statuses of the AccessStoredData writes, in order
    int result;
    // Refused attempts are listed too, so an index can appear several times.
    std::vector<uint16_t> selectedIndexes; // tight-code selections, in order
    const char* message;
};

TEST_F(SessionDownloadTest, TightCodesAreSelectedOneByOneThenClosedOnce)
{
    // A code that cannot be stored does not stop the list: code 0 gives 12, code 2 is still
    // selected at index 1, and its success does not replace the 12. A refused selection gives 1.
    // In the last case two writes pass and the next four, all for index 1, are refused.
    const std::vector<TightCodeCase> cases = {
        {"empty list", 42, {}, {}, {}, 0, {}, nullptr},
        {"four slots: 3 stored, 7 not",
         40,
         {tightCode(3, "C3"), tightCode(7, "C7")},
         {2, 6},
         {},
         12,
         {2},
         "API Not handled"},
        {"numbered 0, the next still written",
         42,
         {tightCode(0, "Z"), tightCode(2, "C2")},
         {0, 1},
         {},
         12,
         {1},
         "API Not handled"},
        {"an empty text is skipped", 42, {tightCode(1, ""), tightCode(2, "C2")}, {0, 1}, {}, 0, {1}, nullptr},
        {"second selection refused",
         42,
         {tightCode(1, "C1"), tightCode(2, "C2")},
         {0, 1},
         {0, 0, 5, 5, 5, 5},
         1,
         {0, 1, 1, 1, 1},
         "sendAccessStoredData returned status=5"}, // (the refused one on each attempt)
    };
    for (const TightCodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session& s = makeSession(c.version);
        IdentifierInfo info;
        // The key follows the position and not the code's own number: position 2 is filed under 3.
        // In the case numbered 0 the two differ, as that code is filed under 1.
        IdentifierInfo::TightCodes codes;
        // Filed under the position + 1 the list names.
        for (size_t i = 0; i < c.codes.size(); ++i)
            codes[c.positions[i] + 1] = c.codes[i];
        info.setTightCodes(codes);
        info.setIds(c.positions);
        if (!c.failingWrites.empty())
            device.scriptWrites(numberOf("AccessStoredData"), c.failingWrites);

        EXPECT_EQ(s.setNewTightCode(info), c.result);
        std::vector<uint16_t> selected;
        // Picks the tight-code selections by their second byte, 73, which leaves out the closing
        // one. The index is put together from the last two bytes: 0x00 and 0x02 give 2.
        for (const Bytes& written : selections())
            if (written.size() == 4 && written[1] == 73)
                selected.push_back(static_cast<uint16_t>(written[2] << 8 | written[3]));
        EXPECT_EQ(selected, c.selectedIndexes);
        // Holds for all cases, the empty list and the refused selection included: the last write
        // is the closing selection.
        EXPECT_EQ(selections().back(), (Bytes{0x00, 0x00, 0x00, 0x00}));
        if (c.message != nullptr) {
            EXPECT_TRUE(logs.contains(c.message)) << c.message;
        }
    }
}

TEST_F(SessionDownloadTest, AccessoryStaysSelectedAndUserInfoIsTraced)
{
    Session& s = makeSession(56);
    RemovableAccessoryForBT accessory;
    accessory.setUiID(5);
    RhpBinary expected;
    const bool built = s.getItsBatteryToolAPIAdapter()->buildFrameRemovableAccessoryParameter(expected, accessory);
    EXPECT_EQ(s.sendRemovableAcccessoryParameters(&accessory), built ? 0 : 1);
    // The only selection is the opening one with the accessory's identifier, 5. A closing
    // selection, as the other records have it, would end the access and must not be sent here.
    EXPECT_EQ(selections(), (std::vector<Bytes>{{0x00, 0x46, 0x00, 0x05}}));

    UsrInfoBT info;
    info.setTId(4);
    info.setTStatus(1);
    info.setTSource(2);
    // User information goes straight to its reference in one write, and the trace repeats the
    // three values set above.
    EXPECT_EQ(s.sendUsrInfo(&info), 0);
    EXPECT_TRUE(managerLog.contains("Send user info, id=4, status=1, source=2"));
    EXPECT_EQ(writesTo("UsrInfo").size(), 1u);

    // A null pointer is handled as a failed build: status 1 and a message.
    EXPECT_EQ(s.sendUsrInfo(nullptr), 1);
    EXPECT_TRUE(logs.contains("Error while building UsrInfo frame"));
}

} // namespace
} // namespace sessiondownloadtest
