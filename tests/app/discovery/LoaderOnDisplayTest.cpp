// The progress window in the middle of a transfer and the summary of a transfer with a failed controller, on a
// real X display with a window manager (this program runs itself again on an X server of its own with
// openbox); the screenshots stay in the build tree's artifacts.
#include "DesktopSession.h"
#include "RecordingAsker.h"

#include "discovery/InfoModel.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/LoaderWindowForm.h"
#include "widgets/AppContext.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace loaderondisplaytest {

const char* const kShotsVariable = "KELVO_LOADER_SHOTS";
const char* const kLoaderShot = "transfer-loader-window.png";
const char* const kSummaryShot = "transfer-summary-rows.png";

bool saveScreen(const char* name)
{
    QTest::qWait(400);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name));
}

sLoadInfo unit(int controller, int tu, const QString& name, const QString& address, int results, int curves)
{
    sLoadInfo info;
    info.sControllerName = name;
    info.sAddress = address;
    info.iControllerId = controller;
    info.iTuId = tu;
    info.iControllerType = 0;
    info.iResultsStored = results;
    info.iCurvesHandled = curves;
    return info;
}

TEST(LoaderOnDisplayChild, ProgressWindowAndSummary)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by LoaderOnDisplay on an X display of its own";
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);

    LoaderWindow* loader = LoaderWindow::getInstance();
    loader->setLoadType(0);
    loader->setDownloadFromNetWork();
    loader->setControllerNumber(3);
    loader->onShow();
    loader->setControllerProgress();
    loader->setConnectionInfo(QStringLiteral("10.0.0.5"));
    loader->displayController(QStringLiteral("Assembly 5"));
    loader->setCurrentController(0);
    loader->setTightUnitsNumber(4);
    loader->setTUProgress(false);
    loader->setTUProgress(false);
    loader->displayLoadInfo(QObject::tr("DCT_MOT_TIGHT_RESULTS"));
    loader->setResultsToLoad(2000);
    loader->setResultsLoaded(1250);
    loader->move(40, 40);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loader));
    EXPECT_EQ(loader->form().lblControllerCount->text(), QStringLiteral("1/3"));
    EXPECT_TRUE(saveScreen(kLoaderShot));
    loader->hide();

    LoadInfoDialog* summary = LoadInfoDialog::getInstance();
    summary->clearInfo();
    summary->addInfo(unit(5, 0, QStringLiteral("Assembly 5"), QStringLiteral("10.0.0.5"), 1200, 1200));
    summary->addInfo(unit(5, 1, QStringLiteral("Assembly 5"), QStringLiteral("10.0.0.5"), 800, 790));
    summary->addErrors({ContextError(2, -1, QStringLiteral("Press 7"), QStringLiteral("10.0.0.7"))},
                       {ContextError(16, 1, QStringLiteral("Assembly 5"), QStringLiteral("10.0.0.5"))});
    summary->showInfo();
    summary->move(40, 40);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(summary));
    EXPECT_EQ(summary->infoModel()->rowCount(), 3);
    EXPECT_TRUE(saveScreen(kSummaryShot));
    summary->hide();

    LoadInfoDialog::deleteInstance();
    LoaderWindow::deleteInstance();
    AppContext::setUserAsker(nullptr);
    QCoreApplication::removeTranslator(&english);
}

TEST(LoaderOnDisplay, ProgressWindowAndSummary)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("LoaderOnDisplayChild.*"), kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
        {QLatin1String(kLoaderShot), QLatin1String(kSummaryShot)}, 120000);
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 8, 5));
    }
}

} // namespace loaderondisplaytest
