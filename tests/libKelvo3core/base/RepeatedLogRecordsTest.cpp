// The warnings of the model while a transfer holds RepeatedLogRecords: the conversion warning a tool without gear
// ratio gives for every value reaches the log once, then once more with its count as the transfer ends; other
// records, and every record outside a transfer, pass as they come.
#include "../batterytool/SessionLogRecords.h"

#include "base/Loggable.h"
#include "base/RepeatedLogRecords.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const kZeroGearWarning = " rGearRatio set to 0 : getOSKAAngle return 0 !";

class NoticeProbe : public Loggable {
public:
    void notice(const OMString& msg) { KLOG(NOTICE, "NoticeProbe.cpp", "NoticeProbe::notice", msg); }
};

TEST(RepeatedLogRecords, AWarningOfEveryResultIsLoggedOnceAndThenWithItsCount)
{
    const int32_t level = Loggable::getLogLevel();
    Loggable::setLogLevel(Loggable::DEBUG2);
    SessionLogRecords log;
    ToolParameters noGear;
    noGear.getItsToolCharacteristics().setRGearRatio(0.0);
    NoticeProbe probe;
    auto convert = [&](int times) {
        for (int i = 0; i < times; ++i) {
            EXPECT_EQ(noGear.getOSKAAngle(4096), 0.0);
            probe.notice("a result");
        }
    };

    // Outside a transfer: every one of them.
    convert(3);
    EXPECT_EQ(log.count(kZeroGearWarning), 3);
    EXPECT_EQ(log.count("a result"), 3);

    log.clear();
    {
        auto transfer = std::make_unique<RepeatedLogRecords>();
        {
            // A second holder within the first one: the count goes on until the last ends.
            RepeatedLogRecords inner;
            convert(5);
        }
        convert(893);
        EXPECT_EQ(log.count(kZeroGearWarning), 1);
        EXPECT_EQ(log.count("a result"), 898) << "records below the warnings are not counted";
        transfer.reset();
    }
    EXPECT_EQ(log.count(kZeroGearWarning), 2);
    EXPECT_EQ(log.count(std::string(kZeroGearWarning) + " (898 times)"), 1);
    EXPECT_EQ(log.records().back().level, Loggable::ERROR);

    // The next transfer counts afresh; a warning that came once is not repeated with a count.
    log.clear();
    {
        RepeatedLogRecords transfer;
        convert(1);
    }
    EXPECT_EQ(log.count(kZeroGearWarning), 1);
    EXPECT_EQ(log.count("times)"), 0);
    Loggable::setLogLevel(level);
}

} // namespace
