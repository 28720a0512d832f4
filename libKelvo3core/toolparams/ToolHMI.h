// ToolHMI: a tool's two HMI access codes (calibration menu and PSet menu) and its HMI status bytes as the tool
// gives them. The codes travel in every stored form (tools and controllers exchange them) but never appear in
// a dump or a log. Loading merges into what the record holds (the reset before reading does nothing); clear
// sets the codes to 0 and empties the status.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class ToolHMI : public SerializableTable<ToolHMI, SerializableCompatiblePersistentItem> {
public:
    ToolHMI() { classTable().reset(*this); }
    ~ToolHMI() override = default;
    SERIALIZABLE_TABLE_COPY(ToolHMI)

    static void declareTable(SerializableClassTable<ToolHMI>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Codes 0, status empty.
    void clear() { classTable().reset(*this); }
    // "ToolHMI" and the status as a hex dump; the access codes are left out.
    OMString dump() const;

    RhpBinary& getStatus() { return status; }
    const RhpBinary& getStatus() const { return status; }

    MODEL_ATTRIBUTE(uint32_t, uiCalibrationPassword, UiCalibrationPassword)
    MODEL_ATTRIBUTE(uint32_t, uiPSetPassword, UiPSetPassword)

private:
    RhpBinary status;
};

SERIALIZABLE_TABLE_EXTERN(ToolHMI)
