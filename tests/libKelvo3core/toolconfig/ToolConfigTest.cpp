#include "UnitPartTestSupport.h"

#include "toolconfig/ScannerConfig.h"
#include "toolconfig/SpindleParameter.h"
#include "toolconfig/ToolConfig.h"
#include "toolconfig/ToolConfigBT.h"
#include "toolconfig/ToolConfigBrannic.h"
#include "toolconfig/ToolConfigCabledTool.h"
#include "toolconfig/ToolConfigKorrinWifi.h"
#include "toolconfig/ToolConfigPackage.h"
#include "toolconfig/ToolConfigVORTELMC.h"
#include "toolconfig/ToolGeoLocPositioning3Speakers.h"
#include "toolconfig/ToolGeoLocPositioning4Speakers.h"
#include "toolconfig/ToolGeoLocTracking.h"

#include <gtest/gtest.h>

#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace toolconfigtest {

using namespace unitparttest;

namespace {

const bool kRegistered = (registerToolConfigPackage(), true);

// Markup of tool with the text from replaced by to.
std::string edited(const ToolConfig& tool, const std::string& from, const std::string& to)
{
    std::string text = markupText(tool);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from << "\n" << text;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(ToolConfig, DefaultsAndStoredEnumerationsOutsideTheirRange)
{
    ToolConfig tool;
    EXPECT_EQ(tool.getTTriggerConfig(), 1);
    EXPECT_EQ(tool.getUiTriggerSafetyTimeMs(), 1000u);
    EXPECT_EQ(tool.getUiDirTriggerDoubleHitTimeMs(), 600u);
    EXPECT_EQ(tool.getIDrivePosition(), -1);
    EXPECT_EQ(tool.getItsToolConfigSpecific(), nullptr);
    EXPECT_EQ(tool.getItsScannerConfig(), nullptr);
    EXPECT_EQ(tool.getItsToolGeoLocParam(), nullptr);

    struct Case {
        const char* from;
        const char* to;
        int32_t (*get)(const ToolConfig&);
        int32_t expected;
        const char* message;
    };
    tool.setTTriggerConfig(static_cast<TRIGGER_CONFIG>(5));
    tool.setTTypeTool(TYPE_TOOL_VORTEL_MC);
    const Case cases[] = {
        {"tTriggerConfig : 5", "tTriggerConfig : 6",
         [](const ToolConfig& t) -> int32_t { return t.getTTriggerConfig(); }, 1,
         "Reading Error param : tTriggerConfig set to default value : TRIGGER_CONFIG_HANDLE"},
        {"tTypeTool : 8", "tTypeTool : 9", [](const ToolConfig& t) -> int32_t { return t.getTTypeTool(); }, 0,
         "Reading Error param : tTypeTool set to default value : TYPE_TOOL_UNDEFINED"},
        {"tEnableFrontLight : 0", "tEnableFrontLight : 3",
         [](const ToolConfig& t) -> int32_t { return t.getTEnableFrontLight(); }, 0,
         "Reading Error param : tEnableFrontLight set to default value : CHECK_BOX_DISABLED"},
        {"tEnableGeoLocDevice : 0", "tEnableGeoLocDevice : 4",
         [](const ToolConfig& t) -> int32_t { return t.getTEnableGeoLocDevice(); }, 0,
         "Reading Error param : tEnableGeoLocDevice set to default value : GEOLOC_DEVICE_TYPE_NONE"},
        {"tTriggerConfig : 5", "tTriggerConfig : 5",
         [](const ToolConfig& t) -> int32_t { return t.getTTriggerConfig(); }, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const std::string text = edited(tool, c.from, c.to);
        SerializerFactoryScope factory;
        ToolConfig read;
        std::string logged;
        {
            LogCapture log;
            ASSERT_TRUE(readMarkupText(text, read));
            logged = log.text();
        }
        EXPECT_EQ(c.get(read), c.expected);
        if (c.message == nullptr)
            EXPECT_EQ(logged, "");
        else
            EXPECT_NE(logged.find(c.message), std::string::npos) << logged;
    }
}

TEST(ToolConfig, KindAndGeolocationPartsTravelCopyAndCompareByTheirKind)
{
    struct Case {
        ToolConfigSpecific* (*kindPart)(ToolConfig&);
        ToolGeoLocParam* (*geoPart)(ToolConfig&);
        const char* kindClass;
        const char* geoClass;
    };
    const Case cases[] = {
        {[](ToolConfig& t) -> ToolConfigSpecific* { return t.newItsToolConfigCabledTool(); },
         [](ToolConfig& t) -> ToolGeoLocParam* { return t.newItsToolGeoLocTracking(); }, "ToolConfigCabledTool",
         "ToolGeoLocTracking"},
        {[](ToolConfig& t) -> ToolConfigSpecific* { return t.newItsToolConfigBT(); },
         [](ToolConfig& t) -> ToolGeoLocParam* { return t.newItsToolGeoLocPositioning3Speakers(); }, "ToolConfigBT",
         "ToolGeoLocPositioning3Speakers"},
        {[](ToolConfig& t) -> ToolConfigSpecific* { return t.newItsToolConfigKorrinWifi(); },
         [](ToolConfig& t) -> ToolGeoLocParam* { return t.newItsToolGeoLocPositioning4Speakers(); },
         "ToolConfigKorrinWifi", "ToolGeoLocPositioning4Speakers"},
        {[](ToolConfig& t) -> ToolConfigSpecific* { return t.newItsToolConfigBrannic(); },
         [](ToolConfig& t) -> ToolGeoLocParam* { return t.newItsToolGeoLocTracking(); }, "ToolConfigBrannic",
         "ToolGeoLocTracking"},
        {[](ToolConfig& t) -> ToolConfigSpecific* { return t.newItsToolConfigVORTELMC(); },
         [](ToolConfig& t) -> ToolGeoLocParam* { return t.newItsToolGeoLocTracking(); }, "ToolConfigVORTELMC",
         "ToolGeoLocTracking"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kindClass);
        ToolConfig tool;
        const int32_t code = c.kindPart(tool)->getTTypeTool();
        c.geoPart(tool)->setEGeoTagId(41);
        tool.newItsScannerConfig()->setUiMaxScanTime(1234);
        forEveryForm(tool, [&](const ToolConfig& read, const std::string& log) {
            ASSERT_NE(read.getItsToolConfigSpecific(), nullptr);
            EXPECT_EQ(read.getItsToolConfigSpecific()->getClassName(), c.kindClass);
            EXPECT_EQ(read.getItsToolConfigSpecific()->getTTypeTool(), code);
            ASSERT_NE(read.getItsToolGeoLocParam(), nullptr);
            EXPECT_EQ(read.getItsToolGeoLocParam()->getClassName(), c.geoClass);
            EXPECT_TRUE(read == tool);
            EXPECT_EQ(log, "");
        });
        ToolConfig copy(tool);
        EXPECT_TRUE(copy == tool);
        EXPECT_NE(copy.getItsToolConfigSpecific(), tool.getItsToolConfigSpecific());
        copy.getItsToolGeoLocParam()->setEGeoTagId(42);
        EXPECT_FALSE(copy == tool);
    }
    // Kinds compared by code; the geolocation part and the scanner compared by content.
    ToolConfig cabled, battery;
    cabled.newItsToolConfigCabledTool();
    battery.newItsToolConfigBT();
    EXPECT_FALSE(cabled == battery);
    battery.newItsToolConfigCabledTool();
    EXPECT_TRUE(cabled == battery);
    battery.newItsScannerConfig();
    EXPECT_FALSE(cabled == battery);
    EXPECT_FALSE(battery == cabled);
}

TEST(ToolConfig, APartWithAnUnknownKindCodeIsLoggedDroppedByCopyAndUnequal)
{
    ToolConfig tool;
    tool.newItsToolConfigBrannic()->setTTypeTool(3);
    ToolConfig other;
    other.newItsToolConfigBrannic()->setTTypeTool(3);
    ToolConfig copy;
    bool equal = true;
    std::string logged;
    {
        LogCapture log;
        copy = tool;
        equal = tool == other;
        logged = log.text();
    }
    EXPECT_EQ(copy.getItsToolConfigSpecific(), nullptr);
    EXPECT_FALSE(equal);
    EXPECT_NE(logged.find("Unknown type of ToolConfigSpecific (LocalToolConfigSpecific->getTTypeTool()=3)"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("Unknown type of ToolConfigSpecific (itsToolConfigSpecific->getTTypeTool()=3)"),
              std::string::npos)
        << logged;

    // An unknown stored class is refused with its message.
    ToolConfig stored;
    stored.newItsToolConfigBrannic();
    std::string text = markupText(stored);
    for (std::size_t at; (at = text.find("ToolConfigBrannic")) != std::string::npos;)
        text.replace(at, 17, "ToolConfigOther");
    SerializerFactoryScope factory;
    ToolConfig read;
    {
        LogCapture log;
        readMarkupText(text, read);
        logged = log.text();
    }
    EXPECT_EQ(read.getItsToolConfigSpecific(), nullptr);
    EXPECT_NE(logged.find("Cannot unserialize itsToolConfigSpecific because classname is unknown:ToolConfigOther"),
              std::string::npos)
        << logged;
}

TEST(ToolConfig, OnlyACabledToolConvertsToASpindleEntry)
{
    ToolConfig tool;
    tool.setTEnableFrontLight(static_cast<CHECK_BOX_PARAM>(2));
    tool.setTEnableVibrationOnNok(static_cast<CHECK_BOX_PARAM>(1));
    tool.setTTriggerConfig(static_cast<TRIGGER_CONFIG>(4));
    tool.setUiTriggerSafetyTimeMs(321);
    tool.getItsReindexTubenutParam().setUiIndexTorque(17);
    SpindleParameter entry;
    std::string logged;
    {
        LogCapture log;
        tool.setTTypeTool(TYPE_TOOL_BATTERY);
        EXPECT_FALSE(tool.ConvertToSpindleParameter(entry));
        logged = log.text();
    }
    EXPECT_NE(logged.find("Unable to convert a BT tool param"), std::string::npos) << logged;
    EXPECT_EQ(entry.getUiTriggerSafetyTimeMs(), SpindleParameter().getUiTriggerSafetyTimeMs());
    tool.setTTypeTool(TYPE_TOOL_CABLED);
    ASSERT_TRUE(tool.ConvertToSpindleParameter(entry));
    EXPECT_EQ(entry.getTEnableFrontLight(), 2);
    EXPECT_EQ(entry.getTEnableVibrationOnNok(), 1);
    EXPECT_EQ(entry.getTTriggerConfig(), 4);
    EXPECT_EQ(entry.getUiTriggerSafetyTimeMs(), 321u);
    EXPECT_EQ(entry.getItsReindexTubenutParam().getUiIndexTorque(), 17u);
}

} // namespace toolconfigtest
