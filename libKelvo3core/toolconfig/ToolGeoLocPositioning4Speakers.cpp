/*
 * Extends the three-speaker settings with speaker D: only that point is declared and looked up
 * here, and the rest is left to the base class.
 */
#include "toolconfig/ToolGeoLocPositioning4Speakers.h"

ToolGeoLocPositioning4Speakers::ToolGeoLocPositioning4Speakers()
{
    // The base constructor has already set the three-speaker kind, 2, so it is replaced by 3 here.
    // The second reset is needed to cover speaker D.
    setDeviceType(GEOLOC_DEVICE_TYPE_POSITIONING_4_SPEAKERS);
    resetToDefault();
}

void ToolGeoLocPositioning4Speakers::declareTable(SerializableClassTable<ToolGeoLocPositioning4Speakers>& table)
{
    table.name("ToolGeoLocPositioning4Speakers")
        .compositionByValue("itsSpeakerD", &ToolGeoLocPositioning4Speakers::itsSpeakerD);
}

Serializable* ToolGeoLocPositioning4Speakers::unserializeGetCompositionPointer(const OMString& sCompName,
                                                                               const OMString& className,
                                                                               unsigned index, bool& toBeFilled)
{
    // Speaker D must be tried first, as the three-speaker lookup does not know it and would log an
    // error. The pointer returned is to a member of this object, so the caller must not delete it.
    if (sCompName == "itsSpeakerD" && className == itsSpeakerD.getClassName() && index == 0) {
        toBeFilled = false;
        return &itsSpeakerD;
    }
    // The three-speaker points, and the message for anything else (speaker D of another class included).
    return ToolGeoLocPositioning3Speakers::unserializeGetCompositionPointer(sCompName, className, index, toBeFilled);
}

SERIALIZABLE_TABLE_INSTANCE(ToolGeoLocPositioning4Speakers)
