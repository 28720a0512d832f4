// The saves of the controller information dialog: a controller's address and the comments of the places, each
// written to the results database first and to the shown tree item after.
#include "controllerstree/ControllerInfoDialog.h"

#include "controllerstree/ControllerInfoDialogForm.h"
#include "controllerstree/ControllersTree.h"
#include "database/ControllersTreeStore.h"
#include "database/Datas.h"
#include "resultmodels/FilteredTreeItem.h"
#include "utils/AppLog.h"
#include "utils/IPAddressUtils.h"
#include "widgets/ControllerAddressValidator.h"
#include "widgets/myLabelDisplayInfo.h"

#include <QLineEdit>
#include <QTextEdit>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cis {

const char* const kControllerInfoDialogUnit = "ControllerInfoDialog";

const char* const kSuccessStyle
    = "QLabel{\ncolor : white;\nbackground-color: green;\nborder-radius: 3px;\nfont: 12px;\n}";
const char* const kErrorStyle = "QLabel{\ncolor : white;\nbackground-color: red;\nborder-radius: 3px;\nfont: 12px;\n}";
// Display types of the save label: 1.5 s, 4 s, and until hidden.
const int kShortDisplay = 2;
const int kLongDisplay = 3;
const int kSteadyDisplay = 1;

} // namespace cis

void ControllerInfoDialog::connectClosing(const char* slot)
{
    for (const char* saving : {SLOT(onAccept()), SLOT(onSaveFactoryComments()), SLOT(onSaveAssemblyLineComments()),
                               SLOT(onSaveStationComments())})
        disconnectClosing(saving);
    if (!slot)
        return;
    connect(this, SIGNAL(rejected()), this, slot);
    connect(this, SIGNAL(accepted()), this, slot);
}

void ControllerInfoDialog::disconnectClosing(const char* slot)
{
    disconnect(this, SIGNAL(rejected()), this, slot);
    disconnect(this, SIGNAL(accepted()), this, slot);
}

void ControllerInfoDialog::showSaveError(const QString& message)
{
    itsAddressRefusalShown = false;
    itsUi->lblSaveInfo->display(message, QString::fromLatin1(cis::kErrorStyle), cis::kLongDisplay);
}

void ControllerInfoDialog::setEditRetry(HeldEditRetry* retry)
{
    if (itsEditRetry)
        disconnect(itsEditRetry, nullptr, this, nullptr);
    itsEditRetry = retry ? retry : itsOwnEditRetry.get();
    // Its boxes stand over this dialog while it is shown (over the main window once it is closed).
    itsEditRetry->setBoxWindow(this);
    // The wait's text goes with the wait; the outcome of a save that waited replaces it before.
    connect(itsEditRetry, &HeldEditRetry::sg_waits, this, [this](bool waiting) {
        if (!waiting)
            itsWaitingAddress.clear();
        if (!waiting && !itsUi->lblSaveInfo->isHidden()
            && itsUi->lblSaveInfo->text() == tr("DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT"))
            itsUi->lblSaveInfo->hideDisplay();
    });
}

bool ControllerInfoDialog::runSave(const HeldEditRetry::Attempt& attempt)
{
    HeldEditRetry* retry = itsEditRetry ? itsEditRetry.data() : itsOwnEditRetry.get();
    const bool waits = retry->run(attempt) && retry->waits();
    if (waits)
        itsUi->lblSaveInfo->display(tr("DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT"), QString::fromLatin1(cis::kErrorStyle),
                                    cis::kSteadyDisplay);
    return waits;
}

namespace cis {

// One write of a save, at once or not at all: Held when another connection's lock refused it.
HeldEditRetry::Outcome writeAtOnce(const std::function<ControllersTreeStore::Write()>& write,
                                   ControllersTreeStore::Write& written)
{
    bool held = false;
    Datas::getInstance()->writeAtOnce(
        [&] {
            written = write();
            return written == ControllersTreeStore::Write::Written;
        },
        held);
    return held ? HeldEditRetry::Held : HeldEditRetry::Done;
}

} // namespace cis

void ControllerInfoDialog::checkTypedAddress()
{
    const QString typed = itsUi->lEdtIPAddress->text();
    if (typed != itsSavedIPAddress && !itsAddressValidator->accepts(typed)) {
        if (itsAddressRefusalShown && !itsUi->lblSaveInfo->isHidden())
            return;
        itsUi->lblSaveInfo->display(tr("DCT_MOT_ADDRESS_REFUSED_PORTS_PERCENT1").arg(itsAddressValidator->portsText()),
                                    QString::fromLatin1(cis::kErrorStyle), cis::kSteadyDisplay);
        itsAddressRefusalShown = true;
    } else if (itsAddressRefusalShown) {
        itsUi->lblSaveInfo->hideDisplay();
        itsAddressRefusalShown = false;
    }
}

void ControllerInfoDialog::onReset()
{
    itsUi->lEdtIPAddress->setText(itsSavedIPAddress);
}

void ControllerInfoDialog::onCancel()
{
    hide();
}

void ControllerInfoDialog::onAccept()
{
    onSaveControllerIP();
    hide();
    disconnectClosing(SLOT(onAccept()));
}

void ControllerInfoDialog::onSaveControllerIP()
{
    const QString typed = itsUi->lEdtIPAddress->text();
    if (typed == itsSavedIPAddress)
        return;
    if (!itsAddressValidator->accepts(typed)) {
        // The reason is on display since the text was typed; the field keeps it for the user to mend.
        checkTypedAddress();
        return;
    }
    IPAddressUtils address;
    address.fromString(typed, IPAddressUtils::ALL_PORTS);
    const QString ipAddress = address.toString(true, QString());
    if (ipAddress == itsSavedIPAddress) {
        // Another spelling of the saved address (leading zeros): nothing to write.
        itsUi->lEdtIPAddress->setText(ipAddress);
        return;
    }
    // The same address asked again (Return, then closing) while its save waits is that save.
    if (!itsWaitingAddress.isEmpty() && ipAddress == itsWaitingAddress && itsWaitingAddressRetry
        && itsWaitingAddressRetry->waits())
        return;
    const QString mac = itsUi->lEdtControllerMAC->text();
    const QString serial = itsUi->lEdtControllerSerial->text();
    // The item asked about is the one that takes the address, whatever the dialog shows once the file took it.
    const QPointer<TreeItem> item = itsCurrentItem;
    const bool waits = runSave([this, ipAddress, mac, serial, item]() {
        QString error;
        ControllersTreeStore::Write written = ControllersTreeStore::Write::Failed;
        if (cis::writeAtOnce([&] { return ControllersTreeStore::saveControllerAddress(ipAddress, mac, serial, error); },
                             written)
            == HeldEditRetry::Held)
            return HeldEditRetry::Held;
        if (written == ControllersTreeStore::Write::NoDatabase) {
            APP_WARNING(cis::kControllerInfoDialogUnit, QStringLiteral("no results database open"));
            showSaveError(tr("DCT_MOT_ERROR"));
            return HeldEditRetry::Failed;
        }
        if (written == ControllersTreeStore::Write::Failed) {
            APP_DEBUG(cis::kControllerInfoDialogUnit, error);
            showSaveError(tr("DCT_MOT_ERROR"));
            return HeldEditRetry::Failed;
        }
        if (written == ControllersTreeStore::Write::NoRow) {
            // The controller as shown is no longer in the database: nothing was saved, so nothing follows.
            APP_WARNING(cis::kControllerInfoDialogUnit,
                        QStringLiteral("no controller %1 / %2 in the results database").arg(mac, serial));
            showSaveError(tr("DCT_MOT_ERROR"));
            return HeldEditRetry::Failed;
        }
        itsAddressRefusalShown = false;
        itsUi->lblSaveInfo->display(tr("DCT_MOT_SUCCESSFULLY_SAVED"), QString::fromLatin1(cis::kSuccessStyle),
                                    cis::kShortDisplay);
        sSelectionItem selection;
        if (item == itsCurrentItem) {
            itsSavedIPAddress = ipAddress;
            itsUi->lEdtIPAddress->setText(ipAddress);
        }
        if (item) {
            item->m_itemData.insert(QStringLiteral("IP_Address"), ipAddress);
            selection = ControllersTree::getSelectionItem(qobject_cast<FilteredTreeItem*>(item.data()));
        }
        emit controllerIPChanged(selection, ipAddress);
        return HeldEditRetry::Done;
    });
    if (waits) {
        itsWaitingAddress = ipAddress;
        itsWaitingAddressRetry = itsEditRetry ? itsEditRetry.data() : itsOwnEditRetry.get();
    }
}

void ControllerInfoDialog::saveComment(
    const char* function,
    const std::function<ControllersTreeStore::Write(const QString& comment, QString& error)>& write, QTextEdit* editor)
{
    if (itsCurrentItem) {
        const QString comment = editor->toPlainText();
        const QPointer<TreeItem> item = itsCurrentItem;
        runSave([this, function, write, comment, item]() {
            QString error;
            ControllersTreeStore::Write written = ControllersTreeStore::Write::Failed;
            if (!item)
                return HeldEditRetry::Failed;
            if (cis::writeAtOnce([&] { return write(comment, error); }, written) == HeldEditRetry::Held)
                return HeldEditRetry::Held;
            switch (written) {
            case ControllersTreeStore::Write::NoDatabase:
                return HeldEditRetry::Failed;
            case ControllersTreeStore::Write::Failed:
                APP_DEBUG(cis::kControllerInfoDialogUnit, QString::fromLatin1(function) + QLatin1Char(' ') + error);
                return HeldEditRetry::Failed;
            case ControllersTreeStore::Write::NoRow:
                APP_WARNING(cis::kControllerInfoDialogUnit,
                            QString::fromLatin1(function) + QStringLiteral(": the place is no longer in the database"));
                return HeldEditRetry::Failed;
            case ControllersTreeStore::Write::Written:
                item->m_itemData.insert(QStringLiteral("description"), comment);
                return HeldEditRetry::Done;
            }
            return HeldEditRetry::Failed;
        });
    }
    hide();
}

// Each place's write binds the values of the place shown when the dialog closes: a save that waits for the file
// writes that place, whatever the dialog shows meanwhile.
void ControllerInfoDialog::onSaveFactoryComments()
{
    const QVariant factory = itsCurrentItem ? itsCurrentItem->data(QStringLiteral("fact_name")) : QVariant();
    saveComment(
        "onSaveFactoryComments",
        [factory](const QString& comment, QString& error) {
            return ControllersTreeStore::saveFactoryComment(factory, comment, error);
        },
        itsUi->tEdtFactoryComments);
    disconnectClosing(SLOT(onSaveFactoryComments()));
}

void ControllerInfoDialog::onSaveAssemblyLineComments()
{
    const QVariant factory = itsCurrentItem ? itsCurrentItem->data(QStringLiteral("as_factory")) : QVariant();
    const QVariant line = itsCurrentItem ? itsCurrentItem->data(QStringLiteral("AssemblyLineName")) : QVariant();
    saveComment(
        "onSaveAssemblyLineComments",
        [factory, line](const QString& comment, QString& error) {
            return ControllersTreeStore::saveAssemblyLineComment(factory, line, comment, error);
        },
        itsUi->tEdtAssemblyLineComments);
    disconnectClosing(SLOT(onSaveAssemblyLineComments()));
}

void ControllerInfoDialog::onSaveStationComments()
{
    const QVariant factory = itsCurrentItem ? itsCurrentItem->data(QStringLiteral("wka_factory")) : QVariant();
    const QVariant line = itsCurrentItem ? itsCurrentItem->data(QStringLiteral("wka_assemblyLine")) : QVariant();
    const QVariant area = itsCurrentItem ? itsCurrentItem->data(QStringLiteral("wka_name")) : QVariant();
    saveComment(
        "onSaveStationComments",
        [factory, line, area](const QString& comment, QString& error) {
            return ControllersTreeStore::saveWorkingAreaComment(factory, line, area, comment, error);
        },
        itsUi->tEdtStationComments);
    disconnectClosing(SLOT(onSaveStationComments()));
}
