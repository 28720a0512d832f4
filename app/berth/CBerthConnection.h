// CBerthConnection: the object of one docking station on one serial port: its thread brings up the station's
// library object and the worker of its serial-port thread, and it offers the operations on the battery tool behind
// the station to the discovery, the result transfer and the GUI.
// Thread rule: the tool operations run on their caller's thread and go through the library object; the thread
// itself only runs its event loop.
#pragma once

#include "berth/BerthConnection.h"

// ==== conn includes
// ==== end conn includes
// ==== tuning includes
// ==== end tuning includes
// ==== status includes
// ==== end status includes
// ==== results includes
// ==== end results includes
// ==== display includes
// ==== end display includes

#include <QThread>

class CBerthConnection : public QThread, public BerthConnection {
    Q_OBJECT

public:
    // ==== conn: construction, thread, library object, serial link control, status relay, the operation pattern
    // ==== end conn

    // ==== tuning: boot, firmware, memory, tool-parameter, calibration and tuning operations
    // ==== end tuning

    // ==== status: tool connection status, link restart, connection check; tool parameters, scanner, program selection, action queue
    // ==== end status

    // ==== results: result reads, maintenance mode, program operations
    // ==== end results

    // ==== display: display, remote control, tuning diagnostics, device parameters; boot loader, boot mode, link settings
    // ==== end display


public slots:
    // ==== conn slots
    // ==== end conn slots
    // ==== tuning slots
    // ==== end tuning slots
    // ==== status slots
    // ==== end status slots
    // ==== results slots
    // ==== end results slots
    // ==== display slots
    // ==== end display slots

signals:
    // ==== conn signals
    // ==== end conn signals
    // ==== tuning signals
    // ==== end tuning signals
    // ==== status signals
    // ==== end status signals
    // ==== results signals
    // ==== end results signals
    // ==== display signals
    // ==== end display signals

private:
    // ==== conn (private)
    // ==== end conn (private)
    // ==== tuning (private)
    // ==== end tuning (private)
    // ==== status (private)
    // ==== end status (private)
    // ==== results (private)
    // ==== end results (private)
    // ==== display (private)
    // ==== end display (private)
};
