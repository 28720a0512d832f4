// A statement file of the report: it may run statements.
#include <QSqlQuery>
const char* const kAllowed = "SELECT COUNT(*) FROM Result_table";
