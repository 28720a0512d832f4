#include "batterytool/BatteryToolManagerTextCommands.h"

#include "batterytool/BTManagerScannedIdentifier.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/OctetData.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/APListBT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolLocksBT.h"

#include <cstdlib>
#include <string>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

using Words = BatteryToolManagerTextCommands::Words;
using Manager = BatteryToolTarnDeviceManager;

// The manager's lock and session, for the handlers.
class BatteryToolManagerTextCommandsAccess {
public:
    static OMProtected& lock(Manager& manager) { return manager.managerLock; }
    static BatteryToolManagerTarnSession* session(Manager& manager) { return manager.itsBatteryToolManagerTarnSession; }
    // Under the lock, like the manager's other marks.
    static void setEnduranceMode(Manager& manager, bool enabled)
    {
        ScopeOMProtected guard(&manager.managerLock);
        guard.lock();
        manager.itsModes.setMbEnduranceMode(enabled);
    }
};

namespace {

using Access = BatteryToolManagerTextCommandsAccess;

const char* const noTool = "No tool connected";
const char* const badCount = "Bad number of parameters";

OMString text(const std::string& value)
{
    return OMString(value);
}

std::string num(long long value)
{
    return std::to_string(value);
}

int number(const Words& words, std::size_t index)
{
    return std::atoi(words[index].c_str());
}

bool isTrue(const OMString& word)
{
    return word.str() == "1" || word.str() == "true";
}

// Runs body with the lock held and the session present; "No tool connected" otherwise.
template <typename Body>
OMString locked(Manager& manager, Body body, const char* missing = noTool)
{
    ScopeOMProtected guard(&Access::lock(manager));
    guard.lock();
    BatteryToolManagerTarnSession* session = Access::session(manager);
    if (session == nullptr)
        return missing;
    return body(*session);
}

// The same without holding the lock beyond the session test: the body calls manager operations that take it.
template <typename Body>
OMString unlocked(Manager& manager, Body body, const char* missing = noTool)
{
    if (manager.getItsBatteryToolManagerTarnSession() == nullptr)
        return missing;
    return body();
}

// The tool's "ResultCount" item: results in bytes 0 and 1, curves in bytes 2 and 3, least significant byte first.
bool readResultCounts(BatteryToolManagerTarnSession& session, uint32_t& results, uint32_t& curves)
{
    OctetData data;
    if (!session.readAlpReference("ResultCount", data, 0, 4) || data.getLength() < 4)
        return false;
    const uint8_t* bytes = data.getData();
    results = static_cast<uint32_t>(bytes[0] | (bytes[1] << 8));
    curves = static_cast<uint32_t>(bytes[2] | (bytes[3] << 8));
    return true;
}

OMString readResultCount(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        uint32_t results = 0, curves = 0;
        if (!readResultCounts(session, results, curves))
            return text("Read ResultCount returns error !");
        return text("Read ResultCount returns : nbResult = " + num(results)
                    + "\nRead ResultCount returns :  nbCurve = " + num(curves));
    });
}

// The result and curve bits of the tool mutex are held around the flush; a mutex word that cannot be read is
// taken as 0, so the flush ends with both bits clear.
OMString flushResult(Manager& manager, const Words&)
{
    return locked(manager, [&manager](BatteryToolManagerTarnSession& session) {
        uint32_t results = 0, curves = 0;
        if (!readResultCounts(session, results, curves))
            return text("Read ResultCount returns error !");
        uint32_t mutex = 0;
        if (manager.getToolMutex(mutex) != 0)
            mutex = 0;
        manager.setToolMutex(static_cast<uint16_t>(mutex | 0x6));
        const int flushed = session.flushAllResult(static_cast<uint16_t>(results));
        manager.setToolMutex(static_cast<uint16_t>(mutex & ~0x6u));
        return text(flushed != 0 ? "Flush All Result returns error !" : "Flush All Result done !");
    });
}

OMString readToolLock(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        ToolLocksBT locks;
        if (session.readToolLock(locks) != 0)
            return text("Read ToolLock returns error !");
        return text("Read ToolLock returns : nb tool locks : " + num(locks.getNbToolLocks()));
    });
}

OMString readToolMutex(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        uint32_t word = 0;
        if (session.getToolMutex(word) != 0)
            return text("Read ToolMutex returns error !");
        std::string answer = "Read ToolMutex returns : \n ";
        if ((word & 0x1) != 0)
            answer += " - TOOLMUTEX_PG \n ";
        if ((word & 0x2) != 0)
            answer += " - TOOLMUTEX_RESULT \n ";
        if ((word & 0x4) != 0)
            answer += " - TOOLMUTEX_CURVE \n ";
        if (word == 0)
            answer += " - no TOOLMUTEX detected \n ";
        return text(answer);
    });
}

OMString readSelectedPset(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        PSetSelectBT selection;
        if (session.readSelectedPset(selection) != 0)
            return text("Read SelectedPset returns error !");
        return text("Read SelectedPset returns uiId : " + num(selection.getUiId()));
    });
}

OMString selectPSet(Manager& manager, const Words& words)
{
    if (words.size() != 2)
        return badCount;
    const int id = number(words, 1);
    return locked(manager, [id](BatteryToolManagerTarnSession& session) {
        PSetSelectBT selection;
        selection.setUiId(static_cast<uint32_t>(id));
        selection.setSelectionSource(1);
        if (session.selectPSet(&selection) != 0)
            return text("Select PSet returns error !");
        return text("Select PSet returns Done uiId = " + num(id));
    });
}

OMString selectAP(Manager& manager, const Words& words)
{
    if (words.size() != 2)
        return badCount;
    const int id = number(words, 1);
    return locked(manager, [id](BatteryToolManagerTarnSession& session) {
        APSelectBT selection;
        selection.setUiId(static_cast<uint32_t>(id));
        if (session.selectAP(&selection) != 0)
            return text("Select AP returns error !");
        return text("Select AP returns Done uiId = " + num(id));
    });
}

OMString deletePset(Manager& manager, const Words& words)
{
    if (words.size() != 2)
        return badCount;
    return locked(manager, [&words](BatteryToolManagerTarnSession& session) {
        if (session.deletePSet(static_cast<RhpPositive>(number(words, 1))) != 0)
            return text("Delete PSet return error !");
        return text("PSet " + words[1].str() + " deleted");
    });
}

OMString deleteAP(Manager& manager, const Words& words)
{
    if (words.size() != 2)
        return badCount;
    return locked(manager, [&words](BatteryToolManagerTarnSession& session) {
        if (session.deleteAP(static_cast<RhpPositive>(number(words, 1))) != 0)
            return text("Delete AP return error !");
        return text("AP " + words[1].str() + " deleted");
    });
}

OMString readTraces(Manager& manager, const Words&)
{
    return locked(
        manager,
        [](BatteryToolManagerTarnSession& session) {
            OMString answer;
            if (session.readTraces(&answer) != 0)
                answer += "readTraces returned error\n";
            return answer;
        },
        "No tool connected\n");
}

OMString batteryTypeText(RhpPositive type)
{
    switch (type) {
    case 0:
        return "Type <Unknown> ";
    case 1:
        return "Type <18V> ";
    case 2:
        return "Type <36V> ";
    default:
        return "Type <ERROR> ";
    }
}

OMString readBatInfos(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        RhpPositive type = 3, version = 3, charge = 0, health = 0;
        if (session.readBatteryInfos(type, version, charge, health) != 0)
            return text("Read battery infos returns error !");
        const std::string versionText = version <= 2 ? "Version <" + num(version) + "> " : "Version <ERROR> ";
        return text("Read battery infos returns " + batteryTypeText(type).str() + versionText + "SOC <" + num(charge)
                    + "> " + "SOH <" + num(health) + "> ");
    });
}

OMString readBatSerial(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        OMString serial;
        if (session.readBatterySerialNumber(serial) != 0)
            return text("Read battery serial returns error !");
        return "Read battery serial number returns " + serial;
    });
}

OMString readBatLevel(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        uint32_t level = 0;
        if (session.getBatteryLevel(level) != 0)
            return text("Read battery level returns error !");
        return text("Read battery level returns: " + num(level) + " %");
    });
}

// The CRC error tests: the manager's count always (the next tool takes it), the session's when there is one.
OMString crcTest(Manager& manager, const Words& words, bool curves)
{
    if (words.size() != 2)
        return badCount;
    const uint32_t count = static_cast<uint32_t>(number(words, 1));
    ScopeOMProtected guard(&Access::lock(manager));
    guard.lock();
    if (curves)
        manager.setMuiTestCrcCurveCount(count);
    else
        manager.setMuiTestCrcResultCount(count);
    BatteryToolManagerTarnSession* session = Access::session(manager);
    if (session == nullptr)
        return noTool;
    if (curves)
        session->setUiSimulatedCurveCrcErrors(count);
    else
        session->setUiSimulatedResultCrcErrors(count);
    const std::string kind = curves ? "curve" : "result";
    if (count == 0)
        return text("test <crc " + kind + " error> disabled");
    return text("test <crc " + kind + " error> enabled for next " + num(count) + " " + kind + "s");
}

OMString testCrcCurve(Manager& manager, const Words& words)
{
    return crcTest(manager, words, true);
}

OMString testCrcResult(Manager& manager, const Words& words)
{
    return crcTest(manager, words, false);
}

OMString maxReadSize(Manager& manager, const Words& words)
{
    BatteryToolManagerTarnSession* session = manager.getItsBatteryToolManagerTarnSession();
    if (session == nullptr)
        return noTool;
    if (words.size() != 2)
        return badCount;
    session->setUiMaxReadSize(static_cast<uint32_t>(number(words, 1)));
    return "Set ALP reference max read size";
}

// The list GUID of a type: 0 AP, 1 PSet, 2 removable accessories, 3 local programs.
OMString getListGUID(Manager& manager, const Words& words)
{
    return unlocked(manager, [&]() {
        if (words.size() != 2)
            return text(badCount);
        UniqueIdentifier identifier;
        int result = 0;
        switch (number(words, 1)) {
        case 0:
            result = manager.getAPListGUID(identifier);
            break;
        case 1:
            result = manager.getPSetListGUID(identifier);
            break;
        case 2:
            result = manager.getRAListGUID(identifier);
            break;
        case 3:
            result = manager.getLocalProgramListGUID(identifier);
            break;
        default:
            return text("Unknown type");
        }
        if (result != 0)
            return text("Command Error");
        return identifier.getUUIDStringForceFormat(1);
    });
}

// 32 hexadecimal digits as four words; any other length gives the null identifier.
UniqueIdentifier identifierFromText(const std::string& digits)
{
    UniqueIdentifier identifier;
    if (digits.size() != 32)
        return identifier;
    uint32_t parts[4];
    for (int i = 0; i < 4; ++i)
        parts[i] = static_cast<uint32_t>(
            std::strtoul(digits.substr(static_cast<std::size_t>(i) * 8, 8).c_str(), nullptr, 16));
    identifier.setPart1(parts[0]);
    identifier.setPart2(parts[1]);
    identifier.setPart3(parts[2]);
    identifier.setPart4(parts[3]);
    return identifier;
}

OMString setListGUID(Manager& manager, const Words& words)
{
    return unlocked(manager, [&]() {
        if (words.size() != 3)
            return text(badCount);
        UniqueIdentifier identifier = identifierFromText(words[2].str());
        int result = 0;
        switch (number(words, 1)) {
        case 0:
            result = manager.setAPListGUID(&identifier);
            break;
        case 1:
            result = manager.setPSetListGUID(&identifier);
            break;
        case 2:
            result = manager.setRAListGUID(&identifier);
            break;
        case 3:
            result = manager.setLocalProgramListGUID(&identifier);
            break;
        default:
            return text("Unknown type");
        }
        return text(result == 0 ? "Command Success" : "Command Error");
    });
}

OMString selectPSetInCalibMode(Manager& manager, const Words& words)
{
    if (words.size() != 2)
        return badCount;
    const int id = number(words, 1);
    return locked(manager, [id](BatteryToolManagerTarnSession& session) {
        if (session.LoadPsetInCalibrationMode(static_cast<RhpPositive>(id)) != 0)
            return text("Load Pset In Calibration Mode  returns error !");
        return text("Load Pset In Calibration Mode returns Done uiId = " + num(id));
    });
}

OMString setWirelessMode(Manager& manager, const Words& words)
{
    if (words.size() != 2)
        return badCount;
    const bool standalone = isTrue(words[1]);
    return unlocked(manager, [&]() {
        if (manager.setWirelessMode(standalone) != 0)
            return text("setWirelessMode returns error");
        return text(standalone ? "Standalone Mode enabled" : "Wireless Mode enabled (default value)");
    });
}

OMString getWirelessMode(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        bool standalone = false;
        if (session.getWirelessMode(standalone) != 0)
            return text("getWirelessMode returns error");
        return text(standalone ? "Standalone Mode" : "Wireless Mode");
    });
}

OMString setTorqueCheck(Manager& manager, const Words&)
{
    return locked(manager, [&manager](BatteryToolManagerTarnSession&) {
        const int result = manager.setTorqueCheck(1, 0, 0, 7);
        return text("torque check return " + num(static_cast<uint8_t>(result)));
    });
}

OMString setToolProtection(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        return text(session.setToolProtection() == 0 ? "Set Tool Protection OK !" : "Error in Set Tool Protection !");
    });
}

OMString readToolProtection(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        return text(session.checkToolProtection() == 0 ? "Read Tool Protection : protection found"
                                                       : "Read Tool Protection : protection NOT found");
    });
}

OMString setMaxGicLength(Manager& manager, const Words& words)
{
    if (words.size() != 2)
        return badCount;
    const int length = number(words, 1);
    return unlocked(manager, [&]() {
        const int result = manager.setMaxGicLength(static_cast<uint16_t>(length));
        const bool allowed = length == 4 || length == 8 || length == 16 || length == 32 || length == 64 || length == 128
                             || length == 254;
        return text(result == 0 && allowed ? "setMaxGicLength done" : "setMaxGicLength returns error");
    });
}

OMString getMaxGicLength(Manager& manager, const Words&)
{
    return unlocked(
        manager,
        [&]() {
            uint32_t length = 0;
            if (manager.getMaxGicLength(length) != 0)
                return text("getMaxGicLength returns error \n");
            return text("Value of GIC length: " + num(length) + "\n");
        },
        "No tool connected\n");
}

OMString getCurrentGicLength(Manager& manager, const Words&)
{
    return unlocked(
        manager,
        [&]() {
            uint32_t length = 0;
            if (manager.getCurrentGicLength(length) != 0)
                return text("getCurrentGicLength returns error \n");
            return text("Value of GIC length: " + num(2LL * length) + "\n");
        },
        "No tool connected\n");
}

OMString readTransducerTorque(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        RhpPositive raw = 0, zero = 0;
        if (session.readTransducerTorque(raw, zero) != 0)
            return text("Read Transducter Torque RAW and Zero Point returns error !");
        return text("Read Transducter Torque RAW and Zero Point returns: " + num(raw) + "and  " + num(zero) + " ");
    });
}

OMString statusAfterMotorTuning(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        OMString status;
        if (session.getStatusAfterMotorTuning(status) != 0)
            return text("Status After Motor Tuning returns error !");
        return "Status After Motor Tuning returns: " + status;
    });
}

OMString declareUWBTracker(Manager& manager, const Words& words)
{
    BatteryToolManagerTarnSession* session = manager.getItsBatteryToolManagerTarnSession();
    if (session == nullptr)
        return noTool;
    if (words.size() != 2)
        return badCount;
    const bool declared = number(words, 1) != 0;
    session->writeToolParameter(static_cast<Enum_DeviceParameterId>(10050), declared ? "true" : "false");
    return declared ? "UWB Tracker declared" : "UWB Tracker not declared";
}

OMString activeTM(Manager& manager, const Words& words)
{
    if (words.size() < 2)
        return "invalid number of parameters!";
    const bool active = words[1].str() == "true";
    if (manager.setupRelations(active) != 1)
        return "TimeMeasurementMgr is NULL";
    return active ? " Time measures active.\nRemember to execute 'TimeMeasurementMgr atm' command."
                  : " Time measures inactive.\nRemember to execute 'TimeMeasurementMgr dtm' command.";
}

OMString dt(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) { return session.getToolParameters().dump(); });
}

OMString getAPList(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        APListBT list;
        session.getAPList(list);
        std::string answer = "AP list size : " + num(list.getNbAPs()) + "\n";
        for (OMIterator<APListIdsBT*> entry = list.getItsAPListIdsBT(); entry.isValid(); ++entry)
            answer += "AP " + num((*entry)->getUiId())
                      + " GUID = " + (*entry)->getItsUniqueIdentifier()->getUUIDStringForceFormat(1).str() + "\n";
        return text(answer);
    });
}

// The date of each program in the full form ("yyyy-mm-dd:hh:mm:ss").
OMString getPSetList(Manager& manager, const Words&)
{
    return locked(manager, [](BatteryToolManagerTarnSession& session) {
        PSetListBT list;
        session.getPSetList(list);
        std::string answer = "PSet list size : " + num(list.getNbPSets()) + "\n";
        for (OMIterator<PSetListIdsBT*> entry = list.getItsPSetListIdsBT(); entry.isValid(); ++entry)
            answer += "PSet " + num((*entry)->getUiId())
                      + " GUID = " + (*entry)->getItsUniqueIdentifier()->getUUIDStringForceFormat(1).str()
                      + " DateVersion = " + (*entry)->getTDateVersion()->toString(0).str() + "\n";
        return text(answer);
    });
}

OMString logListing(Manager& manager, const Words&)
{
    return manager.getLogListing();
}

OMString readComErr(Manager& manager, const Words&)
{
    return manager.getCommErrorReport();
}

OMString resetComErr(Manager& manager, const Words&)
{
    manager.resetCommErrors();
    return "Communication error reseted !";
}

// Without its word the command changes nothing and answers the count text.
OMString endurancyMode(Manager& manager, const Words& words)
{
    if (words.size() < 2)
        return badCount;
    const bool enabled = isTrue(words[1]);
    Access::setEnduranceMode(manager, enabled);
    if (manager.activateLegacyMode(enabled) != 0)
        return "Error during activation of endurancy mode !";
    return "Activate endurancy mode";
}

// Without its word (after the session test) the command enters nothing and answers the count text.
OMString maintenanceEntry(Manager& manager, const Words& words, bool fullMaintenance)
{
    return locked(manager, [&](BatteryToolManagerTarnSession&) {
        if (words.size() < 2)
            return text(badCount);
        const OMList<uint32_t> options = BatteryToolManagerTextCommands::maintenanceOptions(words[1]);
        if (manager.enterMaintenanceMode(options, true, fullMaintenance) != 0)
            return text("Error during enter in maintenance mode !");
        return text("Enter in maintenance mode");
    });
}

OMString enterMaintenanceModeCommand(Manager& manager, const Words& words)
{
    return maintenanceEntry(manager, words, false);
}

OMString exitMaintenanceMode(Manager& manager, const Words&)
{
    return locked(manager, [&manager](BatteryToolManagerTarnSession&) {
        if (manager.exitMaintenanceMode() != 0)
            return text("Error during exit maintenance mode !");
        return text("Exit maintenance mode");
    });
}

// The identifier reaches the session as its scan engine's notification would; the answer is empty. Without its
// word (after the session test) nothing is handed over and the count text answers.
OMString generateBarcode(Manager& manager, const Words& words)
{
    return locked(manager, [&words](BatteryToolManagerTarnSession& session) {
        if (words.size() < 2)
            return text(badCount);
        std::vector<uint16_t> pushed = BTManagerScannedIdentifier::words(words[1]);
        session.subscriptionCallback(BTManagerScannedIdentifier::reference, pushed.data(),
                                     static_cast<uint16_t>(pushed.size()));
        return OMString();
    });
}

// In the order of the help text.
const BatteryToolManagerTextCommands::Row commandRows[] = {
    {"statusAfterMotorTuning",
     "statusAfterMotorTuning \t\t - Ref 19 & 22 : to get the status after a 'motor tuning' operation on Battery "
     "Tools\n",
     statusAfterMotorTuning},
    {"readTransducerTorque", "readTransducerTorque            - Ref ALP 36 : Torque\n", readTransducerTorque},
    {"dt", "dt                              - display all tool parameters\n", dt},
    {"flushResult", "flushResult                     - flush results \n", flushResult},
    {"readResultCount", "readResultCount                 - read result count (curve & result) \n", readResultCount},
    {"readToolLock", "readToolLock                    - read tool lock \n", readToolLock},
    {"readToolMutex", "readToolMutex                   - read tool mutex \n", readToolMutex},
    {"readToolProtection", "readToolProtection              - read tool protection \n", readToolProtection},
    {"setToolProtection", "setToolProtection               - set tool protection \n", setToolProtection},
    {"readSelectedPset", "readSelectedPset                - read PSet selected \n", readSelectedPset},
    {"selectPSet", "selectPSet [id]                 - select PSet (PSet Id) \n", selectPSet},
    {"selectAP", "selectAP [id]                   - select AP (AP Id)\n", selectAP},
    {"getAPList", "getAPList                       - read AP List stored in tool \n", getAPList},
    {"getPSetList", "getPSetList                     - read PSet List stored in tool \n", getPSetList},
    {"deletePset", "deletePset [id]                 - delete PSet stored in tool (PSet Id) \n", deletePset},
    {"deleteAP", "deleteAP [id]                   - delete AP stored in tool (PSet Id) \n", deleteAP},
    {"readTraces", "readTraces                      - read traces stored in tool \n", readTraces},
    {"log", "log                             - display log of last communication events \n", logListing},
    {"testCrcCurve", "testCrcCurve [nb]               - generate CRC curve error for next [nb] curves (#12964)\n",
     testCrcCurve},
    {"testCrcResult", "testCrcResult [nb]              - generate CRC result error for next [nb] results (#17781)\n",
     testCrcResult},
    {"readBatInfos", "readBatInfos                    - read battery type, version, SOC and SOH\n", readBatInfos},
    {"readBatSerial", "readBatSerial                   - read battery V2 serial number\n", readBatSerial},
    {"readBatLevel", "readBatLevel                    - read the exact battery level in percent\n", readBatLevel},
    {"readComErr", "readComErr                      - read communication error\n", readComErr},
    {"resetComErr", "resetComErr                     - reset communication error\n", resetComErr},
    {"setTorqueCheck", "setTorqueCheck                  - set torque check\n", setTorqueCheck},
    {"maxReadSize", "maxReadSize [value]             - change read ALP refernce max size\n", maxReadSize},
    {"generateBarcode", "generateBarcode [identifier]    - generate fake barcode identifier\n", generateBarcode},
    {"getListGUID", "getListGUID [Type]              - get ListGUID for type (0=AP 1=PSET 2=RA 3=LP)\n", getListGUID},
    {"setListGUID",
     "setListGUID [Type] [GUID]       - set ListGUID for type (0=AP 1=PSET 2=RA 3=LP) [GUID should be 32 char hex "
     "string]\n",
     setListGUID},
    {"selectPSetInCalibMode", "selectPSetInCalibMode [id]      - select PSet in calibration mode (PSet Id) \n",
     selectPSetInCalibMode},
    {"setEndurancyMode", "setEndurancyMode [1/0]          - set endurancy mode to activate complete maintenance mode\n",
     endurancyMode},
    {"setWirelessMode",
     "setWirelessMode [1/0]           - set wireless mode (0 = Default mode / 1 = Standalone mode)\n", setWirelessMode},
    {"getWirelessMode",
     "getWirelessMode                 - get wireless mode (0 = Default mode / 1 = Standalone mode)\n", getWirelessMode},
    {"enterMaintenanceMode",
     "enterMaintenanceMode [option]   - enter in maintenance mode with different options\n"
     "\t- [A]Display maintenance led pattern\n"
     "\t- [B]Display maintenance idle screen\n"
     "\t- [C]Disable start trigger\n"
     "\t- [D]Disable front trigger\n"
     "\t- [E]Disable function trigger\n"
     "\t- [F]Disable reverse button\n"
     "\t- [G]Disable action buttons\n"
     "\t- [H]Disable store results and curves\n"
     "\t- [I]Disable result display\n"
     "\t- [J]Disable increment tightening counter\n"
     "\t- [K]Exit maintenance at disconnection\n"
     "\t- [L]Disable sleep mode\n",
     enterMaintenanceModeCommand},
    {"exitMaintenanceMode", "exitMaintenanceMode             - exit maintenance mode\n", exitMaintenanceMode},
    {"setMaxGicLength", "setMaxGicLength [nb]            - set max GIC length\n", setMaxGicLength},
    {"getMaxGicLength", "getMaxGicLength                 - get max GIC length\n", getMaxGicLength},
    {"getCurrentGicLength", "getCurrentGicLength             - get current GIC length\n", getCurrentGicLength},
    {"declareUWBTracker", "declareUWBTracker [1/0]         - activate or not UWB Tracker\n", declareUWBTracker},
    {"activeTM", "activeTM [true/false]           - active time measures \n", activeTM},
};

} // namespace

OMList<uint32_t> BatteryToolManagerTextCommands::maintenanceOptions(const OMString& letters)
{
    OMList<uint32_t> options;
    for (char letter = 'A'; letter <= 'L'; ++letter)
        if (letters.str().find(letter) != std::string::npos)
            options.add(static_cast<uint32_t>(letter - 'A'));
    return options;
}

OMString BatteryToolManagerTextCommands::setEndurancyMode(Manager& manager, const Words& words)
{
    return endurancyMode(manager, words);
}

OMString BatteryToolManagerTextCommands::enterMaintenanceMode(Manager& manager, const Words& words,
                                                              bool fullMaintenance)
{
    return maintenanceEntry(manager, words, fullMaintenance);
}

const BatteryToolManagerTextCommands::Row* BatteryToolManagerTextCommands::rows(std::size_t& count)
{
    count = sizeof commandRows / sizeof commandRows[0];
    return commandRows;
}

OMString BatteryToolManagerTextCommands::helpText()
{
    OMString help("BatteryToolTarnDeviceManager commands:\n");
    for (const Row& row : commandRows)
        help += row.help;
    return help;
}

OMString BatteryToolManagerTextCommands::execute(Manager& manager, const Words& words)
{
    // Without the facade nothing tells whether a tightening runs: refuse rather than disturb one.
    Manager::IBatteryToolManagerCallBack* facade = manager.getItsIBatteryToolManagerCallBack();
    bool running = false;
    if (facade == nullptr || (facade->isToolRunning(running) == 0 && running))
        return "CLI disable during tightening operations !\r\n";
    if (words.empty())
        return "Missing command!\r\n\r\n" + helpText();
    for (const Row& row : commandRows)
        if (words[0].str() == row.name)
            return row.handler(manager, words);
    return "Invalid command!\r\n\r\n" + helpText();
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
