/*
 * Shows the controllers that answer a network scan and hands the chosen ones over for transfer.
 * startScan() empties the list, reads the signing key and starts the DiscoveryManager, whose found
 * devices go straight into the table model. Clicks in the view toggle the selection in that model,
 * and each change sends out the new count. addSelectedControllers() then turns the selected
 * devices into ControllerInfo records for the MetaTransferManager. Reasons for a failed scan are
 * kept as text, so that their labels can be rebuilt in another language.
 */
#include "discovery/NetworkControllerScanWidget.h"

#include "database/Datas.h"
#include "discovery/DiscoveryDeviceAnalyzer.h"
#include "discovery/DiscoveryManager.h"
#include "discovery/DiscoverySigningKey.h"
#include "discovery/DiscoveryTableModelAnalyzer.h"
#include "discovery/DiscoveryTableView.h"
#include "discovery/MetaTransferManager.h"
#include "settings/Settings.h"
#include "storage/StorageObject.h"
#include "utils/AppLog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

const char* const NetworkControllerScanWidget::kRequestSerialNumber = "";
const char* const NetworkControllerScanWidget::kProduct = "KELVOVIEWER";

namespace {
const char* const kNetworkControllerScanWidgetUnit = "NetworkControllerScanWidget";

// A hidden red label above the list that says why a scan found nothing.
QLabel* scanFailureLabel(QWidget* parent, const QString& name)
{
    // A hidden label takes no room in the layout, so the list fills the widget until there is
    // something to tell.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("lblType", QStringLiteral("InfoFailedLabelText"));
    label->setStyleSheet(QStringLiteral("color: #c00000;"));
    label->setWordWrap(true);
    label->hide();
    return label;
}
} // namespace

NetworkControllerScanWidget::NetworkControllerScanWidget(QWidget* parent)
    : QWidget(parent), m_pView(new DiscoveryTableView(this)), m_pModel(new DiscoveryTableModelAnalyzer())
{
    setObjectName(QStringLiteral("NetworkControllerScanWidget"));
    resize(778, 320);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pKeyMissing = scanFailureLabel(this, QStringLiteral("lblKeyMissing"));
    outer->addWidget(m_pKeyMissing);
    m_pNotSent = scanFailureLabel(this, QStringLiteral("lblNotSent"));
    outer->addWidget(m_pNotSent);
    m_pLookupHeld = m_pModel->lookups()->note(this);
    outer->addWidget(m_pLookupHeld);
    auto* layout = new QHBoxLayout;
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pView->setObjectName(QStringLiteral("tvResult"));
    m_pView->setProperty("tabViewType", QStringLiteral("blackHeader"));
    layout->addWidget(m_pView);
    outer->addLayout(layout);
    m_pView->setSourceModel(m_pModel);
    // Must follow setSourceModel(): the header has no column to hide before the view has its
    // model.
    m_pView->setColumnHidden(DiscoveryTableModel::COL_TYPE, true);
    connect(m_pView, &DiscoveryTableView::sg_actionTriggered, this,
            &NetworkControllerScanWidget::onControllersSelected);
    retranslate();
    initDiscovery();
}

NetworkControllerScanWidget::~NetworkControllerScanWidget() = default;

// Ports, timeout and version are read here and not in startScan(), so changed settings reach the
// scan only after another call of this method. Without a Settings instance the values of -1 and an
// empty version are passed on.
void NetworkControllerScanWidget::initDiscovery()
{
    int emitPort = -1;
    int answerPort = -1;
    int timeout = -1;
    QString version;
    if (Settings* settings = Settings::existingInstance()) {
        emitPort = settings->getEmitPort();
        answerPort = settings->getAnswerPort();
        timeout = settings->getEthernetTimeout();
        version = settings->getSoftVersion();
    }
    // Deleting the earlier manager also drops its connections, so no device from it can still
    // arrive in the list.
    delete m_pDiscoveryManager;
    // The key is read again before every scan.
    m_pDiscoveryManager = new DiscoveryManager(this, emitPort, answerPort, timeout, QLatin1String(kProduct), version,
                                               QLatin1String(kRequestSerialNumber), QByteArray());
    connect(m_pDiscoveryManager, &DiscoveryManager::sg_broadcastDone, this, &NetworkControllerScanWidget::onStopScan);
    connect(m_pDiscoveryManager, &DiscoveryManager::sg_sendProgress, this,
            &NetworkControllerScanWidget::sg_updateProgress);
    // Goes directly to the model, so a device can be listed while the scan is still running.
    connect(m_pDiscoveryManager, &DiscoveryManager::sg_deviceFound, m_pModel, &DiscoveryTableModelAnalyzer::addDevice);
    connect(m_pDiscoveryManager, &DiscoveryManager::sg_requestNotSent, this,
            &NetworkControllerScanWidget::onRequestNotSent);
}

void NetworkControllerScanWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Called on a change of language and whenever a reason changes. It sets texts only; whether the
// labels are visible is decided by startScan() and onRequestNotSent().
void NetworkControllerScanWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    // The text is put together anew from the kept reason, as "message (reason)", so a language
    // change translates the message without losing the reason. An empty reason leaves the old text
    // alone.
    if (!m_sKeyError.isEmpty())
        m_pKeyMissing->setText(tr("DCT_MOT_DISCOVERY_KEY_MISSING") + QStringLiteral(" (") + m_sKeyError
                               + QStringLiteral(")"));
    if (!m_sNotSentReason.isEmpty())
        m_pNotSent->setText(tr("DCT_MOT_DISCOVERY_NOT_SENT") + QStringLiteral(" (") + m_sNotSentReason
                            + QStringLiteral(")"));
}

void NetworkControllerScanWidget::startScan()
{
    m_pModel->clear();
    // The selection went with the rows, so listeners are told 0 before the first device arrives.
    emit sg_ControllerSelectedCountChange(0);
    const DiscoverySigningKey key = DiscoverySigningKey::load();
    m_sKeyError = key.error();
    m_pKeyMissing->setVisible(!key.isValid());
    // The reason of the last scan is cleared before the new one starts. Done after startScan(), it
    // could wipe out a reason reported during that call.
    m_sNotSentReason.clear();
    m_pNotSent->hide();
    retranslate();
    // An invalid key is shown and logged but does not end the method: the two calls below run in
    // either case.
    if (!key.isValid())
        APP_WARNING(kNetworkControllerScanWidgetUnit, m_sKeyError);
    m_pDiscoveryManager->setSigningKey(key.key());
    m_pDiscoveryManager->startScan();
}

// The reason is stored first because retranslate() builds the label's text from it. A later reason
// replaces an earlier one, and the label stays until the next scan.
void NetworkControllerScanWidget::onRequestNotSent(QString sReason)
{
    m_sNotSentReason = sReason;
    retranslate();
    m_pNotSent->show();
}

void NetworkControllerScanWidget::onStopScan()
{
    emit sg_scanTerminated();
}

int NetworkControllerScanWidget::getResultCount() const
{
    // Counts the rows of the model the view shows, which need not be m_pModel itself; 0 when the
    // view has none.
    return m_pView->model() ? m_pView->model()->rowCount() : 0;
}

QHeaderView* NetworkControllerScanWidget::horizontalHeader() const
{
    return m_pView->horizontalHeader();
}

void NetworkControllerScanWidget::clearResults()
{
    m_pModel->clear();
}

void NetworkControllerScanWidget::onControllersSelected(QModelIndex index)
{
    APP_DEBUG(kNetworkControllerScanWidgetUnit, QStringLiteral("row ") + QString::number(index.row()));
    m_pModel->toggleSelected(index);
    // The count is asked of the model after the toggle and not worked out here, so it is right
    // even if the model leaves a row unchanged.
    emit sg_ControllerSelectedCountChange(m_pModel->getSelectedCount());
}

void NetworkControllerScanWidget::selectAll()
{
    m_pModel->setAllSelected(true);
    emit sg_ControllerSelectedCountChange(m_pModel->getSelectedCount());
}

void NetworkControllerScanWidget::unSelectAll()
{
    m_pModel->setAllSelected(false);
    emit sg_ControllerSelectedCountChange(m_pModel->getSelectedCount());
}

// Works in two passes: all records are built first and only then added, so a return of false
// leaves the transfer manager as it was. False means that the database was held and the caller may
// try again. With three devices selected and the stored results of the second unreadable, the
// first and third are added, the second's name goes to unread, and the result is true.
bool NetworkControllerScanWidget::addSelectedControllers(QStringList* unread)
{
    QList<ControllerInfo> records;
    QStringList unreadNames;
    Datas* datas = Datas::getInstance();
    for (DiscoveryDevice* selected : m_pModel->getSelectedDevices()) {
        // The cast is not checked; it relies on the model holding DiscoveryDeviceAnalyzer objects
        // only.
        const auto* device = static_cast<const DiscoveryDeviceAnalyzer*>(selected);
        ControllerInfo record;
        const int type = device->eControllerType;
        // Types 0 to 9 except 5 pass unchanged and all others become -1: 7 stays 7, while 5 and 12
        // both give -1.
        record.m_iType = (type >= 0 && type <= 9 && type != 5) ? type : -1;
        // The address is that of the active interface, or empty when the device did not list it.
        // The MAC address below is taken from entry 0 whichever interface is active, and a missing
        // entry gives an empty text.
        const auto active = device->mapNetworkInterfaces.constFind(device->iActiveNetworkType);
        record.m_address = active == device->mapNetworkInterfaces.constEnd() ? QString() : active->sIpAddress;
        // Six upper-case pairs at the start are kept alone; any other text goes on unchanged.
        record.setMacAddress(device->mapNetworkInterfaces.value(0).sMacAddress);
        record.m_controllerName = device->sName;
        record.m_bWorkgroup = device->bWorkgroupPrimary;
        record.m_serialNumber = device->sSerialNumber;
        record.m_retrieveConfiguration.bUpdate = device->bIsInDataBase;
        record.m_iId = device->iCtrlUniqueIdentifier;
        record.m_retrieveConfiguration.iMaxCount = -1;
        // managerOf() in MetaTransferManager goes by this value, so it must be set before the
        // record is added.
        record.m_retrieveConfiguration.iSource = STORAGE_SOURCE_ETHERNET;
        bool held = false;
        // Only a device already in the database has earlier results to read; a new one skips this
        // and is added without them.
        if (device->bIsInDataBase
            && !datas->writeAtOnce(
                [&] {
                    return datas->getLastControllerResults(device->iCtrlUniqueIdentifier,
                                                           record.m_retrieveConfiguration.lastResults);
                },
                held)) {
            // Tells the two failures apart: a held database stops the whole call, while any other
            // failed read leaves out just this device.
            if (held)
                return false;
            APP_WARNING(kNetworkControllerScanWidgetUnit,
                        QStringLiteral("last stored results not read, not updated: ") + record.m_controllerName);
            unreadNames << record.m_controllerName;
            continue;
        }
        // The list keeps a copy, so the record is appended only after the last results have been
        // read into it.
        records << record;
    }
    MetaTransferManager* manager = MetaTransferManager::getInstance();
    for (const ControllerInfo& record : records)
        manager->addController(record);
    // Replaces the caller's list, also with an empty one. It is written only on success, so after
    // false it still has its old content.
    if (unread)
        *unread = unreadNames;
    // Also true when nothing was selected or every device was left out, so the caller has to look
    // at unread to tell.
    return true;
}

#include "moc_NetworkControllerScanWidget.cpp"
