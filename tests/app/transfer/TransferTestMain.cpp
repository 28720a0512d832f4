// The transfer tests run under the stand-in application object, made before the first test.
#include "StandInApplication.h"

#include "transferbase/TransferMetaTypes.h"

#include <gtest/gtest.h>

namespace {
class StandInEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "kelvo_transfer_tests";
            static char* argv[] = {name, nullptr};
            static StandInApplication* app = new StandInApplication(argc, argv);
            (void)app;
        }
        registerTransferMetaTypes();
    }
};
const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new StandInEnvironment);
} // namespace
