// The filter configuration panel on a real X display with a window manager: this test program runs itself again
// on an X server of its own with openbox, where the child shows a panel whose profile holds one filter of each
// kind the column list offers, in the program's style, and saves a screenshot of the screen into the build
// tree's artifacts.
#include "filtermenus/FilterConfigInterface.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/FilterConfigPanelForm.h"

#include "DesktopSession.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace filterconfigpanelondisplaytest {

const char* const kPanelShotsVariable = "KELVO_FILTER_PANEL_SHOTS";
const char* const kPanelShot = "filter-config-panel.png";

TEST(FilterConfigPanelOnDisplayChild, PanelWithOneFilterOfEachKind)
{
    if (qEnvironmentVariableIsEmpty(kPanelShotsVariable))
        GTEST_SKIP() << "run by FilterConfigPanelOnDisplay on an X display of its own";
    filtermenustest::ensureApplication();
    apptest::LoadedSettings settings(
        {QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'Line 3 night shift')"),
         QStringLiteral("INSERT INTO FilterProfile_table VALUES (2, 'Station 12 NOK')")});
    QFile style(QStringLiteral(KELVO_TEST_SOURCE_DIR "/../../../app/style/complete_stylesheet.qss"));
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));

    FilterConfigPanel panel;
    panel.setWindowTitle(QStringLiteral("Filter configuration"));
    panel.form()->cBoProfile->setCurrentIndex(panel.form()->cBoProfile->findText(QStringLiteral("Line 3 night shift")));
    // The first entry of each kind the list offers, added by the user.
    QComboBox* list = panel.form()->cBoFilters;
    QSet<int> kinds;
    for (int i = 1; i < list->count(); ++i) {
        const int kind = list->itemData(i, Qt::UserRole + 2).toInt();
        if (kinds.contains(kind))
            continue;
        kinds.insert(kind);
        list->setCurrentIndex(i);
    }
    EXPECT_EQ(panel.configWidgets().size(), 13);
    panel.form()->pBtnApplyButton->click();
    panel.resize(340, 1000);
    panel.move(20, 10);
    panel.show();
    ASSERT_TRUE(XvfbTest::exposed(&panel));
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(!shot.isNull()
                && shot.save(qEnvironmentVariable(kPanelShotsVariable) + QLatin1Char('/') + QLatin1String(kPanelShot)));
}

TEST(FilterConfigPanelOnDisplay, PanelWithOneFilterOfEachKindIsDrawn)
{
    if (!qEnvironmentVariableIsEmpty(kPanelShotsVariable))
        GTEST_SKIP() << "the child itself";
    filtermenustest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("FilterConfigPanelOnDisplayChild.*"),
                                                       kPanelShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       QStringList{QLatin1String(kPanelShot)}, 90000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 16, 7));
}

} // namespace filterconfigpanelondisplaytest
