// The controller icon by controller-type code, module code and workgroup role: the picture the discovery table
// and the configuration window's dialogs show for a controller (resource paths under ":/img/icones/").
// Thread-safe: a pure function.
#pragma once

#include <QString>

// A workgroup primary gets the workgroup picture whatever its type; module code 1 picks the W variant of the
// type-8 picture; unknown types get the question mark.
QString controllerTypeIconPath(int controllerType, int moduleType, bool workgroupPrimary);
