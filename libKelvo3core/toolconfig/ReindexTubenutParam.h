// ReindexTubenutParam: the reindexing move of a tube-nut tool head (index torque, speed and direction,
// reindexing direction, forward torque limitation, backward and forward movement limitations). A serialisable
// record (its enumerations unchecked there) and, in the older parameter files, an item of named lines whose
// enumerations are checked. Checked against a tool, and turned into the drive's parameter block in the tool's
// raw units. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

class CheckReport;
class RhpBinary;
class ToolParameters;

class ReindexTubenutParam : public PersistentItem, public SerializableTable<ReindexTubenutParam> {
public:
    ReindexTubenutParam() { resetToDefault(); }
    ~ReindexTubenutParam() override = default;

    static void declareTable(SerializableClassTable<ReindexTubenutParam>& table);

    const OMString& getClassName() const override
    {
        static const OMString name("ReindexTubenutParam");
        return name;
    }

    // The defaults of the table.
    void initDefaults() { resetToDefault(); }

    // Parameter-file form. Load reads the older speed line "uiIndexSpeed" first and lets a positive
    // "rIndexSpeed" win; the movement limitations are taken only when positive; the two directions are
    // checked (outside their range: the default and a logged message). A mode of 2 or more reads nothing.
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    void newLink(const OMString&, const OMString&) override {}

    // Checks the values against the tool; every value outside its bounds adds a finding to report. The
    // result ORs the codes found.
    uint16_t check(const ToolParameters& tool, CheckReport& report) const;

    static constexpr uint32_t kUnknownByteOrder = 0x8000;
    // The drive block of the reindexing move, appended to block in byteOrder (DriveParameterBlock's codes):
    // 0, or kUnknownByteOrder and nothing appended. noReindexDirection leaves the reindexing direction out.
    uint32_t convert(const ToolParameters& tool, int32_t byteOrder, bool noReindexDirection, RhpBinary& block) const;

    MODEL_ATTRIBUTE(double, rIndexSpeed, RIndexSpeed)
    MODEL_ATTRIBUTE(Enum_ROTATION_DIR, tEnumIndexDirection, TEnumIndexDirection)
    MODEL_ATTRIBUTE(uint32_t, uiIndexTorque, UiIndexTorque)
    MODEL_ATTRIBUTE(Enum_REINDEXATION_DIR, tReindexationDir, TReindexationDir)
    MODEL_ATTRIBUTE(uint32_t, uiPercentageTorqueLimitationInFwdDir, UiPercentageTorqueLimitationInFwdDir)
    MODEL_ATTRIBUTE(double, rBackwardMovementLimitation, RBackwardMovementLimitation)
    MODEL_ATTRIBUTE(double, rForwardMovementLimitation, RForwardMovementLimitation)
};

SERIALIZABLE_TABLE_EXTERN(ReindexTubenutParam)
