#include "UnitPartTestSupport.h"

#include "toolconfig/ScannerConfig.h"

#include <gtest/gtest.h>

using namespace unitparttest;

TEST(ScannerConfig, StartTriggerMaskPutsEachFlagOnItsOwnBit)
{
    struct Case {
        bool scanButton, scanInput, handle, front, function, middle;
        uint8_t mask;
    };
    const Case kCases[] = {{true, false, false, false, false, false, 1},  {false, true, false, false, false, false, 2},
                           {false, false, true, false, false, false, 4},  {false, false, false, true, false, false, 8},
                           {false, false, false, false, true, false, 16}, {false, false, false, false, false, true, 32},
                           {true, true, true, true, true, true, 63},      {false, false, false, false, false, false, 0},
                           {true, false, true, false, true, false, 21}};
    for (const Case& c : kCases) {
        EXPECT_EQ(
            ScannerConfig::computeStartTriggerMask(c.scanButton, c.scanInput, c.handle, c.front, c.function, c.middle),
            c.mask);
    }
    // A default scanner starts with the scan button only.
    const ScannerConfig scanner;
    EXPECT_EQ(ScannerConfig::computeStartTriggerMask(
                  scanner.getBStartWithScanButton(), scanner.getBStartWithScanInputEvent(),
                  scanner.getBStartWithHandleTrigger(), scanner.getBStartWithFrontTrigger(),
                  scanner.getBStartWithFunctionTrigger(), scanner.getBStartWithMiddleCourseTrigger()),
              1);
    EXPECT_EQ(scanner.getUiMaxScanTime(), 3u);
    EXPECT_EQ(scanner.getTOkLedBehavior(), 1);
}

TEST(ScannerConfig, OkLedBehaviourOutsideItsRangeReadsAsOneWithItsMessage)
{
    struct Case {
        int32_t stored;
        int32_t read;
        bool logged;
    };
    const Case kCases[] = {{0, 0, false}, {2, 2, false}, {3, 1, true}, {-1, 1, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        ScannerConfig scanner;
        scanner.setTOkLedBehavior(c.stored);
        scanner.setUiMaxScanTime(9);
        forEveryForm(scanner, [&](const ScannerConfig& read, const std::string& log) {
            EXPECT_EQ(read.getTOkLedBehavior(), c.read);
            EXPECT_EQ(read.getUiMaxScanTime(), 9u);
            EXPECT_EQ(log.find("|ScannerConfig::unserializeAttributes|Reading Error param : tOkLedBehavior set to "
                               "default value : Enum_SCANNER_OK_LED_BEHAVIOR_WHEN_SCANNED\n")
                          != std::string::npos,
                      c.logged)
                << log;
        });
    }
}

TEST(ScannerConfig, EqualityAndCopySeeEveryAttribute)
{
    const ScannerConfig base;
    void (*const kChanges[])(ScannerConfig&) = {[](ScannerConfig& s) { s.setUiMaxScanTime(4); },
                                                [](ScannerConfig& s) { s.setTOkLedBehavior(2); },
                                                [](ScannerConfig& s) { s.setBStartWithScanButton(false); },
                                                [](ScannerConfig& s) { s.setBStartWithHandleTrigger(true); },
                                                [](ScannerConfig& s) { s.setBStartWithScanInputEvent(true); },
                                                [](ScannerConfig& s) { s.setBStartWithMiddleCourseTrigger(true); },
                                                [](ScannerConfig& s) { s.setBStartWithFunctionTrigger(true); },
                                                [](ScannerConfig& s) { s.setBStartWithFrontTrigger(true); }};
    for (auto change : kChanges) {
        ScannerConfig changed;
        change(changed);
        EXPECT_TRUE(changed != base);
        ScannerConfig copy;
        copy = changed;
        EXPECT_TRUE(copy == changed);
    }
}
