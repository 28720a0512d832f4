#include "tarn/AlpRefFactory.h"

#include "tarn/ApplicationSW.h"
#include "tarn/HWSerialNumber.h"
#include "tarn/MotorControl.h"
#include "tarn/MotorTune.h"
#include "tarn/OffsetCMT.h"
#include "tarn/ProductModel.h"
#include "tarn/PulsesPerRevolution.h"
#include "tarn/SignalDirectionTorque.h"
#include "tarn/TighteningCounter.h"

namespace AlpRefHandlerImplementationPkg {

namespace {

template <class Kind>
AlpRef* make()
{
    return new Kind;
}

struct KindEntry {
    const char* name;
    AlpRef* (*create)();
};

// In the order the keys are compared.
const KindEntry kinds[] = {
    {"TighteningCounter", &make<TighteningCounter>},
    {"HWSerialNumber", &make<HWSerialNumber>},
    {"MotorTune", &make<MotorTune>},
    {"MotorControl", &make<MotorControl>},
    {"OrderingNumber", &make<OrderingNumber>},
    {"ProductModel", &make<ProductModel>},
    {"BootSW", &make<BootSW>},
    {"ApplicationSW", &make<ApplicationSW>},
    {"PulsesPerRevolution", &make<PulsesPerRevolution>},
    {"SignalDirectionTorque", &make<SignalDirectionTorque>},
    {"OffsetCMT", &make<OffsetCMT>},
};

} // namespace

AlpRef* AlpRefFactory::createAlpRef(const OMString& name, const OMString& className) const
{
    const OMString& key = className.empty() ? name : className;
    for (const KindEntry& kind : kinds) {
        if (key == kind.name) {
            return kind.create();
        }
    }
    return new AlpRef;
}

} // namespace AlpRefHandlerImplementationPkg
