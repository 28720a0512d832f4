#include "io/PhysicalStateMemory.h"

#include "io/IODeviceConfig.h"
#include "pubsub/GenericPublisher.h"
#include "serialization/PersistenceSupport.h"

namespace {

const char* const kDeviceUnit = "DevicePhysicalState";
const char* const kMemoryUnit = "PhysicalStateMemory";

} // namespace

// ---- One device -----------------------------------------------------------------------------------------------

const OMString& DevicePhysicalState::getClassName() const
{
    static const OMString name("DevicePhysicalState");
    return name;
}

bool DevicePhysicalState::bitOf(const RhpBinary& bits, uint32_t bit)
{
    if (bits.isEmpty() || bits.getData() == nullptr || bit / 8 >= bits.getLength())
        return false;
    return (bits.getData()[bit / 8] >> (bit % 8) & 1u) != 0;
}

int DevicePhysicalState::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr || mode < 0 || mode > 2)
        return 0;
    if (mode == 0 || mode == 1) {
        if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 0), *this, kDeviceUnit, "Load"))
            return failed;
        OMString text;
        support->readText("inputs", text);
        inputs.fromHexString(text);
        text = OMString();
        support->readText("outputs", text);
        outputs.fromHexString(text);
        int32_t device = 0;
        support->readInt("tDevice", device);
        if (IODeviceConfig::isValidDeviceKind(device)) {
            tDevice = device;
        } else {
            tDevice = IODeviceConfig::kUnaffected;
            KLOG(Loggable::ERROR, kDeviceUnit, "Load",
                 " Reading Error param : tDevice set to default value : IO_DEVICE_UNAFFECTED");
        }
        support->endLoad(this, mode == 1 ? 0 : 1);
        if (mode == 1)
            return 0;
    }
    if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 1), *this, kDeviceUnit, "Load"))
        return failed;
    support->endLoad(this, 0);
    return 0;
}

int DevicePhysicalState::Store(PersistenceSupport* support)
{
    if (support == nullptr || support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, kDeviceUnit, "Store", " Cannot open the file");
        return -1;
    }
    support->writeText("inputs", inputs.toHexString());
    support->writeText("outputs", outputs.toHexString());
    support->writeInt("tDevice", tDevice);
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kDeviceUnit, "Store", " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, kDeviceUnit, "Store", " Error during store action");
    return result;
}

// ---- The memory -----------------------------------------------------------------------------------------------

// The subscriber part leaves every publisher still held; the link may name a publisher that is gone already.
PhysicalStateMemory::~PhysicalStateMemory()
{
    itsPhysicalIOStatePublisher = nullptr;
}

const OMString& PhysicalStateMemory::getClassName() const
{
    static const OMString name("PhysicalStateMemory");
    return name;
}

int PhysicalStateMemory::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr || static_cast<unsigned>(mode) >= 2)
        return 0;
    if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 0), *this, kMemoryUnit, "Load"))
        return failed;
    if (support->enterRelation("itsDevicePhysicalState")) {
        for (DevicePhysicalState& device : itsDevicePhysicalState) {
            if (!support->nextItem())
                break;
            const int ident = support->getCurrentIdent();
            device.Load(support, 1);
            support->newLinkIdentWithId(ident, &device);
        }
        support->leaveRelation();
    }
    support->endLoad(this, 0);
    return 0;
}

int PhysicalStateMemory::Store(PersistenceSupport* support)
{
    if (support == nullptr || support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, kMemoryUnit, "Store", " Cannot open the file");
        return -1;
    }
    support->beginRelation("itsDevicePhysicalState");
    for (DevicePhysicalState& device : itsDevicePhysicalState)
        support->storeCompositionItem(&device);
    support->endRelation();
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kMemoryUnit, "Store", " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, kMemoryUnit, "Store", " Error during store action");
    return result;
}

bool PhysicalStateMemory::subscribe()
{
    if (itsPhysicalIOStatePublisher == nullptr)
        return false;
    itsPhysicalIOStatePublisher->subscribe(this);
    return true;
}

void PhysicalStateMemory::unsubscribe()
{
    // A publisher destroyed first has taken itself out of this subscriber's list: it is not called then.
    if (itsPhysicalIOStatePublisher != nullptr && isSubscribedTo(itsPhysicalIOStatePublisher))
        itsPhysicalIOStatePublisher->unsubscribe(this);
}

bool PhysicalStateMemory::getPhysicalInput(int32_t device, uint32_t bit) const
{
    return device >= 0 && device < kDevices
           && DevicePhysicalState::bitOf(itsDevicePhysicalState[device].getInputs(), bit);
}

bool PhysicalStateMemory::getPhysicalOutput(int32_t device, uint32_t bit) const
{
    return device >= 0 && device < kDevices
           && DevicePhysicalState::bitOf(itsDevicePhysicalState[device].getOutputs(), bit);
}

DevicePhysicalState* PhysicalStateMemory::getItsDevicePhysicalState(int32_t device)
{
    return device >= 0 && device < kDevices ? &itsDevicePhysicalState[device] : nullptr;
}

// The device number selects one of the 16 entries and the kind must be an IO device kind.
bool PhysicalStateMemory::accepted(const int32_t& type, int32_t device, const char* method) const
{
    if (!IODeviceConfig::isValidDeviceKind(type)) {
        KLOG(Loggable::ERROR, kMemoryUnit, method, OMString::format("Unknown device %d", static_cast<int>(type)));
        return false;
    }
    if (device < 0 || device >= kDevices) {
        KLOG(Loggable::ERROR, kMemoryUnit, method,
             OMString::format("Unknown device number %d", static_cast<int>(device)));
        return false;
    }
    return true;
}

void PhysicalStateMemory::sendPhysicalInput(const int32_t& type, int32_t device, const RhpBinary& bits)
{
    if (!accepted(type, device, "sendPhysicalInput"))
        return;
    itsDevicePhysicalState[device].setTDevice(type);
    itsDevicePhysicalState[device].getInputs() = bits;
}

void PhysicalStateMemory::sendPhysicalOutput(const int32_t& type, int32_t device, const RhpBinary& bits)
{
    if (!accepted(type, device, "sendPhysicalOutput"))
        return;
    itsDevicePhysicalState[device].setTDevice(type);
    itsDevicePhysicalState[device].getOutputs() = bits;
}
