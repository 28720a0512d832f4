/*
 * Stores a tool's accessory flags and output accessory values, and converts most of the flags to
 * and from two 16-bit words. The attribute table drives storage and the defaults, while the bit
 * table drives both directions of the word conversion, so the two layouts are independent of each
 * other. Loading goes through unserializeAttributes, which takes an older form of the reindex
 * speed before the table's own attributes. A flag added to the class has to be entered in each
 * table that should carry it, and in dump.
 */
#include "toolparams/ToolAccessoryConfiguration.h"

#include "serialization/UnserializerForAttributes.h"

namespace {
typedef ToolAccessoryConfiguration TAC;

// Bit positions of the accessory words: word, bit, flag; readOnly flags are taken but never written.
struct AccessoryBit {
    // Index into the two-word array, 0 or 1.
    uint32_t word;
    // Counted from the lowest bit, 0 to 15; a higher one would be lost in the cast to 16 bits.
    uint32_t bit;
    // The accessors are held as member pointers so that one loop can serve every flag; the setter
    // type takes a const reference because a member pointer has to match the signature exactly.
    bool (TAC::*get)() const;
    void (TAC::*set)(const bool&);
    bool readOnly;
};
// Each position is part of the exchanged format, so moving a row to another bit changes the
// meaning of words for the tool at the other end. The order of the rows has no effect.
const AccessoryBit kAccessoryBits[] = {
    {0, 0, &TAC::getIsToolEquippedOfAFrontLight, &TAC::setIsToolEquippedOfAFrontLight, false},
    {0, 1, &TAC::getIsToolEquippedOfADisplayAndSelector, &TAC::setIsToolEquippedOfADisplayAndSelector, false},
    {0, 2, &TAC::getIsToolEquippedOfABarcodeReader, &TAC::setIsToolEquippedOfABarcodeReader, false},
    {0, 3, &TAC::getIsToolEquippedOfAIODevice, &TAC::setIsToolEquippedOfAIODevice, false},
    {0, 4, &TAC::getIsToolEquippedOfATorqueMultiplier, &TAC::setIsToolEquippedOfATorqueMultiplier, false},
    {0, 5, &TAC::getIsToolEquippedOfAExternalTorqueAndAngleTransducer,
     &TAC::setIsToolEquippedOfAExternalTorqueAndAngleTransducer, false},
    {0, 6, &TAC::getIsToolEquippedOfATubeNut, &TAC::setIsToolEquippedOfATubeNut, false},
    {0, 7, &TAC::getIsToolEquippedOfACrowfoot, &TAC::setIsToolEquippedOfACrowfoot, false},
    {0, 8, &TAC::getIsToolEquippedOfAAccelerometer, &TAC::setIsToolEquippedOfAAccelerometer, true},
    {0, 9, &TAC::getIsToolEquippedOfAFan, &TAC::setIsToolEquippedOfAFan, true},
    {1, 0, &TAC::getIsToolEquippedOfAUWBTracker, &TAC::setIsToolEquippedOfAUWBTracker, false},
    {1, 1, &TAC::getIsToolEquippedOfAQRRFID, &TAC::setIsToolEquippedOfAQRRFID, false},
};
} // namespace

void ToolAccessoryConfiguration::declareTable(SerializableClassTable<ToolAccessoryConfiguration>& table)
{
    // Written in this order (not the order of the numbers); number 13, the older integer reindex speed, is
    // only read (see unserializeAttributes). The four numbers compare within 0.00001.
    table.name("ToolAccessoryConfiguration")
        .attribute(1, "bInverterModule", &TAC::bInverterModule, false)
        .attribute(17, "isToolEquippedOfAAccelerometer", &TAC::isToolEquippedOfAAccelerometer, false)
        .attribute(2, "isToolEquippedOfABarcodeReader", &TAC::isToolEquippedOfABarcodeReader, false)
        .attribute(3, "isToolEquippedOfACrowfoot", &TAC::isToolEquippedOfACrowfoot, false)
        .attribute(4, "isToolEquippedOfADisplayAndSelector", &TAC::isToolEquippedOfADisplayAndSelector, false)
        .attribute(5, "isToolEquippedOfAExternalTorqueAndAngleTransducer",
                   &TAC::isToolEquippedOfAExternalTorqueAndAngleTransducer, false)
        .attribute(18, "isToolEquippedOfAFan", &TAC::isToolEquippedOfAFan, false)
        .attribute(6, "isToolEquippedOfAFrontLight", &TAC::isToolEquippedOfAFrontLight, false)
        .attribute(19, "isToolEquippedOfAGyroscope", &TAC::isToolEquippedOfAGyroscope, false)
        .attribute(7, "isToolEquippedOfAIODevice", &TAC::isToolEquippedOfAIODevice, false)
        .attribute(20, "isToolEquippedOfAQRRFID", &TAC::isToolEquippedOfAQRRFID, false)
        .attribute(8, "isToolEquippedOfATorqueMultiplier", &TAC::isToolEquippedOfATorqueMultiplier, false)
        .attribute(9, "isToolEquippedOfATubeNut", &TAC::isToolEquippedOfATubeNut, false)
        .attribute(21, "isToolEquippedOfAUWBTracker", &TAC::isToolEquippedOfAUWBTracker, false)
        .numbersWithin(0.00001)
        .attribute(10, "rEfficiencyCoeff", &TAC::rEfficiencyCoeff, 0.0)
        .attribute(11, "rGearRatio", &TAC::rGearRatio, 0.0)
        .attribute(12, "rMaxTorque", &TAC::rMaxTorque, 0.0)
        .attribute(14, "rIndexSpeed", &TAC::rIndexSpeed, 0.0)
        .numbersWithin(-1.0)
        .attribute(15, "uiIndexTorque", &TAC::uiIndexTorque, 0u)
        .attribute(16, "usRelease", &TAC::usRelease, uint16_t(0));
}

void ToolAccessoryConfiguration::unserializeAttributes(UnserializerForAttributes& u)
{
    // A separate integer is needed because the older value is unsigned while the member is a
    // double; the member changes just when number 13 is found.
    uint32_t indexSpeed = 0;
    if (u.unserializeAttribute(13, "uiIndexSpeed", &indexSpeed))
        rIndexSpeed = indexSpeed;
    // Has to come second. A record with uiIndexSpeed 120 alone ends at 120.0; one that also holds
    // rIndexSpeed 118.5 ends at 118.5.
    SerializableTable<ToolAccessoryConfiguration, SerializableCompatiblePersistentItem>::unserializeAttributes(u);
}

void ToolAccessoryConfiguration::clear()
{
    // Saved across the reset, which would put the release back to its table default of 0.
    const uint16_t release = usRelease;
    classTable().reset(*this);
    usRelease = release;
}

void ToolAccessoryConfiguration::toAccessoryWords(uint16_t (&words)[2]) const
{
    // The caller's array may hold anything, and the loop below only sets bits, so both words start
    // from 0.
    words[0] = 0;
    words[1] = 0;
    for (const AccessoryBit& b : kAccessoryBits) {
        // Front light and tube nut give word 0 = 1 + 64 = 65; a QRRFID alone gives word 1 = 2.
        if (!b.readOnly && (this->*b.get)())
            words[b.word] = static_cast<uint16_t>(words[b.word] | (1u << b.bit));
    }
}

void ToolAccessoryConfiguration::fromAccessoryWords(const uint16_t (&words)[2])
{
    // Clear bits matter as much as set ones: each flag in the table is overwritten, so nothing is
    // merged. Read-only rows are taken as well, which means words made by toAccessoryWords turn
    // the accelerometer and fan flags off when read back. Bits without a row are ignored.
    for (const AccessoryBit& b : kAccessoryBits)
        (this->*b.set)((words[b.word] & (1u << b.bit)) != 0);
}

// The lines follow an order of their own, not that of the attribute table, and the text is not
// read back by this class.
OMString ToolAccessoryConfiguration::dump() const
{
    OMString text = "ToolAccessoryConfiguration\n";
    auto flag = [&text](const char* name, bool value) {
        text += OMString::format("  %s : %s\n", name, value ? "true" : "false");
    };
    auto number = [&text](const char* name, double value) { text += OMString::format("  %s : %.10g\n", name, value); };
    flag("isToolEquippedOfAAccelerometer", isToolEquippedOfAAccelerometer);
    flag("isToolEquippedOfABarcodeReader", isToolEquippedOfABarcodeReader);
    flag("isToolEquippedOfACrowfoot", isToolEquippedOfACrowfoot);
    flag("isToolEquippedOfADisplayAndSelector", isToolEquippedOfADisplayAndSelector);
    flag("isToolEquippedOfAExternalTorqueAndAngleTransducer", isToolEquippedOfAExternalTorqueAndAngleTransducer);
    flag("isToolEquippedOfAFan", isToolEquippedOfAFan);
    flag("isToolEquippedOfAFrontLight", isToolEquippedOfAFrontLight);
    flag("isToolEquippedOfAGyroscope", isToolEquippedOfAGyroscope);
    flag("isToolEquippedOfAIODevice", isToolEquippedOfAIODevice);
    flag("isToolEquippedOfAQRRFID", isToolEquippedOfAQRRFID);
    flag("isToolEquippedOfATorqueMultiplier", isToolEquippedOfATorqueMultiplier);
    flag("isToolEquippedOfATubeNut", isToolEquippedOfATubeNut);
    flag("isToolEquippedOfAUWBTracker", isToolEquippedOfAUWBTracker);
    flag("bInverterModule", bInverterModule);
    number("rEfficiencyCoeff", rEfficiencyCoeff);
    number("rGearRatio", rGearRatio);
    number("rMaxTorque", rMaxTorque);
    number("rIndexSpeed", rIndexSpeed);
    text += OMString::format("  uiIndexTorque : %u\n", uiIndexTorque);
    // Widened to match the %u conversion.
    text += OMString::format("  usRelease : %u\n", static_cast<uint32_t>(usRelease));
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(ToolAccessoryConfiguration)
