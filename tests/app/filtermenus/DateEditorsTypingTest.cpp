// The date editors of the filter menus and of the filter profile panel, typed into as a user types: the first
// section selected (as a Tab into the editor leaves it), the date typed with its separators, then Return. The
// typed date is taken, the other editor keeps its date (no digit typed on the way drags it), and Return applies
// it: the menus apply the filter, the panel's widgets report the typed pair.
#include "filtermenus/FilterConfigDate.h"
#include "filtermenus/FilterConfigDateAndTime.h"
#include "filtermenus/FilterConfigDateAndTimeForm.h"
#include "filtermenus/FilterConfigDateForm.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterDateAndTimeForm.h"
#include "filtermenus/FilterDateForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace dateeditorstypingtest {

using filtermenustest::ensureApplication;

// Types text into the editor with its first section selected, then presses Return.
void typeInto(QDateTimeEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus(Qt::TabFocusReason);
    edit->setCurrentSectionIndex(0);
    edit->setSelectedSection(edit->sectionAt(0));
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// One editor pair under test: its widget, its two editors, and what the widget applied or reported last.
struct Editors {
    std::unique_ptr<QWidget> widget;
    QDateTimeEdit* start = nullptr;
    QDateTimeEdit* end = nullptr;
    QVariantList last; // the bounds of the last filter applied or value reported
    int reports = 0;
};

Editors editorsOf(QWidget* widget, QDateTimeEdit* start, QDateTimeEdit* end)
{
    Editors made;
    made.widget.reset(widget);
    made.start = start;
    made.end = end;
    return made;
}

Editors dateMenu()
{
    auto* menu = new FilterDate(PROFILE_COL_RESULT_DATE, nullptr);
    return editorsOf(menu, menu->form()->dtEdtStart, menu->form()->dtEdtEnd);
}

Editors dateTimeMenu()
{
    auto* menu = new FilterDateAndTime(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    return editorsOf(menu, menu->form()->dtEdtStart, menu->form()->dtEdtEnd);
}

Editors dateConfiguration()
{
    auto* config = new FilterConfigDate(PROFILE_COL_RESULT_DATE, nullptr);
    return editorsOf(config, config->form()->dEdtStart, config->form()->dEdtEnd);
}

Editors dateTimeConfiguration()
{
    auto* config = new FilterConfigDateAndTime(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    return editorsOf(config, config->form()->dtEdtStart, config->form()->dtEdtEnd);
}

class DateEditorsTyping : public ::testing::Test {
protected:
    struct ApplicationFirst {
        ApplicationFirst() { ensureApplication(); }
    } application;
    apptest::LoadedSettings settings;
};

TEST_F(DateEditorsTyping, ATypedDateIsTakenAndReturnAppliesIt)
{
    settings->changeDateFormat(QStringLiteral("dd/MM/yyyy"));
    settings->changeTimeFormat(QStringLiteral("HH:mm:ss"));
    const QDateTime start(QDate(2026, 1, 10), QTime(8, 0));
    const QDateTime end(QDate(2026, 1, 31), QTime(18, 0));
    struct Case {
        const char* what;
        std::function<Editors()> make;
        bool withTime;
        bool typeEnd;
        const char* typed;
        QDateTime expectedStart;
        QDateTime expectedEnd;
    };
    // A typed end whose first digit reads a day before the start, a typed start whose first digits read days
    // after the end (30 January, 30 December 2026): neither editor may follow the digits on the way. With the
    // separators typed or without them.
    const Case cases[] = {
        {"menu end", dateMenu, false, true, "15/01/2026", start, QDateTime(QDate(2026, 1, 15), QTime(18, 0))},
        {"menu start", dateMenu, false, false, "30/12/2025", QDateTime(QDate(2025, 12, 30), QTime(8, 0)), end},
        {"menu start, digits only", dateMenu, false, false, "30122025", QDateTime(QDate(2025, 12, 30), QTime(8, 0)),
         end},
        {"date-time menu end", dateTimeMenu, true, true, "15/01/2026 17:30:00", start,
         QDateTime(QDate(2026, 1, 15), QTime(17, 30))},
        {"date-time menu start", dateTimeMenu, true, false, "30/12/2025 07:15:00",
         QDateTime(QDate(2025, 12, 30), QTime(7, 15)), end},
        {"panel end", dateConfiguration, false, true, "15/01/2026", start, QDateTime(QDate(2026, 1, 15), QTime(18, 0))},
        {"panel start", dateConfiguration, false, false, "30/12/2025", QDateTime(QDate(2025, 12, 30), QTime(8, 0)),
         end},
        {"panel start, digits only", dateConfiguration, false, false, "30122025",
         QDateTime(QDate(2025, 12, 30), QTime(8, 0)), end},
        {"date-time panel end", dateTimeConfiguration, true, true, "15/01/2026 17:30:00", start,
         QDateTime(QDate(2026, 1, 15), QTime(17, 30))},
        {"date-time panel start", dateTimeConfiguration, true, false, "30/12/2025 07:15:00",
         QDateTime(QDate(2025, 12, 30), QTime(7, 15)), end},
    };
    for (const Case& c : cases) {
        Editors editors = c.make();
        editors.start->setDateTime(start);
        editors.end->setDateTime(end);
        if (auto* menu = qobject_cast<FilterColumnMenu*>(editors.widget.get())) {
            QObject::connect(menu, &FilterColumnMenu::applyFilter, menu, [&editors](Enum_ProfileColumn, Filter f) {
                ++editors.reports;
                editors.last.clear();
                for (const QVariant& bound : qAsConst(f.values))
                    editors.last.append(bound);
            });
            menu->popup(QPoint(100, 100));
        } else {
            auto* config = qobject_cast<FilterConfigInterface*>(editors.widget.get());
            ASSERT_NE(config, nullptr) << c.what;
            QObject::connect(config, &FilterConfigInterface::sg_filterValueChanged, config,
                             [&editors](struct_FilterConfiguration filter, int) {
                                 ++editors.reports;
                                 editors.last = filter.value.toList();
                             });
            config->show();
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editors.widget.get())) << c.what;

        typeInto(c.typeEnd ? editors.end : editors.start, QString::fromLatin1(c.typed));

        const auto shown = [&c](const QDateTime& value) {
            return c.withTime ? value.toString(Qt::ISODate) : value.date().toString(Qt::ISODate);
        };
        EXPECT_EQ(shown(editors.start->dateTime()), shown(c.expectedStart)) << c.what;
        EXPECT_EQ(shown(editors.end->dateTime()), shown(c.expectedEnd)) << c.what;
        EXPECT_GE(editors.reports, 1) << c.what << ": Return applied nothing";
        // The filter's bounds by name (BeginDate before EndDate), the panel's pair in order: start, then end.
        EXPECT_EQ(shown(editors.last.value(0).toDateTime()), shown(c.expectedStart)) << c.what;
        EXPECT_EQ(shown(editors.last.value(1).toDateTime()), shown(c.expectedEnd)) << c.what;
        editors.widget->hide();
    }
}

} // namespace dateeditorstypingtest
