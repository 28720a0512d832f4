/*
 * Fills a table of name, port and action button from the stations the discovery reports, and keeps
 * the set of selected ports in step with the buttons and the transfer manager. A reported station
 * passes through onAddBerth(), addActionButton(), showAction() and lookUp(), which stores the
 * database id on the row's name item. A toggled button, by a click or by selectAll(), passes
 * through onControllersSelected() to changeControllerSelection(), which hands the record on or
 * takes it back. Sorting moves rows, so the port text or the button itself identifies a row
 * between calls. The discovery has to be set before startScan(), or no port is scanned.
 */
#include "discovery/TamselControllerScanWidget.h"

#include "berth/berthDiscovery.h"
#include "database/Datas.h"
#include "discovery/MetaTransferManager.h"
#include "storage/StorageObject.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/UserAsker.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* const kTamselControllerScanWidgetUnit = "TamselControllerScanWidget";
// The family code of a battery tool on its docking station.
const int kStationFamily = 6;
} // namespace

// m_lookups is declared before m_pLookupHeld in the class, so it is already built when its note is
// asked for here. Swapping the two members would call note() on an object not yet constructed.
TamselControllerScanWidget::TamselControllerScanWidget(QWidget* parent)
    : QWidget(parent), m_pTable(new QTableWidget(this)), m_pLookupHeld(m_lookups.note(this))
{
    setObjectName(QStringLiteral("TamselControllerScanWidget"));
    resize(778, 320);
    setWindowTitle(tr("Form"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pLookupHeld);
    auto* layout = new QHBoxLayout;
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTable->setObjectName(QStringLiteral("tbWResult"));
    m_pTable->setColumnCount(3);
    const char* const headers[] = {"DCT_MOT_SYSTEM_NAME", "DCT_MOT_COM_PORT", "DCT_MOT_ACTION"};
    for (int c = 0; c < 3; ++c) {
        auto* item = new QTableWidgetItem(tr(headers[c]));
        QFont font = item->font();
        font.setWeight(75);
        item->setFont(font);
        m_pTable->setHorizontalHeaderItem(c, item);
    }
    // Rows are found again by the text of their port cell, so that text must not be edited. What
    // is selected is told by the checkable buttons, not by the table's own selection.
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setSortingEnabled(true);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->verticalHeader()->setStretchLastSection(false);
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTable->setProperty("tWdgType", QStringLiteral("blackHeader"));
    layout->addWidget(m_pTable);
    outer->addLayout(layout);
}

// Defined here because the header only forward-declares HeldEditRetry, and the unique_ptr member
// needs the full type to delete it.
TamselControllerScanWidget::~TamselControllerScanWidget() = default;

// The given object is not owned. The QPointer turns null when it is deleted elsewhere, and
// readRetry() then falls back to the list's own one, as it does after a null is passed.
void TamselControllerScanWidget::setReadRetry(HeldEditRetry* retry)
{
    // Without this the former object could still unselect stations when it gives up, and giving
    // the same object twice would connect the slot twice.
    if (m_pReadRetry)
        disconnect(m_pReadRetry, nullptr, this, nullptr);
    m_pReadRetry = retry;
    if (retry)
        connect(retry, &HeldEditRetry::sg_gaveUp, this, &TamselControllerScanWidget::deselectUnhanded);
}

HeldEditRetry* TamselControllerScanWidget::readRetry()
{
    if (m_pReadRetry)
        return m_pReadRetry;
    // Made at the first need and kept, so its signal is connected once.
    if (!m_pOwnReadRetry) {
        m_pOwnReadRetry = std::make_unique<HeldEditRetry>();
        m_pOwnReadRetry->setBoxWindow(this);
        connect(m_pOwnReadRetry.get(), &HeldEditRetry::sg_gaveUp, this, &TamselControllerScanWidget::deselectUnhanded);
    }
    return m_pOwnReadRetry.get();
}

// Changes the set and the button only. A record already with the transfer manager stays there, so
// callers use this for stations whose record was not handed on.
void TamselControllerScanWidget::deselect(const QString& port)
{
    m_selectedPorts.remove(port);
    const QList<QTableWidgetItem*> items = m_pTable->findItems(port, Qt::MatchExactly);
    for (QTableWidgetItem* item : items) {
        // findItems() searches the whole table, so a station whose name equals the port text would
        // match too; only a match in the port column counts.
        if (item->column() != 1)
            continue;
        if (auto* button = qobject_cast<QPushButton*>(m_pTable->cellWidget(item->row(), 2))) {
            // With the signal let through, unchecking would reach onControllersSelected(), which
            // would not find the port just removed from the set and would select it again.
            const QSignalBlocker blocker(button);
            button->setChecked(false);
        }
    }
    // The blocked button reports nothing, so the new count is told here.
    emit sg_ControllerSelectedCountChange(m_selectedPorts.size());
}

void TamselControllerScanWidget::deselectUnhanded()
{
    MetaTransferManager* manager = MetaTransferManager::getInstance();
    // values() gives a copy of the ports, which lets deselect() remove from the set during the
    // loop.
    for (const QString& port : m_selectedPorts.values()) {
        ControllerInfo record;
        getControllersInfo(port, record);
        if (!manager->containsController(record))
            deselect(port);
    }
}

void TamselControllerScanWidget::setBerthDiscovery(berthDiscovery* discovery)
{
    m_pBerthDiscovery = discovery;
    if (!discovery)
        return;
    // Slots run in the order of their connection: a status change reaches onAddBerth() first, so a
    // station that has just become ready has its row by the time onBerthStatusChanged() looks for
    // it.
    connect(discovery, &berthDiscovery::sg_addBerth, this, &TamselControllerScanWidget::onAddBerth);
    connect(discovery, &berthDiscovery::sg_berthStatusChanged, this, &TamselControllerScanWidget::onAddBerth);
    connect(discovery, &berthDiscovery::sg_scanTerminated, this, &TamselControllerScanWidget::sg_scanTerminated);
    connect(discovery, &berthDiscovery::sg_berthStatusChanged, this, &TamselControllerScanWidget::onBerthStatusChanged);
}

void TamselControllerScanWidget::startScan()
{
    m_selectedPorts.clear();
    m_lookups.forget();
    // The results database keeps the look-up's statement and deletes it when it disconnects.
    if (!m_existence.prepare())
        APP_CRITICAL(kTamselControllerScanWidgetUnit, QStringLiteral("ExistanceQuery is null."));
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    // The scan comes last because a reported station needs the emptied table and the prepared
    // look-up. If preparing failed, the scan still runs, but its rows get no button and cannot be
    // selected.
    if (m_pBerthDiscovery)
        m_pBerthDiscovery->scanComPort();
    emit sg_ControllerSelectedCountChange(0);
}

void TamselControllerScanWidget::onAddBerth(const berthInfo& p_berthInfo)
{
    if (p_berthInfo.m_iDeviceState != Enum_DEVICE_STATE_TOOL_CONNECT || p_berthInfo.m_iToolFamily != kStationFamily)
        return;
    // Rows are placed by number: sorting would move them under the new items.
    m_pTable->setSortingEnabled(false);
    // With two rows listed, rowCount() is 2: the new row gets number 2, and addActionButton()
    // finds it as 3 - 1.
    const int row = m_pTable->rowCount();
    m_pTable->setRowCount(row + 1);
    m_pTable->setItem(row, 1, new QTableWidgetItem(p_berthInfo.m_sPortName));
    m_pTable->setItem(row, 0, new QTableWidgetItem(p_berthInfo.m_sToolName));
    // Called after the name item is set, since the look-up stores the id on that item, and before
    // sorting is turned on again, since the button goes to the last row.
    addActionButton(p_berthInfo);
    m_pTable->setSortingEnabled(true);
}

void TamselControllerScanWidget::addActionButton(const berthInfo& info)
{
    if (!m_pBerthDiscovery || !m_existence.isPrepared())
        return;
    const int row = m_pTable->rowCount() - 1;
    auto* button = new QPushButton(this);
    button->setObjectName(QString::number(row));
    button->setCheckable(true);
    button->setChecked(false);
    button->setIconSize(QSize(20, 20));
    button->setProperty("pBtnType", QStringLiteral("ScanAddButton"));
    // The row of the button when it is toggled: sorting may have moved it since.
    connect(button, &QPushButton::toggled, this, [this, button](bool) {
        for (int r = 0; r < m_pTable->rowCount(); ++r)
            if (m_pTable->cellWidget(r, 2) == button)
                onControllersSelected(r);
    });
    // The button has to be in its cell before the look-up: lookUp() searches the column for it and
    // takes a button it does not find for one whose row is gone.
    m_pTable->setCellWidget(row, 2, button);
    showAction(button, info);
}

void TamselControllerScanWidget::showAction(QPushButton* button, const berthInfo& info)
{
    // A later try can run after a new scan has deleted the button. The guarded pointer is null by
    // then, and lookUp() ends without touching it.
    const QPointer<QPushButton> shown(button);
    m_lookups.run(QString::number(reinterpret_cast<quintptr>(button)),
                  [this, shown, info] { return lookUp(shown, info); });
}

// Returns true when no further try is needed: the station was shown, its row is gone, or the read
// failed for good. Only a read held by another program's lock gives false.
bool TamselControllerScanWidget::lookUp(QPushButton* button, const berthInfo& info)
{
    int row = -1;
    // A null button skips the loop and leaves row at -1.
    for (int r = 0; button && r < m_pTable->rowCount(); ++r)
        if (m_pTable->cellWidget(r, 2) == button)
            row = r;
    // The row went (a new scan): nothing to show.
    if (row < 0)
        return true;
    int controllerId = -1;
    bool known = false;
    const HeldLookupRetry::Read read = m_lookups.readAtOnce(
        [&] { return findControllerId(info.m_sToolSerialNumber, known, controllerId); });
    if (read != HeldLookupRetry::Read::DONE) {
        // Neither new nor known: the station is not to be added again, nor updated from numbers not read.
        controllerId = -1;
        // The signal is not blocked here: a checked button goes through onControllersSelected(),
        // which takes the port out of the selection.
        button->setChecked(false);
        button->setText(HeldLookupRetry::unreadText());
        button->setIcon(QIcon());
        button->setEnabled(false);
    } else {
        button->setText(known ? tr("DCT_MOT_UPDATE") : tr("DCT_MOT_ADD"));
        button->setIcon(
            QIcon(known ? QStringLiteral(":/img/icones/update.png") : QStringLiteral(":/img/icones/add.png")));
        // A listed station whose tool is no longer connected keeps its row, but its button can't
        // be used.
        button->setEnabled(info.m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT);
    }
    // onControllersSelected() reads the id back from here. With -1 the station is handed on as
    // new, with another id as an update of that controller.
    if (QTableWidgetItem* item = m_pTable->item(row, 0))
        item->setData(Qt::UserRole, controllerId);
    return read != HeldLookupRetry::Read::HELD;
}

bool TamselControllerScanWidget::findControllerId(const QString& serial, bool& found, int& controllerId)
{
    controllerId = -1;
    return m_existence.find(serial, found, controllerId);
}

// Refreshes the row of a port already listed; a port without a row is ignored. The new name item
// carries no id, so the look-up runs again to store it and to set the button.
void TamselControllerScanWidget::onBerthStatusChanged(const berthInfo& p_berthInfo)
{
    const QList<QTableWidgetItem*> items = m_pTable->findItems(p_berthInfo.m_sPortName, Qt::MatchExactly);
    if (items.isEmpty() || items.first()->row() < 0)
        return;
    const int row = items.first()->row();
    m_pTable->setItem(row, 0, new QTableWidgetItem(p_berthInfo.m_sToolName));
    auto* button = qobject_cast<QPushButton*>(m_pTable->cellWidget(row, 2));
    if (!button) {
        APP_CRITICAL(kTamselControllerScanWidgetUnit,
                     QStringLiteral("l_pPushButtonAdd is null for port : ") + p_berthInfo.m_sPortName);
        return;
    }
    showAction(button, p_berthInfo);
}

// Flips the selection by whether the port is in the set, not by the button's state. Each call must
// therefore stand for one real change of the button.
void TamselControllerScanWidget::onControllersSelected(int row)
{
    if (row >= m_pTable->rowCount()) {
        APP_CRITICAL(kTamselControllerScanWidgetUnit, QStringLiteral("Index is not available."));
        return;
    }
    QTableWidgetItem* nameItem = m_pTable->item(row, 0);
    const int controllerId = nameItem ? nameItem->data(Qt::UserRole).toInt() : -1;
    QTableWidgetItem* portItem = m_pTable->item(row, 1);
    if (!portItem) {
        APP_CRITICAL(kTamselControllerScanWidgetUnit, QStringLiteral("Item is null."));
        return;
    }
    const QString port = portItem->text();
    if (!m_selectedPorts.contains(port)) {
        // Inserted before the record is handled, because the hand-on after a read checks the set
        // and would drop a station not found in it.
        m_selectedPorts.insert(port);
        changeControllerSelection(port, true, controllerId);
    } else {
        m_selectedPorts.remove(port);
        changeControllerSelection(port, false, controllerId);
    }
    emit sg_ControllerSelectedCountChange(m_selectedPorts.size());
}

void TamselControllerScanWidget::changeControllerSelection(const QString& port, bool selected, const int& controllerId)
{
    MetaTransferManager* manager = MetaTransferManager::getInstance();
    ControllerInfo record;
    getControllersInfo(port, record);
    // A station the discovery cannot describe (it went away) is handed on to no transfer: its record would
    // carry no address and no docking-station connection.
    if (record.m_address.isEmpty())
        return;
    if (selected) {
        if (manager->containsController(record)) {
            APP_CRITICAL(kTamselControllerScanWidgetUnit,
                         QStringLiteral("The controller is already in selected list."));
            return;
        }
        record.m_retrieveConfiguration.iMaxCount = -1;
        // A station without a stored controller has no numbers to read, so its record goes on at
        // once, with bUpdate still false from getControllersInfo().
        if (controllerId == -1) {
            manager->addController(record);
            return;
        }
        record.m_retrieveConfiguration.bUpdate = true;
        record.m_iId = controllerId;
        // The numbers are read at once or not at all; the record is handed on once they were read, if the station
        // is still selected then. A station whose numbers could not be read is not handed on (it would be read
        // from its first result again).
        HeldEditRetry* retry = readRetry();
        const bool asked = retry->run(
            [this, retry, record, port] {
                // Each try fills its own copy, so a read that fails midway leaves nothing in the
                // record the next try starts from.
                ControllerInfo read = record;
                bool held = false;
                Datas* datas = Datas::getInstance();
                if (!datas->writeAtOnce(
                        [&] {
                            return datas->getLastControllerResults(read.m_iId,
                                                                   read.m_retrieveConfiguration.lastResults);
                        },
                        held))
                    return held ? HeldEditRetry::Held : HeldEditRetry::Failed;
                const auto hand = [this, read, port] {
                    MetaTransferManager* manager = MetaTransferManager::getInstance();
                    // The selection may have changed while the read was waiting: a station
                    // unselected since is not handed on, and one already with the manager is not
                    // added twice.
                    if (m_selectedPorts.contains(port) && !manager->containsController(read))
                        manager->addController(read);
                };
                retry->afterTry(this, hand);
                return HeldEditRetry::Done;
            },
            HeldEditRetry::kRead);
        if (asked)
            return;
        // (the tries told the refusal or the failure)
        QTimer::singleShot(0, this, [this, port] { deselect(port); });
    } else if (manager->containsController(record)) {
        manager->removeController(record);
    } else {
        APP_CRITICAL(kTamselControllerScanWidgetUnit, QStringLiteral("The controller is not in selected list."));
    }
}

void TamselControllerScanWidget::getControllersInfo(const QString& port, ControllerInfo& record)
{
    if (!m_pBerthDiscovery) {
        APP_CRITICAL(kTamselControllerScanWidgetUnit, QStringLiteral("m_pBerthDiscovery is null."));
        return;
    }
    berthInfo info;
    if (!m_pBerthDiscovery->getBerthInfo(info, port)) {
        APP_CRITICAL(kTamselControllerScanWidgetUnit, QStringLiteral("Can't retreive berthInfo for port : ") + port);
        return;
    }
    record.m_bWorkgroup = false;
    record.m_iType = info.m_bWirelessMode ? 51 : 50;
    // The port name stands as the address. It is also the sign that the record was filled: both
    // early returns above leave the address as it was, which changeControllerSelection() tests.
    record.m_address = port;
    record.setMacAddress(QString());
    record.m_controllerName = info.m_sToolName;
    record.m_serialNumber = info.m_sToolSerialNumber;
    record.m_retrieveConfiguration.bUpdate = false;
    record.m_retrieveConfiguration.iSource = STORAGE_SOURCE_BERTH;
}

// setChecked() emits toggled only on a change, so a station already selected is not flipped out of
// the selection.
void TamselControllerScanWidget::selectAll()
{
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        if (auto* button = qobject_cast<QPushButton*>(m_pTable->cellWidget(row, 2)))
            if (button->isEnabled())
                button->setChecked(true);
}

// Disabled buttons are included, unlike in selectAll(), so no station stays selected because its
// button can't be used.
void TamselControllerScanWidget::unSelectAll()
{
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        if (auto* button = qobject_cast<QPushButton*>(m_pTable->cellWidget(row, 2)))
            button->setChecked(false);
}

void TamselControllerScanWidget::setColumnWidths(QHeaderView* header)
{
    QHeaderView* own = m_pTable->horizontalHeader();
    if (!header || !own)
        return;
    // The two headers may differ in length: with 5 sections there and 3 here, only sections 0 to 2
    // are copied.
    const int count = qMin(header->count(), own->count());
    for (int i = 0; i < count; ++i)
        own->resizeSection(i, header->sectionSize(i));
}

int TamselControllerScanWidget::getAvailableCount() const
{
    int count = 0;
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        if (auto* button = qobject_cast<QPushButton*>(m_pTable->cellWidget(row, 2)))
            if (button->isEnabled())
                ++count;
    return count;
}

#include "moc_TamselControllerScanWidget.cpp"
