// DisplayKeyboard: where the keyboard of the X display is, asked of the display server on a connection of its own.
// The program's own idea of it can be wrong: a modal wait wheel that the window manager never gave the keyboard
// leaves the program, once it is gone, believing that none of its windows has it while the window under it does;
// and the program learns only a while later that the user went to another program. Known on the xcb platform
// only; elsewhere, or without a display, the holder is Unknown.
// GUI thread only.
#pragma once

#include <QtGlobal>

struct xcb_connection_t;

class DisplayKeyboard {
public:
    enum class Holder {
        // Not on an X display.
        Unknown,
        // The window asked about has the keyboard.
        Window,
        // No window has it (the window manager has not given it to one yet), or only another window of the
        // program does.
        NoOtherProgram,
        // The window manager gave it to a window of another program (the user went there).
        OtherProgram,
    };

    DisplayKeyboard();
    ~DisplayKeyboard();
    DisplayKeyboard(const DisplayKeyboard&) = delete;
    DisplayKeyboard& operator=(const DisplayKeyboard&) = delete;

    // Where the keyboard is, seen from the program's window (its native id).
    Holder holder(quintptr window);

private:
    xcb_connection_t* itsConnection = nullptr;
    quint32 itsRoot = 0;
    quint32 itsActiveAtom = 0;
    // The bits of a window's id that tell the program (the client) that made it.
    quint32 itsClientBits = 0;
};
