#include "utils/Utils.h"

#include "settings/IniSettings.h"
#include "utils/AppLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <csignal>

#include <sys/types.h>

namespace {

const char* const kUtilsWidgetsUnit = "Utils";

void utilsWidgetsFillTighteningUnits(QComboBox* pCombo, const QList<int>& ids, const QString& icon)
{
    if (!pCombo)
        return;
    for (int id : ids)
        pCombo->addItem(QIcon(icon),
                        QCoreApplication::translate("Utils", "DCT_MOT_TU_ID_SZ6") + QStringLiteral(" : ")
                            + QString::number(id + 1),
                        id);
}

void utilsWidgetsDisableItem(QComboBox* pCombo, int index)
{
    pCombo->setItemData(index, QBrush(Qt::red), Qt::BackgroundRole);
    // The flags role of the combo's model: no flag, so the item shows but cannot be chosen.
    pCombo->setItemData(index, 0, Qt::UserRole - 1);
}

// The settings group of a window: its object name and the caller's suffix.
QString utilsWidgetsGroup(const QWidget* widget, const QString& suffix)
{
    return widget->objectName() + suffix;
}

// Closes or rejects the top-level widgets but those named in kept.
void utilsWidgetsCloseTopLevels(const QStringList& kept)
{
    APP_DEBUG(kUtilsWidgetsUnit, QStringLiteral(" closing the top-level windows"));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const QString name = widget->objectName();
        if (name == QLatin1String("DlgPinCode")) {
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->reject();
            continue;
        }
        if (!kept.contains(name))
            widget->close();
    }
}

// The watchdog started last: its process id and the program's file, 0 and empty when none runs.
struct UtilsWidgetsWatchDog {
    qint64 pid = 0;
    QString program;
};

UtilsWidgetsWatchDog& utilsWidgetsWatchDog()
{
    static UtilsWidgetsWatchDog watchDog;
    return watchDog;
}

// Whether the process runs: it is there and is no zombie (ended, not yet reaped) nor dead.
bool utilsWidgetsProcessRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int afterName = line.lastIndexOf(')');
    if (afterName < 0 || afterName + 2 >= line.size())
        return false;
    const char state = line.at(afterName + 2);
    return state != 'Z' && state != 'X' && state != 'x';
}

// The program file a running process runs, empty when it does not run or cannot be read.
QString utilsWidgetsProcessImage(qint64 pid)
{
    if (!utilsWidgetsProcessRuns(pid))
        return QString();
    return QFileInfo(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/exe")).symLinkTarget();
}

// Sends the signal, then waits (bounded) for the process to end; true when it has ended.
bool utilsWidgetsSignalAndWait(qint64 pid, int signalNumber, int waitMs)
{
    if (::kill(static_cast<pid_t>(pid), signalNumber) != 0 && errno == ESRCH)
        return true;
    QDeadlineTimer deadline(waitMs);
    while (utilsWidgetsProcessRuns(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace

void Utils::fillTighteningUnitCombo(QComboBox* pCombo, const QList<int>& lTighteningUnitIds)
{
    utilsWidgetsFillTighteningUnits(pCombo, lTighteningUnitIds, QStringLiteral(":/img/icones/tighteningUnit.png"));
}

void Utils::fillTighteningUnitComboForStation(QComboBox* pCombo, const QList<int>& lTighteningUnitIds)
{
    utilsWidgetsFillTighteningUnits(pCombo, lTighteningUnitIds,
                                    QStringLiteral(":/img/iconesVisionForStation/png/tighteningUnit.png"));
}

int Utils::setTreeItemBackground(QTreeWidget* pTree, QTreeWidgetItem* pItem, const QBrush& brush)
{
    if (!pTree)
        return 0;
    const int columns = pTree->columnCount();
    if (pItem) {
        for (int column = 0; column < columns; ++column)
            pItem->setBackground(column, brush);
    }
    return columns;
}

void Utils::initTableColumns(QTableWidget* pTable, int iColumnCount)
{
    pTable->setColumnCount(iColumnCount);
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->horizontalHeader()->hide();
}

void Utils::clearTable(QTableWidget* pTable)
{
    pTable->clearContents();
    const int rows = pTable->rowCount();
    for (int row = 0; row < rows; ++row)
        pTable->removeRow(0);
}

void Utils::setElidedButtonText(QAbstractButton* pButton, const QString& sText)
{
    const QFontMetrics metrics(pButton->font());
    const int room = pButton->width() - 7;
    QString text = sText;
    bool shortened = false;
    while (!text.isEmpty() && metrics.horizontalAdvance(text) >= room) {
        text.chop(1);
        shortened = true;
    }
    // A button too narrow for any character shows no text at all.
    if (shortened && !text.isEmpty())
        text = (text.size() < 3 ? text : text.left(text.size() - 3)) + QStringLiteral("...");
    pButton->setText(text);
}

void Utils::addComboItem(QComboBox* pCombo, bool bAdd, bool bEnabled, const QString& sText, int iValue)
{
    if (!pCombo || !bAdd)
        return;
    pCombo->addItem(QIcon(), sText, iValue);
    if (!bEnabled)
        utilsWidgetsDisableItem(pCombo, pCombo->count() - 1);
}

void Utils::insertComboItem(QComboBox* pCombo, bool bAdd, bool bEnabled, int iIndex, const QString& sText, int iValue)
{
    if (!pCombo || !bAdd)
        return;
    pCombo->insertItem(iIndex, QIcon(), sText, iValue);
    if (!bEnabled)
        utilsWidgetsDisableItem(pCombo, qBound(0, iIndex, pCombo->count() - 1));
}

void Utils::clearFields(QObject* pFormMember, int iKind)
{
    QObject* form = pFormMember ? pFormMember->parent() : nullptr;
    if (!form || iKind < 0 || iKind > 4)
        return;
    if (iKind == 0 || iKind == 1) {
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            if (button->property("pBtnType").toString() != QLatin1String("label"))
                button->setText(QString());
        }
    }
    if (iKind == 0 || iKind == 2) {
        for (QCheckBox* box : form->findChildren<QCheckBox*>())
            box->setChecked(false);
    }
    if (iKind == 0 || iKind == 3) {
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (edit->property("lEdType").toString() == QLatin1String("editable"))
                edit->setText(QString());
        }
    }
    if (iKind == 0 || iKind == 4) {
        for (QTreeWidget* tree : form->findChildren<QTreeWidget*>())
            tree->clear();
    }
}

QMainWindow* Utils::getMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    }
    return nullptr;
}

void Utils::saveWindowSettings(QMainWindow* pWindow, const QString& sSuffix)
{
    if (!pWindow)
        return;
    QSettings* store = IniSettings::getInstance();
    store->beginGroup(utilsWidgetsGroup(pWindow, sSuffix));
    store->setValue(QStringLiteral("geometry"), pWindow->saveGeometry());
    store->setValue(QStringLiteral("state"), pWindow->saveState(0));
    store->endGroup();
    store->sync();
}

void Utils::restoreWindowSettings(QMainWindow* pWindow, const QString& sSuffix)
{
    if (!pWindow)
        return;
    QSettings* store = IniSettings::getInstance();
    store->beginGroup(utilsWidgetsGroup(pWindow, sSuffix));
    pWindow->restoreGeometry(store->value(QStringLiteral("geometry")).toByteArray());
    pWindow->restoreState(store->value(QStringLiteral("state")).toByteArray(), 0);
    store->endGroup();
}

void Utils::saveWidgetGeometry(QWidget* pWidget, const QString& sSuffix)
{
    if (!pWidget)
        return;
    QSettings* store = IniSettings::getInstance();
    store->beginGroup(utilsWidgetsGroup(pWidget, sSuffix));
    store->setValue(QStringLiteral("geometry"), pWidget->saveGeometry());
    store->endGroup();
    store->sync();
}

void Utils::restoreWidgetGeometry(QWidget* pWidget, const QString& sSuffix)
{
    if (!pWidget)
        return;
    QSettings* store = IniSettings::getInstance();
    store->beginGroup(utilsWidgetsGroup(pWidget, sSuffix));
    pWidget->restoreGeometry(store->value(QStringLiteral("geometry")).toByteArray());
    store->endGroup();
}

void Utils::showDebugInfo(const QString& sText)
{
    auto* dialog = new QDialog(nullptr);
    dialog->setObjectName(QStringLiteral("DialogDebugInfo"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->resize(900, 600);
    auto* layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* text = new QTextEdit(dialog);
    text->setObjectName(QStringLiteral("textEdit"));
    text->setText(sText);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    dialog->exec();
}

void Utils::returnToCtrlView()
{
    utilsWidgetsCloseTopLevels({QStringLiteral("CtrlViewLayout"), QStringLiteral("CtrlViewMenuLayout"),
                                QStringLiteral("BacklightDlgLayout"), QStringLiteral("DlgUserInfoBoxLayout"),
                                QStringLiteral("QQuickWidgetMain"), QStringLiteral("DlgSynchroBt"),
                                QStringLiteral("DlgMsgRimBackup")});
}

void Utils::returnToHomePageStation(bool)
{
    utilsWidgetsCloseTopLevels({QStringLiteral("BacklightDlgLayout"), QStringLiteral("DlgUserInfoBoxLayout"),
                                QStringLiteral("QQuickWidgetMain"), QStringLiteral("DlgSynchroBt"),
                                QStringLiteral("DlgMsgRimBackup")});
}

void Utils::startWatchDogProcess(const QString& sExePath, const QString& sServiceName, uint uiThreshold)
{
    APP_DEBUG(kUtilsWidgetsUnit, QStringLiteral(" sExePath =") + sExePath + QStringLiteral("/ sServiceName =")
                                     + sServiceName + QStringLiteral("/ uiThreshold =") + QString::number(uiThreshold));
    if (!QFileInfo::exists(sExePath)) {
        APP_CRITICAL(kUtilsWidgetsUnit, QStringLiteral(" sExePath doesn't exist ! ") + sExePath);
        return;
    }
    // The arguments go to the program as they are: no shell reads them.
    qint64 pid = 0;
    if (!QProcess::startDetached(sExePath, {sServiceName, QString::number(uiThreshold)}, QString(), &pid)) {
        APP_CRITICAL(kUtilsWidgetsUnit, QStringLiteral(" watchdog is not started ! Error =") + QString::number(errno));
        return;
    }
    utilsWidgetsWatchDog().pid = pid;
    utilsWidgetsWatchDog().program = QFileInfo(sExePath).canonicalFilePath();
    APP_DEBUG(kUtilsWidgetsUnit,
              QStringLiteral(" watchdog started. Memory threshold =") + QString::number(uiThreshold));
}

void Utils::stopWatchDogProcess(const QString& sImageName)
{
    UtilsWidgetsWatchDog& watchDog = utilsWidgetsWatchDog();
    APP_DEBUG(kUtilsWidgetsUnit,
              QStringLiteral(" sImageName =") + sImageName + QStringLiteral("/ pid =") + QString::number(watchDog.pid));
    if (watchDog.pid <= 0)
        return;
    const qint64 pid = watchDog.pid;
    // Only the process started here, while it still runs the program started (its id may have been given to
    // another process since), and when that program is the image named.
    const QString image = utilsWidgetsProcessImage(pid);
    if (image.isEmpty() || image != watchDog.program) {
        APP_DEBUG(kUtilsWidgetsUnit, QStringLiteral(" the watchdog has ended"));
        watchDog = UtilsWidgetsWatchDog();
        return;
    }
    const QString imageName = QFileInfo(image).fileName();
    if (sImageName != imageName && sImageName != imageName + QStringLiteral(".exe")) {
        APP_DEBUG(kUtilsWidgetsUnit, QStringLiteral(" the watchdog runs ") + imageName);
        return;
    }
    watchDog = UtilsWidgetsWatchDog();
    if (!utilsWidgetsSignalAndWait(pid, SIGTERM, 2000) && !utilsWidgetsSignalAndWait(pid, SIGKILL, 2000))
        APP_CRITICAL(kUtilsWidgetsUnit, QStringLiteral(" the watchdog did not end, pid =") + QString::number(pid));
}

qint64 Utils::watchDogProcessId()
{
    return utilsWidgetsWatchDog().pid;
}
