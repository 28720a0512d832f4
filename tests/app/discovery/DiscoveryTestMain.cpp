// The dialog tests run under one QApplication (offscreen), made before the first test. Unless the caller names
// one, the settings folder is a temporary one: no user's discovery key makes a test scan the real network.
#include "transferbase/TransferMetaTypes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {
class WidgetsApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
            m_config = std::make_unique<QTemporaryDir>();
            qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
        }
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "kelvo_discovery_tests";
            static char* argv[] = {name, nullptr};
            static QApplication* app = new QApplication(argc, argv);
            (void)app;
        }
        registerTransferMetaTypes();
    }
    // The settings folder goes after the last test.
    void TearDown() override
    {
        if (m_config)
            qunsetenv("XDG_CONFIG_HOME");
        m_config.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
};
const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new WidgetsApplication);
} // namespace
