// The controllers tree panel's three questions: the name dialog's check (empty, taken, forbidden characters,
// length), the deletion question and the number of results stored as the setting, each dialog's texts in its
// own context, and the panel's way of asking them: shown application-modal, answered through a callback,
// dropped with the asker.
#include "ControllersTreeBuildFixture.h"
#include "FakeTreePanelDialogs.h"

#include "controllerstree/CreationDialog.h"
#include "controllerstree/CreationDialogForm.h"
#include "controllerstree/DeleteDialog.h"
#include "controllerstree/DeleteDialogForm.h"
#include "controllerstree/TreePanelDialogs.h"
#include "controllerstree/UpdateDialog.h"
#include "controllerstree/UpdateDialogForm.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace namedialogstest {

namespace {

// The exact style sheet text of a refused name. It is compared as a string, so the spaces around
// the colon count too.
const QString kRed = QStringLiteral("background-color : red");

class NameDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        controllerstreetest::ensureApplication();
        dialog.setDefaultName(QStringLiteral("Line 3"), {QStringLiteral("Line 1"), QStringLiteral("Line 2")});
    }
    QLineEdit* field() const { return dialog.form()->lEdtName; }
    QPushButton* ok() const { return dialog.form()->pBtnOk; }

    CreationDialog dialog;
};

TEST_F(NameDialog, ProposalStandsWithOkFocusedAndEnterAccepts)
{
    dialog.show();
    // The focus widget is only known for the active window, so the test waits for activation
    // before it looks at the focus or sends keys there.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(field()->text(), QStringLiteral("Line 3"));
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), ok());
    EXPECT_TRUE(field()->styleSheet().isEmpty());
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // The key goes to whichever widget has the focus, here OK, as it would for a user who presses
    // Enter without touching the proposal.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getName(), QStringLiteral("Line 3"));
}

// Return typed in the name field takes the typed name, or does nothing while the name is refused: it never
// cancels the dialog (the first button after OK in the focus chain, Cancel, must not become the default).
TEST_F(NameDialog, ReturnInTheFieldAcceptsATypedNameOnly)
{
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"Plant 2", true}, {"Line 1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A dialog of its own for each case, because the accepted one has closed.
        CreationDialog asked;
        asked.setDefaultName(QStringLiteral("Line 3"), {QStringLiteral("Line 1"), QStringLiteral("Line 2")});
        asked.show();
        QApplication::setActiveWindow(&asked);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&asked));
        QLineEdit* name = asked.form()->lEdtName;
        // The click takes the focus from OK to the field; otherwise Return would only test the OK
        // button again.
        QTest::mouseClick(name, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), name);
        // With the proposal selected the typed text replaces it; without this the field would hold
        // both names.
        name->selectAll();
        QTest::keyClicks(name, QString::fromLatin1(c.typed));
        QSignalSpy accepted(&asked, &QDialog::accepted);
        QSignalSpy rejected(&asked, &QDialog::rejected);
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(accepted.count(), c.accepted ? 1 : 0);
        EXPECT_EQ(rejected.count(), 0);
        EXPECT_EQ(asked.isVisible(), !c.accepted);
        EXPECT_EQ(asked.getName(), QString::fromLatin1(c.typed));
    }
}

TEST_F(NameDialog, EmptyAndTakenNamesAreRefusedCaseSensitively)
{
    const struct Case {
        const char* typed;
        bool refused;
    } cases[] = {{"", true},       {"Line 1", true},   {"line 1", false},
                 {"Line 2", true}, {"Line 22", false}, {"New line", false}};
    for (const Case& c : cases) {
        field()->clear();
        QTest::keyClicks(field(), QLatin1String(c.typed));
        EXPECT_EQ(field()->text(), QLatin1String(c.typed));
        EXPECT_EQ(field()->styleSheet(), c.refused ? kRed : QString()) << c.typed;
        EXPECT_EQ(ok()->isEnabled(), !c.refused) << c.typed;
        EXPECT_EQ(dialog.getName(), QLatin1String(c.typed));
    }
}

TEST_F(NameDialog, ForbiddenCharactersAndTooLongNamesCannotBeEntered)
{
    for (const QChar forbidden : QStringLiteral("\\/:*?\"<>|&")) {
        field()->setText(QStringLiteral("Area"));
        // Puts the cursor behind "Area" without selecting it, so that the key is added to the text
        // instead of replacing it.
        field()->end(false);
        QTest::keyClicks(field(), QString(forbidden));
        EXPECT_EQ(field()->text(), QStringLiteral("Area")) << QString(forbidden).toStdString();
    }
    // A paste is judged by its last character.
    const struct Paste {
        const char* pasted;
        const char* result;
    } pastes[] = {{"A/B", "AreaA/B"}, {"AB/", "Area"}, {"A&B", "AreaA&B"}};
    // A refused paste is dropped whole, not just its bad character: "AB/" leaves "Area" and not
    // "AreaAB". "A/B" ends in an allowed character and goes in with its slash.
    for (const Paste& p : pastes) {
        field()->setText(QStringLiteral("Area"));
        field()->end(false);
        QApplication::clipboard()->setText(QLatin1String(p.pasted));
        field()->paste();
        EXPECT_EQ(field()->text(), QLatin1String(p.result)) << p.pasted;
    }
    // 99 characters leave room for one more: the "y" makes 100 and the "z" is dropped.
    field()->setText(QString(99, QLatin1Char('x')));
    field()->end(false);
    QTest::keyClicks(field(), QStringLiteral("yz"));
    EXPECT_EQ(field()->text(), QString(99, QLatin1Char('x')) + QLatin1Char('y'));
}

// An empty name counts as refused only in its effect on OK here: a dialog that has had no name yet
// shows no red, unlike a field the user has emptied.
TEST(NameDialogForm, EmptyProposalLeavesOkDisabledWithoutRed)
{
    controllerstreetest::ensureApplication();
    CreationDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CreationDialog"));
    EXPECT_EQ(dialog.size(), QSize(400, 85));
    EXPECT_FALSE(dialog.form()->pBtnOk->isEnabled());
    EXPECT_EQ(dialog.form()->lEdtName->maxLength(), 100);
    ASSERT_TRUE(dialog.form()->lEdtName->validator());
    const struct Case {
        const char* what;
        QString proposal;
        bool ok;
        QString style;
    } cases[] = {
        {"empty: not checked", QString(), false, QString()},
        {"taken: OK follows the check", QStringLiteral("Line 1"), false, kRed},
        {"free", QStringLiteral("Line 9"), true, QString()},
    };
    // All cases use the same dialog, so their order matters. The empty proposal meets a field that
    // has held no text yet, and the free name comes after the taken one to show that the red is
    // removed and OK enabled again.
    for (const Case& c : cases) {
        dialog.setDefaultName(c.proposal, {QStringLiteral("Line 1")});
        EXPECT_EQ(dialog.form()->pBtnOk->isEnabled(), c.ok) << c.what;
        EXPECT_EQ(dialog.form()->lEdtName->styleSheet(), c.style) << c.what;
    }
    // Cancel and closing give 0.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    dialog.form()->pBtnCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(rejected.count(), 1);
}

// Runs each way of answering on its own dialog, then checks on another that the height stays fixed
// while the width may change.
TEST(DeleteQuestion, AcceptedOnlyThroughOkAndKeepsItsHeight)
{
    controllerstreetest::ensureApplication();
    const struct Case {
        const char* what;
        std::function<void(DeleteDialog&)> answer;
        int result;
    } cases[] = {
        {"OK", [](DeleteDialog& d) { d.form()->pBtnOK->click(); }, QDialog::Accepted},
        {"Cancel", [](DeleteDialog& d) { d.form()->pBtnCancel->click(); }, QDialog::Rejected},
        {"closed", [](DeleteDialog& d) { d.close(); }, QDialog::Rejected},
        {"Escape", [](DeleteDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        DeleteDialog dialog;
        dialog.show();
        // A new dialog's result is already 0, the same as Rejected. With -1 in its place, the
        // check below passes only if the answer itself has set the result.
        dialog.setResult(-1);
        c.answer(dialog);
        EXPECT_EQ(dialog.result(), c.result) << c.what;
        EXPECT_FALSE(dialog.isVisible()) << c.what;
    }
    DeleteDialog dialog;
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Asked for 700 by 300 the dialog becomes 700 by 80: the width is taken, the height is not.
    // The smaller size after it must not go below 80 either, and there only the height is
    // compared.
    dialog.resize(700, 300);
    EXPECT_EQ(dialog.size(), QSize(700, 80));
    dialog.resize(200, 10);
    EXPECT_EQ(dialog.height(), 80);
}

class NumberQuestion : public ::testing::Test {
protected:
    void SetUp() override { controllerstreetest::ensureApplication(); }
    // Reads the number from the database by SQL, apart from getNumberToRetrieve(), so a test can
    // tell what is stored from what the loaded settings hold.
    static QVariantList stored(const apptest::LoadedSettings& settings)
    {
        return settings.select(QStringLiteral("SELECT soft_nbResults FROM SoftParameters"));
    }
};

// Stored numbers outside 1 to 1000000 are shown as the nearest limit. 4294967295 is the largest
// unsigned 32-bit value; turned into a signed int before the limits apply it would become -1 and
// show 1 instead of 1000000.
TEST_F(NumberQuestion, ShowsTheSettingWithinItsRange)
{
    const struct Case {
        const char* stored;
        int shown;
    } cases[] = {{"250", 250}, {"0", 1}, {"1000000", 1000000}, {"1000001", 1000000}, {"4294967295", 1000000}};
    for (const Case& c : cases) {
        // The settings must be loaded before the dialog is made, since the box already has its
        // value without the dialog being shown.
        apptest::LoadedSettings settings(
            {QStringLiteral("UPDATE SoftParameters SET soft_nbResults = %1").arg(QLatin1String(c.stored))});
        UpdateDialog dialog;
        EXPECT_EQ(dialog.form()->spBxNumberToLoad->value(), c.shown) << c.stored;
    }
    apptest::LoadedSettings settings;
    UpdateDialog dialog;
    QSpinBox* box = dialog.form()->spBxNumberToLoad;
    EXPECT_EQ(box->minimum(), 1);
    EXPECT_EQ(box->maximum(), 1000000);
    box->setValue(0);
    EXPECT_EQ(box->value(), 1);
    box->setValue(2000000);
    EXPECT_EQ(box->value(), 1000000);
    for (QSpinBox* any : dialog.findChildren<QSpinBox*>())
        EXPECT_EQ(any->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.size(), QSize(354, 85));
}

// The settings start at 40 and the file is set to 3 before each answer. Cancel leaves 40 in the
// settings and 3 in the file; the first OK puts 75 in both. The last case enters the 75 the
// settings already hold, and the file must still go from 3 to 75, so OK may not skip the write for
// an equal number. It relies on the case before it.
TEST_F(NumberQuestion, OkStoresTheNumberEvenUnchangedCancelStoresNothing)
{
    apptest::LoadedSettings settings({QStringLiteral("UPDATE SoftParameters SET soft_nbResults = 40")});
    const struct Case {
        const char* what;
        int typed;
        bool ok;
        uint setting;
    } cases[] = {{"cancelled", 75, false, 40}, {"changed", 75, true, 75}, {"unchanged", 75, true, 75}};
    for (const Case& c : cases) {
        UpdateDialog dialog;
        dialog.form()->spBxNumberToLoad->setValue(c.typed);
        // Behind the settings' back: an OK writes the file again, a Cancel leaves it.
        apptest::runSql(settings.file(), {QStringLiteral("UPDATE SoftParameters SET soft_nbResults = 3")});
        dialog.show();
        (c.ok ? dialog.form()->pBtnOK : dialog.form()->pBtnCancel)->click();
        EXPECT_EQ(dialog.result(), c.ok ? QDialog::Accepted : QDialog::Rejected) << c.what;
        EXPECT_EQ(settings->getNumberToRetrieve(), c.setting) << c.what;
        EXPECT_EQ(stored(settings), QVariantList{c.ok ? c.typed : 3}) << c.what;
        // Brings the file back in line with the settings for the next case; after a Cancel it
        // would still hold 3.
        apptest::runSql(settings.file(),
                        {QStringLiteral("UPDATE SoftParameters SET soft_nbResults = %1").arg(c.setting)});
    }
}

TEST(DialogTexts, EachDialogInItsOwnContext)
{
    controllerstreetest::ensureApplication();
#ifndef KELVO_APP_QM
    GTEST_SKIP() << "no compiled English translation";
#else
    // The dialogs are made before the translator is installed, so the test also covers their
    // change of language while they exist.
    CreationDialog creation;
    DeleteDialog deletion;
    apptest::LoadedSettings settings;
    UpdateDialog update;
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
    // Delivers any language change still waiting in the event queue, as no event loop runs here.
    // It must come before the table below, which copies the texts as it is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const struct Case {
        QString shown;
        const char* english;
    } cases[] = {
        {creation.form()->pBtnOk->text(), "OK"},
        {creation.form()->pBtnCancel->text(), "Cancel"},
        {deletion.windowTitle(), "Deletion"},
        {deletion.form()->lblDescription->text(), "Do you want to delete the selected item?"},
        {deletion.form()->pBtnOK->text(), "OK"},
        {deletion.form()->pBtnCancel->text(), "Cancel"},
        {update.windowTitle(), "Update the last results"},
        {update.form()->lblResultNumber->text(), "Number of results"},
        {update.form()->pBtnOK->text(), "OK"},
        {update.form()->pBtnCancel->text(), "Cancel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, QLatin1String(c.english));
    // The application is shared with the tests that follow, which expect the texts without this
    // translation.
    QCoreApplication::removeTranslator(&english);
    // The style sheet's markers.
    EXPECT_EQ(deletion.form()->lblDescription->property("lblType").toString(), QStringLiteral("dialogLabel"));
    for (QPushButton* button :
         {deletion.form()->pBtnOK, deletion.form()->pBtnCancel, update.form()->pBtnOK, update.form()->pBtnCancel})
        EXPECT_EQ(button->property("pBtnType").toString(), QStringLiteral("DialogButton"));
#endif
}

// The panel's asks: each opens its dialog and returns at once; the callback runs only after OK.
class PanelAsks : public ::testing::Test {
protected:
    void SetUp() override { controllerstreetest::ensureApplication(); }

    // One way to ask: open starts it with the given asker, okButton is the object name of its OK
    // button, and told is what its callback adds to the list after OK. The name dialog spells the
    // button pBtnOk and the others pBtnOK, and the lookup by name is case-sensitive.
    struct Ask {
        const char* what;
        std::function<void(TreePanelDialogs&, QWidget*, QStringList&)> open;
        const char* okButton;
        const char* told;
    };
    // The three asks; an accepted one appends what it was told to the list.
    static QList<Ask> asks()
    {
        return {
            {"new name",
             [](TreePanelDialogs& dialogs, QWidget* parent, QStringList& told) {
                 dialogs.askNewName(parent, QStringLiteral("Factory"), QStringLiteral("Factory 2"),
                                    {QStringLiteral("Factory")}, [&told](QString name) { told << name; });
             },
             "pBtnOk", "Factory 2"},
            {"deletion",
             [](TreePanelDialogs& dialogs, QWidget* parent, QStringList& told) {
                 dialogs.confirmDelete(parent, [&told]() { told << QStringLiteral("deleted"); });
             },
             "pBtnOK", "deleted"},
            {"number of results",
             [](TreePanelDialogs& dialogs, QWidget* parent, QStringList& told) {
                 // Stored before the callback runs.
                 dialogs.askNumberToRetrieve(
                     parent, [&told]() { told << QString::number(Settings::getInstance()->getNumberToRetrieve()); });
             },
             "pBtnOK", "1"},
        };
    }
    // A dialog that deletes itself on closing does so through a deferred delete, which waits for
    // an event loop. None runs in these tests, so the deletion is delivered by hand.
    static void dropDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Goes through the three asks with three endings each: OK, Cancel, and the asker destroyed while
// the dialog is open. Only OK may reach the callback, and after every ending the dialog must be
// gone.
TEST_F(PanelAsks, AnsweredThroughCallbacksWithoutAnEventLoopOfTheirOwn)
{
    // With 0 stored the box shows its minimum, 1, so an OK without typing stores 1. That is the
    // "1" the third ask is told, and the number found in the database at the end.
    apptest::LoadedSettings settings({QStringLiteral("UPDATE SoftParameters SET soft_nbResults = 0")});
    enum Answer { Ok, Cancel, AskerGone };
    for (const Ask& ask : asks()) {
        for (Answer answer : {Ok, Cancel, AskerGone}) {
            TreePanelDialogs dialogs;
            // Held by pointer so that the asker can be destroyed while its dialog is open. The
            // dialog has no parent, so it is not deleted along with the asker by Qt's ownership;
            // the panel's dialogs have to drop it themselves.
            auto asker = std::make_unique<QWidget>();
            QStringList told;
            ask.open(dialogs, asker.get(), told);
            // Back at once, the dialog open: no parent, modal, deleted when it closes.
            QPointer<QDialog> dialog = dialogs.openDialog();
            ASSERT_TRUE(dialog) << ask.what;
            EXPECT_TRUE(dialog->isVisible()) << ask.what;
            EXPECT_EQ(dialog->parent(), nullptr) << ask.what;
            EXPECT_TRUE(dialog->isModal()) << ask.what;
            EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose)) << ask.what;
            EXPECT_TRUE(told.isEmpty()) << ask.what;
            if (answer == Ok)
                dialog->findChild<QPushButton*>(QLatin1String(ask.okButton))->click();
            else if (answer == Cancel)
                dialog->findChild<QPushButton*>(QStringLiteral("pBtnCancel"))->click();
            else
                asker.reset();
            // Compared before any events are delivered, so the callback must have run within the
            // click itself.
            EXPECT_EQ(told, answer == Ok ? QStringList{QLatin1String(ask.told)} : QStringList()) << ask.what;
            dropDeleted();
            // The guarded pointer is null only once the dialog is really destroyed; a dialog
            // merely hidden would fail here.
            EXPECT_FALSE(dialog) << ask.what << " " << answer;
            EXPECT_FALSE(dialogs.openDialog()) << ask.what;
        }
    }
    EXPECT_EQ(settings.select(QStringLiteral("SELECT soft_nbResults FROM SoftParameters")), QVariantList{1});
}

TEST_F(PanelAsks, NewNameDialogShowsTheTitleProposalAndTakenNames)
{
    TreePanelDialogs dialogs;
    QWidget asker;
    QStringList told;
    // "Area 4b" begins with the proposal "Area 4" but does not make it taken.
    dialogs.askNewName(&asker, QStringLiteral("Working area"), QStringLiteral("Area 4"),
                       {QStringLiteral("Area 1"), QStringLiteral("Area 4b")}, [&told](QString name) { told << name; });
    auto* dialog = qobject_cast<CreationDialog*>(dialogs.openDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Working area"));
    EXPECT_EQ(dialog->getName(), QStringLiteral("Area 4"));
    dialog->form()->lEdtName->setText(QStringLiteral("Area 1"));
    EXPECT_FALSE(dialog->form()->pBtnOk->isEnabled());
    // Setting a free name must enable OK again: a click on a disabled button does nothing, and the
    // list would stay empty.
    dialog->form()->lEdtName->setText(QStringLiteral("Area 5"));
    dialog->form()->pBtnOk->click();
    EXPECT_EQ(told, QStringList{QStringLiteral("Area 5")});
    dropDeleted();
}

// The panel's tests answer through the fake: at once, by the script, keeping the real asks' rules (nothing on
// Cancel, the number stored before the callback).
TEST_F(PanelAsks, ScriptedFakeAnswersLikeTheDialogs)
{
    // The fake stores its numbers in the settings too, so they must be loaded before it is asked.
    apptest::LoadedSettings settings;
    apptest::FakeTreePanelDialogs fake;
    // The asks go through the base class, so they reach the fake only by its overrides.
    TreePanelDialogs& dialogs = fake;
    fake.names = QStringList{QStringLiteral("Line 7"), QString()};
    fake.deletions = {false, true};
    fake.numbers = {0, 30};
    QWidget asker;
    QStringList told;
    for (int round = 0; round < 3; ++round) {
        dialogs.askNewName(&asker, QStringLiteral("Assembly line"), QStringLiteral("Line 3"),
                           {QStringLiteral("Line 1")}, [&told](QString name) { told << name; });
        dialogs.confirmDelete(&asker, [&told] { told << QStringLiteral("deleted"); });
        dialogs.askNumberToRetrieve(
            &asker, [&told] { told << QString::number(Settings::getInstance()->getNumberToRetrieve()); });
    }
    EXPECT_EQ(told, (QStringList{"Line 7", "deleted", "30"}));
    // Cancelled and unscripted asks are recorded as well: three rounds of three make nine.
    ASSERT_EQ(fake.asks.size(), 9);
    EXPECT_EQ(fake.kinds().mid(0, 3), (QList<apptest::FakeTreePanelDialogs::Kind>{
                                          apptest::FakeTreePanelDialogs::NewName, apptest::FakeTreePanelDialogs::Delete,
                                          apptest::FakeTreePanelDialogs::NumberToRetrieve}));
    EXPECT_EQ(fake.asks.at(0).parent, &asker);
    EXPECT_EQ(fake.asks.at(0).title, QStringLiteral("Assembly line"));
    EXPECT_EQ(fake.asks.at(0).proposal, QStringLiteral("Line 3"));
    EXPECT_EQ(fake.asks.at(0).taken, QStringList{QStringLiteral("Line 1")});
    // The fake answers without opening a dialog, so there is none to report.
    EXPECT_FALSE(dialogs.openDialog());
}

} // namespace

} // namespace namedialogstest
