/*
 * Shows the differences and ratios of slope measurements in a table whose rows are shared by
 * several curve types. Constant tables map a curve type to a y row, an x row and a ratio row. The
 * working state sits in the cells under Qt::UserRole: a use count in the unit cell, and in the
 * label cell a unit type (value rows) or the curve type last shown (ratio rows). createCells must
 * fill the table first; then showCurveRows and hideCurveRows work as a pair, updateSlopeMarkers
 * writes numbers, and a unit or language change rewrites texts.
 */
#include "charts/SlopeViewer.h"

#include "charts/CurveItem.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"
#include "utils/Units.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace {

const char* const kSlopeViewerUnit = "SlopeViewer";
const QChar kSlopeDelta(0x0394);

// The hidden table of values, rows 0 to 7.
const char* const kSlopeDisplayValueKeys[] = {
    "DCT_MOT_TORQUE", "DCT_MOT_ADDITIONAL_TORQUE", "DCT_MOT_ANGLE",       "DCT_MOT_ADDITIONAL_ANGLE",
    "DCT_MOT_SPEED",  "DCT_MOT_CURRENT",           "DCT_MOT_TORQUE_RATE", "DCT_MOT_TIME"};

// Per slope table row: the measured quantity, the unit type (rows 0 to 7) and the curve type whose default colour
// the row starts with (-1: the default text colour).
struct SlopeRowInfo {
    // A translation key, looked up again at each relabelling so that a new language takes effect.
    const char* quantity;
    int unitType;
    int colourCurveType;
};

// The position is the table row. The entries from row 8 on repeat rows 0 to 6 in the same order,
// which lets a ratio row be found by adding a fixed offset to its y row; time, row 7, is only ever
// a denominator and has no ratio row.
const SlopeRowInfo kSlopeRows[SlopeViewer::kRowCount] = {{"DCT_MOT_TORQUE", UNIT_TYPE_TORQUE, 1},
                                                         {"DCT_MOT_TORQUE", UNIT_TYPE_TORQUE, 3},
                                                         {"DCT_MOT_ANGLE", UNIT_TYPE_ANGLE, 0},
                                                         {"DCT_MOT_ANGLE", UNIT_TYPE_ANGLE, 5},
                                                         {"DCT_MOT_SPEED", UNIT_TYPE_SPEED, 9},
                                                         {"DCT_MOT_CURRENT", UNIT_TYPE_CURRENT, 8},
                                                         {"DCT_MOT_TORQUE_RATE", UNIT_TYPE_TORQUE_RATE, 6},
                                                         {"DCT_MOT_TIME", UNIT_TYPE_TIME, -1},
                                                         {"DCT_MOT_TORQUE", -1, 1},
                                                         {"DCT_MOT_TORQUE", -1, 3},
                                                         {"DCT_MOT_ANGLE", -1, 0},
                                                         {"DCT_MOT_ANGLE", -1, 5},
                                                         {"DCT_MOT_SPEED", -1, 9},
                                                         {"DCT_MOT_CURRENT", -1, 8},
                                                         {"DCT_MOT_TORQUE_RATE", -1, 6}};

// Per curve type 0 to 10: y row, x row, the ratio's denominator (true: angle) and the unit types of its ratio
// unit text.
struct SlopeCurveRows {
    int yRow;
    int xRow;
    bool overAngle;
    eUnitType ratioNumerator;
    eUnitType ratioDenominator;
};

// Indexed by curve type, so entries must not be reordered. Type 2 reads y row 0 and x row 2,
// torque over angle. Types 1, 2 and 7 share y row 0 and many types share the time row 7, so rows
// are counted in and out rather than simply shown and hidden.
const SlopeCurveRows kSlopeCurveRows[] = {
    {2, 7, false, UNIT_TYPE_ANGLE, UNIT_TYPE_TIME},       {0, 7, false, UNIT_TYPE_TORQUE, UNIT_TYPE_TIME},
    {0, 2, true, UNIT_TYPE_TORQUE, UNIT_TYPE_ANGLE},      {1, 2, true, UNIT_TYPE_TORQUE, UNIT_TYPE_ANGLE},
    {1, 7, false, UNIT_TYPE_TORQUE, UNIT_TYPE_TIME},      {3, 7, false, UNIT_TYPE_ANGLE, UNIT_TYPE_TIME},
    {6, 7, false, UNIT_TYPE_TORQUE_RATE, UNIT_TYPE_TIME}, {0, 2, true, UNIT_TYPE_TORQUE, UNIT_TYPE_ANGLE},
    {5, 7, false, UNIT_TYPE_CURRENT, UNIT_TYPE_TIME},     {4, 7, false, UNIT_TYPE_SPEED, UNIT_TYPE_TIME},
    {1, 2, true, UNIT_TYPE_TORQUE, UNIT_TYPE_ANGLE}};
// The upper bound for a valid curve type, taken from the array so that it follows an added entry.
constexpr int kSlopeCurveRowsCount = static_cast<int>(sizeof(kSlopeCurveRows) / sizeof(kSlopeCurveRows[0]));

// The ratio unit types of a ratio row without a stored curve type.
const eUnitType kSlopeDefaultRatioUnits[][2] = {
    {UNIT_TYPE_TORQUE, UNIT_TYPE_TIME},     {UNIT_TYPE_TORQUE, UNIT_TYPE_ANGLE}, {UNIT_TYPE_ANGLE, UNIT_TYPE_TIME},
    {UNIT_TYPE_ANGLE, UNIT_TYPE_TIME},      {UNIT_TYPE_SPEED, UNIT_TYPE_TIME},   {UNIT_TYPE_CURRENT, UNIT_TYPE_TIME},
    {UNIT_TYPE_TORQUE_RATE, UNIT_TYPE_TIME}};

QString slopeTranslate(const char* key)
{
    // The keys are looked up in the "QObject" context, unlike the tr() calls in retranslateUi,
    // which use this class's own context.
    return QCoreApplication::translate("QObject", key);
}

QString slopeUnitRatio(const SoftSettings& settings, eUnitType numerator, eUnitType denominator)
{
    return settings.getUnitNameByType(numerator) + QLatin1Char('/') + settings.getUnitNameByType(denominator);
}

} // namespace

SlopeViewer::SlopeViewer(QWidget* parent) : QWidget(parent)
{
    setupUi();
    createCells();
    // Needs the cells from createCells, because the use counts it resets are stored in them.
    clear();
    tableWdgSlope->resizeColumnsToContents();
    // The slot drops the signal's unit type and refreshes all rows, since one unit can appear in
    // several value and ratio rows.
    connect(Settings::getInstance(), SIGNAL(unitChanged(eUnitType)), this, SLOT(updateUnit()));
}

SlopeViewer::~SlopeViewer() = default;

void SlopeViewer::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SlopeViewer"));
    resize(283, 528);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(3, 3, 3, 3);

    lblSlopeTitle = new QLabel(this);
    lblSlopeTitle->setObjectName(QStringLiteral("lblSlopeTitle"));
    QFont font;
    font.setBold(true);
    font.setWeight(75);
    lblSlopeTitle->setFont(font);
    lblSlopeTitle->setMaximumWidth(200);
    verticalLayout->addWidget(lblSlopeTitle);

    tableDisplayValues = new QTableWidget(8, 4, this);
    tableDisplayValues->setObjectName(QStringLiteral("tableDisplayValues"));
    tableDisplayValues->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableDisplayValues->hide();
    verticalLayout->addWidget(tableDisplayValues);

    tableWdgSlope = new QTableWidget(kRowCount, kColumnCount, this);
    tableWdgSlope->setObjectName(QStringLiteral("tableWdgSlope"));
    tableWdgSlope->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tableWdgSlope->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWdgSlope->horizontalHeader()->setVisible(false);
    tableWdgSlope->verticalHeader()->setVisible(false);
    tableWdgSlope->horizontalHeader()->setStretchLastSection(true);
    tableWdgSlope->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalLayout->addWidget(tableWdgSlope);

    retranslateUi();
    // Matches slots to children by object name, so it has to come after the names are set.
    QMetaObject::connectSlotsByName(this);
}

void SlopeViewer::retranslateUi()
{
    setWindowTitle(tr("Form"));
    lblSlopeTitle->setText(tr("DCT_MOT_SLOPE_INFORMATIONS"));
}

void SlopeViewer::createCells()
{
    const SoftSettings& settings = *Settings::getInstance();
    for (int row = 0; row < kRowCount; ++row) {
        const SlopeRowInfo& info = kSlopeRows[row];
        QColor colour;
        // For -1 the colour stays invalid, and the check further down then leaves the cells in the
        // default text colour.
        if (info.colourCurveType >= 0)
            colour = settings.getCurveColorByType(static_cast<eCurveType>(info.colourCurveType), -1);
        auto* label = new QTableWidgetItem();
        auto* value = new QTableWidgetItem();
        auto* unit = new QTableWidgetItem();
        if (row < kFirstRatioRow) {
            // Value rows store their unit type here for updateUnit. Ratio rows store nothing yet;
            // that absence later means that no curve type has been shown in the row and the
            // default unit text applies.
            label->setData(Qt::UserRole, info.unitType);
            unit->setText(settings.getUnitNameByType(static_cast<eUnitType>(info.unitType)));
        } else {
            unit->setText(defaultRatioUnitText(row));
        }
        // The use count, starting at 0: no curve is using the row.
        unit->setData(Qt::UserRole, 0);
        if (colour.isValid())
            for (QTableWidgetItem* cell : {label, value, unit})
                cell->setForeground(colour);
        // The table takes ownership of the cells. Later code changes them in place and does not
        // replace them, so the data stored in them lasts.
        tableWdgSlope->setItem(row, 0, label);
        tableWdgSlope->setItem(row, 1, value);
        tableWdgSlope->setItem(row, 2, unit);
    }
    // Comes after the cells are in place, because it reaches the labels through the table.
    relabelRows();

    for (int row = 0; row < kFirstRatioRow; ++row) {
        auto* label = new QTableWidgetItem(slopeTranslate(kSlopeDisplayValueKeys[row]));
        const int curveType = kSlopeRows[row].colourCurveType;
        if (curveType >= 0)
            label->setForeground(settings.getCurveColorByType(static_cast<eCurveType>(curveType), -1));
        tableDisplayValues->setItem(row, 0, label);
    }
}

// Returns false for a type outside the table and leaves the three outputs untouched, so callers
// must not use them then. For type 8 the rows are 5 (current), 7 (time) and 5 plus the ratio
// offset.
bool SlopeViewer::rowsOfCurveType(int curveType, int& yRow, int& xRow, int& ratioRow)
{
    if (curveType < 0 || curveType >= kSlopeCurveRowsCount)
        return false;
    yRow = kSlopeCurveRows[curveType].yRow;
    xRow = kSlopeCurveRows[curveType].xRow;
    ratioRow = yRow + kRatioRowOffset;
    return true;
}

int SlopeViewer::useCount(int row) const
{
    const QTableWidgetItem* unit = tableWdgSlope->item(row, 2);
    return unit ? unit->data(Qt::UserRole).toInt() : 0;
}

void SlopeViewer::setUseCount(int row, int count)
{
    if (QTableWidgetItem* unit = tableWdgSlope->item(row, 2))
        unit->setData(Qt::UserRole, count);
}

void SlopeViewer::setRowColour(int row, const QColor& colour)
{
    // The cells are collected first and coloured afterwards, so a row with a missing cell is left
    // wholly unchanged instead of half coloured.
    QTableWidgetItem* cells[kColumnCount];
    for (int column = 0; column < kColumnCount; ++column) {
        cells[column] = tableWdgSlope->item(row, column);
        if (!cells[column])
            return;
    }
    for (QTableWidgetItem* cell : cells)
        cell->setForeground(colour);
}

void SlopeViewer::showCurveRows(const eCurveType& curveType, CurveItem* item)
{
    int yRow = 0;
    int xRow = 0;
    int ratioRow = 0;
    if (rowsOfCurveType(curveType, yRow, xRow, ratioRow)) {
        // The y row and the ratio row take the curve's pen colour, and the curve shown last wins.
        // The x row keeps its colour, as it may serve several curves at once. Without an item the
        // rows are still counted and shown.
        if (item) {
            const QColor colour = item->pen().color();
            setRowColour(yRow, colour);
            setRowColour(ratioRow, colour);
        }
        for (int row : {yRow, xRow, ratioRow}) {
            // One use per shown curve. Types 0 and 1 both use the time row 7: after both are shown
            // its count is 2, hiding type 0 leaves 1 and the row stays, and hiding type 1 brings
            // it to 0 and hides it.
            setUseCount(row, useCount(row) + 1);
            tableWdgSlope->showRow(row);
        }
        // Must come before the two calls below, which read the stored type. Showing type 1 and
        // then type 2 turns the same ratio row from torque over time into torque over angle.
        if (QTableWidgetItem* label = tableWdgSlope->item(ratioRow, 0))
            label->setData(Qt::UserRole, static_cast<int>(curveType));
        setRatioLabel(ratioRow);
        updateRatioUnit(ratioRow);
    }
    relabelRows();
}

void SlopeViewer::hideCurveRows(const eCurveType& curveType)
{
    int yRow = 0;
    int xRow = 0;
    int ratioRow = 0;
    if (!rowsOfCurveType(curveType, yRow, xRow, ratioRow))
        return;
    for (int row : {yRow, xRow, ratioRow}) {
        int count = useCount(row);
        // The count stops at 0, so a hide without a matching show cannot make it negative and
        // upset the next show.
        if (count > 0)
            setUseCount(row, --count);
        if (count == 0)
            tableWdgSlope->hideRow(row);
    }
}

void SlopeViewer::relabelRows()
{
    for (int row = 0; row < kFirstRatioRow; ++row)
        if (QTableWidgetItem* label = tableWdgSlope->item(row, 0))
            label->setText(kSlopeDelta + slopeTranslate(kSlopeRows[row].quantity));
    for (int row = kFirstRatioRow; row < kRowCount; ++row)
        setRatioLabel(row);
}

void SlopeViewer::setRatioLabel(int row)
{
    QTableWidgetItem* label = tableWdgSlope->item(row, 0);
    if (!label)
        return;
    bool overAngle = false;
    const QVariant stored = label->data(Qt::UserRole);
    // Only the first two ratio rows can have angle as denominator. The types tested here are the
    // ones that kSlopeCurveRows gives x row 2, so a new type over angle has to be added in both
    // places. A row with no stored type is labelled as over time.
    if (stored.isValid() && (row == 8 || row == 9)) {
        const int curveType = stored.toInt();
        overAngle = (row == 8 && (curveType == 2 || curveType == 7))
                    || (row == 9 && (curveType == 3 || curveType == 10));
    }
    label->setText(kSlopeDelta + slopeTranslate(kSlopeRows[row].quantity) + QLatin1Char('/') + kSlopeDelta
                   + slopeTranslate(overAngle ? "DCT_MOT_ANGLE" : "DCT_MOT_TIME"));
}

QString SlopeViewer::ratioUnitText(int curveType) const
{
    if (curveType < 0 || curveType >= kSlopeCurveRowsCount)
        return QString();
    const SlopeCurveRows& rows = kSlopeCurveRows[curveType];
    return slopeUnitRatio(*Settings::getInstance(), rows.ratioNumerator, rows.ratioDenominator);
}

QString SlopeViewer::defaultRatioUnitText(int row) const
{
    if (row < kFirstRatioRow || row >= kRowCount)
        return QString();
    // The table of defaults starts at the first ratio row, hence the subtraction; the range check
    // above keeps the index inside it.
    const eUnitType* units = kSlopeDefaultRatioUnits[row - kFirstRatioRow];
    return slopeUnitRatio(*Settings::getInstance(), units[0], units[1]);
}

void SlopeViewer::updateRatioUnit(int row)
{
    const QTableWidgetItem* label = tableWdgSlope->item(row, 0);
    QTableWidgetItem* unit = tableWdgSlope->item(row, 2);
    if (!label || !unit)
        return;
    const QVariant stored = label->data(Qt::UserRole);
    // Validity is tested because an absent value would convert to 0, which is itself a curve type.
    unit->setText(stored.isValid() ? ratioUnitText(stored.toInt()) : defaultRatioUnitText(row));
}

void SlopeViewer::updateSlopeMarkers(int iCurveType, double xValue, double yValue)
{
    APP_DEBUG(kSlopeViewerUnit, QString());
    int yRow = 0;
    int xRow = 0;
    int ratioRow = 0;
    if (!rowsOfCurveType(iCurveType, yRow, xRow, ratioRow))
        return;
    // Relies on createCells having put a value cell in each row. A row shared by several curves
    // shows the numbers of the latest call.
    tableWdgSlope->item(yRow, 1)->setText(QString::number(yValue, 'g', 6));
    tableWdgSlope->item(xRow, 1)->setText(QString::number(xValue, 'g', 6));
    // A zero x difference has no slope and shows dashes instead of a division by zero. With yValue
    // 12.5 and xValue 4 the cell reads 3.125.
    tableWdgSlope->item(ratioRow, 1)
        ->setText(xValue != 0.0 ? QString::number(yValue / xValue, 'f', 3) : QStringLiteral("---"));
}

// Rewrites the unit names only; the numbers in the value column change through updateSlopeMarkers.
void SlopeViewer::updateUnit()
{
    const SoftSettings& settings = *Settings::getInstance();
    for (int row = 0; row < kFirstRatioRow; ++row) {
        const QTableWidgetItem* label = tableWdgSlope->item(row, 0);
        QTableWidgetItem* unit = tableWdgSlope->item(row, 2);
        if (label && unit)
            unit->setText(settings.getUnitNameByType(static_cast<eUnitType>(label->data(Qt::UserRole).toInt())));
    }
    for (int row = kFirstRatioRow; row < kRowCount; ++row)
        updateRatioUnit(row);
    tableWdgSlope->resizeColumnsToContents();
}

void SlopeViewer::clear()
{
    for (int row = 0; row < kRowCount; ++row) {
        tableWdgSlope->hideRow(row);
        // Hiding alone is not enough: a count left over would keep the row visible after the next
        // show and hide pair. Texts, colours and stored curve types stay in the cells.
        setUseCount(row, 0);
    }
}

void SlopeViewer::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange) {
        // Resets the title texts; the cell texts are set by code of their own and need the two
        // calls that follow.
        retranslateUi();
        relabelRows();
        updateUnit();
        tableWdgSlope->resizeColumnsToContents();
    }
    QWidget::changeEvent(event);
}

#include "moc_SlopeViewer.cpp"
