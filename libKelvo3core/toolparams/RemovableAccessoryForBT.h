// RemovableAccessoryForBT: a removable accessory as the battery-tool result frames carry it: the same stored
// form (class name "RemovableAccessory") with a second identifier, not stored, that depends on the tool. Both
// identifiers start at zero.
// Not thread-safe: a plain value.
#pragma once

#include "toolparams/RemovableAccessory.h"

class ToolParameters;

class RemovableAccessoryForBT : public RemovableAccessory {
public:
    RemovableAccessoryForBT();
    explicit RemovableAccessoryForBT(const ToolParameters& tool);
    ~RemovableAccessoryForBT() override = default;

    // The values the tool's own accessory, accessory configuration and direction give (see the source).
    void setFromTool(const ToolParameters& tool);
    const UniqueIdentifier& getItsUniqueIdentifierDependingTool() const { return itsUniqueIdentifierDependingTool; }
    // The identifier as a tool reports it back (the accessory parameter record carries it).
    void setItsUniqueIdentifierDependingTool(const UniqueIdentifier& value)
    {
        itsUniqueIdentifierDependingTool = value;
    }
    // The accessory's identifier plus the CRC-32 of this accessory's binary form (with the second identifier
    // zero) in its fourth part; stays zero (logged) when the binary form cannot be made.
    void generateUniqueIdentifierDependingTool();

private:
    UniqueIdentifier itsUniqueIdentifierDependingTool;
};
