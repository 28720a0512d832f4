/*
 * Lays out a loading page and a result page in one stack, in two steps that leave room for a body
 * chosen by the caller. buildPages makes both pages and the filter row, the caller creates its
 * item view on pageResult, and finishPages adds that view and closes the layouts. Texts and the
 * page shown are set afterwards, as they work on the objects built before.
 */
#include "resultwindows/ResultViewPagesForm.h"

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

// Gives the widget or layout back with its own type, so that creating, naming and storing it fit
// in one statement.
template <class W>
W* pagesFormNamed(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Takes up spare height only. The layout it is added to becomes its owner.
QSpacerItem* pagesFormSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

void ResultViewPagesForm::buildPages(QWidget* view, const char* viewName, int width, int height)
{
    // A name the view already has is kept, so style rules or lookups that rely on it still match.
    if (view->objectName().isEmpty())
        view->setObjectName(QString::fromLatin1(viewName));
    view->resize(width, height);

    verticalLayout = pagesFormNamed(new QVBoxLayout(view), "verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    stackedWidget = pagesFormNamed(new QStackedWidget(view), "stackedWidget");

    // The loading page: the message above a busy bar, centred between two spacers.
    pageWait = pagesFormNamed(new QWidget, "pageWait");
    gridLayout = pagesFormNamed(new QGridLayout(pageWait), "gridLayout");
    gridLayout->addItem(pagesFormSpacer(), 0, 0, 1, 1);
    lblMSG = pagesFormNamed(new QLabel(pageWait), "lblMSG");
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(75);
    lblMSG->setFont(font);
    lblMSG->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(lblMSG, 1, 0, 1, 1);
    progressBar = pagesFormNamed(new QProgressBar(pageWait), "progressBar");
    progressBar->setMaximumSize(200, 16777215);
    // With minimum and maximum both 0, Qt draws a moving busy bar instead of a share done.
    progressBar->setMinimum(0);
    progressBar->setMaximum(0);
    progressBar->setValue(-1);
    progressBar->setTextVisible(false);
    gridLayout->addWidget(progressBar, 2, 0, 1, 1);
    gridLayout->addItem(pagesFormSpacer(), 3, 0, 1, 1);
    // Added first, this page gets index 0 and the result page index 1. showResultPage selects by
    // number, so this order has to agree with PageResult.
    stackedWidget->addWidget(pageWait);

    // The result page: the filter row above the body, the scroll bar at the right of both.
    pageResult = pagesFormNamed(new QWidget, "pageResult");
    horizontalLayout = pagesFormNamed(new QHBoxLayout(pageResult), "horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // This layout has no parent until finishPages adds it to horizontalLayout, so each buildPages
    // needs its finishPages.
    vLay = pagesFormNamed(new QVBoxLayout, "vLay");
    vLay->setSpacing(0);

    tWdgFilter = pagesFormNamed(new QTableWidget(pageResult), "tWdgFilter");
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
}

// The body lands below the filter row because that row was added to vLay earlier. The scroll bar
// comes after vLay in the horizontal layout, and so spans the height of both.
void ResultViewPagesForm::finishPages(QAbstractItemView* body)
{
    vLay->addWidget(body);
    horizontalLayout->addLayout(vLay);

    verticalScrollBar = pagesFormNamed(new QScrollBar(pageResult), "verticalScrollBar");
    verticalScrollBar->setOrientation(Qt::Vertical);
    verticalScrollBar->setSingleStep(20);
    verticalScrollBar->setPageStep(20);
    horizontalLayout->addWidget(verticalScrollBar);
    stackedWidget->addWidget(pageResult);

    verticalLayout->addWidget(stackedWidget);
}

void ResultViewPagesForm::showResultPage(QWidget* view)
{
    // connectSlotsByName matches slots called on_name_signal with child objects by their object
    // names, so it has to follow the naming of all children. A second call would connect the same
    // slots twice.
    stackedWidget->setCurrentIndex(PageResult);
    QMetaObject::connectSlotsByName(view);
}

// Creates nothing, so it can run again after a change of language, but only once buildPages has
// made the objects it touches.
void ResultViewPagesForm::retranslatePages(QWidget* view, const char* context)
{
    view->setWindowTitle(QCoreApplication::translate(context, "Form"));
    // Style properties name style sheet rules: never translated.
    stackedWidget->setProperty("wdgType", QVariant(QStringLiteral("wdgInfoContainer")));
    pageWait->setProperty("wdgType", QVariant(QStringLiteral("wdgInfoContainer")));
    lblMSG->setText(QCoreApplication::translate(context, "DCT_MOT_LOADING"));
    lblMSG->setProperty("lblType", QVariant(QStringLiteral("wheelInfo")));
    tWdgFilter->setProperty("tWdgType", QVariant(QStringLiteral("blackHeader")));
}
