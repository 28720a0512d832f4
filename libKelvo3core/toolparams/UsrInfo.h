// UsrInfo: one user information a controller raised for its operator: its texts, date, a numeric datum, its
// GUID (as an identifier and as its text), the definition of its kind, and where it was raised. A new one
// has a newly generated GUID; the reset before reading clears it to the null GUID. A copy takes the GUID text
// of the copied identifier. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"
#include "toolparams/InfoItem.h"
#include "toolparams/UsrInfoId.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class UsrInfo : public SerializableTable<UsrInfo, SerializableCompatiblePersistentItem> {
public:
    UsrInfo();
    // An information of that kind raised on that unit and spindle with that datum; an empty GUID text gives a
    // new GUID, any other text is taken as 32 hexadecimal digits (anything else gives the null GUID).
    UsrInfo(const InfoItem& item, int32_t tightUnit, int32_t spindle, int32_t data, const OMString& guid);
    SERIALIZABLE_TABLE_COPY(UsrInfo)

    static void declareTable(SerializableClassTable<UsrInfo>& table);

    // The class letter (1 "W", 0 "I", 2 "E", any other "X") and the information code in at least three
    // digits: class 2 and code 7 give "E007".
    virtual OMString getCode() const;
    virtual bool isAcknowledgeable() const { return itsInfoItem.getBAcknowledgeable(); }
    virtual OMString getDescriptionDicoValue() const { return itsInfoItem.getSDescriptionDicoValue(); }
    virtual int32_t getUsrInfoClass() const { return itsInfoItem.getTUsrInfoClass(); }

    InfoItem& getItsInfoItem() { return itsInfoItem; }
    const InfoItem& getItsInfoItem() const { return itsInfoItem; }
    UniqueIdentifier& getItsUniqueIdentifier() { return itsUniqueIdentifier; }
    const UniqueIdentifier& getItsUniqueIdentifier() const { return itsUniqueIdentifier; }
    UsrInfoId& getItsUsrInfoId() { return itsUsrInfoId; }
    const UsrInfoId& getItsUsrInfoId() const { return itsUsrInfoId; }

    // Shortcuts to the place and the kind.
    int32_t getISpindleId() const { return itsUsrInfoId.getISpindleId(); }
    int32_t getITU() const { return itsUsrInfoId.getITU(); }
    int32_t getTUsrInfo() const { return itsUsrInfoId.getTUsrInfo(); }
    int32_t getTClearedBy() const { return itsInfoItem.getTClearedBy(); }
    int32_t getTUsrInfoLevel() const { return itsInfoItem.getTUsrInfoLevel(); }

    TimeValue& getTDate() { return tDate; }
    const TimeValue& getTDate() const { return tDate; }
    void setTDate(const TimeValue& date) { tDate = date; }

    MODEL_ATTRIBUTE(int32_t, iData1, IData1)
    MODEL_ATTRIBUTE(OMString, sGUID, SGUID)
    MODEL_ATTRIBUTE(OMString, sProcedureTxt, SProcedureTxt)
    MODEL_ATTRIBUTE(OMString, sUsrInfoAdditionnalTxt, SUsrInfoAdditionnalTxt)
    MODEL_ATTRIBUTE(OMString, sUsrInfoTxt, SUsrInfoTxt)
    MODEL_ATTRIBUTE(OMString, sUsrInfoVisionTxt, SUsrInfoVisionTxt)

private:
    TimeValue tDate;
    InfoItem itsInfoItem;
    UniqueIdentifier itsUniqueIdentifier;
    UsrInfoId itsUsrInfoId;
};

SERIALIZABLE_TABLE_EXTERN(UsrInfo)
