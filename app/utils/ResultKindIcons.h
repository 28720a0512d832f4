// The icon of a result kind, as the result list and the printed curve page show it (a resource path under
// ":/img/icones/").
// Thread-safe: a pure function.
#pragma once

#include <QString>

// 1 tightening, 2 loosening, 3 batch increment, 4 batch decrement; empty for any other kind.
QString resultKindIconPath(int resultKind);
