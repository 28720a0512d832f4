// StationLookup: the prepared look-up of a docking station's tool among the stored controllers, by its serial
// number (a station's tool has no MAC address), kept for the length of one scan.
// GUI thread only: prepared and run on the GUI thread's connection from Datas.
#pragma once

#include <QString>

class QSqlQuery;

class StationLookup {
public:
    // Prepares the look-up on a new statement that the connection keeps and deletes when it disconnects; false
    // when no statement could be made.
    bool prepare();
    bool isPrepared() const { return itsQuery != nullptr; }
    // True with the stored id when a controller with that serial and no MAC is stored; false when not prepared,
    // on a failed statement or when there is none. The read ends before it returns. Within Datas::writeAtOnce a
    // refusal for another connection's lock is noted (held).
    bool find(const QString& serial, int& controllerId);

private:
    QSqlQuery* itsQuery = nullptr; // kept by the connection
};
