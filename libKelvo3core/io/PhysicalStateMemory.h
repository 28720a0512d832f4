// PhysicalStateMemory: the physical input and output bits and the kind of the 16 IO devices (0 to 15), loaded
// from and stored in the parameter/value form, and fed by a publisher of physical IO states when linked to one.
// Not thread-safe: built, loaded and read by one thread.
#pragma once

#include "io/DevicePhysicalState.h"
#include "io/ListenerOnPhysicalIOState.h"

template <typename Listener>
class GenericPublisher;

class PhysicalStateMemory : public PersistentItem, public ListenerOnPhysicalIOState, public virtual Loggable {
public:
    static constexpr int32_t kDevices = 16;

    PhysicalStateMemory() = default;
    PhysicalStateMemory(const PhysicalStateMemory&) = delete;
    PhysicalStateMemory& operator=(const PhysicalStateMemory&) = delete;
    ~PhysicalStateMemory() override;

    // Mode 2 or more reads nothing; 0, or -1, -2, -5 on failure.
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    const OMString& getClassName() const override;
    void newLink(const OMString&, const OMString&) override {}

    // Registers with the linked publisher; false without one.
    bool subscribe() override;
    void unsubscribe() override;
    bool INIT_Subscription() override { return subscribe(); }
    void RESET_Subscription() override { unsubscribe(); }
    OMString getName() const override { return "PhysicalStateMemory"; }

    // One bit of a device; false for a device outside 0 to 15 or a bit beyond the stored bytes.
    virtual bool getPhysicalInput(int32_t device, uint32_t bit) const;
    virtual bool getPhysicalOutput(int32_t device, uint32_t bit) const;
    void onPhysicalInputNotification(int32_t, int32_t, const RhpBinary&) override {}
    void onPhysicalOutputNotification(int32_t, int32_t, const RhpBinary&) override {}
    // A device outside 0 to 15 or a kind that is no IO device is refused (logged) and nothing is stored.
    void sendPhysicalInput(const int32_t& type, int32_t device, const RhpBinary& bits) override;
    void sendPhysicalOutput(const int32_t& type, int32_t device, const RhpBinary& bits) override;

    // Null for a device outside 0 to 15.
    DevicePhysicalState* getItsDevicePhysicalState(int32_t device);
    GenericPublisher<ListenerOnPhysicalIOState>* getItsPhysicalIOStatePublisher() const
    {
        return itsPhysicalIOStatePublisher;
    }
    void setItsPhysicalIOStatePublisher(GenericPublisher<ListenerOnPhysicalIOState>* publisher)
    {
        itsPhysicalIOStatePublisher = publisher;
    }

private:
    bool accepted(const int32_t& type, int32_t device, const char* method) const;

    DevicePhysicalState itsDevicePhysicalState[kDevices];
    GenericPublisher<ListenerOnPhysicalIOState>* itsPhysicalIOStatePublisher = nullptr;
};
