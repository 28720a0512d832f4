/*
 * Builds the widget tree of a page with two tabs and gives it its texts. A set of small helpers
 * makes each kind of field the same way, so that both tabs match in font, width and object name.
 * setupUi creates the widgets, stores them in the form's members and puts them in nested layouts,
 * then lets retranslateUi write the texts, the preset lists and the date formats. The widgets end
 * up as children of the page through Qt's parent tree, which deletes them with it; the members
 * only point at them. No signal is connected and no figure is read here, so what the controls do
 * is up to the code that holds the form.
 */
#include "report/ControllersResultsStatsPageForm.h"
#include "widgets/DateEditKeyboard.h"

#include "charts/HistogramBackground.h"
#include "charts/LegendLabel.h"
#include "charts/PieChart.h"
#include "widgets/HelpButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QProgressBar>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Looks a key up in the context of the page class, not of this form, so translations have to be
// filed under "ControllersResultsStatsPage". Without a translation Qt returns the key itself,
// which then shows on the widget.
QString statsFormText(const char* key)
{
    return QCoreApplication::translate("ControllersResultsStatsPage", key);
}

// Starts from the font the widget has now and changes the size alone, so family and weight stay as
// they were. The result is a copy: nothing changes until the caller hands it to setFont.
QFont statsFormFont(const QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    return font;
}

// The size set here is the widget's own, so it holds against the 12 points that the tab widget
// passes down to its descendants.
void statsFormSmall(QWidget* widget)
{
    widget->setFont(statsFormFont(widget, 8));
}

// With bBig the entry gets 12 points and a fixed height, so a tall column does not stretch it;
// without it, font and size policy stay as LegendLabel has them. The minimum of 200 by 20 applies
// to both, and the PSet tab lowers its width afterwards.
LegendLabel* statsFormLegend(QWidget* parent, const char* name, const QColor& color, bool bBig)
{
    auto* label = new LegendLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setItemColor(color);
    label->setMinimumSize(200, 20);
    if (bBig) {
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        label->setFont(statsFormFont(label, 12));
    }
    return label;
}

// Expanding both ways lets the pie take the room the window gains, while the minimum of 100 by 100
// keeps it from collapsing when the window shrinks.
PieChart* statsFormPie(QWidget* parent, const char* name)
{
    auto* chart = new PieChart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart->setMinimumSize(100, 100);
    return chart;
}

// bMini marks the label with the lblType property, which a style sheet can select on. A label made
// with it also belongs in the list in retranslateUi that writes the property again.
QLabel* statsFormLabel(QWidget* parent, const char* name, bool bMini)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (bMini)
        label->setProperty("lblType", QStringLiteral("minitransparentLabel"));
    statsFormSmall(label);
    return label;
}

// Returns an empty list: the entries are translated texts, so statsFormFillCombo adds them from
// retranslateUi. The width is capped at 100, like the editors under it, so that a long entry does
// not widen the column.
QComboBox* statsFormCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMaximumWidth(100);
    statsFormSmall(combo);
    return combo;
}

// The display format is left to retranslateUi, which gives the date editors a format of day, month
// and year. Making every date editor of the form here is what gives each of them the calendar and
// the DateEditKeyboard handling.
QDateTimeEdit* statsFormDateEdit(QWidget* parent, const char* name)
{
    auto* edit = new QDateTimeEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(100);
    edit->setCalendarPopup(true);
    DateEditKeyboard::install(edit);
    statsFormSmall(edit);
    return edit;
}

// Sets no display format, and neither does retranslateUi, so the editor keeps Qt's default until
// the holder of the form sets one.
QTimeEdit* statsFormTimeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(100);
    statsFormSmall(edit);
    return edit;
}

// The bar and the note come and go as the figures are read: they take the width of the column they stand in and
// never widen it, so that the boxes' fields stand still under the pointer meanwhile.
void statsFormColumnWide(QWidget* widget)
{
    // sizePolicy returns a copy, so it has to be written back. Changing that copy instead of
    // building a new policy keeps the widget's vertical behaviour: a bar stays as low as it was.
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
}

// A hidden progress bar from 0 to 100 with its percentage.
QProgressBar* statsFormProgressBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    statsFormColumnWide(bar);
    bar->setMaximumWidth(300);
    // With this range the value is itself the percentage: a value of 40 shows as 40%.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(true);
    // Hidden explicitly, so that showing the page does not bring the bar up with it. While hidden
    // it takes no room in its layout; whoever starts a wait has to show it.
    bar->hide();
    return bar;
}

// A hidden note beside a progress bar, wrapped to its width: what the refresh waits for, or why it counted nothing.
QLabel* statsFormHeldNote(QWidget* parent, const char* name)
{
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromLatin1(name));
    statsFormColumnWide(note);
    note->setMaximumWidth(300);
    // Since the width comes from the column, a longer text can only grow downwards. Without
    // wrapping, the part beyond the column's width would be cut off.
    note->setWordWrap(true);
    note->hide();
    return note;
}

// The box starts unchecked, so no filter is marked as applied when the page opens.
QCheckBox* statsFormApplyBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    statsFormSmall(box);
    return box;
}

QGroupBox* statsFormGroupBox(QWidget* parent, const char* name)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Passing the box to the constructor installs the layout on it. A widget holds one layout, so call
// this once for each box.
QFormLayout* statsFormLayout(QGroupBox* box, const char* name)
{
    auto* layout = new QFormLayout(box);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

// Safe to repeat only because it empties the list first: a second call would otherwise leave 18
// entries instead of 9. Refilling drops the user's choice, as the current index goes to -1 and
// then to 0 with the first entry, and the combo box signals those changes to whatever is
// connected.
void statsFormFillCombo(QComboBox* combo)
{
    // The order is part of the contract. The entries carry no data of their own, so a preset is
    // known only by its index: 0 is the custom interval, 1 today, 3 this week, 8 last year. The
    // page's interval slots receive such an index, so a preset inserted in the middle would shift
    // the ones after it.
    static const char* const keys[] = {"DCT_MOT_CUSTOM",     "DCT_MOT_TODAY",     "DCT_MOT_YESTERDAY",
                                       "DCT_MOT_THIS_WEEK",  "DCT_MOT_LAST_WEEK", "DCT_MOT_THIS_MONTH",
                                       "DCT_MOT_LAST_MONTH", "DCT_MOT_THIS_YEAR", "DCT_MOT_LAST_YEAR"};
    combo->clear();
    for (const char* key : keys)
        combo->addItem(statsFormText(key));
}

} // namespace

// Call once for each page: it installs a layout on the page, and a second call would build a
// second set of widgets over the members. The members are not usable before it has run.
void ControllersResultsStatsPageForm::setupUi(QWidget* page)
{
    // A name the page already has is kept, so that lookups and style rules using it go on working.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("ControllersResultsStatsPage"));
    page->resize(889, 564);

    verticalLayout_6 = new QVBoxLayout(page);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    // No spacing and no margins: the splitter reaches the page's edges, and the host decides on
    // any gap around the page.
    verticalLayout_6->setSpacing(0);
    verticalLayout_6->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, page);
    splitter->setObjectName(QStringLiteral("splitter"));
    // Being created as a child of the splitter already places the tab widget in it.
    tabWdgResultsStats = new QTabWidget(splitter);
    tabWdgResultsStats->setObjectName(QStringLiteral("tabWdgResultsStats"));
    // This size passes down to descendants that set none of their own, such as the group boxes;
    // the fields made with statsFormSmall stay at 8.
    tabWdgResultsStats->setFont(statsFormFont(tabWdgResultsStats, 12));
    tabWdgResultsStats->setTabShape(QTabWidget::Rounded);

    // The results tab.
    tabResultsStats = new QWidget();
    tabResultsStats->setObjectName(QStringLiteral("tabResultsStats"));
    tabResultsStats->setProperty("wdgType", QStringLiteral("dialogWidget"));
    horizontalLayout_3 = new QHBoxLayout(tabResultsStats);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    // Nested layouts are made without a parent and get one when addLayout puts them into the outer
    // layout. The widgets in them are children of the tab, not of the layout.
    verticalLayout_7 = new QVBoxLayout();
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setSpacing(2);
    label = new QLabel(tabResultsStats);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("lblType", QStringLiteral("bigTransparentLabel"));
    verticalLayout_7->addWidget(label);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // A margin of -1 leaves that side to the layout's default; only the right one is set, to 0.
    horizontalLayout->setContentsMargins(-1, -1, 0, -1);
    pieChartResultsByController = statsFormPie(tabResultsStats, "pieChartResultsByController");
    horizontalLayout->addWidget(pieChartResultsByController);
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(10);
    // Green for OK and red for NOK are used in all three legends of the form, so change them
    // together.
    legendlblOK = statsFormLegend(tabResultsStats, "legendlblOK", QColor(0, 255, 0), true);
    legendlblNOK = statsFormLegend(tabResultsStats, "legendlblNOK", QColor(255, 0, 0), true);
    legendlblLoosening = statsFormLegend(tabResultsStats, "legendlblLoosening", QColor(0, 0, 255), true);
    LegendlblBatchIncr = statsFormLegend(tabResultsStats, "LegendlblBatchIncr", QColor(255, 255, 0), false);
    LegendlblBatchDecr = statsFormLegend(tabResultsStats, "LegendlblBatchDecr", QColor(255, 85, 0), false);
    for (LegendLabel* entry : {legendlblOK, legendlblNOK, legendlblLoosening, LegendlblBatchIncr, LegendlblBatchDecr})
        verticalLayout_2->addWidget(entry);
    // Takes the spare height under the entries, so that they stay together at the top beside the
    // pie.
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addLayout(verticalLayout_2);
    // Shares the spare width with the pie, which keeps the legend near the pie in a wide window.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_7->addLayout(horizontalLayout);
    // A fixed gap of 20 between the two pie blocks; the height gained by the window goes to the
    // pies instead.
    verticalLayout_7->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    label_2 = new QLabel(tabResultsStats);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setProperty("lblType", QStringLiteral("bigTransparentLabel"));
    verticalLayout_7->addWidget(label_2);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(-1, -1, 0, -1);
    pieChartPercentResultsByController = statsFormPie(tabResultsStats, "pieChartPercentResultsByController");
    horizontalLayout_2->addWidget(pieChartPercentResultsByController);
    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(10);
    legendlblPercentOK = statsFormLegend(tabResultsStats, "legendlblPercentOK", QColor(0, 255, 0), true);
    legendlblPercentNOK = statsFormLegend(tabResultsStats, "legendlblPercentNOK", QColor(255, 0, 0), true);
    verticalLayout_4->addWidget(legendlblPercentOK);
    verticalLayout_4->addWidget(legendlblPercentNOK);
    verticalLayout_4->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_2->addLayout(verticalLayout_4);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_7->addLayout(horizontalLayout_2);
    horizontalLayout_3->addLayout(verticalLayout_7);

    // The right column of the tab: date box, time box, then the bar and the note of the refresh.
    // The bar and note are hidden at first, so the column starts as the two boxes alone.
    verticalLayout_5 = new QVBoxLayout();
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    groupBox_3 = statsFormGroupBox(tabResultsStats, "groupBox_3");
    formLayout_4 = statsFormLayout(groupBox_3, "formLayout_4");
    label_4 = statsFormLabel(groupBox_3, "label_4", false);
    cboIntervalTypePie = statsFormCombo(groupBox_3, "cboIntervalTypePie");
    formLayout_4->addRow(label_4, cboIntervalTypePie);
    lblStart_3 = statsFormLabel(groupBox_3, "lblStart_3", true);
    dtEdtStartPie = statsFormDateEdit(groupBox_3, "dtEdtStartPie");
    formLayout_4->addRow(lblStart_3, dtEdtStartPie);
    lblEnd_3 = statsFormLabel(groupBox_3, "lblEnd_3", true);
    dtEdtEndPie = statsFormDateEdit(groupBox_3, "dtEdtEndPie");
    formLayout_4->addRow(lblEnd_3, dtEdtEndPie);
    cBxApplyDatePie = statsFormApplyBox(groupBox_3, "cBxApplyDatePie");
    // A row given a single widget spans both columns of the form layout, so the check box starts
    // under the labels.
    formLayout_4->addRow(cBxApplyDatePie);
    verticalLayout_5->addWidget(groupBox_3);
    groupBox_4 = statsFormGroupBox(tabResultsStats, "groupBox_4");
    formLayout_5 = statsFormLayout(groupBox_4, "formLayout_5");
    lblStart_4 = statsFormLabel(groupBox_4, "lblStart_4", true);
    tEdtStartPie = statsFormTimeEdit(groupBox_4, "tEdtStartPie");
    formLayout_5->addRow(lblStart_4, tEdtStartPie);
    lblEnd_4 = statsFormLabel(groupBox_4, "lblEnd_4", true);
    tEdtEndPie = statsFormTimeEdit(groupBox_4, "tEdtEndPie");
    formLayout_5->addRow(lblEnd_4, tEdtEndPie);
    cBxApplyTimePie = statsFormApplyBox(groupBox_4, "cBxApplyTimePie");
    formLayout_5->addRow(cBxApplyTimePie);
    verticalLayout_5->addWidget(groupBox_4);
    progressBarResults = statsFormProgressBar(tabResultsStats, "progressBarResults");
    verticalLayout_5->addWidget(progressBarResults);
    lblHeldResults = statsFormHeldNote(tabResultsStats, "lblHeldResults");
    verticalLayout_5->addWidget(lblHeldResults);
    // Without this spacer the spare height would be spread over the boxes, and they would move
    // when the bar appears.
    verticalLayout_5->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_3->addLayout(verticalLayout_5);
    // The title is empty here because retranslateUi sets it, at the first build as well as after a
    // change of language.
    tabWdgResultsStats->addTab(tabResultsStats, QString());

    // The PSet tab.
    tabPsetStats = new QWidget();
    tabPsetStats->setObjectName(QStringLiteral("tabPsetStats"));
    tabPsetStats->setProperty("wdgType", QStringLiteral("dialogWidget"));
    horizontalLayout_4 = new QHBoxLayout(tabPsetStats);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    scrollArea = new QScrollArea(tabPsetStats);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The contents follow the size of the visible area and scroll only when they need more than
    // that. The geometry set on them below is therefore just a starting size.
    scrollArea->setWidgetResizable(true);
    scrollArea->setMinimumSize(0, 0);
    histogramsContents = new HistogramBackground();
    histogramsContents->setObjectName(QStringLiteral("histogramsContents"));
    histogramsContents->setGeometry(QRect(0, 0, 429, 513));
    histogramsContents->setProperty("wdgType", QStringLiteral("dialogWidget"));
    // Empty at first: the histograms are added while the page runs, side by side. It has to be
    // installed before setWidget, since a scroll area does not show contents whose layout comes
    // later.
    histogramLayout = new QHBoxLayout(histogramsContents);
    histogramLayout->setObjectName(QStringLiteral("histogramLayout"));
    histogramLayout->setContentsMargins(0, 0, 0, 0);
    // The scroll area becomes the owner of the contents, which were made without a parent.
    scrollArea->setWidget(histogramsContents);
    // The bar and the note stand under the histograms, whose room gives way to them: the column of boxes beside
    // them keeps its height in a low window, where the note's lines would have squeezed the boxes.
    psetChartsLayout = new QVBoxLayout();
    psetChartsLayout->setObjectName(QStringLiteral("psetChartsLayout"));
    psetChartsLayout->addWidget(scrollArea);
    horizontalLayout_4->addLayout(psetChartsLayout);

    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(10);
    legendlblPsetNOK = statsFormLegend(tabPsetStats, "legendlblPsetNOK", QColor(255, 0, 0), true);
    legendlblPsetOK = statsFormLegend(tabPsetStats, "legendlblPsetOK", QColor(0, 255, 0), true);
    for (LegendLabel* entry : {legendlblPsetNOK, legendlblPsetOK}) {
        // Narrows the 200 that statsFormLegend sets to 150 and caps the width at 300, the same cap
        // as the PSet number box below, so that this column leaves the width to the histograms.
        entry->setMinimumSize(150, 20);
        entry->setMaximumWidth(300);
        verticalLayout_3->addWidget(entry);
    }
    gBxPsetNumFilter = statsFormGroupBox(tabPsetStats, "gBxPsetNumFilter");
    gBxPsetNumFilter->setMaximumWidth(300);
    verticalLayout = new QVBoxLayout(gBxPsetNumFilter);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    lblPset = statsFormLabel(gBxPsetNumFilter, "lblPset", true);
    horizontalLayout_5->addWidget(lblPset);
    ledtNumbersList = new QLineEdit(gBxPsetNumFilter);
    ledtNumbersList->setObjectName(QStringLiteral("ledtNumbersList"));
    horizontalLayout_5->addWidget(ledtNumbersList);
    pBtnHelp = new HelpButton(gBxPsetNumFilter);
    pBtnHelp->setObjectName(QStringLiteral("pBtnHelp"));
    // A fixed square, so that the button stays small beside the line edit, which takes the rest of
    // the row.
    pBtnHelp->setFixedSize(20, 20);
    horizontalLayout_5->addWidget(pBtnHelp);
    verticalLayout->addLayout(horizontalLayout_5);
    cBxFilterApplyNumber = statsFormApplyBox(gBxPsetNumFilter, "cBxFilterApplyNumber");
    verticalLayout->addWidget(cBxFilterApplyNumber);
    verticalLayout_3->addWidget(gBxPsetNumFilter);

    groupBox = statsFormGroupBox(tabPsetStats, "groupBox");
    formLayout_2 = statsFormLayout(groupBox, "formLayout_2");
    // Made without bMini, like label_4 on the results tab, so neither of the two is in the list of
    // mini labels in retranslateUi.
    label_3 = statsFormLabel(groupBox, "label_3", false);
    cboIntervalType = statsFormCombo(groupBox, "cboIntervalType");
    formLayout_2->addRow(label_3, cboIntervalType);
    lblStart = statsFormLabel(groupBox, "lblStart", true);
    dtEdtStart = statsFormDateEdit(groupBox, "dtEdtStart");
    formLayout_2->addRow(lblStart, dtEdtStart);
    lblEnd = statsFormLabel(groupBox, "lblEnd", true);
    dtEdtEnd = statsFormDateEdit(groupBox, "dtEdtEnd");
    formLayout_2->addRow(lblEnd, dtEdtEnd);
    cBxApplyDate = statsFormApplyBox(groupBox, "cBxApplyDate");
    formLayout_2->addRow(cBxApplyDate);
    verticalLayout_3->addWidget(groupBox);
    groupBox_2 = statsFormGroupBox(tabPsetStats, "groupBox_2");
    formLayout_3 = statsFormLayout(groupBox_2, "formLayout_3");
    lblStart_2 = statsFormLabel(groupBox_2, "lblStart_2", true);
    tEdtStart = statsFormTimeEdit(groupBox_2, "tEdtStart");
    formLayout_3->addRow(lblStart_2, tEdtStart);
    lblEnd_2 = statsFormLabel(groupBox_2, "lblEnd_2", true);
    tEdtEnd = statsFormTimeEdit(groupBox_2, "tEdtEnd");
    formLayout_3->addRow(lblEnd_2, tEdtEnd);
    cBxApplyTime = statsFormApplyBox(groupBox_2, "cBxApplyTime");
    formLayout_3->addRow(cBxApplyTime);
    verticalLayout_3->addWidget(groupBox_2);
    progressBarPsets = statsFormProgressBar(tabPsetStats, "progressBarPsets");
    // Goes into the column of the histograms, although the results tab has its bar in the column
    // of boxes. Moving it to verticalLayout_3 would let it push against the boxes.
    psetChartsLayout->addWidget(progressBarPsets);
    lblHeldPsets = statsFormHeldNote(tabPsetStats, "lblHeldPsets");
    psetChartsLayout->addWidget(lblHeldPsets);
    // The room left goes below the boxes.
    verticalLayout_3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_4->addLayout(verticalLayout_3);
    tabWdgResultsStats->addTab(tabPsetStats, QString());

    // The tab widget is already in the splitter as its child; adding it again moves it to the end
    // and does not make a second entry.
    splitter->addWidget(tabWdgResultsStats);
    verticalLayout_6->addWidget(splitter);

    // Has to come after both tabs are built and added: it uses nearly every widget made above and
    // finds the tabs by their index in the tab widget.
    retranslateUi(page);
    tabWdgResultsStats->setCurrentIndex(0);
}

// Can run again whenever the language changes, as it creates no widgets. It does more than replace
// texts, though: both preset lists go back to their first entry and the date editors to the format
// below, so a caller that has set either has to set it again afterwards.
void ControllersResultsStatsPageForm::retranslateUi(QWidget* page)
{
    page->setWindowTitle(statsFormText("Form"));
    // The value goes through the translation like a text. It stays "dialogWidget", as setupUi set
    // it, as long as no translation is filed for that key; with one, a style rule that selects on
    // the value would no longer match.
    tabResultsStats->setProperty("wdgType", statsFormText("dialogWidget"));
    tabPsetStats->setProperty("wdgType", statsFormText("dialogWidget"));
    histogramsContents->setProperty("wdgType", statsFormText("dialogWidget"));
    label->setText(statsFormText("DCT_MOT_GLOBAL_DATA"));
    label->setProperty("lblType", statsFormText("bigTransparentLabel"));
    label_2->setText(statsFormText("DCT_MOT_TIGTENING_STAT"));
    label_2->setProperty("lblType", statsFormText("bigTransparentLabel"));
    // The nine labels made with bMini in setupUi. A label added there with bMini belongs here too.
    for (QLabel* mini : {lblStart, lblEnd, lblStart_2, lblEnd_2, lblStart_3, lblEnd_3, lblStart_4, lblEnd_4, lblPset})
        mini->setProperty("lblType", statsFormText("minitransparentLabel"));
    // The pie legend, the share legend and the PSet legend use the same keys for OK and NOK, so
    // one translation serves all three.
    legendlblOK->setItemText(statsFormText("DCT_MOT_TIGHTENING_OK"));
    legendlblNOK->setItemText(statsFormText("DCT_MOT_TIGHTENING_NOT_OK"));
    legendlblLoosening->setItemText(statsFormText("DCT_MOT_RUN_REVERSE"));
    LegendlblBatchIncr->setItemText(statsFormText("DCT_MOT_BATCH_INCREMENT_SZ15"));
    LegendlblBatchDecr->setItemText(statsFormText("DCT_MOT_BATCH_DECREMENT_SZ15"));
    legendlblPercentOK->setItemText(statsFormText("DCT_MOT_TIGHTENING_OK"));
    legendlblPercentNOK->setItemText(statsFormText("DCT_MOT_TIGHTENING_NOT_OK"));
    legendlblPsetNOK->setItemText(statsFormText("DCT_MOT_TIGHTENING_NOT_OK"));
    legendlblPsetOK->setItemText(statsFormText("DCT_MOT_TIGHTENING_OK"));
    groupBox_3->setTitle(statsFormText("DCT_MOT_DATE"));
    label_4->setText(statsFormText("DCT_MOT_CONFIGURATION"));
    groupBox_4->setTitle(statsFormText("DCT_MOT_TIME"));
    groupBox->setTitle(statsFormText("DCT_MOT_DATE"));
    label_3->setText(statsFormText("DCT_MOT_CONFIGURATION"));
    groupBox_2->setTitle(statsFormText("DCT_MOT_TIME"));
    for (QLabel* start : {lblStart, lblStart_2, lblStart_3, lblStart_4})
        start->setText(statsFormText("DCT_MOT_START"));
    for (QLabel* end : {lblEnd, lblEnd_2, lblEnd_3, lblEnd_4})
        end->setText(statsFormText("DCT_MOT_END"));
    for (QCheckBox* apply : {cBxApplyDatePie, cBxApplyTimePie, cBxFilterApplyNumber, cBxApplyDate, cBxApplyTime})
        apply->setText(statsFormText("DCT_MOT_APPLY"));
    gBxPsetNumFilter->setTitle(statsFormText("DCT_MOT_NUMBER_FILTER"));
    lblPset->setText(statsFormText("DCT_MOT_PSET"));
    pBtnHelp->setText(QStringLiteral("?"));
    // Refilled rather than relabelled entry by entry, which is why the chosen preset is lost here.
    // The dates in the editors are not set by this function.
    statsFormFillCombo(cboIntervalTypePie);
    statsFormFillCombo(cboIntervalType);
    // Replaces any format set on the four date editors since the last call. The time editors are
    // left as they are.
    for (QDateTimeEdit* date : {dtEdtStartPie, dtEdtEndPie, dtEdtStart, dtEdtEnd})
        date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The index is looked up from the tab's widget, so the titles stay with the right tabs even if
    // their order changes.
    tabWdgResultsStats->setTabText(tabWdgResultsStats->indexOf(tabResultsStats),
                                   statsFormText("DCT_MOT_RESULTS_STATS"));
    tabWdgResultsStats->setTabText(tabWdgResultsStats->indexOf(tabPsetStats),
                                   statsFormText("DCT_MOT_PSET_RESULTS_STATS"));
}
