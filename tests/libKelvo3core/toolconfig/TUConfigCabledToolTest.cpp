#include "UnitPartTestSupport.h"

#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"

#include <gtest/gtest.h>

#include <vector>

using namespace unitparttest;

namespace {

template <typename Map>
std::vector<int32_t> keysOf(const Map& map)
{
    std::vector<int32_t> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

std::vector<int32_t> buzzerKeys(const TUConfigCabledTool& unit)
{
    return keysOf(unit.getItsCableToolBuzzerConfigIterator());
}

std::vector<int32_t> vibratorKeys(const TUConfigCabledTool& unit)
{
    return keysOf(unit.getItsVibratorConfigIterator());
}

} // namespace

TEST(TUConfigCabledTool, DefaultsWriteOrderAndReadingIntoANewPart)
{
    const TUConfigCabledTool unit;
    EXPECT_TRUE(unit.getBCurveEnabled());
    EXPECT_FALSE(unit.getBQuickStopRedundancy());
    EXPECT_FALSE(unit.getBSoundEnabled());
    EXPECT_FALSE(unit.getBVibratorEnabled());
    EXPECT_EQ(unit.getEStepMarkersOrder(), 0);
    EXPECT_EQ(buzzerKeys(unit), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(vibratorKeys(unit), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(unit.getItsCableToolBuzzerConfig(2)->getBIsEntryEnabled());
    EXPECT_FALSE(unit.getItsCableToolBuzzerConfig(3)->getBIsEntryEnabled());
    EXPECT_TRUE(unit.getItsVibratorConfig(1)->getBVibratorEnabled());
    EXPECT_FALSE(unit.getItsVibratorConfig(2)->getBVibratorEnabled());

    const std::string text = markupText(unit);
    std::size_t at = 0;
    for (const char* name : {"bVibratorEnabled", "itsCableToolBuzzerConfig", "itsVibratorConfig"}) {
        const std::size_t found = text.find(name, at);
        ASSERT_NE(found, std::string::npos) << name << "\n" << text;
        at = found + 1;
    }

    // Any step-markers order is taken as stored; entries read replace those of their result type or join them.
    TUConfigCabledTool stored;
    stored.setEStepMarkersOrder(-12);
    stored.setBSoundEnabled(true);
    stored.getItsCableToolBuzzerConfig(2)->setBIsEntryEnabled(false);
    stored.addItsCableToolBuzzerConfig(7, new CableToolBuzzerConfig(7));
    forEveryForm(stored, [&](const TUConfigCabledTool& read, const std::string& log) {
        EXPECT_EQ(read.getEStepMarkersOrder(), -12);
        EXPECT_EQ(buzzerKeys(read), (std::vector<int32_t>{1, 2, 3, 7}));
        EXPECT_FALSE(read.getItsCableToolBuzzerConfig(2)->getBIsEntryEnabled());
        EXPECT_TRUE(read == stored);
        EXPECT_EQ(log, "");
    });
}

TEST(TUConfigCabledTool, ReadingAsTheMainObjectMergesAndRefusesForeignEntries)
{
    // The reset before reading only clears the curve switch: what the stored part lacks keeps its value.
    TUConfigCabledTool stored;
    stored.setBSoundEnabled(true);
    std::string text = markupText(stored);
    TUConfigCabledTool target;
    target.setBQuickStopRedundancy(true);
    target.addItsVibratorConfig(6, new VibratorConfig(6));
    const std::size_t curve = text.find("bCurveEnabled");
    ASSERT_NE(curve, std::string::npos);
    const std::size_t lineStart = text.rfind('\n', curve) + 1;
    text.erase(lineStart, text.find('\n', curve) + 1 - lineStart);
    const std::size_t quick = text.find("bQuickStopRedundancy");
    const std::size_t quickStart = text.rfind('\n', quick) + 1;
    text.erase(quickStart, text.find('\n', quick) + 1 - quickStart);
    ASSERT_TRUE(readMarkupText(text, target)) << text;
    EXPECT_FALSE(target.getBCurveEnabled());
    EXPECT_TRUE(target.getBQuickStopRedundancy());
    EXPECT_TRUE(target.getBSoundEnabled());
    EXPECT_EQ(vibratorKeys(target), (std::vector<int32_t>{1, 2, 6}));

    // A buzzer entry of the battery class in the cabled map is refused without a message; two stored entries of
    // one result type leave the one read last.
    TUConfigCabledTool twice;
    twice.getItsCableToolBuzzerConfig(1)->setUiBuzzerBeepCount(8);
    std::string doubled = markupText(twice);
    std::string foreign = doubled;
    const std::size_t entry = foreign.find("CableToolBuzzerConfig", foreign.find("itsCableToolBuzzerConfig") + 25);
    ASSERT_NE(entry, std::string::npos);
    foreign.replace(entry, std::string("CableToolBuzzerConfig").size(), "BTBuzzerConfig");
    TUConfigCabledTool read;
    {
        SerializerFactoryScope factory;
        LogCapture log;
        readMarkupText(foreign, read);
        // Only the reader reports the refused object.
        EXPECT_TRUE(log.contains("Refused object of type BTBuzzerConfig")) << log.text();
        EXPECT_FALSE(log.contains("| TUConfigCabledTool") || log.contains("TUConfigCabledTool.cpp")) << log.text();
    }
    EXPECT_EQ(buzzerKeys(read), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(read.getItsCableToolBuzzerConfig(1)->getUiBuzzerBeepCount(), 0u);
}

TEST(TUConfigCabledTool, AssignmentLeavesTheSourceEntriesOnly)
{
    TUConfigCabledTool source;
    source.addItsCableToolBuzzerConfig(5, new CableToolBuzzerConfig(5));
    delete source.getItsVibratorConfig(1);
    source.removeItsVibratorConfig(1);
    source.setEStepMarkersOrder(3);
    TUConfigCabledTool target;
    target.getItsVibratorConfig(2)->setUiVibrationCount(9);
    target.addItsVibratorConfig(4, new VibratorConfig(4));
    target = source;
    EXPECT_EQ(buzzerKeys(target), (std::vector<int32_t>{1, 2, 3, 5}));
    EXPECT_EQ(vibratorKeys(target), (std::vector<int32_t>{2}));
    EXPECT_EQ(target.getItsVibratorConfig(2)->getUiVibrationCount(), 0u);
    EXPECT_EQ(target.getEStepMarkersOrder(), 3);
    EXPECT_TRUE(target == source);
    target = TUConfigCabledTool();
    EXPECT_EQ(buzzerKeys(target), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(vibratorKeys(target), (std::vector<int32_t>{1, 2}));
}

TEST(TUConfigCabledTool, EqualityIsSymmetricAndSeesCountsAndEveryAttribute)
{
    const TUConfigCabledTool base;
    // Each change alone makes the parts differ, in both directions.
    void (*const kChanges[])(TUConfigCabledTool&) = {
        [](TUConfigCabledTool& u) { u.setBCurveEnabled(false); },
        [](TUConfigCabledTool& u) { u.setBSoundEnabled(true); },
        [](TUConfigCabledTool& u) { u.setBVibratorEnabled(true); },
        [](TUConfigCabledTool& u) { u.setBQuickStopRedundancy(true); },
        [](TUConfigCabledTool& u) { u.setEStepMarkersOrder(1); },
        [](TUConfigCabledTool& u) { u.getItsCableToolBuzzerConfig(3)->setTBuzzerBeepFreq(0); },
        [](TUConfigCabledTool& u) { u.getItsVibratorConfig(2)->setUiVibrationCount(2); },
        // a subset of the other's entries with equal values
        [](TUConfigCabledTool& u) { u.addItsCableToolBuzzerConfig(6, new CableToolBuzzerConfig(6)); },
        [](TUConfigCabledTool& u) { u.addItsVibratorConfig(6, new VibratorConfig(6)); },
        [](TUConfigCabledTool& u) {
            delete u.getItsVibratorConfig(2);
            u.removeItsVibratorConfig(2);
        }};
    for (auto change : kChanges) {
        TUConfigCabledTool changed;
        change(changed);
        EXPECT_TRUE(changed != base);
        EXPECT_TRUE(base != changed);
    }
    const TUConfigSpecific& asPart = base;
    EXPECT_FALSE(asPart == TUConfigBT());
    EXPECT_TRUE(asPart == TUConfigCabledTool());
}

TEST(TUConfigCabledTool, TwoStoredEntriesOfOneResultTypeLeaveTheOneReadLast)
{
    // The second stored buzzer entry says result type 1 as the first does.
    TUConfigCabledTool stored;
    stored.getItsCableToolBuzzerConfig(2)->setUiBuzzerBeepCount(7);
    std::string text = markupText(stored);
    const std::string second = "tBuzzerResultType : 2\n";
    ASSERT_NE(text.find(second), std::string::npos) << text;
    text.replace(text.find(second), second.size(), "tBuzzerResultType : 1\n");
    TUConfigCabledTool read;
    {
        SerializerFactoryScope factory;
        LogCapture log;
        ASSERT_TRUE(readMarkupText(text, read)) << text;
        EXPECT_EQ(log.text(), "");
    }
    EXPECT_EQ(buzzerKeys(read), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(read.getItsCableToolBuzzerConfig(1)->getUiBuzzerBeepCount(), 7u);
    EXPECT_EQ(read.getItsCableToolBuzzerConfig(2)->getUiBuzzerBeepCount(), 1u); // the default entry 2
    // The first entry read was registered by the reader: it stays alive, out of the map, until the next reset.
    EXPECT_EQ(read.getDisplacedEntryCount(), 1u);
    read.resetToDefault();
    EXPECT_EQ(read.getDisplacedEntryCount(), 0u);
}
