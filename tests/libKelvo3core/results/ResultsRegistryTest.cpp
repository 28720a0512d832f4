#include "LogCapture.h"
#include "ResultsTestSupport.h"

#include "access/AccessPackage.h"
#include "conditions/ConditionsPackage.h"
#include "identifiers/IdentifiersPackage.h"
#include "identifiers/SocketUsed.h"
#include "pset/PsetPackage.h"
#include "results/BatchAbortResult.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/BatchResetNokCounter.h"
#include "results/BatchResetResult.h"
#include "results/LooseningResult.h"
#include "results/ResultsPackage.h"
#include "serialization/SerializableClassOps.h"
#include "sysconfig/SysconfigPackage.h"
#include "toolstatus/ToolStatusPackage.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/ToolConfigPackage.h"
#include "toolparams/ToolParamsPackage.h"
#include "toolparams/VWXMLSpindleDatas.h"
#include "toolstatus/ToolStatusPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

using namespace resultstest;

namespace {

// The model classes of every package list, by name only: the walk must find them without constructing one.
const char* const kModelClasses[] = {"SocketsCollectionsByPset",
                                     "ToolConfig",
                                     "TUConfig",
                                     "TUMgrConfig",
                                     "ANOKInfoBySpindle",
                                     "AccessManager",
                                     "BatchAbortResult",
                                     "BatchDecrementResult",
                                     "BatchIncrementResult",
                                     "BatchIncrementResultBySpindle",
                                     "BatchResetNokCounter",
                                     "BatchResetResult",
                                     "Curve",
                                     "DriveDefault",
                                     "LedState",
                                     "LooseningResult",
                                     "LooseningResultBySpindle",
                                     "Result",
                                     "RunReverseParam",
                                     "RunReverseReport",
                                     "SocketUsed",
                                     "SocketsByAddr",
                                     "SocketsCollection",
                                     "SpindleActionResult",
                                     "SpindleActionTrend",
                                     "SpindleParams",
                                     "TightCode",
                                     "TightUnitParams",
                                     "TighteningResult",
                                     "TighteningResultBySpindle",
                                     "TighteningResultByStep",
                                     "TighteningStepResultBySpindle",
                                     "ToolDefault",
                                     "UniqueIdentifier",
                                     "VWXMLProcessInfos",
                                     "VWXMLSpindleDatas",
                                     "AngleTransducer",
                                     "EmbeddedTorqueTransducer",
                                     "MaintenanceAlarm",
                                     "MotorParameters",
                                     "MotorTuneParameters",
                                     "MotorTuneParametersCx4",
                                     "ReindexTubenutParam",
                                     "ToolCharacteristics",
                                     "ToolIdentification",
                                     "ToolMaintenance",
                                     "TorqueConfiguration",
                                     "ToolHMI",
                                     "ToolLights",
                                     "ToolTriggerConfiguration",
                                     "TemperatureSupervision",
                                     "VoltageSupervision",
                                     "CableDefault",
                                     "VELUStatus",
                                     "Kelvo3Param",
                                     "InfoItem",
                                     "UsrInfoId",
                                     "UsrInfo",
                                     "EndFitting",
                                     "RemovableAccessory",
                                     "ToolAccessoryConfiguration",
                                     "ToolParameters",
                                     "UWBTrackerConfiguration",
                                     "GeoLocShape",
                                     "Point",
                                     "ModificationTrace",
                                     "AccessControlConfig",
                                     "ToolProductionActionReport",
                                     "Level",
                                     "User",
                                     "ControlAngle",
                                     "ControlBrakeRundown",
                                     "ControlBraking",
                                     "ControlPrevailing",
                                     "ControlResidualTorqueAngle",
                                     "ControlSeating",
                                     "ControlSelfTap",
                                     "ControlTorque",
                                     "ControlTorqueANDAngle",
                                     "ControlTorqueORAngle",
                                     "ControlTorqueRate",
                                     "ControlYieldPoint",
                                     "ControlZeroTorqueAngle",
                                     "Monitoring2ndPartAngle",
                                     "Monitoring2ndSensor",
                                     "MonitoringAngle",
                                     "MonitoringCurrent",
                                     "MonitoringPulses",
                                     "MonitoringRehit",
                                     "MonitoringRundownAngle",
                                     "MonitoringSlipOff",
                                     "MonitoringStickSlip",
                                     "MonitoringTime",
                                     "MonitoringTorque",
                                     "MonitoringTorqueRate",
                                     "MonitoringTorqueRatio",
                                     "MonitoringYieldPoint",
                                     "BrakeStrategy",
                                     "LooseningStrategy",
                                     "PrevailingBackwardStrategy",
                                     "PrevailingControlTorqueStrategy",
                                     "PrevailingForwardStrategy",
                                     "ResidualTorqueAngleStrategy",
                                     "SelfTapAdvancedStrategy",
                                     "SelfTapStandardStrategy",
                                     "TighteningStrategy",
                                     "Cycle",
                                     "GeneralEthParam",
                                     "Kelvo3EthernetConfig",
                                     "SpecificEthParam",
                                     "SpecificEthParamIPoverUSB",
                                     "SpecificEthParamWifi",
                                     "SynchronousWorkgroupConfigByTU",
                                     "SynchronousWorkgroupConfiguration",
                                     "WorkgroupConfiguration",
                                     "AllLedsStatus",
                                     "LedConfig",
                                     "LedStatus",
                                     "TUConfigSpecific",
                                     "ToolConfigSpecific",
                                     "ToolConfigCabledTool",
                                     "ToolConfigBT",
                                     "ToolConfigKorrinWifi",
                                     "TUConfigOpenProtocol",
                                     "TUConfigOpenProtocolForKorrin",
                                     "TUConfigOpenProtocolForBrannic",
                                     "TUConfigOpenProtocolForVORTELMC",
                                     "ToolConfigBrannic",
                                     "ToolConfigVORTELMC",
                                     "BuzzerConfig",
                                     "BTBuzzerConfig",
                                     "CableToolBuzzerConfig",
                                     "VibratorConfig",
                                     "ScannerConfig",
                                     "BatteryMonitoringSettings",
                                     "TUConfigBT",
                                     "TUConfigCabledTool"};

// A class whose hand equality forgets an attribute: the attribute walk must catch it (left out of the walk
// over the registry).
class ForgetfulPair : public SerializableTable<ForgetfulPair> {
public:
    ForgetfulPair() { resetToDefault(); }
    static void declareTable(SerializableClassTable<ForgetfulPair>& table)
    {
        table.name("ForgetfulPair")
            .attribute(1, "iKept", &ForgetfulPair::iKept, 0)
            .attribute(2, "iForgotten", &ForgetfulPair::iForgotten, 0);
    }
    bool operator==(const ForgetfulPair& other) const { return iKept == other.iKept; }
    int32_t iKept;
    int32_t iForgotten;
};
const char* const kFaultyFixtures[] = {"ForgetfulPair"};

// Classes whose every new object generates an identity of its own, so that two new objects never compare
// equal: their own registry walk compares them with the identity set aside (assembly/AssemblyRegistryTest).
const char* const kSelfIdentified[] = {"AssemblyProcess"};

// Classes whose reset before reading gives other values than a new object (a register type of -1, a behaviour
// time of 0 where a new logical output has 5, no tool for the primary where a new workgroup entry has 3, no
// channel where a new Wi-Fi entry has the default ones): everything but that first comparison applies to them.
const char* const kResetDiffersFromNew[] = {"LogicalInput", "LogicalOutput", "SynchronousWorkgroupConfigByTU",
                                            "SpecificEthParamWifi",
                                            // a new Brannic unit part blocks on a full result FIFO and
                                            // says hardware 2, a reset one neither
                                            "TUConfigOpenProtocolForBrannic",
                                            // a new cabled-tool unit part has its curves enabled, a reset one not
                                            "TUConfigCabledTool"};

// The tool records whose reading merges into what they hold: their reset before reading does nothing.
const char* const kMergingRecords[] = {
    "AngleTransducer", "EmbeddedTorqueTransducer", "MaintenanceAlarm", "MotorParameters", "MotorTuneParameters",
    "MotorTuneParametersCx4", "ToolCharacteristics", "ToolIdentification", "ToolMaintenance", "TorqueConfiguration",
    "ToolHMI", "ToolLights", "ToolTriggerConfiguration", "TemperatureSupervision", "VoltageSupervision",
    "ToolAccessoryConfiguration", "ToolParameters", "CableDefault", "VELUStatus", "Kelvo3Param", "InfoItem",
    "UsrInfoId", "UsrInfo", "UWBTrackerConfiguration",
    // the workgroup keeps its unit entries, the network configuration its
    // shared settings, the IP-over-USB entry everything, a LED status its
    // blinking configuration
    "SynchronousWorkgroupConfiguration", "WorkgroupConfiguration", "Kelvo3EthernetConfig", "SpecificEthParamIPoverUSB",
    "LedStatus",
    // the cabled-tool unit part clears its curve switch and keeps the rest
    "TUConfigCabledTool"};

// The classes whose new objects differ from reset ones: a new user information has a newly generated GUID
// (so two new ones differ), a new place is unknown (-1, "undefined") where a reset one holds 0 and "", a new
// removable accessory gets a random identifier (which its reset clears) and its reset keeps the date of its
// last change.
const char* const kConstructedApartFromReset[] = {"UsrInfo", "UsrInfoId", "RemovableAccessory"};

// The IO device configurations: their reset before reading deletes what they own and keeps their attributes;
// so does a tool's lock status (its tool number stays) and a service status (its service stays).
const char* const kResetKeepsAttributes[] = {"IOParameter", "IODeviceConfigConfigurableIOs", "ToolServicesLocksStatus",
                                             "ServiceStatus"};

// Classes that generated alone hold nothing: the group of tools of an action on NOK is made only of links to
// objects composed elsewhere in a tree (the PSet tests read and copy its links); the tool-kind parts hold nothing but
// their class.
const char* const kWithoutData[] = {"ANOKGroup",         "ToolConfigCabledTool", "ToolConfigBT", "ToolConfigKorrinWifi",
                                    "ToolConfigBrannic", "ToolConfigVORTELMC"};

bool listed(const char* const* first, const char* const* last, const OMString& name)
{
    return std::find_if(first, last, [&name](const char* listedName) { return name == listedName; }) != last;
}

// The log of a read without the tool record's after-load report of a generated motor record (a generated
// revision is no motor revision the record knows, which it reports by design).
std::string withoutAfterLoadReports(const std::string& log)
{
    std::string kept;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        end = end == std::string::npos ? log.size() : end + 1;
        const std::string line = log.substr(start, end - start);
        if (line.find("|ToolParameters::computeVELUMaxAcceleration|") == std::string::npos)
            kept += line;
        start = end;
    }
    return kept;
}

void registerModelPackages()
{
    registerResultsPackage();
    registerToolParamsPackage();
    registerToolConfigPackage();
    registerIdentifiersPackage();
    registerAccessPackage();
    registerConditionsPackage();
    registerPsetPackage();
    registerSysconfigPackage();
    registerToolStatusPackage();
}

// Every registered class but the faulty fixtures.
std::vector<OMString> walkedClasses()
{
    registerModelPackages();
    std::vector<OMString> names;
    for (const OMString& name : SerializableClassRegistry::instance().getClassNames()) {
        if (std::find(std::begin(kFaultyFixtures), std::end(kFaultyFixtures), name.str()) == std::end(kFaultyFixtures)
            && std::find(std::begin(kSelfIdentified), std::end(kSelfIdentified), name.str())
                   == std::end(kSelfIdentified))
            names.push_back(name);
    }
    return names;
}

std::unique_ptr<Serializable> create(const OMString& name)
{
    return std::unique_ptr<Serializable>(SerializableClassRegistry::instance().create(name));
}

// Rows that a class's own equality leaves out, so that neither a change nor its copy can be seen through it:
// a message step compares as any operation, without the controller and unit ids of the simple operations.
bool leftOutOfEquality(const OMString& name, const char* row)
{
    return name == "AOUserMessage" && (std::string(row) == "iControllerId" || std::string(row) == "iTightUnitId");
}

// Each attribute row of the class changed alone (on an object whose other attributes are all generated, so
// that values shown only through others, such as curve samples within the point count, are seen): the
// class's equality must see the change, and its copy must carry it without touching the original. One line
// per fault.
std::vector<std::string> attributeFaults(const OMString& name)
{
    std::vector<std::string> faults;
    const SerializableClassOps* ops = SerializableClassRegistry::instance().find(name)->ops;
    const uint32_t count = ops->attributeCount();
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<Serializable> fresh = create(name), changed = create(name), twin = create(name);
        for (Serializable* object : {fresh.get(), changed.get(), twin.get()})
            object->resetToDefault(); // the same start for all three, whatever a new object holds
        for (uint32_t j = 0; j < count; ++j) {
            for (Serializable* object : {fresh.get(), changed.get(), twin.get()}) {
                if (j != i)
                    ops->changeAttribute(*object, j, 11 + j);
            }
        }
        const SerializableClassOps::AttributeInfo row = ops->changeAttribute(*changed, i, 11 + i);
        ops->changeAttribute(*twin, i, 11 + i);
        const std::string label = std::string(row.name) + ": ";
        if (leftOutOfEquality(name, row.name))
            continue;
        if (row.options.compared && ops->sameValue(*changed, *fresh))
            faults.push_back(label + "equality misses the change");
        if (!row.options.copied)
            continue;
        std::unique_ptr<Serializable> copy = create(name);
        ops->assign(*copy, *changed);
        if (!ops->sameValue(*copy, *changed) || (row.options.compared && ops->sameValue(*copy, *fresh)))
            faults.push_back(label + "the copy does not carry the change");
        if (!ops->sameValue(*changed, *twin))
            faults.push_back(label + "copying changed the original");
    }
    return faults;
}

} // namespace

TEST(ResultsRegistry, ThePackageListsRegisterEveryModelClassBeforeAnyIsMade)
{
    const std::vector<OMString> names = walkedClasses();
    for (const char* expected : kModelClasses) {
        SCOPED_TRACE(expected);
        EXPECT_NE(std::find(names.begin(), names.end(), OMString(expected)), names.end());
        const SerializableClassRegistry::Entry* entry = SerializableClassRegistry::instance().find(expected);
        ASSERT_NE(entry, nullptr);
        EXPECT_NE(entry->ops, nullptr);
    }
}

TEST(ResultsRegistry, EqualitySeesAndCopyCarriesEachAttributeChangedAlone)
{
    TimeZone zone("UTC");
    uint32_t rows = 0;
    for (const OMString& name : walkedClasses()) {
        if (create(name) == nullptr)
            continue; // abstract
        SCOPED_TRACE(name.str());
        EXPECT_EQ(attributeFaults(name), std::vector<std::string>());
        rows += SerializableClassRegistry::instance().find(name)->ops->attributeCount();
    }
    EXPECT_GT(rows, 250u); // every row of the 32 model classes, base levels included
    // The walk catches a hand equality that forgets an attribute, and only that attribute.
    EXPECT_EQ(attributeFaults("ForgetfulPair"),
              std::vector<std::string>(
                  {"iForgotten: equality misses the change", "iForgotten: the copy does not carry the change"}));
}

TEST(ResultsRegistry, EveryClassRoundTripsThroughEveryForm)
{
    TimeZone zone("UTC");
    for (const OMString& name : walkedClasses()) {
        SCOPED_TRACE(name.str());
        const SerializableClassRegistry::Entry* entry = SerializableClassRegistry::instance().find(name);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->ops, nullptr);
        EXPECT_TRUE(entry->ops->check());
        std::unique_ptr<Serializable> filled = create(name);
        if (filled == nullptr)
            continue; // abstract
        std::unique_ptr<Serializable> fresh = create(name);
        fresh->resetToDefault();
        const bool newIdentity = listed(std::begin(kConstructedApartFromReset), std::end(kConstructedApartFromReset),
                                        name);
        if (!newIdentity && !listed(std::begin(kResetDiffersFromNew), std::end(kResetDiffersFromNew), name)) {
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *fresh))
                << name.c_str() << ": constructor defaults";
        }
        SerializableTreeOperations::fillTree(*filled, 23);
        const bool hasData = !listed(std::begin(kWithoutData), std::end(kWithoutData), name)
                             && (dynamic_cast<ActionResult*>(filled.get()) == nullptr
                                 || static_cast<ActionResult*>(filled.get())->getTypeResult()
                                        <= RESULT_KIND_BATCH_INCREMENT);
        EXPECT_EQ(SerializableTreeOperations::treesEqual(*filled, *fresh), !hasData) << "generated values";
        for (Enum_SerializationType type : storedForms()) {
            std::unique_ptr<Serializable> read = create(name);
            LogCapture log;
            ASSERT_TRUE(roundTrip(*filled, *read, type)) << serializationTypeText(type);
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *read)) << serializationTypeText(type);
            EXPECT_EQ(withoutAfterLoadReports(log.text()), "") << serializationTypeText(type);
        }
        std::unique_ptr<Serializable> clone = create(name);
        SerializableTreeOperations::copyTree(*clone, *filled);
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *clone)) << "clone";
        // Reset gives the defaults back (a step keeps its ids and the socket collection is emptied; the tool
        // records merge what they read, so their reset keeps everything).
        clone->resetToDefault();
        if (name != "TighteningResultByStep" && !newIdentity
            && !listed(std::begin(kResetKeepsAttributes), std::end(kResetKeepsAttributes), name)
            && std::find(std::begin(kMergingRecords), std::end(kMergingRecords), name.str())
                   == std::end(kMergingRecords)) {
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*clone, *fresh)) << name.c_str() << ": reset";
        }
    }
}

TEST(ResultsRegistry, GeneratedTighteningKeepsItsLinksThroughCopiesAndReads)
{
    // Generated trees until the action result is a tightening, and a generated tightening in a result. A seed
    // picks the generated class by its place among all registered names, so every place is tried.
    Result generated;
    const uint32_t places = static_cast<uint32_t>(SerializableClassRegistry::instance().getClassNames().size());
    for (uint32_t seed = 1; generated.getTighteningResult() == nullptr && seed <= places; ++seed)
        SerializableTreeOperations::fillTree(generated, seed);
    Result made;
    made.newItsTighteningResult();
    SerializableTreeOperations::fillTree(*made.getTighteningResult(), 9);
    for (const Result* source : {&generated, &made}) {
        ASSERT_NE(source->getTighteningResult(), nullptr);
        EXPECT_GT(source->getTighteningResult()->getTighteningResultByStepCount(), 0u);
        EXPECT_GT(source->getTighteningResult()->getLastExecutedStepResultCount(), 0u);
        expectConsistentLinks(*source->getTighteningResult());
        Result copy;
        SerializableTreeOperations::copyTree(copy, *source);
        expectConsistentLinks(*copy.getTighteningResult());
        for (Enum_SerializationType type : storedForms()) {
            Result read;
            ASSERT_TRUE(roundTrip(*source, read, type));
            expectConsistentLinks(*read.getTighteningResult());
            EXPECT_TRUE(read == *source);
        }
    }
}
