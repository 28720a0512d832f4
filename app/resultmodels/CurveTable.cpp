#include "resultmodels/CurveTable.h"

#include <QSqlQuery>

CurveTable::CurveTable(QObject* parent) : QSqlTableModel(parent, QSqlDatabase()) {}

CurveTable::~CurveTable() = default;

void CurveTable::setCurveQuery(const QSqlQuery& query)
{
    setQuery(query);
}

QString CurveTable::curveGuidOfSpindle(const int&) const
{
    return QString();
}
