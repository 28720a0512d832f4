// QueuedResults: the tightening results that a transfer has handed to the storage thread during one run, by the
// GUID halves under which the storage thread stores them and the systems they were handed over for. A look-up on
// the results database sees only what the storage thread has committed; asked beside it, this tells what the
// same look-up will find once the rest is committed: a result handed over for one tool is then already stored
// under another system when a second tool of the run gives out its GUID. The halves follow the storage thread's
// rule: those of the result's own GUID, or, for a result without one, those of the GUID it makes from the
// result's checksum (ResultCRC). As the look-up, it compares GUIDs only, not result numbers; as the storage
// thread, it keeps a result of the same halves and number as one handed over (or stored) before for the system
// of that one only, since the storage thread stores it once.
// Loop thread only: kept by a retriever in its transfer's worker thread, on that thread's database connection.
#pragma once

#include <QHash>
#include <QPair>

class Result;

class QueuedResults {
public:
    // A new run: nothing handed over yet.
    void clear();
    // The result was handed to the storage thread for the system. A result without GUID is looked for in the
    // results database (this thread's connection) under the halves and number it is stored with: the storage
    // thread does not store it again when one is there (the look-up finds any other result stored before).
    void add(Result& result, int system);
    // The look-up of the GUID halves first, second for the system: whether a result of the system, and whether
    // one of another system, was handed over under them.
    void lookUp(quint64 first, quint64 second, int system, bool& stored, bool& elsewhere) const;

    // The halves that the storage thread stores the result under; false when it makes them (no GUID of its own).
    static bool storedHalves(Result& result, quint64& first, quint64& second);

private:
    // By stored halves, the system each result number was handed over for first.
    QHash<QPair<quint64, quint64>, QHash<quint32, int>> itsSystems;
};
