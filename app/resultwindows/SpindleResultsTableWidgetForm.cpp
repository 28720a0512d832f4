/*
 * Builds a single read-only table inside the given widget and fills in its texts. setupUi creates
 * the columns with empty header items, then calls retranslateUi, which looks up one text per
 * column index. After a language change retranslateUi can run again alone, but it must not run
 * before setupUi, since it uses the table created there.
 */
#include "resultwindows/SpindleResultsTableWidgetForm.h"

#include "resultwindows/SpindleResultsColumns.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QSizePolicy>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QString spindleResultsTableFormText(const char* key)
{
    return QCoreApplication::translate("SpindleResultsTableWidget", key);
}

} // namespace

void SpindleResultsTableWidgetForm::setupUi(QWidget* widget)
{
    // A name the owner has already given is kept.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("SpindleResultsTableWidget"));
    widget->resize(400, 300);

    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    tWdgSpindles = new QTableWidget(widget);
    tWdgSpindles->setObjectName(QStringLiteral("tWdgSpindles"));
    tWdgSpindles->setColumnCount(SpindleResultsColumns::ColumnCount);
    tWdgSpindles->setRowCount(0);
    // retranslateUi writes into these items and skips a column that has none, so they have to
    // exist before it runs; the column count in turn has to be set before them.
    for (int column = 0; column < SpindleResultsColumns::ColumnCount; ++column)
        tWdgSpindles->setHorizontalHeaderItem(column, new QTableWidgetItem);
    tWdgSpindles->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred));
    QFont font = tWdgSpindles->font();
    font.setPointSize(9);
    tWdgSpindles->setFont(font);
    tWdgSpindles->setFrameShape(QFrame::NoFrame);
    // Cell texts are derived from stored values, so an edit in place would change the text alone.
    tWdgSpindles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tWdgSpindles->setTabKeyNavigation(false);
    tWdgSpindles->setProperty("showDropIndicator", false);
    tWdgSpindles->setDragDropOverwriteMode(false);
    tWdgSpindles->setAlternatingRowColors(true);
    tWdgSpindles->setSelectionMode(QAbstractItemView::NoSelection);
    tWdgSpindles->setSelectionBehavior(QAbstractItemView::SelectRows);
    tWdgSpindles->setTextElideMode(Qt::ElideMiddle);
    tWdgSpindles->setShowGrid(true);
    tWdgSpindles->setGridStyle(Qt::SolidLine);
    tWdgSpindles->setSortingEnabled(true);
    tWdgSpindles->horizontalHeader()->setVisible(true);
    tWdgSpindles->verticalHeader()->setVisible(false);
    // The style's minimum would round the default up.
    tWdgSpindles->verticalHeader()->setMinimumSectionSize(20);
    tWdgSpindles->verticalHeader()->setDefaultSectionSize(20);
    verticalLayout->addWidget(tWdgSpindles);

    retranslateUi(widget);
}

void SpindleResultsTableWidgetForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(spindleResultsTableFormText("Form"));
    for (int column = 0; column < SpindleResultsColumns::ColumnCount; ++column)
        if (QTableWidgetItem* header = tWdgSpindles->horizontalHeaderItem(column))
            header->setText(spindleResultsTableFormText(SpindleResultsColumns::headerKey(column)));
    // The value goes through the translation like a title: without an entry for it, the property
    // is blackHeader itself.
    tWdgSpindles->setProperty("tWdgType", spindleResultsTableFormText("blackHeader"));
}
