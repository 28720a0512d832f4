/*
 * Sets up the three-speaker geolocation settings, declares their four points to the table and
 * finds the point to fill when a stored object is read.
 */
#include "toolconfig/ToolGeoLocPositioning3Speakers.h"

namespace {
const char* const kToolGeoLocPositioning3SpeakersUnit = "ToolGeoLocPositioning3Speakers.cpp";
} // namespace

// The reset leaves the device type alone, because the base table marks it as not reset. This also
// runs first when a four-speaker object is built.
ToolGeoLocPositioning3Speakers::ToolGeoLocPositioning3Speakers()
{
    setDeviceType(GEOLOC_DEVICE_TYPE_POSITIONING_3_SPEAKERS);
    resetToDefault();
}

void ToolGeoLocPositioning3Speakers::declareTable(SerializableClassTable<ToolGeoLocPositioning3Speakers>& table)
{
    using C = ToolGeoLocPositioning3Speakers;
    table.name("ToolGeoLocPositioning3Speakers")
        .compositionByValue("itsAngleHead", &C::itsAngleHead)
        .compositionByValue("itsSpeakerA", &C::itsSpeakerA)
        .compositionByValue("itsSpeakerB", &C::itsSpeakerB)
        .compositionByValue("itsSpeakerC", &C::itsSpeakerC);
}

Serializable* ToolGeoLocPositioning3Speakers::unserializeGetCompositionPointer(const OMString& sCompName,
                                                                               const OMString& className,
                                                                               unsigned index, bool& toBeFilled)
{
    Serializable* point
        = SerializableTable<ToolGeoLocPositioning3Speakers, ToolGeoLocParam>::unserializeGetCompositionPointer(
            sCompName, className, index, toBeFilled);
    // Null still goes back to the caller after the message. Four-speaker objects pass their
    // unmatched names here too, so the message carries this file's name for them as well.
    if (point == nullptr)
        KLOG(Loggable::ERROR, kToolGeoLocPositioning3SpeakersUnit, "unserializeGetCompositionPointer",
             OMString("Cannot unserialize unknown sCompName") + sCompName);
    return point;
}

SERIALIZABLE_TABLE_INSTANCE(ToolGeoLocPositioning3Speakers)
