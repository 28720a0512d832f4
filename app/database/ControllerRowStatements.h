// ControllerRowStatements: the reads of one controller's row in the results database that the shared statements
// (SqlStatements) do not hold: its place and name, its place alone, and its identifier and address.
// Thread-safe: functions without state.
#pragma once

#include <QString>

class ControllerRowStatements {
public:
    // Factory, assembly line, working area, name and type of the controller ":cIdentifier".
    static QString controllerPath();
    // Factory, assembly line and working area of the controller ":id".
    static QString controllerPlace();
    // Identifier and IP address of the controller with the MAC address ":mac" and the serial number ":sn".
    static QString controllerIdAndAddress();
};
