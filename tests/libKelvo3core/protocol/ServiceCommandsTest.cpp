// The fieldbus forcing, diagnostic, maintenance, dump and assembly-process action commands: payload bytes and
// defaults, the forcing type checked when read with its own record, the logged decoding, and the dump request
// carried as its serialised form.
#include "CommandTestSupport.h"

#include "protocol/AdvancedDiagnosticRequestData.h"
#include "protocol/AssemblyProcessExecuteActionRequest.h"
#include "protocol/DumpCommandRequestData.h"
#include "protocol/FieldbusForceValueRequestData.h"
#include "protocol/MaintenanceCommandRequestData.h"
#include "protocol/RequestForKelvo3.h"

#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

using namespace CommandTest;

namespace {

class ServiceCommands : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

} // namespace

TEST_F(ServiceCommands, PayloadBytes)
{
    const auto none = [](Kelvo3RequestData&) {};
    // The client's forcing ("1", item 10, type 2), its second number left at 0.
    const auto force = [](Kelvo3RequestData& p) {
        auto& f = dynamic_cast<FieldbusForceValueRequestData&>(p);
        f.setSValue("1");
        f.setIFirstNumber(10);
        f.setIForcingType(2);
    };
    const auto diagnostic = [](Kelvo3RequestData& p) {
        dynamic_cast<AdvancedDiagnosticRequestData&>(p).setIPeriod(250);
        dynamic_cast<AdvancedDiagnosticRequestData&>(p).setSText("all");
    };
    const auto maintenance = [](Kelvo3RequestData& p) {
        dynamic_cast<MaintenanceCommandRequestData&>(p).setIMaintenanceCommand(3);
    };
    const auto action = [](Kelvo3RequestData& p) {
        p.setUnitId(2);
        dynamic_cast<AssemblyProcessExecuteActionRequest&>(p).setIAction(5);
    };
    expectGoldens({
        {326, 10, force, "2" + S + "10" + S + "0" + S + "1" + S},
        {326, 10, none, "0" + S + "0" + S + "0" + S + S}, // releasing: an empty value
        {1070, 10, diagnostic, "250" + S + "all" + S},
        {1073, 10, none, "-1" + S},
        {1073, 10, maintenance, "3" + S},
        {1053, 10, none, "0" + S + "0" + S + "1" + S},
        {1053, 10, action, "2" + S + "5" + S + "1" + S},
    });
}

TEST_F(ServiceCommands, ForcingTypeIsStoredAndCheckedWhenRead)
{
    FieldbusForceValueRequestData force;
    ASSERT_EQ(decodeText(force, "12" + S + "3" + S + "4" + S + S), 0);
    EXPECT_EQ(force.getIForcingType(), 12);
    EXPECT_EQ(force.getIFirstNumber(), 3);
    EXPECT_EQ(force.getISecondNumber(), 4);
    EXPECT_TRUE(force.getSValue().empty());
    // A refused type is kept, and the reading stops there.
    EXPECT_EQ(decodeText(force, "-1" + S + "5" + S + "6" + S + "x" + S), -1);
    EXPECT_EQ(force.getIForcingType(), -1);
    EXPECT_EQ(force.getIFirstNumber(), 3);
}

TEST_F(ServiceCommands, DumpRequestTravelsSerialised)
{
    DumpCommandRequestData fresh;
    EXPECT_TRUE(fresh.getBStart());
    EXPECT_EQ(fresh.getTInterface(), -1);
    EXPECT_TRUE(fresh.getSIpAddr().empty());
    EXPECT_TRUE(fresh.getSPort().empty());
    EXPECT_TRUE(fresh.getSUSB().empty());
    EXPECT_TRUE(fresh.encode().empty());
    EXPECT_EQ(fresh.getClassName().str(), "DumpCommandRequestData");
    EXPECT_EQ(fresh.getRequestType(), 2);

    Kelvo3FrameHeader header;
    header.setFrameId(1079);
    header.setProtocolVersion(10);
    RequestForKelvo3 frame(header);
    auto& sent = dynamic_cast<DumpCommandRequestData&>(*frame.getPayload());
    sent.setBStart(false);
    sent.setTInterface(2);
    sent.setSIpAddr("10.0.0.9");
    sent.setSPort("5000");
    sent.setSUSB("usb0");
    const std::string payload = bytesOf(sent.encodeBinary());
    ASSERT_GT(payload.size(), 0u);
    EXPECT_EQ(bytesOf(frame.encodeBinary()).substr(30), payload);

    DumpCommandRequestData back;
    ASSERT_EQ(decodeText(back, payload), 0);
    EXPECT_FALSE(back.getBStart());
    EXPECT_EQ(back.getTInterface(), 2);
    EXPECT_EQ(back.getSIpAddr(), RhpString("10.0.0.9"));
    EXPECT_EQ(back.getSPort(), RhpString("5000"));
    EXPECT_EQ(back.getSUSB(), RhpString("usb0"));
    EXPECT_EQ(decodeText(back, "junk"), -2);
    EXPECT_EQ(decodeText(back, "junk", -2), -1); // a negative length

    // A reset returns every member to a new object's values, the integer id and the payload text included.
    back.setUnitId(7);
    back.setData("text");
    back.resetToDefault();
    EXPECT_TRUE(back.getBStart());
    EXPECT_EQ(back.getTInterface(), -1);
    EXPECT_TRUE(back.getSUSB().empty());
    EXPECT_EQ(back.getUnitId(), 0);
    EXPECT_TRUE(back.getData().empty());
    EXPECT_EQ(back.getProtocolVersion(), DumpCommandRequestData().getProtocolVersion());
}

TEST_F(ServiceCommands, MalformedPayloads)
{
    const std::string four = "2" + S + "10" + S + "0" + S + "1" + S;
    const char* const check = "Kelvo3RequestData::checkFieldbusForcingType|Unknown value ";
    expectRefusals({
        {326, four, -1, 0, nullptr},
        {326, "13" + S + "10" + S + "0" + S + "1" + S, -1, -1, "Unknown value 13", check},
        {326, "-1" + S + "10" + S + "0" + S + "1" + S, -1, -1, "Unknown value 4294967295", check},
        {326, "2" + S + "10" + S + "0" + S, -1, -1, "Incorrect number of parameters 3"},
        {326, four + "x" + S, -1, -1, "Unknown index 4"},
        {326, "2" + S + "10" + S + "0" + S + "1", -1, -1, "Error"},
        {326, four, 10, -1, "sumBytesParsed != frameLength"},
        {326, "", 4, -1, "sumBytesParsed != frameLength"},
        {326, "", 0, -1, "Incorrect number of parameters 0"},
        {1070, "250" + S + "all" + S, -1, 0, nullptr},
        {1070, "250" + S + "all" + S + "x" + S, -1, -1, nullptr},
        {1070, "250" + S, -1, -1, nullptr},
        {1073, "3" + S + "4" + S, -1, -1, nullptr},
        {1073, "", 0, -1, nullptr},
        {1053, "2" + S + "5" + S, -1, -1, nullptr},
        {1053, "2" + S + "5" + S + "1" + S + "1" + S, -1, -1, nullptr},
    });
}
