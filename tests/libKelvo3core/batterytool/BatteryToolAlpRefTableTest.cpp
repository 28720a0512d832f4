// The battery tool's item tables, one per interface version the frame adapter handles: each loads whole with the
// stack's item handler, holds the items the session reads and writes with their sizes and checksum groups, and
// gives every name one number in all versions (numbers are one byte on the wire).
#include "../tarn/FakeTarnSession.h"
#include "../tarn/RecordingEventLog.h"

#include "framework/OMString.h"
#include "tarn/AlpRefHandler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace batterytoolalpreftabletest {

using AlpRefHandlerImplementationPkg::AlpRefHandler;

namespace {

const std::string kTables = std::string(KELVO_TEST_SOURCE_DIR) + "/../../../app/resources/tarn/";

std::vector<int> tableVersions()
{
    std::vector<int> versions;
    for (int v = 32; v <= 62; ++v) {
        if (v < 37 || v > 39)
            versions.push_back(v);
    }
    return versions;
}

std::string tableFile(int version)
{
    return kTables + "BatteryToolAlpRef_V" + std::to_string(version) + ".xml";
}

// Name -> number of the items of a table, read from its text; duplicate numbers or names fail the test.
std::map<std::string, int> numbersOf(int version)
{
    std::ifstream file(tableFile(version));
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    const std::regex item("<Item Number=\"([0-9]+)\" Name=\"([^\"]*)\"");
    std::map<std::string, int> numbers;
    std::set<int> used;
    for (auto it = std::sregex_iterator(all.begin(), all.end(), item); it != std::sregex_iterator(); ++it) {
        const int number = std::stoi((*it)[1]);
        EXPECT_TRUE(used.insert(number).second) << "V" << version << " number " << number << " twice";
        EXPECT_TRUE(numbers.emplace((*it)[2], number).second) << "V" << version << " " << (*it)[2] << " twice";
        EXPECT_LE(number, 255);
    }
    return numbers;
}

TEST(BatteryToolAlpRefTable, EveryHandledVersionHasATableThatLoadsWhole)
{
    // The frame adapter has codecs for 32 to 36 and 40 to 62 only.
    for (int version : {0, 1, 30, 31, 37, 38, 39, 63}) {
        std::ifstream file(tableFile(version));
        EXPECT_FALSE(file) << "version " << version;
    }
    for (int version : tableVersions()) {
        FakeTarnSession session;
        RecordingEventLog log;
        AlpRefHandler handler(&log);
        testing::internal::CaptureStdout();
        handler.doInitHandler(&session, tableFile(version).c_str());
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(handler.getItemCount(), static_cast<int>(numbersOf(version).size())) << version;
        EXPECT_GT(handler.getItemCount(), 90) << version;
        EXPECT_TRUE(log.texts().empty()) << version;
        handler.shutdown(true);
    }
}

TEST(BatteryToolAlpRefTable, ItemsHaveTheirSizesGroupsAndVersions)
{
    struct Case {
        int version;
        const char* name;
        int words; // -1: not in the table of that version
        int group;
    } cases[] = {
        {32, "ApplicationVersion", 8, 0},
        {62, "ApplicationVersion", 8, 0},
        {32, "DeviceStatus", 1, 0},
        {45, "AccessStoredData", 45, 0},
        {36, "AccessStoredData", 16, 0},
        {62, "AccessStoredData", 71, 0},
        {45, "DeleteStoredData", 2, 0},
        {45, "Command", 2, 0},
        {45, "Mode", 3, 0},
        {45, "Curve", 24321, 0},
        {45, "ToolLock", 61, 0},
        {45, "UsrInfo", 27, 0},
        {45, "APSelect", 9, 0},
        {45, "PSetSelect", 14, 0},
        {32, "ResultCount", 2, 0},
        {33, "ResultCount", 4, 0},
        {46, "ResultCount", 6, 0},
        {45, "ToolEvent", 3, 0},
        {46, "ToolEvent", 4, 0},
        {41, "LiveResult", -1, 0},
        {42, "LiveResult", 13, 0},
        {34, "ReceiveFromScanEngine", -1, 0},
        {35, "ReceiveFromScanEngine", 122, 0},
        {36, "ToolMinTorque", -1, 1},
        {40, "ToolMinTorque", 2, 1},
        {56, "PulsePrevailingThreshold", -1, 6},
        {57, "PulsePrevailingThreshold", 1, 6},
        {56, "ToolbusConfiguration", -1, 6},
        {57, "ToolbusConfiguration", 1, 6},
        {48, "BatteryInfos", -1, 0},
        {49, "BatteryInfos", 3, 0},
        {40, "AP", 668, 0},
        {41, "AP", 608, 0},
        {36, "MotorControl", 60, 4},
        {40, "MotorControl", 58, 4},
        {57, "MotorControl", 60, 4},
        {36, "ToolMaxTorque", 2, 1},
        {40, "ToolMaxTorque", 4, 1},
        {36, "TighteningCounter", 2, 9},
        {40, "TighteningCounter", 4, 9},
        {52, "APInRAM", -1, 0},
        {53, "APInRAM", 608, 0},
        {59, "APStatus", -1, 0},
        {60, "APStatus", 13, 0},
        // The item naming each checksum group is in that group.
        {50, "ToolType", 2, 1},
        {50, "TorqueAmplification", 6, 2},
        {50, "SerialNumber", 16, 3},
        {50, "MotorTune", 64, 4},
        {50, "MaintenanceDate", 24, 5},
        {50, "UpdateCS6", 1, 6},
        {50, "UserComment", 32, 7},
        {50, "ConsumedLifeTime", 4, 8},
        {50, "TighteningCounter", 4, 9},
        {50, "HMI Status", 8, 10},
        {50, "Standby delay", 1, 6},
        {50, "Tool Max Acceleration", 4, 1},
        {50, "HTR_Driver.M41T60", 4, 0},
        {50, "HTR_Driver.Get()", 1, 0},
    };
    std::map<int, AlpRefHandler*> handlers;
    FakeTarnSession session;
    for (const Case& c : cases) {
        AlpRefHandler*& handler = handlers[c.version];
        if (handler == nullptr) {
            handler = new AlpRefHandler;
            testing::internal::CaptureStdout();
            handler->doInitHandler(&session, tableFile(c.version).c_str());
            testing::internal::GetCapturedStdout();
        }
        int words = -1;
        testing::internal::CaptureStdout();
        const bool known = handler->getNumberOfWord(c.name, words);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(known, c.words >= 0) << "V" << c.version << " " << c.name;
        if (c.words >= 0) {
            EXPECT_EQ(words, c.words) << "V" << c.version << " " << c.name;
            EXPECT_EQ(handler->getChecksumGroup(c.name), c.group) << "V" << c.version << " " << c.name;
        }
    }
    for (auto& entry : handlers) {
        entry.second->shutdown(true);
        delete entry.second;
    }
}

TEST(BatteryToolAlpRefTable, ANameHasOneNumberInEveryVersionAndTheFixedOnesKeepTheirs)
{
    const std::map<std::string, int> fixed = {
        {"DeviceStatus", 20},
        {"SupervisorStatus", 22},
        {"StartAcknowledge", 82},
        {"StartCondition", 83},
        {"Command", 86},
        {"ToolLock", 87},
        {"ResultCount", 158},
        {"APSelect", 161},
        {"PSetSelect", 162},
        {"UsrInfo", 164},
        {"LiveResult", 166},
        {"ToolEvent", 167},
        {"ReceiveFromScanEngine", 180},
        {"ApplicationVersion", 201},
    };
    std::map<std::string, int> seen;
    for (int version : tableVersions()) {
        for (const auto& item : numbersOf(version)) {
            const auto first = seen.emplace(item.first, item.second).first;
            EXPECT_EQ(first->second, item.second) << "V" << version << " " << item.first;
            // The station's communication mode word.
            EXPECT_NE(item.second, 65) << item.first;
            const auto given = fixed.find(item.first);
            if (given != fixed.end()) {
                EXPECT_EQ(item.second, given->second) << item.first;
            }
        }
    }
    EXPECT_EQ(seen.count("LiveResult"), 1u);
}

} // namespace

} // namespace batterytoolalpreftabletest
