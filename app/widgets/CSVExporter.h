// CSVExporter: the table exporter offered as one process-wide object.
// GUI thread only.
#pragma once

#include "widgets/CSVTableExport.h"

class CSVExporter : public CSVTableExport {
    Q_OBJECT
public:
    // The process-wide exporter, made without a parent on the first call.
    static CSVExporter* getInstance();
    // It, or null; makes none.
    static CSVExporter* getExistingInstance();
    // Deletes it (if any); a later getInstance makes a new one.
    static void deleteInstance();

private:
    CSVExporter() = default;
    static CSVExporter* itsInstance;
};
