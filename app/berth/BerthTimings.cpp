#include "berth/BerthTimings.h"

#include "utilities/WaitTable.h"

namespace {
// In the order of BerthTimings::Wait; the table takes exactly one per wait.
constexpr int kDefaultMs[] = {1000, 500, 100, 5000, 2000, 2000, 4000, 2500, 1000, 100, 3000, 3000, 5000, 1000};

// At their defaults from the first use on (whichever thread comes first).
WaitTable<BerthTimings::WaitCount>& table()
{
    static WaitTable<BerthTimings::WaitCount> waits(kDefaultMs);
    return waits;
}
} // namespace

int BerthTimings::ms(Wait wait)
{
    return table().get(wait);
}

void BerthTimings::set(Wait wait, int ms)
{
    table().set(wait, ms);
}

int BerthTimings::defaultMs(Wait wait)
{
    return table().defaultValue(wait);
}

void BerthTimings::reset()
{
    table().reset();
}

void BerthTimings::setAll(int ms)
{
    table().setAll(ms);
}

BerthTimings::ScopedFast::ScopedFast(int ms)
{
    setAll(ms);
}

BerthTimings::ScopedFast::~ScopedFast()
{
    reset();
}
