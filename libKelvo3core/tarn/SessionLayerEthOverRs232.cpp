#include "tarn/SessionLayerEthOverRs232.h"

#include <cstdio>

namespace TarnStackImplementationPkg {

SessionLayerEthOverRs232::SessionLayerEthOverRs232(IEventLog* eventLog,
                                                   TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection)
    : SessionLayerEth(eventLog), itsConnection(connection)
{
}

SessionLayerEthOverRs232::~SessionLayerEthOverRs232()
{
    itsConnection = nullptr;
}

TarnStackSpecificationPkg::ITarnEthOverRs232Connection* SessionLayerEthOverRs232::getItsConnection() const
{
    return itsConnection;
}

void SessionLayerEthOverRs232::traceLinkUp()
{
    std::printf("SessionLayerEth is in LinkUp state.\n");
    std::fflush(stdout);
}

void SessionLayerEthOverRs232::traceToolSearch() {}

void SessionLayerEthOverRs232::traceSearchFound()
{
    std::printf("SessionLayerEthOverRs232 found a tool session.\n");
    std::fflush(stdout);
}

void SessionLayerEthOverRs232::traceToolInBoot()
{
    std::printf("SessionLayerEth is in ToolInBoot state.\n");
    std::fflush(stdout);
}

void SessionLayerEthOverRs232::traceReInitAfterBoot()
{
    std::printf("SessionLayerEth is in ReInitAfterBoot state.\n");
    std::fflush(stdout);
}

const char* SessionLayerEthOverRs232::searchFailureText() const
{
    return "[SessionLayerEthOverRs232] ToolSearch state - Device Connection Failed";
}

} // namespace TarnStackImplementationPkg
