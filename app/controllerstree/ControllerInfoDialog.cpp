/*
 * Shows the details of one controllers-tree item in a modal dialog that exists once and is reused.
 * showItemInfo keeps the item, reads its "ItemType" and picks a view; the view sets the header and
 * page, chooses the location rows and fills its fields from the item's entries. What belongs to a
 * controller or tightening unit higher up is found by walking the parents. Factory, assembly line,
 * station and controller views also connect a slot that saves on closing, so showItemInfo must
 * drop the previous connection before it calls a view.
 */
#include "controllerstree/ControllerInfoDialog.h"

#include "controllerstree/ControllerInfoDialogForm.h"
#include "controllerstree/ControllersTree.h"
#include "resultmodels/TreeItem.h"
#include "settings/Settings.h"
#include "settings/SoftSettings.h"
#include "widgets/ControllerAddressValidator.h"
#include "widgets/myLabelDisplayInfo.h"

#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace civ {

// A QPointer becomes null when the dialog is destroyed, also when its parent widget deletes it.
// instance() then returns null instead of a dangling pointer, and getInstance() builds a new
// dialog.
QPointer<ControllerInfoDialog> s_instance;

// Kinds of controllers-tree items ("ItemType").
enum ItemKind : int {
    // These numbers must equal the ones the tree stores under "ItemType", since showItemInfo and
    // findAncestor compare them directly. None is 0, which is what toInt() gives for an item
    // without that entry, so such an item matches no kind.
    kFactory = 1,
    kAssemblyLine = 2,
    kWorkingArea = 3,
    kController = 4,
    kTighteningUnit = 5,
    kSpindle = 6,
    kToolsFolder = 7,
    kTool = 8,
    kPsetsFolder = 9,
    kPset = 10,
    kPsetVersion = 11
};

// The battery controllers, reached through docking stations: no address, MAC address nor unit count.
bool isBatteryController(int type)
{
    return type == ControllersTree::kBatteryControllerType || type == ControllersTree::kStandaloneBatteryControllerType;
}

QString controllerIconPath(int type, bool workgroup)
{
    return workgroup ? QStringLiteral(":/img/icones/workgroup.png") : ControllersTree::controllerTypeIconPath(type);
}

QString text(const TreeItem* item, const char* key)
{
    // A null item gives an empty text, so callers can pass the result of a parent search without
    // testing it.
    return item ? item->data(QString::fromLatin1(key)).toString() : QString();
}

// A number stored counted from 0, shown counted from 1.
QString countedFromOne(const TreeItem* item, const char* key)
{
    // A stored 0 is shown as 1 and a stored 3 as 4. A null item or an absent entry also counts as
    // 0 and gives 1, so callers that want an empty field must test the item first.
    return QString::number((item ? item->data(QString::fromLatin1(key)).toInt() : 0) + 1);
}

} // namespace civ

ControllerInfoDialog* ControllerInfoDialog::getInstance(QWidget* parent)
{
    // The parent counts just for the call that creates the dialog; later calls return the existing
    // one and ignore theirs.
    if (!civ::s_instance)
        civ::s_instance = new ControllerInfoDialog(parent);
    return civ::s_instance;
}

ControllerInfoDialog* ControllerInfoDialog::instance()
{
    return civ::s_instance.data();
}

void ControllerInfoDialog::deleteInstance()
{
    // The deletion is immediate, so pointers obtained earlier from getInstance() or instance() are
    // invalid afterwards. Without a dialog this deletes null, which does nothing.
    delete civ::s_instance.data();
    civ::s_instance = nullptr;
}

bool ControllerInfoDialog::hasInstance()
{
    return !civ::s_instance.isNull();
}

ControllerInfoDialog::ControllerInfoDialog(QWidget* parent) : QDialog(parent), itsUi(new ControllerInfoDialogForm)
{
    qRegisterMetaType<sSelectionItem>("sSelectionItem");
    setModal(true);
    itsUi->setupUi(this);
    itsAddressValidator = new ControllerAddressValidator(IPAddressUtils::ALL_PORTS, this);
    itsUi->lEdtIPAddress->setValidator(itsAddressValidator);
    // Has to come after setupUi, which creates the fields that findChildren looks for.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setContextMenuPolicy(Qt::NoContextMenu);
    connect(itsUi->pBtnReset, &QPushButton::clicked, this, &ControllerInfoDialog::onReset);
    // Return and leaving the field finish an address the validator accepts; a refused one is kept as typed and
    // the reason is shown under the pages until it is mended or reset.
    connect(itsUi->lEdtIPAddress, &QLineEdit::editingFinished, this, &ControllerInfoDialog::onSaveControllerIP);
    // textChanged is also emitted by setText, so filling the field in showControllerInfo runs the
    // check too. showItemInfo therefore hides the notice and resets itsAddressRefusalShown after
    // the view is filled, not before.
    connect(itsUi->lEdtIPAddress, &QLineEdit::textChanged, this, [this] { checkTypedAddress(); });
    itsOwnEditRetry = std::make_unique<HeldEditRetry>();
    setEditRetry(nullptr);
}

ControllerInfoDialog::~ControllerInfoDialog()
{
    // The widgets go after the dialog's members: the address field losing its focus then saves nothing.
    disconnect(itsUi->lEdtIPAddress, nullptr, this, nullptr);
    if (itsEditRetry)
        disconnect(itsEditRetry, nullptr, this, nullptr);
}

void ControllerInfoDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        itsUi->retranslateUi(this);
    QDialog::changeEvent(event);
}

void ControllerInfoDialog::showItemInfo(TreeItem* item)
{
    itsCurrentItem = item;
    const QVariant kind = item ? item->data(QStringLiteral("ItemType")) : QVariant();
    // A null item or one without "ItemType" ends here, before the page or the closing connection
    // is touched.
    if (!kind.isValid())
        return;
    // Only the places and the controllers save when the dialog closes; each view connects its own save.
    connectClosing(nullptr);
    switch (kind.toInt()) {
    case civ::kFactory:
        showFactoryInfo();
        break;
    case civ::kAssemblyLine:
        showAssemblyLineInfo();
        break;
    case civ::kWorkingArea:
        showWorkingAreaInfo();
        break;
    case civ::kController:
        showControllerInfo();
        break;
    // The tools and PSets folders share the tightening unit's page, and their own "TU_Name" and
    // "TU_ID_inController" entries are read for it.
    case civ::kTighteningUnit:
    case civ::kToolsFolder:
    case civ::kPsetsFolder:
        showTighteningUnitInfo();
        break;
    case civ::kSpindle:
        showSpindleInfo();
        break;
    case civ::kTool:
        showToolInfo();
        break;
    case civ::kPset:
        showPsetInfo();
        break;
    case civ::kPsetVersion:
        showPsetVersionInfo();
        break;
    default:
        break;
    }
    itsUi->lblSaveInfo->hideDisplay();
    itsAddressRefusalShown = false;
    // show() returns at once even though the dialog is modal, so the caller goes on while it is
    // open.
    show();
}

// Views.

void ControllerInfoDialog::showHeader(const QString& iconPath, const QString& title, int page)
{
    itsUi->lblIcon->setScaledContents(true);
    itsUi->lblIcon->setPixmap(QPixmap(iconPath));
    itsUi->lblTitle->setText(title);
    itsUi->stackedWidget->setCurrentIndex(page);
}

void ControllerInfoDialog::showLocation(const char* factoryKey, const char* assemblyLineKey, const char* workingAreaKey,
                                        bool controllerRow, const QString& controllerName)
{
    const TreeItem* item = itsCurrentItem.data();
    const struct {
        QLabel* label;
        QLineEdit* field;
        const char* key;
    } rows[] = {{itsUi->lblFactory, itsUi->lEdtFactory, factoryKey},
                {itsUi->lblAssemblyLine, itsUi->lEdtAssemblyLine, assemblyLineKey},
                {itsUi->lblStation, itsUi->lEdtStation, workingAreaKey}};
    // A null key hides the row; a key without a value leaves it visible and empty. Visibility is
    // set on both branches because the dialog is reused and the last item may have hidden the row.
    // The frame further down looks at factoryKey and controllerRow alone, so a view that shows a
    // lower place must also give the factory key.
    for (const auto& row : rows) {
        row.label->setVisible(row.key != nullptr);
        row.field->setVisible(row.key != nullptr);
        if (row.key)
            row.field->setText(civ::text(item, row.key));
    }
    itsUi->lblControllerName->setVisible(controllerRow);
    itsUi->lEdtControllerName->setVisible(controllerRow);
    // A factory has no place above it: no empty frame either.
    itsUi->groupBox_2->setVisible(factoryKey != nullptr || controllerRow);
    if (controllerRow)
        itsUi->lEdtControllerName->setText(controllerName);
}

void ControllerInfoDialog::showLocationBelowController()
{
    showLocation("ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea", true,
                 civ::text(findControllerItem(), "Name"));
}

TreeItem* ControllerInfoDialog::findAncestor(int itemType) const
{
    if (!itsCurrentItem)
        return nullptr;
    // The walk starts at the parent, so the current item is not matched itself: with a controller
    // selected, findControllerItem looks above it and not at it. The nearest match wins, and null
    // is returned once the root is passed.
    for (TreeItem* item = itsCurrentItem->m_parentItem; item; item = item->m_parentItem) {
        if (item->data(QStringLiteral("ItemType")).toInt() == itemType)
            return item;
    }
    return nullptr;
}

TreeItem* ControllerInfoDialog::findControllerItem() const
{
    return findAncestor(civ::kController);
}

TreeItem* ControllerInfoDialog::findTighteningUnitItem() const
{
    return findAncestor(civ::kTighteningUnit);
}

QString ControllerInfoDialog::tighteningUnitName(const TreeItem* unit) const
{
    const QString name = civ::text(unit, "TU_Name");
    // A name of fewer than two characters counts as none. With "TU_Name" "A" and a stored id of 2,
    // the result is the translated word followed by " 3".
    if (name.size() >= 2)
        return name;
    return tr("DCT_MOT_TIGHTENING_UNIT") + QLatin1Char(' ') + civ::countedFromOne(unit, "TU_ID_inController");
}

void ControllerInfoDialog::showFactoryInfo()
{
    // SLOT() passes the slot as text, so a misspelt or renamed slot still compiles and the
    // connection fails at run time.
    connectClosing(SLOT(onSaveFactoryComments()));
    showHeader(QStringLiteral(":/img/icones/assemblyline.png"), civ::text(itsCurrentItem, "fact_name"),
               ControllerInfoDialogForm::PageFactory);
    showLocation(nullptr, nullptr, nullptr, false);
    itsUi->tEdtFactoryComments->setPlainText(civ::text(itsCurrentItem, "description"));
}

void ControllerInfoDialog::showAssemblyLineInfo()
{
    connectClosing(SLOT(onSaveAssemblyLineComments()));
    showHeader(QStringLiteral(":/img/icones/assembly32.png"), civ::text(itsCurrentItem, "AssemblyLineName"),
               ControllerInfoDialogForm::PageAssemblyLine);
    showLocation("as_factory", nullptr, nullptr, false);
    itsUi->tEdtAssemblyLineComments->setPlainText(civ::text(itsCurrentItem, "description"));
}

void ControllerInfoDialog::showWorkingAreaInfo()
{
    connectClosing(SLOT(onSaveStationComments()));
    showHeader(QStringLiteral(":/img/icones/workingarea32.png"), civ::text(itsCurrentItem, "wka_name"),
               ControllerInfoDialogForm::PageStation);
    showLocation("wka_factory", "wka_assemblyLine", nullptr, false);
    itsUi->tEdtStationComments->setPlainText(civ::text(itsCurrentItem, "description"));
}

void ControllerInfoDialog::showControllerInfo()
{
    connectClosing(SLOT(onAccept()));
    // Used without a test for null, because showItemInfo has already turned such an item away.
    const TreeItem* item = itsCurrentItem.data();
    const QVariant typeEntry = item->data(QStringLiteral("ctrl_type"));
    int type = typeEntry.toInt();
    bool workgroup = false;
    // "ctrl_type" is either a plain number or a list of type and workgroup flag. A plain 5 gives
    // type 5 and no workgroup; the list (5, true) gives type 5 and a workgroup. value() returns an
    // invalid entry past the end, so a short list yields 0 or false instead of failing.
    if (typeEntry.type() == QVariant::List) {
        const QVariantList parts = typeEntry.toList();
        type = parts.value(0).toInt();
        workgroup = parts.value(1).toBool();
    }
    if (!workgroup) {
        // A workgroup controller leaves these rows as the last display set them.
        const bool shown = !civ::isBatteryController(type);
        // Labels, fields and a button have different types; the casts give the braced list the one
        // element type that the loop needs.
        for (QWidget* widget :
             {static_cast<QWidget*>(itsUi->lEdtControllerNbTU), static_cast<QWidget*>(itsUi->lblControllerNbTU),
              static_cast<QWidget*>(itsUi->lblControllerIPAddress), static_cast<QWidget*>(itsUi->lEdtIPAddress),
              static_cast<QWidget*>(itsUi->pBtnReset), static_cast<QWidget*>(itsUi->lblControllerMAC),
              static_cast<QWidget*>(itsUi->lEdtControllerMAC)})
            widget->setVisible(shown);
    }
    showHeader(civ::controllerIconPath(type, workgroup), civ::text(item, "Name"),
               ControllerInfoDialogForm::PageController);
    showLocation("ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea", false);
    // Set before the field is filled: setText runs checkTypedAddress through textChanged, and by
    // then the saved address must be that of this item.
    itsSavedIPAddress = civ::text(item, "IP_Address");
    itsUi->lEdtIPAddress->setText(itsSavedIPAddress);
    itsUi->lEdtControllerSoftVers->setText(civ::text(item, "ctrl_softVers"));
    itsUi->lEdtControllerSerial->setText(civ::text(item, "Serial_Number"));
    itsUi->lEdtControllerMAC->setText(civ::text(item, "MAC_Address"));
    itsUi->lEdtControllerNbTU->setText(QString::number(item->childCount()));
    itsUi->lEdtIPAddress->setFocus(Qt::OtherFocusReason);
}

void ControllerInfoDialog::showTighteningUnitInfo()
{
    const TreeItem* item = itsCurrentItem.data();
    const QString name = tighteningUnitName(item);
    showHeader(QStringLiteral(":/img/icones/tighteningUnit.png"), name, ControllerInfoDialogForm::PageTU);
    // The parent of a tightening unit is its controller; that of a folder is its tightening unit, which has no
    // "Name": the row stays empty there.
    showLocation("ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea", true, civ::text(item->m_parentItem, "Name"));
    itsUi->lEdtTUName->setText(name);
    itsUi->lEdtTUID->setText(civ::countedFromOne(item, "TU_ID_inController"));
}

void ControllerInfoDialog::showSpindleInfo()
{
    const TreeItem* unit = findTighteningUnitItem();
    showHeader(QStringLiteral(":/img/icones/spindle.png"), tr("DCT_MOT_TOOL"), ControllerInfoDialogForm::PageSpindle);
    showLocationBelowController();
    // The unit is tested because tighteningUnitName and countedFromOne would make up a number 1
    // for a null item; the fields stay empty instead.
    itsUi->lEdtTUName_Spindle->setText(unit ? tighteningUnitName(unit) : QString());
    itsUi->lEdtTUID_Spindle->setText(unit ? civ::countedFromOne(unit, "TU_ID_inController") : QString());
    itsUi->lEdtSpindle->setText(civ::countedFromOne(itsCurrentItem, "spindleID"));
}

void ControllerInfoDialog::showToolInfo()
{
    const TreeItem* item = itsCurrentItem.data();
    const TreeItem* unit = findTighteningUnitItem();
    showHeader(QStringLiteral(":/img/icones/spindle.png"), tr("DCT_MOT_TOOL"), ControllerInfoDialogForm::PageTool);
    showLocationBelowController();
    itsUi->lEdtTUName_Tool->setText(unit ? tighteningUnitName(unit) : QString());
    itsUi->lEdtTUID_Tool->setText(unit ? civ::countedFromOne(unit, "TU_ID_inController") : QString());
    itsUi->lEdtSpindle_Tool->setText(civ::countedFromOne(item, "spindleID"));
    itsUi->lEdtSpindleSerial->setText(civ::text(item, "spindleSerial"));
    itsUi->lEdtToolModel->setText(civ::text(item, "toolModel"));
    itsUi->lEdtToolComment->setText(civ::text(item, "userComment"));
}

void ControllerInfoDialog::showPsetInfo()
{
    const TreeItem* unit = findTighteningUnitItem();
    showHeader(QStringLiteral(":/img/icones/parameterSet.png"), tr("DCT_MOT_PARAMETER_SET"),
               ControllerInfoDialogForm::PagePset);
    showLocationBelowController();
    itsUi->lEdtTUName_Pset->setText(unit ? tighteningUnitName(unit) : QString());
    itsUi->lEdtTUID_Pset->setText(unit ? civ::countedFromOne(unit, "TU_ID_inController") : QString());
    // Shown as stored, unlike the unit and spindle numbers, which are counted from one.
    itsUi->lEdtPsetID->setText(civ::text(itsCurrentItem, "psetID"));
}

void ControllerInfoDialog::showPsetVersionInfo()
{
    const TreeItem* item = itsCurrentItem.data();
    const TreeItem* unit = findTighteningUnitItem();
    showHeader(QStringLiteral(":/img/icones/parameterSet.png"), tr("DCT_MOT_PARAMETER_SET"),
               ControllerInfoDialogForm::PagePsetGUID);
    showLocationBelowController();
    itsUi->lEdtTUName_PsetGUID->setText(unit ? tighteningUnitName(unit) : QString());
    itsUi->lEdtTUID_PsetGUID->setText(unit ? civ::countedFromOne(unit, "TU_ID_inController") : QString());
    itsUi->lEdtPsetID_GUID->setText(civ::text(item, "psetID"));
    itsUi->lEdtPsetVers->setText(civ::text(item, "psetVers"));
    // An absent or unreadable date becomes an invalid QDateTime, whose text is empty.
    itsUi->lEdtPsetDate->setText(
        item->data(QStringLiteral("psetDate")).toDateTime().toString(Settings::getInstance()->getDateTimeFormat()));
    const QString name = civ::text(item, "psetName");
    const QString number = QString::number(item->data(QStringLiteral("psetID")).toInt());
    // The same two-character rule as for tightening units, but the number is not raised by one:
    // name "A" with psetID 12 gives the translated word followed by " 12".
    itsUi->ledtPsetName->setText(name.size() >= 2 ? name : tr("DCT_MOT_PSET") + QLatin1Char(' ') + number);
    itsUi->lEdtNbStep->setText(civ::text(item, "psetNbStep"));
}

#include "moc_ControllerInfoDialog.cpp"
