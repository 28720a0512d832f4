// What the tests of the text exports share: a data folder of the test's own, loaded settings, a time zone and a
// German locale (a decimal comma), the results databases' folder made; the models maker of the test's view, and
// the results database let go at the end.
// GUI thread only.
#pragma once

#include "FactoryTestSupport.h"
#include "LoadedSettings.h"
#include "TimeZone.h"

#include "database/Datas.h"
#include "paths/AppFolders.h"
#include "resultmodels/ModelsMakerThread.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

namespace exportstest {

struct ExportsApplication {
    ExportsApplication() { factorytest::ensureApplication(); }
};

class ExportsFixture : private ExportsApplication, public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.reset(new apptest::DataFolder);
        m_settings.reset(new apptest::LoadedSettings());
        m_zone.reset(new TimeZone("CET-1"));
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QDir().mkpath(AppFolders::dataBasesFolder());
    }
    void TearDown() override
    {
        m_thread.reset();
        Datas::deleteInstance();
        QLocale::setDefault(m_locale);
        m_zone.reset();
        m_settings.reset();
        m_folder.reset();
    }

    std::unique_ptr<apptest::DataFolder> m_folder;
    std::unique_ptr<apptest::LoadedSettings> m_settings;
    std::unique_ptr<TimeZone> m_zone;
    QLocale m_locale;
    std::unique_ptr<ModelsMakerThread> m_thread;
};

} // namespace exportstest
