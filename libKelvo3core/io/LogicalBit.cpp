#include "io/LogicalBit.h"

#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

void LogicalBit::declareTable(SerializableClassTable<LogicalBit>& table)
{
    typedef LogicalBit C;
    table.name("LogicalBit")
        .attribute(0, "iBitInPhysicalDevice", &C::iBitInPhysicalDevice, 0)
        .attribute(1, "tOperation", &C::tOperation, 0)
        .attribute(4, "sAddress", &C::sAddress, "0.0")
        .attribute(5, "tModbusRegisterType", &C::tModbusRegisterType, -1)
        .compositionList("itsIOEvent", &C::itsIOEvent);
}

void LogicalBit::resetToDefault()
{
    SerializableTable<LogicalBit, SerializableCompatiblePersistentItem>::resetToDefault();
}

void LogicalBit::serializeAttributes(SerializerForAttributes& s) const
{
    s.serializeAttribute(0, "iBitInPhysicalDevice", iBitInPhysicalDevice);
    s.serializeAttribute(1, "tOperation", tOperation);
    s.serializeAttribute(2, "iPhysicalDeviceAddress", int32_t(0));
    s.serializeAttribute(3, "tPhysicalDevice", int32_t(1));
    s.serializeAttribute(4, "sAddress", sAddress);
    s.serializeAttribute(5, "tModbusRegisterType", tModbusRegisterType);
}

void LogicalBit::unserializeAttributes(UnserializerForAttributes& u)
{
    u.unserializeAttribute(0, "iBitInPhysicalDevice", &iBitInPhysicalDevice);
    u.unserializeAttribute(1, "tOperation", &tOperation);
    u.unserializeAttribute(4, "sAddress", &sAddress);
    u.unserializeAttribute(5, "tModbusRegisterType", &tModbusRegisterType);
}

IOEvent* LogicalBit::newItsIOEvent()
{
    auto* event = new IOEvent();
    itsIOEvent.add(event);
    return event;
}

void LogicalBit::deleteItsIOEvent(IOEvent* event)
{
    if (event == nullptr || !itsIOEvent.find(event))
        return;
    itsIOEvent.remove(event);
    delete event;
}

bool LogicalBit::equalsBit(const LogicalBit& other) const
{
    if (iBitInPhysicalDevice != other.iBitInPhysicalDevice || tOperation != other.tOperation
        || sAddress != other.sAddress || tModbusRegisterType != other.tModbusRegisterType)
        return false;
    if (Loggable::isLevelEnabled(Loggable::DEBUG1))
        log(Loggable::DEBUG1, "LogicalBit", __LINE__, true, "LogicalBit::operator==",
            OMString::format("APE --- avant check event - old config - %u - new config - %u",
                             static_cast<unsigned>(itsIOEvent.getCount()),
                             static_cast<unsigned>(other.itsIOEvent.getCount())));
    if (itsIOEvent.getCount() != other.itsIOEvent.getCount())
        return false;
    auto theirs = other.itsIOEvent.begin();
    for (const IOEvent* event : itsIOEvent) {
        if (!(*event == **theirs))
            return false;
        ++theirs;
    }
    return true;
}

void LogicalBit::assignBit(const LogicalBit& other)
{
    if (&other == this)
        return;
    iBitInPhysicalDevice = other.iBitInPhysicalDevice;
    tOperation = other.tOperation;
    sAddress = other.sAddress;
    tModbusRegisterType = other.tModbusRegisterType;
    itsIOEvent.deleteAll();
    for (const IOEvent* event : other.itsIOEvent)
        *newItsIOEvent() = *event;
}

SERIALIZABLE_TABLE_INSTANCE(LogicalBit)
