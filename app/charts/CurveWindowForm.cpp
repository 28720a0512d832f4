/*
 * Builds the curve window's widgets, actions and toolbars with plain Qt calls and keeps a pointer
 * to each in the form's public members. setupUi works from the window inwards: actions first, then
 * the central area, then the toolbars that show the actions. It ends by calling retranslateUi,
 * which dereferences those members and so can be called alone only after setupUi. Qt's parent tree
 * owns every object, so the members are plain pointers that dangle once the window is destroyed.
 */
#include "charts/CurveWindowForm.h"

#include "charts/ChartViewer.h"
#include "widgets/SharedIcons.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSizePolicy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Returns the pointer with its own type, so that an object is created, named and stored in one
// expression.
template <class W>
W* named(W* object, const char* name)
{
    // Style sheets, findChild and QMainWindow's saveState/restoreState find objects by these
    // names, so renaming one can break them without a compile error.
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QAction* action(QMainWindow* window, const char* name, const char* icon, bool checkable)
{
    // The window is the parent and deletes the action. Its text stays empty until retranslateUi
    // sets it.
    auto* a = named(new QAction(window), name);
    if (checkable)
        a->setCheckable(true);
    a->setIcon(SharedIcons::icon(QString::fromLatin1(icon)));
    return a;
}

// Preferred horizontally, Minimum vertically, with the widget's own height-for-width flag.
void preferredMinimum(QWidget* widget)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // setSizePolicy replaces the whole policy and a new one has this flag off, so a widget that
    // had it would lose it without this copy.
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
}

} // namespace

// Meant for one call per form: a second would overwrite the member pointers and add another pair
// of toolbars.
void CurveWindowForm::setupUi(QMainWindow* curveWindow)
{
    // A name the caller has already given is kept.
    if (curveWindow->objectName().isEmpty())
        curveWindow->setObjectName(QStringLiteral("CurveWindow"));
    curveWindow->setEnabled(true);
    curveWindow->resize(869, 355);
    curveWindow->setTabShape(QTabWidget::Triangular);

    actionPreview = action(curveWindow, "actionPreview", ":/img/icones/previewCurve.png", false);
    actionPrintCurve = action(curveWindow, "actionPrintCurve", ":/img/icones/printCurve.png", false);
    actionZoom = action(curveWindow, "actionZoom", ":/img/icones/backToDefaultScale.png", true);
    actionCurveSlope = action(curveWindow, "actionCurveSlope", ":/img/icones/curveSlope.png", true);
    actionClear = action(curveWindow, "actionClear", ":/img/icones/controlChart.png", false);
    actionClear->setCheckable(false);
    actionClear->setChecked(false);
    actionZoomRAZ = action(curveWindow, "actionZoomRAZ", ":/img/icones/curvesUnZoom.png", false);
    actionExportToCSV = action(curveWindow, "actionExportToCSV", ":/img/icones/exportCurveToCSV.png", false);
    actionPointInfo = action(curveWindow, "actionPointInfo", ":/img/icones/pointInfo.png", true);

    curvecentralwidget = named(new QWidget(curveWindow), "curvecentralwidget");
    gridLayout_3 = named(new QGridLayout(curvecentralwidget), "gridLayout_3");
    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    horizontalLayout->setSpacing(1);
    // 0 removes the left and right margins; -1 leaves top and bottom unset, at Qt's default.
    horizontalLayout->setContentsMargins(0, -1, 0, -1);
    lblSpindle = named(new QLabel(curvecentralwidget), "lblSpindle");
    horizontalLayout->addWidget(lblSpindle);
    lEdtSpindle = named(new QLineEdit(curvecentralwidget), "lEdtSpindle");
    lEdtSpindle->setEnabled(false);
    lEdtSpindle->setReadOnly(true);
    horizontalLayout->addWidget(lEdtSpindle);
    gridLayout_3->addLayout(horizontalLayout, 0, 0, 1, 1);

    splitter = named(new QSplitter(curvecentralwidget), "splitter");
    QSizePolicy splitterPolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    splitterPolicy.setHeightForWidth(splitter->sizePolicy().hasHeightForWidth());
    splitter->setSizePolicy(splitterPolicy);
    splitter->setOrientation(Qt::Horizontal);
    stckWdg = named(new QStackedWidget(splitter), "stckWdg");
    preferredMinimum(stckWdg);
    // Made without a parent: addWidget below hands the page to the stack, which then owns it.
    pageCurve = named(new QWidget(), "pageCurve");
    preferredMinimum(pageCurve);
    gridLayout_5 = named(new QGridLayout(pageCurve), "gridLayout_5");
    gridLayout_5->setSpacing(0);
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    chartViewer = named(new ChartViewer(pageCurve), "chartViewer");
    preferredMinimum(chartViewer);
    gridLayout_5->addWidget(chartViewer, 0, 0, 1, 1);
    // The order of the addWidget calls fixes the page indexes: the chart is 0, the error label 1.
    stckWdg->addWidget(pageCurve);
    pageError = named(new QWidget(), "pageError");
    gridLayout_4 = named(new QGridLayout(pageError), "gridLayout_4");
    lblError = named(new QLabel(pageError), "lblError");
    gridLayout_4->addWidget(lblError, 0, 0, 1, 1);
    stckWdg->addWidget(pageError);
    // Already a child of the splitter, so this only sets its place: the stack comes first,
    // wdgSlope second.
    splitter->addWidget(stckWdg);
    wdgSlope = named(new QWidget(splitter), "wdgSlope");
    wdgSlope->setEnabled(true);
    preferredMinimum(wdgSlope);
    // Only the width is capped, at 300 pixels; the height is Qt's own maximum for a widget.
    wdgSlope->setMaximumSize(QSize(300, 16777215));
    gridLayout_2 = named(new QGridLayout(wdgSlope), "gridLayout_2");
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    gridLayout = named(new QGridLayout(), "gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setSizeConstraint(QLayout::SetNoConstraint);
    gridLayout_2->addLayout(gridLayout, 0, 0, 1, 1);
    splitter->addWidget(wdgSlope);
    gridLayout_3->addWidget(splitter, 1, 0, 1, 1);

    curveWindow->setCentralWidget(curvecentralwidget);
    curvetoolBar = named(new QToolBar(curveWindow), "curvetoolBar");
    curvetoolBar->setIconSize(QSize(20, 20));
    curveWindow->addToolBar(Qt::TopToolBarArea, curvetoolBar);
    NbCurvesToolbar = named(new QToolBar(curveWindow), "NbCurvesToolbar");
    // The user can still move it between toolbar areas but cannot detach it as a window.
    NbCurvesToolbar->setFloatable(false);
    curveWindow->addToolBar(Qt::TopToolBarArea, NbCurvesToolbar);

    // Buttons appear in the order added here, not in the order the actions were created.
    curvetoolBar->addAction(actionExportToCSV);
    curvetoolBar->addAction(actionPreview);
    curvetoolBar->addAction(actionPrintCurve);
    curvetoolBar->addAction(actionZoomRAZ);
    curvetoolBar->addAction(actionZoom);
    curvetoolBar->addAction(actionPointInfo);
    curvetoolBar->addAction(actionCurveSlope);
    curvetoolBar->addAction(actionClear);

    // Has to follow the creation of every action, label and toolbar it writes to.
    retranslateUi(curveWindow);
    stckWdg->setCurrentIndex(0);
}

void CurveWindowForm::retranslateUi(QMainWindow* curveWindow)
{
    // translate returns the key itself when no translation is found, so a missing entry shows as,
    // say, DCT_MOT_ZOOM.
    const auto t = [](const char* key) { return QCoreApplication::translate("CurveWindow", key); };
    curveWindow->setWindowTitle(t("MainWindow"));
    // Once set explicitly, a tooltip no longer follows the action's text, so both are renewed
    // together on each language change.
    const auto texts = [](QAction* a, const QString& text) {
        a->setText(text);
        a->setToolTip(text);
    };
    texts(actionPreview, t("DCT_MOT_PREVIEW"));
    // The icon text, too, stops following the text once set, so it needs its own update here.
    actionPreview->setIconText(t("DCT_MOT_PREVIEW"));
    texts(actionPrintCurve, t("DCT_MOT_PRINT_CURVE"));
    texts(actionZoom, t("DCT_MOT_ZOOM"));
    texts(actionCurveSlope, t("DCT_MOT_SLOPE_CALCULATOR"));
    texts(actionClear, t("DCT_MOT_CLEAR"));
    texts(actionZoomRAZ, t("DCT_MOT_ZOOM_RAZ"));
    texts(actionExportToCSV, t("DCT_MOT_CSV_EXPORT"));
    texts(actionPointInfo, t("DCT_MOT_POSITION"));
    lblSpindle->setText(t("DCT_MOT_TOOL"));
    lblError->setText(t("DCT_MOT_CURVE_BUFFER_EMPTY"));
    curvetoolBar->setWindowTitle(t("toolBar"));
    NbCurvesToolbar->setWindowTitle(t("toolBar"));
}
