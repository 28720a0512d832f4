// ControllersDBLoadingWheel: the wait dialog shown while the controllers tree reads its model: the numbers of
// factories, assembly lines, working areas and controllers read so far (0 for a kind not reported yet), with a
// busy bar and no abort button. It is not modal and takes no keyboard: shown above the main window, it leaves the
// keyboard to the window that has it. Fed on the loop thread with the counts the tree's worker reports; the loop draws
// the latest when it next paints. While the reading waits for another program that holds the results file, the box
// says so under the counts.
// Loop thread only.
#pragma once

#include "widgets/LoadingWheel.h"
#include "widgets/TypeEltCtrlProgression.h"

class ControllersDBLoadingWheel : public LoadingWheel {
    Q_OBJECT

public:
    explicit ControllersDBLoadingWheel(QWidget* parent = nullptr);
    ~ControllersDBLoadingWheel() override;

    int loadedCount(TypeEltCtrlProgression kind) const;

public slots:
    void setBusyMode();
    // The message as given, without the wait dialog's widening.
    void setText(QString text);
    // Records that the element of that kind with the running index (from 0) was read, and redraws the counts; a
    // kind outside the four is ignored.
    void onLoadedElementsProgression(TypeEltCtrlProgression kind, int index);
    // The reading waits for another program that holds the results file (the note under the counts), or no more.
    void setFileHeld(bool held);
    // Forgets the counts and shows the dialog with its four lines (each kind not reported yet), above the main
    // window but under a box that holds the program. It runs no pending events: the loop draws it when it next
    // runs.
    void launch();

private:
    void resetCounts();
    void updateText();

    int m_loadedCount[ELT_COUNT];
    bool m_bFileHeld = false;
};
