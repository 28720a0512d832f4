// The start and end of the process's socket layer: a flag set once, and the log lines of both calls.
#include "utils/BSDSocket.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include <gtest/gtest.h>

TEST(BSDSocket, StartsOnceAndLogsTheFlag)
{
    LogLevelScope debug(Loggable::DEBUG1);
    {
        LogCapture log;
        BSDSocket::uninitialize();
        EXPECT_TRUE(log.contains("#80276 : m_bIsInitialized = false"));
    }
    EXPECT_FALSE(BSDSocket::isInitialized());
    {
        LogCapture log;
        EXPECT_TRUE(BSDSocket::initialize());
        EXPECT_TRUE(log.contains("#80276 : m_bIsInitialized = false"));
    }
    {
        LogCapture log;
        EXPECT_TRUE(BSDSocket::initialize());
        EXPECT_TRUE(log.contains("#80276 : m_bIsInitialized = true"));
    }
    EXPECT_TRUE(BSDSocket::isInitialized());
    BSDSocket::uninitialize();
}
