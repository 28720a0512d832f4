// A statement file of the report: it may run statements.
#include <QSqlQuery>
