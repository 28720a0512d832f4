// The saves of the controller information dialog: a controller's address and the comments of the places, each
// written to the results database first and to the shown tree item after.
#include "controllerstree/ControllerInfoDialog.h"

#include "controllerstree/ControllerInfoDialogForm.h"
#include "controllerstree/ControllersTree.h"
#include "database/Datas.h"
#include "resultmodels/FilteredTreeItem.h"
#include "utils/AppLog.h"
#include "utils/IPAddressUtils.h"
#include "widgets/ControllerAddressValidator.h"
#include "widgets/myLabelDisplayInfo.h"

#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>

#include <memory>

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

const char* const kUpdateControllerIP
    = "UPDATE Controllers_table SET ctrl_IP=:cip WHERE ctrl_MAC=:cmac AND ctrl_serial=:csn";
const char* const kUpdateFactoryComments = "UPDATE Factory_table SET fact_description=:descript WHERE fact_name=:fact";
const char* const kUpdateAssemblyLineComments
    = "UPDATE AssemblyLine_table SET as_description=:descript WHERE as_factory=:fact AND as_name=:asName";
const char* const kUpdateStationComments = "UPDATE WorkingArea_table SET wka_description=:descript WHERE "
                                           "wka_factory=:fact AND wka_assemblyLine=:asName AND wka_name=:stName";

// A new query on the loaded results database, owned by the caller; null without an open database.
std::unique_ptr<QSqlQuery> newQuery()
{
    return std::unique_ptr<QSqlQuery>(Datas::getInstance()->createQuery(false));
}

QString sqlError(const QSqlQuery& query)
{
    return QStringLiteral("SQL Error %1 : %2").arg(query.lastQuery(), query.lastError().text());
}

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
    std::unique_ptr<QSqlQuery> query = cis::newQuery();
    if (!query) {
        APP_WARNING(cis::kControllerInfoDialogUnit, QStringLiteral("no results database open"));
        showSaveError(tr("DCT_MOT_ERROR"));
        return;
    }
    query->prepare(QString::fromLatin1(cis::kUpdateControllerIP));
    query->bindValue(QStringLiteral(":cip"), ipAddress);
    query->bindValue(QStringLiteral(":cmac"), itsUi->lEdtControllerMAC->text());
    query->bindValue(QStringLiteral(":csn"), itsUi->lEdtControllerSerial->text());
    if (!query->exec()) {
        APP_DEBUG(cis::kControllerInfoDialogUnit, cis::sqlError(*query));
        showSaveError(tr("DCT_MOT_ERROR"));
        return;
    }
    if (query->numRowsAffected() < 1) {
        // The controller as shown is no longer in the database: nothing was saved, so nothing follows.
        APP_WARNING(cis::kControllerInfoDialogUnit, QStringLiteral("no controller %1 / %2 in the results database")
                                                   .arg(itsUi->lEdtControllerMAC->text(),
                                                        itsUi->lEdtControllerSerial->text()));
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

void ControllerInfoDialog::saveComment(const char* function, const QString& statement,
                                       const QList<QPair<QString, QString>>& keys, QTextEdit* editor)
{
    std::unique_ptr<QSqlQuery> query = cis::newQuery();
    if (query && itsCurrentItem) {
        const QString comment = editor->toPlainText();
        query->prepare(statement);
        for (const auto& key : keys)
            query->bindValue(key.first, itsCurrentItem->data(key.second));
        query->bindValue(QStringLiteral(":descript"), comment);
        if (!query->exec())
            APP_DEBUG(cis::kControllerInfoDialogUnit,
                      QString::fromLatin1(function) + QLatin1Char(' ') + cis::sqlError(*query));
        else if (query->numRowsAffected() < 1)
            APP_WARNING(cis::kControllerInfoDialogUnit,
                        QString::fromLatin1(function) + QStringLiteral(": the place is no longer in the database"));
        else
            itsCurrentItem->m_itemData.insert(QStringLiteral("description"), comment);
    }
    hide();
}

void ControllerInfoDialog::onSaveFactoryComments()
{
    saveComment("onSaveFactoryComments", QString::fromLatin1(cis::kUpdateFactoryComments),
                {{QStringLiteral(":fact"), QStringLiteral("fact_name")}}, itsUi->tEdtFactoryComments);
    disconnectClosing(SLOT(onSaveFactoryComments()));
}

void ControllerInfoDialog::onSaveAssemblyLineComments()
{
    saveComment("onSaveAssemblyLineComments", QString::fromLatin1(cis::kUpdateAssemblyLineComments),
                {{QStringLiteral(":fact"), QStringLiteral("as_factory")},
                 {QStringLiteral(":asName"), QStringLiteral("AssemblyLineName")}},
                itsUi->tEdtAssemblyLineComments);
    disconnectClosing(SLOT(onSaveAssemblyLineComments()));
}

void ControllerInfoDialog::onSaveStationComments()
{
    saveComment("onSaveStationComments", QString::fromLatin1(cis::kUpdateStationComments),
                {{QStringLiteral(":fact"), QStringLiteral("wka_factory")},
                 {QStringLiteral(":asName"), QStringLiteral("wka_assemblyLine")},
                 {QStringLiteral(":stName"), QStringLiteral("wka_name")}},
                itsUi->tEdtStationComments);
    disconnectClosing(SLOT(onSaveStationComments()));
}
