/*
 * Turns coded result values into dictionary texts and builds cell texts for semicolon-separated
 * files. The five code texts share one lookup over constant tables of number and dictionary key,
 * and the key is translated at the moment of the call. Controller types take a separate path,
 * because their names are mostly fixed and the value may be an int or a list. The CSV helpers put
 * a value and its trend into two neighbouring fields, so the header helper and the value helper
 * have to be used together for a column.
 */
#include "resultmodels/ResultTextUtils.h"

#include "resultmodels/TableModel.h"
#include "utils/ControllerCodes.h"

#include "settings/Settings.h"

#include "toolparams/ControllerEnumerations.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>

namespace {

// A key that no installed translator knows comes back unchanged, so the raw key then appears in
// the text instead of a blank.
QString resultTextUtilsText(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

struct ResultTextUtilsCode {
    int code;
    const char* key;
};

// Taking the table by array reference lets the compiler deduce N, so a table needs no end marker
// and can grow by adding a row.
template <size_t N>
QString resultTextUtilsLookup(const ResultTextUtilsCode (&table)[N], const QVariant& value)
{
    // An invalid or non-numeric value converts to 0. Tables with a row for 0, such as the spindle
    // statuses, then give that row's text; the others give an empty one.
    const int code = value.toInt();
    for (const ResultTextUtilsCode& entry : table)
        if (entry.code == code)
            return resultTextUtilsText(entry.key);
    return QString();
}

const ResultTextUtilsCode kResultTextUtilsTypes[] = {
    {1, "DCT_MOT_TIGHT_RESULTS"},
    {2, "DCT_MOT_LOOSENING"},
    {3, "DCT_MOT_BATCH_INCREMENT_SZ15"},
    {4, "DCT_MOT_BATCH_DECREMENT_SZ15"},
};

const ResultTextUtilsCode kResultTextUtilsStatuses[] = {
    {1, "DCT_MOT_OK"},
    {-1, "DCT_MOT_NOT_OK"},
    {-2, "DCT_MOT_LOOSENING"},
    {3, "DCT_MOT_BATCH_INCREMENT_SZ15"},
    {4, "DCT_MOT_BATCH_DECREMENT_SZ15"},
};

const ResultTextUtilsCode kResultTextUtilsSpindleStatuses[] = {
    {0, "DCT_MOT_NOT_STARTED"},
    {1, "DCT_MOT_OK"},
    {-1, "DCT_MOT_NOT_OK"},
};

const ResultTextUtilsCode kResultTextUtilsStepStatuses[] = {
    {1, "DCT_MOT_OK"},
    {-1, "DCT_MOT_NOT_OK"},
};

// The codes are not one run: low out of range is -2 while high is 5, and -1 has no row, so it
// gives an empty text.
const ResultTextUtilsCode kResultTextUtilsTrends[] = {
    {0, "DCT_MOT_UNDETERMINATE"},
    {1, "DCT_MOT_LOW"},
    {2, "DCT_MOT_OK"},
    {3, "DCT_MOT_HIGH"},
    {4, "DCT_MOT_ABORT"},
    {5, "DCT_MOT_OUT_OF_RANGE_HIGH"},
    {-2, "DCT_MOT_OUT_OF_RANGE_LOW"},
};

// The controller type names are the products' own, never translated.
QString resultTextUtilsControllerTypeName(int type)
{
    switch (type) {
    case CONTROLLER_TYPE_FUNCTION:
        return QStringLiteral("KELVO FONCTION");
    case CONTROLLER_TYPE_VISION:
        return QStringLiteral("KELVO VISION");
    case CONTROLLER_TYPE_TWIN:
        return QStringLiteral("KELVO TWIN");
    case 3:
        return QStringLiteral("KELVO3 NODE");
    case CONTROLLER_TYPE_SARNET_W:
    case CONTROLLER_TYPE_SARNET_X:
    case CONTROLLER_TYPE_SARNET_SOLO:
        return QStringLiteral("KELVO3 STATION");
    case 50:
        return QStringLiteral("LunetA");
    case 51:
        return QStringLiteral("LunetC Standalone");
    default:
        return resultTextUtilsText("DCT_MOT_UNKNOWN");
    }
}

// The cell value of a table model by row, column and role. The SQL table model answers it from its query; a
// model that keeps no cell values of its own gives an invalid value.
QVariant resultTextUtilsCellValue(QAbstractItemModel* model, int row, int column, int role)
{
    if (auto* table = qobject_cast<TableModel*>(model))
        return table->cellValue(row, column, role);
    return QVariant();
}

} // namespace

QString ResultTextUtils::resultTypeText(const QVariant& value)
{
    return resultTextUtilsLookup(kResultTextUtilsTypes, value);
}

QString ResultTextUtils::resultStatusText(const QVariant& value)
{
    return resultTextUtilsLookup(kResultTextUtilsStatuses, value);
}

QString ResultTextUtils::spindleStatusText(const QVariant& value)
{
    return resultTextUtilsLookup(kResultTextUtilsSpindleStatuses, value);
}

QString ResultTextUtils::stepStatusText(const QVariant& value)
{
    return resultTextUtilsLookup(kResultTextUtilsStepStatuses, value);
}

QString ResultTextUtils::trendText(const QVariant& value)
{
    return resultTextUtilsLookup(kResultTextUtilsTrends, value);
}

QString ResultTextUtils::controllerTypeText(const QVariant& value)
{
    // The variant's exact type decides here, not whether it converts: a number held as text ends
    // in the unknown text.
    if (value.userType() == QMetaType::Int)
        return resultTextUtilsControllerTypeName(value.toInt());
    if (value.userType() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        // The workgroup flag wins over the type. QList::value gives an invalid variant past the
        // end, so a list with only a type counts as no workgroup.
        if (list.value(1).toBool())
            return resultTextUtilsText("DCT_MOT_WORKGROUP");
        return resultTextUtilsControllerTypeName(list.value(0).toInt());
    }
    return resultTextUtilsText("DCT_MOT_UNKNOWN");
}

QString ResultTextUtils::dateTimeText(const QVariant& value)
{
    return value.toDateTime().toString(Settings::getInstance()->getDateTimeFormat());
}

QString ResultTextUtils::slashSafeText(const QVariant& value)
{
    const QString text = value.toString();
    if (text.contains(QLatin1Char('/')))
        return QLatin1Char(' ') + text;
    return text;
}

QString ResultTextUtils::formulaText(const QVariant& value)
{
    return QLatin1String("=\"") + value.toString() + QLatin1Char('"');
}

QString ResultTextUtils::csvTrendHeader(const QString& header)
{
    const int bracket = header.indexOf(QLatin1Char('('));
    // A bracket at position 0 would leave an empty name, so it is treated like a missing one (-1).
    // For "Torque(Nm)" the bracket is at 6 and the name is "Torque".
    const QString name = bracket <= 0 ? header : header.left(bracket);
    return header + QLatin1Char(';') + name + QLatin1Char(' ') + resultTextUtilsText("DCT_MOT_TRENDS");
}

QString ResultTextUtils::csvValueWithTrend(QAbstractItemModel* model, const int& row, const int& column,
                                           bool useCellValue)
{
    QVariant trend;
    QVariant value;
    if (useCellValue) {
        trend = resultTextUtilsCellValue(model, row, column, Qt::UserRole);
        value = resultTextUtilsCellValue(model, row, column, Qt::DisplayRole);
    } else if (model) {
        const QModelIndex index = model->index(row, column);
        trend = model->data(index, Qt::UserRole);
        value = model->data(index, Qt::DisplayRole);
    }
    // Without a model both variants stay invalid: the value is empty, but the trend converts to 0
    // and gets the text for code 0.
    return value.toString() + QLatin1Char(';') + trendText(trend.toInt());
}
