// What the result tree view's tests share: the widgets application, a data folder whose results database the
// maker fills (one controller, two units of two tools, with curves), loaded, the settings, a recording asker,
// and the tightening results of the controller built into a paged model by the models-maker thread.
#pragma once

// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "DatasFixture.h"
#include "LoadedSettings.h"
#include "RecordingAsker.h"
#include "ResultWindowsTestSupport.h"
#include "ResultsDatabaseMaker.h"

#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "widgets/AppContext.h"
#include "widgets/LoadingWheel.h"

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace resulttreeviewtest {

// The wait box shown on the screen, if any.
inline LoadingWheel* shownWaitBox()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<LoadingWheel*>(window))
            return qobject_cast<LoadingWheel*>(window);
    return nullptr;
}

// The widgets need an application object of the widgets kind, made before the data folder would make a plain one.
struct TreeViewApplication {
    TreeViewApplication() { resultwindowstest::ensureWidgetsApplication(); }
};

class MadeResults : private TreeViewApplication, public DatasFixture {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        DatasFixture::SetUp();
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 1;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 12);
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(defaultPath(), 45, sizes, error)) << error.toStdString();
        prepareDatabase();
        loaded();
        m_settings = std::make_unique<apptest::LoadedSettings>();
        AppContext::setUserAsker(&m_asker);
    }
    void TearDown() override
    {
        AppContext::setUserAsker(nullptr);
        m_maker.reset();
        m_settings.reset();
        DatasFixture::TearDown();
    }
    // Changes to the made file before it is loaded.
    virtual void prepareDatabase() {}
    // The results file the views read. Not defaultPath() once set up: the settings' data folder, made after the
    // file is loaded, is the default folder from then on, and its file is another one.
    QString loadedPath() const { return Datas::getInstance()->getDatabaseLocation(); }

    // The tightening results of the controller in a model of pages of pageSize results (the first page not yet
    // asked for: the view asks for it).
    ProfileResultTreeModel* builtModel(int pageSize = 5)
    {
        m_maker = std::make_unique<ModelsMakerThread>();
        QSignalSpy models(m_maker.get(), &ModelsMakerThread::sendCustomModels);
        const QVariant id = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0);
        m_maker->setSelection(3, {QVariant(), QVariant(), QVariant(), id});
        m_maker->start(VIEW_MODE_PROFILE_TREE, false);
        EXPECT_TRUE(models.wait(20000));
        ProfileResultTreeModel* model = m_maker->model();
        if (model)
            model->setPageSize(pageSize);
        return model;
    }

    std::unique_ptr<apptest::LoadedSettings> m_settings;
    std::unique_ptr<ModelsMakerThread> m_maker;
    RecordingAsker m_asker;
};

} // namespace resulttreeviewtest
