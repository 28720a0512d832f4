/*
 * Builds the widgets of the controllers-tree information dialog and gives them their texts and
 * style properties. setupUi lays out, from top to bottom, an icon and title, the location rows, a
 * stack of nine pages and one message label. The helpers before it create a page, row or field and
 * hand the pointers back through references, so that the form's members can be filled by the
 * dialog afterwards. The widgets belong to their Qt parents. setupUi ends with retranslateUi,
 * which can be called again for another language but needs every label to exist already.
 */
#include "controllerstree/ControllerInfoDialogForm.h"

#include "widgets/myLabelDisplayInfo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// In pixels, applied by valueField alone. The address field uses the same figure as a minimum,
// written out separately, so a change here does not move it.
const int kValueFieldMaxWidth = 200;

// Names a widget or a layout inside the expression that creates it. The type is deduced, so the
// caller gets back the same pointer type it passed and can store it in a typed member without a
// cast.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A label whose style type the retranslation sets; "mini" labels keep a height of 22 pixels.
QLabel* rowLabel(QWidget* parent, const char* name, int minimumHeight = 22)
{
    QLabel* l = named(new QLabel(parent), name);
    // Zero means no minimum: the label then takes its height from its font and style.
    if (minimumHeight > 0)
        l->setMinimumHeight(minimumHeight);
    return l;
}

// A field that only shows a value: disabled, read-only unless told otherwise, centred, at most 200 pixels wide.
QLineEdit* valueField(QWidget* parent, const char* name, bool readOnly = true)
{
    QLineEdit* field = named(new QLineEdit(parent), name);
    // A disabled field takes neither focus nor typing, whatever readOnly says. The flag only
    // begins to count if other code enables the field, so enabling one made with readOnly false
    // also makes it editable.
    field->setEnabled(false);
    field->setReadOnly(readOnly);
    field->setAlignment(Qt::AlignCenter);
    field->setMaximumWidth(kValueFieldMaxWidth);
    return field;
}

// Builds a page with a caption above a text editor that fills the rest. The label and editor come
// back through the last two parameters, which are references to pointers: the form's members are
// set by the call itself.
QWidget* commentPage(QStackedWidget* stack, const char* pageName, const char* layoutName, const char* labelName,
                     const char* editName, QLabel*& labelOut, QTextEdit*& editOut)
{
    QWidget* page = named(new QWidget, pageName);
    auto* layout = named(new QVBoxLayout(page), layoutName);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    labelOut = named(new QLabel(page), labelName);
    editOut = named(new QTextEdit(page), editName);
    // The comments are plain text: what is typed or pasted is kept as written, never turned into markup.
    editOut->setAcceptRichText(false);
    layout->addWidget(labelOut);
    layout->addWidget(editOut);
    // The page was made without a parent; the stack adopts it here and gives it the next free
    // index.
    stack->addWidget(page);
    return page;
}

// Adds an empty form page to the stack and returns its layout through layoutOut. The caller
// appends the rows afterwards, which works because the layout is already installed on the page.
QWidget* formPage(QStackedWidget* stack, const char* pageName, const char* layoutName, QFormLayout*& layoutOut)
{
    QWidget* page = named(new QWidget, pageName);
    layoutOut = named(new QFormLayout(page), layoutName);
    stack->addWidget(page);
    return page;
}

// The tightening-unit name and number rows that open the pages below a tightening unit.
void tighteningUnitRows(QWidget* page, QFormLayout* layout, const char* nameLabel, const char* nameField,
                        const char* idLabel, const char* idField, QLabel*& nameLabelOut, QLineEdit*& nameFieldOut,
                        QLabel*& idLabelOut, QLineEdit*& idFieldOut)
{
    // A widget has one parent only, so each of the five pages that open with these rows needs its
    // own four widgets under its own object names. Whoever shows a unit must fill the pair of the
    // page being shown.
    nameLabelOut = rowLabel(page, nameLabel);
    nameFieldOut = valueField(page, nameField);
    idLabelOut = rowLabel(page, idLabel);
    idFieldOut = valueField(page, idField);
    // Rows appear in the order they are added, so calling this helper straight after formPage
    // keeps the unit above the page's own rows.
    layout->addRow(nameLabelOut, nameFieldOut);
    layout->addRow(idLabelOut, idFieldOut);
}

} // namespace

// Creates the whole widget tree on the given dialog and sets every pointer that retranslateUi
// reads. It is meant for a dialog without a layout: Qt refuses to install a second one.
void ControllerInfoDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("ControllerInfo"));
    dialog->resize(474, 491);
    verticalLayout = named(new QVBoxLayout(dialog), "verticalLayout");

    // Made without a parent, unlike the main layout; addLayout below hands it over. The labels get
    // the dialog as parent directly.
    auto* header = named(new QHBoxLayout, "horizontalLayout_3");
    lblIcon = named(new QLabel(dialog), "lblIcon");
    lblIcon->setFixedSize(60, 60);
    lblTitle = named(new QLabel(dialog), "lblTitle");
    // Works on a copy of the label's font, so only the size changes and the family and other
    // attributes stay.
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(14);
    lblTitle->setFont(titleFont);
    header->addWidget(lblIcon);
    header->addWidget(lblTitle);
    verticalLayout->addLayout(header);

    // The location rows sit outside the stack, so they are shared by all pages and switching pages
    // does not touch them. Which rows apply to an item has to be chosen separately.
    groupBox_2 = named(new QGroupBox(dialog), "groupBox_2");
    formLayout_8 = named(new QFormLayout(groupBox_2), "formLayout_8");
    lblFactory = rowLabel(groupBox_2, "lblFactory", 20);
    lEdtFactory = valueField(groupBox_2, "lEdtFactory");
    lblAssemblyLine = rowLabel(groupBox_2, "lblAssemblyLine");
    lEdtAssemblyLine = valueField(groupBox_2, "lEdtAssemblyLine");
    lblStation = rowLabel(groupBox_2, "lblStation", 20);
    lEdtStation = valueField(groupBox_2, "lEdtStation");
    lblControllerName = rowLabel(groupBox_2, "lblControllerName");
    lEdtControllerName = valueField(groupBox_2, "lEdtControllerName");
    formLayout_8->addRow(lblFactory, lEdtFactory);
    formLayout_8->addRow(lblAssemblyLine, lEdtAssemblyLine);
    formLayout_8->addRow(lblStation, lEdtStation);
    formLayout_8->addRow(lblControllerName, lEdtControllerName);
    verticalLayout->addWidget(groupBox_2);

    groupBox = named(new QGroupBox(dialog), "groupBox");
    auto* groupLayout = named(new QVBoxLayout(groupBox), "verticalLayout_2");
    groupLayout->setSpacing(3);
    groupLayout->setContentsMargins(3, 3, 3, 3);
    stackedWidget = named(new QStackedWidget(groupBox), "stackedWidget");
    stackedWidget->setStyleSheet(QString());
    groupLayout->addWidget(stackedWidget);

    pageFactory = commentPage(stackedWidget, "pageFactory", "verticalLayout_4", "lblInfo", "tEdtFactoryComments",
                              lblInfo, tEdtFactoryComments);
    pageAssemblyLine = commentPage(stackedWidget, "pageAssemblyLine", "verticalLayout_5", "lblInfo_2",
                                   "tEdtAssemblyLineComments", lblInfo_2, tEdtAssemblyLineComments);
    pageStation = commentPage(stackedWidget, "pageStation", "verticalLayout_6", "lblInfo_3", "tEdtStationComments",
                              lblInfo_3, tEdtStationComments);

    pageController = formPage(stackedWidget, "pageController", "formLayout_2", formLayout_2);
    lblControllerIPAddress = rowLabel(pageController, "lblControllerIPAddress");
    horizontalLayout = named(new QHBoxLayout, "horizontalLayout");
    horizontalLayout->setSpacing(0);
    // Not made with valueField, because this field must stay enabled and editable. Its 200 pixels
    // are a lower limit, where the value fields have an upper one.
    lEdtIPAddress = named(new QLineEdit(pageController), "lEdtIPAddress");
    lEdtIPAddress->setFocusPolicy(Qt::StrongFocus);
    lEdtIPAddress->setAlignment(Qt::AlignCenter);
    lEdtIPAddress->setMinimumWidth(200);
    pBtnReset = named(new QPushButton(pageController), "pBtnReset");
    pBtnReset->setFixedSize(20, 20);
    // Clicking the button leaves the focus in the address field. If the click took the focus, the
    // field would report its editing as finished, which is when a typed address is saved, before
    // the reset could put the old one back.
    pBtnReset->setFocusPolicy(Qt::NoFocus);
    // Return finishes the address; it never resets it.
    pBtnReset->setAutoDefault(false);
    // The icon is complete before setIcon because the button keeps its own copy; a file added to
    // this variable afterwards would not reach it.
    QIcon undo;
    undo.addFile(QStringLiteral(":/img/icones/undo.png"), QSize(), QIcon::Normal, QIcon::On);
    pBtnReset->setIcon(undo);
    pBtnReset->setIconSize(QSize(8, 8));
    horizontalLayout->addWidget(lEdtIPAddress);
    horizontalLayout->addWidget(pBtnReset);
    // A form row has one field cell, so the address and its reset button share it through the
    // nested layout, which the form layout takes over.
    formLayout_2->addRow(lblControllerIPAddress, horizontalLayout);
    lblControllerSoftVers = rowLabel(pageController, "lblControllerSoftVers");
    lEdtControllerSoftVers = valueField(pageController, "lEdtControllerSoftVers");
    lblControllerSerial = rowLabel(pageController, "lblControllerSerial");
    lEdtControllerSerial = valueField(pageController, "lEdtControllerSerial");
    lblControllerMAC = rowLabel(pageController, "lblControllerMAC");
    lEdtControllerMAC = valueField(pageController, "lEdtControllerMAC");
    lblControllerNbTU = rowLabel(pageController, "lblControllerNbTU");
    lEdtControllerNbTU = valueField(pageController, "lEdtControllerNbTU");
    formLayout_2->addRow(lblControllerSoftVers, lEdtControllerSoftVers);
    formLayout_2->addRow(lblControllerSerial, lEdtControllerSerial);
    formLayout_2->addRow(lblControllerMAC, lEdtControllerMAC);
    formLayout_2->addRow(lblControllerNbTU, lEdtControllerNbTU);

    // Reused for each page below: formPage points it at the new page's layout. Rows must therefore
    // be added before the next formPage call, or they land on the following page.
    QFormLayout* layout = nullptr;
    pageTU = formPage(stackedWidget, "pageTU", "formLayout_3", layout);
    tighteningUnitRows(pageTU, layout, "lblTUName", "lEdtTUName", "lblTUID", "lEdtTUID", lblTUName, lEdtTUName, lblTUID,
                       lEdtTUID);

    pageSpindle = formPage(stackedWidget, "pageSpindle", "formLayout_4", layout);
    tighteningUnitRows(pageSpindle, layout, "lblTUName_Spindle", "lEdtTUName_Spindle", "lblTUID_Spindle",
                       "lEdtTUID_Spindle", lblTUName_Spindle, lEdtTUName_Spindle, lblTUID_Spindle, lEdtTUID_Spindle);
    lblSpindle = rowLabel(pageSpindle, "lblSpindle", 0);
    lEdtSpindle = valueField(pageSpindle, "lEdtSpindle");
    layout->addRow(lblSpindle, lEdtSpindle);

    pageTool = formPage(stackedWidget, "pageTool", "formLayout_5", layout);
    tighteningUnitRows(pageTool, layout, "lblTUName_Spindle_2", "lEdtTUName_Tool", "lblTUID_Spindle_2", "lEdtTUID_Tool",
                       lblTUName_Spindle_2, lEdtTUName_Tool, lblTUID_Spindle_2, lEdtTUID_Tool);
    lblSpindle_2 = rowLabel(pageTool, "lblSpindle_2", 0);
    lEdtSpindle_Tool = valueField(pageTool, "lEdtSpindle_Tool");
    label_2 = rowLabel(pageTool, "label_2", 0);
    // Created with readOnly false, as the tool comment, PSet name and step count are, yet still
    // disabled like every other value field.
    lEdtToolModel = valueField(pageTool, "lEdtToolModel", false);
    label_3 = rowLabel(pageTool, "label_3", 0);
    lEdtToolComment = valueField(pageTool, "lEdtToolComment", false);
    lblSpindleSerial = rowLabel(pageTool, "lblSpindleSerial", 0);
    lEdtSpindleSerial = valueField(pageTool, "lEdtSpindleSerial");
    layout->addRow(lblSpindle_2, lEdtSpindle_Tool);
    layout->addRow(label_2, lEdtToolModel);
    layout->addRow(label_3, lEdtToolComment);
    layout->addRow(lblSpindleSerial, lEdtSpindleSerial);

    pagePset = formPage(stackedWidget, "pagePset", "formLayout_6", layout);
    // Lets the fields of this page widen with the dialog, up to the maximum set by valueField. The
    // other form pages keep the policy of the current style.
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    tighteningUnitRows(pagePset, layout, "lblTUName_Pset", "lEdtTUName_Pset", "lblTUID_Pset", "lEdtTUID_Pset",
                       lblTUName_Pset, lEdtTUName_Pset, lblTUID_Pset, lEdtTUID_Pset);
    lblPsetID = rowLabel(pagePset, "lblPsetID", 0);
    lEdtPsetID = valueField(pagePset, "lEdtPsetID");
    layout->addRow(lblPsetID, lEdtPsetID);

    pagePsetGUID = formPage(stackedWidget, "pagePsetGUID", "formLayout_7", layout);
    tighteningUnitRows(pagePsetGUID, layout, "lblTUName_Pset_2", "lEdtTUName_PsetGUID", "lblTUID_Pset_2",
                       "lEdtTUID_PsetGUID", lblTUName_Pset_2, lEdtTUName_PsetGUID, lblTUID_Pset_2, lEdtTUID_PsetGUID);
    lblPsetID_2 = rowLabel(pagePsetGUID, "lblPsetID_2", 0);
    lEdtPsetID_GUID = valueField(pagePsetGUID, "lEdtPsetID_GUID");
    lblPsetName = rowLabel(pagePsetGUID, "lblPsetName", 0);
    ledtPsetName = valueField(pagePsetGUID, "ledtPsetName", false);
    lblPsetVers = rowLabel(pagePsetGUID, "lblPsetVers", 0);
    lEdtPsetVers = valueField(pagePsetGUID, "lEdtPsetVers");
    lblDateResult = rowLabel(pagePsetGUID, "lblDateResult", 0);
    // Turning bold off explicitly marks the weight as set on this label, so a bold font given to a
    // parent widget is not inherited here.
    QFont normal = lblDateResult->font();
    normal.setBold(false);
    lblDateResult->setFont(normal);
    lEdtPsetDate = valueField(pagePsetGUID, "lEdtPsetDate");
    // Together with the maximum from valueField, the date field stays between 100 and 200 pixels
    // wide.
    lEdtPsetDate->setMinimumWidth(100);
    label = rowLabel(pagePsetGUID, "label", 0);
    lEdtNbStep = valueField(pagePsetGUID, "lEdtNbStep", false);
    layout->addRow(lblPsetID_2, lEdtPsetID_GUID);
    layout->addRow(lblPsetName, ledtPsetName);
    layout->addRow(lblPsetVers, lEdtPsetVers);
    layout->addRow(lblDateResult, lEdtPsetDate);
    layout->addRow(label, lEdtNbStep);

    // The group was created and filled earlier, but its place is decided here: below the location
    // rows and above the spacer.
    verticalLayout->addWidget(groupBox);
    // Takes up spare height, which keeps the message label at the bottom edge when the dialog
    // grows.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // One label outside the stack serves all pages, so a message stays in view whichever page is
    // current.
    lblSaveInfo = named(new myLabelDisplayInfo(dialog), "lblSaveInfo");
    lblSaveInfo->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(lblSaveInfo);

    QWidget::setTabOrder(lEdtIPAddress, pBtnReset);
    // Must come after the last label is created, since the call goes through all of their
    // pointers. It also sets the style properties, so without it the labels would lack their style
    // type as well as their text.
    retranslateUi(dialog);
    // An index is accepted only once its page exists, hence the position at the end. Until then
    // the stack shows its first page, as adding to an empty stack makes that page current.
    stackedWidget->setCurrentIndex(PageTool);
}

// Sets all fixed texts in the current language, along with the properties that style sheets can
// select on. The property values are the same on each call, so a repeated call changes the wording
// but not the styling. Values in the fields and comments in the editors are left alone.
void ControllerInfoDialogForm::retranslateUi(QDialog* dialog)
{
    // Looks the key up in the "ControllerInfo" context. A key without a translation there comes
    // back unchanged and is shown as it is.
    const auto t = [](const char* key) { return QCoreApplication::translate("ControllerInfo", key); };
    dialog->setWindowTitle(t("DCT_MOT_INFORMATION"));
    dialog->setProperty("wdgType", QStringLiteral("panelWidget"));

    // Setting a text on a QLabel drops the pixmap it holds, and the title below returns to its
    // placeholder. After a later call, the caller has to set the icon and title of the shown item
    // again.
    lblIcon->setText(QString());
    lblIcon->setProperty("lblType", QStringLiteral("transparentLabel"));
    lblTitle->setText(t("TextLabel"));
    lblTitle->setProperty("lblType", QStringLiteral("transparentLabel"));
    groupBox_2->setTitle(QString());
    groupBox->setTitle(QString());

    // One row per caption: label, translation key and style type. The first row, for example,
    // gives lblFactory the translation of DCT_MOT_FACTORY and the lblType "transparentLabel". The
    // table is rebuilt from the members on each call. A new label needs a row here, otherwise it
    // stays without text and style type.
    const struct {
        QLabel* label;
        const char* text;
        const char* type;
    } labels[] = {
        {lblFactory, "DCT_MOT_FACTORY", "transparentLabel"},
        {lblAssemblyLine, "DCT_MOT_ASSEMBLY_LINE", "minitransparentLabel"},
        {lblStation, "DCT_MOT_WORKING_AREA", "transparentLabel"},
        {lblControllerName, "DCT_MOT_SYSTEM", "minitransparentLabel"},
        {lblInfo, "DCT_MOT_COMMENTS", "transparentLabel"},
        {lblInfo_2, "DCT_MOT_COMMENTS", "transparentLabel"},
        {lblInfo_3, "DCT_MOT_COMMENTS", "transparentLabel"},
        {lblControllerIPAddress, "DCT_MOT_IP_ADDRESS", "minitransparentLabel"},
        {lblControllerSoftVers, "DCT_MOT_SOFTWARE_VERSION", "minitransparentLabel"},
        {lblControllerSerial, "DCT_MOT_SERIAL_NUMBER", "minitransparentLabel"},
        {lblControllerMAC, "DCT_MOT_MAC_ADDRESS", "minitransparentLabel"},
        {lblControllerNbTU, "DCT_MOT_TIGHTUNIT_NUMBER", "minitransparentLabel"},
        {lblTUName, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblTUID, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblTUName_Spindle, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblTUID_Spindle, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblSpindle, "DCT_MOT_TOOL", "transparentLabel"},
        {lblTUName_Spindle_2, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblTUID_Spindle_2, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblSpindle_2, "DCT_MOT_TOOL", "transparentLabel"},
        {label_2, "DCT_MOT_TOOL_MODEL", "transparentLabel"},
        {label_3, "DCT_MOT_TOOL_COMMENT", "transparentLabel"},
        {lblSpindleSerial, "DCT_MOT_TOOL_SERIAL", "dialogLabel"},
        {lblTUName_Pset, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblTUID_Pset, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblPsetID, "DCT_MOT_PSET", "transparentLabel"},
        {lblTUName_Pset_2, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblTUID_Pset_2, "DCT_MOT_TIGHTENING_UNIT", "minitransparentLabel"},
        {lblPsetID_2, "DCT_MOT_PSET", "transparentLabel"},
        {lblPsetName, "DCT_MOT_NAME", "transparentLabel"},
        {lblPsetVers, "DCT_MOT_PSET_VERSION", "transparentLabel"},
        {lblDateResult, "DCT_MOT_DATE", "transparentLabel"},
        {label, "DCT_MOT_STEP_COUNT", "transparentLabel"},
    };
    for (const auto& row : labels) {
        row.label->setText(t(row.text));
        row.label->setProperty("lblType", QString::fromLatin1(row.type));
    }
    // The editors use a property name of their own, so a style rule written for lblType does not
    // match them.
    for (QTextEdit* edit : {tEdtFactoryComments, tEdtAssemblyLineComments, tEdtStationComments})
        edit->setProperty("txtEdt", QStringLiteral("txtWhiteBckgrd"));

    lEdtIPAddress->setInputMask(QString());
    pBtnReset->setText(QString());
    // The button shows an icon and no caption, so this tooltip is its only explanation to the
    // user.
    pBtnReset->setToolTip(t("DCT_MOT_RESET"));
    // The label starts with the wording for a successful save; a refusal or a wait has to set its
    // own text over it.
    lblSaveInfo->setText(t("DCT_MOT_SUCCESSFULLY_SAVED"));
}
