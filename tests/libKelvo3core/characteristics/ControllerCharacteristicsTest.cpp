/*
 * Runs the controller characteristics service and its two file loaders against small test doubles
 * of the services they depend on. The doubles are not passed as arguments: while one exists the
 * code under test finds it, and while none exists it reports a NULL pointer, so the lifetime of
 * each local object is part of the test. Results are read from the record being filled, the
 * directory's remaining list, the captured log and a journal shared by the listeners. Many tests
 * write straight into the controller's or the merged record, and a value set in the controller's
 * record shows through the service's getters only after a rebuild of the merged one.
 */
#include "LogCapture.h"
#include "TempDirectory.h"

#include "characteristics/ControllerCharacteristics.h"
#include "characteristics/ControllerCharacteristicsUpdater.h"
#include "characteristics/ControllerCharacteristicsUpdaterForAFDevice.h"
#include "configurator/IAFDirectories.h"
#include "configurator/IFileSystemManagerForOSKA.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"
#include "pubsub/ISubscriptionForUSBManager.h"
#include "pubsub/ISystemInfoManager.h"
#include "pubsub/IUsrInfoHandler.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "utilities/SystemCLIStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The file-system manager over a temporary folder: the general configuration directory and, when asked, the
// add-on device's directories over the same folder.
class FolderManager : public IFileSystemManagerForOSKA, public IAFDirectories {
public:
    explicit FolderManager(const std::string& path, bool withDevice = true)
        : m_directory(OMString(path)), m_withDevice(withDevice)
    {
    }
    Directory* getCfgDirectory() override { return nullptr; }
    Directory* getSysGeneralCfgDirectory() override { return &m_directory; }
    // Answers the object itself, which is also an IAFDirectories, so the device's
    // getGeneralConfDir leads to the same m_directory and the same list of files. Without a device
    // the null makes the device loader stop with its "pAFDirectories is NULL" line.
    IAFDirectories* getAFDirectories() override { return m_withDevice ? this : nullptr; }
    Directory* getGeneralConfDir() override { return &m_directory; }

    // The names still in the directory's list.
    std::vector<std::string> listed()
    {
        // Reads the list held in memory, not the disk, so a name missing here was taken out by a
        // loader. Sorting keeps the result independent of the order in which the directory lists
        // its files.
        std::vector<std::string> names;
        for (OMIterator<File*> files = m_directory.getItsFile(); files.isValid(); ++files)
            names.push_back((*files)->getName().str());
        std::sort(names.begin(), names.end());
        return names;
    }

    Directory m_directory;
    bool m_withDevice;
};

// A value of -1 is the type a default record has, so it makes a file without entries acceptable;
// another value, such as 3, makes the loader reject it.
class FixedSystemInfo : public ISystemInfoManager {
public:
    explicit FixedSystemInfo(int32_t type) : m_type(type) {}
    int32_t getControllerType() override { return m_type; }
    int32_t m_type;
};

// Supplies only a name; the subscriber count that the initialisation test reads comes from the
// base class.
class UsbManager : public ISubscriptionForUSBManager {
public:
    OMString getName() const override { return OMString("UsbManager"); }
};

class RecordingUsrInfo : public IUsrInfoHandler {
public:
    void sendUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third, const OMString& text,
                     int32_t last) override
    {
        // Flattens one call into one line, so a test compares the whole message, the order of its
        // arguments included, with a single string. The code arrives by reference and is left
        // unchanged.
        raised.push_back(std::to_string(code) + " " + std::to_string(first) + " " + std::to_string(second) + " "
                         + std::to_string(third) + " " + text.str() + " " + std::to_string(last));
    }
    // Grows with each call, so a test that loops over cases has to clear it before each one.
    std::vector<std::string> raised;
};

// A listener of the three publishers of the service, writing what it hears into a shared journal.
class Listener : public ListenerOnControllerCharacteristics,
                 public ListenerOnCurvesCountChange,
                 public ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange {
public:
    // Keeps the pointer and the reference without copying, so the name must be a string that lasts
    // and the journal must outlive the listener.
    Listener(const char* name, std::vector<std::string>& journal) : m_name(name), m_journal(journal) {}
    OMString getName() const override { return OMString(m_name); }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onControllerCharacteristicsEvent(int32_t& status) override
    {
        m_journal.push_back(std::string(m_name) + " status " + std::to_string(status));
    }
    void onCurvesCountChange() override { m_journal.push_back(std::string(m_name) + " curves"); }
    void onSynchronousWorkgroupPrimaryAuthorizationChange() override
    {
        m_journal.push_back(std::string(m_name) + " workgroup");
    }

private:
    const char* m_name;
    std::vector<std::string>& m_journal;
};

// Writes a configuration with no entries, which is enough for a file to be a candidate but leaves
// a record loaded from it with its defaults.
void writeFile(const TempDirectory& folder, const std::string& name)
{
    TempDirectory::writeBytes(folder.file(name), "<ConfigFile>\n</ConfigFile>\n");
}

// Builds a record that differs from a default one, so that a comparison can tell a record left
// alone from one that was reset.
Characteristics recordWith(int32_t controllerType)
{
    Characteristics record;
    record.setUiControllerType(controllerType);
    record.setUiNbMaxPset(12);
    return record;
}

} // namespace

// A candidate is a file whose name starts with "Characteristics". The search removes each
// candidate it tries from the directory's list, stops at the first one whose type matches the
// controller's, and resets the record when none does.
TEST(ControllerCharacteristicsUpdater, WalksTheCandidateFilesOfTheDirectory)
{
    struct Case {
        const char* label;
        int32_t controllerType;
        std::vector<std::string> files;
        bool found;
        // Candidates still listed after the search. With type -1 the first of two is accepted and
        // removed, which leaves 1; with type 3 both are tried, rejected and removed, which leaves
        // 0.
        size_t candidatesLeft;
    };
    const std::vector<Case> cases = {
        // The file support reads no entry: a loaded record has the defaults, type -1.
        {"another type", 3, {"Characteristics_a.txt", "Characteristics_b.txt", "notes.txt"}, false, 0},
        {"type -1 takes the first", -1, {"Characteristics_a.txt", "Characteristics_b.txt", "notes.txt"}, true, 1},
        {"no candidate", -1, {"characteristics.txt", "Characteristic.txt", "notes.txt"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDirectory folder;
        for (const std::string& name : c.files)
            writeFile(folder, name);
        FolderManager files(folder.path());
        FixedSystemInfo info(c.controllerType);
        // Type 5 is the type of none of the cases, so a search that failed without resetting the
        // record would show in the comparison below.
        Characteristics record = recordWith(5);
        LogCapture log;
        EXPECT_EQ(ControllerCharacteristicsUpdater().LoadCharactController(record), c.found);
        // Loaded defaults (the loading pass sets the Veltrane protocol's entry text), or reset.
        Characteristics expected;
        if (c.found)
            expected.setSVeltraneProtocolActivationEntry("false");
        EXPECT_TRUE(record == expected);
        size_t candidates = 0, others = 0;
        // rfind with position 0 can only match at the start, so this is a prefix test; its bool
        // adds 0 or 1. In the third case "characteristics.txt" and "Characteristic.txt" both fail
        // it, one by its case and one by the missing letter.
        for (const std::string& name : files.listed())
            candidates += name.rfind("Characteristics", 0) == 0;
        for (const std::string& name : c.files)
            others += name.rfind("Characteristics", 0) != 0;
        EXPECT_EQ(candidates, c.candidatesLeft);
        // Files that are no candidates must stay listed: the cases give 1 + 0, 1 + 1 and 3 + 0
        // names.
        EXPECT_EQ(files.listed().size(), others + c.candidatesLeft);
        // Compares two booleans, so the message must appear when nothing was found and must be
        // absent when a file was accepted.
        EXPECT_EQ(log.contains("|LoadCharactController|Characteristics file not found for the controller\n"), !c.found)
            << log.text();
        EXPECT_TRUE(TempDirectory::exists(folder.file(c.files[0]))); // the disk keeps its files
    }

    // The add-on device's loader accepts no file of this program's file support.
    TempDirectory folder;
    writeFile(folder, "Characteristics_ruvex.txt");
    // The default withDevice gives the device loader its directories. This manager is built after
    // the loop, when those of the cases are already destroyed.
    FolderManager files(folder.path());
    Characteristics record = recordWith(5);
    LogCapture log;
    EXPECT_FALSE(ControllerCharacteristicsUpdaterForAFDevice().LoadCharactRuvex(record));
    EXPECT_TRUE(record == Characteristics());
    // A rejected candidate leaves the list here too, just as in the controller's search.
    EXPECT_TRUE(files.listed().empty());
    EXPECT_TRUE(log.contains("ControllerCharacteristicsUpdaterForAFDevice|L"));
    EXPECT_TRUE(
        log.contains("|LoadCharactRuvex|Characteristics file not found for the Additional Functionality Device\n"));
}

// When a service is missing the search never starts, and the record keeps its content. That
// differs from a search that runs and finds nothing, which resets the record.
TEST(ControllerCharacteristicsUpdater, MissingServicesLeaveTheRecordAlone)
{
    TempDirectory folder;
    struct Case {
        const char* label;
        bool fileSystem;
        bool systemInfo;
        bool device;
        // Start of the log line that the controller's loader writes, with its level: ERROR without
        // a file system, WARNING without system information. The fragment stops after "|L", so
        // what follows in that place is not compared; the message is checked separately.
        const char* controllerLine;
        const char* deviceLine;
    };
    const std::vector<Case> cases = {
        {"nothing", false, false, true, "ERROR | ControllerCharacteristicsUpdater|L",
         "|LoadCharactRuvex|pIFileSystemManagerForOSKA is NULL\n"},
        {"no system information", true, false, false, "WARNING | ControllerCharacteristicsUpdater|L",
         "|LoadCharactRuvex|pAFDirectories is NULL\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A null pointer here means the service is never constructed, so the loaders find none. In
        // the "nothing" case the device flag therefore has no effect.
        std::unique_ptr<FolderManager> files(c.fileSystem ? new FolderManager(folder.path(), c.device) : nullptr);
        std::unique_ptr<FixedSystemInfo> info(c.systemInfo ? new FixedSystemInfo(-1) : nullptr);
        Characteristics record = recordWith(5);
        LogCapture log;
        EXPECT_FALSE(ControllerCharacteristicsUpdater().LoadCharactController(record));
        EXPECT_FALSE(ControllerCharacteristicsUpdaterForAFDevice().LoadCharactRuvex(record));
        // Both loaders have run on the same record by now, so this covers the two of them at once.
        EXPECT_TRUE(record == recordWith(5));
        EXPECT_TRUE(log.contains(c.controllerLine)) << log.text();
        // In the first case both services are missing and the file system is the one reported, so
        // it has to be looked up before the system information.
        EXPECT_TRUE(log.contains(c.fileSystem ? "|LoadCharactController|pISystemInfoManager is NULL\n"
                                              : "|LoadCharactController|pIFileSystemManagerForOSKA is NULL\n"));
        EXPECT_TRUE(log.contains(c.deviceLine)) << log.text();
    }
    ControllerCharacteristicsUpdaterForAFDevice device;
    EXPECT_EQ(device.getName(), OMString("ControllerCharacteristicsUpdaterForAFDevice"));
    EXPECT_EQ(device.queryDevice(9), 0);
}

// The first half initialises the service with nothing around it, the second with every service
// present, and both follow when the instance is registered.
TEST(ControllerCharacteristics, InitialisationWithAndWithoutTheServices)
{
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
    {
        // The block limits the service's life: its constructor registers it, and the check after
        // the block expects the registration to be gone.
        ControllerCharacteristics service;
        EXPECT_EQ(IControllerCharacteristics::GetInstance(), &service);
        // Set in the controller's own record only, so that the empty version text read from the
        // service further down proves that this field is not merged.
        service.getItsCharacteristics()->setSVersionNumberArg("v3");
        LogCapture log;
        // A missing service makes the answer false but does not end the initialisation: the later
        // lookups and the load are still attempted, and each writes its own line.
        EXPECT_FALSE(service.INIT_Subscription());
        const std::string text = log.text();
        const std::vector<std::string> lines = {"|INIT_Subscription|ptr on ISystemCLI is NULL !\n",
                                                "|INIT_Subscription|itsISystemInfoManager is NULL\n",
                                                "|INIT_Subscription|itsIFileSystemManagerForOSKA is NULL\n",
                                                "|INIT_Subscription|pISubscriptionForUSBManager is NULL\n",
                                                "|LoadCharactController|pIFileSystemManagerForOSKA is NULL\n"};
        size_t at = 0;
        for (const std::string& line : lines) {
            // Each search starts where the previous line was found, so the lines must appear in
            // this order and not merely be present.
            const size_t found = text.find(line, at);
            // An ASSERT and not an EXPECT, because npos taken as the next starting position would
            // make every later search fail as well.
            ASSERT_NE(found, std::string::npos) << line << text;
            at = found;
        }
        // The merged record as Merge builds it from two default records; neither version text nor flags
        // without merge rule are merged.
        Characteristics expected;
        // The expected record goes through the same Merge as the service's, so this checks that
        // the service merges two default records, not the rules of Merge themselves.
        expected.Merge(Characteristics(), Characteristics());
        EXPECT_TRUE(*service.getItsMergedCharacteristics() == expected);
        EXPECT_EQ(service.getSVersionNumberArg(), OMString());
        EXPECT_EQ(service.getUiNbMaxPset(), 1);
        EXPECT_EQ(service.getUiNbMaxSpindle(), 0);
        EXPECT_EQ(service.getUiNbMaxGeoLocBoxPosition(), -1);
        EXPECT_EQ(service.queryAFDevice(3), 0);
    }
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);

    // With every service present and a file that the controller's type accepts.
    TempDirectory folder;
    writeFile(folder, "Characteristics.txt");
    FolderManager files(folder.path());
    // Matches the default type of a record loaded from the file without entries, which lets the
    // load succeed.
    FixedSystemInfo info(-1);
    UsbManager usb;
    SystemCLIStub cli;
    ControllerCharacteristics service;
    // The instance created first stays the registered one; a second object works beside it without
    // replacing it.
    ControllerCharacteristics second; // not registered
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), &service);
    LogCapture log;
    EXPECT_TRUE(service.INIT_Subscription());
    // Only the merge's report of the limits that a file of defaults leaves unset.
    EXPECT_EQ(log.text().find("INIT_Subscription"), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("LoadCharactController"), std::string::npos) << log.text();
    // Initialisation subscribes the service once to the USB manager, and RESET_Subscription must
    // undo precisely that, bringing the count back to 0.
    EXPECT_EQ(usb.getSubscriberCount(), 1);
    EXPECT_EQ(service.getItsISystemCLI(), &cli);
    service.RESET_Subscription();
    EXPECT_EQ(usb.getSubscriberCount(), 0);
    EXPECT_EQ(service.getItsISystemInfoManager(), nullptr);
    // The reset clears the pointer to the system information but keeps the one to the command line
    // interface.
    EXPECT_EQ(service.getItsISystemCLI(), &cli);
}

TEST(ControllerCharacteristics, GettersPowerOverEthernetAndSerialisation)
{
    ControllerCharacteristics service;
    // A reference to the controller's own record: the values set through it stay invisible to the
    // getters until rebuildMergedCharacteristics runs.
    Characteristics& controller = *service.getItsCharacteristics();
    controller.setUiNbMaxStep(60);
    controller.setUiNbMaxCurve(300);
    controller.setBGeolocPosition(true);
    controller.setBLearningMode(true);
    controller.setUiNbMaxAAForCabledTU(60);
    service.rebuildMergedCharacteristics();
    EXPECT_EQ(service.getUiNbMaxStep(), 40); // bounded for the spindle programs
    // Unlike the step limit, which drops from 60 to 40, this one passes through the merge
    // unchanged.
    EXPECT_EQ(service.getUiNbMaxCurve(), 300);
    EXPECT_TRUE(service.getBLearningMode());
    EXPECT_EQ(service.getUiNbMaxAAForCabledTU(), 60);
    // No add-on device has been reported to this service, so its state reads false and -1.
    EXPECT_FALSE(service.getBAFDeviceState());
    EXPECT_EQ(service.getIAFDeviceState(), -1);

    EXPECT_TRUE(service.getBIsPowerOverEthernetAvailable());
    // Changes what the getter answers at once but not the merged record. The serialisation is made
    // from that record, so it still says true until the next rebuild.
    service.setBIsPowerOverEthernetAvailable(false);
    EXPECT_FALSE(service.getBIsPowerOverEthernetAvailable());
    const std::string before = service.getSerialization().str();
    EXPECT_NE(before.find("\nbIsPowerOverEthernetAvailable : true\n"), std::string::npos);
    // The controller's record has this flag set to true, yet the merged one says false: a value of
    // the controller alone does not always come through the merge.
    EXPECT_NE(before.find("\nbGeolocPosition : false\n"), std::string::npos);
    // The match is allowed at position 0 only, so the text has to begin with this header.
    EXPECT_EQ(before.rfind("<ConfigFile>\n__Ident : 0\n<Characteristics>\n", 0), 0u);
    service.rebuildMergedCharacteristics();
    EXPECT_NE(service.getSerialization().str().find("\nbIsPowerOverEthernetAvailable : false\n"), std::string::npos);

    // A store that fails answers no text, not what the buffer held before.
    class RefusingBuffer : public MarkUpPSBuffer {
    public:
        // A negative answer makes the store fail before anything is written.
        int beginStore(PersistentItem*) override { return -1; }
    };
    RefusingBuffer refusing;
    // Gives the buffer old content, so that returning the buffer as it is after the failure would
    // not pass for an empty text.
    refusing.setBuffer("<ConfigFile>\nold\n</ConfigFile>\n");
    LogCapture log;
    EXPECT_EQ(ControllerCharacteristics::serializationOf(*service.getItsMergedCharacteristics(), refusing), OMString());
    EXPECT_TRUE(log.contains("|Store| Cannot open the file\n"));
}

// The getters do not simply return the stored limits: they combine them according to the
// controller's type and to the units already in use, which are passed as arguments.
TEST(ControllerCharacteristics, TighteningUnitLimits)
{
    struct Case {
        int32_t type, mixed, internalAP, battery, total, cabled;
        const char* call;
        // Arguments of the call, whose meaning depends on the getter: for "BTTU" the second is a
        // flag, and for "TU" it is not used.
        int32_t first, second, expected;
    };
    // For type 3 the total bounds the rest: 8 in total with 3 passed leaves 5 of the 6 battery
    // units, and 10 with 2 passed leaves 8 of the 9 cabled ones. For type 4, passing 3 where the
    // mixed limit is 2 leaves no cabled unit, while 2 leaves all 4. The type 4 total is the sum of
    // both kinds, with an unset -1 counted as 0.
    const std::vector<Case> cases = {
        {4, 3, 2, 6, 10, 4, "BTTU", 0, 0, 6},
        {6, 3, 2, 6, 10, 4, "BTTU", 2, 0, 3},
        {6, 3, 2, 6, 10, 4, "BTTU", 0, 1, 2},
        {3, 3, 2, 6, 8, 4, "BTTU", 3, 0, 5},
        {4, 2, 2, 6, 10, 4, "TU", 3, 0, 0},
        {4, 2, 2, 6, 10, 4, "TU", 2, 0, 4},
        {3, 2, 2, 6, 10, 9, "TU", 2, 0, 8},
        {4, 2, -1, 3, 10, 4, "TotalTU", 0, 0, 3 + 4},
        {4, 2, -1, -1, 10, 4, "TotalTU", 0, 0, 0 + 4},
        {3, 2, -1, 3, 10, 4, "TotalTU", 0, 0, 10},
    };
    for (const Case& c : cases) {
        ControllerCharacteristics service;
        // The merged record is written directly and never rebuilt, so the merge rules cannot alter
        // the limits of a case.
        Characteristics& m = *service.getItsMergedCharacteristics();
        m.setUiControllerType(c.type);
        m.setUiNbMaxBTTUStationMixed(c.mixed);
        m.setUiNbMaxBTTUInternalAP(c.internalAP);
        m.setUiNbMaxBTTU(c.battery);
        m.setUiNbMaxTotalTU(c.total);
        m.setUiNbMaxTU(c.cabled);
        const std::string call = c.call;
        // Any name other than "BTTU" and "TU" ends in the total, so a misspelt call in the table
        // would not be noticed here.
        const int32_t answer = call == "BTTU" ? service.getUiNbMaxBTTU(c.first, c.second != 0)
                               : call == "TU" ? service.getUiNbMaxTU(c.first)
                                              : service.getUiNbMaxTotalTU(c.first, c.second);
        EXPECT_EQ(answer, c.expected) << call << " type " << c.type << " " << c.first << " " << c.second;
    }
}

// Follows one service through an add-on device's life: compatibility check, found or not found,
// then detached. The steps build on the state left by the earlier ones, so their order matters.
TEST(ControllerCharacteristics, AddOnDeviceChecksAndNotifications)
{
    std::vector<std::string> journal;
    // Both write into one journal, which shows the order between the listeners as well as between
    // the events.
    Listener first("first", journal), second("second", journal);
    ControllerCharacteristics service;
    for (Listener* l : {&first, &second}) {
        // The service inherits subscribe from three publishers, so each call names the one it
        // means.
        service.ISubscriptionForControllerCharacteristics::subscribe(l);
        service.ISubscriptionForCurvesCountChange::subscribe(l);
        service.ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange::subscribe(l);
    }

    // Without the user-information handler nothing is decided.
    {
        LogCapture log;
        EXPECT_FALSE(service.isRuvexCompatibleWithController("S1"));
        EXPECT_TRUE(log.contains("|isRuvexCompatibleWithController|pIUsrInfoHandler is NULL\n"));
    }
    RecordingUsrInfo userInfo;
    struct Case {
        const char* designation;
        int32_t type;
        bool compatible;
    };
    // "ruvexEssential" is refused for type 3 and "ruvexPlus" for type 7, while "ruvexProd" fits
    // both. An empty designation is accepted; being last, it also leaves the compatible flag set
    // for the steps after the loop.
    const std::vector<Case> cases = {
        {"ruvexProd", 7, true},
        {"ruvexProd", 3, true},
        {"ruvexEssential", 7, true},
        {"ruvexEssential", 3, false},
        {"ruvexPlus", 7, false},
        {"ruvexPlus", 3, true},
        {"", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.designation) + " " + std::to_string(c.type));
        userInfo.raised.clear();
        service.getItsMergedCharacteristics()->setSRuvexLongText(c.designation);
        service.getItsMergedCharacteristics()->setUiControllerType(c.type);
        EXPECT_EQ(service.isRuvexCompatibleWithController("SN42"), c.compatible);
        EXPECT_EQ(service.getBRuvexCompatible(), c.compatible);
        // A refusal raises one message, which carries the designation and the serial number passed
        // in; an accepted device raises none.
        EXPECT_EQ(userInfo.raised, c.compatible ? std::vector<std::string>()
                                                : std::vector<std::string>{
                                                    "68 -1 -1 0 Type " + std::string(c.designation) + " S/N SN42 -1"});
    }

    {
        LogCapture log;
        // The flag decides the status that the listeners receive: false sends -1 and true sends 1.
        // Only false logs an error.
        service.notifyAFDeviceCharacteristicsFound(false);
        EXPECT_TRUE(
            log.contains("|notifyAFDeviceCharacteristicsFound|RUVEX ERROR - ruvex characteristics not found\n"));
    }
    service.notifyAFDeviceCharacteristicsFound(true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first status -1", "second status -1", "first status 1", "second status 1"}));

    // Detached while compatible: curves, then status 2, then the workgroup authorisation, and the merged record
    // is rebuilt from the controller's.
    journal.clear();
    // The sequence checked next is sent only for a compatible device, so the test stops here if
    // the flag is not set.
    ASSERT_TRUE(service.getBRuvexCompatible());
    // Not followed by a rebuild, so reading 7 from the service after the detachment proves that
    // sendRUVEXDetached rebuilt the merged record.
    service.getItsCharacteristics()->setUiNbMaxCurve(7);
    {
        LogCapture log;
        service.sendRUVEXDetached();
        EXPECT_TRUE(log.contains("WARNING | ControllerCharacteristics|L"));
        EXPECT_TRUE(log.contains("|sendRUVEXDetached|RUVEX DISCONNECTED\n"));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"first curves", "second curves", "first status 2", "second status 2",
                                                 "first workgroup", "second workgroup"}));
    EXPECT_EQ(service.getUiNbMaxCurve(), 7);
    EXPECT_FALSE(service.getBRuvexCompatible());
    journal.clear();
    // The first detachment cleared the compatible flag, so this one announces the curves but
    // neither a status nor the workgroup.
    service.sendRUVEXDetached();
    EXPECT_EQ(journal, (std::vector<std::string>{"first curves", "second curves"}));
    EXPECT_EQ(service.ISubscriptionForControllerCharacteristics::getSubscriberCount(), 2);
}

TEST(ControllerCharacteristics, DiagnosticCommandsAndHelp)
{
    ControllerCharacteristics service;
    service.getItsMergedCharacteristics()->setUiNbMaxPset(33);
    // Taken after the limit is set and reused as the expected reply, since the command must answer
    // with the same text as getSerialization.
    const OMString serialised = service.getSerialization();
    struct Case {
        std::vector<OMString> arguments;
        std::string reply;
    };
    // The first argument selects the command and must match exactly, so "GMC" and "gmc2" are
    // invalid. An extra argument after getMergedConfig is ignored, and setCurrProt is refused with
    // or without parameters.
    const std::vector<Case> cases = {
        {{}, "Invalid number of parameters !"},
        {{"gmc"}, "Merged controller characteristics \n" + serialised.str()},
        {{"getMergedConfig", "x"}, "Merged controller characteristics \n" + serialised.str()},
        {{"GMC"}, "Invalid command !"},
        {{"setCurrProt"}, "Operation not permitted"},
        {{"setCurrProt", "1", "2"}, "Operation not permitted"},
        {{"gmc2"}, "Invalid command !"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(service.executeCommand(c.arguments, nullptr).str(), c.reply);
        // Refused commands leave no trace in the log; the reply is the only sign of them.
        EXPECT_EQ(log.text(), "");
    }
    // Shows that the text compared above really holds the value set at the start.
    EXPECT_NE(serialised.str().find("\nuiNbMaxPset : 33\n"), std::string::npos);
    EXPECT_EQ(service.getHelp().str(),
              "ControllerCharacteristics commands:\nget Merged Controller characteristics      - gmc \n");
}
