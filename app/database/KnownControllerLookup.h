// KnownControllerLookup: whether a controller found on the network is stored already, by its serial number and
// MAC address, and its stored id.
// GUI thread only: runs on the GUI thread's connection from Datas, at once or not at all within Datas::writeAtOnce.
#pragma once

#include <QString>

class KnownControllerLookup {
public:
    // True with the stored id when a controller with that serial and MAC is stored; false without an open database,
    // on a failed statement or when there is none. A missing text is looked up as the empty text, never as NULL
    // (which matches no row). Within Datas::writeAtOnce a refusal for another connection's lock is noted (held).
    static bool find(const QString& serial, const QString& mac, int& id);
};
