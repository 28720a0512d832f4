// IBerthConnectionRegistry: where a docking station's serial thread registers its connection with the device
// stack and takes it back: the docking station's library object implements it.
// Thread rule: both operations are called from the serial thread.
#pragma once

#include <cstdint>

namespace TarnStackSpecificationPkg {
class ITarnEthOverRs232Connection;
class ITarnEthOverRs232ConnectionCallback;
}

class IBerthConnectionRegistry {
public:
    IBerthConnectionRegistry() = default;
    IBerthConnectionRegistry(const IBerthConnectionRegistry&) = delete;
    IBerthConnectionRegistry& operator=(const IBerthConnectionRegistry&) = delete;
    virtual ~IBerthConnectionRegistry() = default;

    // The link layer's receive callback for the connection, null when the stack made none.
    virtual TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(
        TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection, uint8_t uiMode, uint16_t uiDeviceType)
        = 0;
    // After it returns the callback given for pConnection is no longer valid, and nothing of the stack uses
    // pConnection any more (its owner may free it).
    virtual void unregisterEthOverRs232Connection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection)
        = 0;
};
