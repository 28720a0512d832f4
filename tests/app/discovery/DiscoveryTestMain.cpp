// The dialog tests run under one QApplication (offscreen), made before the first test.
#include "transfer/TransferMetaTypes.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {
class WidgetsApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "kelvo_discovery_tests";
            static char* argv[] = {name, nullptr};
            static QApplication* app = new QApplication(argc, argv);
            (void)app;
        }
        registerTransferMetaTypes();
    }
};
const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new WidgetsApplication);
} // namespace
