#include "database/HeldWaitGate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// One wait told by a worker and what the gate makes of it.
struct Told {
    bool held;
    quint64 token;
    bool latest;
    bool passes;
    quint64 shown;
};

} // namespace

// Each row a run of waits told in order: only the latest request's wait is shown, a newer one's replaces it, and
// only the end of the wait shown hides it.
TEST(HeldWaitGate, ShowsTheLatestRequestsWaitAndOnlyItsEndHidesIt)
{
    const struct {
        const char* name;
        std::initializer_list<Told> steps;
    } cases[] = {
        {"a wait and its end", {{true, 1, true, true, 1}, {false, 1, false, true, 0}}},
        {"a wait of a request no longer the latest", {{true, 1, false, false, 0}, {false, 1, false, false, 0}}},
        {"a newer request's wait replaces an older one's",
         {{true, 1, true, true, 1}, {true, 2, true, true, 2}, {false, 1, false, false, 2}, {false, 2, false, true, 0}}},
        {"an older request's late wait leaves the newer one's shown",
         {{true, 2, true, true, 2}, {true, 1, false, false, 2}, {false, 1, false, false, 2}}},
        {"the end of a wait never shown", {{true, 3, true, true, 3}, {false, 4, false, false, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldWaitGate gate;
        int step = 0;
        for (const Told& told : c.steps) {
            SCOPED_TRACE("step " + std::to_string(step++));
            EXPECT_EQ(gate.passes(told.held, told.token, told.latest), told.passes);
            EXPECT_EQ(gate.shown(), told.shown);
        }
    }
    // A dropped request's wait: cleared, its end changes nothing.
    HeldWaitGate gate;
    ASSERT_TRUE(gate.passes(true, 5, true));
    gate.clear();
    EXPECT_EQ(gate.shown(), 0u);
    EXPECT_FALSE(gate.passes(false, 5, false));
}
