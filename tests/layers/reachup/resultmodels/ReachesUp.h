// A result model reaching up to the charts.
#include "charts/Chart.h"
