// DataOverXMLUnserializer: reads the data-over-XML text of an object, or only the class name of the object it
// holds. The envelope is checked by plain text searches (size, tags, storage version "1.0", class name); the
// data and its checksum go to the object's unserializeDataOverXML. Every fault is logged and gives false; a
// failed read may leave the object partly filled by the binary reader.
// Thread rule: not thread-safe; one reader per call, on the caller's thread.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

class Serializable;

class DataOverXMLUnserializer : public virtual Loggable {
public:
    // The smallest text looked at.
    static constexpr unsigned kMinimumSize = 166;

    DataOverXMLUnserializer() = default;
    ~DataOverXMLUnserializer() override = default;

    bool unserialize(const char* data, unsigned size, Serializable& object);
    bool unserializeClassName(const char* data, unsigned size, OMString& className);

private:
    bool m_result = true;
    bool m_classNameOnly = false;
    OMString m_className;
};
