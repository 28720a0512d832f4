// ModificationTrace: one configuration-change trace entry, who (a key text) changed the configuration and
// when, stored with the time as its 19-character text "yyyy-mm-dd:hh:mm:ss". It can also keep its entry in
// the file "ConfigChangeTraceability" of the configuration directory given by the process-wide file-system
// manager (the link to that directory is neither stored, copied nor compared).
// Not thread-safe: a plain value, made for one request.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/TimeValue.h"

class Directory;
class File;

class ModificationTrace : public SerializableTable<ModificationTrace, SerializableCompatiblePersistentItem> {
public:
    ModificationTrace() { resetToDefault(); }
    ModificationTrace(const TimeValue& time, const OMString& key);
    // Key and time; the directory link is not copied.
    SERIALIZABLE_TABLE_COPY(ModificationTrace)
    ~ModificationTrace() override = default;

    static void declareTable(SerializableClassTable<ModificationTrace>& table);

    // The configuration directory of the file-system manager; null (logged) without a manager.
    virtual Directory* getCfgDirectory();
    // The file "ConfigChangeTraceability" of the linked directory, created when missing; null (logged)
    // without a directory.
    virtual File* getOrNewItsFile();

    // Links the configuration directory and reads the entry from its file; false when there is no directory
    // or the entry cannot be read.
    bool loadFromFile();
    // Links the configuration directory and writes the entry into its file (the file holds the last entry
    // only). Returns 0, -1 without a directory, or the store's failure (-3).
    int writeModificationTraceIntoFile();

    // "Modification trace: <yyyy-mm-dd:hh:mm:ss> by <key>".
    OMString toString() const;

    OMString getKelvoKey() const { return kelvoKey; }
    const TimeValue& getTimeValue() const { return timeValue; }
    TimeValue& getTimeValue() { return timeValue; }
    Directory* getItsCfgDirectory() const { return itsCfgDirectory; }
    void setItsCfgDirectory(Directory* directory) { itsCfgDirectory = directory; }

private:
    OMString kelvoKey;
    TimeValue timeValue;
    Directory* itsCfgDirectory = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(ModificationTrace)
