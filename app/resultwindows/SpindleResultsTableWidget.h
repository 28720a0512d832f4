// SpindleResultsTableWidget: the table of the results panel that lists the spindle results of the selected
// tightening result when the selection covers several steps or several spindles: per row its status, step,
// tool, strategy, control, stop source, torque, torque offset, prevailing-torque mean, minimum and maximum, and
// angle, each cell keeping its stored value under Qt::UserRole. Values are shown in the settings' current units
// and follow unit and language changes from the stored values, without a new fill.
// GUI thread only.
#pragma once

#include "utils/Units.h"

#include <QList>
#include <QPair>
#include <QVector>
#include <QWidget>

class QEvent;
class QTableWidget;
class SpindleResultsTableWidgetForm;
class TreeItem;

class SpindleResultsTableWidget : public QWidget {
    Q_OBJECT

public:
    explicit SpindleResultsTableWidget(QWidget* parent = nullptr);
    ~SpindleResultsTableWidget() override;

    // The titles of columns 7 to 12 with the current units.
    void updateUnitHeaders();
    // One row per spindle result under each step item, in order; the height is capped to fit the rows.
    void displaySteps(const QList<TreeItem*>& steps);
    // One row per spindle item, in order, the step columns hidden; the height is left as it is.
    void displayTools(const QList<TreeItem*>& tools);

    QTableWidget* table() const;

    // The strategy text of column 4 (context "SpindleResultsTableWidget"); empty for a code without text.
    static QString getStrategyText(int strategy);

public slots:
    // Rebuilds the unit titles and the number texts from the stored values; nothing while the table is empty.
    void onUnitChange();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Writes one row from the item; counts the rows with an offset and with a prevailing strategy.
    void fillRow(int row, const TreeItem* item, int& offsetCount, int& prevailingCount, int stepNumber);
    // The number texts of columns 7 to 12 of a row from their stored values.
    void refreshValueTexts(int row);
    void applyShownColumns(bool bStepsDisplay, int offsetCount, int prevailingCount);
    // Writes the table anew, a row an item with its step number (0 for tools), and shows the columns they fill.
    void writeRows(const QVector<QPair<const TreeItem*, int>>& items, bool bStepsDisplay);

    SpindleResultsTableWidgetForm* m_pUi = nullptr;
};
