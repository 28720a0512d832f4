// Words of a window that open like a statement but are none, and a statement named in a comment: allowed.
// "SELECT v FROM t" is what the data layer runs.
const char* const kWords[] = {"Begin", "BEGIN", "Select a file", "Update finished", "Delete the rows?", "End"};
