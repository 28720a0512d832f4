// The curve filter menu and the point information panel as a user meets them on a real X display with a window
// manager (this program runs itself again on an X server of its own with openbox): the menu popped up under
// its button with a partially checked box, a click on a box that keeps the menu open, and the panel with
// picked points in their curves' colours; one screenshot each in the build tree's artifacts.
#include "ChartsTestSupport.h"
#include "DesktopSession.h"

#include "charts/CurveFilterWdg.h"
#include "charts/CurvePointInfoWdg.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <vector>

namespace curvepanelsondisplaytest {

const char* const kShotsVariable = "KELVO_CURVE_PANELS_SHOTS";
const char* const kMenu = "curve-filter-menu.png";
const char* const kClicked = "curve-filter-menu-clicked.png";

void saveShot(const char* name)
{
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name)));
}

TEST(CurvePanelsOnDisplayChild, FilterMenuAndPointInformation)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by CurvePanelsOnDisplay on an X display of its own";
    chartstest::ensureApplication();
    Settings::getInstance();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Curve panels"));
    auto* layout = new QHBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Curves"), &window);
    layout->addWidget(button, 0, Qt::AlignTop);
    auto* panel = new CurvePointInfoWdg(&window);
    layout->addWidget(panel);
    window.setGeometry(60, 60, 520, 360);
    window.show();
    ASSERT_TRUE(XvfbTest::exposed(&window));
    panel->appendInformations(QStringLiteral("12 1-Torque/Angle"), 2, QColor(200, 0, 0), 92.5, 14.25);
    panel->appendInformations(QStringLiteral("12 1-Angle"), 0, QColor(0, 0, 220), 0.25, 92.5);
    panel->appendInformations(QStringLiteral("12 1-Speed"), 9, QColor(0, 140, 0), 0.25, -3.5);

    CurveFilterWdg menu(&window);
    std::vector<std::pair<eCurveType, bool>> shown;
    QObject::connect(&menu, &CurveFilterWdg::sg_showCurve, [&shown](eCurveType type, bool bShow) {
        shown.push_back({type, bShow});
    });
    menu.setCurvesCheckState(Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked, Qt::Unchecked);
    menu.popup(button->mapToGlobal(QPoint(0, button->height())));
    ASSERT_TRUE(XvfbTest::exposed(&menu));
    // The four boxes fit the menu, one under the other.
    QCheckBox* boxes[] = {menu.curveCbxByType(CURVE_TORQUE_BY_TIME), menu.curveCbxByType(CURVE_ANGLE_BY_TIME),
                          menu.curveCbxByType(CURVE_CURRENT_BY_TIME), menu.curveCbxByType(CURVE_SPEED_BY_TIME)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(menu.rect().contains(boxes[i]->geometry())) << i;
        if (i > 0) {
            EXPECT_GE(boxes[i]->geometry().top(), boxes[i - 1]->geometry().bottom());
        }
    }
    saveShot(kMenu);

    // A click on the partially checked box checks it, reports it, and leaves the menu open for the next box.
    QCheckBox* torque = boxes[0];
    QTest::mouseClick(torque, Qt::LeftButton, Qt::NoModifier, QPoint(8, torque->height() / 2));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_pair(CURVE_TORQUE_BY_TIME, true));
    EXPECT_TRUE(menu.isVisible());
    QTest::mouseClick(boxes[2], Qt::LeftButton, Qt::NoModifier, QPoint(8, boxes[2]->height() / 2));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], std::make_pair(CURVE_CURRENT_BY_TIME, true));
    saveShot(kClicked);
    menu.hide();
}

TEST(CurvePanelsOnDisplay, FilterMenuAndPointInformation)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names = {QLatin1String(kMenu), QLatin1String(kClicked)};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("CurvePanelsOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    ASSERT_EQ(shots.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
}

} // namespace curvepanelsondisplaytest
