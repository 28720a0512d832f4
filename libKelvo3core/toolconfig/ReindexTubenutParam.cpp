/*
 * Loads, stores, checks and converts the settings of a tube-nut reindexing move. The table
 * supplies the defaults and the serialized form, while Load() and Store() handle the older files
 * of named lines. check() compares rounded values with fixed limits and with those of the tool.
 * convert() does not call check(): it scales the stored values with the tool's own conversions and
 * fills numbered words, which reach the output block only once all are set.
 */
#include "toolconfig/ReindexTubenutParam.h"

#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/LegacyParamFile.h"

#include "base/Loggable.h"
#include "toolconfig/CheckFindingWriter.h"
#include "toolconfig/DriveParameterBlock.h"
#include "toolparams/ToolParameters.h"
#include "utilities/NumberFunctions.h"

#include <algorithm>
#include <string>

void ReindexTubenutParam::declareTable(SerializableClassTable<ReindexTubenutParam>& table)
{
    typedef ReindexTubenutParam C;
    // The last argument of each row is the default that the constructor applies through
    // resetToDefault(). The defaults satisfy the rule in check() that ties the two movement
    // limitations: backward 15 is not below forward 10.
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
    // The preset matters: if the read delivers nothing, value stays 0 and the field keeps what it
    // had. A line holding 0 or -5 has the same effect.
    double value = 0.0;
    support.readDouble(name, value);
    if (value > 0.0)
        field = value;
}
} // namespace

int ReindexTubenutParam::Load(PersistenceSupport* support, const int& mode)
{
    // Both cases return 0, the same as a completed load, so the result alone does not tell that
    // nothing was read.
    if (support == nullptr || mode >= 2)
        return 0;
    const LegacyParamFile::LogSite site{*this, "ReindexTubenutParam.cpp", "ReindexTubenutParam::Load"};
    const int result = LegacyParamFile::beginLoad(*support, *this, mode, site);
    if (result != 0)
        return result;
    support->readUnsignedLong("uiIndexTorque", uiIndexTorque);
    // The order decides which line wins. With uiIndexSpeed 30 and rIndexSpeed 25 the speed ends as
    // 25; with rIndexSpeed 0 it stays 30. Read the other way round, the older line would overwrite
    // the newer one.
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
    // Reached only after beginLoad() succeeded; a failure there returns earlier without this call.
    support->endLoad(this, 0);
    return 0;
}

int ReindexTubenutParam::Store(PersistenceSupport* support)
{
    // Unlike Load(), a null support is a failure here.
    if (support == nullptr)
        return -1;
    const LegacyParamFile::LogSite site{*this, "ReindexTubenutParam.cpp", "ReindexTubenutParam::Store"};
    const int result = LegacyParamFile::beginStore(*support, *this, site);
    if (result != 0)
        return result;
    support->writeUnsignedLong("uiIndexTorque", uiIndexTorque);
    // Only the newer speed name is written, so a file stored here carries no uiIndexSpeed line.
    // The names must match those in Load().
    support->writeDouble("rIndexSpeed", rIndexSpeed);
    LegacyParamFile::writeDecimalText(*support, "tEnumIndexDirection", tEnumIndexDirection);
    LegacyParamFile::writeDecimalText(*support, "tReindexationDir", tReindexationDir);
    support->writeUnsignedLong("uiPercentageTorqueLimitationInFwdDir", uiPercentageTorqueLimitationInFwdDir);
    support->writeDouble("rBackwardMovementLimitation", rBackwardMovementLimitation);
    support->writeDouble("rForwardMovementLimitation", rForwardMovementLimitation);
    return LegacyParamFile::endStore(*support, *this, site);
}

// ---- Against a tool ---------------------------------------------------------------------------------------

namespace {
const char* const kCheckUnit = "ReindexTubenutParam.cpp";

// One limit check expressed as data, so that a single loop serves all values. The numbers are
// rounded before they are put here, and the texts for the two directions are separate because
// their wording differs.
struct Row {
    int32_t parameterId;
    int32_t code;
    double value;
    double minimum;
    double maximum;
    std::string shown; // the value as the messages show it
    const char* aboveText; // before the value, then the unit and "should be <="
    const char* belowText;
    const char* aboveUnit;
    const char* belowUnit;
};
} // namespace

uint16_t ReindexTubenutParam::check(const ToolParameters& tool, CheckReport& report) const
{
    CheckFindingWriter findings(report, kCheckUnit, "ReindexTubenutParam::check()");
    const auto r = [](double value, int32_t digits) { return roundHalfUpToDecimals(value, digits); };
    // The backward movement may not be smaller than the forward one. With forward 10 and backward
    // 8, parameter 703 is reported with the bounds 10 and 360. A negative forward value does not
    // lower this minimum below 0.
    const double backwardMinimum = std::max(0.0, r(rForwardMovementLimitation, 1));
    const double indexTorque = r(uiIndexTorque, 3);
    const double speed = r(rIndexSpeed, 2);
    const double fwdTorque = r(uiPercentageTorqueLimitationInFwdDir, 3);
    const double backward = r(rBackwardMovementLimitation, 1);
    const double forward = r(rForwardMovementLimitation, 1);
    // Different rows share a code: 256 stands for 700 and 706, 512 for 703 and 704. The mask alone
    // therefore does not tell them apart; the parameter id in the finding does. A bad speed and a
    // bad backward limit together give 2048 + 512 = 2560.
    const Row rows[] = {
        {700, 256, indexTorque, 1.0, r(tool.getReindexMaxTorque(), 3), std::to_string(uiIndexTorque),
         "IndexTorque : ", "IndexTorque: ", " % should be <= ", " % should be >= "},
        {701, 2048, speed, 1.0, r(tool.getReindexMaxSpeed(), 2), CheckFindingWriter::number(speed),
         "IndexSpeed : ", "IndexSpeed : ", " Rpm should be <= ", " should be >= "},
        {706, 256, fwdTorque, 0.0, 100.0, std::to_string(uiPercentageTorqueLimitationInFwdDir),
         "PercentageTorqueLimitationInFwdDir : ", "PercentageTorqueLimitationInFwdDir: ", " % should be <= ",
         " % should be >= "},
        {703, 512, backward, backwardMinimum, 360.0, CheckFindingWriter::number(backward),
         "BackwardMovementLimitation : ", "BackwardMovementLimitation: ", " % should be <= ", " % should be >= "},
        {704, 512, forward, 0.0, 360.0, CheckFindingWriter::number(forward), "ForwardMovementLimitationOverRef : ",
         "ForwardMovementLimitationOverRef: ", " % should be <= ", " % should be >= "},
    };
    // Far smaller than the last decimal kept by the rounding (0.001 at the finest), so it absorbs
    // floating-point noise without letting a real excess through.
    const double tolerance = 1e-7;
    for (const Row& row : rows) {
        // A value below the minimum fails it, whatever the maximum (a tool without a tube nut has none).
        if (isLessWithTolerance(row.value, row.minimum, tolerance))
            findings.add(row.code, row.parameterId, row.minimum, row.maximum,
                         row.belowText + row.shown + row.belowUnit + CheckFindingWriter::number(row.minimum));
        else if (isGreaterWithTolerance(row.value, row.maximum, tolerance))
            findings.add(row.code, row.parameterId, row.minimum, row.maximum,
                         row.aboveText + row.shown + row.aboveUnit + CheckFindingWriter::number(row.maximum));
    }
    return findings.getMask();
}

uint32_t ReindexTubenutParam::convert(const ToolParameters& tool, int32_t byteOrder, bool noReindexDirection,
                                      RhpBinary& block) const
{
    const double tMax = tool.getToolMaximumTorque();
    const int32_t motorDirection = tool.getItsToolCharacteristics().getIsMotorAndOutputInSameDirection() ? 1 : 0;
    // The first argument of each call below is a position in the block. Positions not set here,
    // such as 4 or 10, keep what a new DriveParameterBlock holds.
    DriveParameterBlock words;
    // Time and angle are fixed for this move and do not come from the record. RunReverseParam puts
    // its maximum time and minimum angle in the same positions.
    words.setWord(0, tool.getVELUTime(60.0));
    words.setSignedWord(1, tool.getVELUAngle(370.0));
    // The field is a percentage of the tool's maximum torque: 5 on a tool with a maximum of 80
    // gives 4.
    words.setWord(2, tool.getVELUTorqueAsUInt(tMax * uiIndexTorque / 100.0));
    // Passed as an absolute speed, not as a percentage as in RunReverseParam.
    words.setSignedWord(3, tool.getVELUSpeed(rIndexSpeed));
    words.setSignedWord(5, tool.getVELUAngle(370.0));
    // Inverts the converted motor direction: a result of 0 becomes 1, and any other result becomes
    // 0.
    words.setWord(9, tool.convertRotationDirection(motorDirection) == 0 ? 1u : 0u);
    // Words 13 to 16 hold the tool's limits and the raw size of one degree, with the same meaning
    // as in RunReverseParam::convertCableTool().
    words.setSignedWord(13, tool.getVELUSpeed(tool.getToolMaximumSpeed()));
    words.setSignedWord(14, tool.getVELUMaxAcceleration());
    words.setWord(15, tool.getVELUTorqueAsUInt(tMax));
    words.setSignedWord(16, tool.getVELUAngle(1.0));
    words.setSignedWord(30, noReindexDirection ? 0 : static_cast<int32_t>(tReindexationDir));
    words.setWord(31, tool.getVELUTorqueAsUInt(tMax * uiPercentageTorqueLimitationInFwdDir / 100.0));
    words.setSignedWord(32, tool.getVELUAngle(rBackwardMovementLimitation));
    words.setSignedWord(33, tool.getVELUAngle(rForwardMovementLimitation));
    if (!words.appendTo(block, byteOrder)) {
        KLOG(Loggable::ERROR, kCheckUnit, "ReindexTubenutParam::convert()", "Endianness Undefined : cannot convert ");
        return kUnknownByteOrder;
    }
    return 0;
}

SERIALIZABLE_TABLE_INSTANCE(ReindexTubenutParam)
