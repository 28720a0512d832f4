// ResultTextUtils: the texts of coded result values as the exported files write them (result type and status,
// spindle and step status, monitoring trend, controller type), and the shapes of cell texts in semicolon-separated
// files. A code without a text gives an empty text unless told otherwise. The dictionary texts are translated
// in the context "QObject".
// Loop thread only: reads the installed translators and the settings.
#pragma once

#include <QString>
#include <QVariant>

class QAbstractItemModel;

class ResultTextUtils {
public:
    ResultTextUtils() = delete;

    // 1 tightening, 2 loosening, 3 batch increment, 4 batch decrement.
    static QString resultTypeText(const QVariant& value);
    // The general status: 1 OK, -1 NOK, -2 loosening, 3 batch increment, 4 batch decrement.
    static QString resultStatusText(const QVariant& value);
    // 0 not started, 1 OK, -1 NOK.
    static QString spindleStatusText(const QVariant& value);
    // 1 OK, -1 NOK.
    static QString stepStatusText(const QVariant& value);
    // The trend of a monitored value.
    static QString trendText(const QVariant& value);
    // The type as an int, or the list {type, isWorkgroup}: the workgroup text for a workgroup, else the type's
    // name; unknown for any other value or type.
    static QString controllerTypeText(const QVariant& value);
    // The value as a date and time in the user's date-time format.
    static QString dateTimeText(const QVariant& value);
    // The value's text, with a blank in front when it holds a slash.
    static QString slashSafeText(const QVariant& value);
    // The value's text as a formula: ="text".
    static QString formulaText(const QVariant& value);
    // A header field, then the field of its trend: the header's text before its unit in brackets (or the whole
    // header without one) and the trend word.
    static QString csvTrendHeader(const QString& header);
    // The display text of a cell, ";", then the text of its trend (the cell's user role). With useCellValue the
    // cell is read through the table model's cell values, else through the model's indexes.
    static QString csvValueWithTrend(QAbstractItemModel* model, const int& row, const int& column, bool useCellValue);
};
