// Enum_BTPsetSelectRwResult: the outcome of selecting a program (PSet) on a battery tool. Any other value is the
// tool side's own code, carried as it is.
// Thread-safe: constants only.
#pragma once

enum Enum_BTPsetSelectRwResult : int {
    BT_PSET_SELECT_OK = 0,
    // Loading the program failed; also the answer of a connection without its library object.
    BT_PSET_SELECT_FAILED = 1,
    // The tool reports another program selected.
    BT_PSET_SELECT_OTHER_SELECTED = 2,
    // The library has no battery tool manager.
    BT_PSET_SELECT_NO_MANAGER = 4
};
