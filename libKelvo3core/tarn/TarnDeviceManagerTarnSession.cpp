#include "tarn/TarnDeviceManagerTarnSession.h"

#include "tarn/ITarnSession.h"

namespace TarnDeviceManagerImplementationPkg {

TarnDeviceManagerTarnSession::~TarnDeviceManagerTarnSession()
{
    itsITarnSession = nullptr;
}

int TarnDeviceManagerTarnSession::completeLoad(uint8_t channel)
{
    if (itsITarnSession == nullptr)
        return 1;
    return itsITarnSession->completeLoad(channel) != 0 ? 1 : 0;
}

int TarnDeviceManagerTarnSession::getSync(uint8_t channel)
{
    if (itsITarnSession == nullptr)
        return 1;
    return itsITarnSession->getSync(channel) != 0 ? 1 : 0;
}

int TarnDeviceManagerTarnSession::prepareLoadImage(uint8_t channel)
{
    if (itsITarnSession == nullptr)
        return 1;
    return itsITarnSession->prepareLoad(channel) != 0 ? 1 : 0;
}

} // namespace TarnDeviceManagerImplementationPkg
