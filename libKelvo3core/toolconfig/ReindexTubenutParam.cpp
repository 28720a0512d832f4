#include "toolconfig/ReindexTubenutParam.h"

#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/LegacyParamFile.h"

void ReindexTubenutParam::declareTable(SerializableClassTable<ReindexTubenutParam>& table)
{
    typedef ReindexTubenutParam C;
    table.name("ReindexTubenutParam")
        .attribute(1, "rIndexSpeed", &C::rIndexSpeed, 20.0)
        .narrow<int32_t>(2, "tEnumIndexDirection", &C::tEnumIndexDirection, Enum_ROTATION_DIR_COUNTER_CLOCKWISE)
        .attribute(3, "uiIndexTorque", &C::uiIndexTorque, 5u)
        .narrow<int32_t>(4, "tReindexationDir", &C::tReindexationDir, Enum_REINDEXATION_DIR_BWD)
        .attribute(5, "uiPercentageTorqueLimitationInFwdDir", &C::uiPercentageTorqueLimitationInFwdDir, 10u)
        .attribute(6, "rBackwardMovementLimitation", &C::rBackwardMovementLimitation, 15.0)
        .attribute(7, "rForwardMovementLimitation", &C::rForwardMovementLimitation, 10.0);
}

namespace {
// Reads a double line into a temporary preset to 0 and stores it only when above 0.
void readPositive(PersistenceSupport& support, const char* name, double& field)
{
    double value = 0.0;
    support.readDouble(name, value);
    if (value > 0.0)
        field = value;
}
} // namespace

int ReindexTubenutParam::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr || mode >= 2)
        return 0;
    const LegacyParamFile::LogSite site{*this, "ReindexTubenutParam.cpp", "ReindexTubenutParam::Load"};
    const int result = LegacyParamFile::beginLoad(*support, *this, mode, site);
    if (result != 0)
        return result;
    support->readUnsignedLong("uiIndexTorque", uiIndexTorque);
    support->readDouble("uiIndexSpeed", rIndexSpeed);
    readPositive(*support, "rIndexSpeed", rIndexSpeed);
    LegacyParamFile::readChecked(
        *support, "tEnumIndexDirection", tEnumIndexDirection, Enum_ROTATION_DIR_COUNTER_CLOCKWISE,
        ConfigEnumerationChecks::kRotationDir, site,
        " Reading Error param : tEnumIndexDirection set to default value : Enum_ROTATION_DIR_COUNTER_CLOCKWISE");
    readPositive(*support, "rBackwardMovementLimitation", rBackwardMovementLimitation);
    readPositive(*support, "rForwardMovementLimitation", rForwardMovementLimitation);
    support->readUnsignedLong("uiPercentageTorqueLimitationInFwdDir", uiPercentageTorqueLimitationInFwdDir);
    LegacyParamFile::readChecked(*support, "tReindexationDir", tReindexationDir, Enum_REINDEXATION_DIR_BWD,
                                 ConfigEnumerationChecks::kReindexationDir, site,
                                 " Reading Error param : tReindexationDir set to default value : "
                                 "Enum_REINDEXATION_DIR_BWD");
    support->endLoad(this, 0);
    return 0;
}

int ReindexTubenutParam::Store(PersistenceSupport* support)
{
    if (support == nullptr)
        return -1;
    const LegacyParamFile::LogSite site{*this, "ReindexTubenutParam.cpp", "ReindexTubenutParam::Store"};
    const int result = LegacyParamFile::beginStore(*support, *this, site);
    if (result != 0)
        return result;
    support->writeUnsignedLong("uiIndexTorque", uiIndexTorque);
    support->writeDouble("rIndexSpeed", rIndexSpeed);
    LegacyParamFile::writeDecimalText(*support, "tEnumIndexDirection", tEnumIndexDirection);
    LegacyParamFile::writeDecimalText(*support, "tReindexationDir", tReindexationDir);
    support->writeUnsignedLong("uiPercentageTorqueLimitationInFwdDir", uiPercentageTorqueLimitationInFwdDir);
    support->writeDouble("rBackwardMovementLimitation", rBackwardMovementLimitation);
    support->writeDouble("rForwardMovementLimitation", rForwardMovementLimitation);
    return LegacyParamFile::endStore(*support, *this, site);
}
