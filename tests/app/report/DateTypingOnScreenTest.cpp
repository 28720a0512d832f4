// Dates typed into every date editor of the program as a user types them, on a real X display with a window
// manager (this program runs itself again on an X server of its own with openbox), the pointer and the keys sent
// through the server by xdotool: the statistics page's results and PSet Start, the Date and the Date and time
// column menus' Start, and the filter panel's Date and Date and time Start. Each editor takes each way of typing
// (a click in the day, just after its first digit, in the month or in the year, Ctrl+A, a Tab into the field;
// digits only or with separators) and shows and reports the date typed, once; a date that cannot be read is
// told and changes nothing, and Return then applies nothing. A screenshot per editor goes to the build tree's
// artifacts.
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "LoadedSettings.h"
#include "QuestionBoxesOnDisplay.h"
#include "StatisticsTestSupport.h"

#include "filtermenus/FilterConfigDate.h"
#include "filtermenus/FilterConfigDateAndTime.h"
#include "filtermenus/FilterConfigDateAndTimeForm.h"
#include "filtermenus/FilterConfigDateForm.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterDateAndTimeForm.h"
#include "filtermenus/FilterDateForm.h"
#include "report/ControllersResultsStatsPage.h"
#include "report/ControllersResultsStatsPageForm.h"
#include "widgets/DateEditKeyboard.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace datetypingonscreentest {

namespace {

const char* const kShotsVariable = "KELVO_DATE_TYPING_SHOTS";
const QDate kShown(2026, 12, 30);

// One editor under test: how it is brought before the user, and what its window last applied or reported.
struct Editor {
    const char* name;
    const char* shot;
    QDateTimeEdit* edit = nullptr;
    std::function<void()> bringUp;
    QDate reported; // the start date of the last filter applied or value reported
    int reports = 0;
    QString history; // the dates reported, in turn
};

// The way a user types a date into the field.
struct Way {
    const char* what;
    int clickAt; // the text position clicked at; -1: the field reached by Tab instead
    bool selectAll; // Ctrl+A after the click
    const char* typed;
    QDate expected; // invalid: the text cannot be read
};

// The place on the screen of the text position of the editor's line.
QPoint textPlace(QDateTimeEdit* edit, int position)
{
    const QLineEdit* line = edit->findChild<QLineEdit*>();
    const QString text = line->text();
    const int x = line->contentsMargins().left() + line->textMargins().left() + 2
                  + line->fontMetrics().horizontalAdvance(text.left(position));
    return line->mapToGlobal(QPoint(x, line->height() / 2));
}

// Counts the releases of a key (or of a mouse button) that reach the program: a key or a click sent through the
// server is taken once its release has come (its press, before it, has been handled), however late a loaded
// machine delivers it.
class KeyReleases : public QObject {
public:
    explicit KeyReleases(int key, QEvent::Type type = QEvent::KeyRelease) : itsKey(key), itsType(type)
    {
        qApp->installEventFilter(this);
    }
    ~KeyReleases() override { qApp->removeEventFilter(this); }
    int count() const { return itsCount; }
    // The widget the last press of the button went to (the one under the pointer), to tell where a click fell.
    const std::string& pressedAt() const { return itsPressedAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // One count a key: the event goes to the window, then to the widget with the keyboard and maybe on to its
        // parents, each with the server's time of the key.
        if (event->type() == QEvent::KeyRelease && itsType == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() == itsKey && !key->isAutoRepeat())
                counted(key->timestamp());
        } else if (event->type() == QEvent::MouseButtonRelease && itsType == QEvent::MouseButtonRelease) {
            if (static_cast<const QMouseEvent*>(event)->button() == static_cast<Qt::MouseButton>(itsKey))
                counted(static_cast<const QMouseEvent*>(event)->timestamp());
        } else if (event->type() == QEvent::MouseButtonPress && itsType == QEvent::MouseButtonRelease
                   && watched->isWidgetType()) {
            const auto* press = static_cast<const QMouseEvent*>(event);
            if (press->button() == static_cast<Qt::MouseButton>(itsKey) && press->timestamp() != itsPressTime) {
                itsPressTime = press->timestamp();
                itsPressedAt = watched->objectName().toStdString();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void counted(ulong time)
    {
        if (time != itsLastTime) {
            itsLastTime = time;
            ++itsCount;
        }
    }

    int itsKey;
    QEvent::Type itsType;
    int itsCount = 0;
    ulong itsLastTime = 0;
    ulong itsPressTime = 0;
    std::string itsPressedAt;
};

// The widget the focus comes from when Tab leads into the editor.
QWidget* beforeInTabOrder(QWidget* edit)
{
    QWidget* before = edit->previousInFocusChain();
    while (before != edit
           && (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled()
               || before->focusProxy() != nullptr))
        before = before->previousInFocusChain();
    return before;
}

TEST(DateTypingOnScreenChild, EveryEditorTakesTheDateTypedEveryWay)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by DateTypingOnScreen on an X display of its own";
    ASSERT_TRUE(XvfbTest::DisplayInput::installed());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    apptest::LoadedSettings settings;
    settings->changeDateFormat(QStringLiteral("dd/MM/yyyy"));
    settings->changeTimeFormat(QStringLiteral("HH:mm:ss"));
    QTemporaryDir folder;
    Datas::getInstance(statstest::copyOfMade(folder));
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Statistics"));
        auto* layout = new QVBoxLayout(&window);
        auto* page = new ControllersResultsStatsPage(&window);
        layout->addWidget(page);
        auto* panelDate = new FilterConfigDate(PROFILE_COL_RESULT_DATE, &window);
        layout->addWidget(panelDate);
        auto* panelDateTime = new FilterConfigDateAndTime(PROFILE_COL_RESULT_DATE_TIME, &window);
        layout->addWidget(panelDateTime);
        window.move(40, 40);
        window.resize(1000, 900);
        window.show();
        ASSERT_TRUE(XvfbTest::exposed(&window));
        FilterDate dateMenu(PROFILE_COL_RESULT_DATE, nullptr);
        FilterDateAndTime dateTimeMenu(PROFILE_COL_RESULT_DATE_TIME, nullptr);

        QTabWidget* tabs = page->form()->tabWdgResultsStats;
        const auto onPage = [&window, tabs](int tab) {
            return [&window, tabs, tab] {
                tabs->setCurrentIndex(tab);
                window.activateWindow();
            };
        };
        const auto inMenu = [](FilterColumnMenu* menu) {
            return [menu] {
                if (!menu->isVisible())
                    menu->popup(QPoint(1100, 100));
            };
        };
        const auto inPanel = [&window] { window.activateWindow(); };
        std::vector<Editor> editors = {
            {"statistics, results", "date-typing-statistics.png", page->form()->dtEdtStartPie, onPage(0), QDate(), 0,
             QString()},
            {"statistics, PSets", "date-typing-statistics-psets.png", page->form()->dtEdtStart, onPage(1), QDate(), 0,
             QString()},
            {"Date column menu", "date-typing-date-menu.png", dateMenu.form()->dtEdtStart, inMenu(&dateMenu), QDate(),
             0, QString()},
            {"Date and time column menu", "date-typing-date-time-menu.png", dateTimeMenu.form()->dtEdtStart,
             inMenu(&dateTimeMenu), QDate(), 0, QString()},
            {"filter panel, date", "date-typing-panel-date.png", panelDate->form()->dEdtStart, inPanel, QDate(), 0,
             QString()},
            {"filter panel, date and time", "date-typing-panel-date-time.png", panelDateTime->form()->dtEdtStart,
             inPanel, QDate(), 0, QString()},
        };
        // What each window does with a typed date: the page's editors report it, the menus apply it on Return,
        // the panel reports its pair of dates.
        for (Editor* editor : {&editors.at(0), &editors.at(1)})
            QObject::connect(editor->edit, &QDateTimeEdit::dateChanged, editor->edit, [editor](const QDate& date) {
                ++editor->reports;
                editor->reported = date;
                editor->history += date.toString(Qt::ISODate) + QLatin1Char(' ');
            });
        for (FilterColumnMenu* menu : std::initializer_list<FilterColumnMenu*>{&dateMenu, &dateTimeMenu}) {
            Editor* editor = &editors.at(menu == &dateMenu ? 2 : 3);
            QObject::connect(menu, &FilterColumnMenu::applyFilter, menu, [editor](Enum_ProfileColumn, Filter f) {
                ++editor->reports;
                const QVariant start = f.values.value(QStringLiteral("BeginDate"),
                                                      f.values.value(QStringLiteral("BeginDateTime")));
                editor->reported = start.toDateTime().date();
            });
        }
        for (FilterConfigInterface* panel : std::initializer_list<FilterConfigInterface*>{panelDate, panelDateTime}) {
            Editor* editor = &editors.at(panel == panelDate ? 4 : 5);
            QObject::connect(panel, &FilterConfigInterface::sg_filterValueChanged, panel,
                             [editor](struct_FilterConfiguration filter, int) {
                                 ++editor->reports;
                                 editor->reported = filter.value.toList().value(0).toDateTime().date();
                             });
        }

        const Way ways[] = {
            {"a click inside the day, digits only", 1, false, "01012026", QDate(2026, 1, 1)},
            {"a click just after the day's first digit, digits only", 1, false, "02012026", QDate(2026, 1, 2)},
            {"a click in the month, with separators", 4, false, "01/12/2026", QDate(2026, 12, 1)},
            {"a click in the year, Ctrl+A, digits only", 8, true, "01122026", QDate(2026, 12, 1)},
            {"a Tab into the field, digits only", -1, false, "15032026", QDate(2026, 3, 15)},
            {"a click at the end, with separators", 10, false, "28/02/2027", QDate(2027, 2, 28)},
            {"a click in the day, no such date", 1, false, "31022026", QDate()},
        };
        const KeyReleases returnReleases(Qt::Key_Return);
        const KeyReleases tabReleases(Qt::Key_Tab);
        const KeyReleases clickReleases(Qt::LeftButton, QEvent::MouseButtonRelease);
        for (Editor& editor : editors) {
            editor.bringUp();
            for (const Way& way : ways) {
                const std::string what = std::string(editor.name) + ", " + way.what;
                editor.edit->setDate(kShown);
                editor.reports = 0;
                editor.reported = kShown;
                editor.history.clear();
                const QTime timeBefore = editor.edit->time();
                editor.bringUp();
                // On screen before the pointer comes (a click beside a popup not yet shown would close it), and the
                // window active when it is one.
                ASSERT_TRUE(XvfbTest::exposed(editor.edit->window())) << what;
                if (editor.edit->window()->windowType() != Qt::Popup) {
                    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.edit->window())) << what;
                }
                // The keyboard is judged once the click or the Tab has come, not by how soon.
                const KeyReleases& sent = way.clickAt >= 0 ? clickReleases : tabReleases;
                const int sentBefore = sent.count();
                if (way.clickAt >= 0) {
                    ASSERT_TRUE(input.click(textPlace(editor.edit, way.clickAt))) << what;
                } else {
                    QWidget* before = beforeInTabOrder(editor.edit);
                    before->setFocus(Qt::OtherFocusReason);
                    ASSERT_TRUE(EventWait::until([before] { return before->hasFocus(); }, 5000)) << what;
                    ASSERT_TRUE(input.keys({QStringLiteral("Tab")})) << what;
                }
                ASSERT_TRUE(EventWait::until([&] { return sent.count() > sentBefore; }, 30000))
                    << what << ": the click or the Tab did not come";
                ASSERT_TRUE(editor.edit->hasFocus())
                    << what << ": the field has not the keyboard"
                    << (way.clickAt >= 0 ? "; the click went to " + clickReleases.pressedAt() : std::string());
                if (way.selectAll) {
                    ASSERT_TRUE(input.keys({QStringLiteral("ctrl+a")})) << what;
                }
                ASSERT_TRUE(input.type(QString::fromLatin1(way.typed))) << what;
                // The field shows what is typed, as typed, before it is taken.
                EXPECT_TRUE(EventWait::until(
                    [&] { return editor.edit->findChild<QLineEdit*>()->text() == QLatin1String(way.typed); }, 5000))
                    << what << ": the field shows " << editor.edit->findChild<QLineEdit*>()->text().toStdString();
                if (!way.expected.isValid()) {
                    EXPECT_TRUE(
                        XvfbTest::saveScreen(kShotsVariable, QStringLiteral("typed-") + QLatin1String(editor.shot)));
                }
                const int returns = returnReleases.count();
                ASSERT_TRUE(input.keys({QStringLiteral("Return")})) << what;
                ASSERT_TRUE(EventWait::until([&] { return returnReleases.count() > returns; }, 10000))
                    << what << ": Return did not come";
                if (way.expected.isValid()) {
                    EXPECT_EQ(editor.edit->date(), way.expected) << what;
                    EXPECT_EQ(editor.edit->time(), timeBefore) << what << ": the time moved";
                    EXPECT_EQ(editor.reported, way.expected) << what;
                    EXPECT_EQ(editor.reports, 1) << what << ": reported " << editor.history.toStdString();
                    if (way.clickAt == 10) {
                        EXPECT_TRUE(XvfbTest::saveScreen(kShotsVariable, QLatin1String(editor.shot)));
                    }
                } else {
                    // Told, in the field's tool tip; nothing taken, nothing applied, and the text is kept to mend.
                    EXPECT_TRUE(QToolTip::isVisible()) << what;
                    EXPECT_EQ(QToolTip::text(), DateEditKeyboard::unreadableText(editor.edit, QLatin1String(way.typed)))
                        << what;
                    EXPECT_TRUE(
                        XvfbTest::saveScreen(kShotsVariable, QStringLiteral("told-") + QLatin1String(editor.shot)));
                    EXPECT_EQ(editor.edit->date(), kShown) << what;
                    EXPECT_EQ(editor.reports, 0) << what;
                    EXPECT_EQ(editor.edit->findChild<QLineEdit*>()->text(), QLatin1String(way.typed)) << what;
                    // Escape gives the date shown before back.
                    ASSERT_TRUE(input.keys({QStringLiteral("Escape")})) << what;
                    EXPECT_TRUE(EventWait::until(
                        [&] {
                            return editor.edit->findChild<QLineEdit*>()->text()
                                   == kShown.toString(QStringLiteral("dd/MM/yyyy"))
                                          + (editor.edit->displayFormat().contains(QLatin1Char('H'))
                                                 ? editor.edit->time().toString(QStringLiteral(" HH:mm:ss"))
                                                 : QString());
                        },
                        5000))
                        << what;
                    EXPECT_EQ(editor.reports, 0) << what;
                }
            }
            dateMenu.hide();
            dateTimeMenu.hide();
        }
    }
    Datas::deleteInstance();
    QCoreApplication::removeTranslator(&english);
}

TEST(DateTypingOnScreen, EveryEditorTakesTheDateTypedEveryWay)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    const QStringList names{QStringLiteral("date-typing-statistics.png"), QStringLiteral("date-typing-date-menu.png"),
                            QStringLiteral("told-date-typing-date-menu.png"),
                            QStringLiteral("date-typing-panel-date-time.png")};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("DateTypingOnScreenChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 240000);
    ASSERT_EQ(shots.size(), names.size());
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 6, 5));
    }
}

} // namespace

} // namespace datetypingonscreentest
