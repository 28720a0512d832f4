// IAlpRefService: the service a manager session reads and writes its device's named data items through.
// Statuses: 0 success, 21 a write or clear not sent, 23 a read not sent, 50 written (or cleared) but the
// checksum update that followed failed, any other value the device's status.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "framework/OMString.h"
#include "tarn/IAlpRefHandler.h"

#include <cstdint>

class OctetData;

namespace TarnStackSpecificationPkg {
class ITarnSession;
}

namespace AlpRefHandlerSpecificationPkg {

class IAlpRefService {
public:
    // Written or cleared, but the device's checksum update that followed failed.
    static constexpr uint8_t statusChecksumUpdateFailed = 50;

    virtual ~IAlpRefService() = default;
    virtual uint8_t clearReference(const OMString& name, bool updateChecksum) = 0;
    virtual bool getNumberOfWord(const OMString& name, int& words) = 0;
    virtual void initHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName) = 0;
    virtual uint8_t readReference(const OMString& name, OctetData& value) = 0;
    virtual void shutdown(bool deleteTable) = 0;
    virtual uint8_t writeReference(const OMString& name, OctetData& value, bool updateChecksum) = 0;
};

} // namespace AlpRefHandlerSpecificationPkg
