/*
 * Builds the details dock from the inside out and then sets its texts. Two halves sit in a
 * horizontal splitter: on one side the spindle table above a scroll area with the spindle and PSet
 * panels, on the other a stack with the curve page and the "not available" page. The widgets are
 * kept in public pointers that the results panel uses to fill, show and hide them. setupUi has to
 * run before retranslateUi, which dereferences several of these pointers and is also called at the
 * end of setupUi.
 */
#include "resultwindows/ResultsPanelDetailsForm.h"

#include "charts/ChartViewer.h"
#include "resultwindows/PsetPanel.h"
#include "resultwindows/SpindlePanel.h"
#include "resultwindows/SpindleResultsTableWidget.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QSizePolicy>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QString resultsPanelDetailsFormText(const char* key)
{
    return QCoreApplication::translate("ResultsPanel", key);
}

// Creating the layout with the widget as its parent also installs it on that widget, so the caller
// only adds children. Spacing and margins are 0, which lets the children fill the widget to its
// edge; the widget must not have a layout yet.
QVBoxLayout* resultsPanelTightColumn(QWidget* widget, const char* name)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// Must run once per form object: each call creates a new set of widgets and overwrites the
// pointers. The form itself deletes nothing; the widgets belong to their Qt parents and in the end
// to the panel.
void ResultsPanelDetailsForm::setupUi(QMainWindow* panel)
{
    dckWdgSpindlesResults = new QDockWidget(panel);
    dckWdgSpindlesResults->setObjectName(QStringLiteral("dckWdgSpindlesResults"));
    dckWdgSpindlesResults->setMinimumSize(584, 234);
    // The closable feature is left out, so the dock has no close button and is hidden or shown
    // from code.
    dckWdgSpindlesResults->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Left and right are excluded when the user drags the dock, which keeps its wide two-part
    // layout at the top or bottom.
    dckWdgSpindlesResults->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    // Created without a parent; setWidget at the end of setupUi hands it to the dock.
    dckWdgContentsSpindlesResults = new QWidget();
    dckWdgContentsSpindlesResults->setObjectName(QStringLiteral("dckWdgContentsSpindlesResults"));
    horizontalLayout = new QHBoxLayout(dckWdgContentsSpindlesResults);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // The order of the addWidget calls below sets the sides: first the container with the table
    // and panels, then the curve stack.
    splitter = new QSplitter(Qt::Horizontal, dckWdgContentsSpindlesResults);
    splitter->setObjectName(QStringLiteral("splitter"));

    wdgContainer = new QWidget(splitter);
    wdgContainer->setObjectName(QStringLiteral("wdgContainer"));
    verticalLayout = resultsPanelTightColumn(wdgContainer, "verticalLayout");
    tWdgSpindles = new SpindleResultsTableWidget(wdgContainer);
    tWdgSpindles->setObjectName(QStringLiteral("tWdgSpindles"));
    verticalLayout->addWidget(tWdgSpindles);
    // Only the two panels scroll. The table is placed directly in the outer column, above this
    // area.
    scrollArea = new QScrollArea(wdgContainer);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the content widget follow the size of the scroll area. Without it the content would
    // keep its own size, such as the small geometry set below, however large the dock becomes.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 112, 201);
    verticalLayout_6 = resultsPanelTightColumn(scrollAreaWidgetContents, "verticalLayout_6");
    widgSpindelPanel = new SpindlePanel(scrollAreaWidgetContents);
    widgSpindelPanel->setObjectName(QStringLiteral("widgSpindelPanel"));
    // Preferred here against Expanding for the PSet panel below: spare height goes to the PSet
    // panel, while the spindle panel stays near its size hint.
    widgSpindelPanel->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred));
    verticalLayout_6->addWidget(widgSpindelPanel);
    wdgPsetPanel = new PsetPanel(scrollAreaWidgetContents);
    wdgPsetPanel->setObjectName(QStringLiteral("wdgPsetPanel"));
    wdgPsetPanel->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    verticalLayout_6->addWidget(wdgPsetPanel);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);
    splitter->addWidget(wdgContainer);

    // Pages are numbered in the order they are added: 0 is the curve, 1 the "not available" text.
    // The call to setCurrentIndex(0) at the end relies on this.
    stckWdgCurve = new QStackedWidget(splitter);
    stckWdgCurve->setObjectName(QStringLiteral("stckWdgCurve"));
    pageCurve = new QWidget();
    pageCurve->setObjectName(QStringLiteral("pageCurve"));
    curveLayout = resultsPanelTightColumn(pageCurve, "curveLayout");
    lblCurvePreview = new QLabel(pageCurve);
    lblCurvePreview->setObjectName(QStringLiteral("lblCurvePreview"));
    // The label's font is copied, changed and set again, so family and size stay those of the
    // label.
    QFont bold = lblCurvePreview->font();
    bold.setBold(true);
    bold.setWeight(75);
    lblCurvePreview->setFont(bold);
    lblCurvePreview->setIndent(20);
    curveLayout->addWidget(lblCurvePreview);
    lblRange = new QLabel(pageCurve);
    lblRange->setObjectName(QStringLiteral("lblRange"));
    lblRange->setIndent(20);
    curveLayout->addWidget(lblRange);
    cVThumbnail = new ChartViewer(pageCurve);
    cVThumbnail->setObjectName(QStringLiteral("cVThumbnail"));
    // Keeps the layout from squeezing the chart below 100 by 100 pixels.
    cVThumbnail->setMinimumSize(100, 100);
    cVThumbnail->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    curveLayout->addWidget(cVThumbnail);
    stckWdgCurve->addWidget(pageCurve);
    pageNotAvailable = new QWidget();
    pageNotAvailable->setObjectName(QStringLiteral("pageNotAvailable"));
    notAvailableLayout = resultsPanelTightColumn(pageNotAvailable, "notAvailableLayout");
    lblNotAvailable = new QLabel(pageNotAvailable);
    lblNotAvailable->setObjectName(QStringLiteral("lblNotAvailable"));
    QFont big = lblNotAvailable->font();
    big.setPointSize(20);
    big.setBold(true);
    big.setWeight(75);
    lblNotAvailable->setFont(big);
    lblNotAvailable->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    notAvailableLayout->addWidget(lblNotAvailable);
    stckWdgCurve->addWidget(pageNotAvailable);
    splitter->addWidget(stckWdgCurve);

    horizontalLayout->addWidget(splitter);
    // From here the dock owns the content widget and with it the splitter and both halves.
    dckWdgSpindlesResults->setWidget(dckWdgContentsSpindlesResults);
    panel->addDockWidget(Qt::BottomDockWidgetArea, dckWdgSpindlesResults);

    // Comes last because the labels and the scroll content must exist before their texts and
    // properties are set.
    retranslateUi();
    stckWdgCurve->setCurrentIndex(0);
}

// Can be called again after a language change, as it only sets texts and properties on existing
// widgets.
void ResultsPanelDetailsForm::retranslateUi()
{
    dckWdgSpindlesResults->setWindowTitle(resultsPanelDetailsFormText("DCT_MOT_INFO"));
    // The property value goes through the translation as well, so it equals the key only as long
    // as the catalogue has no entry for it. The two lblType properties below work the same way.
    scrollAreaWidgetContents->setProperty("wdgType", resultsPanelDetailsFormText("wdgInfoContainer"));
    lblCurvePreview->setText(resultsPanelDetailsFormText("DCT_MOT_PREVIEW"));
    lblRange->setText(resultsPanelDetailsFormText("DCT_MOT_CURVE_VALUES_OUT_OF_RANGE"));
    lblRange->setProperty("lblType", resultsPanelDetailsFormText("errorLabel"));
    lblNotAvailable->setText(resultsPanelDetailsFormText("DCT_MOT_CURVE_NOT_AVAILABLE"));
    lblNotAvailable->setProperty("lblType", resultsPanelDetailsFormText("notAvailable"));
}
