// IOPhysicalElement: one element of an IO device's operator panel at its position: type (input elements 1 to
// 5), behaviour (1 coloured light, 2 uncoloured element, both driven by a logical output; 3 driven by a
// variable output), colour and description. The enumeration setters keep the element consistent.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

class IOPhysicalElement : public SerializableTable<IOPhysicalElement> {
public:
    explicit IOPhysicalElement(uint32_t position = 0)
    {
        resetToDefault();
        uiPosition = position;
    }
    SERIALIZABLE_TABLE_COPY(IOPhysicalElement)

    static void declareTable(SerializableClassTable<IOPhysicalElement>& table);

    void setTColor(int32_t color);
    void setTElementBehavior(int32_t behavior);
    void setTElementType(int32_t type);
    int32_t getTColor() const { return tColor; }
    int32_t getTElementBehavior() const { return tElementBehavior; }
    int32_t getTElementType() const { return tElementType; }
    bool isInputElement() const { return tElementType >= 1 && tElementType <= 5; }
    // Whether the element takes a variable output (true) or a logical output (false).
    bool acceptsOutput(bool variableOutput) const;

    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)
    MODEL_ATTRIBUTE(uint32_t, uiPosition, UiPosition)
    friend class IODeviceHMIConfig; // its table keys the elements by uiPosition

private:
    int32_t tColor;
    int32_t tElementBehavior;
    int32_t tElementType;
};

SERIALIZABLE_TABLE_EXTERN(IOPhysicalElement)
