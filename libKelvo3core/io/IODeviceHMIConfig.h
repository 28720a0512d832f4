// IODeviceHMIConfig: the operator panel of an IO device: its elements keyed by position (owned), which the IO
// device configuration asks, updates and checks its outputs against. Not thread-safe: a plain value.
#pragma once

#include "framework/OMMap.h"
#include "io/IOPhysicalElement.h"

class IODeviceHMIConfig : public SerializableTable<IODeviceHMIConfig> {
public:
    IODeviceHMIConfig() { resetToDefault(); }
    IODeviceHMIConfig(const IODeviceHMIConfig& other) : IODeviceHMIConfig() { *this = other; }
    ~IODeviceHMIConfig() override { clearItsIOPhysicalElement(); }
    IODeviceHMIConfig& operator=(const IODeviceHMIConfig& other);
    // The same positions holding equal elements.
    bool operator==(const IODeviceHMIConfig& other) const;
    bool operator!=(const IODeviceHMIConfig& other) const { return !(*this == other); }

    static void declareTable(SerializableClassTable<IODeviceHMIConfig>& table)
    {
        table.name("IODeviceHMIConfig")
            .compositionMap("itsIOPhysicalElement", &IODeviceHMIConfig::itsIOPhysicalElement,
                            &IOPhysicalElement::uiPosition);
    }

    IOPhysicalElement* getItsIOPhysicalElement(uint32_t position) const;
    const OMMap<uint32_t, IOPhysicalElement*>& getItsIOPhysicalElement() const { return itsIOPhysicalElement; }
    bool isInputElement(uint32_t position) const;
    // Updates the element stored at the given element's position in place, or stores a copy.
    void setItsIOPhysicalElement(const IOPhysicalElement& element);
    // Replaces what the element's position holds by a copy.
    void addItsIOPhysicalElement(const IOPhysicalElement* element);
    // Replaces what the position holds by the element (taken over).
    void addItsIOPhysicalElement(uint32_t position, IOPhysicalElement* element);
    void removeItsIOPhysicalElement(uint32_t position);
    void deleteItsIOPhysicalElement(IOPhysicalElement* element);
    void clearItsIOPhysicalElement();

    // A read element replaces what its position held.
    bool unserializeFillMap(const OMString& sCompName, Serializable* object) override;

private:
    OMMap<uint32_t, IOPhysicalElement*> itsIOPhysicalElement;
};

SERIALIZABLE_TABLE_EXTERN(IODeviceHMIConfig)
