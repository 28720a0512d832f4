// SlopeViewer: the slope panel of a curve window. For each quantity a shown curve can measure it has a row with
// the difference in y or in x between the two slope markers of the curve, and a row with their ratio, each with
// its unit text and in the colour of the curve it belongs to. A row is shown while at least one shown curve uses
// it (a use count per row); values stay until overwritten. The panel follows the language and the unit settings
// by itself.
// Slope table cells: column 0 the label (rows 0-7 carry their unit type, rows 8-14 the curve type stored last, in
// Qt::UserRole), column 1 the value, column 2 the unit text (with the row's use count in Qt::UserRole).
// GUI thread only.
#pragma once

#include "curves/CurveType.h"

#include <QColor>
#include <QString>
#include <QWidget>

class CurveItem;
class QEvent;
class QLabel;
class QTableWidget;
class QVBoxLayout;

class SlopeViewer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowCount = 15;
    static constexpr int kColumnCount = 3;
    // The first ratio row; the ratio row of a curve is its y row + kRatioRowOffset.
    static constexpr int kFirstRatioRow = 8;
    static constexpr int kRatioRowOffset = 8;
    static constexpr int kTimeRow = 7;

    explicit SlopeViewer(QWidget* parent = nullptr);
    ~SlopeViewer() override;

    // Makes the rows of the curve type visible (use counts up) and gives its y and ratio rows the colour of the
    // item's pen; relabels every row. Curve types outside 0-10 only relabel.
    void showCurveRows(const eCurveType& curveType, CurveItem* item);
    // Releases the rows of the curve type (use counts down, rows hidden at 0); colours, labels and values stay.
    void hideCurveRows(const eCurveType& curveType);

    // Rows of a curve type from the curve-type table: false for a type that uses no row.
    static bool rowsOfCurveType(int curveType, int& yRow, int& xRow, int& ratioRow);
    // The row's use count.
    int useCount(int row) const;

    QLabel* lblSlopeTitle = nullptr;
    QTableWidget* tableDisplayValues = nullptr;
    QTableWidget* tableWdgSlope = nullptr;

public slots:
    void clear();
    void updateUnit();
    void updateSlopeMarkers(int iCurveType, double xValue, double yValue);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void createCells();
    void relabelRows();
    void setRatioLabel(int row);
    void updateRatioUnit(int row);
    QString ratioUnitText(int curveType) const;
    QString defaultRatioUnitText(int row) const;
    void setUseCount(int row, int count);
    void setRowColour(int row, const QColor& colour);

    QVBoxLayout* verticalLayout = nullptr;
};
