// The writing, command, tool, configuration and maintenance requests of the controller client against the exact
// payload bytes that reach the simulated controller; the PIN that goes out on TLS only and never into the log;
// the end of the USB access key; the traceability record built from a date and a key.
#include "RequestTable.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include "access/AccessControlConfig.h"
#include "protocol/DumpCommandRequestData.h"
#include "protocol/EndFittingConfigWritingRequestData.h"
#include "protocol/GeoLocKravionLastPositionReadingRequestData.h"
#include "protocol/KravionSystemLearningModeRequestData.h"
#include "protocol/RemovableAccessoryConfigWritingRequestData.h"
#include "protocol/TessenConfigReadingRequestData.h"
#include "protocol/TessenConfigWritingRequestData.h"
#include "protocol/VortelHeadConfigWritingRequestData.h"
#include "protocol/WorkGroupConfigWritingRequestData.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <cstring>

namespace {

using E = Enum_DeviceParameterId;
using T = Enum_DeviceType;

// Binary content chosen to upset text handling: a zero byte would cut a C string short, 0x10 is
// also the byte that closes payloads in this test, and 0xff lies outside ASCII. The length goes
// along explicitly, so the zero does not end the value. Expected payloads holding these bytes are
// built with serialized() and not with fields().
RhpBinary someBytes()
{
    static const uint8_t bytes[] = {0x00, 0x01, 0x7f, 0x10, 0xff, 'x'};
    return RhpBinary(bytes, sizeof bytes);
}

// The markup that the access control setting carries for a mode, made by serializing a
// configuration in which nothing but the mode is set. The rows append it after the text fields and
// add the closing 0x10 themselves.
QByteArray accessControlMarkup(int mode)
{
    AccessControlConfig config;
    config.setEMode(mode);
    RhpString markup;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // QByteArray does not allow. After a failure the row goes on and compares with whatever the
    // markup holds.
    EXPECT_TRUE(config.serialize(markup, SERIALIZATION_MARKUP));
    return QByteArray(markup.c_str(), static_cast<int>(markup.length()));
}

// The expected payload of a dump request, written by the request's own data class. The interface
// is a plain int so that the stop row can ask for -1, which it expects together with empty texts.
QByteArray dump(bool start, int interface, const char* ip, const char* port, const char* usb)
{
    DumpCommandRequestData d;
    d.setBStart(start);
    d.setTInterface(interface);
    d.setSIpAddr(ip);
    d.setSPort(port);
    d.setSUSB(usb);
    return serialized(d);
}

// Takes info before config, while tessenConfigWritingRequest takes config before info. The rows
// therefore name the two in opposite order, and swapping them in one place alone would fail the
// comparison.
QByteArray tessenWrite(const char* info, const char* config, int order)
{
    TessenConfigWritingRequestData d;
    // The length comes from strlen, so the closing zero is not part of the binary value and the
    // text given must not contain a zero byte.
    d.setABinarySerializedTessenConfigInfo(RhpBinary(reinterpret_cast<const uint8_t*>(info), strlen(info)));
    d.setABinarySerializedTessenConfig(RhpBinary(reinterpret_cast<const uint8_t*>(config), strlen(config)));
    d.setTOrderType(order);
    return serialized(d);
}

// Builds the expected payload for two data classes that share setTOrderType but name their other
// setters differently, hence the member pointers: setSEndFittingGuid for one and setHeadGuid for
// the other. The binary part is the same someBytes() that the rows hand to the client.
template <class Data>
QByteArray guidAndConfig(int order, const char* guid, void (Data::*setGuid)(const RhpString&),
                         void (Data::*setConfig)(const RhpBinary&))
{
    Data d;
    d.setTOrderType(order);
    (d.*setGuid)(guid);
    (d.*setConfig)(someBytes());
    return serialized(d);
}

} // namespace

using CommClientCatalogue = RequestTable;

// A row gives a name, the call, the frame id and the payload expected; id 0 with an empty payload
// stands for a call that sends nothing. Where a call has several numbers they mostly differ, so
// that an exchange of two arguments shows up in the bytes.
TEST_F(CommClientCatalogue, ConfigurationWritingPayloads)
{
    // Expected bytes for the last row. The object is filled before the table is built, because
    // serialized(workGroup) is evaluated while the initializer list is made.
    WorkGroupConfigWritingRequestData workGroup;
    workGroup.setABinarySerializedConfig(someBytes());
    // Argument order and field order are not the same thing here: fileWritingRequest(1, 2, 4, 3,
    // "first", "second") gives 0, 1, 2, 4, 3, second, first. The calls for cables, customized
    // protocols and work groups take no request code; the first two put a 2 in front. The date
    // 4000000000 exceeds 2147483647, so a signed 32-bit conversion would show as a negative
    // number. An index keeps its low byte: 257 goes out as 1 and 258 as 2.
    check(10,
          {
              {"fileWritingRequest",
               [](CommClient& c) { c.fileWritingRequest(1, 2, T(4), Enum_WritingRequestAction(3), "first", "second"); },
               15, fields({"0", "1", "2", "4", "3", "second", "first"})},
              {"ctrlGenParamWritingRequest", [](CommClient& c) { c.ctrlGenParamWritingRequest(3, "a", "b"); }, 102,
               fields({"3", "a", "b"})},
              {"unitParamWritingRequest", [](CommClient& c) { c.unitParamWritingRequest(3, 4, "p"); }, 103,
               fields({"3", "4", "p"})},
              {"spindleParamWritingRequest", [](CommClient& c) { c.spindleParamWritingRequest(2, 5, "s"); }, 104,
               fields({"2", "5", "s"})},
              {"psetWritingRequest", [](CommClient& c) { c.psetWritingRequest(2, 1, 7, "pset"); }, 105,
               fields({"2", "1", "7", "pset"})},
              {"ioConfigWritingRequest: no payload class, nothing sent",
               [](CommClient& c) { c.ioConfigWritingRequest(2, QStringLiteral("io")); }, 0, QByteArray()},
              {"toolSingleParameterWritingRequest",
               [](CommClient& c) { c.toolSingleParameterWritingRequest(2, 3, E(15), "v"); }, 110,
               fields({"2", "3", "15", "v"})},
              {"deviceSingleParameterWritingRequest",
               [](CommClient& c) { c.deviceSingleParameterWritingRequest(2, 1, E(27), "f", T(4)); }, 280,
               fields({"2", "1", "4", "27", "f"})},
              {"assemblyProcessWritingRequest", [](CommClient& c) { c.assemblyProcessWritingRequest(2, 3, 4, "ap"); },
               112, fields({"2", "3", "4", "ap"})},
              {"fieldbusParameterWritingRequest", [](CommClient& c) { c.fieldbusParameterWritingRequest(2, "fb"); },
               115, fields({"2", "fb"})},
              {"accessManagerWritingRequest", [](CommClient& c) { c.accessManagerWritingRequest(3, "am"); }, 116,
               fields({"3", "am"})},
              {"networkConfigRequest", [](CommClient& c) { c.networkConfigRequest(2, "n"); }, 106, fields({"2", "n"})},
              {"peripheralConfigWritingRequest", [](CommClient& c) { c.peripheralConfigWritingRequest(2, "p"); }, 107,
               fields({"2", "p"})},
              {"tuManagerConfigWritingRequest", [](CommClient& c) { c.tuManagerConfigWritingRequest(3, "t"); }, 121,
               fields({"3", "t"})},
              {"tuConfigWritingRequest", [](CommClient& c) { c.tuConfigWritingRequest(2, 3, "c"); }, 122,
               fields({"2", "3", "c"})},
              {"cableParamWritingRequest, UTF-8",
               [](CommClient& c) { c.cableParamWritingRequest(5, QString::fromUtf8("\xc3\xa9")); }, 279,
               fields({"2", "5", "\xc3\xa9"})},
              {"dateAndTimeWritingRequest(0)", [](CommClient& c) { c.dateAndTimeWritingRequest(0); }, 113,
               fields({"0", "0"})},
              {"dateAndTimeWritingRequest", [](CommClient& c) { c.dateAndTimeWritingRequest(4000000000ul); }, 113,
               fields({"4000000000", "0"})},
              {"identifierTablePsetModeWritingRequest",
               [](CommClient& c) { c.identifierTablePsetModeWritingRequest(3, 4, QStringLiteral("tab")); }, 114,
               fields({"4", "tab"})},
              {"customizedProtocolWritingRequest",
               [](CommClient& c) { c.customizedProtocolWritingRequest(Enum_CustomizedProtocol(4), "cp"); }, 270,
               fields({"2", "4", "cp"})},
              {"ioDeviceConfigWritingRequest, index 257 keeps its low byte",
               [](CommClient& c) { c.ioDeviceConfigWritingRequest(2, 257, Enum_IOPhysicalDevice(3), "io"); }, 318,
               fields({"2", "1", "3", "io"})},
              {"ioDeviceConfigRemovingRequest", [](CommClient& c) { c.ioDeviceConfigRemovingRequest(3, 258); }, 319,
               fields({"3", "2"})},
              {"workGroupInfoWritingRequest", [](CommClient& c) { c.workGroupInfoWritingRequest(someBytes()); }, 108,
               serialized(workGroup)},
          });
}

// In the access control rows the leading 2 stays the same for modes 1 and 2; the mode shows in the
// markup alone. Forcing with type 0 clears the other fields, so "12" and 5 become 0, 0, 0 and an
// empty text, while type 2 gives 2, 5, 0, 12. The calls that undo a forcing leave the text empty.
// The closing {1005} names the frame of the identification request, whose reply is the one
// described below.
TEST_F(CommClientCatalogue, CommandIdentificationAndSelectionPayloads)
{
    // Declared outside the table because its row hands the client a pointer to it: the buffer has
    // to live until check has run the calls.
    MarkUpPSBuffer traced;
    // The buffer's text is expected unchanged after the leading 2. The row with a null pointer
    // expects no frame at all, not a frame with an empty text.
    traced.setBuffer("trace text");
    // The simulated controller answers an identification with a reply it cannot fill: not asked for here.
    check(
        10,
        {
            {"accessControlSettingWrittingRequest with a PIN",
             [](CommClient& c) { c.accessControlSettingWrittingRequest(Enum_AccessControlMode(1), "1234"); }, 389,
             fields({"2", "1234"}) + accessControlMarkup(1) + '\x10'},
            {"accessControlSettingWrittingRequest without a PIN",
             [](CommClient& c) { c.accessControlSettingWrittingRequest(Enum_AccessControlMode(2)); }, 389,
             fields({"2", ""}) + accessControlMarkup(2) + '\x10'},
            {"accessControlAuthenticationCommandRequest, empty PIN",
             [](CommClient& c) { c.accessControlAuthenticationCommandRequest(QString()); }, 0, QByteArray()},
            {"accessControlAuthenticationCommandRequest",
             [](CommClient& c) { c.accessControlAuthenticationCommandRequest("4321"); }, 390, fields({"4321"})},
            {"accessControlLogoutRequest", [](CommClient& c) { c.accessControlLogoutRequest(); }, 391, QByteArray()},
            {"AccessLevelIdentificationRequest", [](CommClient& c) { c.AccessLevelIdentificationRequest("level"); },
             1008, fields({"level"})},
            {"IdentificationRequest: the bytes as they are",
             [](CommClient& c) { c.IdentificationRequest(RhpBinary(reinterpret_cast<const uint8_t*>("ab\x01"), 3)); },
             1005, QByteArray("ab\x01\x10", 4)},
            {"serverIdentificationRequest", [](CommClient& c) { c.serverIdentificationRequest("srv"); }, 310,
             fields({"127.0.0.1", "srv", "10"})},
            {"activationOutputRequest", [](CommClient& c) { c.activationOutputRequest(4, 9); }, 307,
             fields({"9", "1", "0", "4"})},
            {"fieldbusForceValueRequest, type 0",
             [](CommClient& c) { c.fieldbusForceValueRequest("12", 5, Enum_FieldbusForcingType(0)); }, 326,
             fields({"0", "0", "0", ""})},
            {"fieldbusForceValueRequest",
             [](CommClient& c) { c.fieldbusForceValueRequest("12", 5, Enum_FieldbusForcingType(2)); }, 326,
             fields({"2", "5", "0", "12"})},
            {"fieldbusForceValueRequest, two numbers",
             [](CommClient& c) { c.fieldbusForceValueRequest("12", 5, 6, Enum_FieldbusForcingType(3)); }, 326,
             fields({"3", "5", "6", "12"})},
            {"fieldbusUnForceValueRequest, two numbers",
             [](CommClient& c) { c.fieldbusUnForceValueRequest(5, 6, Enum_FieldbusForcingType(3)); }, 326,
             fields({"3", "5", "6", ""})},
            {"fieldbusUnForceValueRequest",
             [](CommClient& c) { c.fieldbusUnForceValueRequest(5, Enum_FieldbusForcingType(3)); }, 326,
             fields({"3", "5", "0", ""})},
            {"assemblyProcessExecuteAction", [](CommClient& c) { c.assemblyProcessExecuteAction(3, Enum_APAction(2)); },
             1053, fields({"3", "2", "1"})},
            {"usbFrontDeconnectionDetected, other port",
             [](CommClient& c) { c.usbFrontDeconnectionDetected(Enum_UsbPorts(2)); }, 0, QByteArray()},
            {"usbFrontDeconnectionDetected", [](CommClient& c) { c.usbFrontDeconnectionDetected(); }, 1008,
             fields({""})},
            {"selectPset", [](CommClient& c) { c.selectPset(12, 3, Enum_CycleAPSource(2)); }, 1043,
             fields({"12", "3", "2"})},
            {"selectAP", [](CommClient& c) { c.selectAP(4, 5, Enum_CycleAPSource(1)); }, 1044, fields({"4", "5", "1"})},
            {"ackUserInfo", [](CommClient& c) { c.ackUserInfo(3, "g-1"); }, 9994, fields({"3", "g-1"})},
            {"ackManyUserInfo, none", [](CommClient& c) { c.ackManyUserInfo(3, {}); }, 9993, fields({"3"})},
            {"ackManyUserInfo, in list order",
             [](CommClient& c) {
                 // The names are deliberately out of alphabetical order, so that sorting them
                 // would fail the row. They follow the number 3 directly, without a count; the
                 // empty list in the row before leaves just that 3.
                 c.ackManyUserInfo(3, {"c", "a", "b"});
             },
             9993, fields({"3", "c", "a", "b"})},
            {"PINCodeUserAccessLevelCommand",
             [](CommClient& c) {
                 // The action comes first and the number after it, both written as decimal text: 1
                 // and 42.
                 c.PINCodeUserAccessLevelCommand(PINCodeUserAccessLevelCommandData::Enum_PinCodeAccessLevelAction(1),
                                                 42);
             },
             376, fields({"1", "42"})},
            {"configChangeTraceabilityWritingRequestData, no buffer",
             [](CommClient& c) { c.configChangeTraceabilityWritingRequestData(nullptr); }, 0, QByteArray()},
            {"configChangeTraceabilityWritingRequestData",
             [&](CommClient& c) { c.configChangeTraceabilityWritingRequestData(&traced); }, 381,
             fields({"2", "trace text"})},
            {"configChangeTraceabilityReadingRequestData",
             [](CommClient& c) { c.configChangeTraceabilityReadingRequestData(9); }, 382, QByteArray()},
            {"getTuTypeList", [](CommClient& c) { c.getTuTypeList(); }, 384, QByteArray()},
            {"tuListReadingRequest", [](CommClient& c) { c.tuListReadingRequest(); }, 324, QByteArray()},
            {"readPsetsInfoList", [](CommClient& c) { c.readPsetsInfoList(2); }, 343, fields({"2"})},
            {"readAPInfoList", [](CommClient& c) { c.readAPInfoList(3); }, 347, fields({"3"})},
            {"binaryInfoReadingRequest", [](CommClient& c) { c.binaryInfoReadingRequest(); }, 1041, QByteArray()},
            {"resetCounters", [](CommClient& c) { c.resetCounters(EnumTighteningCounterId(7), 0); }, 1025,
             fields({"2", "7", "0"})},
            {"tighteningCountersReadingRequest", [](CommClient& c) { c.tighteningCountersReadingRequest(); }, 1066,
             QByteArray()},
            {"sendRequest999", [](CommClient& c) { c.sendRequest999(); }, 999, QByteArray()},
            {"sendRequest1000", [](CommClient& c) { c.sendRequest1000(); }, 1000, QByteArray()},
            {"sendRequest1026", [](CommClient& c) { c.sendRequest1026(); }, 1026, QByteArray()},
        },
        {1005});
}

// Several requests reorder their arguments, and the rows pin this down.
// toolEEPROMReadingRequest(5, 2) sends 2, 5; spindleCommand(2, 1, 3) sends 1, 3, 2;
// toolCalibration(1, 2, 3, 4, 5, 6) sends 1, 2, 3, 5, 4, 6. Tidying the client to send them in
// call order would change what the controller reads.
TEST_F(CommClientCatalogue, ToolCommandPayloads)
{
    // The alignment angle is cut toward zero: 2.9 gives 2 where rounding would give 3, and -2.9
    // gives -2 where rounding down would give -3. toolRunAtFixedSpeed and toolMotorTest share
    // frame 1035; the first fills the last three fields with 0. The PSet id 4294967295 must stay
    // unsigned, since as a signed 32-bit number it would read -1.
    check(
        10,
        {
            {"setToolLed",
             [](CommClient& c) {
                 // Eight different values in call order, so that any two LEDs or numbers exchanged
                 // on the way would change the payload.
                 c.setToolLed(1, 2, Enum_LedMode(3), Enum_LedStatus(4), Enum_LedStatus(5), Enum_LedStatus(6),
                              Enum_LedStatus(7), Enum_LedStatus(8));
             },
             340, fields({"1", "2", "3", "4", "5", "6", "7", "8"})},
            {"reconnectTool", [](CommClient& c) { c.reconnectTool(4); }, 120, fields({"4"})},
            {"toolEEPROMReadingRequest", [](CommClient& c) { c.toolEEPROMReadingRequest(5, 2); }, 1028,
             fields({"2", "5"})},
            {"toolLedTest", [](CommClient& c) { c.toolLedTest(3, 1); }, 1032, fields({"3", "1"})},
            {"toolAccessoryTest", [](CommClient& c) { c.toolAccessoryTest(3, 2); }, 380, fields({"3", "2"})},
            {"startToolMotorAlign drops the fraction", [](CommClient& c) { c.startToolMotorAlign(1, 2, 2.9); }, 1033,
             fields({"1", "2", "2"})},
            {"startToolMotorAlign, toward zero", [](CommClient& c) { c.startToolMotorAlign(1, 2, -2.9); }, 1033,
             fields({"1", "2", "-2"})},
            {"toolRunAtFixedSpeed", [](CommClient& c) { c.toolRunAtFixedSpeed(1, 2, 3); }, 1035,
             fields({"1", "2", "3", "0", "0", "0"})},
            {"toolMotorTest", [](CommClient& c) { c.toolMotorTest(1, 2, 3, 4, 12.5, true); }, 1035,
             fields({"1", "2", "3", "4", "12.5", "1"})},
            {"toolCalibration", [](CommClient& c) { c.toolCalibration(1, 2, Enum_ToolCalibrationMode(3), 4, 5, 6); },
             1036, fields({"1", "2", "3", "5", "4", "6"})},
            {"sendManualCalibrationTorqueValues",
             [](CommClient& c) { c.sendManualCalibrationTorqueValues(2, "1.5;2.5"); }, 1052, fields({"2", "1.5;2.5"})},
            {"toolTorqueCheckTest", [](CommClient& c) { c.toolTorqueCheckTest(2, 1); }, 1068, fields({"2", "1"})},
            {"toolDoTorqueCheckTest", [](CommClient& c) { c.toolDoTorqueCheckTest(2); }, 1069, fields({"2"})},
            {"startStopFan, stop", [](CommClient& c) { c.startStopFan(4, false); }, 351, fields({"4", "0"})},
            {"startStopFan, start", [](CommClient& c) { c.startStopFan(4, true); }, 351, fields({"4", "1"})},
            {"startGyroCalibration", [](CommClient& c) { c.startGyroCalibration(3, true); }, 1076, fields({"3", "1"})},
            {"spindleCommand",
             [](CommClient& c) { c.spindleCommand(2, Enum_RotationCommand(1), Enum_RotationCommandType(3)); }, 349,
             fields({"1", "3", "2"})},
            {"testPsetCommand, unsigned PSet id",
             [](CommClient& c) { c.testPsetCommand(2, Enum_RotationCommand(1), 4294967295u); }, 350,
             fields({"2", "4294967295", "1"})},
            {"forceInputEvent", [](CommClient& c) { c.forceInputEvent(1, 2, Enum_InputEvent(5), true); }, 345,
             fields({"1", "2", "5", "1"})},
        });
}

// The expected bytes come from two sources: text fields are spelled out with fields(), while
// requests with binary parts or many setters are built with the data class and serialized(). The
// second kind proves which value reaches which setter, not the layout the class writes.
TEST_F(CommClientCatalogue, AccessoryAndNetworkConfigurationPayloads)
{
    // The configuration alone is set. The call passes a 3 as well, and the expected bytes show
    // that it leaves no trace in the payload.
    RemovableAccessoryConfigWritingRequestData accessory;
    accessory.setABinarySerializedConfig(someBytes());
    // Matches the call with 4, 5, 6 and command 1: here the channel is the first argument, then
    // the tool, then the unit.
    KravionSystemLearningModeRequestData learning;
    learning.setIChannelID(4);
    learning.setIToolID(5);
    learning.setITUID(6);
    learning.setECommand(1);
    // Here the order is the reverse of the learning request above: the call with 1, 2, 3 has the
    // unit first and the channel last, so 1 is the unit, 2 the tool and 3 the channel. Both calls
    // take plain numbers, so the compiler would not notice an exchange.
    GeoLocKravionLastPositionReadingRequestData lastPosition;
    lastPosition.setIChannelId(3);
    lastPosition.setIToolId(2);
    lastPosition.setITUnitId(1);
    TessenConfigReadingRequestData tessenRead;
    // Four bytes, without the closing zero of the literal, as the client is expected to send the
    // text "info".
    tessenRead.setABinarySerializedTessenConfigInfo(RhpBinary(reinterpret_cast<const uint8_t*>("info"), 4));
    // Some arguments do not reach the payload: the 7 of the end fitting and head calls, and the 4
    // of reportFormatWritingRequest, which sends 2 and the text. The report format id 4294967295
    // goes out as -1, unlike the PSet id of testPsetCommand, which stays unsigned. Two calls share
    // frame 131 with the same layout. For the Tessen writing, removal sends order 3 and a plain
    // writing order 2.
    check(
        10,
        {
            {"removableAccessoryReadingRequest", [](CommClient& c) { c.removableAccessoryReadingRequest(); }, 124,
             QByteArray()},
            {"removableAccessoryWritingRequest: the code is not serialised",
             [](CommClient& c) { c.removableAccessoryWritingRequest(3, someBytes()); }, 123, serialized(accessory)},
            {"pairingTuSelectedRequest", [](CommClient& c) { c.pairingTuSelectedRequest(2, Enum_PairingSource(1)); },
             127, fields({"2", "1"})},
            {"pairingTuListAvailableRequest", [](CommClient& c) { c.pairingTuListAvailableRequest(); }, 129,
             QByteArray()},
            {"endFittingWriting", [](CommClient& c) { c.endFittingWriting(3, 7, "g", someBytes()); }, 135,
             guidAndConfig<EndFittingConfigWritingRequestData>(
                 3, "g", &EndFittingConfigWritingRequestData::setSEndFittingGuid,
                 &EndFittingConfigWritingRequestData::setABinarySerializedConfig)},
            {"endFittingListReading", [](CommClient& c) { c.endFittingListReading(7); }, 136, QByteArray()},
            {"endFittingInfoReading", [](CommClient& c) { c.endFittingInfoReading(7, "g"); }, 138, fields({"g"})},
            {"vortelmHeadWriting", [](CommClient& c) { c.vortelmHeadWriting(2, 7, "h", someBytes()); }, 393,
             guidAndConfig<VortelHeadConfigWritingRequestData>(
                 2, "h", &VortelHeadConfigWritingRequestData::setHeadGuid,
                 &VortelHeadConfigWritingRequestData::setBinarySerializedHeadConfig)},
            {"vortelmHeadListReading", [](CommClient& c) { c.vortelmHeadListReading(7); }, 394, QByteArray()},
            {"vortelmHeadInfoReading", [](CommClient& c) { c.vortelmHeadInfoReading(7, "h"); }, 396, fields({"h"})},
            {"reportFormatReadingRequest, written signed",
             [](CommClient& c) { c.reportFormatReadingRequest(4294967295u); }, 1056, fields({"-1"})},
            {"reportFormatWritingRequest",
             [](CommClient& c) { c.reportFormatWritingRequest(4, QString::fromUtf8("r\xc3\xa9")); }, 1055,
             fields({"2", "r\xc3\xa9"})},
            {"reportFormatRemoveRequest", [](CommClient& c) { c.reportFormatRemoveRequest(4); }, 1060, fields({"4"})},
            {"reportFormatListReadingRequest", [](CommClient& c) { c.reportFormatListReadingRequest(); }, 1058,
             QByteArray()},
            {"identifierTableControllerWritingRequest",
             [](CommClient& c) { c.identifierTableControllerWritingRequest("it"); }, 1065, fields({"it"})},
            {"identifierTableControllerReadingRequest",
             [](CommClient& c) { c.identifierTableControllerReadingRequest(); }, 1063, QByteArray()},
            {"writeKelvoNetConfiguration", [](CommClient& c) { c.writeKelvoNetConfiguration(3, "k"); }, 117,
             fields({"3", "k"})},
            {"readKelvoNetConfiguration", [](CommClient& c) { c.readKelvoNetConfiguration(); }, 256, QByteArray()},
            {"writeOpenProtocolConfiguration", [](CommClient& c) { c.writeOpenProtocolConfiguration(2, "o"); }, 331,
             fields({"2", "o"})},
            {"readOpenProtocolConfiguration", [](CommClient& c) { c.readOpenProtocolConfiguration(); }, 329,
             QByteArray()},
            {"writeQuorralConfiguration", [](CommClient& c) { c.writeQuorralConfiguration(2, "q"); }, 119,
             fields({"2", "q"})},
            {"readQuorralConfiguration", [](CommClient& c) { c.readQuorralConfiguration(); }, 264, QByteArray()},
            {"writeOmBrelConfiguration", [](CommClient& c) { c.writeOmBrelConfiguration(3, "b"); }, 133,
             fields({"3", "b"})},
            {"readOmBrelConfiguration", [](CommClient& c) { c.readOmBrelConfiguration(); }, 287, QByteArray()},
            {"writeWuiConfiguration", [](CommClient& c) { c.writeWuiConfiguration(2, "w"); }, 134, fields({"2", "w"})},
            {"readWuiConfiguration", [](CommClient& c) { c.readWuiConfiguration(); }, 289, QByteArray()},
            {"writeNetworkServiceConfigWritingRequest",
             [](CommClient& c) { c.writeNetworkServiceConfigWritingRequest("t"); }, 140, fields({"2", "t"})},
            {"readNetworkServiceConfigReadingRequest",
             [](CommClient& c) { c.readNetworkServiceConfigReadingRequest(); }, 291, QByteArray()},
            {"writeOpcUaConfigWritingRequest: no request code",
             [](CommClient& c) { c.writeOpcUaConfigWritingRequest("t"); }, 400, fields({"t"})},
            {"readOpcUaConfigReadingRequest", [](CommClient& c) { c.readOpcUaConfigReadingRequest(); }, 398,
             QByteArray()},
            {"locatingSystemConfigWritingRequest", [](CommClient& c) { c.locatingSystemConfigWritingRequest("l"); },
             131, fields({"2", "l"})},
            {"virtualCableParametersWritingRequest", [](CommClient& c) { c.virtualCableParametersWritingRequest("v"); },
             131, fields({"2", "v"})},
            {"locatingSystemConfigReadingRequest", [](CommClient& c) { c.locatingSystemConfigReadingRequest(); }, 283,
             QByteArray()},
            {"locatingSystemAnchorCommStatusRequest", [](CommClient& c) { c.locatingSystemAnchorCommStatusRequest(); },
             357, QByteArray()},
            {"virtualCableToolAreaDefinition",
             [](CommClient& c) {
                 // Sent in call order, with the area definition first, then the number and the
                 // text.
                 c.virtualCableToolAreaDefinition(Enum_LocatingSystemVirtualCableAreaDefinition(1), 2, "t");
             },
             132, fields({"1", "2", "t"})},
            {"virtualCableLearningModeAccessRequest",
             [](CommClient& c) {
                 // The access mode is the last argument but the first field: the call with 5, "t"
                 // and 2 sends 2, 5, t.
                 c.virtualCableLearningModeAccessRequest(5, "t", Enum_LocatingSystem_LearningModeAccess(2));
             },
             359, fields({"2", "5", "t"})},
            {"virtualCableLearningModeRecStopRequest",
             [](CommClient& c) {
                 // The one value of the call is the whole payload; no text or unit goes with it.
                 c.virtualCableLearningModeRecStopRequest(Enum_LocatingSystem_LearningModeRecStop(1));
             },
             361, fields({"1"})},
            {"virtualCableSystemTagListReadingRequest: withdrawn, header only",
             [](CommClient& c) { c.virtualCableSystemTagListReadingRequest(); }, 285, QByteArray()},
            {"positioningSystemReadingRequest", [](CommClient& c) { c.positioningSystemReadingRequest(); }, 370,
             QByteArray()},
            {"positioningSystemWritingRequest", [](CommClient& c) { c.positioningSystemWritingRequest("p"); }, 372,
             fields({"2", "p"})},
            {"positioningSystemLearningModeRequest",
             [](CommClient& c) { c.positioningSystemLearningModeRequest(4, 5, 6, Enum_GeoLockLearningMode(1)); }, 375,
             serialized(learning)},
            {"tagLastPositionReadingRequest", [](CommClient& c) { c.tagLastPositionReadingRequest(1, 2, 3); }, 378,
             serialized(lastPosition)},
            {"geoLockPositionListReading", [](CommClient& c) { c.geoLockPositionListReading(); }, 335, QByteArray()},
            {"geoLockPositionInfoReading", [](CommClient& c) { c.geoLockPositionInfoReading(3, "t"); }, 332,
             fields({"3", "t"})},
            {"geoLockPositionWritingRequest", [](CommClient& c) { c.geoLockPositionWritingRequest(3, 9, "t"); }, 334,
             fields({"3", "9", "t"})},
            {"GeoLockLearningModeRequest",
             [](CommClient& c) { c.GeoLockLearningModeRequest(1, 2, Enum_GeoLockLearningMode(3)); }, 337,
             fields({"1", "2", "3"})},
            {"geoLockLastPositionInfoReading", [](CommClient& c) { c.geoLockLastPositionInfoReading(4, 5); }, 338,
             fields({"4", "5"})},
            {"tessenConfigInfoListReadingRequest", [](CommClient& c) { c.tessenConfigInfoListReadingRequest(); }, 8000,
             QByteArray()},
            {"tessenConfigReadingRequest", [](CommClient& c) { c.tessenConfigReadingRequest("info"); }, 8002,
             serialized(tessenRead)},
            {"tessenConfigWritingRequest, removal",
             [](CommClient& c) { c.tessenConfigWritingRequest("config", "info", true); }, 8004,
             tessenWrite("info", "config", 3)},
            {"tessenConfigWritingRequest", [](CommClient& c) { c.tessenConfigWritingRequest("config", "info", false); },
             8004, tessenWrite("info", "config", 2)},
        });
}

// These requests carry no leading request code: the fields are the caller's values, or there is no
// payload at all.
TEST_F(CommClientCatalogue, MaintenancePayloads)
{
    check(10,
          {
              {"upgradeSW", [](CommClient& c) { c.upgradeSW("u"); }, 1045, fields({"u"})},
              {"saveParameterToKey", [](CommClient& c) { c.saveParameterToKey("a", "b"); }, 1046, fields({"a", "b"})},
              {"plexruleCommand", [](CommClient& c) { c.plexruleCommand("a", "b"); }, 1054, fields({"a", "b"})},
              {"dumpRequest, stop keeps the defaults",
               [](CommClient& c) { c.dumpRequest(false, "10.0.0.1", "21", Enum_NetworkTypeId(3), "usb"); }, 1079,
               dump(false, -1, "", "", "")},
              {"dumpRequest, start",
               [](CommClient& c) { c.dumpRequest(true, "10.0.0.1", "21", Enum_NetworkTypeId(3), "usb"); }, 1079,
               dump(true, 3, "10.0.0.1", "21", "usb")},
              {"dumpInfoReadingRequest", [](CommClient& c) { c.dumpInfoReadingRequest(); }, 1080, QByteArray()},
              {"kelvoConfigTransferBegin", [](CommClient& c) { c.kelvoConfigTransferBegin(); }, 1074, QByteArray()},
              {"kelvoConfigTransferEnd", [](CommClient& c) { c.kelvoConfigTransferEnd(); }, 1075, QByteArray()},
              {"maintenanceCommand",
               [](CommClient& c) { c.maintenanceCommand(MaintenanceCommandRequestData::Enum_MaintenanceCommands(4)); },
               1073, fields({"4"})},
              {"ruvexCommand", [](CommClient& c) { c.ruvexCommand(Enum_RuvexCommands(2)); }, 1062, fields({"2"})},
              {"advancedDiagnosticEnable", [](CommClient& c) { c.advancedDiagnosticEnable(10, "t"); }, 1070,
               fields({"10", "t"})},
              {"advancedDiagnosticReadingRequest", [](CommClient& c) { c.advancedDiagnosticReadingRequest(); }, 1071,
               QByteArray()},
          });
}

// Fields that depend on the protocol version, and the numbering of device ids before version 7.
TEST_F(CommClientCatalogue, PayloadsOfOlderControllers)
{
    // The first argument of check is the protocol version the controller speaks. At version 10 the
    // same call has a third field holding the version itself, "10"; at version 1 the payload ends
    // after the name.
    check(1, {
                 {"serverIdentificationRequest without the version",
                  [](CommClient& c) { c.serverIdentificationRequest("srv"); }, 310, fields({"127.0.0.1", "srv"})},
             });
    // Frame 1035 has three fields here and six at version 10. The two calls therefore produce the
    // same bytes, and the 4, 12.5 and true of toolMotorTest are left out instead of being sent to
    // a controller that does not expect them.
    check(2, {
                 {"toolRunAtFixedSpeed", [](CommClient& c) { c.toolRunAtFixedSpeed(1, 2, 3); }, 1035,
                  fields({"1", "2", "3"})},
                 {"toolMotorTest", [](CommClient& c) { c.toolMotorTest(1, 2, 3, 4, 12.5, true); }, 1035,
                  fields({"1", "2", "3"})},
             });
    // The exchange of 4 and 5 in the calibration stays; just the last field, 6, goes. For the
    // single parameter, version 10 sends type 4 and parameter 27 as they are, while here they
    // become 2 and 3. Parameter 10005 becomes 5 with type 2. Type 100004 goes out as 4 and keeps
    // parameter 27, so a large type takes a different path from a plain 4.
    check(6, {
                 {"toolCalibration without the transducer",
                  [](CommClient& c) { c.toolCalibration(1, 2, Enum_ToolCalibrationMode(3), 4, 5, 6); }, 1036,
                  fields({"1", "2", "3", "5", "4"})},
                 {"tool parameter mapped",
                  [](CommClient& c) { c.deviceSingleParameterWritingRequest(2, 1, E(27), "f", T(4)); }, 280,
                  fields({"2", "1", "2", "3", "f"})},
                 {"parameter above 9999",
                  [](CommClient& c) { c.deviceSingleParameterWritingRequest(2, 1, E(10005), "f", T(4)); }, 280,
                  fields({"2", "1", "2", "5", "f"})},
                 {"device type above 99999 leaves the parameter",
                  [](CommClient& c) { c.deviceSingleParameterWritingRequest(2, 1, E(27), "f", T(100004)); }, 280,
                  fields({"2", "1", "4", "27", "f"})},
             });
}

// A PIN travels on TLS only: on a plain connection the requests that carry one are refused and logged, without
// the PIN; the setting without a PIN still goes out. The PIN reaches no log line on either connection.
TEST_F(CommClientCatalogue, PinGoesOutOnTlsOnlyAndNeverIntoTheLog)
{
    // A number above 65535, so the search of the log cannot hit a port number by chance.
    const char* const pin = "80417";
    // The frame sent last on both connections; its arrival tells that the requests before it have
    // been dealt with.
    constexpr int kLogout = 391;
    for (const bool tls : {true, false}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        SimulatedController controller;
        if (tls) {
            listenTls(controller);
        } else {
            // The controller listens without TLS in this pass, and connection() below is told the
            // same through its third argument.
            ASSERT_TRUE(controller.listenPlain());
        }
        // Replaces the client of SetUp, so that both passes start from a client that has never had
        // a session. The TLS settings have to be given again, as they belonged to the client just
        // destroyed.
        client = std::make_unique<CommClient>(nullptr);
        client->setTlsSettings(tlsSettings());
        // The address passed to connection() below has no port, unlike the one startSession
        // builds, so the client has to find the controller through its defaults. Both defaults get
        // the same port, because the controller listens on one.
        client->setDefaultPorts(controller.port(), controller.port());
        // The spy is attached before connecting; a signal given earlier than that would not be
        // counted and the wait would run out.
        QSignalSpy started(client.get(), &CommClient::startSessionAck);
        client->connection(QStringLiteral("127.0.0.1"), 0, tls, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
        // Makes sure that the pass tests what it claims: without this, a TLS pass that had fallen
        // back to plain would show up merely as a puzzling frame count.
        EXPECT_EQ(client->isEncryptedConnection(), tls);
        std::string log;
        bool reached = false;
        {
            // The detailed level and the capture cover just the three requests and the logout, so
            // the session's start adds nothing to the text searched below.
            LogLevelScope everything(Loggable::DEBUG1);
            LogCapture capture;
            // Two requests with the PIN and one without. On TLS all three go out; on the plain
            // connection only the third may.
            client->accessControlAuthenticationCommandRequest(pin);
            client->accessControlSettingWrittingRequest(Enum_AccessControlMode(1), pin);
            client->accessControlSettingWrittingRequest(Enum_AccessControlMode(1));
            // The end is marked by a frame that only this test sends: an echo may be the client's own, sent
            // before these requests and still on its way.
            client->accessControlLogoutRequest();
            // One connection keeps the order of sending, so once the logout has arrived, whatever
            // was sent before it has arrived too. That makes the count of zero below final and not
            // just early.
            reached = waitFor([&] { return controller.countReceived(kLogout) > 0; });
            // Copied while the capture still exists, because the checks run after this block has
            // ended it.
            log = capture.text();
        }
        // Stops the test if the marker never came: the counts below would then say nothing about
        // refused requests.
        ASSERT_TRUE(reached);
        EXPECT_EQ(controller.countReceived(390), tls ? 1 : 0);
        // On TLS the setting arrives with and without the PIN, so twice; on the plain connection
        // just the one without it.
        EXPECT_EQ(controller.countReceived(389), tls ? 2 : 1);
        for (const SimulatedController::ReceivedFrame& frame : controller.received()) {
            if (frame.frameId == 389 && !tls) {
                // Shows that the frame that arrived is the setting with an empty PIN field, and
                // not the other one stripped or let through by mistake.
                EXPECT_TRUE(frame.payload.startsWith(fields({"2", ""})));
            }
        }
        EXPECT_EQ(log.find(pin), std::string::npos);
        // The refusal has to be logged on the plain connection and must not appear on TLS, so the
        // test of presence is compared with !tls.
        EXPECT_EQ(log.find("request carrying a PIN not sent") != std::string::npos, !tls);
        // The client goes before the controller, which is destroyed at the end of this pass, so no
        // client is left to react to the lost connection during the next one. TearDown resets the
        // pointer again, which does nothing on an empty one.
        client.reset();
        // Objects waiting for deleteLater are deleted now, before the next pass makes its own
        // sockets, as TearDown does after a test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The end of the USB access key tells the controller and the owner, connected or not; other ports do nothing.
TEST_F(CommClientCatalogue, UsbKeyRemovalOnTheFrontPortOnly)
{
    // The client of SetUp is used without a session, which covers the unconnected case. The
    // connected case is the frame 1008 row of the table above.
    QSignalSpy removed(client.get(), &CommClient::newUsbFrontDeconnection);
    client->usbFrontDeconnectionDetected(Enum_UsbPorts(2));
    // Read directly after the call, without waiting: the signal is expected from within the call
    // itself. The spy keeps counting, so the 1 below also excludes a late signal from the other
    // port.
    EXPECT_EQ(removed.count(), 0);
    // Called without an argument, the port is the front one by default, and this is the call that
    // has to be announced.
    client->usbFrontDeconnectionDetected();
    EXPECT_EQ(removed.count(), 1);
}

// The missing payload of frame 109 gives the operation's own critical line; the traceability record built from
// a date and a key goes out as its markup after the request code.
TEST_F(CommClientCatalogue, MissingPayloadLineAndTraceabilityFromDateAndKey)
{
    std::string log;
    {
        // The capture ends with this block, so that the lines of the session started further down
        // do not mix with the one under test.
        LogCapture capture;
        // No session exists yet. The client must still complain about the payload, and not about
        // being unable to send, which the last of the three checks rules out.
        client->ioConfigWritingRequest(2, QStringLiteral("io"));
        log = capture.text();
    }
    EXPECT_NE(log.find("ioConfigWritingRequest"), std::string::npos) << log;
    EXPECT_NE(log.find(": pData error"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot emit"), std::string::npos) << log;

    SimulatedController controller;
    listenTls(controller);
    // Needed for the second half: the traceability record is checked on the controller's side,
    // from the frame it received.
    startSession(controller);
    // The overload with a date and a key builds the record itself, where the table's rows passed a
    // finished buffer or a null pointer. In the record the space between day and time arrives as a
    // colon.
    client->configChangeTraceabilityWritingRequestData(QStringLiteral("2024-01-02 03:04:05"), QStringLiteral("key-7"));
    // Exactly one frame: a record sent twice before the check would keep the condition false until
    // the wait runs out.
    ASSERT_TRUE(waitFor([&] { return controller.countReceived(381) == 1; }));
    for (const SimulatedController::ReceivedFrame& frame : controller.received()) {
        // The controller also keeps the frames of the session's start, which say nothing about the
        // record.
        if (frame.frameId != 381)
            continue;
        // The payload is checked in parts and not byte for byte: the request code in front, the
        // closing 0x10 at the end, and the key and the rewritten date somewhere in the markup
        // between. Other content of the markup may change without breaking the test.
        EXPECT_TRUE(frame.payload.startsWith(fields({"2"})));
        EXPECT_TRUE(frame.payload.endsWith('\x10'));
        EXPECT_TRUE(frame.payload.contains("key-7"));
        EXPECT_TRUE(frame.payload.contains("2024-01-02:03:04:05"));
    }
}
