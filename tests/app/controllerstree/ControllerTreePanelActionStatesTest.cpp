// The controllers tree panel's action states on made results files of several shapes (no working area, one, two
// and four controllers, an archive), and that the panel runs no statement on the GUI thread for them: neither
// when it refreshes after another file was loaded, nor when a new panel builds its tree, nor when a panel copies
// another one's tree. The counts come with the tree built on its worker, the file's type was read where the file
// was loaded. The panel's own edits (a working area added, a controller deleted) move the states with them.
#include "ControllerTreePanelFixture.h"
#include "FakeTreePanelDialogs.h"
#include "GuiThreadStatements.h"

#include <QStringList>

namespace controllerstreetest {

namespace {

// Every connection of the program is traced from before the first one is opened.
class GuiThreadTrace : public ::testing::Environment {
public:
    void SetUp() override { apptest::GuiThreadStatements::install(); }
};
::testing::Environment* const kGuiThreadTrace = ::testing::AddGlobalTestEnvironment(new GuiThreadTrace());

// The actions whose states depend on the file and the selection.
const char* const kFileDependentActions[] = {"actionAddFactory",
                                             "actionAddAssemblyLine",
                                             "actionAddWorkingArea",
                                             "actionDelete",
                                             "actionUpdate",
                                             "actionInformation",
                                             "actionScan",
                                             "actionAddController",
                                             "actionAddTamsel",
                                             "actionControllerFromKelvo3DB",
                                             "actionAlphabeticalSort"};

const QStringList kPlacingActions{"actionScan", "actionAddController", "actionAddTamsel",
                                  "actionControllerFromKelvo3DB"};

QString keepingControllers(int count)
{
    return QStringLiteral("DELETE FROM Controllers_table WHERE rowid NOT IN "
                          "(SELECT rowid FROM Controllers_table ORDER BY rowid LIMIT %1)")
        .arg(count);
}

const QStringList kWithoutWorkingAreas{QStringLiteral("DELETE FROM Controllers_table"),
                                       QStringLiteral("DELETE FROM WorkingArea_table")};

class PanelActionStates : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        m_made = file();
    }
    // A copy of the made file beside it, changed by the statements.
    QString shapedCopy(const QString& name, const QStringList& statements)
    {
        const QString path = m_folder.file(name + QStringLiteral(".db"));
        apptest::runSql(m_made, {QStringLiteral("VACUUM INTO '%1'").arg(path)});
        apptest::runSql(path, statements);
        return path;
    }
    static QStringList enabled(ControllerTreePanel* panel)
    {
        QStringList names;
        for (const char* name : kFileDependentActions)
            if (panel->action(QLatin1String(name))->isEnabled())
                names << QLatin1String(name);
        return names;
    }
    // The statements run on the GUI thread since the last call, with their texts for a failure's message.
    static QString guiStatements()
    {
        QStringList texts;
        const int count = apptest::GuiThreadStatements::take(&texts);
        return count == 0 ? QString() : QString::number(count) + QLatin1String(": ") + texts.join(QLatin1String(" | "));
    }
    // Waits for the end of the rebuild that step starts in panel.
    static bool rebuilt(ControllerTreePanel* panel, const std::function<void()>& step)
    {
        QSignalSpy stopped(panel, &ControllerTreePanel::stopLoadingWheel);
        step();
        return !stopped.isEmpty() || stopped.wait(20000);
    }

    QString m_made;
};

TEST_F(PanelActionStates, FollowTheLoadedFileWithoutAStatementOnTheGuiThread)
{
    struct Case {
        const char* name;
        QStringList statements;
        QStringList enabled; // with nothing selected
    };
    const Case cases[] = {
        {"four controllers",
         {},
         QStringList{"actionAddFactory"} + kPlacingActions + QStringList{"actionAlphabeticalSort"}},
        {"no working area", kWithoutWorkingAreas, {"actionAddFactory"}},
        {"one controller", {keepingControllers(1)}, QStringList{"actionAddFactory"} + kPlacingActions},
        {"two controllers",
         {keepingControllers(2)},
         QStringList{"actionAddFactory"} + kPlacingActions + QStringList{"actionAlphabeticalSort"}},
        {"an archive",
         {QStringLiteral("UPDATE InfoBase_table SET info_value='Archive' WHERE info_name='BaseType'")},
         {"actionControllerFromKelvo3DB", "actionAlphabeticalSort"}},
    };
    ControllerTreePanel* shown = loadedPanel();
    shown->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = shapedCopy(QLatin1String(c.name), c.statements);
        guiStatements();
        // As the user's opening of a file does: the loading thread loads it and tells the panels.
        ASSERT_TRUE(rebuilt(shown, [&path] { Datas::getInstance()->loadUserDataBaseInBackground(path); }));
        ASSERT_EQ(Datas::getInstance()->getDatabaseLocation(), path);
        EXPECT_EQ(enabled(shown), c.enabled);
        EXPECT_EQ(guiStatements(), QString()) << "the refresh";

        ControllerTreePanel* opened = loadedPanel();
        EXPECT_EQ(enabled(opened), c.enabled);
        EXPECT_EQ(guiStatements(), QString()) << "a new panel's build";

        ControllerTreePanel* copy = newPanel();
        copy->setSourceTree(opened->getControllersTree());
        EXPECT_EQ(enabled(copy), c.enabled);
        EXPECT_EQ(guiStatements(), QString()) << "a copy of the tree";
    }
}

TEST_F(PanelActionStates, FollowThePanelsOwnEdits)
{
    apptest::FakeTreePanelDialogs dialogs;
    // A working area added under a line of a file without any: controllers can be placed from now on.
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(shapedCopy(QStringLiteral("no areas"), kWithoutWorkingAreas)));
    ControllerTreePanel* panel = loadedPanel();
    panel->setDialogs(&dialogs);
    EXPECT_EQ(enabled(panel), QStringList{"actionAddFactory"});
    panel->onTreeItemSelect(firstOfKind(panel, ItemAssemblyLine));
    dialogs.names = QStringList{QStringLiteral("New area")};
    panel->onAddStation();
    ASSERT_TRUE(firstOfKind(panel, ItemWorkingArea).isValid());
    for (const QString& name : kPlacingActions)
        EXPECT_TRUE(panel->action(name)->isEnabled()) << name.toStdString();

    // One of two controllers deleted: nothing to sort once the tree is built again.
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(shapedCopy(QStringLiteral("two"), {keepingControllers(2)})));
    panel = loadedPanel();
    panel->show();
    panel->setDialogs(&dialogs);
    // As the result window does: the end of the deletion rebuilds the panel.
    QObject::connect(panel, &ControllerTreePanel::sg_modelChangeFromDeletion, panel,
                     &ControllerTreePanel::onModelChangeFromDeletion);
    EXPECT_TRUE(panel->ui()->actionAlphabeticalSort->isEnabled());
    panel->onTreeItemSelect(firstOfKind(panel, ItemController));
    dialogs.deletions = QList<bool>{true};
    ASSERT_TRUE(rebuilt(panel, [panel] { panel->onDeleteCurrentItem(); }));
    EXPECT_EQ(columnOnFile(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt(), 1);
    EXPECT_FALSE(panel->ui()->actionAlphabeticalSort->isEnabled());
}

} // namespace

} // namespace controllerstreetest
