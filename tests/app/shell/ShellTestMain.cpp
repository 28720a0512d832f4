// The shell tests run under one QApplication (offscreen), made before the first test.
#include "GuiThreadStatements.h"
#include "StartedStatements.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {
class WidgetsApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Before the first connection: a test can count the statements its steps run on the GUI thread.
        apptest::GuiThreadStatements::install();
        // ... and tell whether a statement a file carries of its own started.
        apptest::StartedStatements::install();
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "kelvo_shell_tests";
            static char* argv[] = {name, nullptr};
            static QApplication* app = new QApplication(argc, argv);
            (void)app;
        }
    }
};
const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new WidgetsApplication);
} // namespace
