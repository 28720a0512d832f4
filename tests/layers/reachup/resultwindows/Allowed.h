// A result window over the report and the controllers tree: allowed.
#include "report/Report.h"
#include "controllerstree/ControllerTreePanel.h"
#include "widgets/AppContext.h"
