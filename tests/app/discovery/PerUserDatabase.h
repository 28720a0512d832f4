// The per-user results database of the whole-road tests, made from its template in the data folder and loaded, and
// the settings read (the data folder under the test's XDG_DATA_HOME).
#pragma once

#include "AppTestSupport.h"

#include "database/Datas.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QDir>

namespace discoverytest {

// Fails the test (fatally, for ASSERT_NO_FATAL_FAILURE) when the database cannot be loaded.
inline void loadPerUserDatabase()
{
    QDir().mkpath(AppFolders::dataBasesFolder());
    apptest::copyTemplate(Datas::defaultDataBasePath());
    Datas* datas = Datas::getInstance();
    ASSERT_TRUE(datas->loadDataBase());
    ASSERT_TRUE(datas->connectDataBase());
    ASSERT_TRUE(datas->initialize());
    Settings::getInstance()->load();
}

} // namespace discoverytest
