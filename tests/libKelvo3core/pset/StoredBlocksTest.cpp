// Reading stored parameter blocks: absent attributes keep the block's defaults, enumerations included, the
// vibration block of the older form takes its torques from their whole-number form, and nothing read is judged.
#include "PsetBlockTestSupport.h"

#include "pset/MeasurementControl.h"
#include "pset/VORTELMCParameters.h"
#include "pset/Vibration.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace storedblockstest {

using namespace psetblocktest;

namespace {

// The text without its lines that start with one of the names followed by " : ".
std::string withoutLines(std::string text, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const std::size_t at = text.find("\n" + name + " : ");
        EXPECT_NE(at, std::string::npos) << name;
        if (at != std::string::npos)
            text.erase(at, text.find('\n', at + 1) - at);
    }
    return text;
}

} // namespace

TEST(StoredBlocks, AVibrationOfTheOlderFormTakesItsTorquesFromTheWholeNumbers)
{
    registerPackages();
    struct Case {
        const char* what;
        std::vector<std::string> removed;
        double threshold;
        double rundown;
    };
    const Case cases[] = {
        {"both real torques stored", {}, 12.75, 3.5},
        {"no real threshold: the whole number", {"rThresholdTorque"}, 12.0, 3.5},
        {"no real rundown: the whole number", {"rRundownThresholdTorque"}, 12.75, 3.0},
        {"neither, nor the whole numbers: 0",
         {"rThresholdTorque", "rRundownThresholdTorque", "uiThresholdTorque", "uiRundownThresholdTorque"},
         0.0,
         0.0},
    };
    Vibration stored;
    stored.setThresholdTorque(12.75);
    stored.setRundownThresholdTorque(3.5);
    EXPECT_EQ(stored.getUiThresholdTorque(), 12u);
    EXPECT_EQ(stored.getUiRundownThresholdTorque(), 3u);
    const std::string text = markupOf(stored);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vibration read;
        read.setRThresholdTorque(99.0);
        ASSERT_TRUE(readMarkup(withoutLines(text, c.removed), read));
        EXPECT_EQ(read.getRThresholdTorque(), c.threshold);
        EXPECT_EQ(read.getRRundownThresholdTorque(), c.rundown);
    }
}

TEST(StoredBlocks, EffectiveTorquesAndTheirWholeParts)
{
    Vibration v;
    v.setUiThresholdTorque(7);
    v.setUiRundownThresholdTorque(2);
    EXPECT_EQ(v.getEffectiveThresholdTorque(), 7.0);
    EXPECT_EQ(v.getEffectiveRundownThresholdTorque(), 2.0);
    v.setThresholdTorque(9.9);
    v.setRundownThresholdTorque(-4.0); // no whole part below 0: 0, not a wrapped number
    EXPECT_EQ(v.getEffectiveThresholdTorque(), 9.9);
    EXPECT_EQ(v.getUiThresholdTorque(), 9u);
    EXPECT_EQ(v.getUiRundownThresholdTorque(), 0u);
    EXPECT_EQ(v.getEffectiveRundownThresholdTorque(), 0.0);
    v.setThresholdTorque(1e12);
    EXPECT_EQ(v.getUiThresholdTorque(), 4294967295u);
}

TEST(StoredBlocks, AbsentAttributesKeepTheDefaultsAndValuesAreNotJudged)
{
    registerPackages();
    SerializerFactoryScope factory; // made before the capture: making it logs
    MeasurementControl stored;
    stored.setTEnumBandwidth(-70000); // out of any range: read as it stands
    stored.setTReportCondition(1);
    stored.setRRemoveFastenerTorqueLimit(-5.0);
    LogCapture log;
    MeasurementControl read;
    ASSERT_TRUE(readMarkup(withoutLines(markupOf(stored), {"tReportCondition"}), read));
    EXPECT_EQ(read.getTReportCondition(), 0);
    EXPECT_EQ(read.getTEnumBandwidth(), -70000);
    EXPECT_EQ(read.getRRemoveFastenerTorqueLimit(), -5.0);
    EXPECT_EQ(log.text(), "");
}

TEST(StoredBlocks, UserResetsDifferFromNewBlocksWhereTheyShould)
{
    MeasurementControl measurement;
    measurement.setRCycleStartTorque(4.0);
    measurement.restoreDefaults();
    EXPECT_EQ(measurement.getRRemoveFastenerTorqueLimit(), 50.0);
    EXPECT_EQ(measurement.getRCycleStartTorque(), 1.0);
    EXPECT_EQ(MeasurementControl().getRRemoveFastenerTorqueLimit(), 999999.0);

    VORTELMCParameters head;
    head.getItsVORTELMHeadGuid()->generate();
    const UniqueIdentifier guid = *head.getItsVORTELMHeadGuid();
    head.setUiHeadPsetId(4);
    head.restoreDefaults();
    EXPECT_EQ(head.getUiHeadPsetId(), 1u);
    EXPECT_TRUE(*head.getItsVORTELMHeadGuid() == guid);
    head.resetToDefault(); // the reset before reading: a new block, GUID included
    EXPECT_TRUE(head.getItsVORTELMHeadGuid()->isNull());
}

} // namespace storedblockstest
