// ToolStatusPackage: the registration list of the classes of a tool's status (service lock statuses, LED statuses
// and their configurations), so that the class registry knows every one of them (readers create them by name,
// tests walk them) before any object is made. Thread-safe: the first call registers, later calls do nothing.
#pragma once

void registerToolStatusPackage();
