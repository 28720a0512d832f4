// The controller information dialog on a real X display with a window manager, in English: this test program
// runs itself again on an X server of its own with openbox, where the child shows a controller whose new address
// was just saved, then a refused address, then a factory's comments, and saves a screenshot of the whole screen
// at each step into the build tree's artifacts.
#include "DatabaseCommandsFixture.h"
#include "DesktopSession.h"
#include "ShellTestSupport.h"

#include "controllerstree/ControllerInfoDialog.h"
#include "controllerstree/ControllerInfoDialogForm.h"
#include "database/Datas.h"
#include "resultmodels/FilteredTreeItem.h"
#include "widgets/myLabelDisplayInfo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace controllerinfoondisplaytest {

namespace {

const char* const kShotsVariable = "KELVO_INFO_DIALOG_SHOTS";
const QStringList kShots{"information-controller-saved.png", "information-address-refused.png",
                         "information-factory-comments.png"};

// The whole screen into the shots' folder once window is drawn on it.
bool saveScreen(const QString& name, QWidget* window)
{
    const QImage shot = XvfbTest::drawnScreen(window);
    return !shot.isNull() && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + name);
}

FilteredTreeItem* item(FilteredTreeItem* parent, const QHash<QString, QVariant>& data)
{
    auto* made = new FilteredTreeItem(parent);
    made->m_itemData = data;
    return made;
}

// Runs only as the child that the test below starts on its display.
class InfoDialogOnDisplayChild : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by InfoDialogOnDisplay on an X display of its own";
        DatabaseCommandsFixture::SetUp();
    }
    void TearDown() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            return;
        ControllerInfoDialog::deleteInstance();
        DatabaseCommandsFixture::TearDown();
    }
};

TEST_F(InfoDialogOnDisplayChild, ControllerAndFactoryPages)
{
    shelltest::EnglishTranslation english;
    apptest::runSql(Datas::getInstance()->getDatabaseLocation(),
                    {"INSERT INTO Factory_table (fact_name, fact_description) VALUES ('Plant North', '')",
                     "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                     "ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) VALUES (1, "
                     "'Plant North', 'Line 2', 'Cell 4', 'AA:BB:CC:DD:EE:01', 'SN-0042', 'Press 1', '10.0.0.5', 7)"});
    FilteredTreeItem root;
    FilteredTreeItem* factory = item(&root, {{"ItemType", 1}, {"fact_name", "Plant North"}, {"description", ""}});
    FilteredTreeItem* controller = item(factory, {{"ItemType", 4},
                                                  {"Name", "Press 1"},
                                                  {"ctrl_type", 7},
                                                  {"ctrl_factory", "Plant North"},
                                                  {"ctrl_assemblyLine", "Line 2"},
                                                  {"ctrl_workingArea", "Cell 4"},
                                                  {"IP_Address", "10.0.0.5"},
                                                  {"ctrl_softVers", "3.2.1"},
                                                  {"Serial_Number", "SN-0042"},
                                                  {"MAC_Address", "AA:BB:CC:DD:EE:01"},
                                                  {"Controller_Identifier", 1}});
    item(controller, {{"ItemType", 5}, {"TU_Name", "Left spindle"}});
    item(controller, {{"ItemType", 5}, {"TU_Name", "Right spindle"}});

    ControllerInfoDialog* dialog = ControllerInfoDialog::getInstance();
    ControllerInfoDialogForm* ui = dialog->form();
    dialog->move(80, 80);
    dialog->showItemInfo(controller);
    ASSERT_TRUE(XvfbTest::exposed(dialog));
    ui->lEdtIPAddress->selectAll();
    QTest::keyClicks(ui->lEdtIPAddress, "10.0.0.9:8443");
    QTest::keyClick(ui->lEdtIPAddress, Qt::Key_Return);
    EXPECT_EQ(ui->lblSaveInfo->text(), QStringLiteral("Successfully saved"));
    EXPECT_EQ(
        apptest::selectColumn(Datas::getInstance()->getDatabaseLocation(), "SELECT ctrl_IP FROM Controllers_table")
            .value(0)
            .toString(),
        QStringLiteral("10.0.0.9:8443"));
    EXPECT_TRUE(saveScreen(kShots.at(0), dialog));

    ui->lEdtIPAddress->selectAll();
    QTest::keyClicks(ui->lEdtIPAddress, "10.0.0.");
    EXPECT_TRUE(ui->lblSaveInfo->text().startsWith(QStringLiteral("Not a controller address")));
    EXPECT_TRUE(saveScreen(kShots.at(1), dialog));
    dialog->onReset();
    dialog->reject();

    dialog->showItemInfo(factory);
    ASSERT_TRUE(XvfbTest::exposed(dialog));
    ui->tEdtFactoryComments->setPlainText("Night shift: <b>check</b> torque\nSecond line");
    EXPECT_TRUE(saveScreen(kShots.at(2), dialog));
    dialog->reject();
    EXPECT_EQ(
        apptest::selectColumn(Datas::getInstance()->getDatabaseLocation(), "SELECT fact_description FROM Factory_table")
            .value(0)
            .toString(),
        QStringLiteral("Night shift: <b>check</b> torque\nSecond line"));
}

TEST(InfoDialogOnDisplay, ControllerAndFactoryPagesInEnglish)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("InfoDialogOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), kShots, 120000);
    for (int i = 0; i < kShots.size(); ++i) {
        EXPECT_FALSE(shots.at(i).isNull()) << kShots.at(i).toStdString();
        EXPECT_TRUE(XvfbTest::hasColours(shots.at(i), 16, 9)) << kShots.at(i).toStdString();
    }
}

} // namespace

} // namespace controllerinfoondisplaytest
