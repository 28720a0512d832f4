/*
 * Binds seven 16-bit sensor values to attribute numbers, names and defaults, and gives the record
 * two different starting states. The constructor takes the defaults of the table declared here,
 * while clear writes plain zeros.
 */
#include "toolparams/AngleTransducer.h"

void AngleTransducer::declareTable(SerializableClassTable<AngleTransducer>& table)
{
    typedef AngleTransducer C;
    table.name("AngleTransducer")
        .attribute(1, "usCosineOffset", &C::usCosineOffset, uint16_t(8192))
        .attribute(2, "usCosineOffsetMax", &C::usCosineOffsetMax, uint16_t(8192))
        .attribute(3, "usMaxVectorLength", &C::usMaxVectorLength, uint16_t(32767))
        .attribute(4, "usMinVectorLength", &C::usMinVectorLength, uint16_t(0))
        .attribute(5, "usSineOffset", &C::usSineOffset, uint16_t(8192))
        .attribute(6, "usSineOffsetMax", &C::usSineOffsetMax, uint16_t(8192))
        .attribute(7, "usUnitPerRevolution", &C::usUnitPerRevolution, uint16_t(0));
}

void AngleTransducer::clear()
{
    // These are not the table defaults: after construction usMaxVectorLength is 32767 and
    // usCosineOffset is 8192, after clear both are 0.
    usCosineOffset = usCosineOffsetMax = usMaxVectorLength = usMinVectorLength = 0;
    usSineOffset = usSineOffsetMax = usUnitPerRevolution = 0;
}

OMString AngleTransducer::dump() const
{
    OMString text = "AngleTransducer\n";
    // Each uint16_t widens to int32_t without change, so 65535 prints as 65535 and not as -1.
    auto integer = [&text](const char* name, int32_t value) { text += OMString::format("  %s : %i\n", name, value); };
    integer("usCosineOffset", usCosineOffset);
    integer("usCosineOffsetMax", usCosineOffsetMax);
    integer("usMaxVectorLength", usMaxVectorLength);
    integer("usMinVectorLength", usMinVectorLength);
    integer("usSineOffset", usSineOffset);
    integer("usSineOffsetMax", usSineOffsetMax);
    integer("usUnitPerRevolution", usUnitPerRevolution);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(AngleTransducer)
