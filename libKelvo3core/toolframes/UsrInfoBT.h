// UsrInfoBT: one user-information message of a battery tool: text, date, the tool's identifier, source and status
// codes (kept and written back with no meaning of their own) and the message's GUID.
// Plain value; not thread-safe.
#pragma once

#include "framework/OMString.h"
#include "serialization/UniqueIdentifier.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class UsrInfoBT {
public:
    UsrInfoBT() = default;
    UsrInfoBT(const UsrInfoBT&) = default;
    UsrInfoBT& operator=(const UsrInfoBT&) = default;
    virtual ~UsrInfoBT() = default;

    OMString getSTxt() const { return sTxt; }
    void setSTxt(const OMString& text) { sTxt = text; }
    TimeValue* getTDate() { return &tDate; }
    const TimeValue* getTDate() const { return &tDate; }
    int32_t getTId() const { return tId; }
    void setTId(int32_t value) { tId = value; }
    int32_t getTSource() const { return tSource; }
    void setTSource(int32_t value) { tSource = value; }
    int32_t getTStatus() const { return tStatus; }
    void setTStatus(int32_t value) { tStatus = value; }
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    const UniqueIdentifier* getItsUniqueIdentifier() const { return &itsUniqueIdentifier; }

    // Same text, same seconds, same three codes and equal GUIDs (key and parts).
    friend bool operator==(const UsrInfoBT& a, const UsrInfoBT& b);
    friend bool operator!=(const UsrInfoBT& a, const UsrInfoBT& b) { return !(a == b); }

    // "UsrInfoBT content:" then one "  - <member>=<value>" line per member, each ended by a line feed; the date in
    // text form 0, the GUID as 32 upper-case hexadecimal digits (nothing for a zero GUID).
    OMString toString() const;

private:
    OMString sTxt;
    TimeValue tDate;
    int32_t tId = 0;
    int32_t tSource = 0;
    int32_t tStatus = 0;
    UniqueIdentifier itsUniqueIdentifier;
};
