/*
 * Builds the spindle panel's widgets in two passes. setupUi creates the widgets, the layouts and
 * the empty table cells with their fixed look, then ends by calling retranslateUi, which fills in
 * the texts and the dynamic properties. The second pass can run again on its own, for instance
 * after a language change, because it writes only into objects that the first pass made. Both
 * passes walk the same legend list and the same monitoring row count, so a cell created by the one
 * is found by the other.
 */
#include "resultwindows/SpindlePanelForm.h"

#include "resultwindows/SpindlePanelRules.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpacerItem>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP calls, here and for the monitoring
// labels in SpindlePanelRules.cpp: the macro only marks a text for extraction, and the lookup at
// run time needs context and key together.
const char kSpindleContext[] = "SpindlePanel";

// The legend's texts by row; rows 0, 2 and 4 have no item.
const struct {
    // Used directly as the table row, so it must stay below kSpindleLegendRowCount; otherwise
    // item() gives null in retranslateUi.
    int row;
    const char* key;
} kSpindleLegendRows[] = {
    {1, QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_MIN")},
    {3, QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_MAX")},
    {5, QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_OFFSET")},
    {6, QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_MIN_PREVAILING")},
    {7, QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_AVERAGE_PREVAILING")},
    {8, QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_MAX_PREVAILING")},
};
// Rows 0 to 8, one more than the highest row in the list; raise it together with the list.
const int kSpindleLegendRowCount = 9;

// Returns the widget in its own type, so that creating, naming and storing it in a member fit in
// one expression.
template <class W>
W* spindleNamed(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Changes only the size of the font the widget has now, so family and weight stay as inherited.
// points must be above 0.
QFont spindlePointFont(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    return font;
}

QLabel* spindlePicture(QWidget* parent, const char* name, int side, const char* path)
{
    QLabel* label = spindleNamed(new QLabel(parent), name);
    label->setFixedSize(side, side);
    label->setPixmap(QPixmap(QString::fromLatin1(path)));
    // The picture is stretched to the fixed square, so its pixel size does not matter, but one
    // that is not square comes out distorted.
    label->setScaledContents(true);
    // The panel reads back which spindlePicture a label shows.
    label->setProperty("picture", QString::fromLatin1(path));
    return label;
}

// The settings that the torque, legend and angle tables share.
QTableWidget* spindleSmallTable(QWidget* parent, const char* name, bool alternating)
{
    QTableWidget* table = spindleNamed(new QTableWidget(parent), name);
    table->setMaximumWidth(200);
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    table->setFrameShape(QFrame::NoFrame);
    // Without the bar nothing hints at rows below the visible height, so the layout has to give
    // the table enough room.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setAlternatingRowColors(alternating);
    table->horizontalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    // The minimum has to stay at or below the default size set next: 19 leaves room for rows of 20
    // pixels.
    table->verticalHeader()->setMinimumSectionSize(19);
    table->verticalHeader()->setDefaultSectionSize(20);
    return table;
}

// The returned layout has no parent yet; the caller must add it to another layout, which then owns
// it.
QVBoxLayout* spindleColumn(QTableWidget* table, const char* name, int spacerHeight)
{
    auto* layout = new QVBoxLayout();
    layout->setObjectName(QString::fromLatin1(name));
    layout->addWidget(table);
    layout->addItem(new QSpacerItem(20, spacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return layout;
}

} // namespace

// Call it once per panel: a QWidget accepts a single layout, so a second call would leave the new
// widgets outside it. The panel owns the tree and deletes it; the members only point into it.
void SpindlePanelForm::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("SpindlePanel"));
    panel->resize(1005, 309);
    panel->setMinimumSize(200, 0);

    verticalLayout_7 = spindleNamed(new QVBoxLayout(panel), "verticalLayout_7");
    verticalLayout_7->setSpacing(0);
    verticalLayout_7->setContentsMargins(3, 3, 3, 3);
    splitter = spindleNamed(new QSplitter(Qt::Horizontal, panel), "splitter");
    verticalLayout_7->addWidget(splitter);

    gBxInfo = spindleNamed(new QGroupBox(splitter), "gBxInfo");
    gBxInfo->setFont(spindlePointFont(gBxInfo, 12));
    gBxInfo->setFlat(false);
    // Ignored makes the splitter disregard the box's width hint, so wide tables do not stop the
    // panel from being narrowed.
    gBxInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The box is already a child of the splitter through its constructor; adding it again only
    // moves it to the end and does not double it.
    splitter->addWidget(gBxInfo);

    horizontalLayout_2 = spindleNamed(new QHBoxLayout(gBxInfo), "horizontalLayout_2");
    horizontalLayout_2->setContentsMargins(6, 2, 6, 2);
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    horizontalLayout_2->addLayout(verticalLayout_2);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    lblstepStatus = spindlePicture(gBxInfo, "lblstepStatus", 20, ":/img/icones/stepOk.png");
    horizontalLayout_3->addWidget(lblstepStatus);
    lEdtStopSrc = spindleNamed(new QLineEdit(gBxInfo), "lEdtStopSrc");
    lEdtStopSrc->setReadOnly(true);
    lEdtStopSrc->setAlignment(Qt::AlignCenter);
    lEdtStopSrc->setMinimumHeight(20);
    lEdtStopSrc->setFont(spindlePointFont(lEdtStopSrc, 12));
    lEdtStopSrc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_3->addWidget(lEdtStopSrc);
    verticalLayout_2->addLayout(horizontalLayout_3);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // This spacer and the one in column 5 share the spare width, which keeps columns 1 to 4
    // together in the middle.
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    lblReportStatus = spindlePicture(gBxInfo, "lblReportStatus", 32, ":/img/icones/ok.png");
    gridLayout->addWidget(lblReportStatus, 0, 1);

    tWdgLegend = spindleSmallTable(gBxInfo, "tWdgLegend", false);
    tWdgLegend->setShowGrid(false);
    tWdgLegend->setColumnCount(1);
    tWdgLegend->setRowCount(kSpindleLegendRowCount);
    // The items must exist before the call to retranslateUi below, which uses them without a null
    // test. The table owns each item once it is set.
    for (const auto& legend : kSpindleLegendRows) {
        auto* item = new QTableWidgetItem();
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tWdgLegend->setItem(legend.row, 0, item);
    }
    verticalLayout_4 = spindleColumn(tWdgLegend, "verticalLayout_4", 40);
    gridLayout->addLayout(verticalLayout_4, 0, 2);

    // Gets no rows or columns here, and neither does the angle table: the torque rows depend on
    // the strategy and the offset (see SpindlePanelRules::torqueLayout), so the sizes must be set
    // before any item is placed.
    tWdgTorque = spindleSmallTable(gBxInfo, "tWdgTorque", true);
    verticalLayout_3 = spindleColumn(tWdgTorque, "verticalLayout_3", 40);
    gridLayout->addLayout(verticalLayout_3, 0, 3);

    tWdgAngle = spindleSmallTable(gBxInfo, "tWdgAngle", true);
    verticalLayout = spindleColumn(tWdgAngle, "verticalLayout", 0);
    verticalLayout->setSpacing(0);
    gridLayout->addLayout(verticalLayout, 0, 4);
    gridLayout->addItem(new QSpacerItem(10, 66, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    verticalLayout_2->addLayout(gridLayout);

    tableWdgMonitoring = spindleNamed(new QTableWidget(gBxInfo), "tableWdgMonitoring");
    tableWdgMonitoring->setRowCount(SpindlePanelRules::kMonitoringRows);
    tableWdgMonitoring->setColumnCount(2);
    tableWdgMonitoring->setFont(spindlePointFont(tableWdgMonitoring, 9));
    tableWdgMonitoring->setStyleSheet(QString());
    tableWdgMonitoring->setFrameShape(QFrame::NoFrame);
    tableWdgMonitoring->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWdgMonitoring->setTabKeyNavigation(false);
    tableWdgMonitoring->setSelectionMode(QAbstractItemView::NoSelection);
    tableWdgMonitoring->setShowGrid(false);
    tableWdgMonitoring->horizontalHeader()->setVisible(false);
    tableWdgMonitoring->horizontalHeader()->setHighlightSections(false);
    tableWdgMonitoring->verticalHeader()->setVisible(false);
    tableWdgMonitoring->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Only column 0 gets items, for the labels; item() gives null for column 1 until something is
    // put there.
    for (int row = 0; row < SpindlePanelRules::kMonitoringRows; ++row)
        tableWdgMonitoring->setItem(row, 0, new QTableWidgetItem());
    horizontalLayout_2->addWidget(tableWdgMonitoring);

    // Has to stay last, since it dereferences the widgets and the cells created above.
    retranslateUi(panel);
}

// Needs setupUi to have run, as the members are null before. Repeated calls only replace texts and
// properties and create nothing.
void SpindlePanelForm::retranslateUi(QWidget* panel)
{
    // A key without a translation comes back unchanged, so the raw key then appears on screen.
    const auto t = [](const char* key) { return QCoreApplication::translate(kSpindleContext, key); };
    panel->setWindowTitle(t("Form"));
    panel->setProperty("wdgType", t("wdgInfoContainer"));
    gBxInfo->setTitle(t("DCT_MOT_INFO"));
    gBxInfo->setProperty("wdgType", t("infoContainer"));
    lEdtStopSrc->setToolTip(t("DCT_MOT_STOP_SOURCE"));
    lEdtStopSrc->setProperty("lEdtType", t("BigLine"));
    lblstepStatus->setText(QString());
    lblReportStatus->setText(QString());
    for (const auto& legend : kSpindleLegendRows)
        tWdgLegend->item(legend.row, 0)->setText(t(legend.key));
    tableWdgMonitoring->setProperty("tWdgType", t("tWdgWithLedt"));
    for (int row = 0; row < SpindlePanelRules::kMonitoringRows; ++row)
        tableWdgMonitoring->item(row, 0)->setText(t(SpindlePanelRules::monitoringRow(row).label));
}
