// The paged result panel filled from a made database on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): stored profiles and filters in the selectors, the
// controller's results on their second page of ten, the result count clear of the window's right edge, English
// texts; the screenshot stays in the build tree's artifacts.
#include "ModelResultPanelTestPanel.h"
#include "SavedProfiles.h"

#include "DesktopSession.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace modelresultpaneltest {

namespace {

using resulttreeviewtest::MadeResults;

const char* const kShotsVariable = "KELVO_MODELRESULTPANEL_SHOTS";
const char* const kPanelShot = "model-result-panel.png";

class PanelOnScreenChild : public MadeResults {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by PanelOnScreen on an X display of its own";
        MadeResults::SetUp();
    }
};

TEST_F(PanelOnScreenChild, TheSecondPageOfAController)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    for (const char* name : {"Shift A", "Torque only"})
        ASSERT_TRUE(
            apptest::saveCustomViewProfile(m_settings->get(), QString::fromLatin1(name), false, sCustomViewProfile()));
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(m_settings->get(), QStringLiteral("NOK of the week"), id));
    ViewPanel panel;
    panel.setWindowTitle(QStringLiteral("Paged result panel"));
    panel.move(30, 30);
    panel.resize(1300, 640);
    panel.show();
    ASSERT_TRUE(XvfbTest::exposed(&panel));
    panel.onSelectProfileFromConfigPanel(QStringLiteral("Torque only"));
    panel.onSelectFilterFromConfigPanel(id);

    const QVariant controller = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0);
    panel.onResultsFrom(sSelectionItem{4, {QVariant(), QVariant(), QVariant(), controller}, QString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.pageCombo()->count() >= 2; }, 20000));
    ProfileResultTreeModel* model = panel.modelsMaker().model();
    panel.pagingAction(ModelResultPanel::kNextAction)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->currentPage() == 1; }, 20000));
    EXPECT_EQ(panel.pageCombo()->currentText(), QStringLiteral("2"));
    // The count ends some pixels short of the window's right edge, judged once the panel is laid out and drawn.
    const QImage shot = XvfbTest::drawnScreen(&panel);
    ASSERT_FALSE(shot.isNull());
    const QLabel* count = panel.countValueLabel();
    ASSERT_TRUE(count->isVisible());
    const int textRight = count->mapTo(&panel, count->contentsRect().topLeft()).x()
                          + count->fontMetrics().horizontalAdvance(count->text());
    EXPECT_GE(panel.width() - textRight, 8) << qPrintable(count->text());
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kPanelShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(PanelOnScreen, TheSecondPageOfAController)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    // The desktop's processes are followed through the event loop of an application object.
    resulttreeviewtest::TreeViewApplication application;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("PanelOnScreenChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kPanelShot)},
                                                       120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace modelresultpaneltest
