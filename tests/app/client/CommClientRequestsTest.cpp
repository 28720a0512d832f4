// Every request operation of the controller client against the exact payload bytes that reach the simulated
// controller, at the controller's protocol version; the subscriptions that travel serialised are read back.
#include "RequestTable.h"

#include "protocol/NewEventSubscribeExtRequestData.h"
#include "protocol/NewEventUnsubscribeExtRequestData.h"
#include "protocol/RequestForKelvo3.h"

using CommClientRequests = RequestTable;

using E = Enum_DeviceParameterId;
using T = Enum_DeviceType;

TEST_F(CommClientRequests, ReadingAndSubscriptionPayloads)
{
    const std::vector<RequestCase> cases = {
        {"eventSubscribeRequest", [](CommClient& c) { c.eventSubscribeRequest(EnumRequestId(61)); }, 9, fields({"61"})},
        {"eventUnsubscribeRequest", [](CommClient& c) { c.eventUnsubscribeRequest(EnumRequestId(61)); }, 10,
         fields({"61"})},
        {"newEventSubscribeRequest", [](CommClient& c) { c.newEventSubscribeRequest(Enum_SubscribeEventType(27)); }, 11,
         fields({"27"})},
        {"newEventUnsubscribeRequest", [](CommClient& c) { c.newEventUnsubscribeRequest(Enum_SubscribeEventType(27)); },
         12, fields({"27"})},
        {"ctrlGenParamReading", [](CommClient& c) { c.ctrlGenParamReading(); }, 203, QByteArray()},
        {"unitParamReading", [](CommClient& c) { c.unitParamReading(4); }, 205, fields({"4"})},
        {"spindleParamReading", [](CommClient& c) { c.spindleParamReading(3, true); }, 207, fields({"3", "true"})},
        {"networkConfigReading", [](CommClient& c) { c.networkConfigReading(); }, 209, QByteArray()},
        {"peripheralConfigReading", [](CommClient& c) { c.peripheralConfigReading(); }, 211, QByteArray()},
        {"toolSingleParamReadingRequest", [](CommClient& c) { c.toolSingleParamReadingRequest(2, E(15)); }, 221,
         fields({"2", "15"})},
        {"deviceSingleParamReadingRequest", [](CommClient& c) { c.deviceSingleParamReadingRequest(1, E(37), T(4)); },
         281, fields({"1", "4", "37"})},
        {"cableParamReadingRequest", [](CommClient& c) { c.cableParamReadingRequest(2); }, 277, fields({"2", "false"})},
        {"driveParamReadingRequest", [](CommClient& c) { c.driveParamReadingRequest(4); }, 366, fields({"4", "1"})},
        {"toolStatusReadingRequest", [](CommClient& c) { c.toolStatusReadingRequest(5); }, 223, fields({"5"})},
        {"dateAndTimeReading", [](CommClient& c) { c.dateAndTimeReading(); }, 233, QByteArray()},
        {"fieldbusParametersReading", [](CommClient& c) { c.fieldbusParametersReading(); }, 252, QByteArray()},
        {"accessManagerReading", [](CommClient& c) { c.accessManagerReading(); }, 254, QByteArray()},
        {"userInfoLogStateReading", [](CommClient& c) { c.userInfoLogStateReading(); }, 258, QByteArray()},
        {"controllerCharacteristicsReadingRequest", [](CommClient& c) { c.controllerCharacteristicsReadingRequest(); },
         266, QByteArray()},
        {"customizedProtocolReadingRequest",
         [](CommClient& c) { c.customizedProtocolReadingRequest(Enum_CustomizedProtocol(2)); }, 268, fields({"2"})},
        {"allIOEventStateReading", [](CommClient& c) { c.allIOEventStateReading(); }, 308, QByteArray()},
        {"ioDeviceConfigGettingListRequest", [](CommClient& c) { c.ioDeviceConfigGettingListRequest(); }, 314,
         QByteArray()},
        {"ioDeviceConfigReadingRequest", [](CommClient& c) { c.ioDeviceConfigReadingRequest(70000); }, 316,
         fields({"70000"})},
        {"ioConfigReading", [](CommClient& c) { c.ioConfigReading(); }, 229, QByteArray()},
        {"autoBackupStatusReading", [](CommClient& c) { c.autoBackupStatusReading(); }, 327, QByteArray()},
        {"tuManagerConfigReading", [](CommClient& c) { c.tuManagerConfigReading(); }, 320, QByteArray()},
        {"tuConfigReadingRequest", [](CommClient& c) { c.tuConfigReadingRequest(2); }, 322, fields({"2"})},
        {"workingGroupInfoRequest", [](CommClient& c) { c.workingGroupInfoRequest(); }, 201, QByteArray()},
        {"tuAvailableReadingRequest without action",
         [](CommClient& c) { c.tuAvailableReadingRequest(5, Enum_KelvoMonitor_Action(-1)); }, 13, fields({"5", "-1"})},
        {"tuAvailableReadingRequest with action",
         [](CommClient& c) { c.tuAvailableReadingRequest(5, Enum_KelvoMonitor_Action(2)); }, 13, fields({"5", "2"})},
        {"resultInfoReading", [](CommClient& c) { c.resultInfoReading(1); }, 240, fields({"1"})},
        {"resultListByIdRequest", [](CommClient& c) { c.resultListByIdRequest(1, 100, 149); }, 243,
         fields({"1", "100", "149"})},
        {"resultListByIdRequest, -1 unsigned", [](CommClient& c) { c.resultListByIdRequest(1, -1, 5); }, 243,
         fields({"1", "4294967295", "5"})},
        {"resultBinaryListByIdRequest", [](CommClient& c) { c.resultBinaryListByIdRequest(2, 10, 20); }, 293,
         fields({"2", "10", "20"})},
        {"curveListReadingRequest", [](CommClient& c) { c.curveListReadingRequest(2, 7); }, 217, fields({"2", "7"})},
        {"curveReadingRequest", [](CommClient& c) { c.curveReadingRequest(2, 7, QStringLiteral("g-1")); }, 219,
         fields({"2", "g-1", "7"})},
        {"psetListReading", [](CommClient& c) { c.psetListReading(1); }, 235, fields({"1"})},
        {"psetInfoReading without text", [](CommClient& c) { c.psetInfoReading(1, 5, RhpString()); }, 213,
         fields({"1", "5", ""})},
        {"psetInfoReading with text", [](CommClient& c) { c.psetInfoReading(1, 5, RhpString("abc")); }, 213,
         fields({"1", "5", "abc"})},
        {"assemblyProcessListReading", [](CommClient& c) { c.assemblyProcessListReading(3); }, 237, fields({"3"})},
        {"assemblyProcessReading, UTF-8 text",
         [](CommClient& c) { c.assemblyProcessReading(3, 4, QString::fromUtf8("\xc3\xa9t\xc3\xa9")); }, 245,
         fields({"3", "4", "\xc3\xa9t\xc3\xa9"})},
        {"identifierTablePsetModeReadingRequest", [](CommClient& c) { c.identifierTablePsetModeReadingRequest(2); },
         250, fields({"2"})},
        {"userInfoLogListByIdRequest", [](CommClient& c) { c.userInfoLogListByIdRequest(10, 20); }, 260,
         fields({"10", "20"})},
        {"userInfoLogListByTURequest", [](CommClient& c) { c.userInfoLogListByTURequest(1, 2, 3); }, 368,
         fields({"1", "2", "3"})},
        {"apResultsInfoRequest", [](CommClient& c) { c.apResultsInfoRequest(3); }, 271, fields({"3"})},
        {"apResultsInfoRequest above the int range", [](CommClient& c) { c.apResultsInfoRequest(3000000000u); }, 271,
         fields({"-1294967296"})},
        {"apResultsByDateRequest", [](CommClient& c) { c.apResultsByDateRequest(3, 1000, 2000, 10); }, 273,
         fields({"3", "1000", "2000", "10"})},
        {"apResultsByIDRequest", [](CommClient& c) { c.apResultsByIDRequest(3, 5, 9); }, 275, fields({"3", "5", "9"})},
    };
    check(10, cases);
}

// Fields that depend on the protocol version, and the numbering of device ids before version 7.
TEST_F(CommClientRequests, PayloadsOfOlderControllers)
{
    check(1, {
                 {"spindleParamReading on version 1", [](CommClient& c) { c.spindleParamReading(3, true); }, 207,
                  fields({"3"})},
                 {"cableParamReadingRequest on version 1", [](CommClient& c) { c.cableParamReadingRequest(2); }, 277,
                  fields({"2"})},
             });
    check(6,
          {
              {"tool parameter mapped", [](CommClient& c) { c.deviceSingleParamReadingRequest(1, E(37), T(4)); }, 281,
               fields({"1", "2", "6"})},
              {"parameter above 9999", [](CommClient& c) { c.deviceSingleParamReadingRequest(1, E(10005), T(4)); }, 281,
               fields({"1", "2", "5"})},
              {"device type above 99999", [](CommClient& c) { c.deviceSingleParamReadingRequest(1, E(27), T(100004)); },
               281, fields({"1", "4", "27"})},
              {"device type 7", [](CommClient& c) { c.deviceSingleParamReadingRequest(1, E(27), T(7)); }, 281,
               fields({"1", "1", "27"})},
          });
}

TEST_F(CommClientRequests, ExtendedSubscriptionsTravelSerialised)
{
    SimulatedController controller;
    listenTls(controller);
    startSession(controller);
    client->newEventSubscribeExtRequest(Enum_SubscribeEventType(27), -1);
    client->newEventUnsubscribeExtRequest(Enum_SubscribeEventType(40), 2);
    client->newEventSubscribeExtRequest(Enum_SubscribeEventType(27), -1);
    ASSERT_TRUE(waitFor([&] { return controller.countReceived(19) == 2 && controller.countReceived(20) == 1; }));
    QList<SimulatedController::ReceivedFrame> frames;
    for (const SimulatedController::ReceivedFrame& frame : controller.received()) {
        if (frame.frameId == 19 || frame.frameId == 20)
            frames << frame;
    }
    ASSERT_EQ(frames.size(), 3);
    // Two identical requests give two identical frames.
    EXPECT_EQ(frames.at(0).payload, frames.at(2).payload);
    const struct {
        int type;
        int unit;
    } expected[] = {{27, -1}, {40, 2}};
    for (int i = 0; i < 2; ++i) {
        Kelvo3FrameHeader header;
        ASSERT_EQ(header.decode(frames.at(i).header.constData(), 30), 0);
        RequestForKelvo3 request(header);
        QByteArray payload = frames.at(i).payload;
        ASSERT_EQ(request.decodeData(payload.data(), payload.size()), 0);
        if (i == 0) {
            auto* data = dynamic_cast<NewEventSubscribeExtRequestData*>(request.getPayload());
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->getTSubscribeEventType(), expected[i].type);
            EXPECT_EQ(data->getITUId(), expected[i].unit);
        } else {
            auto* data = dynamic_cast<NewEventUnsubscribeExtRequestData*>(request.getPayload());
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->getTSubscribeEventType(), expected[i].type);
            EXPECT_EQ(data->getITUId(), expected[i].unit);
        }
    }
}
