/*
 * Fills a table from result items and keeps each cell's raw value beside its text, so that texts
 * can be rebuilt without the items. Steps are flattened into pairs of spindle item and step
 * number, tools into pairs with 0; both lists go through writeRows, which calls fillRow for each
 * pair and picks the visible columns from the counts gathered. Unit and language changes read the
 * raw values back and write new texts through the same helpers. A new column therefore needs its
 * raw value stored in fillRow and its text rebuilt in changeEvent or refreshValueTexts.
 */
#include "resultwindows/SpindleResultsTableWidget.h"

#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/ResultItemKind.h"
#include "resultmodels/TreeItem.h"
#include "resultwindows/SpindleResultsColumns.h"
#include "resultwindows/SpindleResultsTableWidgetForm.h"
#include "settings/Settings.h"
#include "utils/Utils.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace spindleCols = SpindleResultsColumns;

namespace {

QString spindleResultsTableText(const char* key)
{
    return QCoreApplication::translate("SpindleResultsTableWidget", key);
}

const SoftSettings* spindleResultsTableSettings()
{
    return Settings::existingInstance();
}

// A value that cannot be converted to a number arrives as 0, so an unreadable status is not the
// same as kNoStatus (-3).
int spindleResultsTableInt(const TreeItem* item, const char* key)
{
    return item->data(QLatin1String(key)).toInt();
}

double spindleResultsTableDouble(const TreeItem* item, const char* key)
{
    return item->data(QLatin1String(key)).toDouble();
}

// The i-th child as childCount counts them: the visible children of a filtered item.
const TreeItem* spindleResultsTableChild(const TreeItem* item, int i)
{
    if (const auto* filtered = qobject_cast<const FilteredTreeItem*>(item))
        return filtered->filteredChild(i);
    return item->m_childItems.value(i);
}

QTableWidgetItem* spindleResultsTableCell(const QVariant& stored, const QString& text = QString())
{
    auto* cell = new QTableWidgetItem(text);
    cell->setData(Qt::UserRole, stored);
    return cell;
}

// Every status but 1 gets the DCT_MOT_NOK text, so callers must sort out kNoStatus first.
QString spindleResultsTableStatusTip(int status)
{
    return status == 1 ? spindleResultsTableText("DCT_MOT_OK") : spindleResultsTableText("DCT_MOT_NOK");
}

QString spindleResultsTableNumbered(const char* key, int number)
{
    return spindleResultsTableText(key) + QLatin1Char(' ') + QString::number(number);
}

} // namespace

SpindleResultsTableWidget::SpindleResultsTableWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new SpindleResultsTableWidgetForm)
{
    m_pUi->setupUi(this);
    m_pUi->tWdgSpindles->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pUi->tWdgSpindles->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // setupUi ended by writing titles without units into all columns; this puts the unit titles
    // over columns 7 to 12.
    updateUnitHeaders();
    if (Settings* shared = Settings::existingInstance())
        connect(shared, &SoftSettings::unitChanged, this, &SpindleResultsTableWidget::onUnitChange);
}

SpindleResultsTableWidget::~SpindleResultsTableWidget()
{
    // The form is a plain object without a parent, so it is deleted by hand. The table it points
    // to is a child of this widget and goes with it in the QWidget destructor.
    delete m_pUi;
}

QTableWidget* SpindleResultsTableWidget::table() const
{
    return m_pUi->tWdgSpindles;
}

QString SpindleResultsTableWidget::getStrategyText(int strategy)
{
    const char* key = spindleCols::strategyKey(strategy);
    return key ? spindleResultsTableText(key) : QString();
}

void SpindleResultsTableWidget::updateUnitHeaders()
{
    QAbstractItemModel* model = m_pUi->tWdgSpindles->model();
    for (int column = spindleCols::ColTorque; column < spindleCols::ColumnCount; ++column)
        model->setHeaderData(column, Qt::Horizontal, spindleCols::unitHeaderText(column, spindleResultsTableSettings()),
                             Qt::DisplayRole);
}

void SpindleResultsTableWidget::fillRow(int row, const TreeItem* item, int& offsetCount, int& prevailingCount,
                                        int stepNumber)
{
    QTableWidget* table = m_pUi->tWdgSpindles;
    const int itemType = spindleResultsTableInt(item, "ItemType");
    // A spindle within a step carries its result in stepStatus, any other item in toolStatus; both
    // end up in column 0.
    const int status = itemType == RESULT_ITEM_STEP_SPINDLE ? spindleResultsTableInt(item, "stepStatus")
                                                            : spindleResultsTableInt(item, "toolStatus");
    QTableWidgetItem* statusCell = spindleResultsTableCell(status);
    // For -3 the cell stays bare but still stores the -3, so that a later language change knows
    // not to give it a tooltip.
    if (status != spindleCols::kNoStatus) {
        statusCell->setIcon(QIcon(spindleCols::statusIcon(itemType, status)));
        statusCell->setToolTip(spindleResultsTableStatusTip(status));
    }
    table->setItem(row, spindleCols::ColStatus, statusCell);

    table->setItem(row, spindleCols::ColStep,
                   spindleResultsTableCell(stepNumber, spindleResultsTableNumbered("DCT_MOT_STEP", stepNumber)));
    // SpindleID counts from 0: an item with 0 becomes tool 1. The cell stores the 1, so
    // changeEvent must not add one again.
    const int tool = spindleResultsTableInt(item, "SpindleID") + 1;
    table->setItem(row, spindleCols::ColTool,
                   spindleResultsTableCell(tool, spindleResultsTableNumbered("DCT_MOT_TOOL", tool)));

    const int strategy = spindleResultsTableInt(item, "strategy");
    const bool prevailing = spindleCols::isPrevailing(strategy);
    table->setItem(row, spindleCols::ColStrategy, spindleResultsTableCell(strategy, getStrategyText(strategy)));
    const int control = spindleResultsTableInt(item, "stopCondition");
    table->setItem(row, spindleCols::ColControl, spindleResultsTableCell(control, Utils::getSStrategy(control)));
    const int stopSource = spindleResultsTableInt(item, "Stop_source");
    table->setItem(row, spindleCols::ColStopSource,
                   spindleResultsTableCell(stopSource, Utils::getSStopSource(stopSource)));

    // A null statusKey leaves the cell background alone; only torque and angle are coloured by a
    // status of their own.
    const struct {
        int column;
        const char* key;
        const char* statusKey;
    } values[] = {{spindleCols::ColTorque, "Torque_value", "Torque_status"},
                  {spindleCols::ColOffset, "torqueOffset", nullptr},
                  {spindleCols::ColMean, "prevTorqueMean", nullptr},
                  {spindleCols::ColMinimum, "prevTorqueMin", nullptr},
                  {spindleCols::ColMaximum, "prevTorqueMax", nullptr},
                  {spindleCols::ColAngle, "Angle_value", "Angle_status"}};
    for (const auto& value : values) {
        // The number is stored unconverted and unrounded, even where valueText returns an empty
        // text, so repeated unit changes start from the same value and add up no rounding errors.
        const double stored = spindleResultsTableDouble(item, value.key);
        QTableWidgetItem* cell = spindleResultsTableCell(
            stored, spindleCols::valueText(value.column, stored, prevailing, spindleResultsTableSettings()));
        if (value.statusKey)
            cell->setBackground(
                QBrush(QColor(Utils::getSValueStatusColorName(spindleResultsTableInt(item, value.statusKey)))));
        table->setItem(row, value.column, cell);
    }
    // The exact comparison with 0 matches the rule by which valueText leaves an offset empty, so
    // an offset that shows no text is not counted.
    if (spindleResultsTableDouble(item, "torqueOffset") != 0.0)
        ++offsetCount;
    if (prevailing)
        ++prevailingCount;
}

void SpindleResultsTableWidget::applyShownColumns(bool bStepsDisplay, int offsetCount, int prevailingCount)
{
    // at() needs an entry for every column, so shownColumns must return ColumnCount values. Shown
    // columns are set as well as hidden ones, so a column hidden by the previous display can come
    // back.
    const QVector<bool> shown = spindleCols::shownColumns(bStepsDisplay, offsetCount, prevailingCount);
    for (int column = 0; column < spindleCols::ColumnCount; ++column)
        m_pUi->tWdgSpindles->setColumnHidden(column, !shown.at(column));
}

void SpindleResultsTableWidget::writeRows(const QVector<QPair<const TreeItem*, int>>& items, bool bStepsDisplay)
{
    QTableWidget* table = m_pUi->tWdgSpindles;
    // Rows are written whole before the user's sort order applies again, so that each keeps one item's cells.
    table->setSortingEnabled(false);
    // Dropping to zero rows deletes the old cells, so nothing of the previous display survives in
    // a column that fillRow leaves unset.
    table->setRowCount(0);
    int offsetCount = 0;
    int prevailingCount = 0;
    for (int row = 0; row < items.size(); ++row) {
        table->setRowCount(row + 1);
        fillRow(row, items.at(row).first, offsetCount, prevailingCount, items.at(row).second);
    }
    // Turning sorting on sorts at once by the header's sort indicator, so from here a row index no
    // longer tells which entry of items it came from.
    table->setSortingEnabled(true);
    applyShownColumns(bStepsDisplay, offsetCount, prevailingCount);
}

void SpindleResultsTableWidget::displaySteps(const QList<TreeItem*>& steps)
{
    QVector<QPair<const TreeItem*, int>> spindles;
    for (const TreeItem* step : steps) {
        if (!step)
            continue;
        const int children = step->childCount();
        // Taken from the step, since the row itself is made from the child. StepID 0 becomes step
        // 1, and two steps with three spindles each give six rows.
        const int stepNumber = spindleResultsTableInt(step, "StepID") + 1;
        for (int child = 0; child < children; ++child) {
            const TreeItem* spindle = spindleResultsTableChild(step, child);
            if (spindle)
                spindles.append(qMakePair(spindle, stepNumber));
        }
    }
    writeRows(spindles, true);

    QTableWidget* table = m_pUi->tWdgSpindles;
    table->resizeRowsToContents();
    int rowsHeight = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        rowsHeight += table->rowHeight(r);
    // Columns wider than the table bring the horizontal scroll bar, which takes room from the rows.
    const int frame = table->frameWidth();
    // The form turns the frame off, so frame is normally 0: at a table width of 400, a header
    // length of 401 reserves the scroll bar's height and 400 does not.
    const int scrollBar = table->horizontalHeader()->length() > table->width() - 2 * frame
                              ? table->horizontalScrollBar()->sizeHint().height()
                              : 0;
    // Three rows of 20, a header of 25, no frame and no scroll bar give 60 + 25 + 1 = 86. This is
    // only a maximum, so the widget may still be lower.
    setMaximumHeight(
        spindleCols::fittingHeight(rowsHeight, table->horizontalHeader()->sizeHint().height(), frame, scrollBar));
}

void SpindleResultsTableWidget::displayTools(const QList<TreeItem*>& tools)
{
    QVector<QPair<const TreeItem*, int>> rows;
    for (const TreeItem* tool : tools)
        if (tool)
            rows.append(qMakePair(tool, 0));
    writeRows(rows, false);
}

void SpindleResultsTableWidget::refreshValueTexts(int row)
{
    QTableWidget* table = m_pUi->tWdgSpindles;
    // Whether mean, minimum and maximum have a text depends on the strategy, which is read back
    // from its cell; without that cell the row counts as not prevailing.
    const QTableWidgetItem* strategyCell = table->item(row, spindleCols::ColStrategy);
    const bool prevailing = strategyCell && spindleCols::isPrevailing(strategyCell->data(Qt::UserRole).toInt());
    for (int column = spindleCols::ColTorque; column < spindleCols::ColumnCount; ++column)
        if (QTableWidgetItem* cell = table->item(row, column))
            cell->setText(spindleCols::valueText(column, cell->data(Qt::UserRole).toDouble(), prevailing,
                                                 spindleResultsTableSettings()));
}

void SpindleResultsTableWidget::onUnitChange()
{
    QTableWidget* table = m_pUi->tWdgSpindles;
    if (table->rowCount() == 0)
        return;
    updateUnitHeaders();
    for (int row = 0; row < table->rowCount(); ++row)
        refreshValueTexts(row);
}

void SpindleResultsTableWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This resets all titles to those without units, so updateUnitHeaders has to come after
        // it.
        m_pUi->retranslateUi(this);
        updateUnitHeaders();
        QTableWidget* table = m_pUi->tWdgSpindles;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column : {spindleCols::ColStatus, spindleCols::ColStepStatus})
                if (QTableWidgetItem* cell = table->item(row, column)) {
                    // fillRow makes no cell in ColStepStatus, so item() returns null there and the
                    // check above skips it.
                    const int status = cell->data(Qt::UserRole).toInt();
                    if (status != spindleCols::kNoStatus)
                        cell->setToolTip(spindleResultsTableStatusTip(status));
                }
            // The stored number is already the one shown, so only the word in front of it is
            // translated anew.
            if (QTableWidgetItem* cell = table->item(row, spindleCols::ColStep))
                cell->setText(spindleResultsTableNumbered("DCT_MOT_STEP", cell->data(Qt::UserRole).toInt()));
            if (QTableWidgetItem* cell = table->item(row, spindleCols::ColTool))
                cell->setText(spindleResultsTableNumbered("DCT_MOT_TOOL", cell->data(Qt::UserRole).toInt()));
            if (QTableWidgetItem* cell = table->item(row, spindleCols::ColStrategy))
                cell->setText(getStrategyText(cell->data(Qt::UserRole).toInt()));
            if (QTableWidgetItem* cell = table->item(row, spindleCols::ColControl))
                cell->setText(Utils::getSStrategy(cell->data(Qt::UserRole).toInt()));
            if (QTableWidgetItem* cell = table->item(row, spindleCols::ColStopSource))
                cell->setText(Utils::getSStopSource(cell->data(Qt::UserRole).toInt()));
            refreshValueTexts(row);
        }
    }
    QWidget::changeEvent(event);
}

#include "moc_SpindleResultsTableWidget.cpp"
