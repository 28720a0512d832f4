// DeferredErrorBox: how the helpers of the data layer ask for the deferred error box of the widgets layer, which
// registers it when the application object is made: the request returns at once and the box is shown later in
// the GUI thread. In a program without widgets no box is registered and the caller's log line is all there is.
// Thread-safe.
#pragma once

#include <QString>

class DeferredErrorBox {
public:
    using Handler = void (*)(const QString& message);

    // The box to request (null: none).
    static void setHandler(Handler handler);
    // Requests the box with message; false when none is registered.
    static bool request(const QString& message);
};
