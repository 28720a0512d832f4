// BTTightCodeList: the count and 30-byte texts of the result records of API 42 on, read into a Result.
#include "LogCapture.h"

#include "results/Result.h"
#include "results/TightCode.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTTightCodeList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

TEST(TightCodeList, EntriesCountsAndTheBytesTheListTakes)
{
    // Entries are given by number; the rest of each list is filled with the filler.
    const struct {
        const char* name;
        uint16_t count;
        std::map<uint32_t, std::string> entries;
        uint8_t filler;
        uint32_t viewSize; // 0: the whole list
        std::map<uint32_t, std::string> codes;
        uint32_t byteSize;
    } cases[] = {
        {"empty", 0, {}, 'Z', 0, {}, 2},
        {"gap", 3, {{1, "A1"}, {3, "C3"}}, 0, 0, {{1, "A1"}, {3, "C3"}}, 92},
        {"thirty characters", 1, {{1, std::string(30, 'q')}}, 0, 0, {{1, std::string(30, 'q')}}, 32},
        // A count beyond ten: ten entries read, the bytes behind them (non-zero) are not, and the next part
        // is placed behind the tenth.
        {"huge count", 0xFFFF, {}, 'X', 0, {}, 302},
        // A list cut by its record: the entries inside are read, the others not.
        {"cut", 4, {{1, "IN"}, {2, "HALF"}}, 0, 2 + 30 + 10, {{1, "IN"}}, 122},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes(2 + 30 * 40, c.filler);
        bytes[0] = uint8_t(c.count >> 8);
        bytes[1] = uint8_t(c.count);
        for (const auto& e : c.entries) {
            uint8_t* at = &bytes[2 + 30 * (e.first - 1)];
            std::memset(at, 0, 30);
            std::memcpy(at, e.second.data(), e.second.size());
        }
        std::map<uint32_t, std::string> expected = c.codes;
        if (c.filler != 0 && c.count > 0)
            for (uint32_t i = 1; i <= std::min<uint32_t>(c.count, 10); ++i)
                expected[i] = std::string(30, char(c.filler));
        const BTFieldCodec view(bytes.data(), c.viewSize != 0 ? c.viewSize : uint32_t(bytes.size()));
        Result result;
        LogCapture log;
        const int32_t status = BTTightCodeList::extract(result, view, 0);
        const std::string text = log.text();
        EXPECT_EQ(status, 0);
        EXPECT_EQ(BTTightCodeList::byteSize(view, 0), c.byteSize);
        std::map<uint32_t, std::string> got;
        for (uint32_t i = 1; i <= 10; ++i)
            if (const TightCode* code = result.getItsTightCode(i))
                got[i] = code->getSCode().c_str();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(text.find("out of range"), std::string::npos) << text;
    }
    // A list whose count field lies outside the record counts as empty.
    const uint8_t one = 0;
    EXPECT_EQ(BTTightCodeList::byteSize(BTFieldCodec(&one, 1), 0), 2u);
}
