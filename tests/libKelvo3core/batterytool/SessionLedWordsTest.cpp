/*
 * Checks the LED computations on their own, with no session or device: the slot and flash mask of
 * an LED, the packing of the pattern table into words, and the words of a flash request. The
 * functions are static and keep nothing between calls, so each case stands alone.
 */
#include "batterytool/BTSessionLedWords.h"

#include <gtest/gtest.h>

#include <vector>

namespace sessionledwordstest {

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionLedWords;

TEST(SessionLedWords, SlotsAndMasksOfEveryLed)
{
    // Indexed by LED number. The eleven LEDs use every slot of the twelve except 4.
    const std::size_t slots[] = {1, 2, 0, 5, 3, 8, 9, 10, 11, 6, 7};
    for (uint32_t led = 0; led <= 10; ++led) {
        std::size_t slot = 99;
        ASSERT_TRUE(BTSessionLedWords::slotOfLed(led, slot)) << led;
        EXPECT_EQ(slots[led], slot) << led;
    }
    // 99 lies outside the table, so it shows that a refused LED leaves the output untouched.
    std::size_t slot = 99;
    EXPECT_FALSE(BTSessionLedWords::slotOfLed(11, slot));
    EXPECT_FALSE(BTSessionLedWords::slotOfLed(0xFFFFFFFFu, slot));
    EXPECT_EQ(99u, slot);

    // Each mask is the bit of the LED's slot: LED 3 has slot 5, and 1 << 5 is 0x0020.
    const uint16_t masks[] = {0x0002, 0x0004, 0x0001, 0x0020, 0x0008};
    for (uint32_t led = 0; led < 5; ++led) {
        uint16_t mask = 0;
        ASSERT_TRUE(BTSessionLedWords::flashMaskOfLed(led, mask));
        EXPECT_EQ(masks[led], mask);
    }
    uint16_t mask = 0;
    EXPECT_FALSE(BTSessionLedWords::flashMaskOfLed(5, mask));
}

TEST(SessionLedWords, PatternWordsPutTheEvenSlotHigh)
{
    const uint8_t table[BTSessionLedWords::tableSize] = {0x10, 0x11, 0x20, 0x21, 0x30, 0x31,
                                                         0x40, 0x41, 0x50, 0x51, 0x60, 0x61};
    EXPECT_EQ((std::vector<uint16_t>{0x1011, 0x2021, 0x3031, 0x4041, 0x5051, 0x6061}),
              BTSessionLedWords::patternWords(table, 6));
    EXPECT_EQ((std::vector<uint16_t>{0x1011, 0x2021}), BTSessionLedWords::patternWords(table, 2));
    // Beyond the table: zero bytes.
    EXPECT_EQ((std::vector<uint16_t>{0x1011, 0x2021, 0x3031, 0x4041, 0x5051, 0x6061, 0, 0}),
              BTSessionLedWords::patternWords(table, 8));
    EXPECT_TRUE(BTSessionLedWords::patternWords(table, 0).empty());
}

TEST(SessionLedWords, FlashWords)
{
    struct Case {
        uint32_t led;
        double frequency;
        uint32_t duty;
        uint16_t intensity;
        std::vector<uint16_t> words; // on, off, repeat, intensity[, mask]
        bool maskKnown;
    };
    // The off time is what remains of the period, so rounding loses nothing: 3 Hz gives 333 ms,
    // 166 on and 167 off. Intensity is scaled to 255 and cut: 99 gives 252.45, so 252.
    const Case cases[] = {
        {0, 2.0, 50, 100, {250, 250, 7, 255, 0x0002}, true}, {1, 3.0, 50, 50, {166, 167, 7, 127, 0x0004}, true},
        {2, 10.0, 50, 0, {125, 125, 7, 0, 0x0001}, true}, // 10 Hz counts as 4
        {3, 1.0, 150, 300, {1000, 0, 7, 255, 0x0020}, true}, // both clamped to 100 %
        {4, 0.5, 25, 99, {500, 1500, 7, 252, 0x0008}, true}, {11, 1.0, 0, 99, {0, 1000, 7, 252}, true}, // no mask word
        {7, 1.0, 50, 50, {500, 500, 7, 127, 0}, false}, // no mask bit: mask 0
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a call that never sets the flag fails.
        bool known = !c.maskKnown;
        EXPECT_EQ(c.words, BTSessionLedWords::flashWords(c.led, c.frequency, c.duty, 7, c.intensity, known))
            << "led " << c.led;
        EXPECT_EQ(c.maskKnown, known) << "led " << c.led;
    }
}

} // namespace sessionledwordstest
