/*
 * Fills the shared pages with the result tree. buildPages has to run first, since it makes the
 * filter row and the page the tree is created on; finishPages then puts the tree under that row,
 * and showResultPage comes last, when the named objects exist.
 */
#include "resultwindows/ResultTreeViewForm.h"

#include "controllerstree/RightClickTreeView.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>

void ResultTreeViewForm::setupUi(QWidget* view)
{
    buildPages(view, "ResultTreeView", 400, 650);
    // The tree's filter row stretches across and keeps its rows and sections a little larger.
    tWdgFilter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Replaces the minimum of 24 that buildPages has set.
    tWdgFilter->horizontalHeader()->setMinimumSectionSize(25);
    tWdgFilter->verticalHeader()->setDefaultSectionSize(20);

    tVResults = new RightClickTreeView(pageResult);
    tVResults->setObjectName(QStringLiteral("tVResults"));
    tVResults->setFrameShape(QFrame::NoFrame);
    tVResults->setMidLineWidth(1);
    // The tree hides its own vertical bar because finishPages places one beside the filter row and
    // the body.
    tVResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tVResults->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tVResults->setProperty("showDropIndicator", QVariant(false));
    tVResults->setAlternatingRowColors(true);
    tVResults->setTextElideMode(Qt::ElideNone);
    tVResults->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A negative delay keeps branches from opening by themselves during a drag.
    tVResults->setAutoExpandDelay(-1);
    tVResults->setIndentation(20);
    tVResults->setRootIsDecorated(true);
    tVResults->setUniformRowHeights(false);
    tVResults->setAllColumnsShowFocus(false);
    tVResults->header()->setVisible(false);
    tVResults->header()->setCascadingSectionResizes(true);
    tVResults->header()->setStretchLastSection(false);
    finishPages(tVResults);
    retranslateUi(view);
    showResultPage(view);
}

void ResultTreeViewForm::retranslateUi(QWidget* view)
{
    retranslatePages(view, "ResultTreeView");
}
