#include "berth/BerthTimings.h"

#include <atomic>
#include <iterator>

namespace {
// In the order of BerthTimings::Wait.
constexpr int kDefaultMs[] = {1000, 500, 100, 5000, 2000, 2000, 4000, 2500, 1000, 100, 3000, 3000, 5000, 1000};
static_assert(std::size(kDefaultMs) == BerthTimings::WaitCount, "one default per wait");

// The values now, at their defaults from the first use on (whichever thread comes first).
std::atomic<int>* values()
{
    static std::atomic<int> table[BerthTimings::WaitCount];
    static const bool filled = [] {
        for (int wait = 0; wait < BerthTimings::WaitCount; ++wait)
            table[wait] = kDefaultMs[wait];
        return true;
    }();
    (void)filled;
    return table;
}
} // namespace

int BerthTimings::ms(Wait wait)
{
    return values()[wait].load();
}

void BerthTimings::set(Wait wait, int ms)
{
    values()[wait] = ms;
}

int BerthTimings::defaultMs(Wait wait)
{
    return kDefaultMs[wait];
}

void BerthTimings::reset()
{
    for (int wait = 0; wait < WaitCount; ++wait)
        values()[wait] = kDefaultMs[wait];
}

void BerthTimings::setAll(int ms)
{
    for (int wait = 0; wait < WaitCount; ++wait)
        values()[wait] = ms;
}

BerthTimings::ScopedFast::ScopedFast(int ms)
{
    setAll(ms);
}

BerthTimings::ScopedFast::~ScopedFast()
{
    reset();
}
