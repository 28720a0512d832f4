/*
 * Builds user informations, describes their stored form and derives their display code. The GUID
 * is held twice, as an identifier and as text; both constructors settle the identifier first and
 * then take the text from it, so that the two agree.
 */
#include "toolparams/UsrInfo.h"

#include "serialization/SerializableValueRow.h"
#include "toolparams/GuidCompositionRow.h"
#include "toolparams/GuidTextRow.h"
#include "toolparams/WholeSecondsCodec.h"

UsrInfo::UsrInfo()
{
    // Has to come first: it sets the GUID to null and the place to zeros, which the next lines
    // replace.
    resetToDefault();
    itsUsrInfoId = UsrInfoId(); // a new place is unknown, unlike a reset one
    itsUniqueIdentifier.generate();
    sGUID = itsUniqueIdentifier.getUUIDStringForceFormat(1);
}

UsrInfo::UsrInfo(const InfoItem& item, int32_t tightUnit, int32_t spindle, int32_t data, const OMString& guid)
{
    resetToDefault();
    itsInfoItem = item;
    // The code is copied from the item into the place. getTUsrInfo() reads the place and getCode()
    // the item, so a later change to one does not reach the other.
    itsUsrInfoId = UsrInfoId(tightUnit, spindle, item.getTUsrInfo());
    iData1 = data;
    if (guid.empty())
        itsUniqueIdentifier.generate();
    else
        itsUniqueIdentifier.setFromHexString(guid);
    // Taken from the identifier, not from the argument, so malformed text shows up here as the
    // null GUID.
    sGUID = itsUniqueIdentifier.getUUIDStringForceFormat(1);
}

void UsrInfo::declareTable(SerializableClassTable<UsrInfo>& table)
{
    typedef UsrInfo C;
    table.name("UsrInfo")
        .attribute(1, "iData1", &C::iData1, 0)
        // A copy takes the text of the copied identifier.
        .row(new GuidTextRow<C>(2, "sGUID", &C::sGUID, &C::itsUniqueIdentifier))
        .attribute(3, "sProcedureTxt", &C::sProcedureTxt, OMString())
        .attribute(4, "sUsrInfoAdditionnalTxt", &C::sUsrInfoAdditionnalTxt, OMString())
        .attribute(5, "sUsrInfoTxt", &C::sUsrInfoTxt, OMString())
        .attribute(6, "sUsrInfoVisionTxt", &C::sUsrInfoVisionTxt, OMString())
        // Read as the unsigned count it is written as, so that no stored date is refused; compared by its
        // seconds.
        .row(new SerializableValueRow<C, TimeValue, WholeSecondsCodec>(7, "tDate", &C::tDate, TimeValue(), -1))
        .compositionByValue("itsInfoItem", &C::itsInfoItem)
        .compositionRow(new GuidCompositionRow<C>("itsUniqueIdentifier", &C::itsUniqueIdentifier, &C::sGUID))
        .compositionByValue("itsUsrInfoId", &C::itsUsrInfoId);
}

OMString UsrInfo::getCode() const
{
    const char* letter = "X";
    switch (itsInfoItem.getTUsrInfoClass()) {
    case 0:
        letter = "I";
        break;
    case 1:
        letter = "W";
        break;
    case 2:
        letter = "E";
        break;
    default:
        break;
    }
    // The width pads and does not cut: class 1 with code 1234 gives "W1234", class 5 with code 42
    // gives "X042".
    return OMString::format("%s%03d", letter, itsInfoItem.getTUsrInfo());
}

SERIALIZABLE_TABLE_INSTANCE(UsrInfo)
