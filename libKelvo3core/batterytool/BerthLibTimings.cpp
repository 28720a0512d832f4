#include "batterytool/BerthLibTimings.h"

#include "utilities/WaitTable.h"

namespace berthLib_ImplementationPkg {

namespace {
// In the order of BerthLibTimings::Wait; the table takes exactly one per entry.
constexpr int kDefaults[] = {2500, 300, 14};

// At their defaults from the first use on (whichever thread comes first).
WaitTable<BerthLibTimings::WaitCount>& table()
{
    static WaitTable<BerthLibTimings::WaitCount> waits(kDefaults);
    return waits;
}
} // namespace

int BerthLibTimings::ms(Wait wait)
{
    return table().get(wait);
}

void BerthLibTimings::set(Wait wait, int value)
{
    table().set(wait, value);
}

int BerthLibTimings::defaultMs(Wait wait)
{
    return table().defaultValue(wait);
}

void BerthLibTimings::reset()
{
    table().reset();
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
