/*
 * Builds the widget tree of the configuration dialog and gives it its texts, while the behaviour
 * stays with the window that owns the form. setupUi creates the location boxes, a label for a
 * waiting file and an outer stack holding the controller sources and the database import; the
 * sources page holds an inner stack with the scan, the typed address and the docking-station port.
 * It then calls retranslateUi, which needs the widgets to exist already, because it writes through
 * the member pointers that setupUi fills. The helpers in the unnamed namespace set object names
 * and keep the recurring buttons and spacers alike.
 */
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

// Returns the widget with its own type, so that creating, naming and storing fit in one expression
// without a cast. Layouts go through it too, as setObjectName belongs to QObject. The name is read
// as Latin-1, so it has to stay plain ASCII.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The page is created without a parent and belongs to nobody until addWidget of a stacked widget
// adopts it. Each page made here therefore has to be added to one of the two stacks, or it would
// neither be shown in the dialog nor be deleted with it.
QWidget* page(const char* name)
{
    return named(new QWidget, name);
}

// The button is checkable: a click flips its state, and it stays pressed until it is clicked again
// or unchecked by code. Its text is left empty here and comes from retranslateUi, so the fixed
// width has to hold the translated word beside the icon.
QPushButton* selectButton(QWidget* parent, const char* name, const char* icon)
{
    QPushButton* b = named(new QPushButton(parent), name);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setCheckable(true);
    b->setFixedWidth(120);
    b->setIconSize(QSize(20, 20));
    return b;
}

// Used by the three pages of the inner stack. The import page builds its own cancel button,
// without the icon and with a fixed width to match the button beside it.
QPushButton* exitButton(QWidget* parent, const char* name)
{
    QPushButton* b = named(new QPushButton(parent), name);
    b->setIcon(QIcon(QStringLiteral(":/img/icones/exit.png")));
    return b;
}

// Takes up the spare width of a row: what is added before it stays at the left, what follows is
// pushed to the right. Its 40 pixels of width may shrink in a narrow window. A layout owns the
// item it is given, so each place needs a new one.
QSpacerItem* stretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The same for height: the preferred 40 pixels grow or shrink, and two of them in one layout share
// the spare height.
QSpacerItem* verticalStretch()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

// To be called once, on a dialog that has no layout yet. The widgets end up owned by confWindow
// through their parents, layouts and stacks, so the form's members are plain pointers that stay
// valid only while the dialog and its children live.
void ConfWindowForm::setupUi(QDialog* confWindow)
{
    confWindow->setObjectName(QStringLiteral("confWindow"));
    // Blocks input to the program's other windows while the dialog is visible. Qt applies a change
    // of modality only at the next show, so it is set before the dialog first appears.
    confWindow->setWindowModality(Qt::ApplicationModal);
    // Only the starting size: the user may resize the dialog, and the layout enlarges it if its
    // contents need more room.
    confWindow->resize(726, 589);
    confWindow->setWindowIcon(QIcon(QStringLiteral(":/img/icones/kelvoAnalyzerIcon.png")));
    auto* outer = named(new QVBoxLayout(confWindow), "verticalLayout_4");
    outer->setContentsMargins(3, 3, 3, 3);

    // Location.
    groupBox = named(new QGroupBox(confWindow), "groupBox");
    auto* locationLayout = named(new QVBoxLayout(groupBox), "verticalLayout_7");
    auto* grid = named(new QGridLayout, "gridLayout");
    grid->setSpacing(2);
    // setContentsMargins takes the four sides together, so top and bottom are read back and passed
    // on unchanged while left and right become 3.
    grid->setContentsMargins(3, grid->contentsMargins().top(), 3, grid->contentsMargins().bottom());
    lblFactory = named(new QLabel(groupBox), "lblFactory");
    lblAssemblyLine = named(new QLabel(groupBox), "lblAssemblyLine");
    lblWorkingArea = named(new QLabel(groupBox), "lblWorkingArea");
    cBoFactory = named(new QComboBox(groupBox), "cBoFactory");
    cBoAssemblyLine = named(new QComboBox(groupBox), "cBoAssemblyLine");
    cBoStation = named(new QComboBox(groupBox), "cBoStation");
    grid->addWidget(lblFactory, 0, 0);
    grid->addWidget(cBoFactory, 0, 1);
    grid->addWidget(lblAssemblyLine, 1, 0);
    grid->addWidget(cBoAssemblyLine, 1, 1);
    grid->addWidget(lblWorkingArea, 2, 0);
    grid->addWidget(cBoStation, 2, 1);
    locationLayout->addLayout(grid);
    outer->addWidget(groupBox);
    // Says that a read of the results file waits for another program (hidden until then; its text is set then).
    lblHeldFile = named(new QLabel(confWindow), "lblHeldFile");
    // Wrapping lets a long message grow downwards instead of forcing the dialog wider.
    lblHeldFile->setWordWrap(true);
    // Hidden explicitly, because showing a parent also shows its children except those hidden by a
    // call of their own. The hidden label takes no room in the layout.
    lblHeldFile->setVisible(false);
    outer->addWidget(lblHeldFile);

    stkWdgMain = named(new QStackedWidget(confWindow), "stkWdgMain");
    stkWdgMain->setFrameShape(QFrame::NoFrame);
    outer->addWidget(stkWdgMain);

    // Controller sources.
    pageControllers = page("pageControllers");
    auto* controllersLayout = named(new QVBoxLayout(pageControllers), "verticalLayout_3");
    controllersLayout->setSpacing(0);
    controllersLayout->setContentsMargins(0, 0, 0, 0);
    groupBoxManual = named(new QGroupBox(pageControllers), "groupBoxManual");
    auto* manualLayout = named(new QVBoxLayout(groupBoxManual), "verticalLayout_8");
    const QMargins manualMargins = manualLayout->contentsMargins();
    // Left and right keep the values the style gives at this moment; once set, they no longer
    // follow a later change of style.
    manualLayout->setContentsMargins(manualMargins.left(), 2, manualMargins.right(), 2);
    auto* numberRow = named(new QHBoxLayout, "horizontalLayout_9");
    lblResultNumber = named(new QLabel(groupBoxManual), "lblResultNumber");
    spBxNumberToLoad = named(new QSpinBox(groupBoxManual), "spBxNumberToLoad");
    spBxNumberToLoad->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // Qt's default range is 0 to 99, so the range has to be widened before larger values arrive:
    // 5000 is then kept instead of being cut to 99, while 0 is raised to 1.
    spBxNumberToLoad->setRange(1, 1000000);
    spBxNumberToLoad->setValue(1);
    numberRow->addWidget(lblResultNumber);
    numberRow->addWidget(spBxNumberToLoad);
    manualLayout->addLayout(numberRow);
    // The inner stack sits below the number row in the same group, so the number of results stays
    // visible and applies whichever of the three source pages is shown.
    stkWdgInterface = named(new QStackedWidget(groupBoxManual), "stkWdgInterface");
    manualLayout->addWidget(stkWdgInterface);
    controllersLayout->addWidget(groupBoxManual);
    stkWdgMain->addWidget(pageControllers);

    // Scan.
    pageDiscovery = page("pageDiscovery");
    auto* discoveryLayout = named(new QVBoxLayout(pageDiscovery), "verticalLayout");
    discoveryLayout->setSpacing(3);
    discoveryLayout->setContentsMargins(0, 0, 0, 0);
    auto* statusRow = named(new QHBoxLayout, "horizontalLayout_8");
    lblWarning = named(new QLabel(pageDiscovery), "lblWarning");
    lblWarning->setFixedSize(20, 20);
    lblWarning->setPixmap(QPixmap(QStringLiteral(":/img/icones/warning_yellow.png")));
    lblWarning->setScaledContents(true);
    lblStatus = named(new QLabel(pageDiscovery), "lblStatus");
    // Keeps the row 20 pixels high when the status is empty and the warning sign is hidden, so the
    // lists below don't jump.
    lblStatus->setMinimumHeight(20);
    statusRow->addWidget(lblWarning);
    statusRow->addWidget(lblStatus);
    discoveryLayout->addLayout(statusRow);
    // Qt::Vertical puts the two lists one above the other, network controllers first, with a
    // handle to share the height between them.
    splitter = named(new QSplitter(Qt::Vertical, pageDiscovery), "splitter");
    wdgNetworkControllerScan = new NetworkControllerScanWidget(splitter);
    wdgNetworkControllerScan->setObjectName(QStringLiteral("wdgNetworkControllerScan"));
    splitter->addWidget(wdgNetworkControllerScan);
    wdgTamselControllerScan = new TamselControllerScanWidget(splitter);
    wdgTamselControllerScan->setObjectName(QStringLiteral("wdgTamselControllerScan"));
    splitter->addWidget(wdgTamselControllerScan);
    discoveryLayout->addWidget(splitter);
    auto* selectRow = named(new QHBoxLayout, "horizontalLayout");
    lblSelect = named(new QLabel(pageDiscovery), "lblSelect");
    lblSelectNumber = named(new QLabel(pageDiscovery), "lblSelectNumber");
    // With a fixed width and right alignment the count can grow, say from 9 to 10, without moving
    // what stands beside it.
    lblSelectNumber->setFixedWidth(70);
    lblSelectNumber->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    pBtnSelectAll = named(new QPushButton(pageDiscovery), "pBtnSelectAll");
    // The count starts at 0 and no list has been filled, so both selection buttons and the
    // connection button start disabled and have to be enabled by code.
    pBtnSelectAll->setEnabled(false);
    pBtnSelectAll->setMinimumHeight(30);
    pBtnDeSelectAll = named(new QPushButton(pageDiscovery), "pBtnDeSelectAll");
    pBtnDeSelectAll->setEnabled(false);
    pBtnDeSelectAll->setMinimumHeight(30);
    selectRow->addWidget(lblSelect);
    selectRow->addWidget(lblSelectNumber);
    selectRow->addItem(stretch());
    selectRow->addWidget(pBtnSelectAll);
    selectRow->addWidget(pBtnDeSelectAll);
    discoveryLayout->addLayout(selectRow);
    auto* buttonRow = named(new QHBoxLayout, "hLayCtrlBt");
    pBtnStartScan = named(new QPushButton(pageDiscovery), "pBtnStartScan");
    pBtnStartScan->setIcon(QIcon(QStringLiteral(":/img/icones/detail.png")));
    progressBar = named(new QProgressBar(pageDiscovery), "progressBar");
    progressBar->setMinimumWidth(200);
    progressBar->setValue(50);
    // Qt replaces %p by the percentage and leaves the last % as it stands: the value 50 in the
    // default range 0 to 100 reads "50%".
    progressBar->setFormat(QStringLiteral("%p%"));
    pBtnConnect = named(new QPushButton(pageDiscovery), "pBtnConnect");
    pBtnConnect->setEnabled(false);
    pBtnCancel = exitButton(pageDiscovery, "pBtnCancel");
    buttonRow->addWidget(pBtnStartScan);
    buttonRow->addWidget(progressBar);
    buttonRow->addItem(stretch());
    buttonRow->addWidget(pBtnConnect);
    buttonRow->addWidget(pBtnCancel);
    discoveryLayout->addLayout(buttonRow);
    stkWdgInterface->addWidget(pageDiscovery);

    // Typed address.
    pageManual = page("pageManual");
    auto* manualPageLayout = named(new QVBoxLayout(pageManual), "verticalLayout_2");
    manualPageLayout->setContentsMargins(0, 0, 0, 0);
    auto* addressRow = named(new QHBoxLayout, "horizontalLayout_3");
    addressRow->setSpacing(3);
    const QMargins addressMargins = addressRow->contentsMargins();
    addressRow->setContentsMargins(addressMargins.left(), addressMargins.top(), 0, addressMargins.bottom());
    lblIPAddres = named(new QLabel(pageManual), "lblIPAddres");
    lEdIPAddress = named(new QLineEdit(pageManual), "lEdIPAddress");
    // At least wide enough for an address with its port, and no wider.
    lEdIPAddress->setMinimumWidth(150);
    lEdIPAddress->setMaximumWidth(150);
    lEdIPAddress->setAlignment(Qt::AlignCenter);
    pBtnFromIPSelect = selectButton(pageManual, "pBtnFromIPSelect", ":/img/icones/AddController.png");
    addressRow->addWidget(lblIPAddres);
    addressRow->addWidget(lEdIPAddress);
    addressRow->addWidget(pBtnFromIPSelect);
    manualPageLayout->addLayout(addressRow);
    lblIPAddressRefused = named(new QLabel(pageManual), "lblIPAddressRefused");
    lblIPAddressRefused->setWordWrap(true);
    // A widget's own style sheet wins over inherited ones where they conflict, so the text stays
    // red whatever colour a rule for the label's lblType property may give.
    lblIPAddressRefused->setStyleSheet(QStringLiteral("color: #c00000;"));
    // No address has been refused yet. The text isn't set by retranslateUi either, so it has to be
    // given before the label is shown.
    lblIPAddressRefused->hide();
    manualPageLayout->addWidget(lblIPAddressRefused);
    manualPageLayout->addItem(verticalStretch());
    auto* manualExitRow = named(new QHBoxLayout, "horizontalLayout_10");
    pBtnCancelManual = exitButton(pageManual, "pBtnCancelManual");
    // The spacer goes in before the button, which puts the button at the right edge.
    manualExitRow->addItem(stretch());
    manualExitRow->addWidget(pBtnCancelManual);
    manualPageLayout->addLayout(manualExitRow);
    stkWdgInterface->addWidget(pageManual);

    // Docking-station port.
    pageTamselManual = page("pageTamselManual");
    auto* portPageLayout = named(new QVBoxLayout(pageTamselManual), "verticalLayout_9");
    portPageLayout->setSpacing(6);
    portPageLayout->setContentsMargins(0, 0, 0, 0);
    auto* portRow = named(new QHBoxLayout, "horizontalLayout_4");
    portRow->setSpacing(3);
    const QMargins portMargins = portRow->contentsMargins();
    portRow->setContentsMargins(portMargins.left(), portMargins.top(), 0, portMargins.bottom());
    lblCOMAddres = named(new QLabel(pageTamselManual), "lblCOMAddres");
    lblGif = named(new QLabel(pageTamselManual), "lblGif");
    cbxCOMPort = named(new QComboBox(pageTamselManual), "cbxCOMPort");
    // A lower bound for an empty list or short entries; longer entries widen the box beyond it.
    cbxCOMPort->setMinimumWidth(150);
    // The closed list shows the whole entry of the chosen port (tool and port path), however long.
    cbxCOMPort->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pBtnFromCOMSelect = selectButton(pageTamselManual, "pBtnFromCOMSelect", ":/img/icones/BatterieTool+.png");
    portRow->addWidget(lblCOMAddres);
    portRow->addWidget(lblGif);
    portRow->addWidget(cbxCOMPort);
    portRow->addWidget(pBtnFromCOMSelect);
    portPageLayout->addLayout(portRow);
    portPageLayout->addItem(verticalStretch());
    auto* portExitRow = named(new QHBoxLayout, "horizontalLayout_11");
    pBtnCancelTamselManual = exitButton(pageTamselManual, "pBtnCancelTamselManual");
    portExitRow->addItem(stretch());
    portExitRow->addWidget(pBtnCancelTamselManual);
    portPageLayout->addLayout(portExitRow);
    stkWdgInterface->addWidget(pageTamselManual);

    // Controller database import.
    pageDataBase = page("pageDataBase");
    auto* databaseLayout = named(new QVBoxLayout(pageDataBase), "verticalLayout_5");
    databaseLayout->setContentsMargins(0, 0, 0, 0);
    groupBoxKelvo3DB = named(new QGroupBox(pageDataBase), "groupBoxKelvo3DB");
    auto* importLayout = named(new QVBoxLayout(groupBoxKelvo3DB), "verticalLayout_6");
    const QMargins importMargins = importLayout->contentsMargins();
    importLayout->setContentsMargins(2, importMargins.top(), importMargins.right(), 2);
    auto* identity = named(new QGridLayout, "gridLayout_2");
    lblControllerType = named(new QLabel(groupBoxKelvo3DB), "lblControllerType");
    lblControllerType->setFixedSize(50, 50);
    lblControllerType->setPixmap(QPixmap(QStringLiteral(":/img/icones/KelvoUnknown.png")));
    lblControllerType->setScaledContents(true);
    lblControllerName = named(new QLabel(groupBoxKelvo3DB), "lblControllerName");
    lblControllerName->setFixedWidth(300);
    lblControllerName->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    lEdtController = named(new QLineEdit(groupBoxKelvo3DB), "lEdtController");
    // The field only displays the controller; code can still set its text, and the user can select
    // and copy it.
    lEdtController->setReadOnly(true);
    lEdtController->setAlignment(Qt::AlignCenter);
    // The picture starts at row 0, column 0 and spans two rows and one column, so the caption and
    // the field stand one above the other beside it.
    identity->addWidget(lblControllerType, 0, 0, 2, 1);
    identity->addWidget(lblControllerName, 0, 1);
    identity->addWidget(lEdtController, 1, 1);
    importLayout->addLayout(identity);
    importLayout->addItem(verticalStretch());
    lblResultsDB = named(new QLabel(groupBoxKelvo3DB), "lblResultsDB");
    importLayout->addWidget(lblResultsDB);
    auto* fileRow = named(new QHBoxLayout, "horizontalLayout_6");
    lEdtDirectoryDB = named(new QLineEdit(groupBoxKelvo3DB), "lEdtDirectoryDB");
    pBtnBrowseDirectoryDB = named(new QPushButton(groupBoxKelvo3DB), "pBtnBrowseDirectoryDB");
    pBtnBrowseDirectoryDB->setFixedWidth(30);
    // Set here and not in retranslateUi, since the dots are the same in every language.
    pBtnBrowseDirectoryDB->setText(QStringLiteral("..."));
    fileRow->addWidget(lEdtDirectoryDB);
    fileRow->addWidget(pBtnBrowseDirectoryDB);
    importLayout->addLayout(fileRow);
    // Appends each label at the current end of importLayout, so the order of the calls is the
    // order on the page: three verdicts above the spacer and the check box, six below. Moving a
    // call moves its label. The labels are left visible here; ConfWindow declares
    // hideDatabaseVerdicts to hide them.
    const auto verdict = [this, importLayout](const char* name) {
        QLabel* l = named(new QLabel(groupBoxKelvo3DB), name);
        l->setAlignment(Qt::AlignCenter);
        importLayout->addWidget(l);
        return l;
    };
    lblResultsDBError = verdict("lblResultsDBError");
    lblNoControllerInfo = verdict("lblNoControllerInfo");
    lblControllerNoIP = verdict("lblControllerNoIP");
    importLayout->addItem(verticalStretch());
    chBxForceLoading = named(new QCheckBox(groupBoxKelvo3DB), "chBxForceLoading");
    importLayout->addWidget(chBxForceLoading);
    lblParamDBCorrupted = verdict("lblParamDBCorrupted");
    lblParamDBError = verdict("lblParamDBError");
    lblResultsDBCorrupted = verdict("lblResultsDBCorrupted");
    lblParamsDBNotFound = verdict("lblParamsDBNotFound");
    lblResultsDBNotFound = verdict("lblResultsDBNotFound");
    lblControllerInfoNotMatch = verdict("lblControllerInfoNotMatch");
    // Not made by verdict because it is a notice and not a failure: it keeps the default left
    // alignment and gets a style value of its own in retranslateUi.
    lblControllerWarning = named(new QLabel(groupBoxKelvo3DB), "lblControllerWarning");
    importLayout->addWidget(lblControllerWarning);
    auto* importButtons = named(new QHBoxLayout, "horizontalLayout_2");
    pBtnOK = named(new QPushButton(groupBoxKelvo3DB), "pBtnOK");
    pBtnOK->setFixedWidth(80);
    pBtnCancelDB = named(new QPushButton(groupBoxKelvo3DB), "pBtnCancelDB");
    pBtnCancelDB->setFixedWidth(80);
    importButtons->addItem(stretch());
    importButtons->addWidget(pBtnOK);
    importButtons->addWidget(pBtnCancelDB);
    importLayout->addLayout(importButtons);
    databaseLayout->addWidget(groupBoxKelvo3DB);
    stkWdgMain->addWidget(pageDataBase);

    // Has to follow the creation of the last widget, since it dereferences the members without
    // checking them.
    retranslateUi(confWindow);
    // Index 0 is the page added first. In the outer stack 0 is the controller sources and 1 the
    // database import; in the inner one 0 is the scan, 1 the typed address and 2 the port.
    // Reordering the addWidget calls changes what these numbers select.
    stkWdgMain->setCurrentIndex(0);
    stkWdgInterface->setCurrentIndex(0);
    // Connects slots named on_<object name>_<signal> to the children bearing those names, so the
    // names have to be set first. The slots ConfWindow declares don't follow that pattern and need
    // explicit connections.
    QMetaObject::connectSlotsByName(confWindow);
}

// Creates nothing, so it can run again, for instance after a change of language. A repeated call
// also empties lblStatus and puts lblSelectNumber back to "0", so the caller has to restore the
// current status and count afterwards.
void ConfWindowForm::retranslateUi(QDialog* confWindow)
{
    // The context "confWindow" and the key together select the translation. If none is loaded for
    // them, translate returns the key, and the raw DCT_MOT_ name appears in the dialog.
    const auto t = [](const char* key) { return QCoreApplication::translate("confWindow", key); };
    // Sets a dynamic property that a style sheet can select on, as in
    // QLabel[lblType="dialogLabel"]. Qt doesn't restyle a widget that is already polished when
    // such a property changes, so a different value set later would also need a repolish.
    const auto styled = [](QWidget* w, const char* property, const char* value) {
        w->setProperty(property, QString::fromLatin1(value));
    };
    confWindow->setWindowTitle(t("DCT_MOT_CONFIGURATION"));
    groupBox->setTitle(QString());
    lblFactory->setText(t("DCT_MOT_FACTORY"));
    lblAssemblyLine->setText(t("DCT_MOT_ASSEMBLY_LINE"));
    lblWorkingArea->setText(t("DCT_MOT_WORKING_AREA"));
    for (QLabel* l : {lblFactory, lblAssemblyLine, lblWorkingArea, lblStatus, lblSelect, lblSelectNumber, lblIPAddres,
                      lblCOMAddres})
        styled(l, "lblType", "dialogLabel");
    for (QWidget* w : {pageControllers, pageDiscovery, pageManual, pageTamselManual, pageDataBase})
        styled(w, "wdgType", "dialogWidget");
    groupBoxManual->setTitle(t("DCT_MOT_MANUAL"));
    lblResultNumber->setText(t("DCT_MOT_NUMBER_OF_RESULTS"));
    lblWarning->setToolTip(t("DCT_MOT_CONTROLLERS_HAVE_SAME_IP"));
    lblWarning->setText(QString());
    lblStatus->setText(QString());
    lblSelect->setText(t("DCT_MOT_SELECT"));
    lblSelectNumber->setText(QStringLiteral("0"));
    pBtnSelectAll->setText(t("DCT_MOT_SELECT_ALL"));
    pBtnDeSelectAll->setText(t("DCT_MOT_UNSELECT_ALL"));
    pBtnStartScan->setText(t("DCT_MOT_START_SCAN"));
    styled(pBtnStartScan, "pBtnType", "DialogButton");
    pBtnConnect->setText(t("DCT_MOT_CONNECTION"));
    pBtnCancel->setText(t("DCT_MOT_EXIT"));
    lblIPAddres->setText(t("DCT_MOT_IP_ADDRESS"));
    styled(lblIPAddressRefused, "lblType", "InfoFailedLabelText");
    pBtnFromIPSelect->setText(t("DCT_MOT_SELECT"));
    pBtnCancelManual->setText(t("DCT_MOT_EXIT"));
    lblCOMAddres->setText(t("DCT_MOT_COM_PORT"));
    lblGif->setText(QString());
    pBtnFromCOMSelect->setText(t("DCT_MOT_SELECT"));
    pBtnCancelTamselManual->setText(t("DCT_MOT_EXIT"));
    groupBoxKelvo3DB->setTitle(t("DCT_MOT_IMPORT_KELVO3_DB"));
    lblControllerType->setText(QString());
    lblControllerName->setText(t("DCT_MOT_SYSTEM"));
    lblResultsDB->setText(t("DCT_MOT_KELVO3_DATABASE_DIRECTORY"));
    styled(lblResultsDB, "lblType", "minitransparentLabel");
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
    // Lists the nine labels made by verdict. A new one has to be added here and given its text
    // above, otherwise it appears blank or without the failure style.
    for (QLabel* l : {lblResultsDBError, lblNoControllerInfo, lblControllerNoIP, lblParamDBCorrupted, lblParamDBError,
                      lblResultsDBCorrupted, lblParamsDBNotFound, lblResultsDBNotFound, lblControllerInfoNotMatch})
        styled(l, "lblType", "InfoFailedLabelText");
    lblControllerWarning->setText(t("DCT_MOT_SYSTEM_EXIST_PARAMETERS_WILL_CHANGE"));
    styled(lblControllerWarning, "lblType", "InfoLabelText");
    pBtnOK->setText(t("DCT_MOT_IMPORT"));
    pBtnCancelDB->setText(t("DCT_MOT_CANCEL"));
}
