// The storage writing a statement of its own instead of calling the data layer's.
const char* const kInsert = "INSERT INTO Tools_table VALUES (:v)";
