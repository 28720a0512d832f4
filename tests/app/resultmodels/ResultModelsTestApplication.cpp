// The program's widget application, made before the first test: the models' tests need one QApplication, and a
// test that only needs an event loop must not make a QCoreApplication first.
#include <gtest/gtest.h>

#include <QApplication>

namespace resultmodelsapplication {

class WidgetApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A child process of the result tree's tests makes its own, with the command line it checks.
        if (QCoreApplication::instance() || qEnvironmentVariableIsSet("KELVO_RESULTS_TREE_CHILD"))
            return;
        static int argc = 1;
        static char name[] = "kelvo_resultmodels_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
};

const ::testing::Environment* const kWidgetApplication = ::testing::AddGlobalTestEnvironment(new WidgetApplication);

} // namespace resultmodelsapplication
