/*
 * Builds the panel's widgets once and sets their texts apart, so that a language change only has
 * to run the second step again. setupUi creates the results, monitoring and stop-source boxes in
 * turn, leaving repeated pieces (legend lines, count labels, pies, loading pages) to the helpers
 * of the unnamed namespace. It then calls retranslateUi, which reads the member pointers without
 * checking them and so must never run before the widgets exist. Widgets belong to the Qt parent
 * tree under the panel; the form's members are plain pointers into that tree.
 */
#include "report/ReportPanelForm.h"

#include "charts/HistogramBackground.h"
#include "charts/LegendLabel.h"
#include "charts/PieChart.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QScrollArea>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Looks the key up at the moment of the call, so a text follows a new language only when it is set
// again. With no translation for the key, Qt returns the key itself, and that is what the widget
// then shows.
QString reportPanelFormText(const char* key)
{
    return QCoreApplication::translate("ReportPanel", key);
}

// A negative weight, the default, keeps the weight of the application's default font; only a
// weight of 0 or more is set.
QFont reportPanelFormPointFont(int pointSize, int weight = -1)
{
    QFont font;
    font.setPointSize(pointSize);
    if (weight >= 0)
        font.setWeight(weight);
    return font;
}

// The height is fixed to the size hint while the width may grow, so spare height in the results
// box goes to the pie and not to the legend lines. The label starts without text: retranslateUi
// sets it. The name must be Latin-1.
LegendLabel* reportPanelFormLegend(QWidget* parent, const char* name, const QColor& color)
{
    auto* legend = new LegendLabel(parent);
    legend->setObjectName(QString::fromLatin1(name));
    legend->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    legend->setMinimumSize(200, 20);
    legend->setFont(reportPanelFormPointFont(12));
    legend->setItemColor(color);
    return legend;
}

// With bRight the label is meant for a number, which then ends next to the word in the label that
// follows; without it the label keeps Qt's default left alignment. A number label gets no text in
// this form, neither here nor in retranslateUi, so it is blank until the panel fills it.
QLabel* reportPanelFormCountLabel(QWidget* parent, const char* name, const QPalette& palette, bool bRight)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPalette(palette);
    if (bRight)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Expanding both ways makes the pie take the room its neighbours leave; the minimum keeps it at
// 100 by 100 pixels when the window shrinks. No slice is added here.
PieChart* reportPanelFormPie(QWidget* parent, const char* name)
{
    auto* pie = new PieChart(parent);
    pie->setObjectName(QString::fromLatin1(name));
    pie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pie->setMinimumSize(100, 100);
    return pie;
}

// A progress bar from 0 to 100 without text, at most 200 pixels wide.
QProgressBar* reportPanelFormProgressBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bar->setMaximumSize(200, 16777215);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

// A loading page: a message (wrapped) and a progress bar from 0 to 100 without text, centred between two spacers.
void reportPanelFormLoadingPage(QWidget* page, QGridLayout*& grid, QLabel*& message, QProgressBar*& bar,
                                const char* gridName, const char* messageName, const char* barName)
{
    // The grid installs itself as the page's layout, so the page must come without one. The three
    // pointers are references to the caller's, which is how the form's members for this page get
    // their values.
    grid = new QGridLayout(page);
    grid->setObjectName(QString::fromLatin1(gridName));
    grid->addItem(new QSpacerItem(20, 102, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    message = new QLabel(page);
    message->setObjectName(QString::fromLatin1(messageName));
    message->setFont(reportPanelFormPointFont(10, 75));
    message->setAlignment(Qt::AlignCenter);
    // A long message wraps within the figure's box instead of widening it.
    message->setWordWrap(true);
    grid->addWidget(message, 1, 0);
    bar = reportPanelFormProgressBar(page, barName);
    grid->addWidget(bar, 2, 0, Qt::AlignHCenter);
    grid->addItem(new QSpacerItem(20, 101, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
}

} // namespace

// Active and Inactive get the same brushes, so the colour does not change when the window loses
// the focus. A QLabel draws its plain text with WindowText, so that is the role that turns the
// counts green; Text is a separate role and stays black.
QPalette ReportPanelForm::okPalette()
{
    QPalette palette;
    const QBrush green(QColor(0, 255, 0), Qt::SolidPattern);
    const QBrush black(QColor(0, 0, 0), Qt::SolidPattern);
    const QBrush grey(QColor(120, 120, 120), Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::WindowText, green);
        palette.setBrush(group, QPalette::Text, black);
    }
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setBrush(QPalette::Disabled, QPalette::Text, grey);
    return palette;
}

// Unlike okPalette, this one leaves the Text role at the default palette's brushes and changes
// WindowText alone.
QPalette ReportPanelForm::nokPalette()
{
    QPalette palette;
    const QBrush red(QColor(255, 0, 0), Qt::SolidPattern);
    const QBrush grey(QColor(120, 120, 120), Qt::SolidPattern);
    palette.setBrush(QPalette::Active, QPalette::WindowText, red);
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, red);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, grey);
    return palette;
}

void ReportPanelForm::setupUi(QMainWindow* panel)
{
    // A name the caller has already given is kept, so style rules or lookups that rely on it go on
    // working.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("ReportPanel"));
    panel->resize(732, 518);

    centralwidget = new QWidget(panel);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(2, 2, 2, 2);
    // Created without a parent and filled first; verticalLayout adopts it in addLayout once both
    // upper boxes are in it. The boxes are given centralwidget as parent directly, so they do not
    // depend on that moment.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);

    // The results box.
    gBxResults = new QGroupBox(centralwidget);
    gBxResults->setObjectName(QStringLiteral("gBxResults"));
    verticalLayout_3 = new QVBoxLayout(gBxResults);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(2, 2, 2, 2);
    // Columns: 0 legend, 1 count, 2 a fixed gap of 5 pixels, 3 the word after the count. Row 0 is
    // for OK, row 1 for NOK, and the pie in row 2 spans all four columns. A new column therefore
    // needs a wider span for the pie too.
    gridLayout_5 = new QGridLayout();
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    // The same green as in okPalette, and below the same red as in nokPalette, so a legend line
    // and its count match. Change them together.
    legendlblPercentOK = reportPanelFormLegend(gBxResults, "legendlblPercentOK", QColor(0, 255, 0, 255));
    gridLayout_5->addWidget(legendlblPercentOK, 0, 0);
    lblNbOK = reportPanelFormCountLabel(gBxResults, "lblNbOK", okPalette(), true);
    gridLayout_5->addWidget(lblNbOK, 0, 1);
    gridLayout_5->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    lblResultsOK = reportPanelFormCountLabel(gBxResults, "lblResultsOK", okPalette(), false);
    gridLayout_5->addWidget(lblResultsOK, 0, 3);
    legendlblPercentNOK = reportPanelFormLegend(gBxResults, "legendlblPercentNOK", QColor(255, 0, 0, 255));
    gridLayout_5->addWidget(legendlblPercentNOK, 1, 0);
    lblNbNOK = reportPanelFormCountLabel(gBxResults, "lblNbNOK", nokPalette(), true);
    gridLayout_5->addWidget(lblNbNOK, 1, 1);
    gridLayout_5->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    lblResultsNOK = reportPanelFormCountLabel(gBxResults, "lblResultsNOK", nokPalette(), false);
    gridLayout_5->addWidget(lblResultsNOK, 1, 3);
    pieChartPercentResults = reportPanelFormPie(gBxResults, "pieChartPercentResults");
    gridLayout_5->addWidget(pieChartPercentResults, 2, 0, 1, 4);
    verticalLayout_3->addLayout(gridLayout_5);
    progressBarResults = reportPanelFormProgressBar(gBxResults, "progressBarResults");
    // An explicit hide outlasts the showing of the panel: the bar stays away, and takes no room in
    // the layout, until something shows it by name. The same holds for lblHeldResults below.
    progressBarResults->hide();
    verticalLayout_3->addWidget(progressBarResults, 0, Qt::AlignHCenter);
    // What the count waits for, or why it counted nothing.
    lblHeldResults = new QLabel(gBxResults);
    lblHeldResults->setObjectName(QStringLiteral("lblHeldResults"));
    lblHeldResults->setAlignment(Qt::AlignCenter);
    lblHeldResults->setWordWrap(true);
    lblHeldResults->hide();
    verticalLayout_3->addWidget(lblHeldResults);
    horizontalLayout->addWidget(gBxResults);

    // The monitoring box.
    gBxMonitoring = new QGroupBox(centralwidget);
    gBxMonitoring->setObjectName(QStringLiteral("gBxMonitoring"));
    verticalLayout_6 = new QVBoxLayout(gBxMonitoring);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    verticalLayout_6->setSpacing(0);
    verticalLayout_6->setContentsMargins(2, 2, 2, 2);
    stackedWidgetMonitoring = new QStackedWidget(gBxMonitoring);
    stackedWidgetMonitoring->setObjectName(QStringLiteral("stackedWidgetMonitoring"));
    // The page has no parent yet; addWidget hands it to the stack. The order of the addWidget
    // calls sets the page numbers: this one must come first to be kLoadingPage (0), and
    // pageDisplay_2 second to be kDisplayPage (1).
    pageLoad = new QWidget();
    pageLoad->setObjectName(QStringLiteral("pageLoad"));
    reportPanelFormLoadingPage(pageLoad, gridLayout_3, lblMSGMonitoring, progressBarMonitoring, "gridLayout_3",
                               "lblMSGMonitoring", "progressBarMonitoring");
    stackedWidgetMonitoring->addWidget(pageLoad);
    pageDisplay_2 = new QWidget();
    pageDisplay_2->setObjectName(QStringLiteral("pageDisplay_2"));
    horizontalLayout_3 = new QHBoxLayout(pageDisplay_2);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    pieChartMonitoring = reportPanelFormPie(pageDisplay_2, "pieChartMonitoring");
    horizontalLayout_3->addWidget(pieChartMonitoring);
    scrollLegends = new QScrollArea(pageDisplay_2);
    scrollLegends->setObjectName(QStringLiteral("scrollLegends"));
    scrollLegends->setFrameShape(QFrame::NoFrame);
    // The scroll area resizes its contents to fit the view, so the geometry given to the contents
    // below is only a starting size.
    scrollLegends->setWidgetResizable(true);
    scrollLegendsContents = new QWidget();
    scrollLegendsContents->setObjectName(QStringLiteral("scrollLegendsContents"));
    scrollLegendsContents->setGeometry(QRect(0, 0, 190, 229));
    // The contents need their layout before setWidget: Qt asks for that order, and contents given
    // a layout later may not show. setWidget also makes the scroll area their owner.
    gridLayout = new QGridLayout(scrollLegendsContents);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(0);
    scrollLegends->setWidget(scrollLegendsContents);
    horizontalLayout_3->addWidget(scrollLegends);
    stackedWidgetMonitoring->addWidget(pageDisplay_2);
    verticalLayout_6->addWidget(stackedWidgetMonitoring);
    horizontalLayout->addWidget(gBxMonitoring);
    verticalLayout->addLayout(horizontalLayout);

    // The stop-source box.
    gBxStopSrc = new QGroupBox(centralwidget);
    gBxStopSrc->setObjectName(QStringLiteral("gBxStopSrc"));
    verticalLayout_4 = new QVBoxLayout(gBxStopSrc);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    stackedWidget = new QStackedWidget(gBxStopSrc);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // As in the monitoring box, the loading page goes in first so that the indexes agree with
    // kLoadingPage and kDisplayPage.
    pageLoading = new QWidget();
    pageLoading->setObjectName(QStringLiteral("pageLoading"));
    reportPanelFormLoadingPage(pageLoading, gridLayout_6, lblMSG, progressBar, "gridLayout_6", "lblMSG", "progressBar");
    stackedWidget->addWidget(pageLoading);
    pageDisplay = new QWidget();
    pageDisplay->setObjectName(QStringLiteral("pageDisplay"));
    verticalLayout_5 = new QVBoxLayout(pageDisplay);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(0);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(pageDisplay);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setMinimumSize(0, 0);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    histogramsContents = new HistogramBackground();
    histogramsContents->setObjectName(QStringLiteral("histogramsContents"));
    histogramsContents->setGeometry(QRect(0, 0, 708, 229));
    // The layout sits on the background widget itself, so charts put into it become its children
    // and are painted over it.
    histogramLayout = new QHBoxLayout(histogramsContents);
    histogramLayout->setObjectName(QStringLiteral("histogramLayout"));
    histogramLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidget(histogramsContents);
    verticalLayout_5->addWidget(scrollArea);
    stackedWidget->addWidget(pageDisplay);
    verticalLayout_4->addWidget(stackedWidget);
    verticalLayout->addWidget(gBxStopSrc);

    // The panel takes ownership of centralwidget and, through it, of all the widgets built above,
    // so nothing here is deleted by hand.
    panel->setCentralWidget(centralwidget);
    // Must stay after the last widget is created, since it touches widgets of all three boxes.
    retranslateUi(panel);
    // A stack opens on the first page it was given, so this call is what moves the monitoring box
    // to its display page; the next one only states where the stop-source box already is.
    stackedWidgetMonitoring->setCurrentIndex(kDisplayPage);
    stackedWidget->setCurrentIndex(kLoadingPage);
}

// Can be called as often as needed: pages, counts, slices and visibility stay as they are. It does
// put the loading text back into lblMSG and lblMSGMonitoring, so a caller that had another message
// there has to set it again afterwards. lblHeldResults and the two count labels are not touched.
void ReportPanelForm::retranslateUi(QMainWindow* panel)
{
    panel->setWindowTitle(reportPanelFormText("MainWindow"));
    // The property's value goes through the translation as well: it stays "wdgInfoContainer" only
    // as long as the catalogue has no other text for that key. The other wdgType and lblType
    // values work the same way.
    centralwidget->setProperty("wdgType", reportPanelFormText("wdgInfoContainer"));
    gBxResults->setTitle(reportPanelFormText("DCT_MOT_RESULTS"));
    legendlblPercentOK->setItemText(reportPanelFormText("DCT_MOT_TIGHTENING_OK"));
    lblResultsOK->setText(reportPanelFormText("DCT_MOT_RESULTS"));
    legendlblPercentNOK->setItemText(reportPanelFormText("DCT_MOT_TIGHTENING_NOT_OK"));
    lblResultsNOK->setText(reportPanelFormText("DCT_MOT_RESULTS"));
    gBxMonitoring->setTitle(reportPanelFormText("DCT_MOT_MONITORING"));
    lblMSGMonitoring->setText(reportPanelFormText("DCT_MOT_LOAD"));
    lblMSGMonitoring->setProperty("lblType", reportPanelFormText("wheelInfo"));
    scrollLegendsContents->setProperty("wdgType", reportPanelFormText("infoContainer"));
    gBxStopSrc->setTitle(reportPanelFormText("DCT_MOT_STOP_SOURCE"));
    lblMSG->setText(reportPanelFormText("DCT_MOT_LOAD"));
    lblMSG->setProperty("lblType", reportPanelFormText("wheelInfo"));
    histogramsContents->setProperty("wdgType", reportPanelFormText("dialogWidget"));
}
