/*
 * Links a body table, its filter table and a model through field names and column numbers. Code
 * that needs an AssemblyProcessTableModel fetches it through tableModel at each call and does
 * nothing when it is null, so the model can be absent or replaced in between. The filter table
 * takes its widths and titles from the body and the model. The menus and tree filters held here
 * are owned and are deleted with the view.
 */
#include "utils/AppLog.h"

#include "resultwindows/TableView.h"

#include "database/Datas.h"
#include "filtermenus/FilterColumnMenu.h"
#include "resultmodels/AssemblyProcessTableModel.h"
#include "resultwindows/ResultTableViewForm.h"
#include "resultwindows/TableRowSelection.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {

const char* const kTableViewUnit = "TableView";

} // namespace

TableView::TableView(QWidget* parent) : ResultTableView(parent)
{
    itsForm->verticalScrollBar->hide();
    if (Datas* datas = Datas::getInstance())
        connect(datas, &Datas::dataBaseChange, this, &TableView::onChangeDataBase);
}

TableView::~TableView()
{
    qDeleteAll(m_qmFilterMenus);
    m_qmFilterMenus.clear();
    clearTreeFilters();
}

int TableView::columnIndex(const AssemblyProcessTableModel* model, const QString& field)
{
    if (!model)
        return -1;
    const int columns = model->columnCount();
    for (int i = 0; i < columns; ++i) {
        // The match is exact and case-sensitive; with a repeated key the lowest column wins.
        if (model->headerKey(i) == field)
            return i;
    }
    return -1;
}

int TableView::columnIndex(const QString& field) const
{
    return columnIndex(tableModel(), field);
}

AssemblyProcessTableModel* TableView::tableModel() const
{
    // The cast also gives null for a model of another type, so callers treat that like having no
    // model.
    return qobject_cast<AssemblyProcessTableModel*>(getModel());
}

void TableView::clearTreeFilters()
{
    qDeleteAll(m_qlFilters);
    m_qlFilters.clear();
}

void TableView::onColumnVisibilityChange(QMap<QString, bool> qmColumnVisibility)
{
    APP_DEBUG(kTableViewUnit, QString());
    if (!tableModel())
        return;
    for (auto it = qmColumnVisibility.cbegin(); it != qmColumnVisibility.cend(); ++it) {
        const int column = columnIndex(it.key());
        if (column >= 0)
            itsForm->tVResults->setColumnHidden(column, !it.value());
    }
}

void TableView::horiziontalHeaderSectionResize(int section, int, int newSize)
{
    // The filter table can have fewer columns than the body until onRetranslate enlarges it.
    if (section < itsForm->tWdgFilter->columnCount())
        itsForm->tWdgFilter->setColumnWidth(section, newSize);
}

void TableView::onVerticalScroll(int value)
{
    QScrollBar* bar = itsForm->verticalScrollBar;
    if (value != bar->maximum())
        return;
    // The maximum rises first because setValue is limited by it: with 10 here and 50 in the body,
    // this call raises the maximum to 11 and the 50 is cut to 11.
    bar->setMaximum(bar->maximum() + 1);
    bar->setValue(itsForm->tVResults->verticalScrollBar()->maximum());
    update();
}

void TableView::onRetranslate()
{
    AssemblyProcessTableModel* model = tableModel();
    if (!model)
        return;
    const int n = model->columnCount();
    // The model renews its texts before they are copied below, and the body is set to fit its
    // contents before its widths are read.
    model->onRetranslate();
    itsForm->tVResults->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QTableWidget* filter = itsForm->tWdgFilter;
    if (filter->columnCount() < n)
        filter->setColumnCount(n);
    for (int i = 0; i < n; ++i) {
        filter->setHorizontalHeaderItem(
            i, new QTableWidgetItem(model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString()));
        filter->setColumnWidth(i, itsForm->tVResults->columnWidth(i));
    }
}

void TableView::rowsAboutToBeInserted(QModelIndex, int, int)
{
    m_bRowsReady = false;
}

void TableView::onEndAboutRowInserted(int, int)
{
    m_bRowsReady = true;
}

// Each lambda keeps its own copy of the field and looks up the model when the signal arrives. A
// second call for the same menus would connect them again, and each signal would then act twice.
void TableView::connectFilterMenus()
{
    for (auto it = m_qmFilterMenus.cbegin(); it != m_qmFilterMenus.cend(); ++it) {
        const QString field = it.key();
        connect(it.value(), &FilterColumnMenu::applyFilter, this, [this, field](Enum_ProfileColumn, Filter filter) {
            if (AssemblyProcessTableModel* model = tableModel())
                model->addFilter(field, filter);
        });
        connect(it.value(), &FilterColumnMenu::removeFilter, this, [this, field](Enum_ProfileColumn) {
            if (AssemblyProcessTableModel* model = tableModel())
                model->removeFilter(field);
        });
    }
}

#include "moc_TableView.cpp"
