/*
 * Supplies the table that links each geolocation device type with a class name and a maker of
 * default parts.
 */
#include "toolconfig/ToolGeoLocKindParts.h"

#include "toolconfig/ToolGeoLocPositioning3Speakers.h"
#include "toolconfig/ToolGeoLocPositioning4Speakers.h"
#include "toolconfig/ToolGeoLocTracking.h"

const ConfigPartKinds<ToolGeoLocParam>& ToolGeoLocKindParts::table()
{
    typedef ConfigPartKinds<ToolGeoLocParam> Kinds;
    // Built on the first call. GEOLOC_DEVICE_TYPE_NONE has no row; code 3, for example, leads to
    // ToolGeoLocPositioning4Speakers.
    static const Kinds kinds{
        {GEOLOC_DEVICE_TYPE_TRACKING, "ToolGeoLocTracking", &Kinds::makeDefault<ToolGeoLocTracking>},
        {GEOLOC_DEVICE_TYPE_POSITIONING_3_SPEAKERS, "ToolGeoLocPositioning3Speakers",
         &Kinds::makeDefault<ToolGeoLocPositioning3Speakers>},
        {GEOLOC_DEVICE_TYPE_POSITIONING_4_SPEAKERS, "ToolGeoLocPositioning4Speakers",
         &Kinds::makeDefault<ToolGeoLocPositioning4Speakers>}};
    return kinds;
}
