// A change of a view or filter profile while another program holds the settings file, on every road of the
// tightening window's profile and filter pages (a condition added and Apply clicked while it waits, a name typed
// and Apply clicked, create, rename, delete, a view profile's save): with the lock held past the busy time-out the
// refusal is shown in the window's message area and stays there, over what the window shows afterwards, until the
// user acts in the window; with a lock that goes before it, the change is stored and nothing is refused. Either
// way the pages show the profiles as the file holds them. (The first test shortens the busy time-out to a fraction
// of a second; the second holds its locks against the program's own ten seconds.)
#include "ResultsWindowFixture.h"

#include "database/GenericDataBase.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/FilterConfigPanelForm.h"
#include "filtermenus/ProfilePanel.h"
#include "filtermenus/ProfilePanelForm.h"
#include "resultwindows/ResultTighteningWindow.h"
#include "resultwindows/ResultTighteningWindowForm.h"
#include "resultwindows/ResultsWindowTexts.h"

#include "HeldFileLock.h"
#include "SanitizedBuild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <functional>

namespace resultswindowtest {

namespace {

const int kBusyMs = 400;

class RefusalsInTheWindow : public WindowFixture {
protected:
    // The busy time-out of every connection, the settings writer's too, which opens as the settings load.
    void SetUp() override
    {
        GenericDataBase::setBusyTimeoutMs(kBusyMs);
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        GenericDataBase::setBusyTimeoutMs(GenericDataBase::kBusyTimeoutMs);
    }
};

QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

QStringList listed(const QComboBox* box)
{
    QStringList names;
    for (int i = 1; i < box->count(); ++i)
        names << box->itemText(i);
    return sorted(names);
}

QStringList texts(const QVariantList& values)
{
    QStringList names;
    for (const QVariant& value : values)
        names << value.toString();
    return sorted(names);
}

// A road of the pages: what the user sets up with the file free, then the change made while it is held.
struct Road {
    const char* name;
    bool filterPage;
    std::function<void(ResultTighteningWindowForm&)> before;
    std::function<void(ResultTighteningWindowForm&)> change;
};

int statusEntry(const QComboBox* columns)
{
    for (int i = 1; i < columns->count(); ++i)
        if (columns->itemData(i, Qt::UserRole).toInt() == PROFILE_COL_RESULT_STATUS)
            return i;
    return -1;
}

QObject* pageOf(const Road& road, ResultTighteningWindowForm& ui)
{
    return road.filterPage ? static_cast<QObject*>(ui.pageFilter) : static_cast<QObject*>(ui.pageProfile);
}

// What the user sets up before the change, with the file free; false when it was not stored.
bool setUp(const Road& road, ResultTighteningWindowForm& ui, QSignalSpy& told)
{
    if (!road.before)
        return true;
    road.before(ui);
    const bool stored = told.count() > 0 || told.wait(5000);
    told.clear();
    return stored;
}

// Every road of the pages that changes a profile.
std::vector<Road> roads()
{
    const auto newFilter = [](ResultTighteningWindowForm& ui) { ui.pageFilter->form()->pBtnNew->click(); };
    const auto newView = [](ResultTighteningWindowForm& ui) { ui.pageProfile->form()->pBtnAddNewProfile->click(); };
    return {
        {"a condition added, Apply clicked while it waits", true, newFilter,
         [](ResultTighteningWindowForm& ui) {
             QComboBox* columns = ui.pageFilter->form()->cBoFilters;
             columns->setCurrentIndex(statusEntry(columns));
             ui.pageFilter->form()->pBtnApplyButton->click();
         }},
        {"a filter's name typed, Apply clicked while it waits", true, newFilter,
         [](ResultTighteningWindowForm& ui) {
             ui.pageFilter->form()->lEdtProfile->setText(QStringLiteral("Typed name"));
             ui.pageFilter->onProfileNameEditFinished();
             ui.pageFilter->form()->pBtnApplyButton->click();
         }},
        {"a filter created", true, {}, newFilter},
        {"a filter deleted", true, newFilter,
         [](ResultTighteningWindowForm& ui) { ui.pageFilter->form()->pBtnDeleteFilter->click(); }},
        {"a view profile created", false, {}, newView},
        {"a view profile saved", false, newView,
         [](ResultTighteningWindowForm& ui) { ui.pageProfile->findChild<QCheckBox*>("chBxFactory")->click(); }},
        {"a view profile renamed", false, newView,
         [](ResultTighteningWindowForm& ui) {
             ui.pageProfile->form()->lEdtProfile->setText(QStringLiteral("Typed name"));
             emit ui.pageProfile->form()->lEdtProfile->editingFinished();
         }},
        {"a view profile deleted", false, newView,
         [](ResultTighteningWindowForm& ui) { ui.pageProfile->form()->pBtnDeleteProfile->click(); }},
    };
}

} // namespace

TEST_F(RefusalsInTheWindow, EveryRoadShowsItsRefusalUntilTheUserActsAndThePagesShowTheFile)
{
    const std::vector<Road> everyRoad = roads();
    // The lock held past the busy time-out (a program that keeps the file for half a minute), or gone before it
    // (one that keeps it for a second).
    for (const bool held : {true, false}) {
        for (const Road& road : everyRoad) {
            SCOPED_TRACE(std::string(road.name) + (held ? ", lock held" : ", lock that goes"));
            std::unique_ptr<ResultTighteningWindow> w = built(
                std::make_unique<ResultTighteningWindow>(0, nullptr, nullptr), false);
            ResultTighteningWindowForm& ui = *w->form();
            QObject* page = pageOf(road, ui);
            QSignalSpy refused(page, SIGNAL(sendErrorMsg(QString)));
            QSignalSpy told(page, SIGNAL(sendOKMsg(QString)));
            ASSERT_TRUE(setUp(road, ui, told)) << "the file was free";
            ASSERT_EQ(refused.count(), 0);
            QLabel* label = messageLabel(*w);
            {
                auto lock = std::make_unique<apptest::HeldFileLock>(m_settings->file(),
                                                                    apptest::HeldFileLock::Exclusive);
                if (!held)
                    QTimer::singleShot(kBusyMs / 4, [&lock] { lock.reset(); });
                road.change(ui);
                ASSERT_TRUE(QTest::qWaitFor([&] { return refused.count() + told.count() > 0; }, 4 * kBusyMs + 5000));
                // What the window does after the answer (the filter applied, the results read again) comes too.
                QTest::qWait(kBusyMs / 2);
            }
            const QStringList filters = texts(
                m_settings->select(QStringLiteral("SELECT FilterProfile_name FROM FilterProfile_table")));
            const QStringList views = texts(
                m_settings->select(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters")));
            EXPECT_EQ(listed(ui.pageFilter->form()->cBoProfile), filters) << "the filters as the file holds them";
            EXPECT_EQ(listed(ui.pageProfile->form()->cBoSelectProfile), views) << "the views as the file holds them";
            if (!held) {
                EXPECT_EQ(refused.count(), 0);
                continue;
            }
            ASSERT_EQ(refused.count(), 1);
            const QString refusal = refused.at(0).at(0).toString();
            // The refusal stays: no timer takes it away, and what the window shows afterwards waits behind it.
            EXPECT_EQ(label->text(), refusal);
            EXPECT_FALSE(label->isHidden());
            EXPECT_FALSE(messageTimer(*w)->isActive());
            w->selectedResultWarning(ResultsWindowTexts::kNoResultFound);
            w->onDisplayOK(QStringLiteral("later news"));
            w->onDisplayInfo(QStringLiteral("more news"));
            EXPECT_EQ(label->text(), refusal);
            EXPECT_FALSE(label->isHidden());
            // The user acts in the window: the refusal goes after the long display time, and the next news shows.
            QTest::mouseClick(w->statusBarWidget(), Qt::LeftButton);
            EXPECT_EQ(label->text(), refusal);
            EXPECT_TRUE(messageTimer(*w)->isActive());
            w->onDisplayOK(QStringLiteral("after the user"));
            EXPECT_EQ(label->text(), QStringLiteral("after the user"));
        }
    }
}

// The roads again, against the program's own busy time-out, one road a test so that the roads' half minutes run
// side by side: under a lock that another connection holds for a second, the change waits, is stored and the
// pages show it; under one held for half a minute, it is refused when the busy time-out ends and the refusal
// stays, past the lock's end, until the user acts, the pages showing the file. While the change waits the window
// says so, and the keyboard stays where the user was.
class RefusalsUnderRealLocks : public WindowFixture, public ::testing::WithParamInterface<size_t> {};

namespace {

// Every row of the profile tables, as text.
QStringList storedProfiles(const QString& file)
{
    QStringList rows;
    const QString name = QStringLiteral("stored profiles");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        for (const char* table : {"FilterProfile_table", "Filter_table", "CustomView_ViewParameters"}) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(table)));
            while (query.next()) {
                QStringList fields{QLatin1String(table)};
                for (int i = 0; i < query.record().count(); ++i)
                    fields << query.value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return sorted(rows);
}

} // namespace

TEST_P(RefusalsUnderRealLocks, AChangeWaitsOutALockOfASecondAndIsRefusedUnderOneOfHalfAMinute)
{
    const Road road = roads().at(GetParam());
    ASSERT_EQ(GenericDataBase::busyTimeoutMs(), GenericDataBase::kBusyTimeoutMs);
    // The long lock first: what it refused leaves the names free for the short one.
    for (const int lockMs : {30000, 1000}) {
        const bool refusal = lockMs > GenericDataBase::kBusyTimeoutMs;
        SCOPED_TRACE(std::string(road.name) + ", a lock of " + std::to_string(lockMs) + " ms");
        std::unique_ptr<ResultTighteningWindow> w = built(std::make_unique<ResultTighteningWindow>(0, nullptr, nullptr),
                                                          false);
        ResultTighteningWindowForm& ui = *w->form();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QObject* page = pageOf(road, ui);
        QSignalSpy refused(page, SIGNAL(sendErrorMsg(QString)));
        QSignalSpy told(page, SIGNAL(sendOKMsg(QString)));
        ASSERT_TRUE(setUp(road, ui, told)) << "the file was free";
        QWidget* keyboard = road.filterPage ? static_cast<QWidget*>(ui.pageFilter->form()->cBoProfile)
                                            : static_cast<QWidget*>(ui.pageProfile->form()->cBoSelectProfile);
        keyboard->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), keyboard);
        const QStringList before = storedProfiles(m_settings->file());
        QLabel* label = messageLabel(*w);
        const QString waiting = ResultsWindow::tr("DCT_MOT_SETTINGS_FILE_HELD");
        QPointer<QWidget> user;
        {
            auto lock = std::make_unique<apptest::HeldFileLock>(m_settings->file(), apptest::HeldFileLock::Exclusive);
            QTimer::singleShot(lockMs, [&lock] { lock.reset(); });
            QElapsedTimer clock;
            clock.start();
            road.change(ui);
            // Where the change left the keyboard (a condition chosen takes it to its widget).
            user = QApplication::focusWidget();
            const auto answer = [&] { return refused.count() + told.count() > 0; };
            const auto waitShown = [&] { return label->text() == waiting && !label->isHidden(); };
            EXPECT_TRUE(QTest::qWaitFor([&] { return waitShown() || answer(); }, lockMs + 15000) && waitShown())
                << "the wait is told while it lasts: " << label->text().toStdString();
            ASSERT_TRUE(QTest::qWaitFor(answer, lockMs + 15000));
            const qint64 answered = clock.elapsed();
            if (refusal) {
                ASSERT_EQ(refused.count(), 1);
                if (!kSanitizedBuild) {
                    EXPECT_GE(answered, GenericDataBase::kBusyTimeoutMs - 100);
                    // Refused while the file was still held: one that waited for the lock to go would answer after it.
                    EXPECT_TRUE(lock) << "refused after " << answered << " ms, once the lock had gone";
                }
                // Long after the refusal, and after the lock went, it is still there.
                ASSERT_TRUE(QTest::qWaitFor([&] { return !lock; }, lockMs));
                EXPECT_EQ(label->text(), refused.at(0).at(0).toString());
                EXPECT_FALSE(label->isHidden());
            } else {
                EXPECT_EQ(refused.count(), 0);
                if (!kSanitizedBuild) {
                    EXPECT_GE(answered, lockMs - 100);
                }
                EXPECT_EQ(label->text(), told.at(0).at(0).toString()) << "the success is shown";
            }
            // What the window does after the answer (the filter applied, the results read again) comes too.
            QTest::qWait(500);
        }
        const QStringList after = storedProfiles(m_settings->file());
        if (refusal)
            EXPECT_EQ(after, before) << "nothing of the change is stored";
        else
            EXPECT_NE(after, before) << "the change is stored";
        EXPECT_EQ(refused.count(), refusal ? 1 : 0);
        EXPECT_EQ(listed(ui.pageFilter->form()->cBoProfile),
                  texts(m_settings->select(QStringLiteral("SELECT FilterProfile_name FROM FilterProfile_table"))));
        EXPECT_EQ(listed(ui.pageProfile->form()->cBoSelectProfile),
                  texts(m_settings->select(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters"))));
        // The keyboard is still in the window, where the user left it while that widget can take it.
        EXPECT_EQ(QApplication::activeWindow(), w.get());
        ASSERT_NE(QApplication::focusWidget(), nullptr) << "the keyboard is at no widget";
        EXPECT_EQ(QApplication::focusWidget()->window(), w.get());
        if (user && user->isEnabled() && user->isVisible()) {
            EXPECT_EQ(QApplication::focusWidget(), user.data());
        }
        if (refusal) {
            EXPECT_EQ(label->text(), refused.at(0).at(0).toString());
            QTest::mouseClick(w->statusBarWidget(), Qt::LeftButton);
            EXPECT_TRUE(messageTimer(*w)->isActive()) << "the refusal goes once the user acted";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, RefusalsUnderRealLocks, ::testing::Range<size_t>(0, roads().size()));

} // namespace resultswindowtest
