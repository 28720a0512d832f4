// ConfWindowForm: the form of the configuration window, built in code: the location group, the note of a read of
// the results file that waits for another program, the controller
// sources page (scan of the network and of the docking stations, typed address, docking-station port) and the controller database import page. setupUi
// builds it on the dialog; retranslateUi sets its texts again (context "confWindow").
// GUI thread only.
#pragma once

#include <QObject>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QWidget;
class NetworkControllerScanWidget;
class TamselControllerScanWidget;

class ConfWindowForm {
public:
    void setupUi(QDialog* confWindow);
    void retranslateUi(QDialog* confWindow);

    QGroupBox* groupBox = nullptr;
    QLabel* lblFactory = nullptr;
    QLabel* lblAssemblyLine = nullptr;
    QLabel* lblWorkingArea = nullptr;
    QComboBox* cBoFactory = nullptr;
    QComboBox* cBoAssemblyLine = nullptr;
    QComboBox* cBoStation = nullptr;
    QStackedWidget* stkWdgMain = nullptr;
    QWidget* pageControllers = nullptr;
    QGroupBox* groupBoxManual = nullptr;
    QLabel* lblResultNumber = nullptr;
    QSpinBox* spBxNumberToLoad = nullptr;
    QStackedWidget* stkWdgInterface = nullptr;

    // Scan page.
    QWidget* pageDiscovery = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblHeldFile = nullptr;
    QSplitter* splitter = nullptr;
    NetworkControllerScanWidget* wdgNetworkControllerScan = nullptr;
    TamselControllerScanWidget* wdgTamselControllerScan = nullptr;
    QLabel* lblSelect = nullptr;
    QLabel* lblSelectNumber = nullptr;
    QPushButton* pBtnSelectAll = nullptr;
    QPushButton* pBtnDeSelectAll = nullptr;
    QPushButton* pBtnStartScan = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* pBtnConnect = nullptr;
    QPushButton* pBtnCancel = nullptr;

    // Typed address page.
    QWidget* pageManual = nullptr;
    QLabel* lblIPAddres = nullptr;
    QLineEdit* lEdIPAddress = nullptr;
    // Says why the typed address is refused; hidden while it is accepted.
    QLabel* lblIPAddressRefused = nullptr;
    QPushButton* pBtnFromIPSelect = nullptr;
    QPushButton* pBtnCancelManual = nullptr;

    // Docking-station port page.
    QWidget* pageTamselManual = nullptr;
    QLabel* lblCOMAddres = nullptr;
    QLabel* lblGif = nullptr;
    QComboBox* cbxCOMPort = nullptr;
    QPushButton* pBtnFromCOMSelect = nullptr;
    QPushButton* pBtnCancelTamselManual = nullptr;

    // Controller database import page.
    QWidget* pageDataBase = nullptr;
    QGroupBox* groupBoxKelvo3DB = nullptr;
    QLabel* lblControllerType = nullptr;
    QLabel* lblControllerName = nullptr;
    QLineEdit* lEdtController = nullptr;
    QLabel* lblResultsDB = nullptr;
    QLineEdit* lEdtDirectoryDB = nullptr;
    QPushButton* pBtnBrowseDirectoryDB = nullptr;
    QLabel* lblResultsDBError = nullptr;
    QLabel* lblNoControllerInfo = nullptr;
    QLabel* lblControllerNoIP = nullptr;
    QCheckBox* chBxForceLoading = nullptr;
    QLabel* lblParamDBCorrupted = nullptr;
    QLabel* lblParamDBError = nullptr;
    QLabel* lblResultsDBCorrupted = nullptr;
    QLabel* lblParamsDBNotFound = nullptr;
    QLabel* lblResultsDBNotFound = nullptr;
    QLabel* lblControllerInfoNotMatch = nullptr;
    QLabel* lblControllerWarning = nullptr;
    QPushButton* pBtnOK = nullptr;
    QPushButton* pBtnCancelDB = nullptr;
};
