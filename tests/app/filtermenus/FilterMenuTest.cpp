// The filter button strip of a column header: its form and buttons, the red border of a filter in force, the
// hover panel's labels as the attached menus' signals build them, showing the panel on hover, and opening a
// menu below its button (right-aligned at the right edge of the screen); on an X display of its own too,
// where a screenshot shows a status menu open under its strip.
#include "filtermenus/FilterMenu.h"
#include "filtermenus/FilterMenuForm.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/FilterStatusMenuForm.h"
#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterControllerTypeForm.h"
#include "filtermenus/FilterControllersTree.h"
#include "filtermenus/FilterControllersTreeForm.h"
#include "filtermenus/FilterStopSrcForm.h"
#include "filtermenus/filterAPStatus.h"
#include "filtermenus/filterAPStatusForm.h"
#include "filtermenus/FilterStopSrc.h"

#include "DesktopSession.h"
#include "FilterMenuIcons.h"
#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolBox>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace filtermenutest {

void ensureApplication()
{
    filtermenustest::ensureApplication();
    filterMenusLoadIcons();
}

QStringList panelLabels(const FilterMenu& strip)
{
    QStringList names;
    QLayout* layout = strip.panel()->layout();
    for (int i = 0; i < layout->count(); ++i)
        names << layout->itemAt(i)->widget()->objectName();
    return names;
}

QLabel* panelLabel(const FilterMenu& strip, const char* name)
{
    return strip.panel()->findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QImage labelImage(const FilterMenu& strip, const char* name)
{
    QLabel* label = panelLabel(strip, name);
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

QImage iconImage(const char* path)
{
    return QPixmap(QLatin1String(path)).toImage();
}

void sendHover(FilterMenu& strip, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&strip, &event);
}

TEST(FilterMenu, FormButtonsAndHoverPanel)
{
    ensureApplication();
    FilterMenu strip(nullptr);
    EXPECT_EQ(strip.objectName(), QStringLiteral("FilterMenu"));
    EXPECT_EQ(strip.size(), QSize(177, 20));
    EXPECT_EQ(strip.minimumSize(), QSize(0, 20));
    EXPECT_EQ(strip.maximumSize(), QSize(16777215, 20));
    EXPECT_EQ(strip.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(strip.windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(strip.form()->wdgContainer->property("wdgType"), QVariant(QStringLiteral("filterBckgrd")));
    EXPECT_EQ(strip.form()->lblText->maximumHeight(), 20);
    EXPECT_EQ(strip.form()->horizontalLayout->count(), 2) << "the text label and the spacer";
    QWidget* panel = strip.panel();
    EXPECT_TRUE(panel->isWindow());
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(panel->minimumHeight(), 30);
    EXPECT_EQ(panel->maximumHeight(), 30);
    EXPECT_EQ(panel->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(panel->layout()->spacing(), 2);
    EXPECT_EQ(panel->layout()->contentsMargins(), QMargins(2, 2, 2, 2));

    // Three menus: each new button goes left of the earlier ones.
    FilterStatusMenu first(PROFILE_COL_RESULT_STATUS, nullptr);
    FilterStatusMenu second(PROFILE_COL_STEP_STATUS, nullptr);
    FilterStopSrc third(PROFILE_COL_INFORMATION, nullptr);
    strip.addSubMenu(&first, QString());
    strip.addSubMenu(&second, QStringLiteral("second"));
    strip.addSubMenu(&third, QStringLiteral("third"));
    const char* const names[] = {"pBtnMenu0", "pBtnMenu1", "pBtnMenu2"};
    const char* const tips[] = {"", "second", "third"};
    for (int k = 0; k < 3; ++k) {
        QPushButton* button = strip.buttonOf(k);
        ASSERT_TRUE(button) << k;
        EXPECT_EQ(button->objectName(), QLatin1String(names[k]));
        EXPECT_EQ(strip.form()->horizontalLayout->indexOf(button), 3 - k - 1);
        EXPECT_EQ(button->minimumSize(), QSize(18, 18));
        EXPECT_EQ(button->maximumSize(), QSize(18, 18));
        EXPECT_EQ(button->iconSize(), QSize(18, 18));
        EXPECT_FALSE(button->isCheckable());
        EXPECT_EQ(button->property("pBtnType"), QVariant(QStringLiteral("FilterButton")));
        EXPECT_EQ(button->toolTip(), QLatin1String(tips[k]));
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(strip.buttonOf(3), nullptr);
    EXPECT_EQ(strip.attachedMenus(), (QList<FilterSubMenu*>{&first, &second, &third}));
}

// Each row: what is done to a strip with one or two status menus, then the strip's style sheet and those of
// the two buttons.
TEST(FilterMenu, RedBorderOfAFilterInForce)
{
    ensureApplication();
    const QString frame = QStringLiteral("QWidget[wdgType=\"filterBckgrd\"]{border: 2px solid red;}");
    const QString border = QStringLiteral("QWidget{border: 2px solid red;}");
    struct Row {
        const char* name;
        int menus;
        std::function<void(FilterMenu&, FilterStatusMenu&, FilterStatusMenu&)> act;
        QString strip;
        QString button0;
        QString button1;
    };
    const std::vector<Row> rows = {
        {"one menu applies",
         1,
         [](FilterMenu&, FilterStatusMenu& a, FilterStatusMenu&) { a.onShowOK(); },
         frame,
         {},
         {}},
        {"one menu withdraws",
         1,
         [](FilterMenu&, FilterStatusMenu& a, FilterStatusMenu&) {
             a.onShowOK();
             a.onShowAll();
         },
         {},
         {},
         {}},
        {"a direct call with one menu",
         1,
         [](FilterMenu& s, FilterStatusMenu&, FilterStatusMenu&) { s.applied(true); },
         frame,
         {},
         {}},
        {"the second of two menus applies",
         2,
         [](FilterMenu&, FilterStatusMenu&, FilterStatusMenu& b) { b.onShowNOK(); },
         {},
         {},
         border},
        {"both, then the first withdraws",
         2,
         [](FilterMenu&, FilterStatusMenu& a, FilterStatusMenu& b) {
             a.onShowOK();
             b.onShowOK();
             a.resetFilter(true);
         },
         {},
         {},
         border},
        {"a direct call with two menus changes nothing",
         2,
         [](FilterMenu& s, FilterStatusMenu&, FilterStatusMenu&) { s.applied(true); },
         {},
         {},
         {}},
    };
    for (const Row& row : rows) {
        FilterMenu strip(nullptr);
        FilterStatusMenu a(PROFILE_COL_RESULT_STATUS, nullptr);
        FilterStatusMenu b(PROFILE_COL_RESULT_STATUS, nullptr);
        strip.addSubMenu(&a, QString());
        if (row.menus == 2)
            strip.addSubMenu(&b, QString());
        row.act(strip, a, b);
        EXPECT_EQ(strip.styleSheet(), row.strip) << row.name;
        EXPECT_EQ(strip.buttonOf(0)->styleSheet(), row.button0) << row.name;
        if (row.menus == 2) {
            EXPECT_EQ(strip.buttonOf(1)->styleSheet(), row.button1) << row.name;
        }
    }
}

// Each row: slot calls on a new strip, then the panel's labels in order, its fixed width (-1: not fixed) and the
// "Text" label's text and the "Application" label's picture where there are.
TEST(FilterMenu, HoverPanelLabels)
{
    ensureApplication();
    const QPixmap ok(QStringLiteral(":/img/icones/ok.png"));
    const QPixmap nok(QStringLiteral(":/img/icones/nok.png"));
    ASSERT_FALSE(ok.isNull());
    struct Row {
        const char* name;
        std::function<void(FilterMenu&)> act;
        QStringList labels;
        int width;
        QString text;
        const char* application;
    };
    const std::vector<Row> rows = {
        {"an empty text on an empty panel adds nothing",
         [](FilterMenu& s) { s.setFilterText(QString()); },
         {},
         -1,
         {},
         nullptr},
        {"a text", [](FilterMenu& s) { s.setFilterText(QStringLiteral("12")); }, {"Text"}, -1, "12", nullptr},
        {"the same icon twice is one label",
         [&](FilterMenu& s) {
             s.setFilterIcon(ok, "OK");
             s.setFilterIcon(nok, "OK");
         },
         {"OK"},
         30,
         {},
         nullptr},
        {"a null pixmap withdraws its label",
         [&](FilterMenu& s) {
             s.setFilterIcon(ok, "OK");
             s.setFilterIcon(nok, "NOK");
             s.setFilterIcon(QPixmap(), "OK");
         },
         {"NOK"},
         30,
         {},
         nullptr},
        {"the last label withdrawn",
         [&](FilterMenu& s) {
             s.setFilterIcon(ok, "OK");
             s.setFilterIcon(QPixmap(), "OK");
         },
         {},
         0,
         {},
         nullptr},
        {"a step text",
         [](FilterMenu& s) { s.setFilterText(1, QStringLiteral("Torque stop")); },
         {"Application", "Text"},
         -1,
         "Torque stop",
         ":/img/icones/step.png"},
        {"an empty tool text on an empty panel",
         [](FilterMenu& s) { s.setFilterText(2, QString()); },
         {},
         -1,
         {},
         nullptr},
        {"a tool text after a step text",
         [](FilterMenu& s) {
             s.setFilterText(1, QStringLiteral("a"));
             s.setFilterText(2, QStringLiteral("b"));
         },
         {"Application", "Text"},
         -1,
         "b",
         ":/img/icones/spindle.png"},
        {"type 0 keeps the application picture",
         [](FilterMenu& s) {
             s.setFilterText(2, QStringLiteral("a"));
             s.setFilterText(0, QStringLiteral("c"));
         },
         {"Application", "Text"},
         -1,
         "c",
         ":/img/icones/spindle.png"},
        {"a step icon",
         [&](FilterMenu& s) { s.setFilterIcon(1, ok, "UNDEF"); },
         {"Application", "UNDEF"},
         60,
         {},
         ":/img/icones/step.png"},
        {"a withdrawn step icon leaves the application",
         [&](FilterMenu& s) {
             s.setFilterIcon(1, ok, "UNDEF");
             s.setFilterIcon(2, QPixmap(), "UNDEF");
         },
         {"Application"},
         30,
         {},
         ":/img/icones/spindle.png"},
        {"no application label beside a plain text",
         [](FilterMenu& s) {
             s.setFilterText(QStringLiteral("t"));
             s.setFilterText(1, QStringLiteral("u"));
         },
         {"Text"},
         -1,
         "u",
         nullptr},
    };
    for (const Row& row : rows) {
        FilterMenu strip(nullptr);
        const int freeWidth = strip.panel()->maximumWidth();
        row.act(strip);
        EXPECT_EQ(panelLabels(strip), row.labels) << row.name;
        if (row.width >= 0) {
            EXPECT_EQ(strip.panel()->minimumWidth(), row.width) << row.name;
            EXPECT_EQ(strip.panel()->maximumWidth(), row.width) << row.name;
        } else {
            EXPECT_EQ(strip.panel()->maximumWidth(), freeWidth) << row.name;
        }
        if (QLabel* text = panelLabel(strip, "Text")) {
            EXPECT_EQ(text->text(), row.text) << row.name;
        }
        if (row.application) {
            EXPECT_EQ(labelImage(strip, "Application"), iconImage(row.application)) << row.name;
        }
        for (const QString& name : row.labels) {
            if (name != QLatin1String("Text")) {
                EXPECT_EQ(panelLabel(strip, name.toLatin1().constData())->size(), QSize(28, 28))
                    << row.name << " " << name.toStdString();
            }
        }
    }
}

TEST(FilterMenu, AttachingShowsTheCurrentConditionAndMenusFeedThePanel)
{
    ensureApplication();
    FilterStatusMenu status(PROFILE_COL_TOOL_STATUS, nullptr);
    status.form()->rBtnNOK->click();
    FilterMenu strip(nullptr);
    strip.addSubMenu(&status, QString());
    EXPECT_EQ(panelLabels(strip), QStringList{"NOK"});
    EXPECT_EQ(labelImage(strip, "NOK"), iconImage(":/img/icones/spindle.png"));
    EXPECT_EQ(strip.styleSheet(), QString()) << "the view sets the border once after attaching";
    status.onShowOK();
    EXPECT_EQ(panelLabels(strip), QStringList{"OK"});

    FilterStopSrc stop(PROFILE_COL_INFORMATION, nullptr);
    FilterMenu stopStrip(nullptr);
    stopStrip.addSubMenu(&stop, QString());
    stop.onApply();
    EXPECT_EQ(panelLabels(stopStrip), (QStringList{"Application", "Text"}));
    EXPECT_EQ(panelLabel(stopStrip, "Text")->text(), QCoreApplication::translate("Utils", "DCT_MOT_NO_STOP"));
    EXPECT_EQ(labelImage(stopStrip, "Application"), iconImage(":/img/icones/step.png"));
    stop.onReset();
    EXPECT_EQ(panelLabel(stopStrip, "Text")->text(), QString());
}

TEST(FilterMenu, HoverShowsThePanelAboveOnlyWhileAFilterIsInForce)
{
    ensureApplication();
    QWidget header;
    header.resize(400, 200);
    auto* strip = new FilterMenu(&header);
    strip->move(50, 100);
    FilterStatusMenu status(PROFILE_COL_RESULT_STATUS, nullptr);
    FilterStopSrc stop(PROFILE_COL_INFORMATION, nullptr);
    strip->addSubMenu(&status, QString());
    strip->addSubMenu(&stop, QString());
    header.show();

    sendHover(*strip, QEvent::Enter);
    EXPECT_FALSE(strip->panel()->isVisible()) << "an empty panel";
    sendHover(*strip, QEvent::Leave);

    status.onShowOK();
    status.onShowAll();
    stop.onApply();
    stop.onReset();
    ASSERT_EQ(panelLabels(*strip), (QStringList{"Application", "Text"}));
    sendHover(*strip, QEvent::Enter);
    EXPECT_FALSE(strip->panel()->isVisible()) << "labels but no filter in force";
    sendHover(*strip, QEvent::Leave);

    status.onShowNOK();
    sendHover(*strip, QEvent::Enter);
    EXPECT_TRUE(strip->panel()->isVisible());
    EXPECT_EQ(strip->panel()->pos(), header.mapToGlobal(QPoint(50, 100 - 30)));
    sendHover(*strip, QEvent::Leave);
    EXPECT_FALSE(strip->panel()->isVisible());

    // Only the application picture left: nothing worth showing.
    status.onShowAll();
    strip->setFilterIcon(QPixmap(), QStringLiteral("Text"));
    stop.onApply();
    strip->setFilterIcon(QPixmap(), QStringLiteral("Text"));
    ASSERT_EQ(panelLabels(*strip), QStringList{"Application"});
    ASSERT_TRUE(stop.isApplied());
    sendHover(*strip, QEvent::Enter);
    EXPECT_FALSE(strip->panel()->isVisible());
}

// The place onShowMenu gives a menu: below its button, or right-aligned with it where the menu would leave the
// screen on the right.
QPoint expectedMenuPlace(const FilterMenu& strip, const QPushButton* button, int menuWidth)
{
    const QPoint p = button->mapTo(&strip, QPoint(0, 0));
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    QPoint place(p.x(), p.y() + button->height());
    if (menuWidth > screenWidth - strip.mapToGlobal(p).x())
        place.setX(p.x() + button->width() - menuWidth);
    return strip.mapToGlobal(place);
}

TEST(FilterMenu, MenuOpensBelowItsButtonAndRightAlignedAtTheScreenEdge)
{
    ensureApplication();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    for (bool nearRightEdge : {false, true}) {
        QWidget header;
        header.setGeometry(nearRightEdge ? screenWidth - 120 : 10, 10, 110, 60);
        auto* strip = new FilterMenu(&header);
        strip->setGeometry(0, 20, 110, 20);
        FilterStatusMenu status(PROFILE_COL_RESULT_STATUS, nullptr);
        FilterStatusMenu other(PROFILE_COL_STEP_STATUS, nullptr);
        strip->addSubMenu(&status, QString());
        strip->addSubMenu(&other, QString());
        header.show();
        ASSERT_TRUE(XvfbTest::exposed(&header));
        strip->buttonOf(0)->click();
        EXPECT_TRUE(status.isVisible());
        EXPECT_FALSE(other.isVisible()) << "the sending button's menu only";
        const QPoint expected = expectedMenuPlace(*strip, strip->buttonOf(0), status.width());
        EXPECT_EQ(status.pos(), expected) << nearRightEdge;
        const QPoint buttonGlobal = strip->buttonOf(0)->mapToGlobal(QPoint(0, 0));
        if (nearRightEdge) {
            EXPECT_EQ(status.geometry().right(), buttonGlobal.x() + strip->buttonOf(0)->width() - 1);
        } else {
            EXPECT_EQ(status.x(), buttonGlobal.x());
        }
        EXPECT_EQ(status.y(), buttonGlobal.y() + strip->buttonOf(0)->height());
        status.hide();
    }
    FilterMenu strip(nullptr);
    strip.onShowMenu(); // not sent by one of its buttons: opens nothing, and does not fail
}

// A translator standing for another language: every text of the menus and the strip gets a mark.
class FilterMenuMarkTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const char* const contexts[] = {"FilterMenu",           "FilterResultsStatusMenu", "filterAPStatus",
                                               "FilterControllerType", "FilterStopSrc",           "FilterControllers"};
        for (const char* own : contexts)
            if (qstrcmp(context, own) == 0)
                return QStringLiteral("#") + QLatin1String(source);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Each row: a text of a strip or menu; all are marked after the language changed and plain again after.
TEST(FilterMenu, StripAndMenusReapplyTheirTextsOnALanguageChange)
{
    ensureApplication();
    FilterMenu strip(nullptr);
    FilterStatusMenu status(PROFILE_COL_RESULT_STATUS, nullptr);
    filterAPStatus ap(PROFILE_COL_AP_STATUS, nullptr);
    FilterControllerType type(PROFILE_COL_CONTROLLER_TYPE, nullptr);
    FilterStopSrc stop(PROFILE_COL_INFORMATION, nullptr);
    FilterControllersTree tree(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"), nullptr);
    strip.addSubMenu(&status, QString());
    const std::vector<std::pair<const char*, std::function<QString()>>> texts = {
        {"Form", [&] { return strip.windowTitle(); }},
        {"filterBckgrd", [&] { return strip.form()->wdgContainer->property("wdgType").toString(); }},
        {"FilterButton", [&] { return strip.buttonOf(0)->property("pBtnType").toString(); }},
        {"DCT_MOT_TIGHTENING_NOT_OK", [&] { return status.form()->rBtnNOK->text(); }},
        {"Form", [&] { return status.windowTitle(); }},
        {"DCT_MOT_NOT_RUNNING", [&] { return ap.form()->rBtnNotRunning->text(); }},
        {"DCT_MOT_LUNETC_STANDALONE", [&] { return type.form()->rBtnLunetCStandalone->text(); }},
        {"DCT_MOT_APPLY_ON", [&] { return stop.form()->gbxApply->title(); }},
        {"DCT_MOT_CANCEL", [&] { return stop.form()->pBtnReset->text(); }},
        {"toolBxMenu", [&] { return tree.form()->toolBox->property("toolBx").toString(); }},
        {"DCT_MOT_SYSTEM_TYPE", [&] { return tree.form()->toolBox->itemText(4); }},
        {"DCT_MOT_WORKGROUP", [&] { return tree.form()->rBtnWorkgroup->text(); }},
    };
    FilterMenuMarkTranslator translator;
    // The change reaches the application and from there each window: two rounds of posted events.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    for (const auto& text : texts)
        EXPECT_EQ(text.second(), QStringLiteral("#") + QLatin1String(text.first)) << text.first;
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    for (const auto& text : texts)
        EXPECT_EQ(text.second(), QLatin1String(text.first)) << text.first;
}

// On a real display: a result header with two strips, one near the right edge of the screen.
const char* const kFilterMenuShotsVariable = "KELVO_FILTER_MENU_SHOTS";
const char* const kFilterMenuShot = "filter-status-menu-open.png";

TEST(FilterMenuOnDisplayChild, StatusMenuOpensUnderItsStrip)
{
    if (qEnvironmentVariableIsEmpty(kFilterMenuShotsVariable))
        GTEST_SKIP() << "run by FilterMenuOnDisplay on an X display of its own";
    ensureApplication();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif

    QWidget window;
    window.setWindowTitle(QStringLiteral("Results"));
    window.setStyleSheet(QStringLiteral("QWidget#header{background:#dde3ea;}"));
    auto* header = new QWidget(&window);
    header->setObjectName(QStringLiteral("header"));
    header->setGeometry(0, 0, 600, 44);
    auto* caption = new QLabel(QStringLiteral("Result status"), header);
    caption->setGeometry(8, 2, 200, 18);
    auto* strip = new FilterMenu(header);
    strip->setGeometry(8, 22, 180, 20);
    FilterStatusMenu status(PROFILE_COL_RESULT_STATUS, &window);
    strip->addSubMenu(&status, QString());
    window.resize(600, 320);
    window.move(60, 80);
    window.show();
    ASSERT_TRUE(XvfbTest::exposed(&window));

    // Open the menu and choose OK: the strip gets its red frame and the OK icon.
    QTest::mouseClick(strip->buttonOf(0), Qt::LeftButton);
    ASSERT_TRUE(XvfbTest::exposed(&status));
    EXPECT_EQ(status.pos(), expectedMenuPlace(*strip, strip->buttonOf(0), status.width()));
    EXPECT_TRUE(status.rect().contains(status.form()->rBtnOK->geometry().center()));
    status.form()->rBtnOK->click();
    EXPECT_TRUE(status.isApplied());
    EXPECT_EQ(panelLabels(*strip), QStringList{"OK"});
    strip->applied(status.isApplied());
    EXPECT_FALSE(strip->styleSheet().isEmpty());
    status.hide();

    // Hovering shows the condition above the strip; leaving hides it.
    QTest::mouseMove(header, QPoint(400, 10));
    QTest::mouseMove(strip, QPoint(100, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->panel()->isVisible(); }, 5000));
    EXPECT_EQ(strip->panel()->pos(), header->mapToGlobal(QPoint(8, 22 - 30)));
    QTest::mouseMove(&window, QPoint(400, 200));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip->panel()->isVisible(); }, 5000));

    // Opened again, it stays open for the screenshot.
    QTest::mouseClick(strip->buttonOf(0), Qt::LeftButton);
    ASSERT_TRUE(XvfbTest::exposed(&status));
    QTest::qWait(700);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(
        shot.save(qEnvironmentVariable(kFilterMenuShotsVariable) + QLatin1Char('/') + QLatin1String(kFilterMenuShot)));
    status.hide();

    // A strip whose button is nearer the right edge than the menu is wide opens it right-aligned.
    QWidget right;
    right.setWindowFlags(Qt::FramelessWindowHint);
    auto* rightStrip = new FilterMenu(&right);
    rightStrip->setGeometry(0, 0, 100, 20);
    FilterStatusMenu rightStatus(PROFILE_COL_STEP_STATUS, &right);
    rightStrip->addSubMenu(&rightStatus, QString());
    right.setGeometry(screenWidth - 110, 500, 100, 20);
    right.show();
    ASSERT_TRUE(XvfbTest::exposed(&right));
    QTest::mouseClick(rightStrip->buttonOf(0), Qt::LeftButton);
    ASSERT_TRUE(XvfbTest::exposed(&rightStatus));
    const QPushButton* button = rightStrip->buttonOf(0);
    const QPoint buttonGlobal = button->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(rightStatus.geometry().right(), buttonGlobal.x() + button->width() - 1);
    EXPECT_EQ(rightStatus.y(), buttonGlobal.y() + button->height());
    EXPECT_LE(rightStatus.geometry().right(), screenWidth - 1);
    rightStatus.hide();
}

TEST(FilterMenuOnDisplay, StatusMenuOpensUnderItsStrip)
{
    if (!qEnvironmentVariableIsEmpty(kFilterMenuShotsVariable))
        GTEST_SKIP() << "the child itself";
    ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("FilterMenuOnDisplayChild.*"),
                                                       kFilterMenuShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kFilterMenuShot)}, 90000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 16, 7));
}

} // namespace filtermenutest
