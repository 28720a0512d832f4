// Every SQL statement that runs on the GUI thread, on any connection of the process: once installed (before the
// first connection is opened), each connection SQLite opens traces its statements, and those that start on the
// application's thread are counted and kept (their texts, the first few). The counts are taken between two
// take() calls, so that a test or a benchmark can say what each of its steps ran on the GUI thread.
#pragma once

#include <QStringList>

namespace apptest {

class GuiThreadStatements {
public:
    // Traces the connections opened from now on; once per process, later calls do nothing.
    static void install();
    // The statements run on the GUI thread since the last take(), and their texts (at most kKeptTexts of them).
    static int take(QStringList* texts = nullptr);

    static constexpr int kKeptTexts = 20;
};

} // namespace apptest
