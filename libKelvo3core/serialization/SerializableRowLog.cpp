#include "serialization/SerializableRowLog.h"

#include "base/Loggable.h"
#include "framework/OMString.h"

void SerializableRowLog::refused(const Loggable& logger, int32_t line, const char* name, const OMString& valueText,
                                 const OMString& className)
{
    logger.log(Loggable::WARNING, "SerializableTable", line, true, "unserializeAttributes",
               "Value out of range of attribute " + OMString(name) + ", value=" + valueText
                   + " while unserialize into class " + className);
}

void SerializableRowLog::setToDefault(const Loggable& logger, const OMString& unit, int32_t line, const OMString& label,
                                      const OMString& prefix, const char* name, const char* defaultName)
{
    logger.log(Loggable::ERROR, unit.c_str(), line, true, label.c_str(),
               prefix + name + " set to default value : " + defaultName);
}
