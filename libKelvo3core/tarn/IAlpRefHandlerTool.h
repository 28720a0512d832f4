// IAlpRefHandlerTool: the tool's form of the reference service: raw transfers of part of an item, the motor
// tune write and the device's checksum update of an item's group.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "tarn/IAlpRefService.h"

namespace AlpRefHandlerSpecificationPkg {

class IAlpRefHandlerTool : public IAlpRefService {
public:
    ~IAlpRefHandlerTool() override = default;
    virtual uint8_t rawReadReference(const OMString& name, OctetData& value, uint16_t offset, int byteCount) = 0;
    virtual uint8_t rawWriteReference(const OMString& name, OctetData& value, bool updateChecksum, uint16_t offset,
                                      int byteCount)
        = 0;
    virtual void writeMotorTune(OctetData& value) = 0;
    virtual bool updateChecksum(const OMString& name) = 0;
};

} // namespace AlpRefHandlerSpecificationPkg
