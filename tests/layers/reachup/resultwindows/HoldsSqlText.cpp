// A result window writing a statement of its own (in small letters: the check reads any case).
#include "report/Report.h"

const char* const kRows = "select ap_name, ap_date FROM AssemblyProcessResults_table";
