/*
 * Builds the body table between two shared steps: buildPages has to come first because the table's
 * parent is the result page it makes, and finishPages then takes the finished table. The texts and
 * the choice of page follow once the widgets exist.
 */
#include "resultwindows/ResultTableViewForm.h"

#include "resultwindows/TableRowSelection.h"

#include <QAbstractItemView>
#include <QHeaderView>

void ResultTableViewForm::setupUi(QWidget* view)
{
    buildPages(view, "ResultTableView", 461, 201);

    tVResults = new TableRowSelection(pageResult);
    tVResults->setObjectName(QStringLiteral("tVResults"));
    tVResults->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tVResults->setFrameShape(QFrame::NoFrame);
    // The body's bar is never drawn, yet it still holds the range and value that the view's
    // separate bar follows and sets.
    tVResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tVResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tVResults->setEditTriggers(QAbstractItemView::SelectedClicked);
    tVResults->setTabKeyNavigation(false);
    tVResults->setProperty("showDropIndicator", QVariant(false));
    tVResults->setDragDropOverwriteMode(false);
    tVResults->setAlternatingRowColors(true);
    tVResults->setSelectionMode(QAbstractItemView::SingleSelection);
    tVResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    tVResults->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Scrolling by pixel makes the bar's value a pixel offset, which the view passes on to the
    // header table.
    tVResults->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tVResults->setSortingEnabled(true);
    // Hidden, but still used to measure the column widths; the visible titles belong to the header
    // table.
    tVResults->horizontalHeader()->setVisible(false);
    tVResults->horizontalHeader()->setCascadingSectionResizes(true);
    tVResults->horizontalHeader()->setMinimumSectionSize(24);
    tVResults->horizontalHeader()->setStretchLastSection(false);
    tVResults->verticalHeader()->setVisible(false);
    tVResults->verticalHeader()->setCascadingSectionResizes(true);
    finishPages(tVResults);
    retranslateUi(view);
    showResultPage(view);
}

void ResultTableViewForm::retranslateUi(QWidget* view)
{
    retranslatePages(view, "ResultTableView");
}
