// The discovery table: the base model's cells, same-address marks and numeric address sort, the view's clicks
// (offscreen) naming the source rows after sorting, the analyzer's lookup in a results database, its selection
// and the records the network list hands to the transfer manager.
#include "DatasFixture.h"
#include "DiscoveryTestSupport.h"
#include "TransferSingletons.h"

#include "discovery/DiscoveryDevice.h"
#include "discovery/DiscoveryDeviceAnalyzer.h"
#include "discovery/DiscoveryManager.h"
#include "discovery/DiscoverySigningKey.h"
#include "discovery/DiscoverySortProxyModel.h"
#include "discovery/DiscoveryTableModel.h"
#include "discovery/DiscoveryTableModelAnalyzer.h"
#include "discovery/DiscoveryTableView.h"
#include "discovery/MetaTransferManager.h"
#include "discovery/NetworkControllerScanWidget.h"
#include "discovery/TamselControllerScanWidget.h"
#include "settings/Configuration.h"
#include "transfer/Transfer.h"

#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace discoverytest;

namespace {

// Builds a device on the heap for a model's addDevice; the tests never delete it themselves. The
// single interface is stored under activeType, so a device made with type 6 has no entry for
// network 0.
DiscoveryDevice* device(const QString& name, const QString& address, const QString& product = QStringLiteral("ORVIK"),
                        bool valid = true, int activeType = 0, const QString& serial = QStringLiteral("SN"),
                        const QString& mac = QStringLiteral("00:0A:0B:0C:0D:0E"))
{
    QMap<int, DiscoveryNetworkInterface> interfaces;
    // Only a null string leaves the interface out. An empty but non-null address would still
    // insert one.
    if (!address.isNull())
        interfaces.insert(activeType, {activeType, address, mac});
    return new DiscoveryDevice(name, product, QString(), QStringLiteral("1.0"), serial, interfaces, activeType, 1,
                               false, valid);
}

TEST(DiscoveryTableModelTest, CellsOfValidInvalidAndServicePortDevices)
{
    DiscoveryTableModel model;
    model.addDevice(device(QStringLiteral("good"), QStringLiteral("10.0.0.1")));
    model.addDevice(device(QStringLiteral("broken"), QStringLiteral("10.0.0.2"), QString(), false));
    model.addDevice(device(QStringLiteral("service"), QStringLiteral("10.0.0.3"), QStringLiteral("ORVIK"), true, 6));
    model.addDevice(device(QStringLiteral("unknown type"), QStringLiteral("10.0.0.4"), QStringLiteral("NEW THING")));
    // The null pointer adds no row: five calls give four rows.
    model.addDevice(nullptr);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 5);
    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return model.index(row, column).data(role);
    };
    EXPECT_EQ(cell(0, 0).toString(), QStringLiteral("good"));
    EXPECT_EQ(cell(0, 1).toString(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(cell(0, 2).toString(), QStringLiteral("ORVIK"));
    EXPECT_EQ(cell(0, 3).toString(), QStringLiteral("1.0"));
    // No translator is installed here, so the expected texts are the translation keys themselves.
    // The name "broken" is replaced by the error text.
    EXPECT_EQ(cell(1, 0).toString(), QStringLiteral("DCT_MOT_XML_NOT_WELL_FORMATTED"));
    EXPECT_EQ(cell(1, 0, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // A null QIcon has the cache key 0, so a different key means that the cell supplies a real
    // icon.
    EXPECT_EQ(cell(1, 0, Qt::DecorationRole).value<QIcon>().cacheKey() == QIcon().cacheKey(), false);
    // With active type 6 the address cell shows the service port text in place of 10.0.0.3.
    EXPECT_EQ(cell(2, 1).toString(), QStringLiteral("DCT_MOT_SERVICE_PORT"));
    EXPECT_EQ(cell(3, 3, Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(cell(3, 0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // The action cell is disabled for a broken answer and an unsupported type.
    EXPECT_TRUE(model.flags(model.index(0, 4)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(model.flags(model.index(1, 4)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(model.flags(model.index(3, 4)) & Qt::ItemIsEnabled);
    // Only the action cell of the unsupported row is disabled; its name cell stays enabled.
    EXPECT_TRUE(model.flags(model.index(3, 0)) & Qt::ItemIsEnabled);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("DCT_MOT_IP_ADDRESS"));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(200, 30));
    // The size hint is given for column 3 but not for column 0, where the header answers with an
    // invalid value.
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    // Row 9 does not exist, so index() returns an invalid index, and reading data through that
    // gives an invalid QVariant.
    EXPECT_FALSE(model.index(9, 0).data().isValid());
    EXPECT_EQ(model.getDevice(3)->sName, QStringLiteral("unknown type"));
    // Valid rows are 0 to 3. The first number past the end and a negative one both give null, not
    // a failed access.
    EXPECT_EQ(model.getDevice(4), nullptr);
    EXPECT_EQ(model.getDevice(-1), nullptr);
}

TEST(DiscoveryTableModelTest, DevicesSharingAnAddressAreMarkedAndAnnouncedOnce)
{
    DiscoveryTableModel model;
    QSignalSpy same(&model, &DiscoveryTableModel::sg_deviceWithSameIp);
    model.addDevice(device(QStringLiteral("a"), QStringLiteral("10.0.0.1")));
    model.addDevice(device(QStringLiteral("b"), QStringLiteral("10.0.0.2")));
    EXPECT_EQ(same.count(), 0);
    // The third device repeats the address of row 0. That raises the announcement and also marks
    // the earlier row, which counted as unique until now.
    model.addDevice(device(QStringLiteral("c"), QStringLiteral("10.0.0.1")));
    EXPECT_EQ(same.count(), 1);
    model.addDevice(device(QStringLiteral("d"), QStringLiteral("10.0.0.1")));
    // Two without an address share the empty one.
    model.addDevice(device(QStringLiteral("e"), QString()));
    model.addDevice(device(QStringLiteral("f"), QString()));
    EXPECT_EQ(same.count(), 1);
    const bool expectedUnique[] = {false, true, false, false, false, false};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(model.getDevice(row)->bUniqueIp, expectedUnique[row]) << row;
        // A shared address shows in three places: the background, the text colour of the action
        // cell and an icon in the address cell. A unique row returns an invalid value for each of
        // them, so the view's defaults apply.
        const QVariant background = model.index(row, 2).data(Qt::BackgroundRole);
        EXPECT_EQ(background.isValid(), !expectedUnique[row]) << row;
        EXPECT_EQ(model.index(row, 4).data(Qt::ForegroundRole).isValid(), !expectedUnique[row]) << row;
        EXPECT_EQ(model.index(row, 1).data(Qt::DecorationRole).isValid(), !expectedUnique[row]) << row;
    }
    // Clearing also resets the announcement: the next pair with one address raises the count from
    // 1 to 2.
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    model.addDevice(device(QStringLiteral("a"), QStringLiteral("10.0.0.1")));
    model.addDevice(device(QStringLiteral("c"), QStringLiteral("10.0.0.1")));
    EXPECT_EQ(same.count(), 2);
}

TEST(DiscoveryTableModelTest, TheAddressColumnSortsByNumbers)
{
    DiscoveryTableModel model;
    for (const char* address : {"10.0.0.10", "10.0.0.9", "9.200.0.1", "10.0.0.9:4545", "host"})
        model.addDevice(device(QLatin1String(address), QLatin1String(address)));
    DiscoverySortProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(1, Qt::AscendingOrder);
    QStringList order;
    for (int row = 0; row < proxy.rowCount(); ++row)
        order << proxy.index(row, 1).data().toString();
    // A port suffix makes the last part no number (0); "host" is no address and compares as text.
    EXPECT_EQ(order.indexOf(QStringLiteral("9.200.0.1")), order.indexOf(QStringLiteral("10.0.0.9:4545")) - 1);
    EXPECT_LT(order.indexOf(QStringLiteral("10.0.0.9:4545")), order.indexOf(QStringLiteral("10.0.0.9")));
    EXPECT_LT(order.indexOf(QStringLiteral("10.0.0.9")), order.indexOf(QStringLiteral("10.0.0.10")));
}

TEST(DiscoveryTableViewTest, ClicksNameTheSourceRowAfterSortingAndADisabledButtonGivesNoAction)
{
    DiscoveryTableView view;
    // The model is made on the heap because the view deletes its source model when another one
    // replaces it.
    auto* model = new DiscoveryTableModel;
    view.setSourceModel(model);
    model->setAction(QIcon(QStringLiteral(":/img/icones/add.png")), QStringLiteral("Add"), QStringLiteral("tip"));
    // Source rows are b = 0, a = 1, c = 2. Sorted by address (.3, .20, .100) the view shows a, b,
    // c, so view rows 0, 1 and 2 stand for source rows 1, 0 and 2.
    model->addDevice(device(QStringLiteral("b"), QStringLiteral("10.0.0.20")));
    model->addDevice(device(QStringLiteral("a"), QStringLiteral("10.0.0.3")));
    model->addDevice(device(QStringLiteral("c"), QStringLiteral("10.0.0.100"), QString(), false));
    view.resize(800, 300);
    view.show();
    // The clicks below are aimed at cell rectangles, so the view must be on screen and laid out
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Unsorted at first, in arrival order.
    EXPECT_EQ(view.model()->index(0, 0).data().toString(), QStringLiteral("b"));
    view.sortByColumn(1, Qt::AscendingOrder);
    ASSERT_EQ(view.model()->index(0, 0).data().toString(), QStringLiteral("a"));
    QSignalSpy action(&view, &DiscoveryTableView::sg_actionTriggered);
    QSignalSpy cell(&view, &DiscoveryTableView::sg_cellClicked);
    const auto click = [&](int row, int column) {
        // visualRect() is given in viewport coordinates, so the click goes to the viewport and not
        // to the view itself.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.visualRect(view.model()->index(row, column)).center());
    };
    // A click on an enabled action cell sends both signals, the action and the plain cell click.
    click(0, 4);
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action.last().at(0).value<QModelIndex>().row(), 1);
    // The index belongs to the source model and not to the sorting proxy, so a receiver can use
    // its row on the source model directly.
    EXPECT_EQ(action.last().at(0).value<QModelIndex>().model(), model);
    ASSERT_EQ(cell.count(), 1);
    EXPECT_EQ(cell.last().at(0).value<QModelIndex>().row(), 1);
    // Outside the action column only the cell signal is sent. View row 1 is b, which is source row
    // 0.
    click(1, 0);
    EXPECT_EQ(action.count(), 1);
    EXPECT_EQ(cell.last().at(0).value<QModelIndex>().row(), 0);
    // The broken answer's button (last after sorting) is disabled.
    click(2, 4);
    EXPECT_EQ(action.count(), 1);
    // Replacing the source model deletes the one before.
    QPointer<QAbstractItemModel> old(model);
    view.setSourceModel(new DiscoveryTableModel);
    EXPECT_TRUE(old.isNull());
}

class DiscoveryAnalyzerTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        // Controller 8 has an empty MAC on purpose, for the device without network 0. Controller 7
        // has results 12 and 30 on unit 1 and 5 on unit 2, so its last results are 30 and 5.
        sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_serial, ctrl_MAC, ctrl_name) "
                            "VALUES (7, 'SN-7', 'AA:BB:CC:DD:EE:01', 'known'), (8, 'SN-8', '', 'no mac')"),
             QStringLiteral("INSERT INTO TighteningUnits_table VALUES (7, 1, 'u1'), (7, 2, 'u2')"),
             QStringLiteral("INSERT INTO Result_table (res_cUniqueIdentifier, res_tuID, res_resNum) "
                            "VALUES (7, 1, 12), (7, 1, 30), (7, 2, 5)")});
    }
    void TearDown() override
    {
        // Singletons outlive a single test. Deleting them here keeps controllers handed over in
        // one test out of the next, and it happens while the base fixture still stands.
        apptest::deleteTransferSingletons();
        DatasFixture::TearDown();
    }
};

TEST_F(DiscoveryAnalyzerTest, KnownControllersAreLookedUpBySerialAndTheMacOfNetworkZero)
{
    DiscoveryTableModelAnalyzer model;
    const QString known = QStringLiteral("AA:BB:CC:DD:EE:01");
    model.addDevice(device(QStringLiteral("match"), QStringLiteral("10.0.0.1"), QStringLiteral("ORVIK"), true, 0,
                           QStringLiteral("SN-7"), known));
    // The serial alone is not enough: SN-7 with another MAC counts as a new controller, with id -1
    // and the add action.
    model.addDevice(device(QStringLiteral("other mac"), QStringLiteral("10.0.0.2"), QStringLiteral("ORVIK"), true, 0,
                           QStringLiteral("SN-7"), QStringLiteral("AA:BB:CC:DD:EE:02")));
    // The active interface is the service port; the lookup uses network 0's MAC, absent here: empty.
    model.addDevice(device(QStringLiteral("no network 0"), QStringLiteral("10.0.0.3"), QStringLiteral("ORVIK"), true, 6,
                           QStringLiteral("SN-8"), known));
    const struct {
        bool inDatabase;
        int id;
        const char* action;
        const char* icon;
    } rows[] = {{true, 7, "DCT_MOT_UPDATE", ":/img/icones/update.png"},
                {false, -1, "DCT_MOT_ADD", ":/img/icones/add.png"},
                {true, 8, "DCT_MOT_UPDATE", ":/img/icones/update.png"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.record(row)->bIsInDataBase, rows[row].inDatabase) << row;
        EXPECT_EQ(model.record(row)->iCtrlUniqueIdentifier, rows[row].id) << row;
        EXPECT_EQ(model.index(row, 4).data().toString(), QLatin1String(rows[row].action)) << row;
        EXPECT_FALSE(model.index(row, 4).data(Qt::DecorationRole).value<QIcon>().isNull()) << row;
        EXPECT_FALSE(model.record(row)->isSelected());
    }
    // The shared-address marks stay off in this table.
    model.addDevice(device(QStringLiteral("same"), QStringLiteral("10.0.0.1")));
    // The flag is false here too, as for a shared address in the base table, yet neither icon nor
    // background appears. In this table bUniqueIp alone must not be taken as a sign that the marks
    // are drawn.
    EXPECT_FALSE(model.record(0)->bUniqueIp);
    EXPECT_FALSE(model.index(0, 1).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.index(0, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(DiscoveryAnalyzerTest, OnlyValidSupportedRowsAreSelectedAndReturnedInRowOrder)
{
    DiscoveryTableModelAnalyzer model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // With no rows there is no range to report, so selecting everything in an empty model sends no
    // dataChanged.
    model.setAllSelected(true);
    EXPECT_EQ(changed.count(), 0);
    model.addDevice(device(QStringLiteral("0"), QStringLiteral("10.0.0.1")));
    model.addDevice(device(QStringLiteral("1 broken"), QStringLiteral("10.0.0.2"), QStringLiteral("ORVIK"), false));
    model.addDevice(device(QStringLiteral("2 unknown"), QStringLiteral("10.0.0.3"), QStringLiteral("KELVO3 NODE")));
    model.addDevice(device(QStringLiteral("3"), QStringLiteral("10.0.0.4"), QStringLiteral("KELVO3 TWIN")));
    // Row 3 is toggled before row 0, yet the list below must return 0 and then 3: the order
    // follows the rows, not the clicks.
    model.toggleSelected(model.index(3, 4));
    model.toggleSelected(model.index(0, 4));
    // A broken answer stays unselected when toggled. The two calls after it pass invalid indexes,
    // one from a row that does not exist and one default-built, and both are ignored.
    model.toggleSelected(model.index(1, 4));
    model.toggleSelected(model.index(9, 4));
    model.toggleSelected(QModelIndex());
    EXPECT_EQ(model.getSelectedCount(), 2);
    QStringList names;
    for (DiscoveryDevice* d : model.getSelectedDevices())
        names << d->sName;
    EXPECT_EQ(names, (QStringList{QStringLiteral("0"), QStringLiteral("3")}));
    // Selection colours only the action cell; column 3 of the same row keeps its default
    // background.
    EXPECT_EQ(model.index(0, 4).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(150, 0, 0, 255));
    EXPECT_FALSE(model.index(0, 3).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.index(2, 4).data(Qt::BackgroundRole).isValid());
    model.setAllSelected(false);
    EXPECT_EQ(model.getSelectedCount(), 0);
    // Deselecting may have sent signals of its own, so the spy is emptied and the single one
    // counted below belongs to setAllSelected(true).
    changed.clear();
    model.setAllSelected(true);
    EXPECT_EQ(model.getSelectedCount(), 2);
    ASSERT_EQ(changed.count(), 1);
    // One signal spans the action column from the first row to the last, including rows 1 and 2,
    // which cannot be selected.
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>(), model.index(0, 4));
    EXPECT_EQ(changed.last().at(1).value<QModelIndex>(), model.index(3, 4));
}

TEST_F(DiscoveryAnalyzerTest, TheNetworkListHandsEachSelectedControllerToTheTransferOnce)
{
    QTemporaryDir config;
    // The settings go to a fresh, empty folder, so the scan further down finds no signing key at
    // first. The folder is declared before this guard and therefore outlives it.
    const ScopedConfigHome configHome(config.path());
    NetworkControllerScanWidget widget;
    DiscoveryTableModelAnalyzer* model = widget.model();
    QSignalSpy count(&widget, &NetworkControllerScanWidget::sg_ControllerSelectedCountChange);
    model->addDevice(device(QStringLiteral("known"), QStringLiteral("10.0.0.7:4545"), QStringLiteral("KELVO3 VISION"),
                            true, 0, QStringLiteral("SN-7"), QStringLiteral("AA:BB:CC:DD:EE:01")));
    model->addDevice(device(QStringLiteral("lower mac"), QStringLiteral("10.0.0.8"), QStringLiteral("ORVIK"), true, 0,
                            QStringLiteral("SN-9"), QStringLiteral("aa:bb:cc:dd:ee:02")));
    // This MAC has a seventh group, to show below that the transfer record keeps only the first
    // six.
    model->addDevice(device(QStringLiteral("seven groups"), QStringLiteral("10.0.0.9"), QStringLiteral("SARNET-X"),
                            true, 0, QStringLiteral("SN-10"), QStringLiteral("AA:BB:CC:DD:EE:03:FF")));
    model->addDevice(device(QStringLiteral("broken"), QStringLiteral("10.0.0.10"), QString(), false));
    widget.selectAll();
    // Four rows are listed, but the broken one is passed over, so the signal reports three.
    EXPECT_EQ(count.last().at(0).toInt(), 3);
    // Row 2 is toggled off and on again, giving 2 and then 3. It must still be handed over only
    // once.
    widget.onControllersSelected(model->index(2, 4));
    EXPECT_EQ(count.last().at(0).toInt(), 2);
    widget.onControllersSelected(model->index(2, 4));
    EXPECT_EQ(count.last().at(0).toInt(), 3);

    MetaTransferManager* meta = MetaTransferManager::getInstance();
    // The manager is a singleton and may already hold controllers, so it is emptied before the
    // records are counted.
    meta->clearAllController();
    widget.addSelectedControllers();
    const QList<ControllerInfo> records = meta->ethernetManager()->transfer()->controllers();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].m_controllerName, QStringLiteral("known"));
    // The port suffix stays in the address handed over.
    EXPECT_EQ(records[0].m_address, QStringLiteral("10.0.0.7:4545"));
    // The id found in the database travels with the record, and bUpdate is set along with it. The
    // unknown controllers below carry -1 and no update.
    EXPECT_EQ(records[0].m_iId, 7);
    EXPECT_TRUE(records[0].m_retrieveConfiguration.bUpdate);
    // The type number follows from the product name: KELVO3 VISION gives 1, ORVIK 8 and SARNET-X
    // 6.
    EXPECT_EQ(records[0].m_iType, 1);
    EXPECT_EQ(records[0].m_serialNumber, QStringLiteral("SN-7"));
    EXPECT_EQ(records[0].m_retrieveConfiguration.iMaxCount, -1);
    EXPECT_EQ(records[0].m_retrieveConfiguration.iSource, 0);
    // A known controller carries the last result number of each of its tightening units.
    EXPECT_EQ(records[0].m_retrieveConfiguration.lastResults, (QMap<int, unsigned int>{{1, 30u}, {2, 5u}}));
    EXPECT_EQ(records[1].m_iId, -1);
    EXPECT_FALSE(records[1].m_retrieveConfiguration.bUpdate);
    EXPECT_TRUE(records[1].m_retrieveConfiguration.lastResults.isEmpty());
    // The letters stay in lower case: the MAC is passed on as the device reported it.
    EXPECT_EQ(records[1].m_macAddress, QStringLiteral("aa:bb:cc:dd:ee:02"));
    EXPECT_EQ(records[1].m_iType, 8);
    // "AA:BB:CC:DD:EE:03:FF" loses its last group on the way into the record.
    EXPECT_EQ(records[2].m_macAddress, QStringLiteral("AA:BB:CC:DD:EE:03"));
    EXPECT_EQ(records[2].m_iType, 6);

    // Without a signing key the scan starts nothing: it ends at once, the list is emptied and says why.
    QSignalSpy ended(&widget, &NetworkControllerScanWidget::sg_scanTerminated);
    widget.startScan();
    // No event loop runs between the call and this check, so the end signal must come from within
    // startScan().
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(count.last().at(0).toInt(), 0);
    EXPECT_EQ(widget.getResultCount(), 0);
    // The widget is never shown, so isVisible() would be false for its labels in either case.
    // isHidden() tells whether the label itself was hidden.
    EXPECT_FALSE(widget.keyMissingLabel()->isHidden());
    EXPECT_TRUE(widget.keyMissingLabel()->text().contains(QStringLiteral("KelvoAnalyzer.ini")));
    // With a key it hides the reason again.
    DiscoverySigningKey::save(Configuration::configFolder() + QStringLiteral("/KelvoAnalyzer.ini"), testKey());
    // An empty address list leaves the scan with no interface to send from, which gives a fixed
    // reason for the message below and keeps the test off the network.
    widget.discoveryManager()->setAddressProvider([] { return QList<DiscoveryLocalAddress>(); });
    widget.startScan();
    EXPECT_TRUE(widget.keyMissingLabel()->isHidden());
    EXPECT_TRUE(widget.discoveryManager()->hasSigningKey());
    // ... and says instead that it sent no request, and why.
    EXPECT_FALSE(widget.notSentLabel()->isHidden());
    EXPECT_EQ(widget.notSentLabel()->text(), NetworkControllerScanWidget::tr("DCT_MOT_DISCOVERY_NOT_SENT")
                                                 + QStringLiteral(" (no valid network interface)"));
}

TEST_F(DiscoveryAnalyzerTest, TextConnectionsReachTheAnalyzerAndTheSelectionCounts)
{
    // The manager never starts a scan here; it only serves as the sender of a signal emitted by
    // hand.
    DiscoveryManager manager(nullptr, 0, 0, 100, QStringLiteral("KELVOVIEWER"), QString(), QString(), QByteArray());
    DiscoveryTableModelAnalyzer model;
    // Connections written with SIGNAL and SLOT are matched by text at run time. A renamed signal
    // or changed parameter still compiles, and only the false result shows it.
    ASSERT_TRUE(QObject::connect(&manager, SIGNAL(sg_deviceFound(DiscoveryDevice*)), &model,
                                 SLOT(addDevice(DiscoveryDevice*))));
    // Both objects live in one thread, so the slot runs during the emit and the row can be counted
    // right after it.
    emit manager.sg_deviceFound(device(QStringLiteral("a"), QStringLiteral("10.0.0.1")));
    ASSERT_EQ(model.rowCount(), 1);
    // The row is the analyzer's own record, made by its addDevice.
    EXPECT_NE(dynamic_cast<DiscoveryDeviceAnalyzer*>(model.getDevice(0)), nullptr);
    NetworkControllerScanWidget network;
    TamselControllerScanWidget stations;
    QObject receiver;
    // Only the signal's name and parameter are tested: deleteLater() stands in as a slot that
    // QObject itself provides, and it may take fewer arguments than the signal sends.
    for (QObject* list : {static_cast<QObject*>(&network), static_cast<QObject*>(&stations)})
        EXPECT_TRUE(
            QObject::connect(list, SIGNAL(sg_ControllerSelectedCountChange(int)), &receiver, SLOT(deleteLater())));
}

TEST(DiscoverySigningKeyTest, OnlyFortyHexDigitsMakeAKey)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("KelvoAnalyzer.ini"));
    // The file does not exist yet, so a missing key gives an invalid result with an error text.
    EXPECT_FALSE(DiscoverySigningKey::load(ini).isValid());
    EXPECT_FALSE(DiscoverySigningKey::load(ini).error().isEmpty());
    // Each text breaks one rule: "abc" is too short, forty times "g" has the right length but no
    // hex digits, and 42 times "a" is hex but two digits too long.
    for (const QByteArray& text : {QByteArray("abc"), QByteArray(40, 'g'), QByteArray(42, 'a')}) {
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // to the file before load() reads it.
        QSettings(ini, QSettings::IniFormat)
            .setValue(QStringLiteral("Discovery/SigningKey"), QString::fromLatin1(text));
        EXPECT_FALSE(DiscoverySigningKey::load(ini).isValid()) << text.constData();
    }
    // Saving replaces the last bad value under the same path, and loading must give back exactly
    // the key that was saved.
    DiscoverySigningKey::save(ini, testKey());
    EXPECT_TRUE(DiscoverySigningKey::load(ini).isValid());
    EXPECT_EQ(DiscoverySigningKey::load(ini).key(), testKey());
}

} // namespace
