// OldDatabaseStatements: the statements read from a results database of an older program version (before the
// controllers had a unique identifier) and the inserts that copy its places into the results database. The reads
// of a unit's items bind ":cMAC", ":cSerial" and ":tuId" (the controller as the old rows name it and the unit);
// each item's markup statement binds the key columns of its keys statement in order.
// Thread-safe: functions without state.
#pragma once

#include <QString>

class OldDatabaseStatements {
public:
    // Curves: their count, their keys (GUID) and the markup of one (":GUID").
    static QString curveCount();
    static QString curveKeys();
    static QString curveMarkup();
    // Assembly processes named by the unit's results, each once: their count, their keys (GUID and number) and
    // the markup of one (":GUID", ":NUM").
    static QString assemblyProcessCount();
    static QString assemblyProcessKeys();
    static QString assemblyProcessMarkup();
    // PSets named by the unit's results, each once: their count, their keys (GUID) and the markup of one
    // (":GUID").
    static QString psetCount();
    static QString psetKeys();
    static QString psetMarkup();
    // Tightening results with a GUID: their count, their keys (GUID) and the markup of one (the controller, the
    // unit and ":GUID").
    static QString resultCount();
    static QString resultKeys();
    static QString resultMarkup();

    // The places: every row of the old table, and the insert of one into the results database.
    static QString factories();
    static QString insertFactory();
    static QString assemblyLines();
    static QString insertAssemblyLine();
    static QString workingAreas();
    static QString insertWorkingArea();
    // The controllers: their count and every row.
    static QString controllerCount();
    static QString controllers();
    // The tightening units of one controller (":cMAC", ":cSerial"), each once: number and name.
    static QString tighteningUnits();
};
