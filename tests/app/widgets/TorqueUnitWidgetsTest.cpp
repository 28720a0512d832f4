// The torque-unit boxes and lists, and the status colours of table items and widgets.
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "utils/TorqueUnit.h"
#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidgetItem>

namespace torqueunitwidgetstest {

// Widgets need one QApplication per process, so it is made at the first call and an existing one
// is reused. QApplication refers to argc and argv for its whole life, so they are static; as
// locals they would be gone when this function returns. The application is not deleted and stays
// until the process ends.
void ensureApplication()
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "torque_unit_widgets";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// The index is the unit's number: entry i is the text expected for the item whose user data is i.
// Changing the order here changes what the tests demand of boxes and lists alike.
const char* const kUnitNames[] = {"DCT_MOT_N_DOT_M",   "DCT_MOT_FT_DOT_LB", "DCT_MOT_IN_DOT_LB", "DCT_MOT_KG_DOT_M",
                                  "DCT_MOT_KG_DOT_CM", "DCT_MOT_OZ_DOT_IN", "DCT_MOT_DN_DOT_M",  "DCT_MOT_N_DOT_CM"};

TEST(TorqueUnitWidgets, BoxesAreRefilledSilentlyWithTheEightUnits)
{
    ensureApplication();
    QComboBox box;
    // Old entries with the second one selected give the refill something to report: emptying such
    // a box would normally emit currentIndexChanged.
    box.addItems({QStringLiteral("old 1"), QStringLiteral("old 2")});
    box.setCurrentIndex(1);
    QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    ASSERT_TRUE(TorqueUnit::loadCbx(&box));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());
    ASSERT_EQ(box.count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(box.itemText(i), QLatin1String(kUnitNames[i]));
        EXPECT_EQ(box.itemData(i, Qt::UserRole).toInt(), i);
        EXPECT_TRUE(box.itemIcon(i).isNull());
    }
    // A box blocked before stays blocked.
    box.blockSignals(true);
    // loadCbx() has to put back the blocking state it found. Unblocking regardless at its end
    // would pass the check above and fail here.
    TorqueUnit::loadCbx(&box);
    EXPECT_TRUE(box.signalsBlocked());
    box.blockSignals(false);

    // Selecting reports the change; a unit the box lacks leaves it as it is.
    changed.clear();
    EXPECT_TRUE(TorqueUnit::setCurrentCbx(&box, TORQUE_UNIT_OZ_IN));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(TorqueUnit::getCurrentCbx(&box), TORQUE_UNIT_OZ_IN);
    EXPECT_FALSE(TorqueUnit::setCurrentCbx(&box, TORQUE_UNIT_NONE));
    EXPECT_EQ(TorqueUnit::getCurrentCbx(&box), TORQUE_UNIT_OZ_IN);
    QComboBox empty;
    // An empty box reads as TORQUE_UNIT_N_M, the same answer as a box showing that unit; a null
    // box, tested further down, gives -1.
    EXPECT_EQ(TorqueUnit::getCurrentCbx(&empty), TORQUE_UNIT_N_M);
}

TEST(TorqueUnitWidgets, ListsAreRefilledSilentlyWithTheEightUnits)
{
    ensureApplication();
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    list.setCurrentRow(0);
    // Attached after the old row was selected, so it counts only what loadList() lets through.
    QSignalSpy changed(&list, &QListWidget::currentRowChanged);
    ASSERT_TRUE(TorqueUnit::loadList(&list));
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(list.count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(list.item(i)->text(), QLatin1String(kUnitNames[i]));
        EXPECT_EQ(list.item(i)->data(Qt::UserRole).toInt(), i);
    }
    // Appends after the eight units, so the new entry is row 8. Its data is 8 too, the number
    // following the units 0 to 7.
    TorqueUnit::addListItem(&list, TORQUE_UNIT_NONE);
    EXPECT_EQ(list.item(8)->text(), QStringLiteral("DCT_MOT_UNKNOWN"));
    EXPECT_EQ(list.item(8)->data(Qt::UserRole).toInt(), 8);
}

TEST(TorqueUnitWidgets, NullWidgetsAreLoggedAndRefused)
{
    LogLevelScope level(Loggable::CRITICAL);
    LogCapture capture;
    EXPECT_FALSE(TorqueUnit::loadCbx(nullptr));
    EXPECT_FALSE(TorqueUnit::setCurrentCbx(nullptr, TORQUE_UNIT_N_M));
    // Compared as a number: -1 marks the missing box and matches no item data loaded above.
    EXPECT_EQ(static_cast<int>(TorqueUnit::getCurrentCbx(nullptr)), -1);
    EXPECT_FALSE(TorqueUnit::loadList(nullptr));
    // Returns nothing, so the check is that the call survives a null list; its name is not among
    // the logged ones expected below.
    TorqueUnit::addListItem(nullptr, TORQUE_UNIT_N_M);
    for (const char* name : {"|TorqueUnit::loadCbx()|", "|TorqueUnit::setCurrentCbx()|",
                             "|TorqueUnit::getCurrentCbx()|", "|TorqueUnit::loadList()|"})
        EXPECT_TRUE(capture.contains(name)) << name << "\n" << capture.text();
}

TEST(TorqueUnitWidgets, ItemsAndWidgetsTakeTheStatusColours)
{
    ensureApplication();
    const struct {
        int status;
        QColor background;
        // True where the text colour is set along with the background; otherwise the item gets no
        // foreground of its own.
        bool whiteText;
    } table[] = {
        {1, QColor(QStringLiteral("yellow")), false}, {2, QColor(QStringLiteral("lime")), false},
        {3, QColor(QStringLiteral("red")), false},    {4, QColor(QStringLiteral("black")), true},
        {0, QColor(QStringLiteral("grey")), false},
    };
    for (const auto& row : table) {
        QTableWidgetItem item(QStringLiteral("1.5"));
        Utils::setItemValueStatusColor(&item, row.status);
        EXPECT_EQ(item.background().color(), row.background) << row.status;
        // Looks at the role's data, because foreground() returns a brush even where none was set.
        EXPECT_EQ(item.data(Qt::ForegroundRole).isValid(), row.whiteText) << row.status;
        if (row.whiteText) {
            EXPECT_EQ(item.foreground().color(), QColor(Qt::white));
        }
    }
    QTableWidgetItem none(QStringLiteral("---"));
    Utils::setItemGreyIfNoValue(&none);
    EXPECT_EQ(none.background().color(), QColor(QStringLiteral("grey")));
    // The same three dashes with a space among them are not taken for a missing value, so the item
    // keeps no background.
    QTableWidgetItem value(QStringLiteral("-- -"));
    Utils::setItemGreyIfNoValue(&value);
    EXPECT_FALSE(value.data(Qt::BackgroundRole).isValid());

    QWidget widget;
    Utils::setWarningStyle(&widget, 1);
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("background-color: yellow"));
    Utils::setWarningStyle(&widget, 2);
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("background-color: red"));
    // Level 3 empties the style sheet, which takes away the red of the step before.
    Utils::setWarningStyle(&widget, 3);
    EXPECT_EQ(widget.styleSheet(), QString());
}

} // namespace torqueunitwidgetstest
