#include "toolparams/RemovableAccessory.h"

#include "toolconfig/ConfigEnumerationChecks.h"

namespace {
typedef RemovableAccessory RA;

OMString guidText(const RA& c)
{
    return c.getSGUID();
}
void setGuidText(RA& c, const OMString& text)
{
    UniqueIdentifier id;
    id.setFromHexString(text);
    c.setUniqueIdentifier(id);
}
OMString sampleGuid(uint32_t seed)
{
    return OMString::format("%08X%08X%08X%08X", seed * 2654435761u + 1u, seed + 7u, ~seed, seed * 40503u + 3u);
}
uint32_t calibrationSeconds(const RA& c)
{
    return static_cast<uint32_t>(c.getACalibrationDate().getTime());
}
void setCalibrationSeconds(RA& c, const uint32_t& seconds)
{
    c.setACalibrationDate(TimeValue(static_cast<int32_t>(seconds)));
}
uint32_t lastChangeSeconds(const RA& c)
{
    return static_cast<uint32_t>(c.getTLastChangeDate().getTime());
}
void setLastChangeSeconds(RA& c, const uint32_t& seconds)
{
    c.setTLastChangeDate(TimeValue(static_cast<int32_t>(seconds)));
}
// Generated dates stay within the positive 32-bit seconds.
uint32_t sampleSeconds(uint32_t seed)
{
    return 86400u * (seed % 20000u) + 1u;
}
} // namespace

RemovableAccessory::RemovableAccessory(WithoutIdentifier)
{
    classTable().reset(*this);
}

RemovableAccessory::RemovableAccessory() : RemovableAccessory(WithoutIdentifier())
{
    uniqueIdentifier.generate();
}

RemovableAccessory::RemovableAccessory(const RemovableAccessory& other) : RemovableAccessory(WithoutIdentifier())
{
    copyFrom(other);
}

RemovableAccessory& RemovableAccessory::operator=(const RemovableAccessory& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void RemovableAccessory::declareTable(SerializableClassTable<RemovableAccessory>& table)
{
    // Written in this order; the doubles with 10 decimals and compared within 1e-10. The identifier and the
    // dates are copied whole; the last change date is kept by a reset.
    table.name("RemovableAccessory")
        .readingLabel("RemovableAccessory::unserializeAttributes")
        .attribute(11, "uiID", &RA::uiID, 0u)
        .attribute(1, "bInverter", &RA::bInverter, false)
        .numbersWithin(1e-10)
        .attribute(2, "rCalibrationValueCoeff", &RA::rCalibrationValueCoeff, 1.0, 10)
        .attribute(3, "rEfficiencyCoeff", &RA::rEfficiencyCoeff, 1.0, 10)
        .attribute(4, "rGearRatio", &RA::rGearRatio, 1.0, 10)
        .attribute(5, "rMaxInputTorque", &RA::rMaxInputTorque, 0.0, 10)
        .attribute(6, "rTorqueCurrentFactorCoeff", &RA::rTorqueCurrentFactorCoeff, 1.0, 10)
        .checked<int32_t>(8, "tRotationDirection", &RA::tRotationDirection, 1, ConfigEnumerationChecks::kRotationDir)
        .attribute(9, "rReindexMaxSpeed", &RA::rReindexMaxSpeed, 60.0, 10)
        .numbersWithin(-1.0)
        .attribute(10, "uiReindexMaxTorque", &RA::uiReindexMaxTorque, 20u)
        .attribute(12, "sDescription", &RA::sDescription, "")
        .accessor<uint32_t>(13, "aCalibrationDate", &calibrationSeconds, &setCalibrationSeconds, 0u, -1, nullptr,
                            &sampleSeconds)
        .copiedAs(&RA::aCalibrationDate)
        .attribute(14, "bIsTubeNutAccessory", &RA::bIsTubeNutAccessory, false)
        .accessor<OMString>(7, "sGUID", &guidText, &setGuidText, OMString(), -1, nullptr, &sampleGuid)
        .copiedAs(&RA::uniqueIdentifier)
        .attribute(16, "bPsetCoefficient", &RA::bPsetCoefficient, false)
        .accessor<uint32_t>(15, "tLastChangeDate", &lastChangeSeconds, &setLastChangeSeconds, 0u, -1, nullptr,
                            &sampleSeconds)
        .copiedAs(&RA::tLastChangeDate)
        .notReset();
}

void RemovableAccessory::clear()
{
    classTable().reset(*this);
    aCalibrationDate.setFromDateString("01/01/1970");
    uniqueIdentifier.clear();
}

bool RemovableAccessory::operator==(const RemovableAccessory& other) const
{
    return tableEquals(other) && tLastChangeDate.getNanoseconds() == other.tLastChangeDate.getNanoseconds();
}

bool RemovableAccessory::isSameAccessory(const RemovableAccessory& other) const
{
    if (this == &other)
        return true;
    return uniqueIdentifier == other.uniqueIdentifier && bInverter == other.bInverter
           && rEfficiencyCoeff == other.rEfficiencyCoeff && rGearRatio == other.rGearRatio
           && rMaxInputTorque == other.rMaxInputTorque;
}

void RemovableAccessory::serializeTypeSpecificMetadata(OMString& out) const
{
    out += "\t\t\t<GUID>" + getSGUID() + "</GUID>\n";
    out += "\t\t\t<description>" + sDescription + "</description>\n";
    out += OMString::format("\t\t\t<last_change_date>%u</last_change_date>\n",
                            static_cast<uint32_t>(tLastChangeDate.getTime()));
}

OMString RemovableAccessory::dump() const
{
    OMString text = "RemovableAccessory\n";
    auto flag = [&text](const char* name, bool value) {
        text += OMString::format("  %s : %s\n", name, value ? "true" : "false");
    };
    auto number = [&text](const char* name, double value) { text += OMString::format("  %s : %.10g\n", name, value); };
    text += "  aCalibrationDate : " + aCalibrationDate.toString(1) + "\n";
    flag("bInverter", bInverter);
    flag("bIsTubeNutAccessory", bIsTubeNutAccessory);
    number("rCalibrationValueCoeff", rCalibrationValueCoeff);
    number("rEfficiencyCoeff", rEfficiencyCoeff);
    number("rGearRatio", rGearRatio);
    number("rMaxInputTorque", rMaxInputTorque);
    number("rTorqueCurrentFactorCoeff", rTorqueCurrentFactorCoeff);
    text += "  sDescription : " + sDescription + "\n";
    text += "  UniqueIdentifier : " + getSGUID() + "\n";
    text += OMString::format("  tRotationDirection : %i\n", tRotationDirection);
    text += OMString::format("  uiID : %u\n", uiID);
    number("rReindexMaxSpeed", rReindexMaxSpeed);
    text += OMString::format("  uiReindexMaxTorque : %u\n", uiReindexMaxTorque);
    flag("bPsetCoefficient", bPsetCoefficient);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(RemovableAccessory)
