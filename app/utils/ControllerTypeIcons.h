// The controller icons by controller-type code: the picture the discovery table and the configuration window's
// dialogs show for a controller found on the network, and the one the controllers tree, the result list and the
// import page show for a stored or exported controller (resource paths under ":/img/icones/").
// Thread-safe: a pure function.
#pragma once

#include <QString>

// A workgroup primary gets the workgroup picture whatever its type; module code 1 picks the W variant of the
// type-8 picture; unknown types get the question mark.
QString controllerTypeIconPath(int controllerType, int moduleType, bool workgroupPrimary);

// The picture of a stored controller: the battery-tool controllers (50, 51) share one; unknown types get the
// unknown-controller picture.
QString storedControllerIconPath(int controllerType);
