/*
 * Maps raw result values to row texts, visibility, labels and colours, keeping no state. shownText
 * is the common rule for texts, and batchRow reuses it by turning a batch into a text first.
 */
#include "resultwindows/PsetPanelRules.h"

#include "controllerstree/ControllersTree.h"

#include <QCoreApplication>

#include <algorithm>

namespace PsetPanelRules {

QString hiddenText()
{
    return QStringLiteral("---");
}

RowState shownText(const QString& text, bool bShow)
{
    if (!text.isEmpty() && bShow)
        return {true, text};
    return {false, hiddenText()};
}

RowState psetRow(int psetNumber)
{
    if (psetNumber < 0)
        return {false, hiddenText()};
    return {true, QString::number(psetNumber)};
}

RowState assemblyProcessRow(qint64 apNumber)
{
    if (apNumber < 1)
        return {false, hiddenText()};
    return {true, QString::number(apNumber)};
}

RowState batchRow(quint32 count, quint32 size)
{
    return shownText(batchCountText(count, size), true);
}

QString batchCountText(quint32 count, quint32 size)
{
    // Size is tested first, so 0 of 5 reads "0/5"; count 4 with size 0 reads "4", and 0 with 0
    // gives the empty text that makes batchRow hide the row.
    if (size != 0)
        return QStringLiteral("%1/%2").arg(count).arg(size);
    if (count != 0)
        return QString::number(count);
    return QString();
}

QString tighteningUnitText(int unitNumber, const QString& unitName)
{
    // Exactly one blank counts as no name; two blanks would be shown as they are.
    if (unitName.isEmpty() || unitName == QLatin1String(" "))
        return QString::number(unitNumber);
    return unitName;
}

const char* systemLabelKey(int controllerType, bool bWorkgroup)
{
    if (bWorkgroup)
        return QT_TRANSLATE_NOOP("QObject", "DCT_MOT_SYSTEM");
    switch (controllerType) {
    case ControllersTree::kBatteryControllerType:
        return QT_TRANSLATE_NOOP("QObject", "DCT_MOT_LUNETA");
    case ControllersTree::kStandaloneBatteryControllerType:
        return QT_TRANSLATE_NOOP("QObject", "DCT_MOT_LUNETC_STANDALONE");
    default:
        return QT_TRANSLATE_NOOP("QObject", "DCT_MOT_SYSTEM");
    }
}

QVector<int> systemHiddenRows(int controllerType, bool bWorkgroup)
{
    // The numbers are PsetPanelForm::FirstRow values, so reordering that enum means changing them
    // too. Rows 0, 2 and 5 remain visible.
    if (!bWorkgroup
        && (controllerType == ControllersTree::kBatteryControllerType
            || controllerType == ControllersTree::kStandaloneBatteryControllerType))
        return {1, 3, 4, 6, 7, 8, 9};
    return {};
}

QString systemIcon(int controllerType, bool bWorkgroup)
{
    if (bWorkgroup)
        return QStringLiteral(":/img/icones/workgroup.png");
    return ControllersTree::controllerTypeIconPath(controllerType);
}

NumberColours resultNumberColours(bool bOk, bool bBatch)
{
    // Batch is tested first, so bOk has no effect on a batch result.
    if (bBatch)
        return {QColor(Qt::white), QColor(Qt::black)};
    if (bOk)
        return {QColor(Qt::green), QColor(Qt::black)};
    return {QColor(Qt::red), QColor(Qt::white)};
}

int minimumHeight(int shownFirstRows, int shownSecondRows, int identifierRows)
{
    // With 10, 9 and 3 rows this gives 25 * 10 + 40 = 290; with no rows, the margin of 40 remains.
    return kRowHeight * std::max({shownFirstRows, shownSecondRows, identifierRows}) + kHeightMargin;
}

} // namespace PsetPanelRules
