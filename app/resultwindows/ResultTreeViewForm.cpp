#include "resultwindows/ResultTreeViewForm.h"

#include "controllerstree/RightClickTreeView.h"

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
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QSpacerItem* pageSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

void ResultTreeViewForm::setupUi(QWidget* view)
{
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("ResultTreeView"));
    view->resize(400, 650);

    verticalLayout = named(new QVBoxLayout(view), "verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    stackedWidget = named(new QStackedWidget(view), "stackedWidget");

    // The loading page: the message above a busy bar, centred between two spacers.
    pageWait = named(new QWidget, "pageWait");
    gridLayout = named(new QGridLayout(pageWait), "gridLayout");
    gridLayout->addItem(pageSpacer(), 0, 0, 1, 1);
    lblMSG = named(new QLabel(pageWait), "lblMSG");
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(75);
    lblMSG->setFont(font);
    lblMSG->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(lblMSG, 1, 0, 1, 1);
    progressBar = named(new QProgressBar(pageWait), "progressBar");
    progressBar->setMaximumSize(200, 16777215);
    progressBar->setMinimum(0);
    progressBar->setMaximum(0);
    progressBar->setValue(-1);
    progressBar->setTextVisible(false);
    gridLayout->addWidget(progressBar, 2, 0, 1, 1);
    gridLayout->addItem(pageSpacer(), 3, 0, 1, 1);
    stackedWidget->addWidget(pageWait);

    // The result page: the filter row above the tree, the scroll bar at the right of both.
    pageResult = named(new QWidget, "pageResult");
    horizontalLayout = named(new QHBoxLayout(pageResult), "horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    vLay = named(new QVBoxLayout, "vLay");
    vLay->setSpacing(0);

    tWdgFilter = named(new QTableWidget(pageResult), "tWdgFilter");
    tWdgFilter->setRowCount(1);
    tWdgFilter->setColumnCount(0);
    tWdgFilter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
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
    tWdgFilter->horizontalHeader()->setMinimumSectionSize(25);
    tWdgFilter->verticalHeader()->setVisible(false);
    tWdgFilter->verticalHeader()->setCascadingSectionResizes(true);
    tWdgFilter->verticalHeader()->setDefaultSectionSize(20);
    vLay->addWidget(tWdgFilter);

    tVResults = named(new RightClickTreeView(pageResult), "tVResults");
    tVResults->setFrameShape(QFrame::NoFrame);
    tVResults->setMidLineWidth(1);
    tVResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tVResults->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tVResults->setProperty("showDropIndicator", QVariant(false));
    tVResults->setAlternatingRowColors(true);
    tVResults->setTextElideMode(Qt::ElideNone);
    tVResults->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tVResults->setAutoExpandDelay(-1);
    tVResults->setIndentation(20);
    tVResults->setRootIsDecorated(true);
    tVResults->setUniformRowHeights(false);
    tVResults->setAllColumnsShowFocus(false);
    tVResults->header()->setVisible(false);
    tVResults->header()->setCascadingSectionResizes(true);
    tVResults->header()->setStretchLastSection(false);
    vLay->addWidget(tVResults);
    horizontalLayout->addLayout(vLay);

    verticalScrollBar = named(new QScrollBar(pageResult), "verticalScrollBar");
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

void ResultTreeViewForm::retranslateUi(QWidget* view)
{
    view->setWindowTitle(QCoreApplication::translate("ResultTreeView", "Form"));
    stackedWidget->setProperty("wdgType", QVariant(QStringLiteral("wdgInfoContainer")));
    pageWait->setProperty("wdgType", QVariant(QStringLiteral("wdgInfoContainer")));
    lblMSG->setText(QCoreApplication::translate("ResultTreeView", "DCT_MOT_LOADING"));
    lblMSG->setProperty("lblType", QVariant(QStringLiteral("wheelInfo")));
    tWdgFilter->setProperty("tWdgType", QVariant(QStringLiteral("blackHeader")));
}
