#include "resultwindows/ResultTableViewForm.h"

#include "resultwindows/TableRowSelection.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

template <class W>
W* tableFormNamed(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QSpacerItem* tableFormSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

void ResultTableViewForm::setupUi(QWidget* view)
{
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("ResultTableView"));
    view->resize(461, 201);

    verticalLayout = tableFormNamed(new QVBoxLayout(view), "verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    stackedWidget = tableFormNamed(new QStackedWidget(view), "stackedWidget");

    // The loading page: the message above a busy bar, centred between two spacers.
    pageWait = tableFormNamed(new QWidget, "pageWait");
    gridLayout = tableFormNamed(new QGridLayout(pageWait), "gridLayout");
    gridLayout->addItem(tableFormSpacer(), 0, 0, 1, 1);
    lblMSG = tableFormNamed(new QLabel(pageWait), "lblMSG");
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(75);
    lblMSG->setFont(font);
    lblMSG->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(lblMSG, 1, 0, 1, 1);
    progressBar = tableFormNamed(new QProgressBar(pageWait), "progressBar");
    progressBar->setMaximumSize(200, 16777215);
    progressBar->setMinimum(0);
    progressBar->setMaximum(0);
    progressBar->setValue(-1);
    progressBar->setTextVisible(false);
    gridLayout->addWidget(progressBar, 2, 0, 1, 1);
    gridLayout->addItem(tableFormSpacer(), 3, 0, 1, 1);
    stackedWidget->addWidget(pageWait);

    // The result page: the header and filter row above the body, the scroll bar at the right of both.
    pageResult = tableFormNamed(new QWidget, "pageResult");
    horizontalLayout = tableFormNamed(new QHBoxLayout(pageResult), "horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    vLay = tableFormNamed(new QVBoxLayout, "vLay");
    vLay->setSpacing(0);

    tWdgFilter = tableFormNamed(new QTableWidget(pageResult), "tWdgFilter");
    tWdgFilter->setRowCount(1);
    tWdgFilter->setColumnCount(0);
    tWdgFilter->setMaximumSize(16777215, 84);
    tWdgFilter->setFrameShape(QFrame::NoFrame);
    tWdgFilter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tWdgFilter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tWdgFilter->setAutoScroll(false);
    tWdgFilter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tWdgFilter->setTabKeyNavigation(false);
    tWdgFilter->setProperty("showDropIndicator", QVariant(false));
    tWdgFilter->setDragDropOverwriteMode(false);
    tWdgFilter->setSelectionMode(QAbstractItemView::NoSelection);
    tWdgFilter->setSelectionBehavior(QAbstractItemView::SelectRows);
    tWdgFilter->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tWdgFilter->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tWdgFilter->setSortingEnabled(false);
    tWdgFilter->horizontalHeader()->setMinimumSectionSize(24);
    tWdgFilter->verticalHeader()->setVisible(false);
    tWdgFilter->verticalHeader()->setCascadingSectionResizes(true);
    vLay->addWidget(tWdgFilter);

    tVResults = tableFormNamed(new TableRowSelection(pageResult), "tVResults");
    tVResults->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tVResults->setFrameShape(QFrame::NoFrame);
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
    tVResults->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tVResults->setSortingEnabled(true);
    tVResults->horizontalHeader()->setVisible(false);
    tVResults->horizontalHeader()->setCascadingSectionResizes(true);
    tVResults->horizontalHeader()->setMinimumSectionSize(24);
    tVResults->horizontalHeader()->setStretchLastSection(false);
    tVResults->verticalHeader()->setVisible(false);
    tVResults->verticalHeader()->setCascadingSectionResizes(true);
    vLay->addWidget(tVResults);
    horizontalLayout->addLayout(vLay);

    verticalScrollBar = tableFormNamed(new QScrollBar(pageResult), "verticalScrollBar");
    verticalScrollBar->setOrientation(Qt::Vertical);
    verticalScrollBar->setSingleStep(20);
    verticalScrollBar->setPageStep(20);
    horizontalLayout->addWidget(verticalScrollBar);
    stackedWidget->addWidget(pageResult);

    verticalLayout->addWidget(stackedWidget);
    retranslateUi(view);
    stackedWidget->setCurrentIndex(PageResult);
    QMetaObject::connectSlotsByName(view);
}

void ResultTableViewForm::retranslateUi(QWidget* view)
{
    view->setWindowTitle(QCoreApplication::translate("ResultTableView", "Form"));
    stackedWidget->setProperty("wdgType",
                               QVariant(QCoreApplication::translate("ResultTableView", "wdgInfoContainer")));
    pageWait->setProperty("wdgType", QVariant(QCoreApplication::translate("ResultTableView", "wdgInfoContainer")));
    lblMSG->setText(QCoreApplication::translate("ResultTableView", "DCT_MOT_LOADING"));
    lblMSG->setProperty("lblType", QVariant(QCoreApplication::translate("ResultTableView", "wheelInfo")));
    tWdgFilter->setProperty("tWdgType", QVariant(QCoreApplication::translate("ResultTableView", "blackHeader")));
}
