// Enum_DeleteType: what a deletion removes; each node type names the table that a node of that type deletes.
#pragma once

enum Enum_DeleteType : int {
    DeleteFactory = 0, // Factory_table
    DeleteAssemblyLine = 1, // AssemblyLine_table
    DeleteWorkingArea = 2, // WorkingArea_table
    DeleteController = 4, // Controllers_table (3 is unused)
    DeleteTighteningUnits = 5, // TighteningUnits_table
    DeleteControllerTools = 6, // ControllerTool_table
    DeleteAssemblyProcessResults = 7, // AssemblyProcessResults_table
    DeletePsets = 8, // PsetInfo_table
    DeleteCurves = 9, // CurvesResults_table
    DeleteTools = 10, // Tools_table
    DeleteResults = 11, // Result_table
    DeleteAllResults = 12, // a job type only: every result, never given to a node
};

// The table of a node type; empty for a type outside the tables.
const char* deleteTypeTable(int type);
