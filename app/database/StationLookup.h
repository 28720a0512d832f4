// StationLookup: the prepared look-up of a docking station's tool among the stored controllers, by its serial
// number (a station's tool has no MAC address), kept for the length of one scan.
// GUI thread only: prepared and run on the GUI thread's connection from Datas.
#pragma once

#include <QString>

class QSqlQuery;

class StationLookup {
public:
    // Prepares the look-up on a new statement that the connection keeps and deletes when it disconnects; false
    // when no statement could be made. A prepare that SQLite refuses is logged with SQLite's text, and tried again
    // at each find().
    bool prepare();
    bool isPrepared() const { return itsQuery != nullptr; }
    // Whether a controller with that serial and no MAC is stored (found, with its stored id): true when the file was
    // read; false when not prepared or on a failed statement (logged), found then false and not to be taken as "none
    // stored". The read ends before it returns. Within Datas::writeAtOnce a refusal for another connection's lock is
    // noted (held) and left out of the log.
    bool find(const QString& serial, bool& found, int& controllerId);

private:
    QSqlQuery* itsQuery = nullptr; // kept by the connection
    bool itsReady = false; // its prepare passed
};
