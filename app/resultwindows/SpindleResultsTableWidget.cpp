#include "resultwindows/SpindleResultsTableWidget.h"

#include "resultmodels/FilteredTreeItem.h"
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

using namespace SpindleResultsColumns;

namespace {

QString tableText(const char* key)
{
    return QCoreApplication::translate("SpindleResultsTableWidget", key);
}

const SoftSettings* settings()
{
    return Settings::existingInstance();
}

int intOf(const TreeItem* item, const char* key)
{
    return item->data(QLatin1String(key)).toInt();
}

double doubleOf(const TreeItem* item, const char* key)
{
    return item->data(QLatin1String(key)).toDouble();
}

// The i-th child as childCount counts them: the visible children of a filtered item.
const TreeItem* childOfItem(const TreeItem* item, int i)
{
    if (const auto* filtered = qobject_cast<const FilteredTreeItem*>(item))
        return filtered->filteredChild(i);
    return item->m_childItems.value(i);
}

QTableWidgetItem* storedCell(const QVariant& stored, const QString& text = QString())
{
    auto* cell = new QTableWidgetItem(text);
    cell->setData(Qt::UserRole, stored);
    return cell;
}

QString statusToolTip(int status)
{
    return status == 1 ? tableText("DCT_MOT_OK") : tableText("DCT_MOT_NOK");
}

QString numberedText(const char* key, int number)
{
    return tableText(key) + QLatin1Char(' ') + QString::number(number);
}

} // namespace

SpindleResultsTableWidget::SpindleResultsTableWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new SpindleResultsTableWidgetForm)
{
    m_pUi->setupUi(this);
    m_pUi->tWdgSpindles->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pUi->tWdgSpindles->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    updateUnitHeaders();
    if (Settings* shared = Settings::existingInstance())
        connect(shared, &SoftSettings::unitChanged, this, &SpindleResultsTableWidget::onUnitChange);
}

SpindleResultsTableWidget::~SpindleResultsTableWidget()
{
    delete m_pUi;
}

QTableWidget* SpindleResultsTableWidget::table() const
{
    return m_pUi->tWdgSpindles;
}

QString SpindleResultsTableWidget::getStrategyText(int strategy)
{
    const char* key = strategyKey(strategy);
    return key ? tableText(key) : QString();
}

void SpindleResultsTableWidget::updateUnitHeaders()
{
    QAbstractItemModel* model = m_pUi->tWdgSpindles->model();
    for (int column = ColTorque; column < ColumnCount; ++column)
        model->setHeaderData(column, Qt::Horizontal, unitHeaderText(column, settings()), Qt::DisplayRole);
}

void SpindleResultsTableWidget::fillRow(int row, const TreeItem* item, int& offsetCount, int& prevailingCount,
                                        int stepNumber)
{
    QTableWidget* table = m_pUi->tWdgSpindles;
    const int itemType = intOf(item, "ItemType");
    const int status = itemType == kStepSpindleItemType ? intOf(item, "stepStatus") : intOf(item, "toolStatus");
    QTableWidgetItem* statusCell = storedCell(status);
    if (status != kNoStatus) {
        statusCell->setIcon(QIcon(statusIcon(itemType, status)));
        statusCell->setToolTip(statusToolTip(status));
    }
    table->setItem(row, ColStatus, statusCell);

    table->setItem(row, ColStep, storedCell(stepNumber, numberedText("DCT_MOT_STEP", stepNumber)));
    const int tool = intOf(item, "SpindleID") + 1;
    table->setItem(row, ColTool, storedCell(tool, numberedText("DCT_MOT_TOOL", tool)));

    const int strategy = intOf(item, "strategy");
    const bool prevailing = isPrevailing(strategy);
    table->setItem(row, ColStrategy, storedCell(strategy, getStrategyText(strategy)));
    const int control = intOf(item, "stopCondition");
    table->setItem(row, ColControl, storedCell(control, Utils::getSStrategy(control)));
    const int stopSource = intOf(item, "Stop_source");
    table->setItem(row, ColStopSource, storedCell(stopSource, Utils::getSStopSource(stopSource)));

    const struct {
        int column;
        const char* key;
        const char* statusKey;
    } values[] = {{ColTorque, "Torque_value", "Torque_status"},
                  {ColOffset, "torqueOffset", nullptr},
                  {ColMean, "prevTorqueMean", nullptr},
                  {ColMinimum, "prevTorqueMin", nullptr},
                  {ColMaximum, "prevTorqueMax", nullptr},
                  {ColAngle, "Angle_value", "Angle_status"}};
    for (const auto& value : values) {
        const double stored = doubleOf(item, value.key);
        QTableWidgetItem* cell = storedCell(stored, valueText(value.column, stored, prevailing, settings()));
        if (value.statusKey)
            cell->setBackground(QBrush(QColor(Utils::getSValueStatusColorName(intOf(item, value.statusKey)))));
        table->setItem(row, value.column, cell);
    }
    if (doubleOf(item, "torqueOffset") != 0.0)
        ++offsetCount;
    if (prevailing)
        ++prevailingCount;
}

void SpindleResultsTableWidget::applyShownColumns(bool bStepsDisplay, int offsetCount, int prevailingCount)
{
    const QVector<bool> shown = shownColumns(bStepsDisplay, offsetCount, prevailingCount);
    for (int column = 0; column < ColumnCount; ++column)
        m_pUi->tWdgSpindles->setColumnHidden(column, !shown.at(column));
}

void SpindleResultsTableWidget::displaySteps(const QList<TreeItem*>& steps)
{
    QTableWidget* table = m_pUi->tWdgSpindles;
    // Rows are written whole before the user's sort order applies again, so that each keeps one item's cells.
    table->setSortingEnabled(false);
    table->setRowCount(0);
    int row = 0;
    int offsetCount = 0;
    int prevailingCount = 0;
    for (const TreeItem* step : steps) {
        if (!step)
            continue;
        const int children = step->childCount();
        const int stepNumber = intOf(step, "StepID") + 1;
        for (int child = 0; child < children; ++child) {
            const TreeItem* spindle = childOfItem(step, child);
            if (!spindle)
                continue;
            table->setRowCount(row + 1);
            fillRow(row, spindle, offsetCount, prevailingCount, stepNumber);
            ++row;
        }
    }
    table->setSortingEnabled(true);
    applyShownColumns(true, offsetCount, prevailingCount);

    table->resizeRowsToContents();
    int rowsHeight = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        rowsHeight += table->rowHeight(r);
    // Columns wider than the table bring the horizontal scroll bar, which takes room from the rows.
    const int frame = table->frameWidth();
    const int scrollBar = table->horizontalHeader()->length() > table->width() - 2 * frame
                              ? table->horizontalScrollBar()->sizeHint().height()
                              : 0;
    setMaximumHeight(fittingHeight(rowsHeight, table->horizontalHeader()->sizeHint().height(), frame, scrollBar));
}

void SpindleResultsTableWidget::displayTools(const QList<TreeItem*>& tools)
{
    QTableWidget* table = m_pUi->tWdgSpindles;
    table->setSortingEnabled(false);
    table->setRowCount(0);
    int row = 0;
    int offsetCount = 0;
    int prevailingCount = 0;
    for (const TreeItem* tool : tools) {
        if (!tool)
            continue;
        table->setRowCount(row + 1);
        fillRow(row, tool, offsetCount, prevailingCount, 0);
        ++row;
    }
    table->setSortingEnabled(true);
    applyShownColumns(false, offsetCount, prevailingCount);
}

void SpindleResultsTableWidget::refreshValueTexts(int row)
{
    QTableWidget* table = m_pUi->tWdgSpindles;
    const QTableWidgetItem* strategyCell = table->item(row, ColStrategy);
    const bool prevailing = strategyCell && isPrevailing(strategyCell->data(Qt::UserRole).toInt());
    for (int column = ColTorque; column < ColumnCount; ++column)
        if (QTableWidgetItem* cell = table->item(row, column))
            cell->setText(valueText(column, cell->data(Qt::UserRole).toDouble(), prevailing, settings()));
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
        m_pUi->retranslateUi(this);
        updateUnitHeaders();
        QTableWidget* table = m_pUi->tWdgSpindles;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column : {ColStatus, ColStepStatus})
                if (QTableWidgetItem* cell = table->item(row, column)) {
                    const int status = cell->data(Qt::UserRole).toInt();
                    if (status != kNoStatus)
                        cell->setToolTip(statusToolTip(status));
                }
            if (QTableWidgetItem* cell = table->item(row, ColStep))
                cell->setText(numberedText("DCT_MOT_STEP", cell->data(Qt::UserRole).toInt()));
            if (QTableWidgetItem* cell = table->item(row, ColTool))
                cell->setText(numberedText("DCT_MOT_TOOL", cell->data(Qt::UserRole).toInt()));
            if (QTableWidgetItem* cell = table->item(row, ColStrategy))
                cell->setText(getStrategyText(cell->data(Qt::UserRole).toInt()));
            if (QTableWidgetItem* cell = table->item(row, ColControl))
                cell->setText(Utils::getSStrategy(cell->data(Qt::UserRole).toInt()));
            if (QTableWidgetItem* cell = table->item(row, ColStopSource))
                cell->setText(Utils::getSStopSource(cell->data(Qt::UserRole).toInt()));
            refreshValueTexts(row);
        }
    }
    QWidget::changeEvent(event);
}
