// BTSessionParameterRows: the battery tool's parameter references decoded into a ToolParameters, one table row
// per reference: the static half (identification, characteristics, configuration, calibration, alarms), the
// dynamic half (accessories, counters, calibration dates, wear) and the single parameters read by number. Each
// row names its reference, the part of it read, the shortest reply it decodes and how the bytes become values;
// a reply shorter than the bytes a row decodes fails the row, so nothing outside a reply is ever read. The
// references are read through the reader given at construction (the session's named-reference read, which
// hands over the bytes in the tool's order), the records through the frame adapter.
// Not thread-safe: it works on the caller's thread, on the caller's objects, for one call at a time.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <functional>

class BatteryToolAPIAdapter;
class OctetData;
class TimeValue;
class ToolParameters;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionParameterRows {
public:
    // Reads byteCount bytes of the reference from byteOffset (0 and 0: the whole reference); true on success.
    using Reader = std::function<bool(const OMString& name, OctetData& data, uint16_t byteOffset, uint32_t byteCount)>;
    // Takes the trigger equipment word (bit 0 handle trigger, 1 front trigger, 2 push start, 3 safety guard).
    using TriggerSetter = std::function<void(uint16_t flags)>;

    // Statuses of readParameter beside 0 and 1.
    static constexpr int statusNotHandled = 12;

    // The adapter may be null: the halves then read nothing and answer 1, and so do the single parameters
    // that depend on the tool's interface version.
    BTSessionParameterRows(ToolParameters& tool, BatteryToolAPIAdapter* adapter, Reader reader, TriggerSetter trigger);

    // The static references in order; the first failing row ends it with 1 (earlier values stay). The level
    // byte of "ApplicationVersion" is stored in level as soon as that row passes.
    int readStatic(uint8_t& level);
    // The dynamic references in order, with the same rule.
    int readDynamic();
    // One parameter by its number: 0 and the value, 1 (value empty) for a failed read, a short reply or an
    // unknown number, statusNotHandled (value empty, nothing read) when the interface version lacks it.
    int readParameter(int32_t id, OMString& value);

    // The parameter's row depends on the tool's interface version (it asks the frame adapter).
    static bool dependsOnVersion(int32_t id);

    // "DD/MM/CCYY" of the four BCD bytes, each byte as two upper-case hexadecimal digits.
    static OMString bcdDateText(const uint8_t* bytes);
    // The date of those bytes at 00:00:00 local time (0 when they form no valid date).
    static void setBCDDate(TimeValue& date, const uint8_t* bytes);

private:
    struct StaticRow;
    struct ParameterRow;
    static const StaticRow* staticRows(uint32_t& count);
    static const StaticRow* dynamicRows(uint32_t& count);
    static const ParameterRow* parameterRows(uint32_t& count);
    static const ParameterRow* findParameterRow(int32_t id);
    int readRows(const StaticRow* rows, uint32_t count);
    bool isHandled(uint32_t functionCode) const;

    ToolParameters& itsToolParameters;
    BatteryToolAPIAdapter* itsBatteryToolAPIAdapter;
    Reader itsReader;
    TriggerSetter itsTriggerSetter;
    uint8_t applicationVersionLevel = 0;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
