#include "toolconfig/LegacyParamFile.h"

#include "utilities/NumberFunctions.h"

namespace LegacyParamFile {
namespace {

void logError(const LogSite& site, int32_t line, const OMString& message)
{
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        site.logger.log(Loggable::ERROR, site.unit, line, true, site.function, message);
}

} // namespace

int beginLoad(PersistenceSupport& support, PersistentItem& item, int mode, const LogSite& site)
{
    return PersistenceSupport::failedLoad(support.beginLoad(&item, mode), site.logger, site.unit, site.function,
                                          PersistenceSupport::LoadWording::File);
}

int beginStore(PersistenceSupport& support, PersistentItem& item, const LogSite& site)
{
    const int result = support.beginStore(&item);
    if (result == -1)
        logError(site, __LINE__, "can not open the file");
    return result;
}

int endStore(PersistenceSupport& support, PersistentItem& item, const LogSite& site)
{
    const int result = support.endStore(&item);
    if (result == -4)
        logError(site, __LINE__, "can not write in the file");
    else if (result == -3)
        logError(site, __LINE__, "store operation failed");
    return result;
}

int32_t readChecked(PersistenceSupport& support, const char* name, int32_t fallback, const SerializableEnumCheck& check,
                    const LogSite& site, const char* message)
{
    int32_t value = fallback;
    support.readInt(name, value);
    if (isInEnumRange(check.lower, check.upper, value, check.enumName))
        return value;
    logError(site, __LINE__, message);
    return fallback;
}

void writeDecimalText(PersistenceSupport& support, const char* name, int32_t value)
{
    support.writeText(name, OMString::format("%i", value));
}

} // namespace LegacyParamFile
