#include "discovery/ConfWindowForm.h"

#include "discovery/NetworkControllerScanWidget.h"
#include "discovery/TamselControllerScanWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* type)
{
    QLabel* l = named(new QLabel(parent), name);
    l->setProperty("lblType", QString::fromLatin1(type));
    return l;
}

QWidget* page(const char* name)
{
    QWidget* w = named(new QWidget, name);
    w->setProperty("wdgType", QStringLiteral("dialogWidget"));
    return w;
}

QPushButton* selectButton(QWidget* parent, const char* name, const char* icon)
{
    QPushButton* b = named(new QPushButton(parent), name);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setCheckable(true);
    b->setFixedWidth(120);
    b->setIconSize(QSize(20, 20));
    return b;
}

} // namespace

void ConfWindowForm::setupUi(QDialog* confWindow)
{
    confWindow->setObjectName(QStringLiteral("confWindow"));
    confWindow->setWindowModality(Qt::ApplicationModal);
    confWindow->resize(726, 589);
    confWindow->setWindowIcon(QIcon(QStringLiteral(":/img/icones/kelvoAnalyzerIcon.png")));
    auto* outer = new QVBoxLayout(confWindow);
    outer->setContentsMargins(3, 3, 3, 3);

    groupBox = named(new QGroupBox(confWindow), "groupBox");
    auto* grid = named(new QGridLayout(groupBox), "gridLayout");
    grid->setSpacing(2);
    lblFactory = label(groupBox, "lblFactory", "dialogLabel");
    lblAssemblyLine = label(groupBox, "lblAssemblyLine", "dialogLabel");
    lblWorkingArea = label(groupBox, "lblWorkingArea", "dialogLabel");
    cBoFactory = named(new QComboBox(groupBox), "cBoFactory");
    cBoAssemblyLine = named(new QComboBox(groupBox), "cBoAssemblyLine");
    cBoStation = named(new QComboBox(groupBox), "cBoStation");
    grid->addWidget(lblFactory, 0, 0);
    grid->addWidget(cBoFactory, 0, 1);
    grid->addWidget(lblAssemblyLine, 1, 0);
    grid->addWidget(cBoAssemblyLine, 1, 1);
    grid->addWidget(lblWorkingArea, 2, 0);
    grid->addWidget(cBoStation, 2, 1);
    outer->addWidget(groupBox);

    stkWdgMain = named(new QStackedWidget(confWindow), "stkWdgMain");
    stkWdgMain->setFrameShape(QFrame::NoFrame);
    outer->addWidget(stkWdgMain);

    // Controller sources.
    pageControllers = page("pageControllers");
    auto* controllersLayout = new QVBoxLayout(pageControllers);
    groupBoxManual = named(new QGroupBox(pageControllers), "groupBoxManual");
    auto* manualLayout = new QVBoxLayout(groupBoxManual);
    auto* numberRow = new QHBoxLayout;
    lblResultNumber = named(new QLabel(groupBoxManual), "lblResultNumber");
    spBxNumberToLoad = named(new QSpinBox(groupBoxManual), "spBxNumberToLoad");
    spBxNumberToLoad->setRange(1, 1000000);
    spBxNumberToLoad->setValue(1);
    spBxNumberToLoad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numberRow->addWidget(lblResultNumber);
    numberRow->addWidget(spBxNumberToLoad);
    manualLayout->addLayout(numberRow);
    stkWdgInterface = named(new QStackedWidget(groupBoxManual), "stkWdgInterface");
    manualLayout->addWidget(stkWdgInterface);
    controllersLayout->addWidget(groupBoxManual);
    stkWdgMain->addWidget(pageControllers);

    // Scan.
    pageDiscovery = page("pageDiscovery");
    auto* discoveryLayout = new QVBoxLayout(pageDiscovery);
    auto* statusRow = new QHBoxLayout;
    lblWarning = named(new QLabel(pageDiscovery), "lblWarning");
    lblWarning->setPixmap(QPixmap(QStringLiteral(":/img/icones/warning_yellow.png")));
    lblWarning->setFixedSize(20, 20);
    lblWarning->setScaledContents(true);
    lblStatus = label(pageDiscovery, "lblStatus", "dialogLabel");
    lblStatus->setMinimumHeight(20);
    statusRow->addWidget(lblWarning);
    statusRow->addWidget(lblStatus);
    discoveryLayout->addLayout(statusRow);
    splitter = named(new QSplitter(Qt::Vertical, pageDiscovery), "splitter");
    wdgNetworkControllerScan = new NetworkControllerScanWidget(splitter);
    wdgNetworkControllerScan->setObjectName(QStringLiteral("wdgNetworkControllerScan"));
    splitter->addWidget(wdgNetworkControllerScan);
    wdgTamselControllerScan = new TamselControllerScanWidget(splitter);
    wdgTamselControllerScan->setObjectName(QStringLiteral("wdgTamselControllerScan"));
    splitter->addWidget(wdgTamselControllerScan);
    discoveryLayout->addWidget(splitter);
    auto* selectRow = new QHBoxLayout;
    lblSelect = label(pageDiscovery, "lblSelect", "dialogLabel");
    lblSelectNumber = label(pageDiscovery, "lblSelectNumber", "dialogLabel");
    lblSelectNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pBtnSelectAll = named(new QPushButton(pageDiscovery), "pBtnSelectAll");
    pBtnSelectAll->setEnabled(false);
    pBtnDeSelectAll = named(new QPushButton(pageDiscovery), "pBtnDeSelectAll");
    pBtnStartScan = named(new QPushButton(pageDiscovery), "pBtnStartScan");
    pBtnStartScan->setIcon(QIcon(QStringLiteral(":/img/icones/detail.png")));
    pBtnStartScan->setProperty("pBtnType", QStringLiteral("DialogButton"));
    for (QWidget* w : {static_cast<QWidget*>(lblSelect), static_cast<QWidget*>(lblSelectNumber),
                       static_cast<QWidget*>(pBtnSelectAll), static_cast<QWidget*>(pBtnDeSelectAll),
                       static_cast<QWidget*>(pBtnStartScan)})
        selectRow->addWidget(w);
    discoveryLayout->addLayout(selectRow);
    progressBar = named(new QProgressBar(pageDiscovery), "progressBar");
    progressBar->setFormat(QStringLiteral("%p%"));
    discoveryLayout->addWidget(progressBar);
    auto* connectRow = new QHBoxLayout;
    pBtnConnect = named(new QPushButton(pageDiscovery), "pBtnConnect");
    pBtnCancel = named(new QPushButton(pageDiscovery), "pBtnCancel");
    pBtnCancel->setIcon(QIcon(QStringLiteral(":/img/icones/exit.png")));
    connectRow->addStretch();
    connectRow->addWidget(pBtnConnect);
    connectRow->addWidget(pBtnCancel);
    discoveryLayout->addLayout(connectRow);
    stkWdgInterface->addWidget(pageDiscovery);

    // Typed address.
    pageManual = page("pageManual");
    auto* manualPageRows = new QVBoxLayout(pageManual);
    auto* manualPageLayout = new QHBoxLayout;
    manualPageRows->addLayout(manualPageLayout);
    lblIPAddressRefused = label(pageManual, "lblIPAddressRefused", "InfoFailedLabelText");
    lblIPAddressRefused->setWordWrap(true);
    lblIPAddressRefused->setStyleSheet(QStringLiteral("color: #c00000;"));
    lblIPAddressRefused->hide();
    manualPageRows->addWidget(lblIPAddressRefused);
    manualPageRows->addStretch();
    lblIPAddres = label(pageManual, "lblIPAddres", "dialogLabel");
    lEdIPAddress = named(new QLineEdit(pageManual), "lEdIPAddress");
    lEdIPAddress->setMinimumWidth(150);
    lEdIPAddress->setAlignment(Qt::AlignCenter);
    pBtnFromIPSelect = selectButton(pageManual, "pBtnFromIPSelect", ":/img/icones/AddController.png");
    pBtnCancelManual = named(new QPushButton(pageManual), "pBtnCancelManual");
    for (QWidget* w : {static_cast<QWidget*>(lblIPAddres), static_cast<QWidget*>(lEdIPAddress),
                       static_cast<QWidget*>(pBtnFromIPSelect), static_cast<QWidget*>(pBtnCancelManual)})
        manualPageLayout->addWidget(w);
    stkWdgInterface->addWidget(pageManual);

    // Docking-station port.
    pageTamselManual = page("pageTamselManual");
    auto* portLayout = new QHBoxLayout(pageTamselManual);
    lblCOMAddres = label(pageTamselManual, "lblCOMAddres", "dialogLabel");
    lblGif = named(new QLabel(pageTamselManual), "lblGif");
    cbxCOMPort = named(new QComboBox(pageTamselManual), "cbxCOMPort");
    cbxCOMPort->setMinimumWidth(150);
    pBtnFromCOMSelect = selectButton(pageTamselManual, "pBtnFromCOMSelect", ":/img/icones/BatterieTool+.png");
    pBtnCancelTamselManual = named(new QPushButton(pageTamselManual), "pBtnCancelTamselManual");
    for (QWidget* w : {static_cast<QWidget*>(lblCOMAddres), static_cast<QWidget*>(lblGif),
                       static_cast<QWidget*>(cbxCOMPort), static_cast<QWidget*>(pBtnFromCOMSelect),
                       static_cast<QWidget*>(pBtnCancelTamselManual)})
        portLayout->addWidget(w);
    stkWdgInterface->addWidget(pageTamselManual);

    // Controller database import.
    pageDataBase = page("pageDataBase");
    auto* databaseLayout = new QVBoxLayout(pageDataBase);
    groupBoxKelvo3DB = named(new QGroupBox(pageDataBase), "groupBoxKelvo3DB");
    auto* importLayout = new QVBoxLayout(groupBoxKelvo3DB);
    auto* identity = new QGridLayout;
    lblControllerType = named(new QLabel(groupBoxKelvo3DB), "lblControllerType");
    lblControllerName = named(new QLabel(groupBoxKelvo3DB), "lblControllerName");
    lEdtController = named(new QLineEdit(groupBoxKelvo3DB), "lEdtController");
    lEdtController->setReadOnly(true);
    identity->addWidget(lblControllerType, 0, 0, 2, 1);
    identity->addWidget(lblControllerName, 0, 1);
    identity->addWidget(lEdtController, 1, 1);
    importLayout->addLayout(identity);
    lblResultsDB = label(groupBoxKelvo3DB, "lblResultsDB", "minitransparentLabel");
    importLayout->addWidget(lblResultsDB);
    auto* fileRow = new QHBoxLayout;
    lEdtDirectoryDB = named(new QLineEdit(groupBoxKelvo3DB), "lEdtDirectoryDB");
    pBtnBrowseDirectoryDB = named(new QPushButton(groupBoxKelvo3DB), "pBtnBrowseDirectoryDB");
    fileRow->addWidget(lEdtDirectoryDB);
    fileRow->addWidget(pBtnBrowseDirectoryDB);
    importLayout->addLayout(fileRow);
    const auto verdict = [this, importLayout](const char* name, const char* type) {
        QLabel* l = label(groupBoxKelvo3DB, name, type);
        importLayout->addWidget(l);
        return l;
    };
    lblResultsDBError = verdict("lblResultsDBError", "InfoFailedLabelText");
    lblNoControllerInfo = verdict("lblNoControllerInfo", "InfoFailedLabelText");
    lblControllerNoIP = verdict("lblControllerNoIP", "InfoFailedLabelText");
    chBxForceLoading = named(new QCheckBox(groupBoxKelvo3DB), "chBxForceLoading");
    importLayout->addWidget(chBxForceLoading);
    lblParamDBCorrupted = verdict("lblParamDBCorrupted", "InfoFailedLabelText");
    lblParamDBError = verdict("lblParamDBError", "InfoFailedLabelText");
    lblResultsDBCorrupted = verdict("lblResultsDBCorrupted", "InfoFailedLabelText");
    lblParamsDBNotFound = verdict("lblParamsDBNotFound", "InfoFailedLabelText");
    lblResultsDBNotFound = verdict("lblResultsDBNotFound", "InfoFailedLabelText");
    lblControllerInfoNotMatch = verdict("lblControllerInfoNotMatch", "InfoFailedLabelText");
    lblControllerWarning = verdict("lblControllerWarning", "InfoLabelText");
    auto* importButtons = new QHBoxLayout;
    pBtnOK = named(new QPushButton(groupBoxKelvo3DB), "pBtnOK");
    pBtnCancelDB = named(new QPushButton(groupBoxKelvo3DB), "pBtnCancelDB");
    importButtons->addStretch();
    importButtons->addWidget(pBtnOK);
    importButtons->addWidget(pBtnCancelDB);
    importLayout->addLayout(importButtons);
    databaseLayout->addWidget(groupBoxKelvo3DB);
    stkWdgMain->addWidget(pageDataBase);

    stkWdgMain->setCurrentIndex(0);
    stkWdgInterface->setCurrentIndex(0);
    retranslateUi(confWindow);
}

void ConfWindowForm::retranslateUi(QDialog* confWindow)
{
    const auto t = [](const char* key) { return QCoreApplication::translate("confWindow", key); };
    confWindow->setWindowTitle(t("DCT_MOT_CONFIGURATION"));
    lblFactory->setText(t("DCT_MOT_FACTORY"));
    lblAssemblyLine->setText(t("DCT_MOT_ASSEMBLY_LINE"));
    lblWorkingArea->setText(t("DCT_MOT_WORKING_AREA"));
    groupBoxManual->setTitle(t("DCT_MOT_MANUAL"));
    lblResultNumber->setText(t("DCT_MOT_NUMBER_OF_RESULTS"));
    lblWarning->setToolTip(t("DCT_MOT_CONTROLLERS_HAVE_SAME_IP"));
    lblSelect->setText(t("DCT_MOT_SELECT"));
    pBtnSelectAll->setText(t("DCT_MOT_SELECT_ALL"));
    pBtnDeSelectAll->setText(t("DCT_MOT_UNSELECT_ALL"));
    pBtnStartScan->setText(t("DCT_MOT_START_SCAN"));
    pBtnConnect->setText(t("DCT_MOT_CONNECTION"));
    pBtnCancel->setText(t("DCT_MOT_EXIT"));
    lblIPAddres->setText(t("DCT_MOT_IP_ADDRESS"));
    pBtnFromIPSelect->setText(t("DCT_MOT_SELECT"));
    pBtnCancelManual->setText(t("DCT_MOT_EXIT"));
    lblCOMAddres->setText(t("DCT_MOT_COM_PORT"));
    pBtnFromCOMSelect->setText(t("DCT_MOT_SELECT"));
    pBtnCancelTamselManual->setText(t("DCT_MOT_EXIT"));
    groupBoxKelvo3DB->setTitle(t("DCT_MOT_IMPORT_KELVO3_DB"));
    lblControllerName->setText(t("DCT_MOT_SYSTEM"));
    lblResultsDB->setText(t("DCT_MOT_KELVO3_DATABASE_DIRECTORY"));
    pBtnBrowseDirectoryDB->setText(QStringLiteral("..."));
    lblResultsDBError->setText(t("DCT_MOT_WRONG_RESULTS_DATABASE_IN_ZIP_FILE"));
    lblNoControllerInfo->setText(t("DCT_MOT_SYSTEM_INFO_MISSING"));
    lblControllerNoIP->setText(t("DCT_MOT_SYSTEM_HAS_NO_IP"));
    chBxForceLoading->setText(t("DCT_MOT_FORCE_LOADING_CORRUPTED_DB"));
    lblParamDBCorrupted->setText(t("DCT_MOT_PARAMS_DATABASE_CORRUPTED_IN_ZIP_FILE"));
    lblParamDBError->setText(t("DCT_MOT_WRONG_PARAMS_DATABASE_IN_ZIP_FILE"));
    lblResultsDBCorrupted->setText(t("DCT_MOT_RESULTS_DATABASE_CORRUPTED_IN_ZIP_FILE"));
    lblParamsDBNotFound->setText(t("DCT_MOT_PARAMS_DATABASE_NOT_FOUND_IN_ZIP_FILE"));
    lblResultsDBNotFound->setText(t("DCT_MOT_RESULTS_DATABASE_NOT_FOUND_IN_ZIP_FILE"));
    lblControllerInfoNotMatch->setText(t("DCT_MOT_SYSTEM_INFO_DOES_NOT_MATCH"));
    lblControllerWarning->setText(t("DCT_MOT_SYSTEM_EXIST_PARAMETERS_WILL_CHANGE"));
    pBtnOK->setText(t("DCT_MOT_IMPORT"));
    pBtnCancelDB->setText(t("DCT_MOT_CANCEL"));
}
