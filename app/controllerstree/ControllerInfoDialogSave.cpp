// The saves of the controller information dialog: a controller's address and the comments of the places, each
// written to the results database first and to the shown tree item after.
#include "controllerstree/ControllerInfoDialog.h"

#include "controllerstree/ControllerInfoDialogForm.h"
#include "controllerstree/ControllersTree.h"
#include "database/ControllersTreeStore.h"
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
    QString error;
    const ControllersTreeStore::Write written = ControllersTreeStore::saveControllerAddress(
        ipAddress, itsUi->lEdtControllerMAC->text(), itsUi->lEdtControllerSerial->text(), error);
    if (written == ControllersTreeStore::Write::NoDatabase) {
        APP_WARNING(cis::kControllerInfoDialogUnit, QStringLiteral("no results database open"));
        showSaveError(tr("DCT_MOT_ERROR"));
        return;
    }
    if (written == ControllersTreeStore::Write::Failed) {
        APP_DEBUG(cis::kControllerInfoDialogUnit, error);
        showSaveError(tr("DCT_MOT_ERROR"));
        return;
    }
    if (written == ControllersTreeStore::Write::NoRow) {
        // The controller as shown is no longer in the database: nothing was saved, so nothing follows.
        APP_WARNING(cis::kControllerInfoDialogUnit,
                    QStringLiteral("no controller %1 / %2 in the results database")
                        .arg(itsUi->lEdtControllerMAC->text(), itsUi->lEdtControllerSerial->text()));
        showSaveError(tr("DCT_MOT_ERROR"));
        return;
    }
    itsAddressRefusalShown = false;
    itsUi->lblSaveInfo->display(tr("DCT_MOT_SUCCESSFULLY_SAVED"), QString::fromLatin1(cis::kSuccessStyle),
                                cis::kShortDisplay);
    itsSavedIPAddress = ipAddress;
    itsUi->lEdtIPAddress->setText(ipAddress);
    sSelectionItem selection;
    if (itsCurrentItem) {
        itsCurrentItem->m_itemData.insert(QStringLiteral("IP_Address"), ipAddress);
        selection = ControllersTree::getSelectionItem(qobject_cast<FilteredTreeItem*>(itsCurrentItem.data()));
    }
    emit controllerIPChanged(selection, ipAddress);
}

void ControllerInfoDialog::saveComment(
    const char* function,
    const std::function<ControllersTreeStore::Write(const QString& comment, QString& error)>& write, QTextEdit* editor)
{
    if (itsCurrentItem) {
        const QString comment = editor->toPlainText();
        QString error;
        switch (write(comment, error)) {
        case ControllersTreeStore::Write::NoDatabase:
            break;
        case ControllersTreeStore::Write::Failed:
            APP_DEBUG(cis::kControllerInfoDialogUnit, QString::fromLatin1(function) + QLatin1Char(' ') + error);
            break;
        case ControllersTreeStore::Write::NoRow:
            APP_WARNING(cis::kControllerInfoDialogUnit,
                        QString::fromLatin1(function) + QStringLiteral(": the place is no longer in the database"));
            break;
        case ControllersTreeStore::Write::Written:
            itsCurrentItem->m_itemData.insert(QStringLiteral("description"), comment);
            break;
        }
    }
    hide();
}

void ControllerInfoDialog::onSaveFactoryComments()
{
    saveComment(
        "onSaveFactoryComments",
        [this](const QString& comment, QString& error) {
            return ControllersTreeStore::saveFactoryComment(itsCurrentItem->data(QStringLiteral("fact_name")), comment,
                                                            error);
        },
        itsUi->tEdtFactoryComments);
    disconnectClosing(SLOT(onSaveFactoryComments()));
}

void ControllerInfoDialog::onSaveAssemblyLineComments()
{
    saveComment(
        "onSaveAssemblyLineComments",
        [this](const QString& comment, QString& error) {
            return ControllersTreeStore::saveAssemblyLineComment(
                itsCurrentItem->data(QStringLiteral("as_factory")),
                itsCurrentItem->data(QStringLiteral("AssemblyLineName")), comment, error);
        },
        itsUi->tEdtAssemblyLineComments);
    disconnectClosing(SLOT(onSaveAssemblyLineComments()));
}

void ControllerInfoDialog::onSaveStationComments()
{
    saveComment(
        "onSaveStationComments",
        [this](const QString& comment, QString& error) {
            return ControllersTreeStore::saveWorkingAreaComment(
                itsCurrentItem->data(QStringLiteral("wka_factory")),
                itsCurrentItem->data(QStringLiteral("wka_assemblyLine")),
                itsCurrentItem->data(QStringLiteral("wka_name")), comment, error);
        },
        itsUi->tEdtStationComments);
    disconnectClosing(SLOT(onSaveStationComments()));
}
