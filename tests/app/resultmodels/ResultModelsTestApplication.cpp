// The program's widget application, made before the first test: the models' tests need one QApplication, and a
// test that only needs an event loop must not make a QCoreApplication first.
#include "ResultModelsTestApplication.h"

#include <gtest/gtest.h>

namespace resultmodelsapplication {

class WidgetApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A child process of the result tree's tests makes its own, with the command line it checks.
        if (QCoreApplication::instance() || qEnvironmentVariableIsSet("KELVO_RESULTS_TREE_CHILD"))
            return;
        resultmodelstest::makeApplication();
    }
};

const ::testing::Environment* const kWidgetApplication = ::testing::AddGlobalTestEnvironment(new WidgetApplication);

} // namespace resultmodelsapplication
