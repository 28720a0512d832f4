// KnownControllerLookup: whether a controller found on the network is stored already, by its serial number and
// MAC address, and its stored id.
// GUI thread only: runs on the GUI thread's connection from Datas, at once or not at all within Datas::writeAtOnce.
#pragma once

#include <QString>

class KnownControllerLookup {
public:
    // Whether a controller with that serial and MAC is stored (found, with its stored id): true when the file was
    // read; false without an open database or on a failed statement (logged), found then false and not to be taken
    // as "none stored". A missing text is looked up as the empty text, never as NULL (which matches no row). Within
    // Datas::writeAtOnce a refusal for another connection's lock is noted (held) and left out of the log.
    static bool find(const QString& serial, const QString& mac, bool& found, int& id);
};
