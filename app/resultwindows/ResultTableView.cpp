/*
 * Keeps a body table and the header table above it in step through signal connections. Widths
 * travel from the body to the header table, while horizontal scrolling travels both ways. A click
 * on a title enters through the header table, drops the selection and then sorts the body. The
 * model may be absent at any time, so the methods that need it test for null first.
 */
#include "resultwindows/ResultTableView.h"

#include "resultwindows/ResultTableViewForm.h"
#include "resultwindows/TableRowSelection.h"
#include "settings/Settings.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {

// The form's limit of the header table's height.
constexpr int kFilterTableMaximumHeight = 84;

} // namespace

ResultTableView::ResultTableView(QWidget* parent) : QWidget(parent), itsForm(new ResultTableViewForm)
{
    itsForm->setupUi(this);
    itsForm->stackedWidget->setCurrentIndex(ResultTableViewForm::PageResult);
    TableRowSelection* body = itsForm->tVResults;
    QTableWidget* filter = itsForm->tWdgFilter;
    body->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Fixed keeps the user from dragging these columns, so their widths change only when code
    // copies them from the body.
    filter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Without a settings object the view still works, but it doesn't follow changes of unit, date
    // or time format.
    if (Settings* settings = Settings::getInstance()) {
        connect(settings, &SoftSettings::unitChanged, this, [this](eUnitType) { onUnitChange(); });
        connect(settings, &SoftSettings::dateFormatChanged, this, [this](QString) { refresh(); });
        connect(settings, &SoftSettings::timeFormatChanged, this, [this](QString) { refresh(); });
    }
    connect(body->horizontalHeader(), &QHeaderView::sectionResized, this,
            &ResultTableView::horiziontalHeaderSectionResize);
    // This connection and its mirror below form a loop that ends by itself, because a scroll bar
    // emits valueChanged only when its value really changes.
    connect(body->horizontalScrollBar(), &QScrollBar::valueChanged, filter->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(body->verticalScrollBar(), &QScrollBar::rangeChanged, this, &ResultTableView::onVerticalRange);
    connect(itsForm->verticalScrollBar, &QScrollBar::valueChanged, body->verticalScrollBar(), &QScrollBar::setValue);
    connect(filter->horizontalScrollBar(), &QScrollBar::valueChanged, body->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(filter->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &ResultTableView::sortColumn);
    connect(body, &TableRowSelection::rowSelected, this, &ResultTableView::onRowSelected, Qt::UniqueConnection);
}

ResultTableView::~ResultTableView()
{
    // The body lets go of the model while the form is still valid; detaching doesn't delete the
    // model.
    itsForm->tVResults->setModel(nullptr);
    delete itsForm;
}

QAbstractItemModel* ResultTableView::getModel() const
{
    return itsForm->tVResults->model();
}

void ResultTableView::showResultPage()
{
    if (!getModel())
        itsForm->tWdgFilter->setColumnCount(0);
    itsForm->stackedWidget->setCurrentIndex(ResultTableViewForm::PageResult);
}

TableRowSelection* ResultTableView::getTableView() const
{
    return itsForm->tVResults;
}

int ResultTableView::columnCount() const
{
    QAbstractItemModel* model = getModel();
    return model ? model->columnCount() : 0;
}

// Does nothing in the base. The constructor's connection calls it virtually, so a sub-class
// override receives the rows.
void ResultTableView::onRowSelected(QModelIndex) {}

void ResultTableView::enableFilter(bool bEnable)
{
    QTableWidget* filter = itsForm->tWdgFilter;
    filter->setRowHidden(0, !bEnable);
    if (bEnable && getModel())
        copyColumnWidths();
    if (getModel())
        adjustFilterTable();
}

void ResultTableView::sortColumn(int iColumn, Qt::SortOrder order)
{
    // Cleared before the rows move, so no selection made under the old order survives the sort.
    clearSelection();
    itsForm->tVResults->sortByColumn(iColumn, order);
}

void ResultTableView::refresh()
{
    itsForm->tVResults->viewport()->update();
    // The mode is set again to make the header measure its columns anew. Widths that settle later
    // still arrive through sectionResized.
    itsForm->tVResults->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    copyColumnWidths();
}

void ResultTableView::onVerticalRange(int min, int max)
{
    // An empty range means all rows fit: 0 to 0 hides the bar, 0 to 120 shows it.
    itsForm->verticalScrollBar->setVisible(min != max);
    itsForm->verticalScrollBar->setRange(min, max);
}

void ResultTableView::onUnitChange() {}

void ResultTableView::copyColumnWidths()
{
    QTableWidget* filter = itsForm->tWdgFilter;
    // Either table may have more columns; with 5 titles and 8 model columns, only columns 0 to 4
    // are copied.
    const int columns = qMin(filter->columnCount(), columnCount());
    for (int i = 0; i < columns; ++i)
        filter->setColumnWidth(i, itsForm->tVResults->columnWidth(i));
}

void ResultTableView::adjustFilterTable()
{
    // Sizes come from the header's hint and the row's height, so nothing waits for pending events; the page's
    // layout then puts the body just below the header table.
    QTableWidget* filter = itsForm->tWdgFilter;
    const int headerHeight = filter->horizontalHeader()->isHidden() ? 0
                                                                    : filter->horizontalHeader()->sizeHint().height();
    const int height = headerHeight + (filter->isRowHidden(0) ? 0 : filter->rowHeight(0));
    // A title height of 24 and a filter row of 30 give 54; 40 and 50 would give 90 and are held at
    // 84. With the row hidden only the title height counts.
    filter->setMaximumHeight(qMin(height, kFilterTableMaximumHeight));
}

void ResultTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        itsForm->retranslateUi(this);
        if (QAbstractItemModel* model = getModel()) {
            QTableWidget* filter = itsForm->tWdgFilter;
            const int n = model->columnCount();
            itsForm->tVResults->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            // Columns are only added here, so titles already present keep their items and just get
            // new text.
            if (filter->columnCount() < n)
                filter->setColumnCount(n);
            for (int i = 0; i < n; ++i) {
                const QString text = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                if (QTableWidgetItem* item = filter->horizontalHeaderItem(i))
                    item->setText(text);
                else
                    filter->setHorizontalHeaderItem(i, new QTableWidgetItem(text));
                filter->setColumnWidth(i, itsForm->tVResults->columnWidth(i));
            }
            adjustFilterTable();
        }
    }
    QWidget::changeEvent(event);
}

#include "moc_ResultTableView.cpp"
