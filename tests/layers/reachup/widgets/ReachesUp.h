// A widget reaching up to the filter menus.
#include "filtermenus/FilterMenu.h"
