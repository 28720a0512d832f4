// A recording asker that shows its message boxes (critical, information, acknowledge) for real, as the program
// shows them, for the tests on a display; the questions, file dialogs and the desktop's opener are still answered
// from its queues.
#pragma once

#include "RecordingAsker.h"

class RealBoxesAsker : public RecordingAsker {
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        RecordingAsker::critical(parent, title, text);
        UserAsker::critical(parent, title, text);
    }
    void information(QWidget* parent, const QString& title, const QString& text) override
    {
        RecordingAsker::information(parent, title, text);
        UserAsker::information(parent, title, text);
    }
    bool acknowledge(QWidget* parent, const QString& title, const QString& text) override
    {
        RecordingAsker::acknowledge(parent, title, text);
        return UserAsker::acknowledge(parent, title, text);
    }
};
