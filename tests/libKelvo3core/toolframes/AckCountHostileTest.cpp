// Every reader of the bare records (result counts, data marker, live result, tool events) given buffers of
// every length up to past its record and random content: the exact length alone is read, any other gives 8,
// and the content can only give the statuses of the record (the readers never look outside the buffer: run
// under the address sanitizer too).
#include "LogLevelScope.h"
#include "base/RhpBinary.h"
#include "results/Result.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/BTFrameDataMarkerV36.h"
#include "toolframes/BTFrameLiveResultV42.h"
#include "toolframes/BTFrameResultCountV32.h"
#include "toolframes/BTFrameResultCountV33.h"
#include "toolframes/BTFrameResultCountV46.h"
#include "toolframes/BTFrameToolEventV42.h"
#include "toolframes/BTFrameToolEventV46.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace ackcounthostiletest {

struct Reader {
    std::string name;
    uint32_t size;
    std::set<int32_t> statusesOfTheSize;
    std::function<int32_t(const RhpBinary&)> read;
};

TEST(AckCountHostileTest, ReadersAnswerEveryLengthAndContentWithTheirStatuses)
{
    // Refusals are logged only when the level lets them through: the level here keeps the run quiet.
    LogLevelScope quiet(Loggable::CRITICAL);
    BTFrameResultCountV32 count32;
    BTFrameResultCountV33 count33;
    BTFrameResultCountV46 count46;
    BTFrameDataMarkerV36 marker;
    BTFrameLiveResultV42 live;
    BTFrameToolEventV42 event42;
    BTFrameToolEventV46 event46;
    ToolParameters tool;

    auto counts = [](BTFrameResultCount& codec) {
        return [&codec](const RhpBinary& buffer) {
            uint32_t results = 0, okCurves = 0, nokCurves = 0, total = 0;
            bool byType = false;
            return codec.extract(results, okCurves, nokCurves, byType, total, buffer);
        };
    };
    auto events = [](BTFrameToolEvent& codec) {
        return [&codec](const RhpBinary& buffer) {
            OMList<Enum_BTToolEvent> first, second;
            uint32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0;
            bool third = false, thirdToo = false;
            const int32_t status = codec.extract(first, second, c1, c2, c3, third, buffer);
            EXPECT_EQ(codec.extractCounters(c4, c5, c6, thirdToo, buffer), status);
            EXPECT_EQ(first.getCount() + second.getCount() <= 6, true);
            return status;
        };
    };
    const std::vector<Reader> readers = {
        {"result count 32", 4, {0}, counts(count32)},
        {"result count 33", 8, {0}, counts(count33)},
        {"result count 46", 12, {0}, counts(count46)},
        {"data marker",
         16,
         {0},
         [&marker](const RhpBinary& buffer) {
             UniqueIdentifier id;
             return marker.extract(id, buffer);
         }},
        {"live result",
         26,
         {0, 7},
         [&live, &tool](const RhpBinary& buffer) {
             Result result;
             return live.extract(result, buffer, tool, 1, 1);
         }},
        {"tool event 42", 6, {0}, events(event42)},
        {"tool event 46", 8, {0}, events(event46)},
    };

    std::mt19937 random(52);
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        std::set<int32_t> seen;
        for (uint32_t size = 0; size <= reader.size + 8; ++size) {
            // More rounds at the record's own length, where the content decides.
            const int rounds = size == reader.size ? 1000 : 24;
            for (int round = 0; round < rounds; ++round) {
                std::vector<uint8_t> content(size);
                for (uint8_t& byte : content)
                    byte = static_cast<uint8_t>(random());
                const int32_t status = reader.read(RhpBinary(content.data(), size));
                if (size == reader.size) {
                    EXPECT_EQ(reader.statusesOfTheSize.count(status), 1u) << status;
                    seen.insert(status);
                } else {
                    EXPECT_EQ(status, 8) << size;
                }
            }
        }
        EXPECT_EQ(seen, reader.statusesOfTheSize);
    }
}

} // namespace ackcounthostiletest
