// A chart holding a connection to a database.
class QSqlDatabase;
