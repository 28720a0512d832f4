#include "assembly/AOIdentifier.h"

void AOIdentifier::declareTable(SerializableClassTable<AOIdentifier>& table)
{
    typedef AOIdentifier C;
    table.name("AOIdentifier")
        .attribute(202, "sIdent", &C::sIdent, "")
        .attribute(203, "sIdentMask", &C::sIdentMask, "")
        .attribute(204, "sName", &C::sName, "")
        .checked<int32_t>(201, "eSource", &C::eSource, 0, {-1, 11, "IDENT_SOURCE", "IDENT_SOURCE_UNKNOWN"});
}

AOIdentifier::AOIdentifier(IOxfActive* thread)
{
    tClassType = AO_IDENTIFIER;
    resetToDefault();
    if (thread != nullptr)
        setOwnerThread(thread);
}

AOIdentifier::AOIdentifier(const AOIdentifier& other, IOxfActive* thread) : AOIdentifier(thread)
{
    copyOperation(other);
}

AOIdentifier& AOIdentifier::operator=(const AOIdentifier& other)
{
    copyOperation(other);
    return *this;
}

void AOIdentifier::copyOperation(const AssemblyOperation& other)
{
    const auto* source = dynamic_cast<const AOIdentifier*>(&other);
    if (source == this)
        return;
    if (source != nullptr)
        copyAttributesFrom(*source);
    AssemblyOpSimple::copyOperation(other);
}

bool AOIdentifier::isEqual(const AssemblyOperation* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const AOIdentifier*>(other);
    return o != nullptr && attributesEqual(*o) && isEqualSimple(o);
}

OMString AOIdentifier::toString() const
{
    return OMString("[Id:") + sIdent + OMString::format(" ; Src:%i]", eSource);
}

SERIALIZABLE_TABLE_INSTANCE(AOIdentifier)
