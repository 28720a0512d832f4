// ControllerTreePanel: exporting a controller to a file and importing controllers from one.
#include "controllerstree/ControllerTreePanel.h"

void ControllerTreePanel::onImportController() {}

void ControllerTreePanel::onExportCurrentController() {}

void ControllerTreePanel::onOverwriteRequest(QString) {}

void ControllerTreePanel::onControllerImportTerminated(Enum_data_import_overwrite_status, bool) {}

void ControllerTreePanel::onControllerExportTerminated(Enum_data_import_overwrite_status, bool) {}

void ControllerTreePanel::doTransfert(enum_transferMode) {}
