// DevicePhysicalState: the raw bits of one IO device's physical inputs and outputs (input n is bit n mod 8 of
// byte n div 8) and the device's kind; stored as upper-case hexadecimal texts. Not thread-safe: a plain value.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "serialization/PersistentItem.h"

#include <cstdint>

class DevicePhysicalState : public PersistentItem, public virtual Loggable {
public:
    DevicePhysicalState() = default;
    ~DevicePhysicalState() override = default;

    // Mode 0: both passes, 1: attributes, 2: links (nothing to read); 0, or -1, -2, -5 on failure.
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    const OMString& getClassName() const override;
    void newLink(const OMString&, const OMString&) override {}

    RhpBinary& getInputs() { return inputs; }
    const RhpBinary& getInputs() const { return inputs; }
    RhpBinary& getOutputs() { return outputs; }
    const RhpBinary& getOutputs() const { return outputs; }
    int32_t getTDevice() const { return tDevice; }
    void setTDevice(const int32_t& device) { tDevice = device; }

    // One bit of a byte string; false beyond its bytes.
    static bool bitOf(const RhpBinary& bits, uint32_t bit);

private:
    RhpBinary inputs;
    RhpBinary outputs;
    int32_t tDevice = 0;
};
