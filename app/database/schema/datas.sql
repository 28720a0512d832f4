-- The results database template, schema version 1.0.0.9. The program never creates this schema by SQL: every
-- results database starts as a copy of the file built from this script.
-- Declared types are those the checker names: INTEGER, TEXT, BOOLEAN, DOUBLE, BLOB. Dates are TEXT (the
-- driver writes them as ISO text). GUID halves are unsigned 64-bit numbers; the driver binds such a value as
-- its decimal text, which an INTEGER column would turn into an inexact real number from 2^63 on, so the
-- half columns are TEXT and keep every value exactly, for storing and for comparing.
-- The hierarchy tables are linked by names without foreign keys: renames and moves change parents first.
PRAGMA auto_vacuum = FULL;
PRAGMA foreign_keys = ON;

CREATE TABLE BDDVersion_table (
    vers_firstDigit INTEGER,
    vers_secondDigit INTEGER,
    vers_thirdDigit INTEGER,
    vers_fourthDigit INTEGER
);
INSERT INTO BDDVersion_table VALUES (1, 0, 0, 9);

CREATE TABLE InfoBase_table (
    info_name TEXT PRIMARY KEY,
    info_value TEXT
);
INSERT INTO InfoBase_table VALUES ('BaseType', 'Current');

CREATE TABLE Factory_table (
    fact_name TEXT PRIMARY KEY,
    fact_description TEXT
);

CREATE TABLE AssemblyLine_table (
    as_factory TEXT,
    as_name TEXT,
    as_description TEXT,
    PRIMARY KEY (as_factory, as_name)
);

CREATE TABLE WorkingArea_table (
    wka_factory TEXT,
    wka_assemblyLine TEXT,
    wka_name TEXT,
    wka_description TEXT,
    PRIMARY KEY (wka_factory, wka_assemblyLine, wka_name)
);

CREATE TABLE Controllers_table (
    ctrl_uniqueIdentifier INTEGER PRIMARY KEY,
    ctrl_factory TEXT,
    ctrl_assemblyLine TEXT,
    ctrl_workingArea TEXT,
    ctrl_MAC TEXT,
    ctrl_serial TEXT,
    ctrl_name TEXT,
    ctrl_IP TEXT,
    ctrl_type INTEGER,
    ctrl_softVers TEXT,
    ctrl_isWorkgroup BOOLEAN DEFAULT 0,
    ctrl_displayOrder INTEGER DEFAULT 0
);

CREATE TABLE TighteningUnits_table (
    tUnint_cUniqueIdentifier INTEGER,
    tUnint_ID INTEGER,
    tUnint_name TEXT,
    PRIMARY KEY (tUnint_cUniqueIdentifier, tUnint_ID)
);

CREATE TABLE ControllerTool_table (
    ctools_cUniqueIdentifier INTEGER,
    ctools_tuID INTEGER,
    ctools_spindleID INTEGER,
    ctools_spindleSerial TEXT
);

CREATE TABLE PsetInfo_table (
    Pset_cUniqueIdentifier INTEGER,
    Pset_tuID INTEGER,
    Pset_Num INTEGER,
    Pset_GUIDFirstPart TEXT,
    Pset_GUIDSecondPart TEXT,
    Pset_version TEXT,
    Pset_nbStep INTEGER,
    Pset_name TEXT,
    Pset_date TEXT,
    Pset_markup BLOB,
    PRIMARY KEY (Pset_GUIDFirstPart, Pset_GUIDSecondPart)
);

CREATE TABLE Result_table (
    res_GUIDFirstPart TEXT,
    res_GUIDSecondPart TEXT,
    res_resNum INTEGER,
    res_cUniqueIdentifier INTEGER,
    res_tuID INTEGER,
    res_psetGUIDFirstPart TEXT,
    res_psetGUIDSecondPart TEXT,
    res_psetNum INTEGER,
    res_psetGUID TEXT,
    res_apGUIDFirstPart TEXT,
    res_apGUIDSecondPart TEXT,
    res_apNum INTEGER,
    res_date TEXT,
    res_status INTEGER,
    res_type INTEGER,
    res_stopReason INTEGER,
    res_tightCode1 TEXT,
    res_tightCode2 TEXT,
    res_tightCode3 TEXT,
    res_tightCode4 TEXT,
    res_tightCode5 TEXT,
    res_tightCode6 TEXT,
    res_tightCode7 TEXT,
    res_tightCode8 TEXT,
    res_tightCode9 TEXT,
    res_tightCode10 TEXT,
    res_lastStepNo INTEGER,
    res_spindleCount INTEGER,
    res_markup BLOB,
    res_GUIDCreatedByAnalyzer BOOLEAN DEFAULT 0,
    PRIMARY KEY (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum)
);

CREATE TABLE Tools_table (
    tools_resGUIDFirstPart TEXT,
    tools_resGUIDSecondPart TEXT,
    tools_resNum INTEGER,
    tools_cUniqueIdentifier INTEGER,
    tools_tuID INTEGER,
    tools_spindleID INTEGER,
    tools_spindleSerial TEXT,
    tools_psetGUIDFirstPart TEXT,
    tools_psetGUIDSecondPart TEXT,
    tools_psetNum INTEGER,
    tools_apGUIDFirstPart TEXT,
    tools_apGUIDSecondPart TEXT,
    tools_lastTorqueValue DOUBLE,
    tools_lastTorqueOffset DOUBLE,
    tools_lastAngleValue DOUBLE,
    tools_lastTorqueTrend INTEGER,
    tools_lastAngleTrend INTEGER,
    tools_lastStepNo INTEGER,
    tools_stopReason INTEGER
);

CREATE TABLE AssemblyProcessResults_table (
    ap_GUIDFirstPart TEXT,
    ap_GUIDSecondPart TEXT,
    ap_num INTEGER,
    ap_cUniqueIdentifier INTEGER,
    ap_name TEXT,
    ap_date TEXT,
    ap_status INTEGER,
    ap_tightCode1 TEXT,
    ap_tightCode2 TEXT,
    ap_tightCode3 TEXT,
    ap_tightCode4 TEXT,
    ap_tightCode5 TEXT,
    ap_tightCode6 TEXT,
    ap_tightCode7 TEXT,
    ap_tightCode8 TEXT,
    ap_tightCode9 TEXT,
    ap_tightCode10 TEXT,
    ap_markup BLOB,
    PRIMARY KEY (ap_GUIDFirstPart, ap_GUIDSecondPart, ap_num)
);

CREATE TABLE CurvesResults_table (
    curve_GUIDFirstPart TEXT,
    curve_GUIDSecondPart TEXT,
    curve_resGUIDFirstPart TEXT,
    curve_resGUIDecondPart TEXT,
    curve_cUniqueIdentifier INTEGER,
    curve_tuID INTEGER,
    curve_spindleID INTEGER,
    curve_markup BLOB,
    PRIMARY KEY (curve_GUIDFirstPart, curve_GUIDSecondPart)
);

-- The newest result of each tightening unit that an archive took out of this file (ArchivedNewest): an update
-- asks the unit only for the results above it. A file of an earlier build of this version makes it at its first
-- archive.
CREATE TABLE ArchivedNewest_table (
    arn_cUniqueIdentifier INTEGER,
    arn_tuID INTEGER,
    arn_resNum INTEGER,
    arn_GUIDFirstPart TEXT,
    arn_GUIDSecondPart TEXT,
    arn_date TEXT,
    PRIMARY KEY (arn_cUniqueIdentifier, arn_tuID)
);

-- Indexes. The result views read a page of results newest first (by date) for the whole base, a place, a
-- controller or a tightening unit, and the tools of results by result and by spindle: each has an index that
-- gives its rows in that order, so that the first page is read without sorting every result. No index repeats
-- a primary key, and none is on the result type alone: every stored result is of one of the four types the
-- views ask for, and such an index would only lead the planner away from the ordered ones.
CREATE INDEX IDX_CURVES_GUID ON CurvesResults_table (curve_resGUIDFirstPart, curve_resGUIDecondPart);
CREATE INDEX IDX_RESULT_ID ON Result_table (res_tuID, res_cUniqueIdentifier);
-- The date column sorts by the day, then the stored date and time (and the row id, which ends every entry): the
-- date order indexes hold both, so that a page by date sorts nothing, not even the results of the day at an end.
-- A controller's date windows keep an index of the day alone: with only the wider one, the planner (which has no
-- statistics) takes the report's statements over the controllers of a place under a date window to a walk of
-- every result instead.
CREATE INDEX IDX_RESULT_DATE_ORDER ON Result_table (date(res_date), res_date);
CREATE INDEX IDX_RESULT_CTRL_DATE ON Result_table (res_cUniqueIdentifier, date(res_date));
CREATE INDEX IDX_RESULT_CTRL_DATE_ORDER ON Result_table (res_cUniqueIdentifier, date(res_date), res_date);
CREATE INDEX IDX_RESULT_UNIT_DATE_ORDER ON Result_table (res_cUniqueIdentifier, res_tuID, date(res_date), res_date);
-- The whole base, a controller and a tightening unit in the profile's default order (result number), the whole
-- base by date and time, and by time of day; the counts of the views read one index that holds every column
-- they test, the status filter included.
CREATE INDEX IDX_RESULT_NUM ON Result_table (res_resNum);
CREATE INDEX IDX_RESULT_CTRL_NUM ON Result_table (res_cUniqueIdentifier, res_resNum);
CREATE INDEX IDX_RESULT_UNIT_NUM ON Result_table (res_cUniqueIdentifier, res_tuID, res_resNum);
CREATE INDEX IDX_RESULT_DATE_TIME ON Result_table (res_date);
-- A date-time window compares the stored date as datetime() gives it (UTC, a "T" before the time), whatever form
-- the text has: this index holds that expression, so that the window's results are read alone and in its order.
CREATE INDEX IDX_RESULT_DATE_TIME_UTC ON Result_table (replace(datetime(res_date), ' ', 'T'));
CREATE INDEX IDX_RESULT_TIME ON Result_table (time(res_date));
CREATE INDEX IDX_RESULT_VIEW_COUNT ON Result_table (res_cUniqueIdentifier, res_tuID, res_type, res_resNum, res_date, res_status);
-- The controllers tree lists, per tightening unit, the PSets its results were run with: it steps from one PSet
-- (number, GUID) of the unit to the next in this index, and finds the first result of each by its number. The
-- number is indexed as res_psetNum+0 so that the result views, which compare res_psetNum, keep their own indexes.
CREATE INDEX IDX_RESULT_UNIT_PSET ON Result_table (res_cUniqueIdentifier, res_tuID, res_psetNum+0, res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_resNum) WHERE res_psetGUIDFirstPart IS NOT NULL;
CREATE INDEX IDX_TOOLS_RESULT ON Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum);
CREATE INDEX IDX_TOOLS_SPINDLE ON Tools_table (tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial);
-- A spindle's or a tool's list walks its tool rows in the order of their result numbers (the newest first), and
-- finds each result by its key; a tool's list tests the serial on the index and reads only its own tool rows.
CREATE INDEX IDX_TOOLS_SPINDLE_NUM ON Tools_table (tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_resNum, tools_spindleSerial);
