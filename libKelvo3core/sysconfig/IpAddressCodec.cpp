#include "sysconfig/IpAddressCodec.h"

#include <cstdio>

OMString IpAddressCodec::normalise(const OMString& address)
{
    if (address.str().empty())
        return address;
    int32_t parts[4] = {0, 0, 0, 0};
    // A text that does not begin with four numbers is kept: printing numbers that were not read would invent
    // an address.
    if (std::sscanf(address.c_str(), "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]) != 4)
        return address;
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
    return OMString(text);
}
