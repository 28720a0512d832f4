// StatementCancel: while it lives, a statement that runs on the connection gives up as soon as the given test says
// so: SQLite asks the test every few thousand steps of a statement (its progress handler), and the statement's
// exec() or next() then fails as interrupted. For a worker whose run can be given up while one long statement
// runs (a count over a million results). One at a time per connection; nothing on a connection of another driver.
// Not thread-safe: made, used and destroyed on the thread of the connection; the test is called there and may
// read what other threads write (atomics).
#pragma once

#include <QSqlDatabase>

#include <functional>

class StatementCancel {
public:
    StatementCancel(const QSqlDatabase& database, std::function<bool()> cancelled);
    ~StatementCancel();
    StatementCancel(const StatementCancel&) = delete;
    StatementCancel& operator=(const StatementCancel&) = delete;

    // Whether the test is asked (an open SQLite connection).
    bool isActive() const { return m_handle != nullptr; }

    // Virtual machine steps between two questions (a few microseconds of a statement): the n-th question of a
    // statement comes once it has taken at least n times as many.
    static constexpr int kSteps = 4096;

private:
    static int onProgress(void* cancel);

    void* m_handle = nullptr; // the connection's sqlite3*
    std::function<bool()> m_cancelled;
};
