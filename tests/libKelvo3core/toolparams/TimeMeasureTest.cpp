#include "LogCapture.h"
#include "TempDirectory.h"
#include "TimeZone.h"

#include "toolparams/ITimeMeasurementMgr.h"
#include "toolparams/TimeMeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A clock the test moves by hand.
class HandClock : public TimeMeasure::Clock {
public:
    uint64_t nowMicroseconds() const override { return micro; }
    int32_t wallSeconds() const override { return wall; }
    uint64_t micro = 1000000;
    int32_t wall = 1709647629; // 05/03/2024 14:07:09 UTC
};

// Runs one measurement of the given length.
void measure(TimeMeasure& measure, HandClock& clock, uint64_t length)
{
    measure.TopStart();
    clock.micro += length;
    measure.TopEnd();
}

// A trace request service that records what it is asked.
class RecordingTraceService : public ITraceRequestManager {
public:
    bool isMonitoringInitialised() override { return initialised; }
    bool initMonitoring() override
    {
        ++initCalls;
        return initWorks;
    }
    void requestTrace(const TraceParameters& parameters) override { requests.push_back(parameters); }

    bool initialised = false;
    bool initWorks = false;
    int initCalls = 0;
    std::vector<TraceParameters> requests;
};

} // namespace

TEST(TimeMeasure, StatisticsOfMeasurements)
{
    TimeZone zone("UTC");
    HandClock clock;
    TimeMeasure timing("read", 3, true, &clock);
    EXPECT_EQ(timing.toString().str(), "read: [NB=0] 0us (Min 0us; Max 0us at )");

    struct Step {
        uint64_t length;
        uint64_t count, total, mean, min, max;
        const char* maxTime;
    };
    const std::vector<Step> steps = {
        {5, 1, 5, 5, 5, 5, "05/03/2024 14:07:09"},
        {2, 2, 7, 3, 2, 5, "05/03/2024 14:07:09"},
        {8, 3, 15, 5, 2, 8, "05/03/2024 15:07:09"},
        {8, 4, 23, 5, 2, 8, "05/03/2024 15:07:09"}, // an equal maximum keeps its time
        {0, 5, 23, 4, 0, 8, "05/03/2024 15:07:09"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.length);
        if (s.length == 8)
            clock.wall = 1709647629 + 3600 * int32_t(s.count - 2);
        measure(timing, clock, s.length);
        EXPECT_EQ(timing.getCount(), s.count);
        EXPECT_EQ(timing.getTotal(), s.total);
        EXPECT_EQ(timing.getMean(), s.mean);
        EXPECT_EQ(timing.getMin(), s.min);
        EXPECT_EQ(timing.getMax(), s.max);
        EXPECT_EQ(timing.getLast(), s.length);
        EXPECT_EQ(timing.getSMaxTime().str(), s.maxTime);
        EXPECT_TRUE(timing.getBMinSet());
        EXPECT_FALSE(timing.getBRunning());
    }
    EXPECT_EQ(timing.toString().str(), "read: [NB=5] 4us (Min 0us; Max 8us at 05/03/2024 15:07:09)");

    measure(timing, clock, 2500000);
    EXPECT_EQ(timing.getLastMicro(), 2500000u);
    EXPECT_EQ(timing.getLastUnits(), 2u);
    EXPECT_EQ(timing.toString().str(), "read: [NB=6] 416670us (Min 0us; Max 2s 500000us at 05/03/2024 16:07:09)");

    timing.resetStatistics();
    EXPECT_EQ(timing.toString().str(), "read: [NB=0] 0us (Min 0us; Max 0us at )");
    EXPECT_FALSE(timing.getBMinSet());
    EXPECT_TRUE(timing.getBEnabled());
    EXPECT_EQ(timing.getITag(), 3);
}

TEST(TimeMeasure, MeasurementsThatDoNotCount)
{
    HandClock clock;
    TimeMeasure timing("write", 0, false, &clock);
    measure(timing, clock, 7);
    EXPECT_EQ(timing.getCount(), 0u) << "disabled";
    EXPECT_FALSE(timing.getBRunning());

    timing.enable();
    timing.TopEnd();
    EXPECT_EQ(timing.getCount(), 0u) << "no TopStart";

    // An end stamp not after the start gives 0, which counts.
    timing.TopStart();
    clock.micro -= 10;
    timing.TopEnd();
    EXPECT_EQ(timing.getCount(), 1u);
    EXPECT_EQ(timing.getLast(), 0u);
    EXPECT_TRUE(timing.getBMinSet());

    // A measure disabled while running ends nothing.
    timing.TopStart();
    timing.disable();
    clock.micro += 4;
    timing.TopEnd();
    EXPECT_EQ(timing.getCount(), 1u);
    EXPECT_TRUE(timing.getBRunning());
}

TEST(TimeMeasure, RecordFileHoldsHeaderAndOneLinePerMeasurement)
{
    TimeZone zone("CET-1");
    TempDirectory tmp;
    HandClock clock;
    TimeMeasure timing("session read", 0, true, &clock);
    measure(timing, clock, 9000); // before recording: not in the file
    const std::string file = tmp.file("times.txt");
    TempDirectory::writeBytes(file, "old content that is replaced\n");
    ASSERT_TRUE(timing.startRecord(file));
    EXPECT_TRUE(timing.getBRecording());
    EXPECT_EQ(timing.getRecordStart(), clock.micro);
    clock.micro += 2000000;
    measure(timing, clock, 12345);
    clock.micro += 500;
    measure(timing, clock, 999);

    {
        // A second start keeps the open file.
        LogCapture log;
        EXPECT_FALSE(timing.startRecord(tmp.file("other.txt")));
        EXPECT_TRUE(log.contains("TimeMeasure.cpp|L")) << log.text();
        EXPECT_TRUE(log.contains("|startRecord|Time measurement already recording")) << log.text();
    }
    EXPECT_FALSE(TempDirectory::exists(tmp.file("other.txt")));
    measure(timing, clock, 40000);
    timing.resetStatistics();
    EXPECT_TRUE(timing.getBRecording()) << "a reset keeps the recording";
    measure(timing, clock, 1000);
    EXPECT_TRUE(timing.stopRecord());
    EXPECT_FALSE(timing.stopRecord());
    measure(timing, clock, 3000); // after recording: not in the file

    EXPECT_EQ(TempDirectory::readBytes(file), "2024-03-05:15:07:09\tsession read\n"
                                              "TIME STAMP (ms) \t MEASUREMENT (ms)\n"
                                              "2012\t12\n"
                                              "2013\t0\n"
                                              "2053\t40\n"
                                              "2054\t1\n");
}

TEST(TimeMeasure, RecordFileThatCannotBeOpened)
{
    TempDirectory tmp;
    HandClock clock;
    TimeMeasure timing("t", 0, true, &clock);
    LogCapture log;
    EXPECT_FALSE(timing.startRecord(tmp.file("missing/dir/times.txt")));
    EXPECT_TRUE(log.contains("|startRecord|Error when opening file for write :No such file or directory"))
        << log.text();
    EXPECT_FALSE(timing.getBRecording());
    measure(timing, clock, 5);
    EXPECT_EQ(timing.getCount(), 1u) << "measuring goes on";
    ASSERT_TRUE(timing.startRecord(tmp.file("times.txt"))) << "a later start can succeed";
}

TEST(TimeMeasure, TraceMonitoringWithoutAService)
{
    ASSERT_EQ(ITraceRequestManager::GetInstance(), nullptr);
    ASSERT_EQ(ITimeMeasurementMgr::GetInstance(), nullptr);
    HandClock clock;
    TimeMeasure timing("t", 0, true, &clock);
    EXPECT_EQ(timing.getTraceParameters().sLabel.str(), "TimeMeas. - t");
    {
        LogCapture log;
        timing.setTraceMonitoring(true, 10, 77);
        EXPECT_TRUE(log.contains("|setTraceMonitoring|pITraceRequestManager is NULL")) << log.text();
    }
    EXPECT_FALSE(timing.getBTraceMonitoring());
    EXPECT_EQ(timing.getTraceParameters().uiThreshold, 10u);
    EXPECT_EQ(timing.getTraceParameters().uiParameter, 77u);

    timing.setBTraceMonitoring(true);
    LogCapture log;
    measure(timing, clock, 1);
    EXPECT_TRUE(log.contains("|TopEnd|pITraceRequestManager is NULL")) << log.text();
    EXPECT_FALSE(timing.getBTraceMonitoring());
    EXPECT_EQ(timing.getCount(), 1u);
}

TEST(TimeMeasure, TraceMonitoringAsksTheServiceAboveTheThreshold)
{
    struct Case {
        bool initialised, initWorks;
        bool monitoring;
        int initCalls;
    };
    const std::vector<Case> cases = {{true, false, true, 0}, {false, true, true, 1}, {false, false, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.initialised << c.initWorks);
        RecordingTraceService service;
        service.initialised = c.initialised;
        service.initWorks = c.initWorks;
        HandClock clock;
        TimeMeasure timing("read", 0, true, &clock);
        LogCapture log;
        timing.setTraceMonitoring(true, 10, 77);
        EXPECT_EQ(timing.getBTraceMonitoring(), c.monitoring);
        EXPECT_EQ(service.initCalls, c.initCalls);
        EXPECT_EQ(log.contains("|setTraceMonitoring|Error when initMonitoring() (USB Stick present ?)"), !c.monitoring)
            << log.text();
    }

    RecordingTraceService service;
    service.initialised = true;
    HandClock clock;
    TimeMeasure timing("read", 0, true, &clock);
    timing.setTraceMonitoring(true, 10, 77);
    for (uint64_t length : {10999u, 11000u, 5000u, 250000u})
        measure(timing, clock, length);
    ASSERT_EQ(service.requests.size(), 2u) << "above 10 ms only";
    EXPECT_EQ(service.requests[0].uiThreshold, 10u);
    EXPECT_EQ(service.requests[0].uiParameter, 77u);
    EXPECT_EQ(service.requests[0].sLabel.str(), "TimeMeas. - read");
    EXPECT_EQ(timing.getCount(), 4u);

    timing.setTraceMonitoring(false, 0, 0);
    measure(timing, clock, 50000);
    EXPECT_EQ(service.requests.size(), 2u);
}
