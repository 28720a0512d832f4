#include "RegistryRoundTrip.h"

#include "toolparams/MotorParameters.h"
#include "toolparams/MotorTuneParameters.h"
#include "toolparams/MotorTuneParametersCx4.h"
#include "toolparams/ToolCharacteristics.h"

#include <gtest/gtest.h>

using registrytest::RegistryCheck;

TEST(ToolParamsRegistry, EveryClassRoundTripsThroughEveryForm)
{
    const std::vector<OMString> names =
        registrytest::classNames<MotorParameters, MotorTuneParameters, MotorTuneParametersCx4, ToolCharacteristics>();
    for (const OMString& name : names) {
        registrytest::expectRegisteredClassRoundTrips(name, 17, [](const Serializable&) {
            RegistryCheck check;
            check.resetGivesDefaults = false; // the tool records merge on loading: their reset keeps everything
            return check;
        });
    }
}
