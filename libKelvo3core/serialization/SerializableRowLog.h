// SerializableRowLog: the reading errors of the attribute rows, made out of line: each row class of each table
// class would otherwise hold its own copy of the making of the message. The caller tests the level first.
// Thread-safe (as Loggable::log).
#pragma once

#include <cstdint>

class Loggable;
class OMString;

struct SerializableRowLog {
    // "Value out of range of attribute <name>, value=<valueText> while unserialize into class <className>",
    // at WARNING under SerializableTable / unserializeAttributes.
    static void refused(const Loggable& logger, int32_t line, const char* name, const OMString& valueText,
                        const OMString& className);
    // "<prefix><name> set to default value : <defaultName>", at ERROR under the table's unit and label.
    static void setToDefault(const Loggable& logger, const OMString& unit, int32_t line, const OMString& label,
                             const OMString& prefix, const char* name, const char* defaultName);
};
