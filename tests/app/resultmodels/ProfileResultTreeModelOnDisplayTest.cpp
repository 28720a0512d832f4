// The paged result model in a plain tree view on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): the first page of a results database made by the maker,
// every result expanded; the screenshot stays in the build tree's artifacts.
#include "PagedModelSupport.h"

#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

namespace profileresulttreemodelondisplaytest {

const char* const kPagedShotsVariable = "KELVO_PAGED_MODEL_SHOTS";
const char* const kPagedShot = "paged-result-model.png";

using pagedmodeltest::PagedModelFixture;

class ProfileResultTreeModelOnDisplayChild : public PagedModelFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kPagedShotsVariable))
            GTEST_SKIP() << "run by ProfileResultTreeModelOnDisplay on an X display of its own";
        PagedModelFixture::SetUp();
    }
};

TEST_F(ProfileResultTreeModelOnDisplayChild, FirstPageInATreeView)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    ProfileResultTreeModel model;
    sCustomViewProfile shown = profile();
    shown.bShowCurveSelection = false;
    model.setProfileFromModelMaker(shown);
    handOver(model, 3, controllerSelection());
    QTreeView view;
    view.setWindowTitle(QStringLiteral("Tightening results"));
    view.setModel(&model);
    view.setGeometry(10, 40, 1880, 900);
    view.show();
    ASSERT_TRUE(XvfbTest::exposed(&view));
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));
    ASSERT_EQ(model.rowCount(), 10);
    view.expandAll();
    view.header()->resizeSections(QHeaderView::ResizeToContents);
    // What the view shows is the model's: the first row's result number in its column.
    const int numberColumn = model.columnOfKey(QStringLiteral("res_resNum"));
    EXPECT_FALSE(view.visualRect(model.index(0, numberColumn)).isEmpty());
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kPagedShotsVariable) + QLatin1Char('/') + QLatin1String(kPagedShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(ProfileResultTreeModelOnDisplay, FirstPageInATreeView)
{
    if (!qEnvironmentVariableIsEmpty(kPagedShotsVariable))
        GTEST_SKIP() << "the child itself";
    treetest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ProfileResultTreeModelOnDisplayChild.*"),
                                                       kPagedShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kPagedShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace profileresulttreemodelondisplaytest
