// The display panel's profile and filter selectors on a real settings database: what they list, how they
// follow profiles and filters saved, renamed and deleted anywhere (the settings' signals), that selections made
// on the window's pages are not echoed back while the user's own picks are reported (a filter also applied).
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include "report/DisplayInterface.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace displayinterfacetest {

namespace {

// The fixture lists this as its first base, so the constructor runs before the test's own base and
// members. Qt widgets need a QApplication before the first one is built.
struct WidgetsApplication {
    WidgetsApplication()
    {
        // A process can hold a single application object, so one that already exists is kept.
        if (!QCoreApplication::instance()) {
            // QApplication keeps a reference to argc and the argv pointer for its whole life, so
            // they are static like the application itself. The application is never deleted, and
            // later tests in the process reuse it.
            static int argc = 1;
            static char name[] = "kelvo_report_tests";
            static char* argv[] = {name, nullptr};
            static QApplication* app = new QApplication(argc, argv);
            (void)app;
        }
    }
};

// A display panel that records what the base hands to its subclass.
class RecordingPanel : public DisplayInterface {
public:
    using DisplayInterface::DisplayInterface;
    void onResultsFrom(sSelectionItem) override {}
    // The name is kept and the view is dropped, since the tests ask whether a profile was applied,
    // not how it looks.
    void onProfileView(QString profileName, sCustomViewProfile) override { profilesApplied << profileName; }
    void onSetFilter(int iProfileId) override { filtersApplied << iProfileId; }

    // Both lists grow for as long as the panel lives. A check on their exact content therefore
    // needs a panel built for that case.
    QStringList profilesApplied;
    QList<int> filtersApplied;
};

// The settings install the program's translator: the keys are compared in the language it gives.
QString shown(const char* key)
{
    // Without a translation the key itself comes back. Names such as "Gamma" can thus go through
    // here as well as the DCT_ keys, and the case tables can mix the two.
    return QCoreApplication::translate("DisplayInterface", key);
}

QStringList shownList(const QStringList& keys)
{
    QStringList out;
    // The keys pass through Latin-1, so the tables must keep to names that survive it. The
    // temporary byte array lives until the call to shown returns.
    for (const QString& key : keys)
        out << shown(key.toLatin1().constData());
    return out;
}

// Takes the entries from top to bottom, the fixed first one included, so comparing the result
// checks the order as well as the content.
QStringList texts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The members are public because the changes in the case tables get a plain DisplayInterfaceTest&.
// A test body is a member of a derived class and could not reach protected members through that
// reference.
class DisplayInterfaceTest : private WidgetsApplication, public ::testing::Test {
public:
    // Besides the framework, the two table tests call this after TearDown for each case, so it has
    // to build the whole state anew and leave nothing from the case before.
    void SetUp() override
    {
        m_settings = std::make_unique<apptest::LoadedSettings>();
        // What the template already holds stays out of the way: these tests make their own.
        QString defaultName;
        for (const QString& name : settings()->CustomViewprofiles(defaultName))
            apptest::deleteCustomViewProfile(settings(), name);
        for (int id : settings()->filterProfiles())
            apptest::deleteFilterProfile(settings(), id);
        // Stored out of name order on purpose: the selector is expected to show Alpha, Beta,
        // Gamma, which the order of saving would not give.
        for (const char* name : {"Beta", "Alpha", "Gamma"})
            ASSERT_TRUE(
                apptest::saveCustomViewProfile(settings(), QString::fromLatin1(name), false, sCustomViewProfile()));
        // Here too the order of creation differs from the expected alpha, mid, zeta. The ids are
        // noted by name because the tests compare ids and cannot know them beforehand.
        for (const char* name : {"zeta", "alpha", "mid"}) {
            int id = -1;
            ASSERT_TRUE(apptest::createNewFilterProfile(settings(), QString::fromLatin1(name), id));
            m_filterIds[QString::fromLatin1(name)] = id;
        }
        // Built last, once everything is stored: the listing test sends no signal, so what it
        // finds is what the panel read on its own.
        m_panel = std::make_unique<RecordingPanel>();
    }
    void TearDown() override
    {
        // The panel goes first, while the settings whose signals it follows still exist.
        m_panel.reset();
        m_settings.reset();
    }
    Settings* settings() const { return m_settings->get(); }
    QComboBox* profiles() const { return m_panel->profileCombo(); }
    QComboBox* filters() const { return m_panel->filterCombo(); }
    // A name that was not created gives 0, not the -1 that stands for no filter.
    int filterId(const char* name) const { return m_filterIds.value(QString::fromLatin1(name)); }

    // Declared before the panel, so that implicit destruction, which runs in reverse, also removes
    // the panel first.
    std::unique_ptr<apptest::LoadedSettings> m_settings;
    std::unique_ptr<RecordingPanel> m_panel;
    QMap<QString, int> m_filterIds;
};

TEST_F(DisplayInterfaceTest, ListsTheStoredProfilesAndFilters)
{
    EXPECT_EQ(texts(profiles()), (QStringList{shown("DCT_MOT_DEFAULT"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                              QStringLiteral("Gamma")}));
    EXPECT_EQ(profiles()->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("Beta"));
    // The default entry carries no user data, unlike the first filter entry, which holds -1.
    EXPECT_FALSE(profiles()->itemData(0, Qt::UserRole).isValid());
    EXPECT_FALSE(profiles()->itemIcon(1).isNull());
    // Filters in name order, each with its id.
    EXPECT_EQ(texts(filters()), (QStringList{shown("DCT_MOT_NO_FILTER"), QStringLiteral("alpha"), QStringLiteral("mid"),
                                             QStringLiteral("zeta")}));
    EXPECT_EQ(filters()->itemData(0).toInt(), -1);
    EXPECT_EQ(filters()->itemData(1).toInt(), filterId("alpha"));
    EXPECT_EQ(filters()->itemData(3).toInt(), filterId("zeta"));
    EXPECT_EQ(filters()->itemData(3, Qt::ToolTipRole).toString(), QStringLiteral("zeta"));
    EXPECT_EQ(profiles()->currentIndex(), 0);
    EXPECT_EQ(filters()->currentIndex(), 0);
    // The first two actions belong to the profile selector and the last two to the filter
    // selector, as the hiding test relies on.
    EXPECT_EQ(m_panel->toolBarActions().size(), 4);
    EXPECT_EQ(m_panel->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(DisplayInterfaceTest, UserPicksAreReportedAndAFilterIsApplied)
{
    // The spies are attached after SetUp, so they count just the picks made below.
    QSignalSpy profilePicks(m_panel.get(), &DisplayInterface::setCurrentProfile);
    QSignalSpy filterPicks(m_panel.get(), &DisplayInterface::setCurrentFilter);
    // Changing the index from code raises the combo box's change signal as a user's pick does, so
    // the panel takes it for one.
    profiles()->setCurrentIndex(2);
    filters()->setCurrentIndex(2);
    // Going back to the first entry takes the filter off: the panel must apply and report -1.
    filters()->setCurrentIndex(0);
    // An assertion, because reading the first record of an empty spy would be out of range.
    ASSERT_EQ(profilePicks.count(), 1);
    // A profile is reported by its position in the list (2 is Beta), a filter by its stored id.
    EXPECT_EQ(profilePicks.at(0).at(0).toInt(), 2);
    // The profile is only passed on to the profile page; the filter is applied by the panel itself.
    EXPECT_TRUE(m_panel->profilesApplied.isEmpty());
    EXPECT_EQ(m_panel->filtersApplied, (QList<int>{filterId("mid"), -1}));
    ASSERT_EQ(filterPicks.count(), 2);
    EXPECT_EQ(filterPicks.at(0).at(0).toInt(), filterId("mid"));
    EXPECT_EQ(filterPicks.at(1).at(0).toInt(), -1);
}

TEST_F(DisplayInterfaceTest, SelectionsFromThePagesAreNotEchoed)
{
    QSignalSpy profilePicks(m_panel.get(), &DisplayInterface::setCurrentProfile);
    QSignalSpy filterPicks(m_panel.get(), &DisplayInterface::setCurrentFilter);

    const struct {
        const char* profile;
        const char* shown;
        const char* toolTip;
    } profileCases[] = {
        {"Gamma", "Gamma", "Gamma"},
        // Unknown: the selection stays.
        {"Nope", "Gamma", "Nope"},
        // Case-sensitive.
        {"alpha", "Gamma", "alpha"},
        {"", "DCT_MOT_DEFAULT", ""},
    };
    // The cases run in order on one panel, each starting from the selection the last one left.
    // "Nope" and "alpha" show Gamma because the first case selected it. The tool tip takes the
    // name given even when it is not listed.
    for (const auto& c : profileCases) {
        m_panel->onSelectProfileFromConfigPanel(QString::fromLatin1(c.profile));
        EXPECT_EQ(profiles()->currentText(), shown(c.shown)) << c.profile;
        EXPECT_EQ(profiles()->toolTip(), QString::fromLatin1(c.toolTip)) << c.profile;
    }

    const struct {
        int id;
        const char* shown;
        const char* toolTip;
    } filterCases[] = {
        {filterId("zeta"), "zeta", "zeta"},
        // An id not listed leaves the selection and clears the tool tip.
        {filterId("zeta") + 100, "zeta", ""},
        {-1, "DCT_MOT_NO_FILTER", "DCT_MOT_NO_FILTER"},
        {filterId("alpha"), "alpha", "alpha"},
    };
    // These cases build on each other too. After zeta is selected, the unlisted id keeps zeta as
    // the text but empties the tool tip, whereas an unknown profile name is kept as the tool tip.
    for (const auto& c : filterCases) {
        m_panel->onSelectFilterFromConfigPanel(c.id);
        EXPECT_EQ(filters()->currentText(), shown(c.shown)) << c.id;
        EXPECT_EQ(filters()->toolTip(), shown(c.toolTip)) << c.id;
    }
    // Checked once for both tables: no selection made through the two slots may come back as a
    // pick, or the page and the panel would answer each other.
    EXPECT_EQ(profilePicks.count(), 0);
    EXPECT_EQ(filterPicks.count(), 0);
    // A filter chosen on the page is shown by the panel but not applied by it.
    EXPECT_TRUE(m_panel->filtersApplied.isEmpty());
}

// Each case starts on a selected filter, changes the stored filters as an editor does (the change, then the
// settings' signal) and checks the selection and what was applied and reported.
TEST_F(DisplayInterfaceTest, FilterSelectorFollowsTheStoredFilters)
{
    const struct {
        const char* name;
        const char* selected;
        // Gets the fixture when it runs, not when the table is built: the loop makes the filters
        // anew for each case, so the ids have to be looked up then.
        std::function<void(DisplayInterfaceTest&)> change;
        const char* shown;
        QStringList listed;
        // True where the selection falls back to no filter: -1 is then applied once and reported
        // once. Otherwise neither may happen.
        bool reportedNoFilter;
    } cases[] = {
        {"the selected filter deleted",
         "mid",
         [](DisplayInterfaceTest& t) {
             apptest::deleteFilterProfile(t.settings(), t.filterId("mid"));
             emit t.settings()->filterDeleted(t.filterId("mid"));
         },
         "DCT_MOT_NO_FILTER",
         {"DCT_MOT_NO_FILTER", "alpha", "zeta"},
         true},
        {"the first filter selected and deleted",
         "alpha",
         [](DisplayInterfaceTest& t) {
             // With alpha gone, mid moves up to its position 1. The selection must fall back to
             // the first entry and not slide onto mid.
             apptest::deleteFilterProfile(t.settings(), t.filterId("alpha"));
             emit t.settings()->filterDeleted(t.filterId("alpha"));
         },
         "DCT_MOT_NO_FILTER",
         {"DCT_MOT_NO_FILTER", "mid", "zeta"},
         true},
        {"another filter deleted",
         "mid",
         [](DisplayInterfaceTest& t) {
             apptest::deleteFilterProfile(t.settings(), t.filterId("zeta"));
             emit t.settings()->filterDeleted(t.filterId("zeta"));
         },
         "mid",
         {"DCT_MOT_NO_FILTER", "alpha", "mid"},
         false},
        {"the selected filter renamed",
         "mid",
         [](DisplayInterfaceTest& t) {
             // The signal carries just the id, so the new name has to be stored before it is sent.
             apptest::updateFilterName(t.settings(), t.filterId("mid"), QStringLiteral("beta"));
             emit t.settings()->filterRenamedSaved(t.filterId("mid"));
         },
         "beta",
         {"DCT_MOT_NO_FILTER", "alpha", "beta", "zeta"},
         false},
        {"a filter saved: listed, not selected",
         "zeta",
         [](DisplayInterfaceTest& t) {
             int id = -1;
             // "aaa" sorts before the others and moves the selected zeta from position 3 to 4.
             // That shift must not be reported as a pick.
             apptest::createNewFilterProfile(t.settings(), QStringLiteral("aaa"), id);
             emit t.settings()->filterSaved(id);
         },
         "zeta",
         {"DCT_MOT_NO_FILTER", "aaa", "alpha", "mid", "zeta"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once. That state is thrown away, so that each case
        // starts from the three stored filters and empty records.
        TearDown();
        SetUp();
        // Selected as the page does it, which leaves filtersApplied empty. The lists compared
        // below hold what the change caused and nothing else.
        m_panel->onSelectFilterFromConfigPanel(filterId(c.selected));
        ASSERT_EQ(filters()->currentText(), QString::fromLatin1(c.selected));
        QSignalSpy filterPicks(m_panel.get(), &DisplayInterface::setCurrentFilter);
        c.change(*this);
        EXPECT_EQ(filters()->currentText(), shown(c.shown));
        EXPECT_EQ(texts(filters()), shownList(c.listed));
        EXPECT_EQ(m_panel->filtersApplied, c.reportedNoFilter ? QList<int>{-1} : QList<int>{});
        EXPECT_EQ(filterPicks.count(), c.reportedNoFilter ? 1 : 0);
    }
}

TEST_F(DisplayInterfaceTest, ProfileSelectorFollowsTheStoredProfiles)
{
    const struct {
        const char* name;
        const char* selected; // "" for the default view
        // The deletions call the helper and emit nothing themselves, unlike the filter deletions
        // above. The renames and saves emit the settings' signal after the change.
        std::function<void(DisplayInterfaceTest&)> change;
        const char* shown;
        QStringList listed;
        // True where the selected profile vanishes and the panel reports the default view,
        // position 0, once.
        bool reportedDefault;
    } cases[] = {
        {"the selected profile deleted",
         "Beta",
         [](DisplayInterfaceTest& t) { apptest::deleteCustomViewProfile(t.settings(), QStringLiteral("Beta")); },
         "DCT_MOT_DEFAULT",
         {"DCT_MOT_DEFAULT", "Alpha", "Gamma"},
         true},
        {"the first profile selected and deleted",
         "Alpha",
         [](DisplayInterfaceTest& t) { apptest::deleteCustomViewProfile(t.settings(), QStringLiteral("Alpha")); },
         "DCT_MOT_DEFAULT",
         {"DCT_MOT_DEFAULT", "Beta", "Gamma"},
         true},
        {"another profile deleted",
         "Beta",
         [](DisplayInterfaceTest& t) { apptest::deleteCustomViewProfile(t.settings(), QStringLiteral("Gamma")); },
         "Beta",
         {"DCT_MOT_DEFAULT", "Alpha", "Beta"},
         false},
        {"the selected profile renamed",
         "Beta",
         [](DisplayInterfaceTest& t) {
             // Zulu sorts last, so the selected profile moves from position 2 to 3. The selection
             // has to follow the name, without a report although the position changed.
             apptest::renameCustomViewProfile(t.settings(), QStringLiteral("Beta"), QStringLiteral("Zulu"),
                                              sCustomViewProfile());
             emit t.settings()->profileRenamedSaved(QStringLiteral("Beta"), QStringLiteral("Zulu"));
         },
         "Zulu",
         {"DCT_MOT_DEFAULT", "Alpha", "Gamma", "Zulu"},
         false},
        {"another profile renamed",
         "Gamma",
         [](DisplayInterfaceTest& t) {
             apptest::renameCustomViewProfile(t.settings(), QStringLiteral("Beta"), QStringLiteral("Aaa"),
                                              sCustomViewProfile());
             emit t.settings()->profileRenamedSaved(QStringLiteral("Beta"), QStringLiteral("Aaa"));
         },
         "Gamma",
         {"DCT_MOT_DEFAULT", "Aaa", "Alpha", "Gamma"},
         false},
        {"a profile saved in another window",
         "Gamma",
         [](DisplayInterfaceTest& t) {
             // Delta lands before Gamma and pushes the selection from position 3 to 4. Gamma must
             // stay selected, and nothing is reported.
             apptest::saveCustomViewProfile(t.settings(), QStringLiteral("Delta"), false, sCustomViewProfile());
             emit t.settings()->profileSaved(QStringLiteral("Delta"));
         },
         "Gamma",
         {"DCT_MOT_DEFAULT", "Alpha", "Beta", "Delta", "Gamma"},
         false},
        {"a profile saved in another window, this one on the default view",
         "",
         [](DisplayInterfaceTest& t) {
             apptest::saveCustomViewProfile(t.settings(), QStringLiteral("Delta"), false, sCustomViewProfile());
             emit t.settings()->profileSaved(QStringLiteral("Delta"));
         },
         "DCT_MOT_DEFAULT",
         {"DCT_MOT_DEFAULT", "Alpha", "Beta", "Delta", "Gamma"},
         false},
        {"a profile saved on this window's profile page",
         "Gamma",
         [](DisplayInterfaceTest& t) {
             apptest::saveCustomViewProfile(t.settings(), QStringLiteral("Delta"), false, sCustomViewProfile());
             emit t.settings()->profileSaved(QStringLiteral("Delta"));
             // The signal alone lists Delta without selecting it, as the two cases before show.
             // This call selects it, and must neither list it a second time nor report it as a
             // pick.
             t.m_panel->addProfileFromProfilePanel(QStringLiteral("Delta"));
         },
         "Delta",
         {"DCT_MOT_DEFAULT", "Alpha", "Beta", "Delta", "Gamma"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_panel->onSelectProfileFromConfigPanel(QString::fromLatin1(c.selected));
        // Attached after the starting selection and to this case's new panel, so it counts what
        // the change causes.
        QSignalSpy profilePicks(m_panel.get(), &DisplayInterface::setCurrentProfile);
        c.change(*this);
        EXPECT_EQ(profiles()->currentText(), shown(c.shown));
        EXPECT_EQ(texts(profiles()), shownList(c.listed));
        // Stops the test on a wrong count, since the position is read from the first record next.
        ASSERT_EQ(profilePicks.count(), c.reportedDefault ? 1 : 0);
        if (c.reportedDefault) {
            EXPECT_EQ(profilePicks.at(0).at(0).toInt(), 0);
        }
    }
}

TEST_F(DisplayInterfaceTest, HidingTheProfileSelectorLeavesTheFilterSelector)
{
    m_panel->hideProfileSelector();
    const QList<QAction*>& actions = m_panel->toolBarActions();
    // The flag belongs to the action itself, so it can be checked without ever showing the panel.
    EXPECT_FALSE(actions.at(0)->isVisible());
    EXPECT_FALSE(actions.at(1)->isVisible());
    EXPECT_TRUE(actions.at(2)->isVisible());
    EXPECT_TRUE(actions.at(3)->isVisible());
}

} // namespace

} // namespace displayinterfacetest
