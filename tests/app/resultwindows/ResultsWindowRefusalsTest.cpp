// A change of a view or filter profile while another program holds the settings file, on every road of the
// tightening window's profile and filter pages (a condition added and Apply clicked while it waits, a name typed
// and Apply clicked, create, rename, delete, a view profile's save): with the lock held past the busy time-out the
// refusal is shown in the window's message area and stays there, over what the window shows afterwards, until the
// user acts in the window; with a lock that goes before it, the change is stored and nothing is refused. Either
// way the pages show the profiles as the file holds them. (The busy time-out is shortened to a fraction of a
// second; the program's is ten seconds.)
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

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace

TEST_F(RefusalsInTheWindow, EveryRoadShowsItsRefusalUntilTheUserActsAndThePagesShowTheFile)
{
    const auto newFilter = [](ResultTighteningWindowForm& ui) { ui.pageFilter->form()->pBtnNew->click(); };
    const auto newView = [](ResultTighteningWindowForm& ui) { ui.pageProfile->form()->pBtnAddNewProfile->click(); };
    const Road roads[] = {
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
    // The lock held past the busy time-out (a program that keeps the file for half a minute), or gone before it
    // (one that keeps it for a second).
    for (const bool held : {true, false}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(road.name) + (held ? ", lock held" : ", lock that goes"));
            std::unique_ptr<ResultTighteningWindow> w = built(
                std::make_unique<ResultTighteningWindow>(0, nullptr, nullptr), false);
            ResultTighteningWindowForm& ui = *w->form();
            QObject* page = road.filterPage ? static_cast<QObject*>(ui.pageFilter)
                                            : static_cast<QObject*>(ui.pageProfile);
            QSignalSpy refused(page, SIGNAL(sendErrorMsg(QString)));
            QSignalSpy told(page, SIGNAL(sendOKMsg(QString)));
            if (road.before) {
                road.before(ui);
                ASSERT_TRUE(told.count() > 0 || told.wait(5000)) << "the file was free";
                told.clear();
            }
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

} // namespace resultswindowtest
