// SysconfigPackage: the registration list of the classes of the workgroup and network configurations, so that
// the class registry knows every one of them (readers create them by name, tests walk them) before any object
// is made. Thread-safe: the first call registers, later calls do nothing.
#pragma once

void registerSysconfigPackage();
