// The read requests: payload bytes of the worked examples, version-dependent fields, and malformed payloads
// per class with their results and records.
#include "LogCapture.h"

#include "protocol/CableParamReadingRequestData.h"
#include "protocol/CtrlGenParamReadingRequestData.h"
#include "protocol/CurveReadingRequestData.h"
#include "protocol/DeviceSingleParameterReadingRequestData.h"
#include "protocol/DriveParamReadingRequestData.h"
#include "protocol/EndFittingConfigReadingRequestData.h"
#include "protocol/FilteredResultsReadingRequestData.h"
#include "protocol/GeoLockPositionReadingRequestData.h"
#include "protocol/RequestFrameTable.h"
#include "protocol/ResultListByIDReadingRequestData.h"
#include "protocol/SpindleParamReadingRequestData.h"
#include "protocol/ToolSingleParameterReadingRequestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace readrequeststest {

namespace {

const std::string S("\x10");

// Decodes a copy of the bytes (zero byte behind them) with the given length.
int32_t decodeText(Kelvo3RequestData& payload, const std::string& bytes, int32_t length)
{
    std::string buffer = bytes + '\0';
    return payload.decode(&buffer[0], length);
}

int32_t decodeText(Kelvo3RequestData& payload, const std::string& bytes)
{
    return decodeText(payload, bytes, static_cast<int32_t>(bytes.size()));
}

std::unique_ptr<Kelvo3RequestData> make(int32_t frameId, int32_t version = 10)
{
    std::unique_ptr<Kelvo3RequestData> payload(RequestFrameTable::create(frameId, RequestFrameTable::kDecoding));
    payload->setProtocolVersion(version);
    return payload;
}

} // namespace

TEST(ReadRequests, PayloadBytesOfTheExamples)
{
    // (frame id, protocol version, how the fields are set, expected payload)
    struct Case {
        int32_t frameId;
        int32_t version;
        std::function<void(Kelvo3RequestData&)> fill;
        std::string expected;
    };
    const auto id = [](int32_t v) { return [v](Kelvo3RequestData& p) { p.setUnitId(v); }; };
    const auto spindle = [](Kelvo3RequestData& p) {
        p.setUnitId(2);
        dynamic_cast<SpindleParamReadingRequestData&>(p).setBCache(true);
    };
    const auto cable = [](Kelvo3RequestData& p) {
        p.setUnitId(4);
        dynamic_cast<CableParamReadingRequestData&>(p).setBCache(false);
    };
    const auto results = [](Kelvo3RequestData& p) {
        auto& r = dynamic_cast<ResultListByIDReadingRequestData&>(p);
        r.setITUId(1);
        r.setUiFirstResultId(100);
        r.setUiLastResultId(149);
    };
    const auto curve = [](Kelvo3RequestData& p) {
        auto& c = dynamic_cast<CurveReadingRequestData&>(p);
        c.setITUId(2);
        c.setIToolId(1);
    };
    const auto device = [](Kelvo3RequestData& p) {
        p.setUnitId(1);
        dynamic_cast<DeviceSingleParameterReadingRequestData&>(p).setIParameterId(7);
    };
    const auto geoLock = [](Kelvo3RequestData& p) { p.setUnitId(2); };
    const auto none = [](Kelvo3RequestData&) {};
    const Case cases[] = {
        {205, 10, id(3), "3" + S},
        {13, 10, none, "0" + S + "-1" + S}, // a fresh monitor action is -1
        {207, 10, spindle, "2" + S + "true" + S},
        {207, 1, spindle, "2" + S},
        {277, 10, cable, "4" + S + "false" + S},
        {277, 1, cable, "4" + S},
        {243, 10, results, "1" + S + "100" + S + "149" + S},
        {219, 10, curve, "2" + S + S + "1" + S},
        {219, 1, curve, "2" + S + S},
        {281, 10, device, "1" + S + "-1" + S + "7" + S},
        {332, 10, geoLock, "2" + S + S},
        {366, 10, id(3), "3" + S + "1" + S},
        {138, 10, none, S},
        {203, 10, none, ""},
        {9, 10, none, "0" + S},
        {1008, 10, none, S},
        // The reads that had no writer of their own write their fields in the order they read them.
        {231, 10, none, "1" + S + "0" + S + "0" + S},
        {273, 10, none, "0" + S + "0" + S + "0" + S + "0" + S},
        {1028, 10, none, "0" + S + "0" + S},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameId << " version " << c.version);
        std::unique_ptr<Kelvo3RequestData> payload = make(c.frameId, c.version);
        c.fill(*payload);
        EXPECT_EQ(payload->encode().str(), c.expected);
        const RhpBinary bytes = payload->encodeBinary();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength()), c.expected);
    }
}

TEST(ReadRequests, MalformedPayloads)
{
    // (frame id, payload, length given (-1: its size), expected result)
    struct Case {
        int32_t frameId;
        std::string payload;
        int32_t length;
        int32_t result;
    };
    const Case cases[] = {
        {205, "3" + S, -1, 0},
        {205, "3" + S, 3, -1}, // one byte more than the fields use
        {205, "3" + S + "4" + S, -1, -1}, // a second field
        {13, "3" + S + "4" + S, -1, 0},
        {13, "3" + S + "4" + S + "5" + S, -1, -1},
        {205, "3", -1, -1}, // no separator
        {205, "x" + S, -1, 0}, // not a number: 0
        {205, "", 0, -1},
        {243, "1" + S + "x" + S + "149" + S, -1, -1}, // an id without a number
        {243, "x" + S + "100" + S + "149" + S, -1, 0},
        {243, "1" + S + " -1" + S + "149" + S, -1, 0},
        {242, "1" + S + "2" + S + "3" + S, -1, -1},
        {242, "1" + S + "2" + S + "3" + S + "4" + S, -1, 0},
        {242, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S, -1, -1},
        {219, "2" + S + "g" + S, -1, 0},
        {219, "2" + S, -1, -1},
        {213, "1" + S + "12" + S, -1, 0},
        {213, "1" + S, -1, -1},
        {213, "1" + S + "12" + S + S + "x" + S, -1, -1},
        {1056, "7" + S + "8" + S, -1, -1},
        {316, "2" + S + "3" + S, -1, -1},
        {268, "1" + S, 3, -1},
        {293, "ab" + S + "1" + S + "2" + S, -1, 0},
        {293, "1" + S + "ab" + S + "2" + S, -1, -1},
        {366, "3" + S + "0" + S + "1" + S, -1, -1},
        {138, S + S, -1, -1},
        {9, "50" + S + "51" + S, -1, -1},
        {9, "50", -1, -1},
        {1008, "", 0, -1},
        {225, "anything", -1, 0},
        {1028, "1" + S + "2" + S, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameId << " payload of " << c.payload.size() << " bytes");
        std::unique_ptr<Kelvo3RequestData> payload = make(c.frameId);
        const int32_t length = c.length < 0 ? static_cast<int32_t>(c.payload.size()) : c.length;
        EXPECT_EQ(decodeText(*payload, c.payload, length), c.result);
    }
}

TEST(ReadRequests, FieldsReadAndKept)
{
    ResultListByIDReadingRequestData results;
    ASSERT_EQ(decodeText(results, "1" + S + "100" + S + "149" + S), 0);
    EXPECT_EQ(results.getITUId(), 1);
    EXPECT_EQ(results.getUiFirstResultId(), 100u);
    EXPECT_EQ(results.getUiLastResultId(), 149u);
    // "%lu" of a negative number wraps as the 64-bit reading does; the low 32 bits are kept.
    ASSERT_EQ(decodeText(results, "1" + S + "-1" + S + "99999999999" + S), 0);
    EXPECT_EQ(results.getUiFirstResultId(), 4294967295u);
    EXPECT_EQ(results.getUiLastResultId(), static_cast<uint32_t>(99999999999ull & 0xFFFFFFFFu));

    SpindleParamReadingRequestData spindle;
    ASSERT_EQ(decodeText(spindle, "2" + S + "True" + S), 0);
    EXPECT_FALSE(spindle.getBCache()) << "only the exact word reads as true";
    spindle.setBCache(false);
    ASSERT_EQ(decodeText(spindle, "2" + S), 0);
    EXPECT_TRUE(spindle.getBCache()) << "a payload without the flag reads as true";

    CurveReadingRequestData curve;
    curve.setIToolId(9);
    ASSERT_EQ(decodeText(curve, "2" + S + "g" + S), 0);
    EXPECT_EQ(curve.getSCurveGuid(), RhpString("g"));
    EXPECT_EQ(curve.getIToolId(), 9);

    FilteredResultsReadingRequestData filtered;
    EXPECT_TRUE(filtered.getBFlag());
    ASSERT_EQ(decodeText(filtered, "2" + S + "5" + S + "6" + S), 0);
    EXPECT_FALSE(filtered.getBFlag());
    ASSERT_EQ(decodeText(filtered, "1" + S + "5" + S + "6" + S), 0);
    EXPECT_TRUE(filtered.getBFlag());
    EXPECT_EQ(filtered.getISecondValue(), 6);

    GeoLockPositionReadingRequestData position;
    position.setSPositionText("kept");
    ASSERT_EQ(decodeText(position, "5" + S), 0);
    EXPECT_EQ(position.getSPositionText(), RhpString("kept"));

    EndFittingConfigReadingRequestData fitting;
    ASSERT_EQ(decodeText(fitting, S), 0);
    EXPECT_TRUE(fitting.getSEndFittingGuid().empty());
}

TEST(ReadRequests, ParameterReadsCheckAndLog)
{
    struct Case {
        bool device;
        std::string payload;
        int32_t length;
        int32_t result;
        const char* message; // null: nothing logged
    };
    const Case cases[] = {
        {false, "5" + S + "10059" + S, -1, 0, nullptr},
        {false, "5" + S + "10060" + S, -1, -1, nullptr},
        {false, "5" + S, -1, -1, "Error number of parameter is incorrect"},
        {false, "", 0, -1, "Error number of parameter is incorrect"},
        {false, "", 4, -1, nullptr},
        {false, "5" + S + "6" + S + "7" + S, -1, -1, nullptr},
        {false, "5" + S + "6" + S, 5, -1, nullptr},
        {true, "1" + S + "2" + S + "3" + S, -1, 0, nullptr},
        {true, "1" + S + "2" + S + "3" + S + "4" + S, -1, -1, "Unknown parameter 3"},
        {true, "1" + S + "2" + S, -1, -1, "Error number of parameter is incorrect"},
        {true, "", 0, -1, "Error number of parameter is incorrect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.size());
        std::unique_ptr<Kelvo3RequestData> payload = make(c.device ? 281 : 221);
        LogCapture log;
        const int32_t length = c.length < 0 ? static_cast<int32_t>(c.payload.size()) : c.length;
        EXPECT_EQ(decodeText(*payload, c.payload, length), c.result);
        if (c.message == nullptr) {
            EXPECT_TRUE(log.text().empty()) << log.text();
        } else {
            EXPECT_TRUE(log.contains(c.message)) << log.text();
            EXPECT_TRUE(log.contains(c.device ? "DeviceSingleParameterReadingRequestData::decode"
                                              : "ToolSingleParameterReadingRequestData::decode"));
        }
    }
    ToolSingleParameterReadingRequestData tool;
    ASSERT_EQ(decodeText(tool, "5" + S + "10059" + S), 0);
    EXPECT_EQ(tool.getUnitId(), 5);
    EXPECT_EQ(tool.getIParameterId(), 10059);
    EXPECT_EQ(decodeText(tool, "6" + S + "10060" + S), -1);
    EXPECT_EQ(tool.getIParameterId(), 10059) << "a refused parameter id leaves the previous one";
    DeviceSingleParameterReadingRequestData device;
    ASSERT_EQ(decodeText(device, "1" + S + "2" + S + "3" + S), 0);
    EXPECT_EQ(device.getIDeviceType(), 2);
    EXPECT_EQ(device.getIParameterId(), 3);
}

TEST(ReadRequests, DriveParameterReadLogsWhatItRead)
{
    DriveParamReadingRequestData drive;
    EXPECT_STREQ(drive.getClassName(), "DriveParamReadingRequestData");
    Loggable::setLogLevel(Loggable::INFO + 1);
    {
        LogCapture log;
        ASSERT_EQ(decodeText(drive, "3" + S + "0" + S), 0);
        EXPECT_FALSE(drive.getBReadCache());
        EXPECT_TRUE(log.contains("DriveParamReadingRequestData::decode| Drive Id: \"3\" read cache: \"false\"."))
            << log.text();
    }
    {
        LogCapture log;
        ASSERT_EQ(decodeText(drive, "4" + S), 0);
        EXPECT_TRUE(drive.getBReadCache());
        EXPECT_TRUE(log.contains(" Drive Id: \"4\" read cache: \"true\"."));
    }
    {
        LogCapture log;
        ASSERT_EQ(decodeText(drive, "4" + S + "-7" + S), 0);
        EXPECT_TRUE(drive.getBReadCache()) << "any number but 0 reads as true";
        EXPECT_EQ(drive.encode().str(), "4" + S + "1" + S);
    }
    Loggable::setLogLevel(Loggable::WARNING);
    LogCapture log;
    ASSERT_EQ(decodeText(drive, "4" + S), 0);
    EXPECT_TRUE(log.text().empty());
}

} // namespace readrequeststest
