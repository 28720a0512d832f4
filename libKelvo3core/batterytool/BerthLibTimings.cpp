#include "batterytool/BerthLibTimings.h"

#include <atomic>
#include <iterator>

namespace berthLib_ImplementationPkg {

namespace {
// In the order of BerthLibTimings::Wait.
constexpr int kDefaults[] = {2500, 300, 14};
static_assert(std::size(kDefaults) == BerthLibTimings::WaitCount, "one default per entry");

// The values now, at their defaults from the first use on (whichever thread comes first).
std::atomic<int>* values()
{
    static std::atomic<int> table[BerthLibTimings::WaitCount];
    static const bool filled = [] {
        for (int wait = 0; wait < BerthLibTimings::WaitCount; ++wait)
            table[wait] = kDefaults[wait];
        return true;
    }();
    (void)filled;
    return table;
}
} // namespace

int BerthLibTimings::ms(Wait wait)
{
    return values()[wait].load();
}

void BerthLibTimings::set(Wait wait, int value)
{
    values()[wait] = value;
}

int BerthLibTimings::defaultMs(Wait wait)
{
    return kDefaults[wait];
}

void BerthLibTimings::reset()
{
    for (int wait = 0; wait < WaitCount; ++wait)
        values()[wait] = kDefaults[wait];
}

BerthLibTimings::ScopedFast::ScopedFast(int disconnectDelayMs, int linkLossResends)
{
    set(DisconnectDelay, disconnectDelayMs);
    set(LinkLossResends, linkLossResends);
}

BerthLibTimings::ScopedFast::~ScopedFast()
{
    reset();
}

} // namespace berthLib_ImplementationPkg
