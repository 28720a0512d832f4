/*
 * Builds the panel's widgets and labels. setupUi creates a group box with three tables from one
 * shared helper, then calls retranslateUi to fill in the texts. Row labels come from two key
 * arrays indexed by the row enums, so array and enum order must match. Value items are not created
 * here; PsetPanel adds them after setupUi returns. All widgets get a Qt parent, so the form's
 * pointers do not own them.
 */
#include "resultwindows/PsetPanelForm.h"

#include "resultwindows/PsetPanelRules.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSizePolicy>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QWidget>

namespace {

// Entry n labels row n of FirstRow, so a new row needs its key at the same position. A missing
// entry at the end would still compile and leave a null key. QT_TRANSLATE_NOOP only marks the
// literals for extraction; the lookup happens in psetPanelFormText.
const char* const kPsetPanelFirstRowKeys[PsetPanelForm::FirstRowCount] = {
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_SYSTEM"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_SERIAL_NUMBER"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_SOFTWARE_VERSION"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_TIGHTENING_UNIT"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_TOOL_MODEL"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_TOOL_SERIAL"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_TOOL_COMMENT"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_CABLE_SERIAL"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_CABLE_COMMENT"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_CURVE_COMMENT"),
};

// Follows the order of SecondRow in the same way.
const char* const kPsetPanelSecondRowKeys[PsetPanelForm::SecondRowCount] = {
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_RESULT"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_DATE"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_HOUR_TIME"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_PSET"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_PSET_NAME"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_PSET_VERSION"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_ASSEMBLY_PROCESS"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_ASSEMBLY_PROCESS_NAME"),
    QT_TRANSLATE_NOOP("PsetPanel", "DCT_MOT_BATCH_COUNT"),
};

// Translates at call time, so calling it again after a language change gives the new text; a key
// without a translation comes back unchanged.
QString psetPanelFormText(const char* key)
{
    return QCoreApplication::translate("PsetPanel", key);
}

// A read-only table without frame, vertical scroll bar, selection or tab-key walk, with alternating rows of 25
// pixels and both headers hidden.
QTableWidget* psetPanelFormTable(QWidget* parent, const char* name, int rows, int columns)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setFrameShape(QFrame::NoFrame);
    // With no vertical scroll bar to reveal cut-off rows, the panel relies on
    // PsetPanel::updateMinimumHeight to make room for them.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->setColumnCount(columns);
    table->setRowCount(rows);
    table->horizontalHeader()->setVisible(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(false);
    table->verticalHeader()->setVisible(false);
    // The same constant feeds PsetPanelRules::minimumHeight, so a different row height here would
    // make the computed panel height wrong.
    table->verticalHeader()->setDefaultSectionSize(PsetPanelRules::kRowHeight);
    table->verticalHeader()->setMinimumSectionSize(PsetPanelRules::kRowHeight);
    // Label items must exist before retranslateUi runs, since it skips rows without one. For
    // tbIdentifiers, created with 0 rows, the loop does nothing.
    for (int row = 0; row < rows; ++row) {
        auto* label = new QTableWidgetItem;
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        table->setItem(row, PsetPanelForm::kLabelColumn, label);
    }
    return table;
}

} // namespace

// Meant to run once per form: it creates a new widget tree and overwrites the member pointers.
void PsetPanelForm::setupUi(QWidget* panel)
{
    // A name the caller has already given the panel is kept.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("PsetPanel"));
    panel->resize(1038, 480);
    panel->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding));

    horizontalLayout_2 = new QHBoxLayout(panel);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(3, 0, 3, 3);

    gBxResult = new QGroupBox(panel);
    gBxResult->setObjectName(QStringLiteral("gBxResult"));
    horizontalLayout = new QHBoxLayout(gBxResult);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    tWdgFirst = psetPanelFormTable(gBxResult, "tWdgFirst", FirstRowCount, 2);
    tWdgSecond = psetPanelFormTable(gBxResult, "tWdgSecond", SecondRowCount, 2);
    tbIdentifiers = psetPanelFormTable(gBxResult, "tbIdentifiers", 0, 2);
    tbIdentifiers->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalLayout->addWidget(tWdgFirst);
    horizontalLayout->addWidget(tWdgSecond);
    horizontalLayout->addWidget(tbIdentifiers);
    horizontalLayout_2->addWidget(gBxResult);

    // Has to come last, because it uses the group box and the first two tables without checking
    // the pointers.
    retranslateUi(panel);
}

void PsetPanelForm::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(psetPanelFormText("Form"));
    // The property value also passes through the translator, so it equals the key only while no
    // translation for it exists.
    panel->setProperty("wdgType", psetPanelFormText("wdgInfoContainer"));
    gBxResult->setTitle(psetPanelFormText("DCT_MOT_RESULT"));
    for (int row = 0; row < FirstRowCount; ++row)
        if (QTableWidgetItem* label = tWdgFirst->item(row, kLabelColumn))
            label->setText(psetPanelFormText(kPsetPanelFirstRowKeys[row]));
    for (int row = 0; row < SecondRowCount; ++row)
        if (QTableWidgetItem* label = tWdgSecond->item(row, kLabelColumn))
            label->setText(psetPanelFormText(kPsetPanelSecondRowKeys[row]));
}
