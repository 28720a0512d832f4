/*
 * Builds the panel's widgets in one pass: the central stack with its two pages first, then the
 * dock with its nested grids, and last the titles, the starting page and the by-name connections.
 * The widgets hang in Qt's parent tree, and the public pointers only refer to them. setupUi must
 * run before retranslateUi, which uses the dock, and a second run would build a second set.
 */
#include "resultwindows/CurveResultPanelForm.h"

#include "resultwindows/FilteredAPResultsTable.h"
#include "resultwindows/ResultTreeView.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QGridLayout>
#include <QMainWindow>
#include <QMetaObject>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

template <class W>
W* named(W* object, const char* name)
{
    // Handing the same pointer back lets creation, naming and assignment stand in one expression.
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

void CurveResultPanelForm::setupUi(QMainWindow* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("CurveResultPanel"));
    panel->resize(1029, 856);

    centerWdg = named(new QWidget(panel), "centerWdg");
    centerWdg->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    verticalLayout_3 = named(new QVBoxLayout(centerWdg), "verticalLayout_3");
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    stackedWidget = named(new QStackedWidget(centerWdg), "stackedWidget");
    stackedWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Created without a parent, since addWidget gives it to the stack. The order of the two
    // addWidget calls sets the page indexes, so it must match the Page enum.
    apResultTable = named(new FilteredAPResultsTable(), "apResultTable");
    stackedWidget->addWidget(apResultTable);
    profileViewTree = named(new ResultTreeView(), "profileViewTree");
    stackedWidget->addWidget(profileViewTree);
    verticalLayout_3->addWidget(stackedWidget);
    panel->setCentralWidget(centerWdg);

    dWdgCurve = named(new QDockWidget(panel), "dWdgCurve");
    dWdgCurve->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    dWdgCurve->setMinimumSize(69, 100);
    dWdgCurve->setFeatures(QDockWidget::DockWidgetFloatable);
    dWdgCurve->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    dWdgCurveContents = named(new QWidget(), "dWdgCurveContents");
    dWdgCurveContents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    gridLayout = named(new QGridLayout(dWdgCurveContents), "gridLayout");
    gridLayout->setSpacing(7);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout_0 = named(new QGridLayout(), "gridLayout_0");
    // The inner grid has no parent until this call makes it a child of the outer one.
    gridLayout->addLayout(gridLayout_0, 0, 0, 1, 1);
    dWdgCurve->setWidget(dWdgCurveContents);
    panel->addDockWidget(Qt::BottomDockWidgetArea, dWdgCurve);

    retranslateUi(panel);
    stackedWidget->setCurrentIndex(PageAssemblyProcess);
    // Finds children by object name, so it has to follow the naming of all widgets.
    QMetaObject::connectSlotsByName(panel);
}

void CurveResultPanelForm::retranslateUi(QMainWindow* panel)
{
    panel->setWindowTitle(QCoreApplication::translate("CurveResultPanel", "MainWindow"));
    dWdgCurve->setWindowTitle(QCoreApplication::translate("CurveResultPanel", "DCT_MOT_CURVE"));
}
