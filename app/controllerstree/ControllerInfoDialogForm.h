// ControllerInfoDialogForm: the widget tree of the controller information dialog, built in code: the icon and the
// title, the location rows (factory, assembly line, working area, controller) and a stacked widget with one page
// per kind of tree item (comments of a factory, an assembly line and a working area; controller; tightening unit;
// spindle; tool; PSet; stored PSet), then the save message. setupUi builds it on the dialog and leaves the tool page
// shown; retranslateUi sets its texts and style properties again (context "ControllerInfo").
// GUI thread only.
#pragma once

class QDialog;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;
class myLabelDisplayInfo;

class ControllerInfoDialogForm {
public:
    // The pages of stackedWidget, in index order.
    enum Page : int {
        PageFactory = 0,
        PageAssemblyLine,
        PageStation,
        PageController,
        PageTU,
        PageSpindle,
        PageTool,
        PagePset,
        PagePsetGUID
    };

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* lblIcon = nullptr;
    QLabel* lblTitle = nullptr;

    // Location rows.
    QGroupBox* groupBox_2 = nullptr;
    QFormLayout* formLayout_8 = nullptr;
    QLabel* lblFactory = nullptr;
    QLineEdit* lEdtFactory = nullptr;
    QLabel* lblAssemblyLine = nullptr;
    QLineEdit* lEdtAssemblyLine = nullptr;
    QLabel* lblStation = nullptr;
    QLineEdit* lEdtStation = nullptr;
    QLabel* lblControllerName = nullptr;
    QLineEdit* lEdtControllerName = nullptr;

    QGroupBox* groupBox = nullptr;
    QStackedWidget* stackedWidget = nullptr;

    // Comment pages.
    QWidget* pageFactory = nullptr;
    QLabel* lblInfo = nullptr;
    QTextEdit* tEdtFactoryComments = nullptr;
    QWidget* pageAssemblyLine = nullptr;
    QLabel* lblInfo_2 = nullptr;
    QTextEdit* tEdtAssemblyLineComments = nullptr;
    QWidget* pageStation = nullptr;
    QLabel* lblInfo_3 = nullptr;
    QTextEdit* tEdtStationComments = nullptr;

    // Controller page.
    QWidget* pageController = nullptr;
    QFormLayout* formLayout_2 = nullptr;
    QLabel* lblControllerIPAddress = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* lEdtIPAddress = nullptr;
    QPushButton* pBtnReset = nullptr;
    QLabel* lblControllerSoftVers = nullptr;
    QLineEdit* lEdtControllerSoftVers = nullptr;
    QLabel* lblControllerSerial = nullptr;
    QLineEdit* lEdtControllerSerial = nullptr;
    QLabel* lblControllerMAC = nullptr;
    QLineEdit* lEdtControllerMAC = nullptr;
    QLabel* lblControllerNbTU = nullptr;
    QLineEdit* lEdtControllerNbTU = nullptr;

    // Tightening-unit page.
    QWidget* pageTU = nullptr;
    QLabel* lblTUName = nullptr;
    QLineEdit* lEdtTUName = nullptr;
    QLabel* lblTUID = nullptr;
    QLineEdit* lEdtTUID = nullptr;

    // Spindle page.
    QWidget* pageSpindle = nullptr;
    QLabel* lblTUName_Spindle = nullptr;
    QLineEdit* lEdtTUName_Spindle = nullptr;
    QLabel* lblTUID_Spindle = nullptr;
    QLineEdit* lEdtTUID_Spindle = nullptr;
    QLabel* lblSpindle = nullptr;
    QLineEdit* lEdtSpindle = nullptr;

    // Tool page.
    QWidget* pageTool = nullptr;
    QLabel* lblTUName_Spindle_2 = nullptr;
    QLineEdit* lEdtTUName_Tool = nullptr;
    QLabel* lblTUID_Spindle_2 = nullptr;
    QLineEdit* lEdtTUID_Tool = nullptr;
    QLabel* lblSpindle_2 = nullptr;
    QLineEdit* lEdtSpindle_Tool = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* lEdtToolModel = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* lEdtToolComment = nullptr;
    QLabel* lblSpindleSerial = nullptr;
    QLineEdit* lEdtSpindleSerial = nullptr;

    // PSet page.
    QWidget* pagePset = nullptr;
    QLabel* lblTUName_Pset = nullptr;
    QLineEdit* lEdtTUName_Pset = nullptr;
    QLabel* lblTUID_Pset = nullptr;
    QLineEdit* lEdtTUID_Pset = nullptr;
    QLabel* lblPsetID = nullptr;
    QLineEdit* lEdtPsetID = nullptr;

    // Stored PSet page.
    QWidget* pagePsetGUID = nullptr;
    QLabel* lblTUName_Pset_2 = nullptr;
    QLineEdit* lEdtTUName_PsetGUID = nullptr;
    QLabel* lblTUID_Pset_2 = nullptr;
    QLineEdit* lEdtTUID_PsetGUID = nullptr;
    QLabel* lblPsetID_2 = nullptr;
    QLineEdit* lEdtPsetID_GUID = nullptr;
    QLabel* lblPsetName = nullptr;
    QLineEdit* ledtPsetName = nullptr;
    QLabel* lblPsetVers = nullptr;
    QLineEdit* lEdtPsetVers = nullptr;
    QLabel* lblDateResult = nullptr;
    QLineEdit* lEdtPsetDate = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lEdtNbStep = nullptr;

    myLabelDisplayInfo* lblSaveInfo = nullptr;
};
