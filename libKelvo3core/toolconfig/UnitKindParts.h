// UnitKindParts: the kind table of a tightening unit's unit-kind part: each TYPE_TU value that has a part, with
// the class of that part (cabled-tool units 1, 7, 9, 10 and 12; battery-tool units 2 and 6; the open-protocol
// units 4, 5, 8 and 11 each have a class of their own; 0 and 3 have no part). A unit's part is made, copied and
// compared by the row of the unit's type.
// Thread-safe: the table is built once, then read only.
#pragma once

#include "toolconfig/ConfigPartKinds.h"
#include "toolconfig/TUConfigSpecific.h"

class UnitKindParts {
public:
    static const ConfigPartKinds<TUConfigSpecific>& table();
};
