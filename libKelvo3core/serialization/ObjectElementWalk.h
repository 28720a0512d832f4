// ObjectElementWalk: the walks that the markup and the XML reader make through an element,
// from the element after its opening tag on, with the reader's element kinds as the template's numbers (an
// "empty" kind that is no kind of the reader is a number no element has). Faults are logged through the reader
// under unit, method and the caller's line; false ends the reading. The reader gives them, as its friend: m_elementKind,
// m_elementName, m_identity, m_depth, parseNextElement(), lastData(), addLink() and the steps named below.
// Thread rule: as the reader's (one reading at a time).
//
// objectElement: one object's element: its attribute elements (a name met again is logged and the first one
// kept; addCurrentAttribute() is false then, currentAttributeName() is its text), the object's attributes set
// from them (clearAttributes() after), its child elements one nesting level deeper (kChild elements read by
// unserializeCompositionOrLink(object), kEmptyChild elements passed over), then its closing tag, which must
// carry tagName.
//
// roleElement: one composition or link element (its role's): per identity element (kIdentity) either the
// object element that follows it (kObject or kEmptyObject, read by readOwnedMember(owner, role, index, id)) or a
// link of the owner to that identity, then the closing tag, which must carry the role.
#pragma once

#include "base/Loggable.h"
#include "serialization/InputExcerpt.h"
#include "serialization/Serializable.h"

#include <cstdint>

struct ObjectElementWalk {
    template <int kAttribute, int kChild, int kEmptyChild, int kClose, typename Reader>
    static bool objectElement(Reader& reader, Serializable& object, const OMString& tagName, const char* unit,
                              const char* method, int line = __builtin_LINE());
    template <int kIdentity, int kObject, int kEmptyObject, int kClose, typename Reader>
    static bool roleElement(Reader& reader, Serializable& owner, const OMString& role, const char* unit,
                            const char* method, int line = __builtin_LINE());
};

template <int kAttribute, int kChild, int kEmptyChild, int kClose, typename Reader>
bool ObjectElementWalk::objectElement(Reader& reader, Serializable& object, const OMString& tagName, const char* unit,
                                      const char* method, int line)
{
    const OMString& className = object.getClassName();
    while (reader.m_elementKind == kAttribute) {
        if (!reader.addCurrentAttribute() && Loggable::isLevelEnabled(Loggable::WARNING))
            reader.log(Loggable::WARNING, unit, line, true, method,
                       "Duplicated attribute name " + InputExcerpt::of(reader.currentAttributeName())
                           + " while unserialize into class " + className);
        reader.parseNextElement();
    }
    object.unserializeAttributes(reader);
    reader.clearAttributes();

    ++reader.m_depth;
    while (reader.m_elementKind == kChild || reader.m_elementKind == kEmptyChild) {
        if (reader.m_elementKind == kChild && !reader.unserializeCompositionOrLink(object)) {
            --reader.m_depth;
            return false;
        }
        reader.parseNextElement();
    }
    --reader.m_depth;

    if (reader.m_elementKind != kClose) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            reader.log(Loggable::ERROR, unit, line, true, method,
                       "Closing tag not found for class " + className + reader.lastData());
        return false;
    }
    if (reader.m_elementName != tagName) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            reader.log(Loggable::ERROR, unit, line, true, method,
                       "Unexpected closing class name found (" + InputExcerpt::of(reader.m_elementName) + ") for class "
                           + className);
        return false;
    }
    return true;
}

template <int kIdentity, int kObject, int kEmptyObject, int kClose, typename Reader>
bool ObjectElementWalk::roleElement(Reader& reader, Serializable& owner, const OMString& role, const char* unit,
                                    const char* method, int line)
{
    unsigned index = 0;
    while (reader.m_elementKind == kIdentity) {
        const uint32_t id = static_cast<uint32_t>(reader.m_identity);
        reader.parseNextElement();
        if (reader.m_elementKind == kObject || reader.m_elementKind == kEmptyObject) {
            if (!reader.readOwnedMember(owner, role, index, id))
                return false;
            reader.parseNextElement();
        } else {
            reader.addLink(&owner, role, static_cast<int>(index), id);
        }
        ++index;
    }
    if (reader.m_elementKind != kClose) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            reader.log(Loggable::ERROR, unit, line, true, method,
                       "Closing tag not found for composition/link " + InputExcerpt::of(role) + " of class "
                           + owner.getClassName() + reader.lastData());
        return false;
    }
    if (reader.m_elementName != role) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            reader.log(Loggable::ERROR, unit, line, true, method,
                       "Unexpected closing composition/link name found (" + InputExcerpt::of(reader.m_elementName)
                           + ") instead of " + InputExcerpt::of(role));
        return false;
    }
    return true;
}
