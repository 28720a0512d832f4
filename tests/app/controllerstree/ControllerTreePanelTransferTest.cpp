// Updates started from the controllers tree panel over a made results database: the records handed to the
// transfer (one per controller under the item, in tree order, with the stored last numbers read back from the
// file through a connection of its own; each tightening unit once), the limit asked through the dialogs, the
// controllers left out when their stored numbers cannot be read, the size gate at and below 5 GiB (a database grown as a sparse file),
// and the requests for new controllers at the current place.
#include "ControllersTreeBuildFixture.h"
#include "ExclusiveLock.h"
#include "FakeTreePanelDialogs.h"
#include "HeldWriteTransaction.h"
#include "RecordingAsker.h"

#include "controllerstree/ControllerTreePanel.h"
#include "discovery/MetaTransferManager.h"
#include "storage/StorageObject.h"
#include "transfer/Transfer.h"
#include "widgets/AppContext.h"
#include "widgets/DatabaseSizeGate.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>

namespace controllerstreetest {
namespace paneltransfertest {

namespace {

// The transfer's entry point with its real controller lists, whose run only counts its starts.
class CountingTransfer : public MetaTransferManager {
public:
    int starts = 0;
    void start() override { ++starts; }

    // Every record handed over, by controller id: the docking stations' and the Ethernet controllers'.
    std::map<int, ControllerInfo> records()
    {
        std::map<int, ControllerInfo> all;
        for (AnalyzerTransferManager* manager :
             {static_cast<AnalyzerTransferManager*>(berthManager()), ethernetManager()})
            for (const ControllerInfo& info : manager->transfer()->controllers())
                all.emplace(info.m_iId, info);
        return all;
    }
    // The Ethernet controllers' ids in the order they were handed over.
    QList<int> ethernetOrder() const
    {
        QList<int> ids;
        for (const ControllerInfo& info :
             const_cast<CountingTransfer*>(this)->ethernetManager()->transfer()->controllers())
            ids << info.m_iId;
        return ids;
    }
};

QString panelText(const char* key)
{
    return QCoreApplication::translate("ControllerTreePanel", key);
}

class PanelTransfer : public MadeDatabase {
protected:
    void SetUp() override
    {
        MadeDatabase::SetUp();
        AppContext::setUserAsker(&m_asker);
    }
    void TearDown() override
    {
        m_panel.reset();
        m_transfer.reset();
        AppContext::setUserAsker(nullptr);
        MadeDatabase::TearDown();
    }

    // The panel over the file as it is now, its tree built, its transfers going to the counting entry point.
    ControllerTreePanel& panel()
    {
        m_transfer = std::make_unique<CountingTransfer>();
        m_panel = std::make_unique<ControllerTreePanel>();
        m_panel->setDialogs(&m_dialogs);
        m_panel->setTransferManager(m_transfer.get());
        QSignalSpy built(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
        m_panel->loadModel();
        EXPECT_TRUE(built.wait(20000));
        return *m_panel;
    }
    // Makes the item the panel's current item, as a click on it does.
    void select(FilteredTreeItem* item)
    {
        ControllersTree* tree = m_panel->getControllersTree();
        const QModelIndex index = tree->findIndex(ControllersTree::getSelectionItem(item));
        ASSERT_TRUE(index.isValid());
        m_panel->onTreeItemSelect(index);
        ASSERT_EQ(m_panel->getCurrentItem(), item);
    }
    FilteredTreeItem* item(std::initializer_list<int> rows) { return itemAt(*m_panel->getControllersTree(), rows); }
    // A record of an unknown controller already listed, as a former run leaves them.
    void listStale()
    {
        ControllerInfo stale;
        stale.m_iId = 99;
        stale.m_serialNumber = QStringLiteral("stale");
        stale.m_retrieveConfiguration.iSource = STORAGE_SOURCE_ETHERNET;
        ASSERT_TRUE(m_transfer->addController(stale));
    }
    // The stored maximum of the column per tightening unit of the controller, read from the file.
    QMap<int, unsigned int> storedMaxima(int controller, const QString& column)
    {
        QMap<int, unsigned int> maxima;
        for (const QVariant& unit : columnOnFile(
                 QStringLiteral("SELECT tUnint_ID FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier=%1")
                     .arg(controller)))
            maxima[unit.toInt()] = columnOnFile(QStringLiteral("SELECT IFNULL(MAX(%1), 0) FROM Result_table WHERE "
                                                               "res_cUniqueIdentifier=%2 AND res_tuID=%3")
                                                    .arg(column)
                                                    .arg(controller)
                                                    .arg(unit.toInt()))
                                       .value(0)
                                       .toUInt();
        return maxima;
    }
    QString storedText(int controller, const char* column)
    {
        return columnOnFile(QStringLiteral("SELECT %1 FROM Controllers_table WHERE ctrl_uniqueIdentifier=%2")
                                .arg(QLatin1String(column))
                                .arg(controller))
            .value(0)
            .toString();
    }

    RecordingAsker m_asker;
    apptest::FakeTreePanelDialogs m_dialogs;
    std::unique_ptr<CountingTransfer> m_transfer;
    std::unique_ptr<ControllerTreePanel> m_panel;
};

// The ids of the Ethernet records after an update on the item at rows (a stale record listed before).
TEST_F(PanelTransfer, AnUpdateHandsOverEveryControllerUnderTheItemInTreeOrder)
{
    panel();
    const struct Case {
        const char* what;
        std::initializer_list<int> rows;
        QList<int> ids;
    } cases[] = {
        {"factory", {0}, {1, 4, 3, 2}},           {"assembly line", {0, 0}, {1, 4, 3}},
        {"working area", {0, 0, 0}, {1, 4}},      {"controller", {0, 0, 0, 1}, {4}},
        {"tightening unit", {0, 0, 0, 1, 0}, {}},
    };
    for (const Case& c : cases) {
        select(item(c.rows));
        listStale();
        const int starts = m_transfer->starts;
        m_panel->onUpdateCurrentItem();
        EXPECT_EQ(m_transfer->ethernetOrder(), c.ids) << c.what;
        EXPECT_TRUE(m_transfer->records().count(99) == 0) << c.what;
        // The run starts even with nothing to read.
        EXPECT_EQ(m_transfer->starts, starts + 1) << c.what;
    }
    EXPECT_EQ(m_asker.boxCount(), 0);
    EXPECT_TRUE(m_dialogs.asks.isEmpty());
}

TEST_F(PanelTransfer, TheRecordsCarryTheControllersAndTheirLastStoredNumbers)
{
    // Controller 3 becomes a workgroup primary; controller 2 a battery controller behind a docking station;
    // unit 1 of controller 1 gets two assembly-process results (numbers 7 and 9).
    sqlOnFile({QStringLiteral("UPDATE Controllers_table SET ctrl_isWorkgroup=1 WHERE ctrl_uniqueIdentifier=3"),
               QStringLiteral("UPDATE Controllers_table SET ctrl_type=50 WHERE ctrl_uniqueIdentifier=2"),
               QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, ap_num, "
                              "ap_cUniqueIdentifier, ap_date) VALUES ('ap', 'x', 7, 1, '2026-01-01T00:00:00'), "
                              "('ap', 'y', 9, 1, '2026-01-02T00:00:00')"),
               QStringLiteral("UPDATE Result_table SET res_apGUIDFirstPart='ap', res_apGUIDSecondPart='x', res_apNum=7 "
                              "WHERE rowid=(SELECT MIN(rowid) FROM Result_table WHERE res_cUniqueIdentifier=1 AND "
                              "res_tuID=1)"),
               QStringLiteral("UPDATE Result_table SET res_apGUIDFirstPart='ap', res_apGUIDSecondPart='y', res_apNum=9 "
                              "WHERE rowid=(SELECT MAX(rowid) FROM Result_table WHERE res_cUniqueIdentifier=1 AND "
                              "res_tuID=1)")});
    panel();
    select(item({0}));
    m_panel->onUpdateCurrentItem();
    std::map<int, ControllerInfo> records = m_transfer->records();
    ASSERT_EQ(records.size(), 4U);
    for (auto& entry : records) {
        const int id = entry.first;
        const ControllerInfo& info = entry.second;
        const RetrieveConfiguration& retrieve = info.m_retrieveConfiguration;
        const bool docking = id == 2;
        SCOPED_TRACE(id);
        EXPECT_EQ(info.m_controllerName, storedText(id, "ctrl_name"));
        EXPECT_EQ(info.m_address, storedText(id, "ctrl_IP"));
        EXPECT_EQ(info.m_serialNumber, storedText(id, "ctrl_serial"));
        EXPECT_EQ(info.m_macAddress, storedText(id, "ctrl_MAC"));
        EXPECT_EQ(info.m_iType, storedText(id, "ctrl_type").toInt());
        EXPECT_EQ(info.m_bWorkgroup, id == 3);
        EXPECT_TRUE(info.m_softwareVersion.isEmpty());
        EXPECT_TRUE(retrieve.bUpdate);
        EXPECT_EQ(retrieve.iMaxCount, -1);
        EXPECT_EQ(retrieve.iSource, docking ? STORAGE_SOURCE_BERTH : STORAGE_SOURCE_ETHERNET);
        const QMap<int, unsigned int> maxima = storedMaxima(id, QStringLiteral("res_resNum"));
        ASSERT_FALSE(maxima.isEmpty());
        EXPECT_EQ(retrieve.lastResults, maxima);
        if (docking) {
            // The docking station's numbers come from the database's own list of units.
            EXPECT_TRUE(info.m_tighteningUnits.isEmpty());
            EXPECT_TRUE(retrieve.lastAPResults.isEmpty());
            continue;
        }
        // Each unit once, in tree order, with its name.
        QList<ControllerInfo::TighteningUnit> units;
        for (const QVariant& unit : columnOnFile(QStringLiteral("SELECT tUnint_ID FROM TighteningUnits_table WHERE "
                                                                "tUnint_cUniqueIdentifier=%1 ORDER BY tUnint_ID")
                                                     .arg(id)))
            units << ControllerInfo::TighteningUnit(
                unit.toInt(), columnOnFile(QStringLiteral("SELECT tUnint_name FROM TighteningUnits_table WHERE "
                                                          "tUnint_cUniqueIdentifier=%1 AND tUnint_ID=%2")
                                               .arg(id)
                                               .arg(unit.toInt()))
                                  .value(0)
                                  .toString());
        EXPECT_EQ(info.m_tighteningUnits, units);
        QMap<int, unsigned int> ap;
        for (int unit : maxima.keys())
            ap[unit] = id == 1 && unit == 1 ? 9 : 0;
        EXPECT_EQ(retrieve.lastAPResults, ap);
    }
}

TEST_F(PanelTransfer, TheMacAddressIsCutAfterSixUpperCasePairsAtItsStart)
{
    const struct Case {
        int controller;
        const char* stored;
        const char* handed;
    } cases[] = {
        {1, "0A:1B:2C:3D:4E:5F", "0A:1B:2C:3D:4E:5F"},
        {2, "0a:1b:2c:3d:4e:5f", "0a:1b:2c:3d:4e:5f"},
        {3, "0A:1B:2C:3D:4E:5F eth0", "0A:1B:2C:3D:4E:5F"},
        {4, "eth0 0A:1B:2C:3D:4E:5F", "eth0 0A:1B:2C:3D:4E:5F"},
    };
    for (const Case& c : cases)
        sqlOnFile({QStringLiteral("UPDATE Controllers_table SET ctrl_MAC='%1' WHERE ctrl_uniqueIdentifier=%2")
                       .arg(QLatin1String(c.stored))
                       .arg(c.controller)});
    panel();
    select(item({0}));
    m_panel->onUpdateCurrentItem();
    std::map<int, ControllerInfo> records = m_transfer->records();
    for (const Case& c : cases)
        EXPECT_EQ(records[c.controller].m_macAddress, QLatin1String(c.handed)) << c.stored;
}

TEST_F(PanelTransfer, TheUpdateWithLimitTakesTheNumberTheDialogStored)
{
    panel();
    const struct Case {
        const char* what;
        uint entered; // 0: the dialog is cancelled
        bool runs;
    } cases[] = {
        {"accepted", 25, true},
        {"cancelled", 0, false},
    };
    for (const Case& c : cases) {
        select(item({0, 0, 0}));
        m_transfer->clearAllController();
        listStale();
        const int starts = m_transfer->starts;
        m_dialogs.numbers = {c.entered};
        m_panel->onUpdateCurrentItemWithLimit();
        EXPECT_EQ(m_dialogs.asks.last().kind, apptest::FakeTreePanelDialogs::NumberToRetrieve) << c.what;
        EXPECT_EQ(m_dialogs.asks.last().parent, m_panel.get()) << c.what;
        EXPECT_EQ(m_transfer->starts, starts + (c.runs ? 1 : 0)) << c.what;
        std::map<int, ControllerInfo> records = m_transfer->records();
        if (!c.runs) {
            // Nothing changed in the lists.
            ASSERT_EQ(records.size(), 1U) << c.what;
            EXPECT_EQ(records.begin()->first, 99) << c.what;
            continue;
        }
        EXPECT_EQ(m_transfer->ethernetOrder(), (QList<int>{1, 4})) << c.what;
        for (const auto& entry : records)
            EXPECT_EQ(entry.second.m_retrieveConfiguration.iMaxCount, 25) << c.what;
    }
}

TEST_F(PanelTransfer, AControllerWhoseStoredNumbersCannotBeReadIsLeftOutAndNamed)
{
    const struct Case {
        const char* what;
        const char* hidden; // the table renamed away once the tree is built
        QList<int> handed;
        QList<int> left;
    } cases[] = {
        // The network controllers' assembly-process query fails; the docking station's list does not need it.
        {"assembly-process results", "AssemblyProcessResults_table", {2}, {1, 4}},
        // The docking station's numbers come from the list of units, which is gone; the network controllers read
        // their units from the tree.
        {"tightening units", "TighteningUnits_table", {1, 4}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Controller 2 becomes a battery controller and joins area 1.
        sqlOnFile({QStringLiteral("UPDATE Controllers_table SET ctrl_type=50, ctrl_assemblyLine='Line 1', "
                                  "ctrl_workingArea='Area 1' WHERE ctrl_uniqueIdentifier=2")});
        panel();
        select(item({0, 0, 0}));
        sqlOnFile({QStringLiteral("ALTER TABLE %1 RENAME TO hidden").arg(QLatin1String(c.hidden))});
        m_panel->onUpdateCurrentItem();
        QList<int> handed;
        for (const auto& entry : m_transfer->records())
            handed << entry.first;
        EXPECT_EQ(handed, c.handed);
        EXPECT_EQ(m_transfer->starts, 1);
        // One warning names the controllers left out.
        QStringList names;
        for (int id : c.left)
            names << storedText(id, "ctrl_name");
        EXPECT_EQ(m_asker.warnings,
                  QStringList{panelText("DCT_MOT_UPDATE") + QStringLiteral(": ")
                              + panelText("DCT_MOT_UPDATE_SKIPPED_PERCENT1").arg(names.join(QLatin1Char('\n')))});
        sqlOnFile({QStringLiteral("ALTER TABLE hidden RENAME TO %1").arg(QLatin1String(c.hidden))});
        m_asker.warnings.clear();
    }
}

// While another program locks the file out, the update's reads of the last stored numbers wait from the event loop,
// told in the panel's note, and nothing is handed over meanwhile: once the file is let go the update starts with the
// stored numbers; held past the bound, nothing starts (no update from the first result) and that is told.
TEST_F(PanelTransfer, TheLastNumbersAreReadOnceAnotherProgramLetsTheFileGo)
{
    const struct Case {
        const char* what;
        bool docking; // controller 2 becomes a battery controller in area 1
        bool letGo;
    } cases[] = {
        {"network controllers, let go", false, true},
        {"docking station among them, let go", true, true},
        {"held past the bound", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sqlOnFile({c.docking ? QStringLiteral("UPDATE Controllers_table SET ctrl_type=50, ctrl_assemblyLine='Line 1', "
                                              "ctrl_workingArea='Area 1' WHERE ctrl_uniqueIdentifier=2")
                             : QStringLiteral("UPDATE Controllers_table SET ctrl_type=0, ctrl_assemblyLine='Line 2', "
                                              "ctrl_workingArea='Area 2' WHERE ctrl_uniqueIdentifier=2")});
        const QList<int> ids = c.docking ? QList<int>{1, 2, 4} : QList<int>{1, 4};
        std::map<int, QMap<int, unsigned int>> stored;
        for (int id : ids)
            stored[id] = storedMaxima(id, QStringLiteral("res_resNum"));
        panel();
        select(item({0, 0, 0}));
        listStale();
        m_asker.criticals.clear();
        apptest::BusyTimeoutScope timeout(c.letGo ? GenericDataBase::busyTimeoutMs() : 100);
        shelltest::ExclusiveLock lock(file());
        ASSERT_TRUE(lock.held()) << lock.said();
        auto* note = m_panel->findChild<QLabel*>(QStringLiteral("lblHeldFile"));
        ASSERT_NE(note, nullptr);
        bool told = false;
        bool nothingHanded = false;
        QTimer::singleShot(0, m_panel.get(), [&] {
            told = !note->isHidden() && note->text() == panelText("DCT_MOT_RESULTS_FILE_HELD_READ");
            nothingHanded = m_transfer->starts == 0 && m_transfer->records().count(99) == 1;
            if (c.letGo) {
                EXPECT_TRUE(lock.release());
            }
        });
        m_panel->onUpdateCurrentItem();
        if (c.letGo) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_transfer->starts > 0; }, 60000));
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !m_asker.criticals.isEmpty() && note->isHidden(); }, 60000));
        }
        EXPECT_TRUE(lock.release());
        QTest::qWait(0);
        EXPECT_TRUE(told);
        EXPECT_TRUE(nothingHanded);
        EXPECT_TRUE(note->isHidden());
        EXPECT_TRUE(m_asker.warnings.isEmpty()) << m_asker.warnings.join('\n').toStdString();
        std::map<int, ControllerInfo> records = m_transfer->records();
        if (!c.letGo) {
            EXPECT_EQ(m_transfer->starts, 0);
            EXPECT_EQ(m_asker.criticals, QStringList{panelText("DCT_MOT_RESULTS_FILE_READ") + QStringLiteral(": ")
                                                     + panelText("DCT_MOT_RESULTS_FILE_READ_HELD")});
            ASSERT_EQ(records.size(), 1U);
            EXPECT_EQ(records.begin()->first, 99);
            continue;
        }
        EXPECT_EQ(m_transfer->starts, 1);
        EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join('\n').toStdString();
        ASSERT_EQ(records.size(), static_cast<size_t>(ids.size()));
        for (int id : ids) {
            EXPECT_EQ(records[id].m_retrieveConfiguration.lastResults, stored[id]) << id;
            EXPECT_FALSE(stored[id].isEmpty()) << id;
        }
    }
}

TEST_F(PanelTransfer, AtFiveGibibytesNoUpdateRunsAndTheBackupIsOffered)
{
    panel();
    select(item({0, 0, 0}));
    const struct Case {
        const char* what;
        void (ControllerTreePanel::*slot)();
        quint64 size;
        bool runs;
    } cases[] = {
        {"update, one page below", &ControllerTreePanel::onUpdateCurrentItem, DatabaseSizeGate::kMaxDatabaseSize - 4096,
         true},
        {"update, at the limit", &ControllerTreePanel::onUpdateCurrentItem, DatabaseSizeGate::kMaxDatabaseSize, false},
        {"with limit, one page below", &ControllerTreePanel::onUpdateCurrentItemWithLimit,
         DatabaseSizeGate::kMaxDatabaseSize - 4096, true},
        {"with limit, at the limit", &ControllerTreePanel::onUpdateCurrentItemWithLimit,
         DatabaseSizeGate::kMaxDatabaseSize, false},
    };
    for (const Case& c : cases) {
        apptest::growDatabasePages(file(), static_cast<qint64>(c.size));
        m_transfer->clearAllController();
        m_asker.acknowledged.clear();
        m_asker.questions.clear();
        m_asker.yesAnswers = {true};
        m_dialogs.asks.clear();
        m_dialogs.numbers = {10};
        const int starts = m_transfer->starts;
        (m_panel.get()->*c.slot)();
        EXPECT_EQ(m_transfer->starts, starts + (c.runs ? 1 : 0)) << c.what;
        EXPECT_EQ(m_transfer->records().size(), c.runs ? 2U : 0U) << c.what;
        // The size question, then the save dialog, where no file is chosen, then the word that the update was
        // not done; the limit dialog is not asked.
        EXPECT_EQ(m_asker.questions.size(), c.runs ? 0 : 1) << c.what;
        if (!c.runs) {
            EXPECT_TRUE(m_asker.questions.value(0).startsWith(DatabaseSizeGate::title())) << c.what;
            EXPECT_EQ(m_asker.acknowledged, QStringList{DatabaseSizeGate::title() + QStringLiteral(": ")
                                                        + DatabaseSizeGate::notDoneText(DatabaseSizeGate::ROAD_UPDATE)})
                << c.what;
            EXPECT_TRUE(m_dialogs.asks.isEmpty()) << c.what;
        }
    }
    EXPECT_EQ(m_asker.fileDialogs.size(), 2);
}

TEST_F(PanelTransfer, NewControllersAreAskedForAtThePlaceOfTheCurrentItem)
{
    panel();
    const struct Case {
        const char* what;
        void (ControllerTreePanel::*slot)();
        void (ControllerTreePanel::*signal)(QStringList);
    } cases[] = {
        {"scan", &ControllerTreePanel::onScan, &ControllerTreePanel::scan},
        {"typed address", &ControllerTreePanel::onAddControllerManually, &ControllerTreePanel::addControllerManually},
        {"battery controller", &ControllerTreePanel::onAddTamselManually, &ControllerTreePanel::addTamselManually},
        {"controller database", &ControllerTreePanel::onAddKelvo3DB, &ControllerTreePanel::addKelvo3DB},
    };
    const QStringList area{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    for (const Case& c : cases) {
        QSignalSpy asked(m_panel.get(), c.signal);
        m_panel->onTreeItemSelect(QModelIndex());
        (m_panel.get()->*c.slot)();
        select(item({0, 0, 0, 1, 0})); // a unit of controller 4, in area 1
        (m_panel.get()->*c.slot)();
        select(item({0, 0}));
        (m_panel.get()->*c.slot)();
        ASSERT_EQ(asked.count(), 3) << c.what;
        EXPECT_EQ(asked.at(0).at(0).toStringList(), QStringList()) << c.what;
        EXPECT_EQ(asked.at(1).at(0).toStringList(), area) << c.what;
        EXPECT_EQ(asked.at(2).at(0).toStringList(), area.mid(0, 2)) << c.what;
    }
}

} // namespace

} // namespace paneltransfertest
} // namespace controllerstreetest
