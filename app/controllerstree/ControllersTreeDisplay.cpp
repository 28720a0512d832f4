// ControllersTree: display texts, tooltips, icons and colours of the items, and the path text of a selection.
// Every text is made when the view asks for it, from the item's values, the translations and the date format.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"
#include "settings/Settings.h"
#include "utils/ControllerCodes.h"
#include "utils/ToolSystemName.h"
#include "widgets/SharedIcons.h"

#include "toolparams/ControllerEnumerations.h"

#include <QColor>
#include <QDateTime>

namespace {

// Base 10 in the C locale, so no digit grouping ever gets into ids and counts.
QString number(int value)
{
    return QString::number(value, 10);
}

// A null or invalid value reads as an empty string, so callers can append the result without a
// check. The key is taken as Latin-1.
QString text(const FilteredTreeItem* item, const char* key)
{
    return item->data(QLatin1String(key)).toString();
}

// A value that does not convert to a number reads as 0 and cannot be told from a stored 0.
int integer(const FilteredTreeItem* item, const char* key)
{
    return item->data(QLatin1String(key)).toInt();
}

const FilteredTreeItem* childAt(const FilteredTreeItem* item, int position)
{
    // The position counts in m_childItems; one past the end gives null through value(), not a
    // crash. The cast is unchecked, so every child stored under a FilteredTreeItem must be one as
    // well.
    return static_cast<const FilteredTreeItem*>(item->m_childItems.value(position));
}

int shownChildren(const FilteredTreeItem* item)
{
    // Takes the null that childAt() returns for a missing child and counts it as 0.
    return item ? item->childCount() : 0;
}

// "\n", the count and the singular or plural key; nothing for none.
QString countPhrase(int count, const char* singular, const char* plural)
{
    // Zero and negative counts leave no line at all, so the tooltips chain these phrases without
    // testing each count first.
    if (count <= 0)
        return QString();
    // Only exactly 1 takes the singular key: 1 gives a new line with "1" and the singular word, 2
    // gives "2" and the plural.
    return QLatin1Char('\n') + number(count) + QLatin1Char(' ') + ControllersTree::tr(count == 1 ? singular : plural);
}

// A name made of blanks only counts as none.
bool hasName(const QString& name)
{
    // Only the space character is a blank here: a tab makes a name, while an empty string skips
    // the loop and counts as none.
    for (const QChar c : name)
        if (c != QLatin1Char(' '))
            return true;
    return false;
}

QString unitText(const FilteredTreeItem* item)
{
    // Units are stored from 0 and shown from 1: a TU_ID_inController of 0 reads as unit 1.
    return ControllersTree::tr("DCT_MOT_TIGHTENING_UNIT") + QLatin1Char(' ')
           + number(integer(item, "TU_ID_inController") + 1);
}

QString psetDateText(const FilteredTreeItem* item)
{
    // The settings are only looked up, not created, so this can run before they exist; the fixed
    // format then serves. An invalid date gives an empty string.
    const Settings* settings = Settings::existingInstance();
    const QString format = settings ? settings->getDateTimeFormat() : QStringLiteral("yyyy-MM-dd hh:mm:ss");
    return item->data(QStringLiteral("psetDate")).toDateTime().toString(format);
}

// A controller known by no network address: one taken from a controller export that matched no stored
// controller. It is drawn in red, its tooltip says why, and it cannot be updated over the network.
bool hasNoAddress(const FilteredTreeItem* item)
{
    return ControllersTree::getItemType(item) == ItemController && text(item, "IP_Address") == QLatin1String("0.0.0.0");
}

bool hasPsetName(const FilteredTreeItem* item)
{
    // The test is for null, not for emptiness: a NULL from the database means no name, but an
    // empty string that is not null still counts as one.
    const QVariant name = item->data(QStringLiteral("psetName"));
    return name.isValid() && !name.isNull();
}

const char* controllerTypeKey(int code)
{
    // The keys reach tr() through a variable, where the translation tools cannot see them, so each
    // literal is marked here. The marked context must stay "ControllersTree", the one tr()
    // searches.
    switch (code) {
    case CONTROLLER_TYPE_FUNCTION:
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_KELVO3_FUNCTION");
    case CONTROLLER_TYPE_VISION:
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_KELVO3_VISION");
    case CONTROLLER_TYPE_TWIN:
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_TWINKELVO3");
    case 3:
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_KELVO3_NODE");
    case CONTROLLER_TYPE_SARNET_W:
    case CONTROLLER_TYPE_SARNET_X:
    case CONTROLLER_TYPE_SARNET_SOLO:
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_KELVO3_STATION");
    case CONTROLLER_TYPE_ORVIK:
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_ORVIK");
    case ControllersTree::kBatteryControllerType:
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_LUNETA");
    case ControllersTree::kStandaloneBatteryControllerType:
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_LUNETC_STANDALONE");
    default:
        // A code without a case still gets a key, so the caller can hand the result to tr()
        // without a null check.
        return QT_TRANSLATE_NOOP("ControllersTree", "DCT_MOT_UNKNOWN");
    }
}

QString iconPath(const FilteredTreeItem* item)
{
    // Gives the resource path for an item, or an empty string when it has no picture. getIcon()
    // uses it for every item, getPixmap() only for the types it does not choose itself.
    switch (ControllersTree::getItemType(item)) {
    case ItemFactory:
        return QStringLiteral(":/img/icones/assemblyline.png");
    case ItemAssemblyLine:
        return QStringLiteral(":/img/icones/assembly32.png");
    case ItemWorkingArea:
        return QStringLiteral(":/img/icones/workingarea32.png");
    case ItemController: {
        // The value comes in two shapes: a list of the type code and a workgroup flag, or a bare
        // integer code.
        const QVariant type = item->data(QStringLiteral("ctrl_type"));
        if (type.type() == QVariant::List) {
            // value() keeps a short list harmless: a missing flag reads as false and a missing
            // code as 0. The flag wins over the code.
            const QVariantList pair = type.toList();
            if (pair.value(1).toBool())
                return QStringLiteral(":/img/icones/workgroup.png");
            return ControllersTree::controllerTypeIconPath(pair.value(0).toInt());
        }
        // Only true integer types are accepted. A null value or a string, even one that holds
        // digits, gets no icon instead of being converted to some code.
        const int kind = static_cast<int>(type.type());
        if (kind == QMetaType::Int || kind == QMetaType::LongLong || kind == QMetaType::UInt
            || kind == QMetaType::ULongLong)
            return ControllersTree::controllerTypeIconPath(type.toInt());
        return QString();
    }
    case ItemTighteningUnit:
        return integer(item, "TU_ID_inController") >= ControllersTree::kFirstBatteryUnit
                   ? QStringLiteral(":/img/icones/Batterie.png")
                   : QStringLiteral(":/img/icones/tighteningUnit.png");
    case ItemSpindle:
        // A tool history has the same item type as a spindle, so the type alone cannot choose the
        // picture.
        return ControllersTree::isToolHistory(item) ? QStringLiteral(":/img/icones/toolsFolder.png")
                                                    : QStringLiteral(":/img/icones/spindle.png");
    case ItemToolsFolder:
    case ItemPsetsFolder:
        return QStringLiteral(":/img/icones/fileClosed.png");
    case ItemTool:
        return item->data(QStringLiteral("isBT")).toBool() ? QStringLiteral(":/img/icones/Batterie.png")
                                                           : QStringLiteral(":/img/icones/spindle.png");
    case ItemPsetNumber:
        // A PSet history shares the type of a PSet number, so it must be ruled out before psetID
        // is read.
        if (ControllersTree::isPsetHistory(item))
            return QStringLiteral(":/img/icones/toolsFolder.png");
        // A psetID of -1 stands for the reverse run, as in the display text, and not for a
        // parameter set.
        return integer(item, "psetID") == -1 ? QStringLiteral(":/img/icones/loosening.png")
                                             : QStringLiteral(":/img/icones/parameterSet.png");
    case ItemPset:
        return QStringLiteral(":/img/icones/parameterSet.png");
    default:
        return QString();
    }
}

} // namespace

QVariant ControllersTree::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const FilteredTreeItem* item = getItem(index);
    if (!item)
        return QVariant();
    // Roles without a case get an invalid QVariant, which leaves the view to its own defaults.
    switch (role) {
    case Qt::DisplayRole:
        return getDisplayText(item);
    case Qt::DecorationRole:
        return getIcon(item);
    case Qt::ToolTipRole:
        return getToolTip(item);
    case Qt::ForegroundRole:
        if (hasNoAddress(item))
            return QColor(Qt::red);
        // With no colour given, the view paints the text in its palette colour.
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant ControllersTree::getDisplayText(const FilteredTreeItem* item)
{
    switch (getItemType(item)) {
    case ItemFactory:
        return item->data(QStringLiteral("fact_name"));
    case ItemAssemblyLine:
        return item->data(QStringLiteral("AssemblyLineName"));
    case ItemWorkingArea:
        return item->data(QStringLiteral("wka_name"));
    case ItemController: {
        const QString name = text(item, "Name");
        // Only an empty name gives way to the serial number; unlike a unit name, one made of
        // blanks is kept.
        if (name.isEmpty())
            return item->data(QStringLiteral("Serial_Number"));
        // Controllers with one of the two battery codes have their text composed from name, code
        // and serial number; the others show the stored name as it is.
        switch (controllerTypeCode(item)) {
        case kBatteryControllerType:
        case kStandaloneBatteryControllerType:
            return toolSystemName(name, controllerTypeCode(item), text(item, "Serial_Number"));
        default:
            return item->data(QStringLiteral("Name"));
        }
    }
    case ItemTighteningUnit: {
        const QString name = text(item, "TU_Name");
        return hasName(name) ? name : unitText(item);
    }
    case ItemSpindle:
        if (isToolHistory(item))
            return tr("DCT_MOT_HISTORY");
        // The spindle is stored from 0 and shown from 1: a spindleID of 2 reads as tool 3.
        return tr("DCT_MOT_TOOL") + QLatin1Char(' ') + number(integer(item, "spindleID") + 1);
    case ItemToolsFolder:
        return tr("DCT_MOT_TOOLS");
    case ItemTool:
        return tr("DCT_MOT_TOOL") + QLatin1Char(' ') + text(item, "spindleSerial");
    case ItemPsetsFolder:
        return tr("DCT_MOT_PARAMETER_SETS");
    case ItemPsetNumber: {
        if (isPsetHistory(item))
            return tr("DCT_MOT_HISTORY");
        const int pset = integer(item, "psetID");
        if (pset == -1)
            return tr("DCT_MOT_RUN_REVERSE");
        return number(pset) + QStringLiteral(" - ") + tr("DCT_MOT_PSET");
    }
    case ItemPset: {
        const QString pset = number(integer(item, "psetID"));
        // With a name, the number, name and date are joined: a PSet 7 reads "7 - ", its name, a
        // space and its date.
        if (hasPsetName(item))
            return pset + QStringLiteral(" - ") + text(item, "psetName") + QLatin1Char(' ') + psetDateText(item);
        return pset + QStringLiteral(" - ") + tr("DCT_MOT_PSET") + QLatin1Char(' ') + pset;
    }
    default:
        return QVariant();
    }
}

QVariant ControllersTree::getToolTip(const FilteredTreeItem* item)
{
    switch (getItemType(item)) {
    case ItemFactory: {
        QString tip = text(item, "fact_name");
        const int lines = item->m_childItems.size();
        tip += countPhrase(lines, "DCT_MOT_ASSEMBLY_LINE", "DCT_MOT_ASSEMBLY_LINES");
        // The sums need a walk over two levels, which a factory without lines is spared; their
        // phrases would be empty anyway.
        if (lines > 0) {
            int areas = 0;
            int systems = 0;
            // Areas are summed per line and systems per area: two lines with 3 and 1 areas, each
            // area holding 2 controllers, give 4 areas and 8 systems.
            for (const TreeItem* line : item->m_childItems) {
                areas += line->childCount();
                for (const TreeItem* area : line->m_childItems)
                    systems += area->childCount();
            }
            tip += countPhrase(areas, "DCT_MOT_WORKING_AREA", "DCT_MOT_WORKING_AREAS");
            tip += countPhrase(systems, "DCT_MOT_SYSTEM", "DCT_MOT_SYSTEMS");
        }
        return tip;
    }
    case ItemAssemblyLine: {
        QString tip = text(item, "AssemblyLineName");
        const int areas = item->m_childItems.size();
        tip += countPhrase(areas, "DCT_MOT_WORKING_AREA", "DCT_MOT_WORKING_AREAS");
        if (areas > 0) {
            int systems = 0;
            for (const TreeItem* area : item->m_childItems)
                systems += area->childCount();
            tip += countPhrase(systems, "DCT_MOT_SYSTEM", "DCT_MOT_SYSTEMS");
        }
        return tip;
    }
    case ItemWorkingArea:
        return text(item, "wka_name") + countPhrase(item->m_childItems.size(), "DCT_MOT_SYSTEM", "DCT_MOT_SYSTEMS");
    case ItemController: {
        // Name, address, software version and type each take a line; a value that is missing
        // leaves its line empty, so the order stays the same.
        QString tip = text(item, "Name") + QLatin1Char('\n') + text(item, "IP_Address") + QLatin1Char('\n')
                      + text(item, "ctrl_softVers") + QLatin1Char('\n');
        // The workgroup flag is read here from ctrl_isWorkgroup, while iconPath() takes it from
        // the second element of ctrl_type. Text and icon agree only while both are filled alike.
        tip += item->data(QStringLiteral("ctrl_isWorkgroup")).toBool()
                   ? tr("DCT_MOT_WORKGROUP")
                   : tr(controllerTypeKey(controllerTypeCode(item)));
        // The same test colours the item red in data(), so the colour always comes with its
        // explanation.
        if (hasNoAddress(item))
            tip += QLatin1Char('\n') + tr("DCT_MOT_SYSTEM_HAS_NO_IP");
        return tip;
    }
    case ItemTighteningUnit: {
        const QString name = text(item, "TU_Name");
        // A unit without a name shows its number only, without the counts.
        if (!hasName(name))
            return unitText(item);
        // The folders are found by position: child 0 must be the tools folder and child 1 the
        // PSets folder, or the counts get the wrong words. A missing folder counts as 0 and adds
        // no line.
        return unitText(item) + QLatin1Char('\n') + name
               + countPhrase(shownChildren(childAt(item, 0)), "DCT_MOT_TOOL", "DCT_MOT_TOOLS")
               + countPhrase(shownChildren(childAt(item, 1)), "DCT_MOT_PSET", "DCT_MOT_PSETS");
    }
    case ItemSpindle:
        return getDisplayText(item);
    case ItemToolsFolder:
        return tr("DCT_MOT_TOOLS") + countPhrase(item->childCount(), "DCT_MOT_TOOL", "DCT_MOT_TOOLS");
    case ItemTool:
        return text(item, "toolModel") + QLatin1Char('\n') + text(item, "spindleSerial");
    case ItemPsetsFolder:
        return tr("DCT_MOT_PARAMETER_SETS") + countPhrase(item->childCount(), "DCT_MOT_PSET", "DCT_MOT_PSETS");
    case ItemPsetNumber: {
        if (isPsetHistory(item))
            return tr("DCT_MOT_HISTORY");
        const int pset = integer(item, "psetID");
        // The reverse run has no tooltip.
        if (pset == -1)
            return QVariant();
        return number(pset) + QStringLiteral(" - ") + tr("DCT_MOT_PSET");
    }
    case ItemPset: {
        const QString pset = number(integer(item, "psetID"));
        if (hasPsetName(item))
            return pset + QStringLiteral(" - ") + text(item, "psetName") + QLatin1Char(' ') + psetDateText(item)
                   + QLatin1Char('\n') + tr("DCT_MOT_VERSION") + QLatin1Char(' ') + text(item, "psetVers");
        return pset + QStringLiteral(" - ") + tr("DCT_MOT_PSET");
    }
    default:
        return QVariant();
    }
}

QIcon ControllersTree::getIcon(const FilteredTreeItem* item)
{
    const QString path = iconPath(item);
    return SharedIcons::icon(path);
}

QPixmap ControllersTree::getPixmap(const FilteredTreeItem* item)
{
    QString path;
    // Some types differ here from getIcon(): a tightening unit or a tool gets its plain picture
    // even when battery powered, and the reverse run gets that of a parameter set.
    switch (getItemType(item)) {
    case ItemController: {
        // The type code by the one rule of every role; a workgroup gets no picture of its own here.
        if (item->data(QStringLiteral("ctrl_type")).isValid())
            path = controllerTypeIconPath(controllerTypeCode(item));
        break;
    }
    case ItemTighteningUnit:
        path = QStringLiteral(":/img/icones/tighteningUnit.png");
        break;
    case ItemTool:
        path = QStringLiteral(":/img/icones/spindle.png");
        break;
    case ItemPsetNumber:
        path = isPsetHistory(item) ? QStringLiteral(":/img/icones/toolsFolder.png")
                                   : QStringLiteral(":/img/icones/parameterSet.png");
        break;
    default:
        path = iconPath(item);
        break;
    }
    // An empty path gives a null pixmap, which callers can test with isNull().
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QString ControllersTree::getItemPathText(QAbstractItemModel* model, const QModelIndex& index)
{
    if (!model || !index.isValid())
        return QString();
    // Climbs from the item to the top level and prepends each text, so the list runs from the top
    // down. Only the model's interface is used, so the index must belong to the model passed in.
    QStringList texts;
    for (QModelIndex at = index; at.isValid(); at = at.parent())
        texts.prepend(model->data(at, Qt::DisplayRole).toString());
    QString result;
    // Each level starts a new line, indented by two more spaces: level 0 has none, level 1 has 2,
    // level 2 has 4.
    for (int level = 0; level < texts.size(); ++level) {
        if (level > 0)
            result += QLatin1Char('\n') + QString(2 * level, QLatin1Char(' '));
        result += texts.at(level);
    }
    return result;
}

void ControllersTree::onRetranslate()
{
    // This text is stored in the root item, unlike the item texts made on demand, so it must be
    // replaced by hand. That comes before the signal, since views read the header again on
    // receiving it.
    if (m_rootItem)
        m_rootItem->m_itemData.insert(kSystemKey, tr("DCT_MOT_SYSTEM"));
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}
