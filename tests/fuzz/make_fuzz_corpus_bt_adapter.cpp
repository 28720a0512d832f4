// The records of fuzz_bt_adapter's seed corpus (see make_fuzz_corpus.cpp) for the extract kinds that the adapter
// (or the codec behind it) also builds: each kind's record built from a filled object through the adapter of every
// version that has a codec for it, a version kept only where its record differs from the previous version's. Each
// file is the operation byte of the target, the interface version byte and the record. The other seeds of that
// folder (results, curves, counts, markers, tool events and sealed blanks) stay as they are. The kinds that only
// the tool sends are seeded from the records their tests read.
#include "../libKelvo3core/assembly/AssemblyProcessSample.h"
#include "../libKelvo3core/toolframes/LocalProgramFixture.h"
#include "BTAdapterExtracts.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "CorpusWriter.h"

#include "assembly/AssemblyProcess.h"
#include "results/TightCode.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/ToolConfig.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/CommModuleInfo.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolLockBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/ToolParameters.h"

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A named namespace: the corpus writer is built as one unit, and the other writers hold names of their own.
namespace btadaptercorpus {

const char* const kTarget = "bt_adapter";

using Operation = BTAdapterOperation;
using O = BTAdapterOperation;

// Builds four parts from one base, each byte one higher than in the part before: 0x01020304 is
// followed by 0x02030405, 0x03040506 and 0x04050607. The parts therefore differ, and one written
// in another's place shows in the record.
UniqueIdentifier identifier(uint32_t base)
{
    UniqueIdentifier id;
    id.setPart1(base);
    id.setPart2(base + 0x01010101u);
    id.setPart3(base + 0x02020202u);
    id.setPart4(base + 0x03030303u);
    return id;
}

// The filled objects the records are built from.
struct Objects {
    ToolParameters battery = BTSeedModel::batteryTool();
    std::unique_ptr<AssemblyProcess> process = assemblysample::fullProcess();
    APSelectBT apSelect;
    PSetSelectBT psetSelect;
    TightCode code{7};
    TUConfig unit{3, static_cast<TYPE_TU>(2)};
    UsrInfoBT usrInfo;
    MotorParameters motor;
    CommModuleInfo module{};
    ToolLocksBT locks;
    RemovableAccessory accessory;
    RhpBinary protocolData;

    Objects()
    {
        apSelect.setUiId(4);
        *apSelect.getItsUniqueIdentifier() = identifier(0x10203040u);
        psetSelect.setUiId(12);
        psetSelect.setSelectionSource(2);
        *psetSelect.getItsUniqueIdentifier() = identifier(0x50607080u);
        code.setSCode("TC-0007");
        code.setSName("name");
        code.setSComment("comment");
        unit.setBStoreIdentifierInResult(true);
        unit.setBStoreNonTighteningResults(true);
        unit.setTLockOnReject(static_cast<LCK_ON_NOK>(2));
        unit.setTPSetSelectionSource(static_cast<SOURCE_AP>(3));
        unit.setTRunningMode(static_cast<Enum_TU_RUNNING_MODE>(1));
        unit.setTRunReverseMode(static_cast<Enum_RUN_REVERS>(4));
        unit.setUiCurveOkStack(10);
        unit.setUiCurveNokStack(5);
        unit.setCurveEnabled(true);
        // The two bytes of 0x0506 differ, as do those of 0x1234, 0x0203 and 0x0102 below, so a
        // change of byte order shows in the record.
        unit.setUiMaxCurveSamplePoint(0x0506);
        unit.setBWaitAckResult(true);
        TUConfigBT* part = unit.getItsTUConfigBT();
        part->setBSoundEnabled(true);
        part->setTTorqueUnit(static_cast<TORK_UNIT>(5));
        part->setTToolNetworkSenderPower(2);
        part->setTWorkingMode(1);
        part->setUiDisplayMode(0x1234);
        part->setIToolPowerSavingMode(6);
        part->setIToolPowerOffTime(7);
        part->setIToolDisplayStandbyTime(8);
        part->setTLanguage(static_cast<LANG>(9));
        ToolConfig* tool = unit.newItsToolConfig();
        tool->setUiToolId(3);
        tool->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(1));
        tool->setUiTriggerSafetyTimeMs(0x0203);
        usrInfo.setTStatus(3);
        usrInfo.setTSource(1);
        usrInfo.setTId(0x0102);
        usrInfo.setSTxt("Check the joint");
        *usrInfo.getItsUniqueIdentifier() = identifier(0x01020304u);
        motor.setRevision(3);
        motor.setRevisionMinor(2);
        motor.setFullSpeed(100.0);
        module.moduleType = 3;
        module.moduleInfo1 = 0x15;
        // 0x12345 needs 17 bits, so it does not fit a 16-bit field; the other numbers of the
        // module fit in one byte.
        module.moduleInfo2 = 0x12345;
        module.moduleInfo3 = 0x11;
        module.moduleInfo4 = 0x9;
        module.moduleInfo5 = 0x6;
        module.moduleInfo6 = 0x13;
        module.moduleFlag = true;
        module.moduleInfo7 = 0xA5;
        module.moduleInfo8 = 0x0C;
        locks.setLockMode(1);
        for (int32_t lock : {1, 3, 6})
            locks.addItsToolLockBT(new ToolLockBT(static_cast<Enum_Tool_Lock>(lock), 1));
        accessory.setUniqueIdentifier(identifier(0x11111111u));
        accessory.setUiID(0x10203);
        accessory.setSDescription("Angle head");
        accessory.setRGearRatio(2.5);
        accessory.setRMaxInputTorque(120.0);
        accessory.setBInverter(true);
        const uint8_t data[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
        protocolData = RhpBinary(data, sizeof data);
    }
};

// One way to fill one kind of record. The pair of operation and what has to be unique in the
// table, since both go into the file name with the version: the torque and angle rows of
// LocalProgram share an operation and would otherwise overwrite each other.
struct Build {
    Operation operation;
    const char* what;
    // The records of the version's adapter (empty when it has no codec for the kind or the codec refused).
    std::function<std::vector<RhpBinary>(BatteryToolAPIAdapter&, Objects&)> records;
};

// Turns a codec's answer into a list of one record or none. The record has to be taken by
// reference: the rows fill it in the first argument of the same call, and C++ does not fix the
// order in which arguments are evaluated. Bound by reference, it is copied only in the body, after
// the codec has run; by value, the copy could be made while it is still empty.
std::vector<RhpBinary> one(bool built, const RhpBinary& record)
{
    return built ? std::vector<RhpBinary>{record} : std::vector<RhpBinary>{};
}

// Builds the program for one stop kind, which the rows name torque for 0 and angle for 1. The
// fixture is made anew for each call, so one version's build does not work on a program that
// another has handled. The flag picks the overload with the run-reverse argument. Any status but 0
// gives no record.
std::vector<RhpBinary> localProgram(BatteryToolAPIAdapter& adapter, int32_t stopKind, bool withRunReverse)
{
    LocalProgramFixture program(stopKind);
    RhpBinary record;
    const int32_t status = withRunReverse
                               ? adapter.buildFrameLocalProgram(record, *program.program, program.tool,
                                                                LocalProgramFixture::kSpindle, program.report,
                                                                program.runReverse)
                               : adapter.buildFrameLocalProgram(record, *program.program, program.tool,
                                                                LocalProgramFixture::kSpindle, program.report);
    return one(status == 0, record);
}

// The codecs answer in two ways: some return true when they have built a record, others return a
// status where 0 is success. Rows of the second sort compare with 0 before calling one. Passed
// bare, status 0 would turn into false and drop a good record, while an error status would count
// as success.
const Build kBuilds[] = {
    {O::LocalProgram, "torque", [](BatteryToolAPIAdapter& a, Objects&) { return localProgram(a, 0, false); }},
    {O::LocalProgram, "angle", [](BatteryToolAPIAdapter& a, Objects&) { return localProgram(a, 1, false); }},
    {O::LocalProgramWithRunReverse, "torque",
     [](BatteryToolAPIAdapter& a, Objects&) { return localProgram(a, 0, true); }},
    {O::LocalProgramWithRunReverse, "angle",
     [](BatteryToolAPIAdapter& a, Objects&) { return localProgram(a, 1, true); }},
    {O::AP, "full",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameAP(r, *o.process), r);
     }},
    {O::APInRAM, "full",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameAPInRAM(r, *o.process) == 0, r);
     }},
    {O::APStatus, "filled",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameAPStatus(r, 0x0101, identifier(0x0A0B0C0Du), 0x0202, 0x0303, 0x0404, 0x0505) == 0, r);
     }},
    {O::APSelect, "filled",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameAPSelect(r, o.apSelect), r);
     }},
    {O::PSetSelect, "filled",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFramePSetSelect(r, o.psetSelect), r);
     }},
    {O::TightCode, "filled",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameTightCode(r, o.code) == 0, r);
     }},
    {O::RemoteControlPsetLoad, "pset5",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameRemoteControlPsetLoad(r, 5) == 0, r);
     }},
    {O::TUConfig, "battery_unit",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameTUConfig(r, o.unit), r);
     }},
    {O::UsrInfo, "message",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameUsrInfo(r, o.usrInfo), r);
     }},
    {O::MotorParameters, "filled",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameMotorParameters(r, o.motor, o.battery), r);
     }},
    {O::ToolType, "flags",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         // Neighbouring flags alternate between true and false, so two adjacent ones that change
         // places alter the record.
         return one(a.buildFrameToolType(r, 4, 7, true, false, true, false, true), r);
     }},
    {O::ToolMaxTorque, "filled",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameToolMaxTorque(r, false, 25.5, 30.0, 12.25, 8.0), r);
     }},
    {O::ToolMaxTorquePulse, "filled",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameToolMaxTorque(r, true, 25.5, 30.0, 12.25, 8.0), r);
     }},
    {O::ToolMinTorque, "filled",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameToolMinTorque(r, 1.5, 2.25), r);
     }},
    {O::ToolMaxAcceleration, "filled",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameToolMaxAcceleration(r, 1000, 2000, 3000, 4000), r);
     }},
    {O::TorqueFilterFrequency, "filled",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameTorqueFilterFrequency(r, 250, 500), r);
     }},
    {O::CommModule, "filled",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameCommModule(r, o.module), r);
     }},
    {O::ToolLocks, "three_locks",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         OMList<RhpBinary> records;
         std::vector<RhpBinary> out;
         if (a.buildFrameToolLocks(records, o.locks))
             for (const RhpBinary& record : records)
                 out.push_back(record);
         return out;
     }},
    {O::RemovableAccessory, "angle_head",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameRemovableAccessoryParameter(r, o.accessory), r);
     }},
    {O::CustomizedProtocolInfo, "filled",
     [](BatteryToolAPIAdapter& a, Objects& o) {
         RhpBinary r;
         return one(a.buildFrameCustomizedProtocolInfo(r, identifier(0x21222324u), 3, o.protocolData) == 0, r);
     }},
    {O::SAPProtocol, "request",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameSAPProtocol(r), r);
     }},
    {O::DisplayButtonsStatus, "request",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameDisplayButtonsStatus(r) == 0, r);
     }},
    {O::APListGUID, "guid",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameAPListGUID(r, identifier(0x31323334u)) == 0, r);
     }},
    {O::LocalProgramListGUID, "guid",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameLocalProgramListGUID(r, identifier(0x41424344u)) == 0, r);
     }},
    {O::PSetListGUID, "guid",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFramePSetListGUID(r, identifier(0x51525354u)) == 0, r);
     }},
    {O::RAListGUID, "guid",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameRAListGUID(r, identifier(0x61626364u)) == 0, r);
     }},
    {O::WirelessMode, "standalone",
     [](BatteryToolAPIAdapter& a, Objects&) {
         RhpBinary r;
         return one(a.buildFrameWirelessMode(r, true), r);
     }},
};

// Kinds that the tool only sends: the records their tests read, with the version that first reads them. Each
// must read with status 0 through the adapter of its version (sealed first where marked).
struct Golden {
    Operation operation;
    uint8_t version;
    const char* what;
    std::vector<uint8_t> record;
    bool sealed = false;
};

// Builds count slots of slotSize bytes, zeroed except for those in used. Slots are numbered from 0
// and must stay below count, while the row names count from 1: slots_1_3 uses slots 0 and 2. The
// slot size must be 16 for an identifier alone or at least 24 with a date, because 8 date bytes
// follow the 16 identifier bytes.
std::vector<uint8_t> slots(uint32_t slotSize, std::initializer_list<uint32_t> used, uint32_t count)
{
    std::vector<uint8_t> record(slotSize * count, 0);
    for (uint32_t slot : used) {
        // The high hexadecimal digit tells the slot and the low one the byte: slot 0 holds 10 to
        // 1F and slot 2 holds 30 to 3F.
        for (uint32_t b = 0; b < 16; ++b)
            record[slot * slotSize + b] = static_cast<uint8_t>(0x10 * (slot + 1) + b);
        if (slotSize > 16) {
            // The version date in BCD: 15/03/2021 10:30:00.
            const uint8_t date[] = {0x20, 0x21, 0x03, 0x15, 0x10, 0x30, 0x00, 0x00};
            // With slots of 24 bytes, the date of slot 2 starts at 2 * 24 + 16 = 64 and ends at
            // byte 71, the last of the slot.
            std::copy(std::begin(date), std::end(date), record.begin() + slot * slotSize + 16);
        }
    }
    return record;
}

// Eight pairs of bytes: 00 01 up to 00 07, then FF 08. Read as signed 16-bit words with the high
// byte first, they are 1 to 7 and -248, so the last one tests the sign.
std::vector<uint8_t> adcWords()
{
    std::vector<uint8_t> record;
    for (uint8_t word = 1; word <= 8; ++word) {
        record.push_back(word == 8 ? 0xFF : 0x00);
        record.push_back(word);
    }
    return record;
}

// A head of 76 bytes, FF wherever nothing is set. Bytes 26 and 27 hold 00 07 and the description
// fills bytes 28 to 53. Its 26 characters are copied without the terminating zero, so byte 54
// stays FF; a text of another length needs the 26 changed with it.
std::vector<uint8_t> psetHead()
{
    std::vector<uint8_t> head(76, 0xFF);
    const char description[] = "Wheel nut stage 12 with a ";
    std::copy(description, description + 26, head.begin() + 28);
    head[26] = 0x00;
    head[27] = 0x07;
    return head;
}

// Four leading bytes, then eight characters, the same number as the fourth byte, 0x08, and two
// zero bytes at the end: 14 bytes in all. The row that uses this record is marked as sealed, so
// btAdapterCorpus seals it before reading and writing it.
std::vector<uint8_t> identifierRecord()
{
    std::vector<uint8_t> record = {0x00, 0x00, 0x01, 0x08, 'V', 'I', 'N', '-', '4', '2', '0', '7'};
    record.resize(record.size() + 2, 0x00);
    return record;
}

// An operation may appear again with another version: TighteningCounter has a four-byte record at
// 32 and an eight-byte one at 40. The version in the file name keeps the two seeds apart.
const Golden kGolden[] = {
    {O::TighteningCounter, 32, "counter", {0xFF, 0xFF, 0xFF, 0xFE}},
    {O::TighteningCounter, 40, "counter", {0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2A}},
    {O::BatteryInfos, 49, "infos", {0x02, 0x05, 0x81, 0x07, 0xAA, 0xBB}},
    {O::TuningStatus, 33, "status", {0x00, 0x00, 0x01, 0x02}},
    {O::GyroCalibrationStatus, 57, "status", {0x00, 0x00, 0x01, 0x02}},
    {O::ToolEventCounters, 42, "two_counters", {0xFC, 0x03, 0xAB, 0xCD, 0x00, 0x00}},
    {O::ToolEventCounters, 46, "three_counters", {0xFF, 0x00, 0xFF, 0xFE, 0x80, 0x00, 0x12, 0x34}},
    {O::ToolContext, 32, "context", {0xAA, 0xBB, 0x05, 0x07, 0xCC, 0xDD}},
    {O::ADCDriver3, 32, "readings", adcWords()},
    {O::PSetList, 32, "slots_1_3", slots(24, {0, 2}, 4)},
    {O::APList, 32, "slots_1_2", slots(16, {0, 1}, 3)},
    {O::PsetInfos, 32, "head", psetHead()},
    {O::Identifier, 35, "scanned", identifierRecord(), true},
};

// The length is passed along so that zero bytes inside the record are kept; without it the string
// would end at the first one.
std::string bytesOf(const RhpBinary& record)
{
    return std::string(reinterpret_cast<const char*>(record.getData()), record.getLength());
}

} // namespace btadaptercorpus

// Writes two groups of seeds with one layout, operation byte, version byte and record: first those
// built by the adapters, then the golden ones. A problem is printed and counted in
// corpus::failures, and the loops go on.
void btAdapterCorpus()
{
    // Every version where some codec changes.
    std::set<uint32_t> versions;
    // The set keeps each first version once and in ascending order. The order matters below, where
    // a version's records are compared with those kept from an earlier one.
    for (size_t i = 0; i < BatteryToolAPIAdapter::selectionRowCount(); ++i)
        versions.insert(BatteryToolAPIAdapter::selectionRows()[i].firstVersion);
    // One set of objects serves every row and version and is passed by non-const reference, so a
    // row that changed it would also change the records built after it.
    btadaptercorpus::Objects objects;
    for (const btadaptercorpus::Build& build : btadaptercorpus::kBuilds) {
        std::vector<std::string> previous;
        bool any = false;
        for (uint32_t version : versions) {
            BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(version));
            std::vector<std::string> records;
            for (const RhpBinary& record : build.records(adapter, objects))
                if (!record.isEmpty())
                    records.push_back(btadaptercorpus::bytesOf(record));
            // Only changes are written. If versions 32 and 33 give A and 40 gives B, files appear
            // for 32 and 40. A version that builds nothing is skipped without clearing previous,
            // so the same records after such a gap are not written twice. The comparison is with
            // the last kept records only: A, B, A gives three files.
            if (records.empty() || records == previous)
                continue;
            previous = records;
            any = true;
            for (size_t i = 0; i < records.size(); ++i) {
                std::string bytes;
                bytes.push_back(static_cast<char>(static_cast<uint8_t>(build.operation)));
                // The cast keeps only the low byte of the version while the file name has the
                // whole number, so the two agree for versions up to 255.
                bytes.push_back(static_cast<char>(version));
                bytes += records[i];
                std::string file = "built_op" + std::to_string(static_cast<int>(build.operation)) + "_v"
                                   + std::to_string(version) + "_" + build.what;
                if (records.size() > 1)
                    file += "_" + std::to_string(i);
                corpus::writeFile(btadaptercorpus::kTarget, file, bytes.data(), bytes.size());
            }
        }
        // A row that no version can build would otherwise leave its kind without a seed unnoticed;
        // counted as a failure, it makes main return 1.
        if (!any) {
            std::fprintf(stderr, "no version builds op %d (%s)\n", static_cast<int>(build.operation), build.what);
            ++corpus::failures;
        }
    }
    ToolParameters tool = BTSeedModel::batteryTool();
    for (const btadaptercorpus::Golden& golden : btadaptercorpus::kGolden) {
        // A copy, because the table is const and sealing changes the bytes; the same sealed bytes
        // are then read and written.
        std::vector<uint8_t> record = golden.record;
        if (golden.sealed)
            BTRecordWriter::seal(record);
        BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(golden.version));
        const int32_t status = BTAdapterExtracts::run(
            adapter, golden.operation, RhpBinary(record.data(), static_cast<uint32_t>(record.size())), tool);
        // A golden record that fails to read is still written to its file; the failure shows in
        // the message and in the exit code.
        if (status != 0) {
            std::fprintf(stderr, "golden op %d (%s) reads with status %d\n", static_cast<int>(golden.operation),
                         golden.what, status);
            ++corpus::failures;
        }
        std::string bytes;
        bytes.push_back(static_cast<char>(static_cast<uint8_t>(golden.operation)));
        bytes.push_back(static_cast<char>(golden.version));
        bytes.append(record.begin(), record.end());
        corpus::writeFile(btadaptercorpus::kTarget,
                          "golden_op" + std::to_string(static_cast<int>(golden.operation)) + "_v"
                              + std::to_string(golden.version) + "_" + golden.what,
                          bytes.data(), bytes.size());
    }
}
