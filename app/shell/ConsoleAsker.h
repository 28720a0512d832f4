// ConsoleAsker: tells the start-up messages on the standard error output and in the log instead of boxes, for
// runs without a user (the program's --quit-after-start option).
// Loop thread only.
#pragma once

#include "shell/UserAsker.h"

class ConsoleAsker : public UserAsker {
public:
    void critical(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
};
