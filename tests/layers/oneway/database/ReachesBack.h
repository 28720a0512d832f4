// The database layer reaching up to the settings that keep their file through it.
#include "settings/Settings.h"
