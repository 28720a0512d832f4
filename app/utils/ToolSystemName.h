// The name of a battery tool's system as the controllers tree shows it and the transfer's questions name it: the
// tool's model text alone does not tell two tools of one model apart, its serial number does.
// Thread-safe: a pure function.
#pragma once

#include <QString>

// "<name> - <serial>" for a battery tool (type 50), "<name> - Standalone - <serial>" for a tool in wireless
// (standalone) mode (type 51); the name alone for any other type.
QString toolSystemName(const QString& name, int controllerType, const QString& serial);
