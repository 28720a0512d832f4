/*
 * Keeps the panel's elements in a map that owns them, one per position. Elements enter as copies
 * or as pointers taken over, and whatever leaves the map through replacement, removal or clearing
 * is deleted here. The loader's entry point, unserializeFillMap, uses the same replacing add as
 * the other callers, so a position read twice keeps the last element.
 */
#include "io/IODeviceHMIConfig.h"

IODeviceHMIConfig& IODeviceHMIConfig::operator=(const IODeviceHMIConfig& other)
{
    if (&other == this)
        return *this;
    clearItsIOPhysicalElement();
    for (const auto& entry : other.itsIOPhysicalElement)
        addItsIOPhysicalElement(entry.second);
    return *this;
}

bool IODeviceHMIConfig::operator==(const IODeviceHMIConfig& other) const
{
    if (itsIOPhysicalElement.getCount() != other.itsIOPhysicalElement.getCount())
        return false;
    // With equal counts and unique positions, finding each of these positions in the other panel
    // is enough; no second pass the other way is needed.
    for (const auto& entry : itsIOPhysicalElement) {
        const IOPhysicalElement* theirs = other.getItsIOPhysicalElement(entry.first);
        if (theirs == nullptr || !(*theirs == *entry.second))
            return false;
    }
    return true;
}

IOPhysicalElement* IODeviceHMIConfig::getItsIOPhysicalElement(uint32_t position) const
{
    IOPhysicalElement* element = nullptr;
    itsIOPhysicalElement.lookUp(position, element);
    return element;
}

bool IODeviceHMIConfig::isInputElement(uint32_t position) const
{
    const IOPhysicalElement* element = getItsIOPhysicalElement(position);
    return element != nullptr && element->isInputElement();
}

void IODeviceHMIConfig::setItsIOPhysicalElement(const IOPhysicalElement& element)
{
    // Assigning in place keeps pointers obtained earlier for this position valid, and the key
    // still matches because both elements have the same position.
    if (IOPhysicalElement* stored = getItsIOPhysicalElement(element.getUiPosition()))
        *stored = element;
    else
        itsIOPhysicalElement.add(element.getUiPosition(), new IOPhysicalElement(element));
}

void IODeviceHMIConfig::addItsIOPhysicalElement(const IOPhysicalElement* element)
{
    // The copy is made before the old entry is deleted, so the argument may be the very element
    // stored at that position.
    if (element != nullptr)
        addItsIOPhysicalElement(element->getUiPosition(), new IOPhysicalElement(*element));
}

void IODeviceHMIConfig::addItsIOPhysicalElement(uint32_t position, IOPhysicalElement* element)
{
    if (element == nullptr)
        return;
    removeItsIOPhysicalElement(position);
    itsIOPhysicalElement.add(position, element);
}

void IODeviceHMIConfig::removeItsIOPhysicalElement(uint32_t position)
{
    IOPhysicalElement* element = getItsIOPhysicalElement(position);
    if (element == nullptr)
        return;
    itsIOPhysicalElement.remove(position);
    delete element;
}

void IODeviceHMIConfig::deleteItsIOPhysicalElement(IOPhysicalElement* element)
{
    if (element == nullptr)
        return;
    // The entry is dropped only if it holds this very pointer; another element at the same
    // position stays, while the given one is deleted in either case.
    if (getItsIOPhysicalElement(element->getUiPosition()) == element)
        itsIOPhysicalElement.remove(element->getUiPosition());
    delete element;
}

void IODeviceHMIConfig::clearItsIOPhysicalElement()
{
    for (auto& entry : itsIOPhysicalElement)
        delete entry.second;
    itsIOPhysicalElement.removeAll();
}

bool IODeviceHMIConfig::unserializeFillMap(const OMString& sCompName, Serializable* object)
{
    auto* element = dynamic_cast<IOPhysicalElement*>(object);
    // On false the object has not been stored, so the map does not own it.
    if (sCompName != "itsIOPhysicalElement" || element == nullptr)
        return false;
    addItsIOPhysicalElement(element->getUiPosition(), element);
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(IODeviceHMIConfig)
