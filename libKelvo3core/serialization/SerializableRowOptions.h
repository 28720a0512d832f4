// SerializableRowOptions: how one row of a class table takes part in the class's equality, copy and reset:
// compared or not, copied or not, reset or not (attributes and fields), and for a number a tolerance (values within it are equal; 0 compares with ==, so a
// NaN equals nothing). Set by the table's option calls right after the row (see SerializableClassTable.h).
// Thread rule: immutable once the table is built.
#pragma once

struct SerializableRowOptions {
    bool compared = true;
    bool copied = true;
    bool reset = true;
    double tolerance = -1.0; // below 0: the row's own equality (two NaN equal)
};
