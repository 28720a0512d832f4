// The shared SQL statements of the results database: storing controllers, tightening units, programs and
// curves, testing for stored items, and the result and program statistics per scope of the controllers tree.
// Every value goes through a named placeholder; placeholder names are case-sensitive.
// Thread-safe: constants built before main() and never changed.
#pragma once

#include <QString>

// Controllers and tightening units.
extern const QString SQL_SELECT_MAX_DISPLAY_ORDER;
extern const QString SQL_UPDATE_WORKGROUP_FLAG;
extern const QString SQL_SELECT_CONTROLLER_BY_MAC_SERIAL;
extern const QString SQL_INSERT_CONTROLLER;
extern const QString SQL_UPDATE_CONTROLLER_WITH_IP;
extern const QString SQL_UPDATE_CONTROLLER_BY_ID;
extern const QString SQL_UPDATE_CONTROLLER_WITHOUT_IP;
extern const QString SQL_SELECT_CONTROLLER_ID;
extern const QString SQL_COUNT_TIGHTENING_UNIT;
extern const QString SQL_INSERT_TIGHTENING_UNIT;
extern const QString SQL_UPDATE_TIGHTENING_UNIT_NAME;

// Programs and curves.
extern const QString SQL_INSERT_PSET;
extern const QString SQL_SELECT_PSET_EXISTS;
extern const QString SQL_INSERT_CURVE;

// Stored-item tests.
extern const QString SQL_SELECT_RESULT_EXISTS;
extern const QString SQL_SELECT_AP_RESULT_EXISTS;
extern const QString SQL_SELECT_CURVE_EXISTS;
// Which of count curves have a row: the :index<i> of each curve i (from 0) whose GUID halves :guid1_<i> and
// :guid2_<i> are stored. The text depends on count only; the values are bound.
QString sqlSelectStoredCurves(int count);
// The stored markups of a unit's results within a range of result numbers that have fewer curve rows than
// spindles: :cid, :tuId, :first, :last.
extern const QString SQL_SELECT_RESULTS_MISSING_CURVES;
// The PSets (GUID halves and number) that a unit's stored results refer to and that have no row in the PSet
// table: :cid, :tuId.
extern const QString SQL_SELECT_RESULTS_MISSING_PSETS;

// Statistics.
extern const QString SQL_RESULT_STATS_BASE;
extern const QString SQL_PSET_STATS_BASE;
extern const QString SQL_SPINDLE_RESULTS_SUBQUERY;
extern const QString SQL_SPINDLE_SERIAL_RESULTS_SUBQUERY;
extern const QString SQL_RESULT_STATS_BY_FACTORY;
extern const QString SQL_RESULT_STATS_BY_ASSEMBLY_LINE;
extern const QString SQL_RESULT_STATS_BY_WORKING_AREA;
extern const QString SQL_RESULT_STATS_BY_CONTROLLER;
extern const QString SQL_RESULT_STATS_BY_TIGHTENING_UNIT;
extern const QString SQL_RESULT_STATS_BY_SPINDLE;
extern const QString SQL_RESULT_STATS_BY_SPINDLE_SERIAL;
extern const QString SQL_RESULT_STATS_BY_PSET_NUMBER;
extern const QString SQL_RESULT_STATS_BY_PSET_GUID;
extern const QString SQL_PSET_STATS_BY_FACTORY;
extern const QString SQL_PSET_STATS_BY_ASSEMBLY_LINE;
extern const QString SQL_PSET_STATS_BY_WORKING_AREA;
extern const QString SQL_PSET_STATS_BY_CONTROLLER;
extern const QString SQL_PSET_STATS_BY_TIGHTENING_UNIT;
extern const QString SQL_PSET_STATS_BY_SPINDLE;
extern const QString SQL_PSET_STATS_BY_SPINDLE_SERIAL;
extern const QString SQL_PSET_STATS_BY_PSET_NUMBER;
extern const QString SQL_PSET_STATS_BY_PSET_GUID;
