// ResultStatusBytes: the check the result tests of every layout make on the batch and general status bytes of a
// tool-manager block: both bytes patched into a sound record, the record decoded (0 expected), the model's two
// values compared and the message logged, or no status message at all.
#pragma once

#include "BTRecordBytes.h"
#include "LogCapture.h"

#include "base/RhpBinary.h"
#include "results/Result.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

class ResultStatusBytes {
public:
    struct Case {
        uint8_t batch, general;
        int32_t batchValue, generalValue;
        const char* message; // nullptr: no status message
    };

    ResultStatusBytes() = delete;

    // The case on the record with its batch status at the offset (the general status follows it); decode fills
    // result.
    static void expect(std::vector<uint8_t> record, uint32_t at, const Case& c,
                       const std::function<int32_t(const RhpBinary&)>& decode, const Result& result)
    {
        record[at] = c.batch;
        record[at + 1] = c.general;
        LogCapture log;
        ASSERT_EQ(decode(BTRecordBytes::binaryOf(record)), 0);
        EXPECT_EQ(result.getTenumBatchStatus(), c.batchValue);
        EXPECT_EQ(result.getTenumGeneralStatus(), c.generalValue);
        if (c.message != nullptr)
            EXPECT_TRUE(log.contains(c.message)) << log.text();
        else
            EXPECT_FALSE(log.contains("status=")) << log.text();
    }
};
