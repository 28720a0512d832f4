// ToolStatusPackage: the registration list of the tool status classes, so that the class registry knows every
// one of them (readers create them by name, tests walk them) before any is made.
// Thread-safe: the first call registers, later calls do nothing.
#pragma once

void registerToolStatusPackage();
