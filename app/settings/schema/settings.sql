-- The settings database template, schema version 1.0.1.7. Every settings database starts as a copy of the
-- file built from this script; an older file is brought forward by the settings update walk, which must end
-- with the same tables and columns as this script gives. Names match without regard to case.
-- Single-row tables: SoftParameters, EthernetParameters, CurveParameters. UnitParameters holds one row per
-- unit type 0 to 4 in type order; CurveColorsByType holds its 110 colours index by index.
PRAGMA foreign_keys = ON;

CREATE TABLE BDDVersion_table (
    vers_firstDigit INTEGER,
    vers_secondDigit INTEGER,
    vers_thirdDigit INTEGER,
    vers_fourthDigit INTEGER
);
INSERT INTO BDDVersion_table VALUES (1, 0, 1, 7);

CREATE TABLE SoftParameters (
    soft_version TEXT,
    soft_info TEXT,
    soft_nbResults INTEGER,
    soft_WinGeom BLOB,
    soft_WinState BLOB,
    soft_DefaultWinGeom BLOB,
    soft_DefaultWinstate BLOB,
    soft_dateFormat TEXT,
    soft_timeFormat TEXT,
    soft_retrieveConf BOOLEAN,
    soft_startDate DATE,
    soft_endDate DATE,
    soft_language TEXT,
    soft_lastFileLoaded TEXT,
    soft_lastDBLoaded TEXT DEFAULT '',
    soft_pageSizeIndex INTEGER DEFAULT 0,
    soft_paramArchive BLOB,
    soft_curvesType INTEGER,
    soft_showCurveTorqueByTime BOOLEAN DEFAULT TRUE,
    soft_showCurveAngleByTime BOOLEAN DEFAULT TRUE,
    soft_showCurveCurrentByTime BOOLEAN DEFAULT FALSE,
    soft_showCurveSpeedByTime BOOLEAN DEFAULT FALSE,
    soft_markers TEXT
);
INSERT INTO SoftParameters (soft_version, soft_info, soft_nbResults, soft_dateFormat, soft_timeFormat,
    soft_retrieveConf, soft_language, soft_lastFileLoaded, soft_lastDBLoaded, soft_pageSizeIndex,
    soft_curvesType, soft_showCurveTorqueByTime, soft_showCurveAngleByTime, soft_showCurveCurrentByTime,
    soft_showCurveSpeedByTime, soft_markers)
VALUES ('1.0.1.7', '', 100, 'dd/MM/yyyy', 'HH:mm:ss', 0, 'en-US', '', '', 0, 0, 1, 1, 0, 0, '');

CREATE TABLE EthernetParameters (
    ethernet_timeout INTEGER,
    ethernet_EmitPort INTEGER,
    ethernet_AnswerPort INTEGER,
    ethernet_lastIP TEXT,
    ethernet_connectTimeOut INTEGER
);
INSERT INTO EthernetParameters VALUES (2000, 4545, 4546, '', 5000);

CREATE TABLE UnitParameters (
    Unit_type INTEGER,
    Unit_unit INTEGER
);
INSERT INTO UnitParameters VALUES (0, 0);
INSERT INTO UnitParameters VALUES (1, 1);
INSERT INTO UnitParameters VALUES (2, 2);
INSERT INTO UnitParameters VALUES (3, 10);
INSERT INTO UnitParameters VALUES (4, 11);

CREATE TABLE CurveParameters (
    curve_viewed INTEGER,
    curve_angleByTimeColor_r INTEGER,
    curve_angleByTimeColor_g INTEGER,
    curve_angleByTimeColor_b INTEGER,
    curve_torqueByTimeColor_r INTEGER,
    curve_torqueByTimeColor_g INTEGER,
    curve_torqueByTimeColor_b INTEGER,
    curve_torqueByAngleColor_r INTEGER,
    curve_torqueByAngleColor_g INTEGER,
    curve_torqueByAngleColor_b INTEGER,
    curve_torqueByOverallAngleColor_r INTEGER,
    curve_torqueByOverallAngleColor_g INTEGER,
    curve_torqueByOverallAngleColor_b INTEGER,
    curve_additionalTorqueByOverallAngleColor_r INTEGER,
    curve_additionalTorqueByOverallAngleColor_g INTEGER,
    curve_additionalTorqueByOverallAngleColor_b INTEGER,
    curve_speedByTimeColor_r INTEGER,
    curve_speedByTimeColor_g INTEGER,
    curve_speedByTimeColor_b INTEGER,
    curve_currentByTimeColor_r INTEGER,
    curve_currentByTimeColor_g INTEGER,
    curve_currentByTimeColor_b INTEGER,
    curve_torqueRateColor_r INTEGER,
    curve_torqueRateColor_g INTEGER,
    curve_torqueRateColor_b INTEGER,
    curve_maxNumberOfSelectedCurves NUMERIC DEFAULT 10
);
INSERT INTO CurveParameters VALUES (0, 80, 40, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 142, 142, 255, 0, 0, 128, 0, 128, 255, 140, 0, 10);

CREATE TABLE CurveColorsByType (
    curve_type INTEGER NOT NULL,
    curve_index INTEGER NOT NULL,
    curve_red INTEGER NOT NULL,
    curve_green INTEGER NOT NULL,
    curve_blue INTEGER NOT NULL
);
INSERT INTO CurveColorsByType VALUES (0, 0, 133, 0, 38);
INSERT INTO CurveColorsByType VALUES (1, 0, 142, 14, 34);
INSERT INTO CurveColorsByType VALUES (2, 0, 151, 28, 30);
INSERT INTO CurveColorsByType VALUES (3, 0, 160, 42, 26);
INSERT INTO CurveColorsByType VALUES (4, 0, 169, 57, 22);
INSERT INTO CurveColorsByType VALUES (5, 0, 178, 71, 19);
INSERT INTO CurveColorsByType VALUES (6, 0, 187, 85, 15);
INSERT INTO CurveColorsByType VALUES (7, 0, 196, 100, 11);
INSERT INTO CurveColorsByType VALUES (8, 0, 205, 114, 7);
INSERT INTO CurveColorsByType VALUES (9, 0, 214, 128, 3);
INSERT INTO CurveColorsByType VALUES (10, 0, 224, 143, 0);
INSERT INTO CurveColorsByType VALUES (0, 1, 80, 0, 133);
INSERT INTO CurveColorsByType VALUES (1, 1, 97, 8, 128);
INSERT INTO CurveColorsByType VALUES (2, 1, 115, 16, 123);
INSERT INTO CurveColorsByType VALUES (3, 1, 123, 24, 118);
INSERT INTO CurveColorsByType VALUES (4, 1, 150, 32, 114);
INSERT INTO CurveColorsByType VALUES (5, 1, 167, 41, 109);
INSERT INTO CurveColorsByType VALUES (6, 1, 185, 49, 104);
INSERT INTO CurveColorsByType VALUES (7, 1, 202, 57, 100);
INSERT INTO CurveColorsByType VALUES (8, 1, 220, 65, 95);
INSERT INTO CurveColorsByType VALUES (9, 1, 237, 73, 90);
INSERT INTO CurveColorsByType VALUES (10, 1, 255, 81, 85);
INSERT INTO CurveColorsByType VALUES (0, 2, 0, 67, 133);
INSERT INTO CurveColorsByType VALUES (1, 2, 4, 58, 145);
INSERT INTO CurveColorsByType VALUES (2, 2, 10, 48, 157);
INSERT INTO CurveColorsByType VALUES (3, 2, 16, 37, 169);
INSERT INTO CurveColorsByType VALUES (4, 2, 23, 25, 181);
INSERT INTO CurveColorsByType VALUES (5, 2, 49, 31, 194);
INSERT INTO CurveColorsByType VALUES (6, 2, 78, 39, 206);
INSERT INTO CurveColorsByType VALUES (7, 2, 109, 49, 218);
INSERT INTO CurveColorsByType VALUES (8, 2, 141, 59, 230);
INSERT INTO CurveColorsByType VALUES (9, 2, 173, 70, 242);
INSERT INTO CurveColorsByType VALUES (10, 2, 206, 81, 255);
INSERT INTO CurveColorsByType VALUES (0, 3, 0, 133, 55);
INSERT INTO CurveColorsByType VALUES (1, 3, 4, 145, 81);
INSERT INTO CurveColorsByType VALUES (2, 3, 16, 133, 95);
INSERT INTO CurveColorsByType VALUES (3, 3, 24, 133, 115);
INSERT INTO CurveColorsByType VALUES (4, 3, 32, 133, 135);
INSERT INTO CurveColorsByType VALUES (5, 3, 41, 133, 155);
INSERT INTO CurveColorsByType VALUES (6, 3, 49, 133, 175);
INSERT INTO CurveColorsByType VALUES (7, 3, 57, 133, 195);
INSERT INTO CurveColorsByType VALUES (8, 3, 65, 133, 215);
INSERT INTO CurveColorsByType VALUES (9, 3, 73, 133, 235);
INSERT INTO CurveColorsByType VALUES (10, 3, 82, 134, 255);
INSERT INTO CurveColorsByType VALUES (0, 4, 46, 97, 0);
INSERT INTO CurveColorsByType VALUES (1, 4, 44, 112, 9);
INSERT INTO CurveColorsByType VALUES (2, 4, 43, 128, 19);
INSERT INTO CurveColorsByType VALUES (3, 4, 41, 144, 28);
INSERT INTO CurveColorsByType VALUES (4, 4, 40, 160, 38);
INSERT INTO CurveColorsByType VALUES (5, 4, 38, 176, 47);
INSERT INTO CurveColorsByType VALUES (6, 4, 37, 191, 57);
INSERT INTO CurveColorsByType VALUES (7, 4, 35, 207, 66);
INSERT INTO CurveColorsByType VALUES (8, 4, 34, 223, 76);
INSERT INTO CurveColorsByType VALUES (9, 4, 32, 239, 85);
INSERT INTO CurveColorsByType VALUES (10, 4, 31, 255, 95);
INSERT INTO CurveColorsByType VALUES (0, 5, 97, 63, 0);
INSERT INTO CurveColorsByType VALUES (1, 5, 102, 82, 3);
INSERT INTO CurveColorsByType VALUES (2, 5, 107, 101, 6);
INSERT INTO CurveColorsByType VALUES (3, 5, 112, 120, 9);
INSERT INTO CurveColorsByType VALUES (4, 5, 117, 139, 12);
INSERT INTO CurveColorsByType VALUES (5, 5, 122, 159, 15);
INSERT INTO CurveColorsByType VALUES (6, 5, 127, 178, 18);
INSERT INTO CurveColorsByType VALUES (7, 5, 132, 197, 21);
INSERT INTO CurveColorsByType VALUES (8, 5, 137, 216, 24);
INSERT INTO CurveColorsByType VALUES (9, 5, 142, 235, 27);
INSERT INTO CurveColorsByType VALUES (10, 5, 148, 255, 31);
INSERT INTO CurveColorsByType VALUES (0, 6, 97, 0, 11);
INSERT INTO CurveColorsByType VALUES (1, 6, 112, 17, 13);
INSERT INTO CurveColorsByType VALUES (2, 6, 128, 35, 15);
INSERT INTO CurveColorsByType VALUES (3, 6, 144, 53, 17);
INSERT INTO CurveColorsByType VALUES (4, 6, 160, 70, 19);
INSERT INTO CurveColorsByType VALUES (5, 6, 176, 88, 21);
INSERT INTO CurveColorsByType VALUES (6, 6, 191, 106, 23);
INSERT INTO CurveColorsByType VALUES (7, 6, 207, 123, 25);
INSERT INTO CurveColorsByType VALUES (8, 6, 223, 141, 27);
INSERT INTO CurveColorsByType VALUES (9, 6, 239, 159, 29);
INSERT INTO CurveColorsByType VALUES (10, 6, 255, 177, 31);
INSERT INTO CurveColorsByType VALUES (0, 7, 122, 0, 22);
INSERT INTO CurveColorsByType VALUES (1, 7, 135, 21, 26);
INSERT INTO CurveColorsByType VALUES (2, 7, 148, 42, 31);
INSERT INTO CurveColorsByType VALUES (3, 7, 161, 63, 36);
INSERT INTO CurveColorsByType VALUES (4, 7, 175, 84, 41);
INSERT INTO CurveColorsByType VALUES (5, 7, 188, 105, 46);
INSERT INTO CurveColorsByType VALUES (6, 7, 201, 126, 51);
INSERT INTO CurveColorsByType VALUES (7, 7, 215, 147, 56);
INSERT INTO CurveColorsByType VALUES (8, 7, 228, 168, 61);
INSERT INTO CurveColorsByType VALUES (9, 7, 241, 189, 66);
INSERT INTO CurveColorsByType VALUES (10, 7, 255, 211, 71);
INSERT INTO CurveColorsByType VALUES (0, 8, 83, 0, 97);
INSERT INTO CurveColorsByType VALUES (1, 8, 100, 3, 96);
INSERT INTO CurveColorsByType VALUES (2, 8, 117, 6, 95);
INSERT INTO CurveColorsByType VALUES (3, 8, 134, 9, 94);
INSERT INTO CurveColorsByType VALUES (4, 8, 151, 12, 93);
INSERT INTO CurveColorsByType VALUES (5, 8, 169, 15, 92);
INSERT INTO CurveColorsByType VALUES (6, 8, 186, 18, 91);
INSERT INTO CurveColorsByType VALUES (7, 8, 203, 21, 90);
INSERT INTO CurveColorsByType VALUES (8, 8, 220, 24, 89);
INSERT INTO CurveColorsByType VALUES (9, 8, 237, 27, 88);
INSERT INTO CurveColorsByType VALUES (10, 8, 255, 31, 87);
INSERT INTO CurveColorsByType VALUES (0, 9, 0, 19, 117);
INSERT INTO CurveColorsByType VALUES (1, 9, 25, 25, 129);
INSERT INTO CurveColorsByType VALUES (2, 9, 51, 31, 141);
INSERT INTO CurveColorsByType VALUES (3, 9, 75, 37, 153);
INSERT INTO CurveColorsByType VALUES (4, 9, 102, 44, 165);
INSERT INTO CurveColorsByType VALUES (5, 9, 127, 50, 178);
INSERT INTO CurveColorsByType VALUES (6, 9, 153, 56, 190);
INSERT INTO CurveColorsByType VALUES (7, 9, 178, 63, 202);
INSERT INTO CurveColorsByType VALUES (8, 9, 204, 69, 214);
INSERT INTO CurveColorsByType VALUES (9, 9, 229, 75, 226);
INSERT INTO CurveColorsByType VALUES (10, 9, 255, 82, 239);

CREATE TABLE DateFormat (
    format_date TEXT
);
INSERT INTO DateFormat VALUES ('dd/MM/yyyy');
INSERT INTO DateFormat VALUES ('yyyy/MM/dd');
INSERT INTO DateFormat VALUES ('MM/dd/yyyy');

CREATE TABLE TimeFormat (
    format_time TEXT
);
INSERT INTO TimeFormat VALUES ('HH:mm:ss');

-- One row per result view; each other column is one result attribute: 2 shown, 1 hidden.
CREATE TABLE ColumnParameters (
    View_type TEXT PRIMARY KEY,
    Factory INTEGER,
    AssemblyLine INTEGER,
    Station INTEGER,
    ControllerName INTEGER,
    ControllerType INTEGER,
    ControllerIP INTEGER,
    TighteningUnit INTEGER,
    PsetNumber INTEGER,
    PsetName INTEGER,
    ResultNumber INTEGER,
    ResultDate INTEGER,
    ResultTime INTEGER,
    ResultStatus INTEGER,
    APNumber INTEGER,
    APName INTEGER,
    APStatus INTEGER,
    Step INTEGER,
    StepStatus INTEGER,
    Spindle INTEGER,
    Tool INTEGER,
    Torque INTEGER,
    Angle INTEGER,
    Trend INTEGER
);
INSERT INTO ColumnParameters VALUES ('pSetAssemblyProcessResultView', 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
INSERT INTO ColumnParameters VALUES ('controllerAssemblyProcessResultView', 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
INSERT INTO ColumnParameters VALUES ('controllerTightResultView', 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
INSERT INTO ColumnParameters VALUES ('psetTightResultView', 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
INSERT INTO ColumnParameters VALUES ('spindleTightResultView', 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);

-- One row per custom view profile, keyed by its name.
CREATE TABLE CustomView_ViewParameters (
    StepSelection INTEGER,
    ShowFactory BOOLEAN,
    ShowAssemblyLine BOOLEAN,
    ShowStation BOOLEAN,
    ShowControllerName BOOLEAN,
    ShowControllerMAC BOOLEAN,
    ShowControllerSerial BOOLEAN,
    ShowControllerIP BOOLEAN,
    ShowTighteningUnit BOOLEAN,
    ShowPsetID BOOLEAN,
    ShowAPID BOOLEAN,
    ShowPsetName BOOLEAN,
    ShowResultID BOOLEAN,
    ShowResultDate BOOLEAN DEFAULT TRUE,
    ShowResultTime BOOLEAN DEFAULT TRUE,
    ShowResultDateTime BOOLEAN DEFAULT FALSE,
    ShowResultStatus BOOLEAN,
    ShowStepStatus BOOLEAN,
    ShowStep BOOLEAN,
    ShowSpindle BOOLEAN,
    ShowToolSerial BOOLEAN,
    ShowStopSrc BOOLEAN,
    ShowingTrend BOOLEAN,
    ShowingTorqueOffset BOOLEAN,
    ShowingTightCode1 BOOLEAN,
    ShowingTightCode2 BOOLEAN,
    ShowingTightCode3 BOOLEAN,
    ShowingTightCode4 BOOLEAN,
    ShowingTightCode5 BOOLEAN,
    ShowingTightCode6 BOOLEAN,
    ShowingTightCode7 BOOLEAN,
    ShowingTightCode8 BOOLEAN,
    ShowingTightCode9 BOOLEAN,
    ShowingTightCode10 BOOLEAN,
    ShowTorque BOOLEAN,
    ShowAngle BOOLEAN,
    ShowTorqueAdditional BOOLEAN DEFAULT FALSE,
    ShowAngleAdditional BOOLEAN DEFAULT FALSE,
    ShowControllingTransducer BOOLEAN DEFAULT FALSE,
    ShowCurrent BOOLEAN,
    Show2Angle BOOLEAN,
    ShowAngle2vs1 BOOLEAN,
    ShowAngle2Part1 BOOLEAN,
    ShowAngle2Part2 BOOLEAN,
    Show2Torque BOOLEAN,
    ShowTorque2vs1 BOOLEAN,
    ShowMaxTorqueWin1 BOOLEAN,
    ShowMaxTorqueWin2 BOOLEAN,
    ShowOverallAngle BOOLEAN,
    ShowOverallTime BOOLEAN,
    ShowRundownAngle BOOLEAN,
    ShowTime BOOLEAN,
    ShowTorqueRate BOOLEAN,
    ShowAngleOffset BOOLEAN DEFAULT FALSE,
    ShowA0TorqueRate BOOLEAN DEFAULT FALSE,
    ShowTolerance BOOLEAN,
    ShowPulse BOOLEAN DEFAULT FALSE,
    isDefault BOOLEAN,
    Profile TEXT,
    lastModifDate DATETIME
);

CREATE TABLE FilterProfile_table (
    FilterProfile_id INTEGER NOT NULL,
    FilterProfile_name TEXT,
    PRIMARY KEY(FilterProfile_id)
);

CREATE TABLE Filter_table (
    Filter_Id INTEGER NOT NULL,
    Filter_Column_Id INTEGER,
    Filter_ValuesType CHAR,
    Filter_ApplyType CHAR,
    Filter_Value1 TEXT,
    Filter_Value2 TEXT,
    FOREIGN KEY(Filter_Id) REFERENCES FilterProfile_table(FilterProfile_id)
);
