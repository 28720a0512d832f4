// LatestResultKey: the key of an entry of the latest-result caches: the controller, as the controller client
// names it (its address), and the tightening-unit number within that controller. Two controllers whose units
// have the same number keep entries of their own. Ordered by controller, then unit.
// Thread-safe: a value type.
#pragma once

#include <QPair>
#include <QString>

using LatestResultKey = QPair<QString, int>;
