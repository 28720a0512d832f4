// The controller information dialog on a real results database: the page, title, location rows and fields each
// kind of tree item fills; a controller's address saved on Return or on closing, refused visibly when it is no
// controller address or when no row holds the controller; the places' comments written as plain text on closing.
// The writes are read back through a connection of their own.
#include "DatasFixture.h"
#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"
#include "RecordingAsker.h"

#include "controllerstree/ControllerInfoDialog.h"
#include "controllerstree/ControllerInfoDialogForm.h"
#include "controllerstree/ControllersTree.h"
#include "widgets/HeldEditRetry.h"
#include "resultmodels/FilteredTreeItem.h"
#include "settings/Settings.h"
#include "widgets/AppContext.h"
#include "widgets/myLabelDisplayInfo.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace controllerinfodialogtest {

namespace {

// The widgets of this program need an application object of the widgets kind (offscreen), made before the
// first test; a test program whose other tests make none finds it made here.
class WidgetsApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "kelvo_controllerstree_tests";
            static char* argv[] = {name, nullptr};
            static QApplication* app = new QApplication(argc, argv);
            (void)app;
        }
    }
};
const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new WidgetsApplication);

QString tr(const char* key)
{
    return ControllerInfoDialog::tr(key);
}

FilteredTreeItem* item(FilteredTreeItem* parent, const QHash<QString, QVariant>& data)
{
    auto* made = new FilteredTreeItem(parent);
    made->m_itemData = data;
    return made;
}

// A factory F, its assembly line L and working area W holding a controller (type 7) with three tightening units;
// the first unit, unnamed, has a tools folder (a spindle and a tool) and a PSets folder (a PSet and a stored PSet).
struct Tree {
    std::unique_ptr<FilteredTreeItem> root{new FilteredTreeItem};
    FilteredTreeItem *factory, *line, *area, *controller, *unit, *namedUnit, *tools, *spindle, *tool, *psets, *pset,
        *psetVersion;

    Tree()
    {
        const QHash<QString, QVariant> place{
            {"ctrl_factory", "F"}, {"ctrl_assemblyLine", "L"}, {"ctrl_workingArea", "W"}};
        auto with = [&place](QHash<QString, QVariant> data) {
            for (auto it = place.begin(); it != place.end(); ++it)
                data.insert(it.key(), it.value());
            return data;
        };
        factory = item(root.get(), {{"ItemType", 1}, {"fact_name", "F"}, {"description", "<b>first</b>"}});
        line = item(factory, {{"ItemType", 2}, {"AssemblyLineName", "L"}, {"as_factory", "F"}, {"description", ""}});
        area = item(line, {{"ItemType", 3}, {"wka_name", "W"}, {"wka_factory", "F"}, {"wka_assemblyLine", "L"}});
        controller = item(area, with({{"ItemType", 4},
                                      {"Name", "Press 1"},
                                      {"ctrl_type", 7},
                                      {"IP_Address", "10.0.0.5"},
                                      {"ctrl_softVers", "3.2.1"},
                                      {"Serial_Number", "SN-1"},
                                      {"MAC_Address", "AA:BB:CC:DD:EE:01"},
                                      {"Controller_Identifier", 1}}));
        const QHash<QString, QVariant> unitData = with(
            {{"ItemType", 5}, {"TU_Name", "U"}, {"TU_ID_inController", 0}, {"Controller_Identifier", 1}});
        unit = item(controller, unitData);
        namedUnit = item(controller, with({{"ItemType", 5}, {"TU_Name", "Up"}, {"TU_ID_inController", 1}}));
        item(controller, with({{"ItemType", 5}, {"TU_ID_inController", 2}}));
        QHash<QString, QVariant> folder = unitData;
        folder.insert("ItemType", 7);
        tools = item(unit, folder);
        spindle = item(tools, with({{"ItemType", 6}, {"spindleID", 0}}));
        tool = item(tools, with({{"ItemType", 8},
                                 {"spindleID", 1},
                                 {"spindleSerial", "T-9"},
                                 {"toolModel", "EC-40"},
                                 {"userComment", "left arm"}}));
        folder.insert("ItemType", 9);
        psets = item(unit, folder);
        pset = item(psets, with({{"ItemType", 10}, {"psetID", 5}}));
        psetVersion = item(pset, with({{"ItemType", 11},
                                       {"psetID", 5},
                                       {"psetVers", 2},
                                       {"psetName", "P"},
                                       {"psetDate", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))},
                                       {"psetNbStep", 3}}));
    }
};

class InfoDialog : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        sql({"INSERT INTO Factory_table (fact_name, fact_description) VALUES ('F', 'old')",
             "INSERT INTO AssemblyLine_table (as_factory, as_name, as_description) VALUES ('F', 'L', 'old')",
             "INSERT INTO WorkingArea_table (wka_factory, wka_assemblyLine, wka_name, wka_description) "
             "VALUES ('F', 'L', 'W', 'old')",
             "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
             "ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) "
             "VALUES (1, 'F', 'L', 'W', 'AA:BB:CC:DD:EE:01', 'SN-1', 'Press 1', '10.0.0.5', 7)"});
        AppContext::setUserAsker(&asked);
        dialog = ControllerInfoDialog::getInstance();
        ui = dialog->form();
    }
    void TearDown() override
    {
        // The boxes a test left to be shown later are shown here, not in the next test.
        AppContext::setUserAsker(&asked);
        QCoreApplication::sendPostedEvents();
        AppContext::setUserAsker(nullptr);
        ControllerInfoDialog::deleteInstance();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }

    QString field(const char* name) const
    {
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_TRUE(edit) << name;
        return edit ? edit->text() : QString();
    }
    QString stored(const QString& statement) const { return column(statement).value(0).toString(); }
    QString storedIP() const { return stored("SELECT ctrl_IP FROM Controllers_table WHERE ctrl_uniqueIdentifier = 1"); }
    // Types the text over the field's content, as the user does.
    void type(const QString& text) const
    {
        ui->lEdtIPAddress->selectAll();
        QTest::keyClicks(ui->lEdtIPAddress, text);
    }
    QString saveMessage() const { return ui->lblSaveInfo->isHidden() ? QString() : ui->lblSaveInfo->text(); }

    // The box of an edit the file refused.
    static QString editFailed()
    {
        return HeldEditRetry::text(HeldEditRetry::kEdit.title) + QStringLiteral(": ")
               + HeldEditRetry::text(HeldEditRetry::kEdit.failed);
    }
    // The critical boxes told since the last call, once the boxes asked for later were shown.
    QStringList criticalsTold()
    {
        QCoreApplication::sendPostedEvents();
        const QStringList told = asked.criticals;
        asked.criticals.clear();
        return told;
    }

    RecordingAsker asked;
    Tree tree;
    ControllerInfoDialog* dialog = nullptr;
    ControllerInfoDialogForm* ui = nullptr;
};

TEST_F(InfoDialog, EachKindOfItemFillsItsPageTitleAndLocationRows)
{
    // Before anything is shown: the tool page and the form's own title.
    EXPECT_EQ(ui->stackedWidget->currentIndex(), ControllerInfoDialogForm::PageTool);
    EXPECT_EQ(ui->lblTitle->text(), QStringLiteral("TextLabel"));
    const QString unitOne = tr("DCT_MOT_TIGHTENING_UNIT") + QStringLiteral(" 1");
    const struct Case {
        FilteredTreeItem* item;
        int page;
        QString title;
        const char* rows; // factory, assembly line, working area, controller: 1 shown
        QString controllerRow;
        QList<QPair<const char*, QString>> fields;
    } cases[] = {
        {tree.factory, 0, "F", "0000", {}, {}},
        {tree.line, 1, "L", "1000", {}, {{"lEdtFactory", "F"}}},
        {tree.area, 2, "W", "1100", {}, {{"lEdtFactory", "F"}, {"lEdtAssemblyLine", "L"}}},
        {tree.controller,
         3,
         "Press 1",
         "1110",
         {},
         {{"lEdtStation", "W"},
          {"lEdtIPAddress", "10.0.0.5"},
          {"lEdtControllerSoftVers", "3.2.1"},
          {"lEdtControllerSerial", "SN-1"},
          {"lEdtControllerMAC", "AA:BB:CC:DD:EE:01"},
          {"lEdtControllerNbTU", "3"}}},
        // A name of one character gives the unit's number counted from 1; one of two is kept.
        {tree.unit, 4, unitOne, "1111", "Press 1", {{"lEdtTUName", unitOne}, {"lEdtTUID", "1"}}},
        {tree.namedUnit, 4, "Up", "1111", "Press 1", {{"lEdtTUName", "Up"}, {"lEdtTUID", "2"}}},
        // A folder's parent is its unit, which has no controller name.
        {tree.tools, 4, unitOne, "1111", "", {{"lEdtTUName", unitOne}, {"lEdtTUID", "1"}}},
        {tree.psets, 4, unitOne, "1111", "", {{"lEdtTUID", "1"}}},
        {tree.spindle,
         5,
         tr("DCT_MOT_TOOL"),
         "1111",
         "Press 1",
         {{"lEdtTUName_Spindle", unitOne}, {"lEdtTUID_Spindle", "1"}, {"lEdtSpindle", "1"}}},
        {tree.tool,
         6,
         tr("DCT_MOT_TOOL"),
         "1111",
         "Press 1",
         {{"lEdtTUName_Tool", unitOne},
          {"lEdtTUID_Tool", "1"},
          {"lEdtSpindle_Tool", "2"},
          {"lEdtSpindleSerial", "T-9"},
          {"lEdtToolModel", "EC-40"},
          {"lEdtToolComment", "left arm"}}},
        {tree.pset,
         7,
         tr("DCT_MOT_PARAMETER_SET"),
         "1111",
         "Press 1",
         {{"lEdtTUName_Pset", unitOne}, {"lEdtTUID_Pset", "1"}, {"lEdtPsetID", "5"}}},
        {tree.psetVersion,
         8,
         tr("DCT_MOT_PARAMETER_SET"),
         "1111",
         "Press 1",
         {{"lEdtTUID_PsetGUID", "1"},
          {"lEdtPsetID_GUID", "5"},
          {"lEdtPsetVers", "2"},
          {"ledtPsetName", tr("DCT_MOT_PSET") + QStringLiteral(" 5")},
          {"lEdtNbStep", "3"},
          {"lEdtPsetDate",
           QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toString(Settings::getInstance()->getDateTimeFormat())}}},
    };
    for (const Case& c : cases) {
        const QString kind = c.item->data("ItemType").toString();
        dialog->showItemInfo(c.item);
        EXPECT_TRUE(dialog->isVisible()) << kind.toStdString();
        EXPECT_EQ(dialog->currentItem(), c.item);
        EXPECT_EQ(ui->stackedWidget->currentIndex(), c.page) << kind.toStdString();
        EXPECT_EQ(ui->lblTitle->text(), c.title) << kind.toStdString();
        EXPECT_FALSE(ui->lblIcon->pixmap(Qt::ReturnByValue).isNull()) << kind.toStdString();
        const QWidget* rows[] = {ui->lEdtFactory, ui->lEdtAssemblyLine, ui->lEdtStation, ui->lEdtControllerName};
        const QLabel* labels[] = {ui->lblFactory, ui->lblAssemblyLine, ui->lblStation, ui->lblControllerName};
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(!rows[row]->isHidden(), c.rows[row] == '1') << kind.toStdString() << " row " << row;
            EXPECT_EQ(!labels[row]->isHidden(), c.rows[row] == '1') << kind.toStdString() << " row " << row;
        }
        EXPECT_EQ(ui->groupBox_2->isHidden(), QByteArray(c.rows) == "0000") << kind.toStdString();
        if (c.rows[3] == '1') {
            EXPECT_EQ(ui->lEdtControllerName->text(), c.controllerRow) << kind.toStdString();
        }
        for (const auto& f : c.fields)
            EXPECT_EQ(field(f.first), f.second) << kind.toStdString() << " " << f.first;
        EXPECT_TRUE(ui->lblSaveInfo->isHidden());
        dialog->onCancel();
    }
    // The views read the item only: nothing was written by showing and cancelling.
    EXPECT_EQ(stored("SELECT fact_description FROM Factory_table"), QStringLiteral("old"));
    EXPECT_EQ(storedIP(), QStringLiteral("10.0.0.5"));
}

TEST_F(InfoDialog, ControllerTypesChooseTheIconAndTheNetworkRows)
{
    const auto icon = [](const char* name) { return QPixmap(QStringLiteral(":/img/icones/") + name).toImage(); };
    const struct Case {
        QVariant type;
        const char* icon;
        bool networkRows;
    } cases[] = {
        {7, "kelvo3Essential.png", true},
        {50, "Tamsel.png", false},
        // A workgroup leader leaves the rows as the last controller set them.
        {QVariantList{3, true}, "workgroup.png", false},
        {51, "Tamsel.png", false},
        {5, "KelvoUnknown.png", true},
        {QVariantList{3, true}, "workgroup.png", true},
        {QVariantList{3, false}, "kelvo3Node.png", true},
    };
    for (const Case& c : cases) {
        tree.controller->m_itemData.insert("ctrl_type", c.type);
        dialog->showItemInfo(tree.controller);
        const QString what = c.type.toString() + QLatin1Char(' ') + QString::fromLatin1(c.icon);
        ASSERT_FALSE(icon(c.icon).isNull()) << c.icon;
        EXPECT_EQ(ui->lblIcon->pixmap(Qt::ReturnByValue).toImage(), icon(c.icon)) << what.toStdString();
        for (QWidget* widget :
             {static_cast<QWidget*>(ui->lEdtIPAddress), static_cast<QWidget*>(ui->pBtnReset),
              static_cast<QWidget*>(ui->lblControllerIPAddress), static_cast<QWidget*>(ui->lEdtControllerMAC),
              static_cast<QWidget*>(ui->lblControllerMAC), static_cast<QWidget*>(ui->lEdtControllerNbTU),
              static_cast<QWidget*>(ui->lblControllerNbTU)})
            EXPECT_EQ(!widget->isHidden(), c.networkRows)
                << what.toStdString() << " " << widget->objectName().toStdString();
        dialog->onCancel();
    }
}

TEST_F(InfoDialog, AnItemWithoutKindIsNotShownAndAnUnknownKindShowsTheLastContent)
{
    dialog->showItemInfo(tree.controller);
    dialog->onCancel();
    FilteredTreeItem* none = item(tree.root.get(), {{"Name", "no kind"}});
    dialog->showItemInfo(none);
    EXPECT_FALSE(dialog->isVisible());
    for (const int kind : {0, 12}) {
        FilteredTreeItem* other = item(tree.root.get(), {{"ItemType", kind}});
        dialog->showItemInfo(other);
        EXPECT_TRUE(dialog->isVisible()) << kind;
        EXPECT_EQ(ui->lblTitle->text(), QStringLiteral("Press 1")) << kind;
        EXPECT_EQ(ui->stackedWidget->currentIndex(), ControllerInfoDialogForm::PageController) << kind;
        dialog->onCancel();
    }
    // A language change sets the form's own texts again; the next display fills the item's.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog, &change);
    EXPECT_EQ(ui->lblTitle->text(), QStringLiteral("TextLabel"));
    dialog->showItemInfo(tree.controller);
    EXPECT_EQ(ui->lblTitle->text(), QStringLiteral("Press 1"));
    // An item the tree deletes while it is shown is no longer written to.
    FilteredTreeItem* copy = FilteredTreeItem::copy(nullptr, tree.controller);
    dialog->showItemInfo(copy);
    delete copy;
    EXPECT_EQ(dialog->currentItem(), nullptr);
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(InfoDialog, AddressIsSavedOnlyWhenItIsAControllerAddressAndItsRowChanged)
{
    const QString refused = tr("DCT_MOT_ADDRESS_REFUSED_PORTS_PERCENT1").arg("443, 8443, 63443, 63130");
    const struct Case {
        const char* typed;
        bool closeInstead; // else Return
        const char* serial; // of the controller as the tree shows it
        const char* stored;
        QString message;
    } cases[] = {
        {"10.0.0.9:8443", false, "SN-1", "10.0.0.9:8443", tr("DCT_MOT_SUCCESSFULLY_SAVED")},
        {"010.000.0.8", false, "SN-1", "10.0.0.8", tr("DCT_MOT_SUCCESSFULLY_SAVED")},
        // Changed without Return: closing saves it.
        {"10.0.0.7", true, "SN-1", "10.0.0.7", tr("DCT_MOT_SUCCESSFULLY_SAVED")},
        {"10.0.0.5", false, "SN-1", "10.0.0.5", QString()},
        {"10.0.0.", false, "SN-1", "10.0.0.5", refused},
        {"10.0.0.", true, "SN-1", "10.0.0.5", refused},
        {"10.0.0.256", false, "SN-1", "10.0.0.5", refused},
        {"0.1.2.3", false, "SN-1", "10.0.0.5", refused},
        {"10.0.0.9:80", true, "SN-1", "10.0.0.5", refused},
        // No row holds the controller as shown: nothing is saved, and the user is told (in a box too, which stays
        // when the dialog closes).
        {"10.0.0.9", false, "SN-2", "10.0.0.5", tr("DCT_MOT_ERROR")},
        {"10.0.0.9", true, "SN-2", "10.0.0.5", tr("DCT_MOT_ERROR")},
    };
    for (const Case& c : cases) {
        sql({"UPDATE Controllers_table SET ctrl_IP = '10.0.0.5'"});
        tree.controller->m_itemData.insert("IP_Address", "10.0.0.5");
        tree.controller->m_itemData.insert("Serial_Number", c.serial);
        QSignalSpy changed(dialog, &ControllerInfoDialog::controllerIPChanged);
        dialog->showItemInfo(tree.controller);
        type(QString::fromLatin1(c.typed));
        if (c.closeInstead)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::keyClick(ui->lEdtIPAddress, Qt::Key_Return);
        const std::string what = std::string(c.typed) + (c.closeInstead ? " closed " : " Return ") + c.serial;
        EXPECT_EQ(storedIP(), QString::fromLatin1(c.stored)) << what;
        EXPECT_EQ(saveMessage(), c.message) << what;
        const bool saved = c.message == tr("DCT_MOT_SUCCESSFULLY_SAVED");
        EXPECT_EQ(ui->lblSaveInfo->styleSheet().contains("green"), saved) << what;
        EXPECT_EQ(ui->lblSaveInfo->styleSheet().contains("red"), !c.message.isEmpty() && !saved) << what;
        EXPECT_EQ(tree.controller->data("IP_Address").toString(), saved ? QString::fromLatin1(c.stored) : "10.0.0.5")
            << what;
        EXPECT_EQ(dialog->savedIPAddress(), tree.controller->data("IP_Address").toString()) << what;
        // A refused text stays in the field for the user to mend.
        if (!saved && !c.message.isEmpty()) {
            EXPECT_EQ(ui->lEdtIPAddress->text(), QString::fromLatin1(c.typed)) << what;
        }
        ASSERT_EQ(changed.count(), saved ? 1 : 0) << what;
        EXPECT_EQ(criticalsTold(), c.message == tr("DCT_MOT_ERROR") ? QStringList{editFailed()} : QStringList())
            << what;
        if (saved) {
            const sSelectionItem selection = changed.first().at(0).value<sSelectionItem>();
            const sSelectionItem expected = ControllersTree::getSelectionItem(tree.controller);
            EXPECT_EQ(selection.iType, expected.iType) << what;
            EXPECT_EQ(selection.vPath, expected.vPath) << what;
            EXPECT_EQ(changed.first().at(1).toString(), QString::fromLatin1(c.stored)) << what;
        }
        EXPECT_EQ(dialog->isVisible(), !c.closeInstead) << what;
        dialog->onCancel();
    }
}

TEST_F(InfoDialog, AddressIsSavedOnceAndResetPutsTheSavedOneBack)
{
    QSignalSpy changed(dialog, &ControllerInfoDialog::controllerIPChanged);
    dialog->showItemInfo(tree.controller);
    type("10.0.0.9");
    QTest::keyClick(ui->lEdtIPAddress, Qt::Key_Return);
    QTest::keyClick(ui->lEdtIPAddress, Qt::Key_Return);
    EXPECT_EQ(changed.count(), 1);
    // The success message goes after 1.5 seconds.
    EXPECT_EQ(ui->lblSaveInfo->timer()->interval(), 1500);
    // A refusal goes once the text is an address again.
    type("10.0.0.");
    EXPECT_FALSE(ui->lblSaveInfo->isHidden());
    QTest::keyClicks(ui->lEdtIPAddress, "4");
    EXPECT_TRUE(ui->lblSaveInfo->isHidden());
    // Reset, then closing, saves nothing.
    ui->pBtnReset->click();
    EXPECT_EQ(ui->lEdtIPAddress->text(), QStringLiteral("10.0.0.9"));
    dialog->reject();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storedIP(), QStringLiteral("10.0.0.9"));
    // Closing runs the save once, then no more: a later close of another kind does not save the address.
    dialog->showItemInfo(tree.unit);
    type("10.0.0.3");
    dialog->reject();
    EXPECT_EQ(storedIP(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(changed.count(), 1);
}

// Another program (the sqlite3 shell) in a write transaction on the results file when the address is saved or a
// place's comment is written on closing: the window goes on answering during the wait (what was posted to it runs),
// the wait is told under the pages, and nothing is written before the file is free. Let go, the save lands in the
// file and in the tree item; held past the bound (thirty busy time-outs, shortened here), it is given up and told,
// the file and the item kept as they were.
TEST_F(InfoDialog, ASaveBesideAnotherProgramsWriteTransactionWaitsFromTheEventLoop)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    const QString waits = tr("DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT");
    const QString gaveUp = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_TREE_EDIT_HELD");
    struct Case {
        const char* what;
        std::function<void()> save;
        std::function<QString()> inFile;
        std::function<QString()> inItem;
        QString before;
        QString after;
    };
    const Case cases[] = {
        // Closed after Return, the dialog asks the same save again: the one that waits is it.
        {"address on Return, then closed",
         [this] {
             dialog->showItemInfo(tree.controller);
             type("10.0.0.9");
             QTest::keyClick(ui->lEdtIPAddress, Qt::Key_Return);
             QTest::keyClick(dialog, Qt::Key_Escape);
         },
         [this] { return storedIP(); }, [this] { return tree.controller->data("IP_Address").toString(); }, "10.0.0.5",
         "10.0.0.9"},
        {"factory comment on closing",
         [this] {
             dialog->showItemInfo(tree.factory);
             ui->tEdtFactoryComments->setPlainText("new");
             QTest::keyClick(dialog, Qt::Key_Escape);
         },
         [this] { return stored("SELECT fact_description FROM Factory_table"); },
         [this] { return tree.factory->data("description").toString(); }, "old", "new"},
    };
    for (const bool letGo : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (letGo ? ", let go" : ", held past the bound"));
            sql({"UPDATE Controllers_table SET ctrl_IP = '10.0.0.5'",
                 "UPDATE Factory_table SET fact_description = 'old'"});
            tree.controller->m_itemData.insert("IP_Address", "10.0.0.5");
            tree.factory->m_itemData.insert("description", "old");
            asker.criticals.clear();
            apptest::BusyTimeoutScope timeout(letGo ? GenericDataBase::busyTimeoutMs() : 100);
            apptest::OtherProgramTransaction other(
                defaultPath(), {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Elsewhere')")},
                QStringLiteral("BEGIN IMMEDIATE"));
            ASSERT_TRUE(other.inside()) << other.said();
            bool answered = false;
            bool told = false;
            bool notYet = false;
            QTimer::singleShot(0, dialog, [&] {
                answered = true;
                told = saveMessage() == waits;
                notYet = c.inFile() == c.before && c.inItem() == c.before;
                if (letGo) {
                    EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
                }
            });
            c.save();
            if (letGo) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return c.inFile() == c.after && saveMessage() != waits; }, 60000));
            } else {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !asker.criticals.isEmpty(); }, 60000));
            }
            other.end(QStringLiteral("ROLLBACK"));
            EXPECT_TRUE(answered);
            EXPECT_TRUE(told);
            EXPECT_TRUE(notYet);
            EXPECT_EQ(c.inFile(), letGo ? c.after : c.before);
            EXPECT_EQ(c.inItem(), letGo ? c.after : c.before);
            EXPECT_NE(saveMessage(), waits);
            ASSERT_EQ(asker.criticals.size(), letGo ? 0 : 1) << asker.criticals.join('\n').toStdString();
            if (!letGo) {
                EXPECT_TRUE(asker.criticals.first().endsWith(gaveUp)) << asker.criticals.first().toStdString();
            }
            dialog->onCancel();
        }
    }
    AppContext::setUserAsker(nullptr);
}

// An address whose save waited through another tree's tries, given up past the bound once the dialog was given a
// tree of its own meanwhile: saved again once the file is free, it is written, not taken for the save that waited.
TEST_F(InfoDialog, AnAddressWhoseWaitWasGivenUpUnderAnotherTreeIsSavedAgain)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    HeldEditRetry first;
    HeldEditRetry second;
    dialog->setEditRetry(&first);
    dialog->showItemInfo(tree.controller);
    {
        apptest::BusyTimeoutScope timeout(100);
        apptest::OtherProgramTransaction other(
            defaultPath(), {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Elsewhere')")},
            QStringLiteral("BEGIN IMMEDIATE"));
        ASSERT_TRUE(other.inside()) << other.said();
        type("10.0.0.9");
        QTest::keyClick(ui->lEdtIPAddress, Qt::Key_Return);
        ASSERT_TRUE(first.waits());
        dialog->setEditRetry(&second);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !asker.criticals.isEmpty(); }, 60000));
        EXPECT_FALSE(first.waits());
        EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
    }
    ASSERT_EQ(asker.criticals.size(), 1);
    EXPECT_EQ(storedIP(), "10.0.0.5");
    type("10.0.0.9");
    QTest::keyClick(ui->lEdtIPAddress, Qt::Key_Return);
    EXPECT_EQ(storedIP(), "10.0.0.9");
    EXPECT_EQ(tree.controller->data("IP_Address").toString(), "10.0.0.9");
    dialog->setEditRetry(nullptr);
    AppContext::setUserAsker(nullptr);
}

// The dialog going (the program's end) while the address field holds an address typed and not finished: the field
// losing its focus as the dialog's widgets go saves nothing through a dialog whose members are gone.
TEST_F(InfoDialog, AnAddressTypedWhenTheDialogGoesIsNotSaved)
{
    dialog->showItemInfo(tree.controller);
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui->lEdtIPAddress->hasFocus(); }, 10000));
    type("10.0.0.7");
    ControllerInfoDialog::deleteInstance();
    dialog = nullptr;
    ui = nullptr;
    EXPECT_EQ(storedIP(), "10.0.0.5");
}

TEST_F(InfoDialog, ClosingAPlaceWritesItsCommentAsPlainText)
{
    const QString written = QStringLiteral("<b>first</b> line\nsecond line &amp; more");
    const struct Case {
        FilteredTreeItem* item;
        QTextEdit* editor;
        const char* select;
    } cases[] = {
        {tree.factory, ui->tEdtFactoryComments, "SELECT fact_description FROM Factory_table"},
        {tree.line, ui->tEdtAssemblyLineComments, "SELECT as_description FROM AssemblyLine_table"},
        {tree.area, ui->tEdtStationComments, "SELECT wka_description FROM WorkingArea_table"},
    };
    for (const Case& c : cases) {
        // What looks like markup is shown as written.
        c.item->m_itemData.insert("description", "<i>as stored</i>");
        dialog->showItemInfo(c.item);
        EXPECT_EQ(c.editor->toPlainText(), QStringLiteral("<i>as stored</i>")) << c.select;
        EXPECT_FALSE(c.editor->acceptRichText());
        c.editor->setPlainText(written);
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(stored(c.select), written) << c.select;
        EXPECT_EQ(c.item->data("description").toString(), written) << c.select;
    }

    // Unedited, the comment is written again on closing; a tightening unit writes nothing.
    sql({"UPDATE Factory_table SET fact_description = 'elsewhere'"});
    dialog->showItemInfo(tree.factory);
    dialog->reject();
    EXPECT_EQ(stored("SELECT fact_description FROM Factory_table"), written);
    sql({"UPDATE Factory_table SET fact_description = 'elsewhere'"});
    dialog->showItemInfo(tree.unit);
    dialog->reject();
    // Each save ran once: neither the factory's nor the controller's runs for a later kind.
    dialog->showItemInfo(tree.controller);
    dialog->reject();
    EXPECT_EQ(stored("SELECT fact_description FROM Factory_table"), QStringLiteral("elsewhere"));

    // A place no longer in the database keeps its comment in the tree; the comment not written is told in a box,
    // the dialog being closed.
    EXPECT_EQ(criticalsTold(), QStringList());
    sql({"DELETE FROM AssemblyLine_table"});
    dialog->showItemInfo(tree.line);
    ui->tEdtAssemblyLineComments->setPlainText("lost");
    dialog->reject();
    EXPECT_EQ(tree.line->data("description").toString(), written);
    EXPECT_TRUE(column("SELECT as_description FROM AssemblyLine_table").isEmpty());
    EXPECT_EQ(criticalsTold(), QStringList{editFailed()});
}

} // namespace

} // namespace controllerinfodialogtest
