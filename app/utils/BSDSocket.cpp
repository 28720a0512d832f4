#include "utils/BSDSocket.h"

#include <atomic>

namespace {
std::atomic<int> s_open{0};
}

bool BSDSocket::initialize()
{
    ++s_open;
    return true;
}

void BSDSocket::uninitialize()
{
    if (s_open > 0)
        --s_open;
}

int BSDSocket::openCount()
{
    return s_open;
}
