// Every column filter menu as a user meets it: a results tree whose header cells hold the filter strips, each
// menu opened from its strip's button just below it, on a real X display with a window manager (this program
// runs itself again on an X server of its own with openbox); one screenshot per menu in the build tree's
// artifacts.
#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterControllersTree.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterFloatIntervalle.h"
#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterMenu.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterNumberMenuForm.h"
#include "filtermenus/FilterResultType.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/FilterStopSrc.h"
#include "filtermenus/FilterTime.h"
#include "filtermenus/FilterTorqueIntervalle.h"
#include "filtermenus/TrendFilter.h"
#include "filtermenus/filterAPStatus.h"

#include "DesktopSession.h"
#include "FilterMenuIcons.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

namespace filtermenusondisplaytest {

// Opens a list of filter menus one after another under the header of a results tree and takes a
// picture of each. The same program runs in two roles, told apart by this environment variable:
// when it is empty the parent test starts the child on its own display, and when it holds a
// directory the child test runs and saves its screenshots there. Both roles read one table of
// columns, so the file names the child writes are the ones the parent expects. The index in that
// table is also the header section, the strip and the menu.
const char* const kMenusShotsVariable = "KELVO_FILTER_MENUS_SHOTS";

// One column of the results tree: its caption, the menu its strip opens and the screenshot's name.
struct MenuColumn {
    // Latin-1 text, used for the header cell and to name the column in failure messages.
    const char* caption;
    const char* shot;
    // Builds the menu with the given parent. The caller also takes ownership, so it has to delete
    // the menu before that parent goes.
    std::function<FilterSubMenu*(QWidget*)> make;
};

// Built once on first use and handed out by reference. A new entry gets a header section, a strip
// and an expected screenshot without further changes, but the sections must still fit the width of
// the view.
const std::vector<MenuColumn>& menuColumns()
{
    static const std::vector<MenuColumn> columns = {
        {"Result status", "filter-menu-status.png",
         [](QWidget* p) { return new FilterStatusMenu(PROFILE_COL_RESULT_STATUS, p); }},
        {"AP state", "filter-menu-ap-status.png",
         [](QWidget* p) { return new filterAPStatus(PROFILE_COL_AP_STATUS, p); }},
        {"System type", "filter-menu-controller-type.png",
         [](QWidget* p) { return new FilterControllerType(PROFILE_COL_CONTROLLER_TYPE, p); }},
        {"Systems", "filter-menu-controllers-tree.png",
         [](QWidget* p) {
             // This menu is keyed by two field names, where the others in the table take a column
             // enumerator.
             return new FilterControllersTree(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"), p);
         }},
        {"Date", "filter-menu-date.png", [](QWidget* p) { return new FilterDate(PROFILE_COL_RESULT_DATE, p); }},
        {"Time", "filter-menu-time.png", [](QWidget* p) { return new FilterTime(PROFILE_COL_RESULT_TIME, p); }},
        {"Date and time", "filter-menu-date-time.png",
         [](QWidget* p) { return new FilterDateAndTime(PROFILE_COL_RESULT_DATE_TIME, p); }},
        {"PSet name", "filter-menu-identifier.png",
         [](QWidget* p) { return new FilterIdentifierMenu(PROFILE_COL_PSET_NAME, p); }},
        {"Result", "filter-menu-number.png",
         [](QWidget* p) { return new FilterNumberMenu(PROFILE_COL_RESULT_NUMBER, 0, p); }},
        {"Type", "filter-menu-result-type.png",
         [](QWidget* p) { return new FilterResultType(PROFILE_COL_RESULT_TYPE, p); }},
        {"Torque", "filter-menu-trend.png", [](QWidget* p) { return new TrendFilter(PROFILE_COL_TORQUE_TREND, p); }},
        {"Zero torque angle", "filter-menu-interval.png",
         [](QWidget* p) { return new FilterFloatIntervalle(PROFILE_COL_ZERO_T_ANGLE, 1, p); }},
        {"Offset", "filter-menu-torque-interval.png",
         [](QWidget* p) { return new FilterTorqueIntervalle(PROFILE_COL_TORQUE_OFFSET, p); }},
        {"Stop source", "filter-menu-stop-source.png",
         [](QWidget* p) { return new FilterStopSrc(PROFILE_COL_INFORMATION, p); }},
    };
    return columns;
}

// The child role: lays the strips over the header cells, then clicks, checks and photographs one
// menu at a time. A failed ASSERT ends the whole run, so the screenshots of later columns are then
// not written.
TEST(FilterMenusOnDisplayChild, EachMenuOpensUnderItsHeaderCell)
{
    if (qEnvironmentVariableIsEmpty(kMenusShotsVariable))
        GTEST_SKIP() << "run by FilterMenusOnDisplay on an X display of its own";
    filtermenustest::ensureApplication();
    filterMenusLoadIcons();
    apptest::LoadedSettings settings;
    // Declared before the menus and installed before they are built, so it is in place when they
    // first set their texts. Its destructor also withdraws it if an ASSERT leaves the test early.
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif

    const std::vector<MenuColumn>& columns = menuColumns();
    QStandardItemModel model(3, static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        model.setHeaderData(c, Qt::Horizontal, QString::fromLatin1(columns[c].caption));
        // Cell texts are row and column counted from 1: r = 0, c = 4 gives "1.5".
        for (int r = 0; r < 3; ++r)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1.%2").arg(r + 1).arg(c + 1)));
    }
    QTreeView view;
    view.setWindowTitle(QStringLiteral("Tightening results"));
    view.setModel(&model);
    QHeaderView* header = view.header();
    // Captions go to the top of the cell because the strips cover its lower part.
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a height of 44 a strip sits at y = 44 - 22 = 22 and is 20 high, which leaves the upper
    // 22 pixels to the caption and 2 free below.
    header->setMinimumHeight(44);
    // Otherwise the last section would grow to the edge of the view and lose the width set below.
    header->setStretchLastSection(false);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        header->resizeSection(c, 132);
    // Wide enough for the whole table: 14 sections of 132 pixels take 1848 of the 1890, so no
    // strip is scrolled out of reach of the click.
    view.setGeometry(10, 40, 1890, 700);
    view.show();
    // The strips are placed from the header's real height and section positions, so the view has
    // to be laid out on screen first.
    ASSERT_TRUE(XvfbTest::exposed(&view));

    // Declared after the view and so destroyed before it. Each menu then leaves its parent's list
    // of children, and the view does not delete it a second time.
    std::vector<std::unique_ptr<FilterSubMenu>> menus;
    std::vector<FilterMenu*> strips;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        // A child of the header's viewport, which is the coordinate system sectionViewportPosition
        // answers in. Section 3 starts at 396, so its strip covers 398 to 525 and leaves 2 pixels
        // on either side. The viewport owns the strip.
        auto* strip = new FilterMenu(header->viewport());
        strip->setGeometry(header->sectionViewportPosition(c) + 2, header->height() - 22, 128, 20);
        menus.emplace_back(columns[c].make(&view));
        strip->addSubMenu(menus.back().get(), QString());
        // A child widget added to a parent that is already visible stays hidden until it is shown
        // itself.
        strip->show();
        strips.push_back(strip);
    }
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        FilterSubMenu* menu = menus[c].get();
        // Each strip was given a single menu, hence button 0.
        QPushButton* button = strips[c]->buttonOf(0);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(XvfbTest::exposed(menu)) << columns[c].caption;
        // Below its button: left-aligned, or right-aligned where the screen ends first.
        const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
        EXPECT_EQ(menu->y(), below.y()) << columns[c].caption;
        // QRect::right() is the last column inside the rectangle, so the button's own right edge
        // is x + width - 1: a button at 1700 that is 128 wide ends at 1827.
        EXPECT_TRUE(menu->x() == below.x() || menu->geometry().right() == below.x() + button->width() - 1)
            << columns[c].caption;
        // The number menu, like the date menus, opens with the keyboard in its entry (given as the menu is
        // shown, waited for); Return applies what was typed there.
        if (auto* number = qobject_cast<FilterNumberMenu*>(menu)) {
            EventWait::until([&] { return QApplication::focusWidget() == number->form()->lEdtResults; },
                             XvfbTest::kWaitMs);
            EXPECT_EQ(QApplication::focusWidget(), number->form()->lEdtResults)
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nowhere");
            // Counts applies through a reference to this local, which is why the connection is cut
            // before the block ends: the menu lives on after it.
            int applied = 0;
            const QMetaObject::Connection counting = QObject::connect(number, &FilterNumberMenu::applyFilter,
                                                                      [&applied]() { ++applied; });
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
            // A lone "7" is only Intermediate to the entry's validator, and Return still has to
            // apply it, exactly once.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QObject::disconnect(counting);
            EXPECT_EQ(applied, 1);
            EXPECT_EQ(number->lastAppliedValue().toString(), QStringLiteral("7"));
        }
        // Taken while the menu is still open, and for the number menu after its entry was typed
        // and applied.
        const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
        EXPECT_TRUE(
            shot.save(qEnvironmentVariable(kMenusShotsVariable) + QLatin1Char('/') + QLatin1String(columns[c].shot)));
        // Closed before the next strip is clicked, so that two menus are not open together in a
        // screenshot.
        menu->hide();
    }
    QCoreApplication::removeTranslator(&english);
}

// The parent role: runs the child test through a test filter, gets its pictures back and checks
// that each one exists and was really drawn.
TEST(FilterMenusOnDisplay, EachMenuOpensUnderItsHeaderCell)
{
    if (!qEnvironmentVariableIsEmpty(kMenusShotsVariable))
        GTEST_SKIP() << "the child itself";
    filtermenustest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    // In table order, so that shots.at(i) belongs to names.at(i).
    QStringList names;
    for (const MenuColumn& column : menuColumns())
        names << QLatin1String(column.shot);
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("FilterMenusOnDisplayChild.*"),
                                                       kMenusShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR), names,
                                                       120000);
    // An ASSERT, because the loop below indexes both lists with the same i.
    ASSERT_EQ(shots.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
        EXPECT_TRUE(XvfbTest::hasColours(shots.at(i), 16, 7)) << names.at(i).toStdString();
    }
}

} // namespace filtermenusondisplaytest
