// The view profile panel on a settings database from the template, checked with SQL: the profile list and its
// limits, the proposed names, adding, renaming and deleting with the default mark, the option groups (date and
// time exclusivity, paired columns, the monitoring counter, the new-profile values), loads that save nothing,
// failed writes, and several panels kept in step through the settings' signals.
#include "filtermenus/APView.h"
#include "filtermenus/ProfilePanel.h"
#include "filtermenus/ProfilePanelForm.h"
#include "filtermenus/TightView.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "RecordingAsker.h"
#include "SavedProfiles.h"

#include "database/Datas.h"
#include "widgets/AppContext.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace profilepaneltest {

using filtermenustest::ensureApplication;

// What a panel emitted, as "signal:argument" texts in order; changeProfile also keeps the profiles it sent.
class PanelLog {
public:
    // Each connection uses itsContext as its receiver, so all of them end with the log and a panel
    // that lives longer does not call into a dead object. The lambdas capture this, so the log
    // must stay where it was built.
    explicit PanelLog(ProfilePanel* panel)
    {
        // The text holds only the name, which keeps event lists easy to compare. An empty name, as
        // in "changeProfile:", stands for the default entry.
        QObject::connect(panel, &ProfilePanel::changeProfile, &itsContext, [this](QString n, sCustomViewProfile p) {
            events << QStringLiteral("changeProfile:") + n;
            profiles.push_back(p);
        });
        QObject::connect(panel, &ProfilePanel::profileChange, &itsContext,
                         [this](int i) { events << QStringLiteral("profileChange:%1").arg(i); });
        QObject::connect(panel, &ProfilePanel::profileSaved, &itsContext,
                         [this](QString n) { events << QStringLiteral("profileSaved:") + n; });
        QObject::connect(panel, &ProfilePanel::profileRenamedSaved, &itsContext, [this](QString o, QString n) {
            events << QStringLiteral("profileRenamedSaved:") + o + "->" + n;
        });
        QObject::connect(panel, &ProfilePanel::sendOKMsg, &itsContext,
                         [this](QString m) { events << QStringLiteral("ok:") + m; });
        QObject::connect(panel, &ProfilePanel::sendInfoMsg, &itsContext,
                         [this](QString m) { events << QStringLiteral("info:") + m; });
        QObject::connect(panel, &ProfilePanel::sendErrorMsg, &itsContext,
                         [this](QString m) { events << QStringLiteral("error:") + m; });
    }
    // The prefix is anchored at the start and becomes part of a regular expression, so it should
    // be plain letters. "changeProfile" finds "changeProfile:X" but not "profileChange:1".
    QStringList only(const QString& prefix) const
    {
        return events.filter(QRegularExpression(QLatin1Char('^') + prefix));
    }
    // Both lists are emptied together, because profiles holds one element for each changeProfile
    // text in events.
    void clear()
    {
        events.clear();
        profiles.clear();
    }

    QStringList events;
    // In order of sending, so back() is the profile sent last. It is empty until the first
    // changeProfile, hence the check before back() where none is certain.
    std::vector<sCustomViewProfile> profiles;

private:
    QObject itsContext;
};

// The texts as the panel shows them: every key replaced by its translation in the panel's context.
// The file's answer to every change the panels sent, delivered as the event loop would deliver it.
void answered()
{
    // Changes are queued, so a test that looked at the rows or at the log right after a click
    // could still find the old state.
    Settings::getInstance()->flushWrites();
}

// Keys are replaced inside a longer text, so "ok:DCT_MOT_PROFILE_ADDED" keeps its "ok:". A text
// without a key comes back unchanged.
QString tx(QString text)
{
    // The last character must be a letter or a digit, so a trailing underscore stays outside the
    // key: in "DCT_MOT_PROFILE_" only "DCT_MOT_PROFILE" is looked up and the underscore remains
    // behind the translation.
    static const QRegularExpression key(QStringLiteral("DCT_MOT_[A-Z0-9_]*[A-Z0-9]"));
    QRegularExpressionMatch match;
    int from = 0;
    while ((match = key.match(text, from)).hasMatch()) {
        const QString translated = QCoreApplication::translate("ProfilePanel",
                                                               match.captured(0).toLatin1().constData());
        text.replace(match.capturedStart(), match.capturedLength(), translated);
        // Continues behind the inserted text. An untranslated key is replaced by itself, and
        // searching from its start again would find it forever.
        from = match.capturedStart() + translated.size();
    }
    return text;
}

QStringList tx(const QStringList& texts)
{
    QStringList translated;
    for (const QString& text : texts)
        translated << tx(text);
    return translated;
}

// The texts in list order, with the default entry at index 0, so stored profiles begin at index 1.
QStringList entries(const ProfilePanel& panel)
{
    QStringList texts;
    for (int i = 0; i < panel.form()->cBoSelectProfile->count(); ++i)
        texts << panel.form()->cBoSelectProfile->itemText(i);
    return texts;
}

// Looks the box up by object name at any depth. A missing box is recorded with its name, which the
// expectations on its state could not tell.
QCheckBox* box(const ProfilePanel& panel, const char* name)
{
    QCheckBox* found = panel.findChild<QCheckBox*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// Goes through the combo box as a user would. Setting the index that is already current emits no
// change signal, so tests that want a reload call selectProfile instead. A failed ASSERT leaves
// only this helper, not the calling test.
void select(ProfilePanel& panel, const QString& name)
{
    const int index = panel.form()->cBoSelectProfile->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    panel.form()->cBoSelectProfile->setCurrentIndex(index);
}

void rename(ProfilePanel& panel, const QString& name)
{
    // setText does not emit editingFinished, so the signal is emitted by hand to stand for the
    // Enter key or the loss of focus.
    panel.form()->lEdtProfile->setText(name);
    emit panel.form()->lEdtProfile->editingFinished();
    answered();
}

class ProfilePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        settings = std::make_unique<apptest::LoadedSettings>();
    }
    // The panels are locals of the test bodies and are gone by now. The settings go next, and the
    // Datas instance last.
    void TearDown() override
    {
        settings.reset();
        Datas::deleteInstance();
    }

    // Stores a profile through the settings service (the built-in defaults, changed by edit).
    void store(const QString& name, const std::function<void(sCustomViewProfile&)>& edit = {})
    {
        sCustomViewProfile profile;
        profile.dtLastModifDate = QDateTime::currentDateTime();
        // Calling an empty std::function throws, so a profile without changes has to skip the
        // call.
        if (edit)
            edit(profile);
        // The first profile stored in a new database carries the default mark, and several tests
        // build on that: after C, B and A the mark is on C.
        ASSERT_TRUE(apptest::saveCustomViewProfile((*settings).get(), name, false, profile)) << name.toStdString();
    }
    QVariant stored(const QString& profile, const QString& column) const
    {
        // Reads a single cell from the database, past the panel and its working copy. If no row
        // matches, the variant is invalid and its toInt() is 0, so a 0 alone does not prove that
        // the profile exists.
        return settings
            ->select(QStringLiteral("SELECT %1 FROM CustomView_ViewParameters WHERE Profile='%2'").arg(column, profile))
            .value(0);
    }
    QVariantList names() const
    {
        // Sorted by the query, so the expected lists are in name order whatever order the profiles
        // were stored in.
        return settings->select(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters ORDER BY Profile"));
    }
    QVariantList defaults() const
    {
        // Returns a list and not one name, so that two marks or none at all would fail a
        // comparison as well.
        return settings->select(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters WHERE isDefault"));
    }

    // Held by pointer so that a test can replace the whole database halfway, as the one on adding
    // does for each row.
    std::unique_ptr<apptest::LoadedSettings> settings;
};

// The name the panel proposes with the number n.
QString proposed(int n)
{
    // tx translates the key without its trailing underscore, so the number follows the underscore:
    // untranslated, 2 gives "DCT_MOT_PROFILE_2".
    return tx(QStringLiteral("DCT_MOT_PROFILE_")) + QString::number(n);
}

TEST_F(ProfilePanelTest, NewPanelShowsTheGeneralPageAndTheStoredProfilesAfterTheDefaultEntry)
{
    // Stored as B, then A, so the order A, B in the list shows sorting and not the order of
    // storing.
    store(QStringLiteral("B"));
    store(QStringLiteral("A"));
    ProfilePanel panel;
    // isVisible() is false for every child of a window that is not shown, so the checks on hidden
    // groups would mean nothing without this.
    panel.show();
    const ProfilePanelForm* ui = panel.form();
    EXPECT_EQ(entries(panel), tx(QStringList{"DCT_MOT_DEFAULT", "A", "B"}));
    EXPECT_EQ(ui->cBoSelectProfile->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("A"));
    EXPECT_TRUE(ui->cBoSelectProfile->itemData(1, Qt::UserRole).toDateTime().isValid());
    // The default entry has no stored row, so there is no modification date to attach to it.
    EXPECT_FALSE(ui->cBoSelectProfile->itemData(0, Qt::UserRole).isValid());
    EXPECT_TRUE(ui->gBxGeneral->isVisible());
    // The elements of a braced list in a range-for must share one type, hence the casts to
    // QWidget.
    for (QWidget* hidden : {static_cast<QWidget*>(ui->gBxInfo), static_cast<QWidget*>(ui->gBxSteps),
                            static_cast<QWidget*>(ui->gBxMonitoring), static_cast<QWidget*>(ui->lEdtProfile)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(ui->stckWdgNormalView->currentIndex(), 1);
    EXPECT_TRUE(ui->pBtnAddNewProfile->isEnabled());
    EXPECT_FALSE(ui->pBtnDeleteProfile->isEnabled());
    EXPECT_EQ(ui->lEdtProfile->maxLength(), 40);
    // A disabled field takes no key clicks, so it is enabled and emptied first. Of the 41
    // characters typed, 40 remain.
    ui->lEdtProfile->setEnabled(true);
    ui->lEdtProfile->clear();
    QTest::keyClicks(ui->lEdtProfile, QString(41, QLatin1Char('x')));
    EXPECT_EQ(ui->lEdtProfile->text().size(), 40);
    // Four monitoring boxes are hidden, sixteen shown.
    int visible = 0;
    // A box counts as visible only if its group is shown too. Of the twenty boxes the four hidden
    // on their own stay out, which leaves 16.
    ui->gBxMonitoring->show();
    for (QCheckBox* monitoring : ui->monitoringBoxes)
        visible += monitoring->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 16);
    EXPECT_EQ(box(panel, "chBxtightCode_10")->text(), tx(QStringLiteral("DCT_MOT_IDENTIFIER 10")));
}

TEST_F(ProfilePanelTest, AddProposesTheFirstFreeNameAndStoresTheNewProfileValues)
{
    struct Row {
        QStringList existing;
        QString created;
    };
    // The last row has a gap: with 1 and 3 taken the panel proposes 2, not 4 as one past the
    // highest and not 3 as one more than the count.
    const std::vector<Row> rows = {
        {{}, proposed(1)},
        {{proposed(1), proposed(2)}, proposed(3)},
        {{proposed(1), proposed(3)}, proposed(2)},
    };
    for (const Row& row : rows) {
        // Drops the old settings before the new ones are built. A plain assignment would construct
        // the second object while the first is still alive.
        settings.reset();
        settings = std::make_unique<apptest::LoadedSettings>();
        // The existing profiles have the torque offset on, and the new one is expected to have it
        // off, so values copied from a neighbour would show up.
        for (const QString& name : row.existing)
            store(name, [](sCustomViewProfile& p) { p.bShowTorqueOffset = true; });
        ProfilePanel panel;
        // Done before the log is connected, so the events of this selection stay out of the list
        // compared below.
        panel.selectProfile(0);
        PanelLog log(&panel);
        panel.form()->pBtnAddNewProfile->click();
        answered();
        const QString name = row.created;
        // The order is part of the check: the panel announces the new profile first, then the
        // save, and the message for the user comes last.
        EXPECT_EQ(log.events,
                  tx(QStringList{"changeProfile:" + name, "profileSaved:" + name, "ok:DCT_MOT_PROFILE_ADDED"}))
            << name.toStdString();
        EXPECT_EQ(panel.form()->cBoSelectProfile->currentText(), name);
        EXPECT_TRUE(panel.form()->pBtnDeleteProfile->isEnabled());
        EXPECT_TRUE(panel.form()->gBxInfo->isEnabled());
        EXPECT_EQ(names().size(), row.existing.size() + 1);
        // The stored row holds the values of a new profile.
        const QStringList on = {"ShowFactory",        "ShowAssemblyLine",  "ShowStation",        "ShowControllerName",
                                "ShowTighteningUnit", "ShowPsetID",        "ShowPsetName",       "ShowResultID",
                                "ShowResultDate",     "ShowResultTime",    "ShowResultStatus",   "ShowStepStatus",
                                "ShowSpindle",        "ShowToolSerial",    "ShowStep",           "ShowStopSrc",
                                "ShowingTrend",       "ShowingTightCode1", "ShowingTightCode10", "ShowTorque",
                                "ShowAngle"};
        const QStringList off = {"ShowControllerMAC",  "ShowControllerSerial", "ShowControllerIP", "ShowAPID",
                                 "ShowResultDateTime", "ShowTolerance",        "ShowCurrent",      "ShowPulse",
                                 "ShowTorque2vs1",     "ShowingTorqueOffset",  "StepSelection",    "isDefault"};
        for (const QString& column : on)
            EXPECT_EQ(stored(name, column).toInt(), 1) << column.toStdString();
        // The mark depends on the row. The first one starts without profiles, so the added profile
        // becomes the default and 1 is expected; in the other two an older profile holds the mark.
        for (const QString& column : off)
            EXPECT_EQ(stored(name, column).toInt(), column == "isDefault" && row.existing.isEmpty() ? 1 : 0)
                << column.toStdString();
        QStringList checked;
        // findChildren also descends into hidden groups. Boxes that sit directly on the two view
        // pages are left out, so only the remaining ones are compared.
        for (QCheckBox* option : panel.form()->scrollAreaWidgetContents->findChildren<QCheckBox*>())
            if (option->isChecked() && option->parent() != static_cast<QObject*>(panel.form()->pageAPView)
                && option->parent() != static_cast<QObject*>(panel.form()->pageTighteningView))
                checked << option->objectName();
        // findChildren follows the object tree, so both lists are sorted before they are compared.
        checked.sort();
        // Complete list, so a box that is checked by mistake fails as well. Paired columns have
        // one entry: ShowSpindle and ShowToolSerial are both stored as 1, but only chBxSpindle
        // stands for them.
        QStringList expected = {
            "chBxFactory",          "chBxAssemblyLine", "chBxStation",  "chBxController", "chBxTighteningUnit",
            "chBxSpindle",          "chBxPset",         "chBxResultID", "chBxResultDate", "chBxResultTime",
            "chBxResultStatus",     "chBxStepStatus",   "chBxStepID",   "chBxStopSrc",    "chBxMonitoringTorque",
            "chBxNoMonitoringAngle"};
        // The SQL check above samples identifiers 1 and 10, while this covers all ten boxes.
        for (int n = 1; n <= 10; ++n)
            expected << QStringLiteral("chBxtightCode_%1").arg(n);
        expected.sort();
        EXPECT_EQ(checked, expected);
        EXPECT_TRUE(panel.form()->rBtnAllSteps->isChecked());
    }
}

TEST_F(ProfilePanelTest, AtMostTenStoredProfilesCanBeAdded)
{
    // Nine stored profiles are one below the limit. One more gives ten, which with the default
    // entry makes 11 entries and disables the button.
    for (int i = 1; i <= 9; ++i)
        store(QStringLiteral("P%1").arg(i));
    ProfilePanel panel;
    panel.selectProfile(0);
    EXPECT_TRUE(panel.form()->pBtnAddNewProfile->isEnabled());
    panel.form()->pBtnAddNewProfile->click();
    answered();
    EXPECT_EQ(panel.form()->cBoSelectProfile->count(), 11);
    EXPECT_FALSE(panel.form()->pBtnAddNewProfile->isEnabled());
    // The profile just added is still selected, so this deletes it: 11 entries become 10, adding
    // is possible again and the selection falls back to entry 0.
    panel.form()->pBtnDeleteProfile->click();
    answered();
    EXPECT_EQ(panel.form()->cBoSelectProfile->count(), 10);
    EXPECT_TRUE(panel.form()->pBtnAddNewProfile->isEnabled());
    EXPECT_EQ(panel.currentProfileIndex(), 0);
    EXPECT_FALSE(panel.form()->pBtnDeleteProfile->isEnabled()) << "entry 0 can never be deleted";
}

TEST_F(ProfilePanelTest, RenameAcceptsOnlyANewNameAndKeepsTheDefaultMark)
{
    store(QStringLiteral("A"));
    store(QStringLiteral("B"));
    // Confirms the starting point: A was stored first and holds the mark that has to follow the
    // rename.
    ASSERT_EQ(defaults(), (QVariantList{"A"}));
    struct Row {
        const char* name;
        QString typed;
        QStringList events;
        QVariantList stored;
    };
    // The rows share one database, and only the last one changes it. It has to stay last, because
    // no profile A is left to select afterwards. Its name shows that blanks count when names are
    // compared: "B " is accepted beside "B" and lands at index 2, behind the default entry and
    // "B".
    const std::vector<Row> rows = {
        {"another profile's name", "B", {"info:DCT_MOT_PROFILE_ALREADY_EXISTS"}, {"A", "B"}},
        {"the same text", "A", {}, {"A", "B"}},
        {"blanks only", "   ", {"info:DCT_MOT_NEED_AT_LEAST_ONE_CHARACTER"}, {"A", "B"}},
        {"empty", "", {"info:DCT_MOT_NEED_AT_LEAST_ONE_CHARACTER"}, {"A", "B"}},
        {"differs by blanks only",
         "B ",
         {"changeProfile:B ", "profileChange:2", "profileRenamedSaved:A->B ", "ok:DCT_MOT_PROFILE_UPDATED"},
         {"B", "B "}},
    };
    for (const Row& row : rows) {
        // A new panel for each row, so the text refused in one row is not left in the field for
        // the next.
        ProfilePanel panel;
        select(panel, QStringLiteral("A"));
        PanelLog log(&panel);
        rename(panel, row.typed);
        EXPECT_EQ(log.events, tx(row.events)) << row.name;
        EXPECT_EQ(names(), row.stored) << row.name;
    }
    EXPECT_EQ(defaults(), (QVariantList{"B "})) << "the renamed default keeps its mark";
}

TEST_F(ProfilePanelTest, DeletingTheDefaultPassesTheMarkAndAsksNothing)
{
    store(QStringLiteral("C"));
    store(QStringLiteral("B"));
    store(QStringLiteral("A"));
    ASSERT_EQ(defaults(), (QVariantList{"C"}));
    // Stands in for the user, so that a question would be recorded here and fail the check instead
    // of waiting for an answer.
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    ProfilePanel panel;
    select(panel, QStringLiteral("C"));
    PanelLog log(&panel);
    panel.form()->pBtnDeleteProfile->click();
    answered();
    // The asker is a local object while AppContext outlives the test, so the pointer is taken back
    // before anything else.
    AppContext::setUserAsker(nullptr);
    EXPECT_TRUE(asker.questions.isEmpty());
    EXPECT_EQ(names(), (QVariantList{"A", "B"}));
    // The mark passes to the first remaining name in sorted order: A gets it although B was stored
    // earlier.
    EXPECT_EQ(defaults(), (QVariantList{"A"}));
    EXPECT_EQ(entries(panel), tx(QStringList{"DCT_MOT_DEFAULT", "A", "B"}));
    EXPECT_EQ(log.events, tx(QStringList{"changeProfile:", "profileChange:0", "ok:DCT_MOT_PROFILE_DELETED"}));
    EXPECT_FALSE(panel.form()->gBxInfo->isEnabled());
}

TEST_F(ProfilePanelTest, DateAndTimeColumnsExcludeTheDateTimeColumn)
{
    store(QStringLiteral("P"));
    ProfilePanel panel;
    select(panel, QStringLiteral("P"));
    // Reads the three flags as date, time, date-time, so one comparison shows the whole state, for
    // example 1, 1, 0.
    const auto storedDateColumns = [this]() {
        return QStringList{stored("P", "ShowResultDate").toString(), stored("P", "ShowResultTime").toString(),
                           stored("P", "ShowResultDateTime").toString()};
    };
    ASSERT_EQ(storedDateColumns(), (QStringList{"1", "1", "0"}));
    // click() toggles the box and emits clicked as a user's click does, whereas setChecked would
    // not emit clicked.
    box(panel, "chBxResultDateTime")->click();
    answered();
    EXPECT_EQ(storedDateColumns(), (QStringList{"0", "0", "1"}));
    EXPECT_FALSE(box(panel, "chBxResultDate")->isChecked());
    EXPECT_FALSE(box(panel, "chBxResultTime")->isChecked());
    // Switching the time on clears the combined column but does not bring the date back: 0, 0, 1
    // becomes 0, 1, 0.
    box(panel, "chBxResultTime")->click();
    answered();
    EXPECT_EQ(storedDateColumns(), (QStringList{"0", "1", "0"}));
    EXPECT_FALSE(box(panel, "chBxResultDateTime")->isChecked());
    // Unchecking the date still clears the date-time column.
    box(panel, "chBxResultDateTime")->click();
    answered();
    box(panel, "chBxResultDate")->click();
    answered();
    // The flags went from 0, 0, 1 to 1, 0, 0 with the previous click. This one clears the date,
    // and the combined column must not return in its place.
    box(panel, "chBxResultDate")->click();
    answered();
    EXPECT_EQ(storedDateColumns(), (QStringList{"0", "0", "0"}));
}

TEST_F(ProfilePanelTest, PairedColumnsSwitchTogetherAndShowTheirFirstField)
{
    // The two fields of the pair differ on purpose. The box follows the first, so it starts
    // unchecked, and one click sets both to 1 instead of toggling each.
    store(QStringLiteral("P"), [](sCustomViewProfile& p) {
        p.bShowSpindle = false;
        p.bShowToolSerial = true;
    });
    ProfilePanel panel;
    select(panel, QStringLiteral("P"));
    EXPECT_FALSE(box(panel, "chBxSpindle")->isChecked());
    box(panel, "chBxSpindle")->click();
    answered();
    // Here the pair starts with both fields on, so the click has to clear the id and the name
    // together.
    box(panel, "chBxPset")->click();
    answered();
    EXPECT_EQ(stored("P", "ShowSpindle").toInt(), 1);
    EXPECT_EQ(stored("P", "ShowToolSerial").toInt(), 1);
    EXPECT_EQ(stored("P", "ShowPsetID").toInt(), 0);
    EXPECT_EQ(stored("P", "ShowPsetName").toInt(), 0);
    // From here on each box has one column of its own, and a click flips the built-in value:
    // identifier 4 goes from 0 to 1, the step from 1 to 0.
    box(panel, "chBxtightCode_4")->click();
    answered();
    box(panel, "chBxStepID")->click();
    answered();
    box(panel, "cBxTolerance")->click();
    answered();
    panel.form()->rBtnAllSteps->click();
    answered();
    box(panel, "chBxTorqueOffset")->click();
    answered();
    EXPECT_EQ(stored("P", "ShowingTightCode4").toInt(), 1);
    EXPECT_EQ(stored("P", "ShowStep").toInt(), 0);
    EXPECT_EQ(stored("P", "ShowTolerance").toInt(), 1);
    // The button for all steps is stored as 0, the value that checks it again when a profile is
    // loaded.
    EXPECT_EQ(stored("P", "StepSelection").toInt(), 0);
    EXPECT_EQ(stored("P", "ShowingTorqueOffset").toInt(), 1);
}

TEST_F(ProfilePanelTest, MonitoringCounterDrivesTheAllAndNoChoices)
{
    store(QStringLiteral("P"));
    // Five values are on, so neither the all choice nor the no choice applies to this profile. The
    // end of the test needs such a case.
    store(QStringLiteral("Q"), [](sCustomViewProfile& p) {
        for (int i = 0; i < 5; ++i)
            p.bShowValues[i] = true;
    });
    ProfilePanel panel;
    select(panel, QStringLiteral("P"));
    const ProfilePanelForm* ui = panel.form();
    // Created after the profiles are stored and P is selected, so it counts only the saves caused
    // by the clicks below.
    QSignalSpy updates(settings->get(), &Settings::profileUpdated);
    // The flags are stored as 0 or 1, so their sum is the number of values that are on, at most
    // 20.
    const auto storedOn = [this]() {
        return settings
            ->select(QStringLiteral(
                "SELECT ShowTorque+ShowAngle+ShowTorqueAdditional+ShowAngleAdditional+ShowControllingTransducer+"
                "ShowCurrent+ShowAngle2vs1+ShowAngle2Part1+ShowAngle2Part2+ShowTorque2vs1+ShowMaxTorqueWin1+"
                "ShowMaxTorqueWin2+ShowOverallAngle+ShowOverallTime+ShowRundownAngle+ShowTime+ShowTorqueRate+"
                "ShowAngleOffset+ShowA0TorqueRate+ShowPulse FROM CustomView_ViewParameters WHERE Profile='P'"))
            .value(0)
            .toInt();
    };

    // One click changes sixteen flags, and they have to reach the file as one save and not as
    // sixteen.
    ui->chBxAllMonitoring->click();
    answered();
    EXPECT_EQ(updates.count(), 1) << "saved once";
    EXPECT_EQ(storedOn(), 16) << "the 16 visible boxes; the hidden four keep their flags (off)";
    EXPECT_FALSE(ui->chBxNoMonitoring->isChecked());
    // The counter stands at 20 after the all choice, although only 16 flags were stored as on. One
    // box less makes it 19, which is enough to drop the choice.
    box(panel, "chBxNoMonitoringCurrent")->click();
    answered();
    EXPECT_FALSE(ui->chBxAllMonitoring->isChecked()) << "the counter is 19";
    EXPECT_EQ(stored("P", "ShowCurrent").toInt(), 0);

    // Restarts the count, so the next click must bring it to 1 and the repeated one to 2.
    updates.clear();
    ui->chBxNoMonitoring->click();
    answered();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(storedOn(), 0);
    for (QCheckBox* monitoring : ui->monitoringBoxes)
        EXPECT_FALSE(monitoring->isChecked()) << monitoring->objectName().toStdString();
    ui->chBxNoMonitoring->click();
    answered();
    EXPECT_TRUE(ui->chBxNoMonitoring->isChecked()) << "a click cannot clear the choice";
    EXPECT_EQ(updates.count(), 2) << "it saves again";
    // With nothing else on, one box takes the counter from 0 to 1, which clears the no choice.
    box(panel, "chBxNoMonitoringPulses")->click();
    answered();
    EXPECT_FALSE(ui->chBxNoMonitoring->isChecked());
    EXPECT_EQ(storedOn(), 1);

    // Leaves the counter at its maximum on P, so the selection of Q shows that it is computed
    // afresh from the five values of Q and not carried over.
    ui->chBxAllMonitoring->click();
    answered();
    select(panel, QStringLiteral("Q"));
    EXPECT_FALSE(ui->chBxAllMonitoring->isChecked());
    EXPECT_FALSE(ui->chBxNoMonitoring->isChecked());
    box(panel, "chBxNoMonitoringPulses")->click();
    answered();
    EXPECT_EQ(settings->select("SELECT ShowPulse FROM CustomView_ViewParameters WHERE Profile='Q'").value(0).toInt(),
              1);
}

// An option changed on the default profile, or on another one, leaves the default mark where it was.
TEST_F(ProfilePanelTest, EditsKeepTheDefaultMarkWhereItIs)
{
    store(QStringLiteral("P"));
    store(QStringLiteral("Q"));
    ASSERT_EQ(defaults(), (QVariantList{"P"}));
    ProfilePanel panel;
    // Goes from the default profile to another and back, so the mark is checked after an edit on
    // either kind and after a return.
    for (const char* name : {"P", "Q", "P"}) {
        select(panel, QLatin1String(name));
        // Made after the selection and anew in each round, so it sees just the save of this click.
        QSignalSpy updates(settings->get(), &Settings::profileUpdated);
        panel.form()->chBxAllMonitoring->click();
        answered();
        EXPECT_EQ(updates.count(), 1) << name;
        EXPECT_EQ(defaults(), (QVariantList{"P"})) << name;
    }
}

TEST_F(ProfilePanelTest, SelectingLoadsWithoutSavingAndTheDefaultEntryIsReadOnly)
{
    // The built-in defaults choose the last step. A stored 0 differs from that, so the checked
    // button below proves that the stored value was loaded.
    store(QStringLiteral("P"), [](sCustomViewProfile& p) { p.iStepSelection = 0; });
    // Kept to show that selecting alone does not touch the row, not even its date.
    const QVariant modified = stored("P", "lastModifDate");
    ProfilePanel panel;
    PanelLog log(&panel);
    QSignalSpy updates(settings->get(), &Settings::profileUpdated);
    select(panel, QStringLiteral("P"));
    EXPECT_EQ(log.events, (QStringList{"changeProfile:P", "profileChange:1"}));
    EXPECT_TRUE(panel.form()->rBtnAllSteps->isChecked());
    EXPECT_EQ(panel.form()->lEdtProfile->text(), QStringLiteral("P"));
    log.clear();
    panel.selectProfile(1);
    EXPECT_EQ(log.events, (QStringList{"profileChange:1"})) << "a reload of the profile in force";
    // Entry 0 is chosen twice in a row: unlike a stored profile already in force, it sends
    // changeProfile with an empty name each time.
    panel.selectProfile(0);
    panel.selectProfile(0);
    EXPECT_EQ(log.events, (QStringList{"profileChange:1", "changeProfile:", "profileChange:0",
                                       "changeProfile:", "profileChange:0"}));
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(stored("P", "lastModifDate"), modified);
    for (QGroupBox* group : {panel.form()->gBxInfo, panel.form()->gBxSteps, panel.form()->gBxMonitoring})
        EXPECT_FALSE(group->isEnabled());
    EXPECT_TRUE(panel.form()->rBtnLastStep->isChecked()) << "the built-in defaults";
    // The default entry has no row to load, so the profile sent with its empty name carries the
    // built-in values.
    EXPECT_EQ(log.profiles.back().sSortColumn, QStringLiteral("res_resNum"));
    EXPECT_TRUE(log.profiles.back().bShowCurveSelection);
}

TEST_F(ProfilePanelTest, AssemblyProcessModeShowsOnlyItsColumnList)
{
    store(QStringLiteral("P"));
    ProfilePanel panel;
    panel.show();
    // Mode 1 locks the choice of profiles and keeps the general page, which is page 1 of the
    // stack.
    panel.setViewMode(1);
    EXPECT_FALSE(panel.form()->cBoSelectProfile->isEnabled());
    EXPECT_FALSE(panel.form()->pBtnAddNewProfile->isEnabled());
    EXPECT_EQ(panel.form()->stckWdgNormalView->currentIndex(), 1);
    EXPECT_TRUE(panel.form()->gBxGeneral->isVisible());
    // Back in mode 0, selecting an entry is what leaves the general page for page 0, even when it
    // is the default entry.
    panel.setViewMode(0);
    panel.selectProfile(0);
    EXPECT_TRUE(panel.form()->cBoSelectProfile->isEnabled());
    EXPECT_EQ(panel.form()->stckWdgNormalView->currentIndex(), 0);
    EXPECT_FALSE(panel.form()->gBxGeneral->isVisible());
}

// A change the file refuses is undone there whole and told to the user: the panel's list stays as stored, the
// panel shows the stored values again (not the refused ones), and the panel tells no other window of a change.
TEST_F(ProfilePanelTest, WritesTheFileRefusesLeaveItsRowsAsTheyWere)
{
    store(QStringLiteral("P"));
    store(QStringLiteral("Q"));
    ProfilePanel panel;
    select(panel, QStringLiteral("P"));
    // Both stores are in the file before the triggers are: a store still queued would meet them.
    (*settings)->flushWrites();
    // RAISE(ABORT) fails the statement and undoes what it changed. Only updates and deletes are
    // refused, so the reads below still work and show what the table kept.
    apptest::runSql(settings->file(),
                    {QStringLiteral("CREATE TRIGGER noUpdate BEFORE UPDATE ON CustomView_ViewParameters "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                     QStringLiteral("CREATE TRIGGER noDelete BEFORE DELETE ON CustomView_ViewParameters "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    // Connected after the selection, so the log holds only what follows from the refused changes.
    PanelLog log(&panel);
    const QStringList refused = tx(QStringList{"error:DCT_MOT_ERROR"});
    box(panel, "chBxFactory")->click();
    answered();
    EXPECT_EQ(log.events, refused);
    // The working profile, the box and the row are checked separately, because the click had
    // already changed the panel before the refusal arrived.
    EXPECT_FALSE(panel.workingProfile().bShowFactory) << "the stored value is shown again";
    EXPECT_FALSE(box(panel, "chBxFactory")->isChecked());
    EXPECT_EQ(stored("P", "ShowFactory").toInt(), 0);
    log.clear();
    // The log must hold the error alone: a profileRenamedSaved here would make other windows
    // follow a rename that did not take place.
    rename(panel, QStringLiteral("R"));
    EXPECT_EQ(log.events, refused);
    EXPECT_EQ(entries(panel), tx(QStringList{"DCT_MOT_DEFAULT", "P", "Q"}));
    select(panel, QStringLiteral("Q"));
    // The selection of Q has just added its own events, so they are cleared before the deletion is
    // tried.
    log.clear();
    panel.form()->pBtnDeleteProfile->click();
    answered();
    EXPECT_EQ(log.events, refused);
    EXPECT_EQ(entries(panel), tx(QStringList{"DCT_MOT_DEFAULT", "P", "Q"}));
    EXPECT_EQ(names(), (QVariantList{"P", "Q"}));
    EXPECT_EQ(stored("P", "ShowFactory").toInt(), 0);
    EXPECT_EQ(defaults(), (QVariantList{"P"}));
}

// Panels of three windows over one store: each follows the others' changes and ignores the echo of its own.
TEST_F(ProfilePanelTest, PanelsKeepInStepThroughTheSettingsSignals)
{
    store(QStringLiteral("X"));
    store(QStringLiteral("Y"));
    // The added profile sorts first: the profile in force of the others moves down the list.
    ProfilePanel a;
    ProfilePanel b;
    ProfilePanel c;
    // Two panels share X and the third shows Y, so each change has one follower on the same
    // profile and one that must not react.
    select(a, QStringLiteral("X"));
    select(b, QStringLiteral("X"));
    select(c, QStringLiteral("Y"));
    PanelLog logA(&a);
    PanelLog logB(&b);
    PanelLog logC(&c);

    // The save comes back to every panel as a signal. A must not announce the change a second
    // time, B has to load and announce it, and C stays silent because it shows Y.
    box(a, "chBxFactory")->click();
    answered();
    EXPECT_EQ(logA.only("changeProfile"), (QStringList{"changeProfile:X"})) << "its own echo is ignored";
    EXPECT_EQ(logB.only("changeProfile"), (QStringList{"changeProfile:X"}));
    ASSERT_FALSE(logB.profiles.empty());
    EXPECT_TRUE(logB.profiles.back().bShowFactory);
    EXPECT_TRUE(box(b, "chBxFactory")->isChecked());
    EXPECT_TRUE(logC.only("changeProfile").isEmpty());
    EXPECT_EQ(c.form()->cBoSelectProfile->currentText(), QStringLiteral("Y"));

    logB.clear();
    // The new name sorts before X, so X moves from index 1 to 2 in B's list. B has to find its
    // profile again by name, and as the profile itself did not change, it announces nothing.
    a.form()->pBtnAddNewProfile->click();
    answered();
    EXPECT_EQ(entries(b), tx(QStringList{"DCT_MOT_DEFAULT", proposed(1), "X", "Y"}));
    EXPECT_EQ(b.form()->cBoSelectProfile->currentText(), QStringLiteral("X"));
    EXPECT_TRUE(logB.only("changeProfile").isEmpty());
    EXPECT_TRUE(box(b, "chBxFactory")->isChecked()) << "B still shows X";

    // C shows Y while A renames it, so C must move to the new name in both the list and the edit
    // field instead of falling back to the default entry.
    select(a, QStringLiteral("Y"));
    rename(a, QStringLiteral("Z"));
    EXPECT_EQ(c.form()->cBoSelectProfile->currentText(), QStringLiteral("Z"));
    EXPECT_EQ(c.form()->lEdtProfile->text(), QStringLiteral("Z"));
    EXPECT_EQ(entries(b), tx(QStringList{"DCT_MOT_DEFAULT", proposed(1), "X", "Z"}));

    // Cleared so that the expectation on B sees only what the deletion causes.
    logA.clear();
    logB.clear();
    // B has X in force when A deletes it, so B falls back to entry 0 and announces that once with
    // an empty name. C shows Z and keeps it.
    select(a, QStringLiteral("X"));
    a.form()->pBtnDeleteProfile->click();
    answered();
    EXPECT_EQ(b.currentProfileIndex(), 0);
    EXPECT_EQ(logB.only("changeProfile"), (QStringList{"changeProfile:"}));
    EXPECT_EQ(a.currentProfileIndex(), 0);
    EXPECT_EQ(entries(a), tx(QStringList{"DCT_MOT_DEFAULT", proposed(1), "Z"}));
    EXPECT_EQ(entries(b), entries(a));
    EXPECT_EQ(c.form()->cBoSelectProfile->currentText(), QStringLiteral("Z"));
}

} // namespace profilepaneltest
