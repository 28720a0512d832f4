// CurveTable: the curves stored for one result, as the result tree reads them while it builds the result's
// items: one row per stored curve (the two halves of the curve's GUID and its spindle), in the order the
// executed curve query returns them.
// GUI thread only: a short-lived table of one build.
#pragma once

#include <QSqlTableModel>
#include <QString>

class QSqlQuery;

class CurveTable : public QSqlTableModel {
    Q_OBJECT

public:
    explicit CurveTable(QObject* parent = nullptr);
    ~CurveTable() override;

    // Takes the rows of an executed query (a copy of it); none when it is not active.
    void setCurveQuery(const QSqlQuery& query);
    // The GUID (32 upper-case hexadecimal digits) of the first row whose spindle is spindleId; empty when none.
    QString curveGuidOfSpindle(const int& spindleId) const;
};
