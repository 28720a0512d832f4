// walkObjectElement: the walk that the markup and the XML reader make through one object's element, from the
// element after its opening tag on: its attribute elements (a name met again is logged and the first one kept),
// the object's attributes set from them, its child elements one nesting level deeper, then its closing tag,
// which must carry tagName. Faults are logged through the reader under unit and method; false ends the reading.
// The reader's element kinds are the template's numbers: kChild elements are read as compositions or links,
// kEmptyChild elements (none where it is no kind of the reader) are passed over. Besides those kinds the reader
// gives, to this function as a friend: m_elementKind, m_elementName, m_depth, parseNextElement(),
// addCurrentAttribute() (false when the name was met before), currentAttributeName(), clearAttributes(),
// unserializeCompositionOrLink(owner) and lastData().
// Thread rule: as the reader's (one reading at a time).
#pragma once

#include "base/Loggable.h"
#include "serialization/InputExcerpt.h"
#include "serialization/Serializable.h"

template <int kAttribute, int kChild, int kEmptyChild, int kClose, typename Reader>
bool walkObjectElement(Reader& reader, Serializable& object, const OMString& tagName, const char* unit,
                       const char* method)
{
    const OMString& className = object.getClassName();
    while (reader.m_elementKind == kAttribute) {
        if (!reader.addCurrentAttribute() && Loggable::isLevelEnabled(Loggable::WARNING))
            reader.log(Loggable::WARNING, unit, __LINE__, true, method,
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
            reader.log(Loggable::ERROR, unit, __LINE__, true, method,
                       "Closing tag not found for class " + className + reader.lastData());
        return false;
    }
    if (reader.m_elementName != tagName) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            reader.log(Loggable::ERROR, unit, __LINE__, true, method,
                       "Unexpected closing class name found (" + InputExcerpt::of(reader.m_elementName)
                           + ") for class " + className);
        return false;
    }
    return true;
}
