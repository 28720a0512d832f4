// UserAsker: the message boxes through which the shell tells the user something during start-up; tests give
// their own asker that records the boxes instead of showing them.
// Loop thread only.
#pragma once

#include <QString>

class UserAsker {
public:
    virtual ~UserAsker() = default;
    // A critical box with a single Ok button.
    virtual void critical(const QString& title, const QString& text);
    // An information box with a single Ok button, which is the default.
    virtual void information(const QString& title, const QString& text);
};
