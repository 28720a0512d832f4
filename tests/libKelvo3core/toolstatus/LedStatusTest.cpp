/*
 * Checks how LED configurations and statuses are stored, checked and owned. A LedConfig has two
 * text forms, a parameter block through Load and Store and the serialised form, with different
 * line orders but the same check of the LED number. A LedStatus holds one configuration, which is
 * read in place, and AllLedsStatus maps LEDs to statuses, allows duplicates and owns the statuses
 * added to it. Many expected values depend on the order in which statuses are added, because a new
 * one goes before those with the same LED.
 */
#include "LogCapture.h"

#include "serialization/markup/MarkUpPSBuffer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"
#include "toolstatus/AllLedsStatus.h"
#include "toolstatus/LedConfig.h"
#include "toolstatus/LedStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The markup classes are used directly here and in readMarkup, so these tests open no
// SerializerFactoryScope.
std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

bool readMarkup(const std::string& text, Serializable& object)
{
    OMString mainName;
    return MarkupUnserializer().unserialize(text.c_str(), static_cast<unsigned>(text.size()), object, mainName);
}

// A parameter block of a LED configuration with the given lines.
std::string blockWith(const std::string& lines)
{
    // The given lines must end with a newline, otherwise the closing tag would join the last
    // value. The frame around them is the one Store writes for a buffer named LedFile.
    return "<LedFile>\n__Ident : 0\n<LedConfig>\n" + lines + "</LedConfig>\n</LedFile>\n";
}

// Load returns 0 on success, also for modes that read nothing, and -2 for a text that can't be
// parsed.
int loadBlock(const std::string& text, LedConfig& config, int mode = 0)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(text.c_str()));
    return config.Load(&buffer, mode);
}

LedConfig configOf(Enum_LED led, uint32_t frequency, uint32_t duty, uint32_t delay, uint32_t duration)
{
    LedConfig config(led);
    config.setUcFrequency(frequency);
    config.setUiDutyCycle(duty);
    config.setUiDelay(delay);
    config.setIDuration(duration);
    return config;
}

// (key, LED, state) of every status in iteration order.
std::vector<std::vector<int32_t>> statusesOf(const AllLedsStatus& all)
{
    std::vector<std::vector<int32_t>> statuses;
    for (const auto& entry : all.getItsLedStatus())
        statuses.push_back({entry.first, entry.second->getTLed(), entry.second->getBState()});
    return statuses;
}

// The status is allocated here without an owner; the callers hand it to addItsLedStatus, after
// which the map is responsible for deleting it.
LedStatus* statusOf(Enum_LED led, bool on, uint32_t frequency)
{
    auto* status = new LedStatus(led);
    status->setBState(on);
    status->getItsLedConfig()->setUcFrequency(frequency);
    return status;
}

} // namespace

TEST(LedConfig, ParameterBlockLineOrderAndRoundTrip)
{
    // 300 doesn't fit in one byte, where it would become 300 - 256 = 44, so a narrowed frequency
    // would show in both forms.
    LedConfig config = configOf(Enum_LED_BLUE, 300, 50, 250, 7);
    MarkUpPSBuffer buffer("LedFile");
    ASSERT_EQ(config.Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(), blockWith("tLed : 3\nucFrequency : 300\nuiDutyCycle : 50\nuiDelay : 250\n"
                                                  "iDuration : 7\n"));
    LedConfig read;
    ASSERT_EQ(loadBlock(buffer.getBuffer().str(), read), 0);
    EXPECT_TRUE(read == config);

    // The serialised form keeps its own order and the 32 bits of the frequency.
    const std::string text = markupOf(config);
    EXPECT_NE(text.find("<LedConfig>\niDuration : 7\ntLed : 3\nucFrequency : 300\nuiDelay : 250\nuiDutyCycle : 50\n"),
              std::string::npos)
        << text;
    LedConfig unserialized;
    ASSERT_TRUE(readMarkup(text, unserialized));
    EXPECT_EQ(unserialized.getUcFrequency(), 300u);
}

TEST(LedConfig, CheckedReadsOfTheParameterBlock)
{
    struct Case {
        const char* lines;
        Enum_LED led;
        uint32_t duration;
        uint32_t frequency;
        bool logged;
    };
    // LED numbers from 0 to 10 are accepted. With 12 or -1 the LED becomes green and a message is
    // logged, but the lines after it are still read: the third case takes frequency 4 and duration
    // 3. A missing duration line keeps the 99 set before.
    const std::vector<Case> cases = {
        {"tLed : 10\nucFrequency : 4\n", Enum_LED_REAR_YELLOW, 99, 4, false},
        {"tLed : 0\niDuration : 5\n", Enum_LED_GREEN, 5, 1, false},
        {"tLed : 12\nucFrequency : 4\niDuration : 3\n", Enum_LED_GREEN, 3, 4, true},
        {"tLed : -1\n", Enum_LED_GREEN, 99, 1, true},
        {"ucFrequency : 8\n", Enum_LED_GREEN, 99, 8, false}, // no tLed line: 0; no iDuration line: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Red is neither the default nor the result of any case, so the LED left from here can't
        // pass for one that was read.
        LedConfig config = configOf(Enum_LED_RED, 1, 2, 3, 99);
        LogCapture log;
        ASSERT_EQ(loadBlock(blockWith(c.lines), config), 0);
        EXPECT_EQ(config.getTLed(), c.led);
        EXPECT_EQ(config.getIDuration(), c.duration);
        EXPECT_EQ(config.getUcFrequency(), c.frequency);
        // None of the cases has a delay line, so the 3 stays as it was.
        EXPECT_EQ(config.getUiDelay(), 3u);
        if (c.logged) {
            EXPECT_NE(log.text().find("|LedConfig::Load| Reading Error param : tLed set to default value : \n"),
                      std::string::npos)
                << log.text();
        } else {
            EXPECT_EQ(log.text(), "");
        }
    }

    // Modes: 3 and -1 read nothing, 2 makes only the second pass, 1 reads.
    struct Mode {
        int mode;
        Enum_LED led;
    };
    for (const Mode& m :
         {Mode{3, Enum_LED_RED}, Mode{-1, Enum_LED_RED}, Mode{2, Enum_LED_RED}, Mode{1, Enum_LED_BLUE}}) {
        LedConfig config(Enum_LED_RED);
        // The return value is 0 even when the mode reads nothing, so it doesn't tell whether the
        // configuration was filled; the LED does.
        EXPECT_EQ(loadBlock(blockWith("tLed : 3\n"), config, m.mode), 0) << m.mode;
        EXPECT_EQ(config.getTLed(), m.led) << m.mode;
    }

    // A text that cannot be parsed.
    LedConfig config(Enum_LED_RED);
    LogCapture log;
    // The closing tag doesn't match the open LedConfig. Parsing fails before any value is taken,
    // and the configuration keeps its red LED.
    EXPECT_EQ(loadBlock("<LedFile>\n__Ident : 0\n<LedConfig>\ntLed : 3\n</Other>\n</LedFile>\n", config), -2);
    EXPECT_NE(log.text().find("|LedConfig::Load|Parse error\n"), std::string::npos) << log.text();
    EXPECT_EQ(config.getTLed(), Enum_LED_RED);
}

TEST(LedStatus, SerialisedLedIsCheckedAndTheConfigurationReadInPlace)
{
    struct Case {
        const char* led;
        Enum_LED expected;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"0", Enum_LED_GREEN, false},
        {"10", Enum_LED_REAR_YELLOW, false},
        {"11", Enum_LED_GREEN, true},
        {"-1", Enum_LED_GREEN, true},
    };
    LedStatus written(Enum_LED_RING_GREEN);
    written.setBState(true);
    *written.getItsLedConfig() = configOf(Enum_LED_RED, 2, 50, 125, 0);
    // The LED given to the constructor belongs to the status; its configuration starts with green.
    EXPECT_EQ(LedStatus(Enum_LED_RING_GREEN).getItsLedConfig()->getTLed(), Enum_LED_GREEN);
    const std::string text = markupOf(written);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.led);
        std::string input = text;
        // Both objects have a tLed line. The one of the configuration is recognised by the
        // ucFrequency line after it, the one of the status by its value 5. The 8 characters
        // replaced are the name, the separator and the one-digit value.
        input.replace(input.find("tLed : 1\nucFrequency"), 8, std::string("tLed : ") + c.led);
        input.replace(input.find("tLed : 5\n"), 8, std::string("tLed : ") + c.led);
        LedStatus read;
        LogCapture log;
        ASSERT_TRUE(readMarkup(input, read));
        EXPECT_EQ(read.getTLed(), c.expected);
        EXPECT_EQ(read.getItsLedConfig()->getTLed(), c.expected);
        EXPECT_EQ(read.getItsLedConfig()->getUiDutyCycle(), 50u);
        // Status and configuration check their LED separately, so a wrong number is reported once
        // by each method. Unlike the message of Load, this one names the default.
        for (const char* method : {"|LedStatus::unserializeAttributes|", "|LedConfig::unserializeAttributes|"}) {
            EXPECT_EQ(log.contains(std::string(method)
                                   + "Reading Error param : tLed set to default value : Enum_LED_GREEN\n"),
                      c.logged)
                << log.text();
        }
    }
    // The reset before reading keeps the configuration.
    LedStatus status = written;
    // State and LED return to their defaults, while the configuration still equals the one copied
    // from written.
    status.resetToDefault();
    EXPECT_FALSE(status.getBState());
    EXPECT_EQ(status.getTLed(), Enum_LED_GREEN);
    EXPECT_TRUE(*status.getItsLedConfig() == *written.getItsLedConfig());
    // The configuration is taken only under its own class name.
    std::string other = text;
    // 11 and 12 are the lengths of the two tags. Both are renamed, so the text stays well formed
    // and the class name is the only reason for the refusal.
    other.replace(other.find("<LedConfig>"), 11, "<LedSetting>");
    other.replace(other.find("</LedConfig>"), 12, "</LedSetting>");
    LedStatus refused;
    LogCapture log;
    // The result is not checked; what counts is the message and that the duty cycle of 50 in the
    // text didn't reach the configuration.
    readMarkup(other, refused);
    EXPECT_TRUE(log.contains("Refused object of type LedSetting"));
    EXPECT_EQ(refused.getItsLedConfig()->getUiDutyCycle(), 0u);
}

TEST(AllLedsStatus, MapOrderDuplicatesOwnershipAndEquality)
{
    AllLedsStatus all;
    all.addItsLedStatus(Enum_LED_BLUE, statusOf(Enum_LED_BLUE, true, 1));
    all.addItsLedStatus(Enum_LED_RED, statusOf(Enum_LED_RED, false, 2));
    all.addItsLedStatus(Enum_LED_BLUE, statusOf(Enum_LED_BLUE, false, 3)); // goes before the first blue one
    // The entries are sorted by LED: red is 1, blue is 3. Of the two blue ones, the status added
    // last, which is off, comes first.
    EXPECT_EQ(statusesOf(all), (std::vector<std::vector<int32_t>>{{1, 1, 0}, {3, 3, 0}, {3, 3, 1}}));
    EXPECT_EQ(all.getItsLedStatus(Enum_LED_WHITE), nullptr);

    // Read back: duplicates kept, the one read last first; the list element's class name does not matter.
    std::string text = markupOf(all);
    AllLedsStatus read;
    read.addItsLedStatus(Enum_LED_WHITE, statusOf(Enum_LED_WHITE, true, 9)); // deleted by the reset
    ASSERT_TRUE(readMarkup(text, read));
    // Reading adds the statuses in the order written, each before its equals. The blue one that is
    // off is read first, then the one that is on goes ahead of it, so a round trip reverses
    // duplicates.
    EXPECT_EQ(statusesOf(read), (std::vector<std::vector<int32_t>>{{1, 1, 0}, {3, 3, 1}, {3, 3, 0}}));
    bool handedOver = false;
    // The object is created but not yet in the map, so the unique_ptr has to delete it. The class
    // name "Lamp" is accepted because the role name decides; an unknown role gives null.
    std::unique_ptr<Serializable> offered(read.unserializeGetCompositionPointer("itsLedStatus", "Lamp", 0, handedOver));
    EXPECT_NE(dynamic_cast<LedStatus*>(offered.get()), nullptr);
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(read.unserializeGetCompositionPointer("itsLeds", "LedStatus", 0, handedOver), nullptr);

    // Removing hands statuses back; a status the map does not hold changes nothing.
    LedStatus stranger;
    // stranger lives on the stack, so the map must neither delete it nor take the green LED it
    // stands for as a match.
    all.removeItsLedStatus(&stranger);
    EXPECT_EQ(statusesOf(all).size(), 3u);
    LedStatus* red = all.getItsLedStatus(Enum_LED_RED);
    // Removing by pointer takes the status out without deleting it, which makes the test its owner
    // until the delete below. Removing a LED that has no entry leaves the count at 2.
    all.removeItsLedStatus(red);
    all.removeItsLedStatus(Enum_LED_WHITE);
    EXPECT_EQ(statusesOf(all).size(), 2u);
    delete red;

    // Equality: order of adding plays no part; the same count with a LED missing does not match.
    auto build = [](const std::vector<Enum_LED>& leds) {
        // The frequency depends on the LED, 10 for red and 30 for blue, so statuses matched with
        // the wrong partner would not compare equal.
        AllLedsStatus made;
        for (Enum_LED led : leds)
            made.addItsLedStatus(led, statusOf(led, true, led * 10u));
        return made;
    };
    EXPECT_TRUE(build({Enum_LED_RED, Enum_LED_BLUE}) == build({Enum_LED_BLUE, Enum_LED_RED}));
    EXPECT_TRUE(build({Enum_LED_RED, Enum_LED_BLUE}) != build({Enum_LED_RED, Enum_LED_WHITE}));
    EXPECT_TRUE(build({Enum_LED_RED}) != build({Enum_LED_RED, Enum_LED_BLUE}));
    AllLedsStatus changed = build({Enum_LED_RED, Enum_LED_BLUE});
    // The delay lies two levels down, in the configuration of one status, so equality has to
    // compare the objects behind the pointers.
    changed.getItsLedStatus(Enum_LED_BLUE)->getItsLedConfig()->setUiDelay(125);
    EXPECT_TRUE(changed != build({Enum_LED_RED, Enum_LED_BLUE}));
    EXPECT_TRUE(AllLedsStatus() == AllLedsStatus());

    // Copies hold their own statuses; assigning to itself keeps them.
    AllLedsStatus copy(changed);
    EXPECT_TRUE(copy == changed);
    // Shared pointers would be deleted twice, once by each map, so the copy must have statuses of
    // its own.
    EXPECT_NE(copy.getItsLedStatus(Enum_LED_BLUE), changed.getItsLedStatus(Enum_LED_BLUE));
    LedStatus* kept = changed.getItsLedStatus(Enum_LED_RED);
    AllLedsStatus& self = changed;
    // An assignment that deleted the old statuses before copying would lose them when both sides
    // are the same object. The unchanged pointer shows that nothing was rebuilt.
    changed = self;
    EXPECT_EQ(changed.getItsLedStatus(Enum_LED_RED), kept);
    // The former red and blue entries are gone: assignment replaces the content and doesn't add to
    // it.
    copy = build({Enum_LED_WHITE});
    EXPECT_EQ(statusesOf(copy), (std::vector<std::vector<int32_t>>{{4, 4, 1}}));
}
