/*
 * Remembers one shown token: while 5 is shown, the end of 4 changes nothing.
 */
#include "database/HeldWaitGate.h"

bool HeldWaitGate::passes(bool held, quint64 token, bool latest)
{
    if (held && latest) {
        itsShown = token;
        return true;
    }
    if (!held && token == itsShown) {
        itsShown = 0;
        return true;
    }
    return false;
}
