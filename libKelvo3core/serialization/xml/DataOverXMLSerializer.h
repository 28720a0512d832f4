// DataOverXMLSerializer: writes the data-over-XML text of an object: an XML-like envelope with the storage
// version, the class name, the class's own metadata lines, the object's binary form as zero-free text and the
// CRC of that text (see Serializable::serializeDataOverXML). Built with plain text operations.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

class Serializable;

class DataOverXMLSerializer : public virtual Loggable {
public:
    DataOverXMLSerializer() = default;
    ~DataOverXMLSerializer() override = default;

    // Appends the text to out; false when the binary form failed (the data element is then empty and the
    // checksum 0).
    bool serialize(const Serializable& object, OMString& out);

private:
    bool m_result = false;
};
