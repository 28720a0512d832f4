// MessageBoxTitle: keeps a message box's title whole. A message box is as wide as its text and buttons need, and
// the window manager cuts a longer title short ("The database can..."); the box is made wide enough for its
// title and the title bar's icon and buttons, but never wider than most of the screen.
// GUI thread only (keepWhole); leastWidth is a pure function.
#pragma once

class QMessageBox;

class MessageBoxTitle {
public:
    // Room of the title bar besides its text: the window icon, the three buttons and the margins.
    static constexpr int kTitleBarReserve = 150;

    // The least width of a box whose title text is titleTextWidth pixels wide, on a screen availableWidth pixels
    // wide (0 when unknown): the title and the reserve, at most 90 % of the screen.
    static int leastWidth(int titleTextWidth, int availableWidth);
    // Widens box to the least width of its title (as the title bar's bold font draws it).
    static void keepWhole(QMessageBox& box);
};
