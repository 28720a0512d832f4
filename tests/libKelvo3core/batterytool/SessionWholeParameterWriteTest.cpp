// The whole tool-parameter write: which references are written in which order with which data, the records
// built for the interface version, the checksum groups at the end, and the failures that give 1.
#include "ParameterWriteFixture.h"
#include "SerializationForms.h"

#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/TemperatureSupervision.h"
#include "toolparams/ToolParameters.h"

#include <cstring>
#include <string>
#include <vector>

namespace sessionwholeparameterwritetest {

namespace {

struct WholeSetWrite {
    std::string name;
    uint16_t wordOffset;
    std::vector<uint16_t> words; // as the device receives them
};

WholeSetWrite hostWordsRow(const char* name, std::vector<uint16_t> words, uint16_t wordOffset = 0)
{
    return {name, wordOffset, std::move(words)};
}

WholeSetWrite streamRow(const char* name, const std::vector<uint8_t>& bytes, uint16_t wordOffset = 0)
{
    return {name, wordOffset, SessionFixture::wordsOf(bytes)};
}

std::vector<uint8_t> joinedBytes(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A parameter set whose every written value is distinct.
ToolParameters sampleParameterSet()
{
    const auto dateOf = [](const char* text) { return ParameterWriteFixture::dateOf(text); };
    ToolParameters p;
    ToolIdentification& id = p.getItsToolIdentification();
    id.setSManufacturerName("Kelvo");
    id.setSModel("BT9");
    id.setSSerialNumber("S1");
    id.setSUserComment("");
    id.setSUserInformation1("ABC");
    id.setSUserInformation2("x");
    id.setProductionDate(dateOf("31/12/2024").getTime());
    id.setUsEepromRevision(0x0102);
    const uint8_t hw[6] = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    id.getHWSerialNumber() = RhpBinary(hw, 6);
    const uint8_t comm[2] = {4, 5};
    id.getWirelessModuleConfig() = RhpBinary(comm, 2);
    ToolCharacteristics& c = p.getItsToolCharacteristics();
    c.setTToolFamily(4);
    c.setTToolType(2);
    c.setRToolNominalTorque(12.37);
    c.setRToolNominalTorqueLowVoltage(-1.5);
    c.setRToolMaximumTorque(40.0);
    c.setRToolMaximumTorqueLowVoltage(35.0);
    c.setRToolContinuousTorque(20.0);
    c.setRToolContinuousTorqueLowVoltage(18.0);
    c.setRToolMinimumTorque(2.0);
    c.setRToolMinimumTorqueLowVoltage(1.0);
    c.setRToolMaximumSpeed(1500.7);
    c.setRToolMaximumSpeedLowVoltage(1200.0);
    c.setUsToolMaximumAcceleration(300);
    c.setUsToolMaximumAccelerationLowVoltage(250);
    c.setRGearRatio(12.5);
    c.setRGearRatioAfterOutput(1.0);
    c.setUsToolParameterRelease(7);
    c.setTMotorType(2);
    c.setRPulsePrevailingThreshold(4.5);
    c.getItsMotorTuneParameters().setRevisionMajor(1);
    c.getItsMotorTuneParameters().setMotorPolePairs(4);
    ToolTriggerConfiguration& t = p.getItsToolTriggerConfiguration();
    t.setUsMiddleCoursePositiveThreshold(1);
    t.setUsMiddleCourseNegativeThreshold(2);
    t.setUsMiddleCourseReleaseHysteresis(3);
    t.setUsMiddleCoursePositiveBistableThreshold(4);
    t.setUsMiddleCourseNegativeBistableThreshold(5);
    t.setUsMiddleCourseReleaseBistableHysteresis(6);
    t.setUsToolWorkingMode(0x0102);
    t.setIsToolEquippedOfAHandleTrigger(true);
    t.setIsToolEquippedOfAPushStart(true);
    const uint8_t status[3] = {1, 2, 3};
    p.getItsToolHMI().getStatus() = RhpBinary(status, 3);
    p.getItsToolHMI().setUiPSetPassword(1234);
    p.getItsToolHMI().setUiCalibrationPassword(4321);
    p.getItsVoltageSupervision().setUsStandbyDelay(30);
    p.getItsTorqueConfiguration().setUsTorqueFilterFrequency(100);
    p.getItsTorqueConfiguration().setUsSoftwareTorqueFilterFrequency(50);
    p.getItsTorqueConfiguration().setIsMainEmbeddedTorquePresent(true);
    p.getItsTorqueConfiguration().setRTorqueCurrentFactor(1.0);
    p.getItsTorqueConfiguration().setRTorqueCurrentLossFactor(2.0);
    p.getItsToolAccessoryConfiguration().setIsToolEquippedOfAFrontLight(true);
    p.getItsToolAccessoryConfiguration().setRGearRatio(2.0);
    for (int i = 0; i < 2; ++i) {
        EmbeddedTorqueTransducer& e = *p.getItsEmbeddedTorqueTransducer(i);
        const uint16_t base = static_cast<uint16_t>(3 * i);
        e.setUsAmplifierSecondStageGain(base + 1);
        e.setUsAmplifierFirstStageGain(base + 2);
        e.setUsAmplifierOffset(base + 3);
        e.setRInitialCalibrationValue(i == 0 ? 1.5 : 0.0);
        e.setRCalibrationValue(i == 0 ? 2.0 : 0.5);
        e.setUsSpanReference(static_cast<uint16_t>(10 + 2 * i));
        e.setUsSpanTolerance(static_cast<uint16_t>(11 + 2 * i));
        e.setUsMinOffsetTolerance(static_cast<uint16_t>(20 + 2 * i));
        e.setUsMaxOffsetTolerance(static_cast<uint16_t>(21 + 2 * i));
        e.setTorqueLastCalibrationDate(dateOf(i == 0 ? "01/02/2023" : "02/03/2023"));
        e.setTorqueNextCalibrationDate(dateOf(i == 0 ? "01/02/2024" : "02/03/2024"));
        e.setUiTightsAtCalibration(100u * (i + 1));
    }
    AngleTransducer& a = p.getItsAngleTransducer();
    a.setUsSineOffset(30);
    a.setUsCosineOffset(31);
    a.setUsSineOffsetMax(32);
    a.setUsCosineOffsetMax(33);
    p.getItsToolLights().setUiPWMRatioForYellowLed(50);
    p.getItsToolLights().setUiPWMRatioForGreenLed(100);
    p.getItsTemperatureSupervision().setRHighMotorTempLimit(84.5);
    p.getItsTemperatureSupervision().setRTempAlarmReleaseLimit(70.0);
    p.getItsTemperatureSupervision().setRHotMotorTempLimit(99.6);
    const char* texts[3] = {"Oil", "0123456789012345678901234567890123456789", ""};
    for (uint32_t i = 0; i < 3; ++i) {
        MaintenanceAlarm& alarm = *p.getItsMaintenanceAlarm(i);
        alarm.setSText(texts[i]);
        alarm.setUiThreshold(1000 * (i + 1));
        alarm.setUiPartialCounter(i + 1);
    }
    ToolMaintenance& m = p.getItsToolMaintenance();
    m.setUiValidatedLifeTimeForAngleHead(1);
    m.setUiValidatedLifeTimeForGearBox(2);
    m.setUiValidatedLifeTimeForTorqueTransducer(3);
    m.setUiValidatedLifeTimeForElectricMotor(4);
    return p;
}

OMString markupOfSet(const ToolParameters& p)
{
    OMString markup;
    EXPECT_EQ(p.readToolParameters(markup), 0);
    return markup;
}

class SessionWholeParameterWriteTest : public ParameterWriteFixture {
protected:
    // The markup form needs the process's serializer factory.
    SerializerFactoryScope factory;

    // The words a record built by the adapter reaches the device as.
    static std::vector<uint16_t> recordWords(const char* name, const RhpBinary& record)
    {
        std::vector<uint8_t> bytes(record.getData(), record.getData() + record.getLength());
        if (bytes.size() % 2 != 0)
            bytes.push_back(0);
        if (!Session::isHostWordReference(name))
            return wordsOf(bytes);
        std::vector<uint16_t> words(bytes.size() / 2);
        std::memcpy(words.data(), bytes.data(), bytes.size());
        return words;
    }

    // Every write of the sample set for the version, in order.
    std::vector<WholeSetWrite> expectedWrites(int version, const ToolParameters& p)
    {
        BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(version));
        const ToolCharacteristics& c = p.getItsToolCharacteristics();
        RhpBinary type, maxTorque, acceleration, filter, motor;
        EXPECT_TRUE(adapter.buildFrameToolType(type, 4, 2, c.getIsMotorAndOutputInSameDirection(),
                                               c.getIsPulseSupported(), c.getIsSoundSamplesNotSupported(),
                                               c.getIsToolDisplayNotSupported(), c.getIsPulseToolWithMaxTorqueAlgo()));
        EXPECT_TRUE(adapter.buildFrameToolMaxTorque(maxTorque, c.getIsPulseSupported(), 40.0, 35.0, 20.0, 18.0));
        EXPECT_TRUE(adapter.buildFrameToolMaxAcceleration(acceleration, 300, 250, 0, 0));
        EXPECT_TRUE(adapter.buildFrameTorqueFilterFrequency(filter, 100, 50));
        EXPECT_TRUE(adapter.buildFrameMotorParameters(motor, c.getItsMotorParameters(), p));
        const bool newer = version > 36;
        std::vector<uint8_t> status = {1, 2, 3};
        status.resize(16, 0);
        std::vector<uint8_t> alarmTexts = {'O', 'i', 'l'};
        alarmTexts.resize(32, 0);
        const std::string cut = "01234567890123456789012345678901";
        alarmTexts.insert(alarmTexts.end(), cut.begin(), cut.end());
        alarmTexts.resize(96, 0);
        std::vector<WholeSetWrite> rows = {
            streamRow("Manufacturer", {'K', 'e', 'l', 'v', 'o', 0}),
            streamRow("Model", {'B', 'T', '9', 0}),
            streamRow("SerialNumber", {'S', '1', 0, 0}),
            streamRow("UserComment", {0, 0}),
            streamRow("UserInformation1", {'A', 'B', 'C', 0}),
            streamRow("UserInformation2", {'x', 0}),
            streamRow("ProductionDate", {0x31, 0x12, 0x20, 0x24}),
            hostWordsRow("EEPROMRevision", {0x0102}),
            {"ToolType", 0, recordWords("ToolType", type)},
            hostWordsRow("ToolNominalTorque", {123}),
            hostWordsRow("ToolNominalTorque", {0xFFF1}, 1),
            {"ToolMaxTorque", 0, recordWords("ToolMaxTorque", maxTorque)},
            hostWordsRow("ToolMinTorque", {static_cast<uint16_t>(newer ? 20 : 40)}),
            hostWordsRow("ToolMinTorque", {static_cast<uint16_t>(newer ? 10 : 35)}, 1),
            hostWordsRow("ToolMaxSpeed", {1500}),
            hostWordsRow("ToolMaxSpeed", {1200}, 1),
            {"Tool Max Acceleration", 0, recordWords("Tool Max Acceleration", acceleration)},
            streamRow("GearRatio", {0, 1, 0xE8, 0x48, 0, 0, 0x27, 0x10, 0, 0, 0, 0, 0, 0, 0, 0}),
            hostWordsRow("MotorTune", {1, 0, 0, 0, 4, 0, 0, 0}),
            hostWordsRow("Releases", {7}),
            hostWordsRow("MotorType", {2}),
            hostWordsRow("StartOffThreshold", {1, 2, 3, 4, 5, 6}),
            streamRow("Mode", {0x02, 0x01}),
            streamRow("HMI Status", status),
            streamRow("HMI PSet password", {0, 0, 0x04, 0xD2}),
            streamRow("HMI Calib. password", {0, 0, 0x10, 0xE1}),
            hostWordsRow("Standby delay", {30}),
            {"Torque Filter frequency", 0, recordWords("Torque Filter frequency", filter)},
            streamRow("HWSerialNumber", {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6}),
            streamRow("CommModule", {4, 5, 0, 0, 0, 0, 0, 0}),
            hostWordsRow("AccessoriesConfiguration", {0x0001, 0, 0x0005, 0}),
            streamRow("AccessoriesParameters", {0, 0, 0x4E, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
            hostWordsRow("TorqueTransducerConfig", {1, 0}),
            streamRow("TorqueCurrent", {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}),
            hostWordsRow("TorqueAmplification", {1, 2, 3, 4, 5, 6}),
            streamRow("InitialCalibrationValue", {0, 1, 0x80, 0, 0, 0, 0, 0}),
            streamRow("CalibrationValue", {0, 2, 0, 0}),
            streamRow("CalibrationValue", {0, 0, 0x80, 0}, 2),
            hostWordsRow("SpanReference", {10, 11, 12, 13}),
            hostWordsRow("OffsetReference", {20, 21, 22, 23}),
            hostWordsRow("OffsetCMT", {30, 31, 32, 33}),
        };
        if (version > 56)
            rows.push_back(hostWordsRow("PulsePrevailingThreshold", {45}));
        const std::vector<WholeSetWrite> tail = {
            streamRow("OutsignalsConfig", {0x80, 0xFF, 0, 0, 0, 0x80, 0, 0}),
            hostWordsRow("TemperatureLimits",
                         {static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw12(85)),
                          static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw12(70)),
                          static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw8(100))}),
            streamRow("TorqueLastCalibrationDate",
                      joinedBytes(bcdOf(dateOf("01/02/2023")), bcdOf(dateOf("02/03/2023")))),
            streamRow("TorqueNextCalibrationDate",
                      joinedBytes(bcdOf(dateOf("01/02/2024")), bcdOf(dateOf("02/03/2024")))),
            streamRow("TightsAtCalibration", {0, 0, 0, 100, 0, 0, 0, 200}),
            streamRow("MaintenanceAlarmText", alarmTexts),
            streamRow("MaintenanceAlarmThreshold",
                      joinedBytes({0, 0, 0x03, 0xE8, 0, 0, 0x07, 0xD0, 0, 0, 0x0B, 0xB8}, std::vector<uint8_t>(12, 0))),
            streamRow("MaintenanceAlarmCounters",
                      joinedBytes({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}, std::vector<uint8_t>(12, 0))),
            streamRow("WearParameters", {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}),
            {"MotorControl", 0, recordWords("MotorControl", motor)},
        };
        rows.insert(rows.end(), tail.begin(), tail.end());
        return rows;
    }

    void expectWrites(const std::vector<WholeSetWrite>& rows)
    {
        std::vector<FakeTarnSession::Call> writes;
        for (const FakeTarnSession::Call& call : device.allCalls())
            if (call.operation == "write")
                writes.push_back(call);
        ASSERT_EQ(writes.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(nameOf(writes[i].reference), rows[i].name) << "write " << i;
            EXPECT_EQ(writes[i].offset, rows[i].wordOffset) << rows[i].name;
            EXPECT_EQ(writes[i].words, rows[i].words) << rows[i].name;
        }
    }

    const std::vector<std::string> allGroups = {
        "ToolType",  "TorqueAmplification", "SerialNumber",     "MotorTune",         "MaintenanceDate",
        "UpdateCS6", "UserComment",         "ConsumedLifeTime", "TighteningCounter", "HMI Status"};
};

} // namespace

TEST_F(SessionWholeParameterWriteTest, WritesEveryReferenceInOrderThenTheChecksumGroups)
{
    for (int version : {57, 56, 36}) {
        SCOPED_TRACE(version);
        Session& s = makeSession(version);
        const ToolParameters p = sampleParameterSet();
        EXPECT_EQ(s.writeAllParameters(markupOfSet(p)), 0);
        expectWrites(expectedWrites(version, p));
        // The writes themselves update no group: the ten groups come once, after them.
        EXPECT_EQ(groupsUpdated(), allGroups);
        EXPECT_EQ(logs.count("ERROR"), 0);
        // The session holds the loaded set.
        EXPECT_EQ(s.getItsToolIdentification().getSModel(), OMString("BT9"));
        EXPECT_TRUE(s.getBParametersToRead());
        device.checksumGroups.clear();
    }
}

TEST_F(SessionWholeParameterWriteTest, ARecordNotBuiltOrAWriteRefusedGivesOneAndTheRestIsWritten)
{
    Session& s = makeSession(57);
    ToolParameters p = sampleParameterSet();
    // A torque beyond the record's field: the codec refuses it.
    p.getItsToolCharacteristics().setRToolMaximumTorque(-40.0);
    EXPECT_EQ(s.writeAllParameters(markupOfSet(p)), 1);
    std::vector<WholeSetWrite> rows = expectedWrites(57, sampleParameterSet());
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (it->name == "ToolMaxTorque") {
            rows.erase(it);
            break;
        }
    expectWrites(rows);
    EXPECT_EQ(groupsUpdated(), allGroups);

    // A text longer than its reference is refused by the write channel: 1, the sequence goes on.
    device.clearCalls();
    device.checksumGroups.clear();
    ToolParameters longText = sampleParameterSet();
    longText.getItsToolIdentification().setSManufacturerName(std::string(40, 'M').c_str());
    EXPECT_EQ(s.writeAllParameters(markupOfSet(longText)), 1);
    EXPECT_EQ(writesTo("Manufacturer").size(), 0u);
    EXPECT_EQ(writeOrder().size(), expectedWrites(57, longText).size() - 1);
    EXPECT_EQ(groupsUpdated(), allGroups);

    // A write that fails at the tool on every attempt.
    device.clearCalls();
    device.checksumGroups.clear();
    device.scriptWrites(numberOf("GearRatio"), {5, 5, 5, 5});
    EXPECT_EQ(s.writeAllParameters(markupOfSet(sampleParameterSet())), 1);
    EXPECT_EQ(writesTo("GearRatio").size(), 4u);
    EXPECT_EQ(writesTo("MotorControl").size(), 1u);
}

TEST_F(SessionWholeParameterWriteTest, AFailedGroupIsLoggedAndTheOthersAreStillUpdated)
{
    Session& s = makeSession(57);
    // The handler polls the group's reference until it reads back; it never does for the tightening counter.
    device.scriptReads(numberOf("TighteningCounter"), std::vector<uint8_t>(200, 5));
    EXPECT_EQ(s.writeAllParameters(markupOfSet(sampleParameterSet())), 1);
    EXPECT_EQ(groupsUpdated(), allGroups);
    EXPECT_EQ(logs.count(" Error when updating CS9 !"), 1);
    EXPECT_EQ(logs.count(" Error when updating CS"), 1);
}

TEST_F(SessionWholeParameterWriteTest, WithoutHandlerOrAdapterNothingIsLoadedOrWritten)
{
    Session& bare = createSession(&managerLog, &callback, &device);
    EXPECT_EQ(bare.writeAllParameters(markupOfSet(sampleParameterSet())), 1);
    EXPECT_TRUE(logs.contains("itsIAlpRefHandlerTool set to NULL ! "));
    const OMString untouched = ToolParameters().getItsToolIdentification().getSModel();
    EXPECT_EQ(bare.getItsToolIdentification().getSModel(), untouched);

    Session& s = makeSession(0);
    EXPECT_EQ(s.writeAllParameters(markupOfSet(sampleParameterSet())), 1);
    EXPECT_TRUE(logs.contains("itsBatteryToolAPIAdapter is NULL"));
    EXPECT_EQ(s.getItsToolIdentification().getSModel(), untouched);
    EXPECT_TRUE(device.allCalls().empty());
}

TEST_F(SessionWholeParameterWriteTest, AMarkupThatDoesNotLoadStillWritesWhatTheSessionHolds)
{
    Session& s = makeSession(57);
    s.getItsToolIdentification().setSModel("Held");
    EXPECT_EQ(s.writeAllParameters("<ConfigFile><unclosed"), 0);
    EXPECT_TRUE(logs.contains("Error when loading parameters"));
    EXPECT_EQ(lastWrittenBytes("Model"), std::vector<uint8_t>({'H', 'e', 'l', 'd', 0, 0}));
    EXPECT_EQ(groupsUpdated(), allGroups);
}

} // namespace sessionwholeparameterwritetest
