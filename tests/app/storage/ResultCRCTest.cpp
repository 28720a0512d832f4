#include "storage/ResultCRC.h"

#include "results/Result.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

TEST(ResultCRC, ChecksumsOfDecimalTexts)
{
    const struct {
        quint32 value;
        quint16 crc;
    } cases[] = {
        {123456789u, 0x906E}, // the standard check value of the CRC
        {1700000000u, 0xB549}, // ten digits
        {1u, 0xD072},
        {42u, 0xCC14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultCRC::checksumOfNumber(c.value), c.crc) << c.value;
    // 0 is the single digit 0, never an empty text; a value at or above 2^31 has no minus sign.
    EXPECT_EQ(ResultCRC::checksumOfNumber(0), qChecksum("0", 1));
    EXPECT_EQ(ResultCRC::checksumOfNumber(3000000000u), qChecksum("3000000000", 10));
}

TEST(ResultCRC, ValueOfTheThreeChecksumsSideBySide)
{
    Result result;
    result.setTimeEnd(TimeValue(1700000000));
    result.setUiIdTightStation(1);
    result.setUiIdRes(42);
    EXPECT_EQ(ResultCRC(&result).calculateCRC(), 0xCC14D072B549ull);

    // The same end time, unit and number give the same value whatever else differs; an end time past 2^31
    // seconds counts as unsigned.
    Result other;
    other.setTimeEnd(TimeValue(1700000000));
    other.setUiIdTightStation(1);
    other.setUiIdRes(42);
    other.setTenumGeneralStatus(-1);
    EXPECT_EQ(ResultCRC(&other).calculateCRC(), 0xCC14D072B549ull);
    other.setTimeEnd(TimeValue(static_cast<int32_t>(3000000000u)));
    EXPECT_EQ(ResultCRC(&other).calculateCRC() & 0xFFFFu, qChecksum("3000000000", 10));
}

} // namespace
