#include "toolparams/EndFitting.h"

namespace {
typedef EndFitting Fitting;

OMString guidText(const Fitting& c)
{
    return c.getUniqueIdentifier().getUUIDString();
}
void setGuidText(Fitting& c, const OMString& text)
{
    UniqueIdentifier id;
    id.setFromHexString(text);
    c.setUniqueIdentifier(id);
}
OMString sampleGuid(uint32_t seed)
{
    return OMString::format("%08X%08X%08X%08X", seed * 40503u + 5u, ~seed, seed + 11u, seed * 2654435761u + 9u);
}
int32_t endFittingType(const Fitting& c)
{
    return c.getTEndFittingType();
}
void setEndFittingType(Fitting& c, const int32_t& type)
{
    c.setTEndFittingType(type);
}
// A stored form without the type reads as type 1.
int32_t typeWhenAbsent(const Fitting&)
{
    return 1;
}
} // namespace

EndFitting::EndFitting(WithoutIdentifier)
{
    classTable().reset(*this);
}

EndFitting::EndFitting() : EndFitting(WithoutIdentifier())
{
    uniqueIdentifier.generate();
}

EndFitting::EndFitting(uint32_t tagRFID) : EndFitting()
{
    uiTagRFID = tagRFID;
}

EndFitting::EndFitting(const EndFitting& other) : EndFitting(WithoutIdentifier())
{
    copyFrom(other);
}

EndFitting& EndFitting::operator=(const EndFitting& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void EndFitting::declareTable(SerializableClassTable<EndFitting>& table)
{
    // The torque correction compares within 1e-7; the identifier is copied whole and not compared.
    table.name("EndFitting")
        .attribute(1, "rTorqueCorrection", &Fitting::rTorqueCorrection, 1.0)
        .tolerance(1e-7)
        .attribute(2, "sDescription", &Fitting::sDescription, "")
        .accessor<int32_t>(3, "tEndFittingType", &endFittingType, &setEndFittingType, -1, -1, &typeWhenAbsent)
        .attribute(4, "uiAngleCorrection", &Fitting::uiAngleCorrection, 0u)
        .attribute(5, "uiTagRFID", &Fitting::uiTagRFID, 0u)
        .accessor<OMString>(6, "sGUID", &guidText, &setGuidText, OMString(), -1, nullptr, &sampleGuid)
        .copiedAs(&Fitting::uniqueIdentifier)
        .notCompared();
}

void EndFitting::clear()
{
    classTable().reset(*this);
    uniqueIdentifier.clear();
}

void EndFitting::setRatchetDefaults()
{
    rTorqueCorrection = 1.0;
    uiAngleCorrection = 0;
    sDescription = "";
    tEndFittingType = 4;
    uiTagRFID = 1;
}

OMString EndFitting::getEndFittingTypeText() const
{
    switch (tEndFittingType) {
    case 1:
        return "Open end";
    case 2:
        return "Ring Box end";
    case 3:
        return "Flared end";
    case 4:
        return "Reversible ratchet";
    case 5:
        return "Blanck end";
    case 6:
        return "Bits holder";
    default:
        return "Unknown";
    }
}

bool EndFitting::isTorqueCorrectionValid() const
{
    return rTorqueCorrection + 1e-7 > 0.1 && 999.99 + 1e-7 > rTorqueCorrection;
}

SERIALIZABLE_TABLE_INSTANCE(EndFitting)
