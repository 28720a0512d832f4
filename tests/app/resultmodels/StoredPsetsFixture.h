// What the PSet list models' tests start from: the widget icons, the data folder's results database loaded,
// and settings with day-first dates and 24-hour times.
#pragma once

#include "DatasFixture.h"
#include "LoadedSettings.h"
#include "ResultModelsTestApplication.h"

#include <QString>

#include <memory>

class StoredPsetsFixture : public DatasFixture {
protected:
    void SetUp() override
    {
        resultModelsTestLoadIcons();
        DatasFixture::SetUp();
        loaded();
        m_resultsFile = Datas::getInstance()->getDatabaseLocation();
        m_settings = resultmodelstest::dayFirstSettings();
    }
    void TearDown() override
    {
        m_settings.reset();
        DatasFixture::TearDown();
    }

    QString m_resultsFile;
    std::unique_ptr<apptest::LoadedSettings> m_settings;
};
