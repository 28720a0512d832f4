// StationLookup: the prepared look-up of a docking station's tool among the stored controllers, by its serial
// number (a station's tool has no MAC address), kept for the length of one scan.
// GUI thread only: prepared and run on the GUI thread's connection from Datas.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class QSqlDriver;
class QSqlQuery;

class StationLookup {
public:
    StationLookup();
    ~StationLookup();
    StationLookup(const StationLookup&) = delete;
    StationLookup& operator=(const StationLookup&) = delete;

    // Prepares the look-up on a new statement of its own; false when no statement could be made. A prepare that
    // SQLite refuses is logged with SQLite's text, and tried again at each find(). A file loaded during the scan
    // replaces the connection: the next find() makes its statement again on the new one.
    bool prepare();
    bool isPrepared() const { return itsQuery != nullptr; }
    // Whether a controller with that serial and no MAC is stored (found, with its stored id): true when the file was
    // read; false when not prepared or on a failed statement (logged), found then false and not to be taken as "none
    // stored". The read ends before it returns. Within Datas::writeAtOnce a refusal for another connection's lock is
    // noted (held) and left out of the log.
    bool find(const QString& serial, bool& found, int& controllerId);

private:
    std::unique_ptr<QSqlQuery> itsQuery;
    QPointer<QSqlDriver> itsDriver; // of the statement's connection; null once that connection went
    bool itsReady = false; // its prepare passed
};
