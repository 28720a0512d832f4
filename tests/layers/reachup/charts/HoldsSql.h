// A chart running a statement of its own.
#include <QSqlQuery>
