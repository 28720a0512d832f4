#include "LogCapture.h"
#include "SerializationForms.h"
#include "TimeZone.h"

#include "toolconfig/UWBTrackerConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seconds of midnight UTC of 31/12/1999.
const int32_t kLastDayOf1999 = 946598400;

// A record with a value other than the default in every attribute.
UWBTrackerConfiguration filledTracker()
{
    UWBTrackerConfiguration tracker;
    tracker.setApplicationVersionFromText("2.10.345");
    tracker.setBootLoaderVersionFromText("1.4.9");
    tracker.setSModel("UWB-T1");
    tracker.setSSerialNumber("SN-0042");
    tracker.setSUserComment("left hand");
    tracker.setProductionDate(kLastDayOf1999);
    tracker.setSHWVersion("B2");
    tracker.setSMACAddress("00:1A:2B:3C:4D:5E");
    tracker.setUsUWBChannel(9);
    return tracker;
}

std::string markupOf(UWBTrackerConfiguration& tracker)
{
    OMString text;
    EXPECT_EQ(tracker.readUWBTrackerConfig(text), 0);
    return text.str();
}

} // namespace

TEST(UWBTrackerConfiguration, VersionTexts)
{
    struct Case {
        const char* text;
        uint16_t version, revision, build;
    };
    const std::vector<Case> cases = {
        {"2.10.345", 2, 10, 345},
        {"3", 3, 0, 0},
        {"1..7", 1, 7, 0},
        {"70000.1.1", 0, 0, 0},
        {"", 0, 0, 0},
        {"..", 0, 0, 0},
        {"4.5.6.7", 4, 5, 6},
        {"a.2b.-3", 0, 2, 0},
        {".8.", 8, 0, 0},
        // At the 16-bit limit, and past it: no version at all rather than a number cut to 16 bits.
        {"65535.1.65535", 65535, 1, 65535},
        {"1.65536.1", 0, 0, 0},
        {"4294967.0.5", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UWBTrackerConfiguration tracker = filledTracker();
        tracker.setApplicationVersionFromText(c.text);
        EXPECT_EQ(tracker.getUsApplicationVersion(), c.version);
        EXPECT_EQ(tracker.getUsApplicationRevision(), c.revision);
        EXPECT_EQ(tracker.getUsApplicationBuild(), c.build);
        EXPECT_EQ(tracker.getBootLoaderVersionText(), "1.4.9") << "the other version is left alone";
        tracker.setBootLoaderVersionFromText(c.text);
        EXPECT_EQ(tracker.getBootLoaderVersionText(),
                  OMString::format("%u.%u.%u", unsigned(c.version), unsigned(c.revision), unsigned(c.build)));
    }
    // Only the first 100 characters count: a token that starts at the 101st is not seen.
    UWBTrackerConfiguration tracker;
    tracker.setApplicationVersionFromText(std::string(99, '.') + "5.6");
    EXPECT_EQ(tracker.getApplicationVersionText(), "5.0.0");
    tracker.setApplicationVersionFromText(std::string(100, '.') + "5.6");
    EXPECT_EQ(tracker.getApplicationVersionText(), "0.0.0");
}

TEST(UWBTrackerConfiguration, NewAndClearedRecords)
{
    TimeZone zone("UTC");
    SerializerFactoryScope factory;
    UWBTrackerConfiguration fresh;
    EXPECT_EQ(markupOf(fresh), "<ConfigFile>\n"
                               "__Ident : 0\n"
                               "<UWBTrackerConfiguration>\n"
                               "usApplicationVersion : 0\n"
                               "usApplicationRevision : 0\n"
                               "usApplicationBuild : 0\n"
                               "usBootLoaderVersion : 0\n"
                               "usBootLoaderRevision : 0\n"
                               "usBootLoaderBuild : 0\n"
                               "sModel : N/A\n"
                               "sSerialNumber : N/A\n"
                               "sUserComment : N/A\n"
                               "ProductionDate : 01/01/1970\n"
                               "sHWVersion : N/A\n"
                               "sMACAddress : N/A\n"
                               "usUWBChannel : 0\n"
                               "</UWBTrackerConfiguration>\n"
                               "</ConfigFile>\n");

    UWBTrackerConfiguration cleared = filledTracker();
    cleared.clear();
    EXPECT_EQ(cleared.dump().str(), "UWBTrackerConfiguration\n"
                                    "  ProductionDate : 01/01/1970\n"
                                    "  sModel : \n"
                                    "  sSerialNumber : \n"
                                    "  sUserComment : \n"
                                    "  usApplicationBuild : 0\n"
                                    "  usApplicationRevision : 0\n"
                                    "  usApplicationVersion : 0\n"
                                    "  usBootLoaderBuild : 0\n"
                                    "  usBootLoaderRevision : 0\n"
                                    "  usBootLoaderVersion : 0\n"
                                    "  sHWVersion : \n"
                                    "  sMACAddress : \n"
                                    "  usUWBChannel : 0\n");
    EXPECT_EQ(cleared.getProductionDate().getTime(), 0);
    EXPECT_NE(cleared, fresh);

    const UWBTrackerConfiguration filled = filledTracker();
    EXPECT_EQ(filled.dump().str(), "UWBTrackerConfiguration\n"
                                   "  ProductionDate : 31/12/1999\n"
                                   "  sModel : UWB-T1\n"
                                   "  sSerialNumber : SN-0042\n"
                                   "  sUserComment : left hand\n"
                                   "  usApplicationBuild : 345\n"
                                   "  usApplicationRevision : 10\n"
                                   "  usApplicationVersion : 2\n"
                                   "  usBootLoaderBuild : 9\n"
                                   "  usBootLoaderRevision : 4\n"
                                   "  usBootLoaderVersion : 1\n"
                                   "  sHWVersion : B2\n"
                                   "  sMACAddress : 00:1A:2B:3C:4D:5E\n"
                                   "  usUWBChannel : 9\n");
}

TEST(UWBTrackerConfiguration, TextRoundTripAndMergingLoad)
{
    TimeZone zone("UTC");
    SerializerFactoryScope factory;
    UWBTrackerConfiguration filled = filledTracker();
    UWBTrackerConfiguration read;
    EXPECT_EQ(read.writeUWBTrackerConfig(markupOf(filled)), 0);
    EXPECT_EQ(read, filled);
    EXPECT_EQ(read.getProductionDate().getTime(), kLastDayOf1999);

    // A text with the model only: the serial number set before stays, the missing date reads as time 0.
    UWBTrackerConfiguration merged = filledTracker();
    EXPECT_EQ(merged.writeUWBTrackerConfig("<ConfigFile>\n__Ident : 0\n<UWBTrackerConfiguration>\n"
                                           "sModel : UWB-T2\n</UWBTrackerConfiguration>\n</ConfigFile>\n"),
              0);
    EXPECT_EQ(merged.getSModel().str(), "UWB-T2");
    EXPECT_EQ(merged.getSSerialNumber().str(), "SN-0042");
    EXPECT_EQ(merged.getUsUWBChannel(), 9);
    EXPECT_EQ(merged.getProductionDate().getTime(), 0);

    // Date texts: a valid day, and the same day in another layout.
    struct Case {
        const char* text;
        int32_t seconds;
    };
    for (const Case& c : {Case{"31/12/1999", kLastDayOf1999}, Case{"1999-12-31", 0}, Case{"32/01/2000", 0}}) {
        SCOPED_TRACE(c.text);
        UWBTrackerConfiguration dated = filledTracker();
        dated.setProductionDate(12345);
        EXPECT_EQ(dated.writeUWBTrackerConfig("<ConfigFile>\n__Ident : 0\n<UWBTrackerConfiguration>\n"
                                              "ProductionDate : "
                                              + std::string(c.text) + "\n</UWBTrackerConfiguration>\n</ConfigFile>\n"),
                  0);
        EXPECT_EQ(dated.getProductionDate().getTime(), c.seconds);
    }
}

TEST(UWBTrackerConfiguration, FailedLoadOrStoreReportsAndKeepsTheRecord)
{
    TimeZone zone("UTC");
    SerializerFactoryScope factory;
    const UWBTrackerConfiguration before = filledTracker();
    const char* const unreadable[] = {
        "",
        "not a markup text",
        // Another class at the root, and a record cut off after its first value.
        "<ConfigFile>\n__Ident : 0\n<ToolIdentification>\nsModel : X\n</ToolIdentification>\n</ConfigFile>\n",
        "<ConfigFile>\n__Ident : 0\n<UWBTrackerConfiguration>\nsModel : half\n",
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        UWBTrackerConfiguration tracker = filledTracker();
        LogCapture log;
        EXPECT_EQ(tracker.writeUWBTrackerConfig(text), -2);
        EXPECT_TRUE(log.contains("UWBTrackerConfiguration::writeUWBTrackerConfig|Error when loading parameters"))
            << log.text();
        EXPECT_EQ(tracker, before);
        EXPECT_EQ(tracker.getSModel().str(), "UWB-T1");
    }
}

TEST(UWBTrackerConfiguration, StoreWithoutFactoryReportsAndKeepsTheText)
{
    if (ISerializerFactory::GetInstance() != nullptr)
        GTEST_SKIP() << "a serializer factory outlives its test";
    UWBTrackerConfiguration tracker = filledTracker();
    OMString text("kept");
    LogCapture log;
    EXPECT_EQ(tracker.readUWBTrackerConfig(text), -3);
    EXPECT_EQ(text.str(), "kept");
    EXPECT_TRUE(log.contains("UWBTrackerConfiguration::readUWBTrackerConfig|Error when storing parameters"))
        << log.text();
    EXPECT_EQ(tracker.writeUWBTrackerConfig("<ConfigFile>\n</ConfigFile>\n"), -2);
    EXPECT_EQ(tracker, filledTracker());
}
