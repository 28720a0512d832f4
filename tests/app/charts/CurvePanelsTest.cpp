// The point information panel and the curve filter menu of the curve windows: the text of a picked point per
// curve type, the menu's boxes per curve type, and its setters, which never report back to the window while a
// user's click does.
#include "ChartsTestSupport.h"
#include "LogCapture.h"

#include "charts/CurveFilterWdg.h"
#include "charts/CurvePointInfoWdg.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QCheckBox>
#include <QColor>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace curvepanelstest {

// Without a translator the settings name the unit kinds and units by their keys.
struct PointCase {
    // Curve type as the plain number that pointText takes. Only the cases for types 2, 3, 7 and 10
    // have x in their text, as the angle; the other texts come from y alone.
    int type;
    double x;
    double y;
    // The whole expected text in UTF-8, line breaks included; an empty string means the type gives
    // no text, as for type 6.
    const char* text;
};

TEST(CurvePointInfoWdg, PointTextPerCurveType)
{
    chartstest::ensureApplication();
    Settings::getInstance();
    const PointCase cases[] = {
        {0, 0.25, 12.34, "R 1-A: \n   DCT_MOT_ANGLE=12.3DCT_MOT_DEG\n"},
        {5, 0.25, 1234.5, "R 1-A: \n   DCT_MOT_ANGLE=1235DCT_MOT_DEG\n"},
        {1, 0.25, 4.56789, "R 1-A: \n   DCT_MOT_TORQUE=4.568DCT_MOT_N_DOT_M\n"},
        {4, 0.25, 0.0004, "R 1-A: \n   DCT_MOT_TORQUE=0.000DCT_MOT_N_DOT_M\n"},
        {8, 0.25, 99.96, "R 1-A: \n   DCT_MOT_CURRENT=100.0DCT_MOT_A\n"},
        {8, 0.25, 150.4, "R 1-A: \n   DCT_MOT_CURRENT=150DCT_MOT_A\n"},
        {9, 0.25, -3.456, "R 1-A: \n   DCT_MOT_SPEED=-3.46DCT_MOT_RPM\n"},
        {9, 0.25, 250.6, "R 1-A: \n   DCT_MOT_SPEED=251DCT_MOT_RPM\n"},
        // Over angle: angle then torque, no blank after the line break.
        {2, 90.04, 12.345, "R 1-A: \n  DCT_MOT_ANGLE=90.0DCT_MOT_DEG\n  DCT_MOT_TORQUE=12.35DCT_MOT_N_DOT_M\n"},
        {3, 90.0, 5.0, "R 1-A: \n  DCT_MOT_ANGLE=90.0DCT_MOT_DEG\n  DCT_MOT_TORQUE=5.000DCT_MOT_N_DOT_M\n"},
        {7, 1500.0, 150.0, "R 1-A: \n  DCT_MOT_ANGLE=1500DCT_MOT_DEG\n  DCT_MOT_TORQUE=150.0DCT_MOT_N_DOT_M\n"},
        {10, 10.0, 50.0, "R 1-A: \n  DCT_MOT_ANGLE=10.0DCT_MOT_DEG\n  DCT_MOT_TORQUE=50.00DCT_MOT_N_DOT_M\n"},
        {6, 1.0, 2.0, ""},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(CurvePointInfoWdg::pointText(QStringLiteral("R 1-A"), c.type, c.x, c.y), QString::fromUtf8(c.text))
            << c.type;

    // -1 and 11 lie just outside the types 0 to 10 of the table. Unlike type 6, whose empty text
    // is a normal result, these must also log their number.
    for (int type : {-1, 11, 40}) {
        LogCapture log;
        EXPECT_TRUE(CurvePointInfoWdg::pointText(QStringLiteral("R 1-A"), type, 1.0, 2.0).isEmpty());
        EXPECT_TRUE(log.contains("Unmanaged type of curve (eDisplayedCurve=" + std::to_string(type) + ")"))
            << log.text();
    }
}

TEST(CurvePointInfoWdg, AppendsColouredParagraphsAndResets)
{
    chartstest::ensureApplication();
    Settings::getInstance();
    CurvePointInfoWdg panel(nullptr);
    EXPECT_EQ(panel.objectName(), QStringLiteral("CurvePointInfoWdg"));
    EXPECT_EQ(panel.minimumSize(), QSize(200, 50));
    panel.appendInformations(QStringLiteral("R 1-A"), 2, QColor(200, 0, 0), 90.0, 5.0);
    // Type 6 has an empty text, so this call shows that an append without text does not disturb
    // the colour of the next one.
    panel.appendInformations(QStringLiteral("R 1-B"), 6, QColor(0, 0, 200), 1.0, 2.0);
    panel.appendInformations(QStringLiteral("R 1-C"), 1, QColor(0, 150, 0), 1.0, 2.0);

    // The last check reads through this pointer after the reset, so it relies on the panel
    // emptying this document and not putting another in its place.
    QTextDocument* document = panel.textBrowser()->document();
    // The torque rate adds an empty paragraph; each paragraph is in its curve's colour.
    QStringList paragraphs = document->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(paragraphs.first(), QStringLiteral("R 1-A: "));
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("\n\nR 1-C: ")));
    const QTextBlock first = document->begin();
    EXPECT_EQ(first.begin().fragment().charFormat().foreground().color(), QColor(200, 0, 0));
    // The plain text has one character for each paragraph break, as the document does, so an index
    // in the text serves as a document position for findBlock.
    const QTextBlock last = document->findBlock(document->toPlainText().indexOf(QStringLiteral("R 1-C")));
    EXPECT_EQ(last.begin().fragment().charFormat().foreground().color(), QColor(0, 150, 0));

    panel.resetCurvePointInformations();
    EXPECT_TRUE(document->toPlainText().isEmpty());
}

// The sg_showCurve signals of a menu.
struct ShownRecorder {
    // The connection keeps this object's address and has no receiver of its own, so it lasts as
    // long as the menu. Do not copy or move a recorder, and let the menu emit nothing once its
    // recorder is gone.
    explicit ShownRecorder(CurveFilterWdg* menu)
    {
        QObject::connect(menu, &CurveFilterWdg::sg_showCurve, [this](eCurveType type, bool bShow) {
            shown.push_back({type, bShow});
        });
    }
    std::vector<std::pair<eCurveType, bool>> shown;
};

struct BoxCase {
    eCurveType type;
    const char* box;
};

TEST(CurveFilterWdg, BoxesPerCurveTypeAndUnmanagedTypes)
{
    chartstest::ensureApplication();
    CurveFilterWdg menu(nullptr);
    EXPECT_EQ(menu.objectName(), QStringLiteral("CurveFilterWdg"));
    const BoxCase boxes[] = {
        {CURVE_TORQUE_BY_TIME, "cBxTorqueCurve"},   {CURVE_ADDITIONAL_TORQUE_BY_TIME, "cBxTorqueCurve"},
        {CURVE_ANGLE_BY_TIME, "cBxAngleCurve"},     {CURVE_ADDITIONAL_ANGLE_BY_TIME, "cBxAngleCurve"},
        {CURVE_CURRENT_BY_TIME, "cBxCurrentCurve"}, {CURVE_SPEED_BY_TIME, "cBxSpeedCurve"}};
    for (const BoxCase& c : boxes) {
        // Stops the test on a missing box, since the next line dereferences the pointer.
        ASSERT_NE(menu.curveCbxByType(c.type), nullptr) << c.type;
        EXPECT_EQ(menu.curveCbxByType(c.type)->objectName(), QLatin1String(c.box));
    }
    // At construction torque and angle are drawn, current and speed not.
    EXPECT_TRUE(menu.isCurveCbxByType(CURVE_ADDITIONAL_TORQUE_BY_TIME));
    EXPECT_TRUE(menu.isCurveCbxByType(CURVE_ANGLE_BY_TIME));
    EXPECT_FALSE(menu.isCurveCbxByType(CURVE_CURRENT_BY_TIME));
    EXPECT_FALSE(menu.isCurveCbxByType(CURVE_SPEED_BY_TIME));

    ShownRecorder spy(&menu);
    auto& shown = spy.shown;
    for (eCurveType type :
         {CURVE_TORQUE_BY_ANGLE, CURVE_TORQUE_RATE, CURVE_TORQUE_BY_OVERALL_ANGLE, CURVE_POSITION_BY_TIME}) {
        LogCapture log;
        EXPECT_FALSE(menu.isCurveCbxByType(type));
        menu.setCurveCbxByType(type, Qt::Unchecked);
        // The read and the set above are both refused, which makes two messages per type.
        EXPECT_EQ(QString::fromStdString(log.text()).count(QStringLiteral("Unmanaged curve type")), 2) << type;
    }
    // Unchecked was passed for torque by angle and its relatives, yet the torque box keeps its
    // check: those types are not mapped to it.
    EXPECT_TRUE(menu.isCurveCbxByType(CURVE_TORQUE_BY_TIME));
    EXPECT_EQ(static_cast<int>(shown.size()), 0);
}

TEST(CurveFilterWdg, SettersStaySilentAndUserClicksReport)
{
    chartstest::ensureApplication();
    CurveFilterWdg menu(nullptr);
    ShownRecorder spy(&menu);
    auto& shown = spy.shown;

    // The arguments go torque, angle, current, speed, here and in setCurvesCheckState.
    menu.setCurvesChecked(false, true, true, false);
    EXPECT_FALSE(menu.isCurveCbxByType(CURVE_TORQUE_BY_TIME));
    EXPECT_TRUE(menu.isCurveCbxByType(CURVE_CURRENT_BY_TIME));
    menu.setCurvesCheckState(Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked);
    menu.setCurveCbxByType(CURVE_SPEED_BY_TIME, Qt::Checked);
    EXPECT_EQ(static_cast<int>(shown.size()), 0);

    // A partially checked box reads as not drawn, and is tri-state until the user clicks it.
    QCheckBox* torque = menu.curveCbxByType(CURVE_TORQUE_BY_TIME);
    EXPECT_FALSE(menu.isCurveCbxByType(CURVE_TORQUE_BY_TIME));
    EXPECT_TRUE(torque->isTristate());
    // Showing the menu lays out its boxes, so the height used for the click position is the real
    // one.
    menu.show();
    // A check box takes clicks only on its indicator and label, so the point is near the left
    // edge, halfway down.
    QTest::mouseClick(torque, Qt::LeftButton, Qt::NoModifier, QPoint(8, torque->height() / 2));
    ASSERT_EQ(static_cast<int>(shown.size()), 1);
    EXPECT_EQ(shown.at(0).first, CURVE_TORQUE_BY_TIME);
    EXPECT_TRUE(shown.at(0).second);
    // Qt steps a tri-state box from unchecked to partially checked, so a box left tri-state would
    // need two clicks to be drawn again.
    EXPECT_FALSE(torque->isTristate());
    EXPECT_TRUE(menu.isCurveCbxByType(CURVE_TORQUE_BY_TIME));

    // Each box reports its own type; the relay slot passes any type on.
    struct Click {
        eCurveType type;
        bool shownAfter;
    };
    // The expected values follow from the states set above: angle was unchecked and turns on,
    // current was checked and turns off, and torque, checked by the mouse click, turns off again.
    const Click clicks[] = {{CURVE_ANGLE_BY_TIME, true}, {CURVE_CURRENT_BY_TIME, false}, {CURVE_TORQUE_BY_TIME, false}};
    for (const Click& click : clicks) {
        // Emptied before each click so that the count of one covers this click alone.
        shown.clear();
        menu.curveCbxByType(click.type)->click();
        ASSERT_EQ(static_cast<int>(shown.size()), 1) << click.type;
        EXPECT_EQ(shown.at(0).first, click.type);
        EXPECT_EQ(shown.at(0).second, click.shownAfter);
    }
    shown.clear();
    // The additional torque shares the torque box, but the slot must report the type it was given
    // and not the box's own.
    menu.onCurveToggled(CURVE_ADDITIONAL_TORQUE_BY_TIME, true);
    ASSERT_EQ(static_cast<int>(shown.size()), 1);
    EXPECT_EQ(shown.at(0).first, CURVE_ADDITIONAL_TORQUE_BY_TIME);

    // False hides the menu; the call without an argument shows it.
    menu.onShowMenu(false);
    EXPECT_FALSE(menu.isVisible());
    menu.onShowMenu();
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

} // namespace curvepanelstest
