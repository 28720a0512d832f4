#include "identifiers/ExtendedIdentifier.h"

#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"
#include "utilities/TextListFunctions.h"

namespace {

const char* const kExtendedIdentifierUnit = "ExtendedIdentifier";

struct Ids {
    uint32_t acceptAny, source, name, length;
};

Ids idsFor(int32_t type)
{
    return type == ExtendedIdentifier::kStartConditionType ? Ids{101, 103, 104, 105} : Ids{1, 5, 3, 4};
}

} // namespace

void ExtendedIdentifier::declareTable(SerializableClassTable<ExtendedIdentifier>& table)
{
    typedef ExtendedIdentifier C;
    table.name("ExtendedIdentifier")
        .field("bAcceptAny", &C::bAcceptAny, false)
        .field("eSource", &C::eSource, 0, 0, 10)
        .field("sName", &C::sName, "")
        .field("sToolList", &C::sToolList, "ALL")
        .field("tType", &C::tType, 1, 1, 3)
        .field("uiLength", &C::uiLength, 0u)
        .compositionByValue("itsMask", &C::itsMask);
}

void ExtendedIdentifier::serializeAttributes(SerializerForAttributes& s) const
{
    const Ids ids = idsFor(tType);
    s.serializeAttribute(108, "tType", tType);
    s.serializeAttribute(ids.acceptAny, "bAcceptAny", bAcceptAny);
    s.serializeAttribute(ids.source, "eSource", eSource);
    s.serializeAttribute(ids.name, "sName", sName);
    s.serializeAttribute(ids.length, "uiLength", uiLength);
    s.serializeAttribute(107, "sToolList", sToolList);
}

void ExtendedIdentifier::unserializeAttributes(UnserializerForAttributes& u)
{
    // Read at the full width of the member: a narrower reading would cut an out-of-range value into range.
    int32_t type = 1;
    u.unserializeAttribute(108, "tType", &type);
    if (type < 1 || type > 3) {
        type = 1;
        KLOG(Loggable::ERROR, kExtendedIdentifierUnit, "unserializeAttributes",
             "Reading Error param : tType set to default value : EXTENDED_IDENTIFIER_IDENTIFIER_ACTION");
    }
    tType = type;
    const Ids ids = idsFor(tType);
    u.unserializeAttribute(ids.acceptAny, "bAcceptAny", &bAcceptAny);
    int32_t source = 0;
    u.unserializeAttribute(ids.source, "eSource", &source);
    if (source < 0 || source > 10) {
        source = 0;
        KLOG(Loggable::ERROR, kExtendedIdentifierUnit, "unserializeAttributes",
             "Reading Error param : eSource set to default value : IDENT_SOURCE_UNKNOWN");
    }
    eSource = source;
    u.unserializeAttribute(ids.name, "sName", &sName);
    u.unserializeAttribute(ids.length, "uiLength", &uiLength);
    u.unserializeAttribute(107, "sToolList", &sToolList);
}

Serializable* ExtendedIdentifier::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                                   unsigned, bool& toBeFilled)
{
    toBeFilled = false;
    return sCompName == "itsMask" && className == "Mask" ? &itsMask : nullptr;
}

bool ExtendedIdentifier::matches(int32_t source, uint32_t toolId, const OMString& text) const
{
    if (eSource == 0)
        return false;
    if (source == eSource) {
        if (source == 9 && sToolList != "ALL") {
            OMList<uint32_t> tools;
            stringToUIntList(sToolList, tools);
            if (!tools.find(toolId))
                return false;
        }
    } else if (!(eSource == 2 && (source == 4 || source == 5 || source == 6 || source == 7 || source == 9))) {
        return false;
    }
    if (bAcceptAny)
        return true;
    const uint32_t length = static_cast<uint32_t>(text.str().size());
    if (itsMask.getSStringToMatch().empty())
        return uiLength != 0 && uiLength == length;
    return itsMask.filter(text) == itsMask.getSStringToMatch() && (uiLength == 0 || uiLength == length);
}

SERIALIZABLE_TABLE_INSTANCE(ExtendedIdentifier)
