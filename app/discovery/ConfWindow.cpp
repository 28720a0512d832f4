/*
 * Runs the dialog in which the user chooses controllers and their place and starts the transfer
 * from them. newConfiguration opens a page, asks for the places and starts the scan that page
 * needs. The scan tables, the typed address and the docking-station port all lead to
 * onStartConnection, which goes on to startTransfer once the reads it depends on are done. The
 * database reads go through one HeldEditRetry, shared with the station list, and may finish later
 * than the call that asked for them; m_bLocationsUnread and m_bLocationsWait keep track of that.
 */
#include "discovery/ConfWindow.h"

#include "berth/berthDiscovery.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoaderWindow.h"
#include "discovery/MetaTransferManager.h"
#include "discovery/NetworkControllerScanWidget.h"
#include "discovery/TamselControllerScanWidget.h"
#include "settings/Settings.h"
#include "storage/StorageObject.h"
#include "transfer/TransferBerth.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "utils/IPAddressUtils.h"
#include "utils/ToolSystemName.h"
#include "widgets/AppContext.h"
#include "widgets/ControllerAddressValidator.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/UserAsker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

namespace {
const char* const kConfWindowUnit = "ConfWindow";
// Shown when no address is stored yet.
const char* const kDefaultAddress = "192.168.5.212";
// How long the docking-station page waits for a ready station at most.
const int kGifTimeoutMs = 7000;

// Nothing is stored while no Settings object exists; the number then lives only in the spin box.
void storeNumberToRetrieve(int value)
{
    if (Settings* settings = Settings::existingInstance())
        settings->changeNumberToRetrieve(static_cast<uint>(value));
}

void storeLastIp(const QString& address)
{
    if (Settings* settings = Settings::existingInstance())
        settings->changeLastIp(address);
}
} // namespace

ConfWindow::ConfWindow(berthDiscovery* discovery, QWidget* parent)
    : QDialog(parent),
      m_pBerthDiscovery(discovery),
      m_pForm(new ConfWindowForm),
      m_pReadRetry(std::make_unique<HeldEditRetry>())
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    m_pForm->setupUi(this);
    setObjectName(QStringLiteral("ConfigurationWindow"));
    setModal(true);
    m_pAddressValidator = new ControllerAddressValidator(IPAddressUtils::ALL_PORTS, m_pForm->lEdIPAddress);
    m_pForm->lEdIPAddress->setValidator(m_pAddressValidator);
    connect(m_pForm->lEdIPAddress, &QLineEdit::textChanged, this, &ConfWindow::checkTypedAddress);
    loadEthernetSettings();
    // findChildren searches all levels, so the edits inside the spin boxes are reached as well.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    for (QSpinBox* box : findChildren<QSpinBox*>())
        box->setContextMenuPolicy(Qt::NoContextMenu);
    m_pForm->lblWarning->hide();
    // The window also works without a discovery: it then gets no stations from it, and the
    // docking-station page starts no port scan.
    if (discovery) {
        // New and changed stations go to the same slot, which tells them apart by whether their
        // port is already in the list.
        connect(discovery, &berthDiscovery::sg_berthStatusChanged, this, &ConfWindow::onAddBerth);
        connect(discovery, &berthDiscovery::sg_addBerth, this, &ConfWindow::onAddBerth);
        connect(discovery, &berthDiscovery::sg_scanTerminated, this, &ConfWindow::onCOMPortScanTerminated);
    }
    // Connected after loadEthernetSettings, so that putting the stored number in the spin box here
    // does not run onChangeResultsNumber.
    connectForm();
    m_pReadRetry->setBoxWindow(this);
    connect(m_pReadRetry.get(), &HeldEditRetry::sg_waits, this, &ConfWindow::onReadWaits);
    // A read still waiting when the window is left (Cancel, its close button, Escape) is what that request asked
    // for: it is dropped, nothing handed on or started once the file is let go.
    connect(this, &QDialog::rejected, m_pReadRetry.get(), &HeldEditRetry::forget);
    m_pForm->wdgTamselControllerScan->setReadRetry(m_pReadRetry.get());
    m_pForm->wdgTamselControllerScan->setBerthDiscovery(discovery);
    m_pForm->wdgTamselControllerScan->setColumnWidths(m_pForm->wdgNetworkControllerScan->horizontalHeader());
    m_pForm->progressBar->hide();
    m_pMovie = new QMovie(QStringLiteral(":/img/icones/gif_wait_red.gif"), QByteArray(), this);
    m_pForm->lblGif->setMovie(m_pMovie);
    m_pForm->lblGif->hide();
}

ConfWindow::~ConfWindow()
{
    // The tries are destroyed with the members, after this body; a signal they send then must not
    // reach onReadWaits, which uses the form.
    disconnect(m_pReadRetry.get(), nullptr, this, nullptr);
    // The station list's tries are the window's: the list forgets them before they go.
    m_pForm->wdgTamselControllerScan->setReadRetry(nullptr);
}

void ConfWindow::connectForm()
{
    ConfWindowForm* f = m_pForm.get();
    connect(f->cbxCOMPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ConfWindow::onCOMSelection);
    // Clearing the box sends index -1, whose itemText is empty; onSelectFactory then finds no
    // lines for it.
    connect(f->cBoFactory, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onSelectFactory(m_pForm->cBoFactory->itemText(index)); });
    connect(f->cBoAssemblyLine, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onSelectAssemblyLine(m_pForm->cBoAssemblyLine->itemText(index)); });
    connect(f->pBtnFromIPSelect, &QPushButton::clicked, this, &ConfWindow::onSetManual);
    connect(f->pBtnFromCOMSelect, &QPushButton::clicked, this, &ConfWindow::onSetTamselManual);
    for (QPushButton* cancel : {f->pBtnCancel, f->pBtnCancelManual, f->pBtnCancelTamselManual, f->pBtnCancelDB})
        connect(cancel, &QPushButton::clicked, this, &ConfWindow::onCancel);
    connect(f->pBtnConnect, &QPushButton::clicked, this, &ConfWindow::onStartConnection);
    connect(f->pBtnBrowseDirectoryDB, &QPushButton::clicked, this, &ConfWindow::onLoadKelvo3Directory);
    connect(f->lEdtDirectoryDB, &QLineEdit::editingFinished, this, &ConfWindow::onEditKelvo3ZipFile);
    connect(f->lEdtDirectoryDB, &QLineEdit::textEdited, this, &ConfWindow::onKelvo3ZipFileTyped);
    connect(f->pBtnOK, &QPushButton::clicked, this, &ConfWindow::onLoadKelvo3);
    connect(f->wdgNetworkControllerScan, &NetworkControllerScanWidget::sg_ControllerSelectedCountChange, this,
            &ConfWindow::onControllerSelectedNetCountChange);
    connect(f->wdgNetworkControllerScan, &NetworkControllerScanWidget::sg_scanTerminated, this,
            &ConfWindow::onScanNetworkTerminated);
    connect(f->wdgNetworkControllerScan, &NetworkControllerScanWidget::sg_updateProgress, f->progressBar,
            &QProgressBar::setValue);
    // The select and deselect buttons are each connected twice, here to the network table and
    // further down to the station table, so that one click acts on both.
    connect(f->pBtnSelectAll, &QPushButton::clicked, f->wdgNetworkControllerScan,
            &NetworkControllerScanWidget::selectAll);
    connect(f->pBtnDeSelectAll, &QPushButton::clicked, f->wdgNetworkControllerScan,
            &NetworkControllerScanWidget::unSelectAll);
    connect(f->wdgTamselControllerScan, &TamselControllerScanWidget::sg_ControllerSelectedCountChange, this,
            &ConfWindow::onControllerSelectedTamselCountChange);
    connect(f->wdgTamselControllerScan, &TamselControllerScanWidget::sg_scanTerminated, this,
            &ConfWindow::onScanTamselTerminated);
    connect(f->pBtnStartScan, &QPushButton::clicked, this, &ConfWindow::startScan);
    connect(f->spBxNumberToLoad, QOverload<int>::of(&QSpinBox::valueChanged), this, &ConfWindow::onChangeResultsNumber);
    connect(f->pBtnSelectAll, &QPushButton::clicked, f->wdgTamselControllerScan,
            &TamselControllerScanWidget::selectAll);
    connect(f->pBtnDeSelectAll, &QPushButton::clicked, f->wdgTamselControllerScan,
            &TamselControllerScanWidget::unSelectAll);
    // The box's state goes straight to the OK button. clicked comes only from the user, so ticking
    // the box from code would not change the button.
    connect(f->chBxForceLoading, &QCheckBox::clicked, f->pBtnOK, &QPushButton::setEnabled);
}

void ConfWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts come back in the new language; what the window shows of its own state stays.
        const QString status = m_pForm->lblStatus->text();
        m_pForm->retranslateUi(this);
        m_pForm->lblStatus->setText(status);
        m_pForm->lblSelectNumber->setText(QString::number(getSelectedCount()));
        // The reason for a refused address is built with tr(), so it is made again in the new
        // language.
        checkTypedAddress();
    }
    QDialog::changeEvent(event);
}

void ConfWindow::loadEthernetSettings()
{
    Settings* settings = Settings::existingInstance();
    // Without settings the address is empty, and setIPAddress then shows the default one.
    setIPAddress(settings ? settings->getLastIp() : QString());
    if (settings)
        m_pForm->spBxNumberToLoad->setValue(static_cast<int>(settings->getNumberToRetrieve()));
}

void ConfWindow::setResultsNumber(int iNumber)
{
    m_pForm->spBxNumberToLoad->setValue(iNumber);
    // Stored here as well, because the spin box sends no valueChanged when it already shows this
    // number.
    storeNumberToRetrieve(iNumber);
}

void ConfWindow::onChangeResultsNumber(int iValue)
{
    storeNumberToRetrieve(iValue);
}

// Locations.

void ConfWindow::fillLocations()
{
    // The tree is emptied before the boxes, so that the signals sent by clearing them find no old
    // places to fill in again.
    m_locationTree.clear();
    m_pForm->cBoFactory->clear();
    m_pForm->cBoAssemblyLine->clear();
    m_pForm->cBoStation->clear();
    // Set before the read is asked for, since showLocations clears it and the read may be done
    // before runBehind returns. Until then onStartConnection relies on it to know that the places
    // are missing.
    m_bLocationsUnread = true;
    // Asked again while their own read waits for the file: that read fills the boxes, the place asked last selected.
    if (m_bLocationsWait && m_pReadRetry->waits()) {
        APP_DEBUG(kConfWindowUnit, QStringLiteral("The places asked again wait with the read that waits"));
        return;
    }
    // Another try's wait (an edit of a tree) does not leave the boxes empty: the places are read once it ended.
    const bool asked = m_pReadRetry->runBehind(
        [this] {
            // The try may run again, and after this function has returned: it captures only the
            // window and reads into a new tree each time, so a failed read leaves nothing behind.
            Datas::HierarchyMap tree;
            bool held = false;
            Datas* datas = Datas::getInstance();
            // held separates a file locked by someone else, answered with Held, from any other
            // failure, answered with Failed. The boxes are filled only after a complete read.
            if (!datas->writeAtOnce([&] { return datas->readFactoryTree(tree); }, held))
                return held ? HeldEditRetry::Held : HeldEditRetry::Failed;
            showLocations(tree);
            return HeldEditRetry::Done;
        },
        HeldEditRetry::kRead);
    // All three are needed: a read already done has cleared m_bLocationsUnread, and waits() alone
    // could be true for another try than this one.
    m_bLocationsWait = asked && m_bLocationsUnread && m_pReadRetry->waits();
}

void ConfWindow::showLocations(const Datas::HierarchyMap& tree)
{
    // Stored before the box is filled: the first addItem makes that entry current, which runs
    // onSelectFactory, and that reads m_locationTree.
    m_locationTree = tree;
    m_bLocationsUnread = false;
    const QIcon icon(QStringLiteral(":/img/icones/assemblyline.png"));
    for (auto it = m_locationTree.constBegin(); it != m_locationTree.constEnd(); ++it)
        m_pForm->cBoFactory->addItem(icon, it.key());
    m_pForm->cBoFactory->setCurrentIndex(0);
    // The read may end long after newConfiguration tried to select the place, so it is selected
    // here again. m_askedLocation has at most three names, so the file field is not touched.
    selectControllerPath(m_askedLocation);
}

void ConfWindow::onReadWaits(bool waiting)
{
    // When a wait ends, the next fillLocations must ask for a read of its own again instead of
    // relying on this one.
    if (!waiting)
        m_bLocationsWait = false;
    if (waiting)
        m_pForm->lblHeldFile->setText(HeldEditRetry::text(m_pReadRetry->texts().note));
    m_pForm->lblHeldFile->setVisible(waiting);
}

void ConfWindow::onSelectFactory(const QString& factory)
{
    if (m_bFilling)
        return;
    // clear() and the first addItem change the current index and so call onSelectAssemblyLine; the
    // flag makes it return at once while the list is only partly filled.
    m_bFilling = true;
    m_pForm->cBoAssemblyLine->clear();
    const QIcon icon(QStringLiteral(":/img/icones/assembly32.png"));
    const QMap<QString, QStringList> lines = m_locationTree.value(factory);
    for (auto it = lines.constBegin(); it != lines.constEnd(); ++it)
        m_pForm->cBoAssemblyLine->addItem(icon, it.key());
    m_bFilling = false;
    if (m_pForm->cBoAssemblyLine->count() > 0) {
        // The first addItem has already made entry 0 current, while the flag held the slot back.
        // setCurrentIndex(0) therefore sends no signal, and the stations are filled by the direct
        // call below.
        m_pForm->cBoAssemblyLine->setCurrentIndex(0);
        onSelectAssemblyLine(m_pForm->cBoAssemblyLine->itemText(0));
    }
}

void ConfWindow::onSelectAssemblyLine(const QString& assemblyLine)
{
    if (m_bFilling)
        return;
    m_bFilling = true;
    m_pForm->cBoStation->clear();
    // The factory comes from the box, which already shows the new one when onSelectFactory calls
    // this.
    const QString factory = m_pForm->cBoFactory->currentText();
    const QIcon icon(QStringLiteral(":/img/icones/workingarea32.png"));
    // value() gives an empty list for an unknown factory or line, so the station box then stays
    // empty.
    for (const QString& area : m_locationTree.value(factory).value(assemblyLine))
        m_pForm->cBoStation->addItem(icon, area);
    m_bFilling = false;
    m_pForm->cBoStation->setCurrentIndex(0);
}

void ConfWindow::selectControllerPath(const QStringList& sPath)
{
    // The order matters: choosing a factory refills the lines, and choosing a line refills the
    // stations, so each name can be looked up only after the one above it is selected. A name that
    // is not found leaves its box as it is.
    QComboBox* const boxes[] = {m_pForm->cBoFactory, m_pForm->cBoAssemblyLine, m_pForm->cBoStation};
    for (int i = 0; i < 3 && i < sPath.size(); ++i) {
        const int index = boxes[i]->findText(sPath.at(i), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            boxes[i]->setCurrentIndex(index);
    }
    // A path of three names or fewer is only a place. The fourth, when given, is the file for the
    // file field.
    if (sPath.size() < 4)
        return;
    m_pForm->lblResultsDBNotFound->hide();
    m_pForm->lblParamsDBNotFound->hide();
    m_pForm->lblNoControllerInfo->hide();
    m_pForm->lblControllerInfoNotMatch->hide();
    m_pForm->lEdtDirectoryDB->setText(sPath.at(3));
    // setText sends neither textEdited nor editingFinished, so the check of the file has to be
    // started by hand.
    onEditKelvo3ZipFile();
}

QStringList ConfWindow::currentLocation() const
{
    // In the same order as the first three names of selectControllerPath. The names are empty
    // while the places have not been read.
    return {m_pForm->cBoFactory->currentText(), m_pForm->cBoAssemblyLine->currentText(),
            m_pForm->cBoStation->currentText()};
}

// Pages.

void ConfWindow::newConfiguration(int confPage, QStringList sPath)
{
    // The latest request wins: a read still waiting for the one before is dropped.
    m_pReadRetry->forget();
    LoaderWindow::getInstance()->setStopButtonVisible(true);
    loadEthernetSettings();
    m_pForm->stkWdgMain->setCurrentIndex(0);
    // The case numbers are the page indexes of stkWdgInterface, which receives confPage unchanged
    // below; reordering the form's pages means changing them here too.
    switch (confPage) {
    case 1:
        setWindowTitle(tr("DCT_MOT_ADD_SYSTEM"));
        break;
    case 2:
        setWindowTitle(tr("DCT_MOT_ADD_TAMSEL"));
        // The list starts empty and is filled by onAddBerth as the port scan reports stations; the
        // button stays off until one of them is ready.
        m_pForm->cbxCOMPort->clear();
        m_pForm->pBtnFromCOMSelect->setEnabled(false);
        break;
    case 0:
        setWindowTitle(tr("DCT_MOT_SCAN_FOR_SYSTEMS"));
        break;
    default:
        break;
    }
    m_pForm->stkWdgInterface->setCurrentIndex(confPage);
    // Only the place is kept for a read that ends later. The file, the fourth name, does not
    // depend on the places and is applied by selectControllerPath below.
    m_askedLocation = sPath.mid(0, 3);
    fillLocations();
    MetaTransferManager::getInstance()->clearAllController();
    m_pForm->lblSelectNumber->setText(QString::number(getSelectedCount()));
    m_pForm->pBtnFromIPSelect->setChecked(false);
    m_pForm->pBtnConnect->setEnabled(false);
    // When the read is still waiting, the boxes are empty and this call finds no place; only the
    // file takes effect, and showLocations selects the place later.
    selectControllerPath(sPath);
    m_pForm->cBoAssemblyLine->setFocus(Qt::OtherFocusReason);
    m_pForm->lblControllerNoIP->hide();
    show();
    if (confPage == 0) {
        startGIFAnimation();
        startScan();
    } else if (confPage == 2 && m_pBerthDiscovery) {
        startGIFAnimation();
        // Ends the animation even when no station becomes ready; onAddBerth may stop it earlier,
        // and stopping it twice does no harm. With the window as its context, the timer does
        // nothing once the window is destroyed.
        QTimer::singleShot(kGifTimeoutMs, this, &ConfWindow::stopGIFAnimation);
        m_pBerthDiscovery->scanComPort();
    }
}

void ConfWindow::startGIFAnimation()
{
    APP_DEBUG(kConfWindowUnit, QStringLiteral("start"));
    m_pForm->lblGif->show();
    m_pMovie->start();
}

void ConfWindow::stopGIFAnimation()
{
    APP_DEBUG(kConfWindowUnit, QStringLiteral("stop"));
    m_pForm->lblGif->hide();
    m_pMovie->stop();
}

// Scan page.

void ConfWindow::startScan()
{
    // Both flags are cleared before either scan starts, so that a scan which ends at once is not
    // forgotten and the result is shown only when both are done.
    m_bScanNetworkFinished = false;
    m_bScanTamselFinished = false;
    APP_DEBUG(kConfWindowUnit, QStringLiteral("scan"));
    m_pForm->pBtnDeSelectAll->setEnabled(false);
    m_pForm->lblWarning->hide();
    m_iSelectedNetCount = 0;
    m_iSelectedTamselCount = 0;
    m_pForm->lblSelectNumber->setText(QStringLiteral("0"));
    m_pForm->pBtnConnect->setEnabled(false);
    // The counts shown go back to 0, so the manager's controllers have to go with them.
    MetaTransferManager::getInstance()->clearAllController();
    m_pForm->progressBar->show();
    m_pForm->lblStatus->setText(tr("DCT_MOT_PLEASE_WAIT"));
    // Stays off until showScanResult, so that the user cannot start a second scan over a running
    // one.
    m_pForm->pBtnStartScan->setEnabled(false);
    m_pForm->pBtnDeSelectAll->setEnabled(false);
    m_pForm->pBtnSelectAll->setEnabled(false);
    m_pForm->wdgNetworkControllerScan->startScan();
    m_pForm->wdgTamselControllerScan->startScan();
}

// The two scans end in any order. Each sets its flag and looks at the other's, so the result is
// shown by whichever ends last.
void ConfWindow::onScanNetworkTerminated()
{
    m_bScanNetworkFinished = true;
    if (m_bScanTamselFinished)
        showScanResult();
}

void ConfWindow::onScanTamselTerminated()
{
    m_bScanTamselFinished = true;
    if (m_bScanNetworkFinished)
        showScanResult();
}

void ConfWindow::showScanResult()
{
    TamselControllerScanWidget* stations = m_pForm->wdgTamselControllerScan;
    // Three network controllers and one available station are shown as 4 responses; Select all is
    // enabled on that same sum.
    const int found = m_pForm->wdgNetworkControllerScan->getResultCount() + stations->getAvailableCount();
    m_pForm->lblStatus->setText(found > 0 ? tr("DCT_MOT_NUMBER_OF_RECEIVED_RESPONSES") + QStringLiteral(" : ")
                                                + QString::number(found)
                                          : tr("DCT_MOT_NO_RESULT"));
    stations->setColumnWidths(m_pForm->wdgNetworkControllerScan->horizontalHeader());
    // Off until something is selected; updateSelectedCount then turns it on.
    m_pForm->pBtnDeSelectAll->setEnabled(false);
    m_pForm->progressBar->hide();
    m_pForm->pBtnCancel->setFocus(Qt::OtherFocusReason);
    m_pForm->pBtnStartScan->setEnabled(true);
    m_pForm->pBtnSelectAll->setEnabled(found > 0);
}

// The table reports its whole count and not the change, so the number is replaced and then added
// to the stations': 2 here and 1 there show 3.
void ConfWindow::onControllerSelectedNetCountChange(int iNbSelectedController)
{
    m_iSelectedNetCount = iNbSelectedController;
    updateSelectedCount();
}

void ConfWindow::onControllerSelectedTamselCountChange(int iNbSelectedController)
{
    m_iSelectedTamselCount = iNbSelectedController;
    updateSelectedCount();
}

void ConfWindow::updateSelectedCount()
{
    const int total = getSelectedCount();
    m_pForm->lblSelectNumber->setText(QString::number(total));
    m_pForm->pBtnConnect->setEnabled(total > 0);
    m_pForm->pBtnDeSelectAll->setEnabled(total > 0);
}

// Typed address.

// An address that is refused keeps its text: the user sees what was given and why it is refused.
void ConfWindow::setIPAddress(QString sIp)
{
    // Spaces around the address are dropped first, so a text of spaces counts as empty and gives
    // the default address. Only an accepted address is rewritten in the form that toString gives.
    QString shown = sIp.trimmed();
    if (shown.isEmpty()) {
        shown = QString::fromLatin1(kDefaultAddress);
    } else if (m_pAddressValidator->accepts(shown)) {
        IPAddressUtils address;
        address.fromString(shown, IPAddressUtils::ALL_PORTS);
        shown = address.toString(true, shown);
    }
    m_pForm->lEdIPAddress->setText(shown);
    // Called directly because the line edit sends no textChanged when it already shows this text.
    checkTypedAddress();
}

QString ConfWindow::getIPAddress()
{
    const QString text = m_pForm->lEdIPAddress->text();
    // An empty result means that the text is refused; startTransfer relies on this to store
    // nothing then.
    if (!m_pAddressValidator->accepts(text))
        return QString();
    IPAddressUtils address;
    address.fromString(text, IPAddressUtils::ALL_PORTS);
    return address.toString(true, QString());
}

// Keeps the button, the reason and the tool tip in step with the text on each change. The result
// is for onSetManual, which must know whether it may go on.
bool ConfWindow::checkTypedAddress()
{
    const bool accepted = m_pAddressValidator->accepts(m_pForm->lEdIPAddress->text());
    m_pForm->pBtnFromIPSelect->setEnabled(accepted);
    m_pForm->lblIPAddressRefused->setText(
        accepted ? QString() : tr("DCT_MOT_ADDRESS_REFUSED_PORTS_PERCENT1").arg(m_pAddressValidator->portsText()));
    m_pForm->lblIPAddressRefused->setVisible(!accepted);
    m_pForm->lEdIPAddress->setToolTip(m_pForm->lblIPAddressRefused->text());
    return accepted;
}

// Handles three cases in order: ticked with a refused address, unticked, and ticked with an
// accepted one. The address is checked again here because startManualConnection comes without a
// click, so a disabled button would not stop it.
void ConfWindow::onSetManual(bool bCheck)
{
    if (bCheck && !checkTypedAddress()) {
        // Nothing starts with a refused address; the window stays open with the reason.
        m_pForm->pBtnFromIPSelect->setChecked(false);
        m_pForm->stkWdgMain->setCurrentIndex(0);
        m_pForm->stkWdgInterface->setCurrentWidget(m_pForm->pageManual);
        // The places are read only when the boxes are empty, so that a choice already made is
        // kept.
        if (m_pForm->cBoFactory->count() == 0)
            fillLocations();
        show();
        APP_DEBUG(kConfWindowUnit, QStringLiteral("Refused address ") + m_pForm->lEdIPAddress->text());
        return;
    }
    MetaTransferManager* manager = MetaTransferManager::getInstance();
    if (!bCheck) {
        // Unticking takes the typed controller back and starts nothing; the window stays as it is.
        ControllerInfo typed;
        // Built with the same address, empty hardware address, empty serial number and source as
        // the record added below, so that the manager can find that one.
        typed.m_address = getIPAddress();
        typed.setMacAddress(QString());
        typed.m_serialNumber.clear();
        typed.m_retrieveConfiguration.iSource = STORAGE_SOURCE_ETHERNET;
        if (manager->containsController(typed))
            manager->removeController(typed);
        APP_DEBUG(kConfWindowUnit, QStringLiteral("Unticked ") + typed.m_address);
        return;
    }
    // A typed address replaces whatever was selected before; the transfer then has this controller
    // alone from here.
    manager->clearAllController();
    ControllerInfo record;
    record.m_bWorkgroup = false;
    record.m_retrieveConfiguration.bUpdate = false;
    record.m_retrieveConfiguration.iMaxCount = -1;
    record.m_retrieveConfiguration.iSource = STORAGE_SOURCE_ETHERNET;
    record.m_address = getIPAddress();
    record.setMacAddress(QString());
    record.m_serialNumber.clear();
    manager->addController(record);
    storeLastIp(record.m_address);
    storeNumberToRetrieve(m_pForm->spBxNumberToLoad->value());
    APP_DEBUG(kConfWindowUnit, QStringLiteral("Connect to ") + record.m_address);
    onStartConnection();
}

void ConfWindow::startManualConnection()
{
    onSetManual(true);
}

// Docking-station port.

void ConfWindow::onCOMSelection(int iIndex)
{
    if (m_pForm->cbxCOMPort->itemData(iIndex, kReadyRole).toBool())
        m_pForm->pBtnFromCOMSelect->setEnabled(true);
}

QString ConfWindow::portEntryText(const berthInfo& berth)
{
    // Until the tool has been read there is no serial number, and the entry is the port alone,
    // such as "COM3"; afterwards it is the tool's name followed by " (COM3)".
    if (berth.m_sToolSerialNumber.isEmpty())
        return berth.m_sPortName;
    return toolSystemName(berth.m_sToolName,
                          berth.m_bWirelessMode ? TransferBerth::kWirelessToolType : TransferBerth::kToolType,
                          berth.m_sToolSerialNumber)
           + QStringLiteral(" (") + berth.m_sPortName + QLatin1Char(')');
}

void ConfWindow::onCOMPortScanTerminated()
{
    APP_DEBUG(kConfWindowUnit, QStringLiteral("ConfWindow::onCOMPortScanTerminated()"));
}

void ConfWindow::onAddBerth(const berthInfo& p_berth)
{
    APP_DEBUG(kConfWindowUnit, p_berth.m_sPortName + QLatin1Char(' ') + p_berth.m_sToolName);
    QComboBox* ports = m_pForm->cbxCOMPort;
    // Looked up by the port stored with the entry and not by its text, which changes when the tool
    // is read.
    const int index = ports->findData(p_berth.m_sPortName, kPortRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const bool ready = p_berth.m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT;
    if (index < 0) {
        if (p_berth.m_iToolFamily == 6 || (p_berth.m_iToolFamily == 4 && p_berth.m_bWirelessMode)) {
            // addItem keeps the port under Qt::UserRole, so kPortRole must be that role for
            // findData and onSetTamselManual to find it. Other tool families get no entry.
            ports->addItem(portEntryText(p_berth), p_berth.m_sPortName);
            ports->setItemData(ports->count() - 1, ready, kReadyRole);
            m_pForm->pBtnFromCOMSelect->setEnabled(ready);
        }
    } else {
        // The tool on the port may have been read since, or another tool docked there.
        ports->setItemText(index, portEntryText(p_berth));
        if (p_berth.m_iToolFamily == 6) {
            ports->setItemData(index, ready, kReadyRole);
            // The button belongs to the selected entry; a change on another port must not enable
            // or disable it.
            if (index == ports->currentIndex())
                m_pForm->pBtnFromCOMSelect->setEnabled(ready);
        }
    }
    // The animation goes on while a connection to a station is still in progress; without a
    // discovery there is none to wait for.
    if (ready && !(m_pBerthDiscovery && m_pBerthDiscovery->isConnectionInProgress()))
        stopGIFAnimation();
}

void ConfWindow::onSetTamselManual()
{
    const QString port = m_pForm->cbxCOMPort->currentData(kPortRole).toString();
    // Nothing is selected while the list is empty; currentData is then invalid and the port empty.
    if (port.isEmpty())
        return;
    MetaTransferManager* manager = MetaTransferManager::getInstance();
    manager->clearAllController();
    ControllerInfo record;
    record.m_retrieveConfiguration.bUpdate = false;
    m_pForm->wdgTamselControllerScan->getControllersInfo(port, record);
    // Set after getControllersInfo, so that these values hold whatever it put in the record.
    record.m_bWorkgroup = false;
    record.m_retrieveConfiguration.iMaxCount = -1;
    manager->addController(record);
    storeNumberToRetrieve(m_pForm->spBxNumberToLoad->value());
    APP_DEBUG(kConfWindowUnit, QStringLiteral("Connect to ") + record.m_address);
    onStartConnection();
}

// Start and cancel.

void ConfWindow::onStartConnection()
{
    // With the places asked for and not read, the controllers would go to no place: nothing starts.
    if (m_bLocationsUnread && !HeldEditRetry::anyWaits()) {
        // Reached only when no try is waiting. While one waits, this refusal is passed over and
        // the request goes on to run() below.
        APP_WARNING(kConfWindowUnit, QStringLiteral("Start refused: the places could not be read"));
        UserAsker::criticalLater(this, HeldEditRetry::text(HeldEditRetry::kRead.title),
                                 HeldEditRetry::text(HeldEditRetry::kRead.failed));
        return;
    }
    // The known network controllers' numbers are read at once or not at all: while another program holds the file
    // the window stays, the wait told, and nothing starts until they were read.
    HeldEditRetry* retry = m_pReadRetry.get();
    retry->run(
        [this, retry] {
            // A new list for each try, so that names from an earlier try are not reported twice.
            QStringList unread;
            if (!m_pForm->wdgNetworkControllerScan->addSelectedControllers(&unread))
                return HeldEditRetry::Held;
            // The start is left until the try is over, because it hides the window and may open a
            // message box. unread is copied, since the list is gone by then.
            retry->afterTry(this, [this, unread] { startTransfer(unread); });
            return HeldEditRetry::Done;
        },
        HeldEditRetry::kRead);
}

void ConfWindow::startTransfer(const QStringList& unread)
{
    // Only an accepted address is kept: a refused or unfinished one would be stored as an empty text.
    const QString typed = getIPAddress();
    if (!typed.isEmpty())
        storeLastIp(typed);
    storeNumberToRetrieve(m_pForm->spBxNumberToLoad->value());
    // setChecked sends toggled but not clicked, so onSetManual does not run and the typed
    // controller stays with the manager.
    m_pForm->pBtnFromIPSelect->setChecked(false);
    m_pForm->lblSelectNumber->setText(QStringLiteral("0"));
    // Hidden and not rejected: reject() would release the databases and drop the waiting reads.
    hide();
    // A known controller whose stored numbers could not be read is left out rather than read from its first result
    // again; the user is told once which were left out, over the main window (this window is gone).
    if (!unread.isEmpty())
        AppContext::userAsker().warning(
            UserAsker::boxOwner(this), HeldEditRetry::text("DCT_MOT_UPDATE"),
            HeldEditRetry::text("DCT_MOT_UPDATE_SKIPPED_PERCENT1").arg(unread.join(QLatin1Char('\n'))));
    MetaTransferManager* manager = MetaTransferManager::getInstance();
    // The place is handed over before start(), so that the transfer begins with it; the boxes keep
    // their selection while the window is hidden.
    manager->setControllerLocation(currentLocation());
    manager->start();
}

void ConfWindow::onCancel()
{
    reject();
}

void ConfWindow::reject()
{
    // A check still running lets its export go when it ends.
    if (m_pZipCheck)
        m_bZipLetGo = true;
    else
        TransferManagerKelvo3DB::getInstance()->releaseDatabases();
    APP_DEBUG(kConfWindowUnit, QStringLiteral("cancel"));
    // Comes last and sends rejected, which makes the tries forget a read still waiting.
    QDialog::reject();
}

#include "moc_ConfWindow.cpp"
