// LogicalBit: the abstract base of the logical inputs and outputs of an IO device: the bit's position, address,
// Modbus register type, operation and the ordered IO events bound to it (owned).
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "io/IOEvent.h"
#include "serialization/SerializableOwnedList.h"

class LogicalBit : public SerializableTable<LogicalBit, SerializableCompatiblePersistentItem> {
public:
    static void declareTable(SerializableClassTable<LogicalBit>& table);

    const OMList<IOEvent*>& getItsIOEvent() const { return itsIOEvent; }
    bool hasItsIOEvent() const { return itsIOEvent.getCount() != 0; }
    IOEvent* newItsIOEvent();
    void deleteItsIOEvent(IOEvent* event);
    void clearItsIOEvent() { itsIOEvent.deleteAll(); }

    // Attributes, then the events pairwise in order.
    bool equalsBit(const LogicalBit& other) const;
    // Attributes, then copies of the events.
    void assignBit(const LogicalBit& other);

    // Reads ids 0, 1, 4 and 5 (2 and 3 are written as constants and not read).
    void unserializeAttributes(UnserializerForAttributes& u) override;
    void serializeAttributes(SerializerForAttributes& s) const override;
    // Reset before reading: the register type becomes -1.
    void resetToDefault() override;

    MODEL_ATTRIBUTE(int32_t, iBitInPhysicalDevice, IBitInPhysicalDevice)
    MODEL_ATTRIBUTE(OMString, sAddress, SAddress)
    MODEL_ATTRIBUTE(int32_t, tModbusRegisterType, TModbusRegisterType)
    MODEL_ATTRIBUTE(int32_t, tOperation, TOperation)

protected:
    LogicalBit() = default;
    // Constructed values: the register type is 0.
    void constructed(int32_t bit)
    {
        resetToDefault();
        tModbusRegisterType = 0;
        iBitInPhysicalDevice = bit;
    }

private:
    friend class IODeviceConfig; // its table keys the bits by iBitInPhysicalDevice
    SerializableOwnedList<IOEvent> itsIOEvent;
};

SERIALIZABLE_TABLE_EXTERN(LogicalBit)
