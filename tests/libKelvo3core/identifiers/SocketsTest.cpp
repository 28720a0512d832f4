// Socket trays: adding a socket number to a tray, and replacing a collection's tray by its own entry.
#include "identifiers/SocketsCollection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SocketsCollection, AddingItsOwnEntryAgainKeepsIt)
{
    SocketsCollection c;
    SocketsByAddr tray;
    tray.setUcAddr(3);
    tray.setVSockets({2, 5});
    c.addItsSocketsByAddr(tray);
    c.addItsSocketsByAddr(*c.getItsSocketsByAddr(3));
    ASSERT_NE(c.getItsSocketsByAddr(3), nullptr);
    EXPECT_EQ(c.getItsSocketsByAddr(3)->getVSockets(), (std::vector<uint8_t>{2, 5}));
    EXPECT_EQ(c.getItsSocketsByAddr().getCount(), 1u);
}

TEST(SocketsByAddr, AddSocketMovesARepeatedNumberToTheEndAndIgnoresZero)
{
    SocketsByAddr sockets;
    for (uint8_t socket : {4, 2, 0, 4, 9})
        sockets.addSocket(socket);
    EXPECT_EQ(sockets.getVSockets(), (std::vector<uint8_t>{2, 4, 9}));
}

} // namespace
