// The report reaching up to the controllers tree.
#include "controllerstree/ControllerTreePanel.h"
