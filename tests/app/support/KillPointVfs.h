// KillPointVfs: a kill hook for the crash tests, inside SQLite's file system layer, so that a child program dies
// at an exact step of a commit. Installed (as SQLite's default file system, over the one it had) by
// installFromEnvironment() when either variable is set:
//   KELVO_KILL_TRACE=<file>  each step is appended to the file as "<n> <operation> <kind> <file>", n from 1;
//   KELVO_KILL_AT=<n>        the process kills itself (SIGKILL, as kill -9) just before its n-th step;
//   KELVO_KILL_AT_NTH="<operation> <kind> <file's name end> <k>"
//                            the same just before the k-th step of that operation and kind on a file whose name
//                            ends so ("sync journal datas.db-journal 2": the second commit's journal sync), for
//                            a program whose steps interleave with time (a transfer's commits); a "?" of the
//                            name's end stands for any one character (the random part of a temporary file's name);
//   KELVO_KILL_AT_NTH="<operation> <kind> <file's name end> <k> <operation> <kind> <file's name end> <m>"
//                            the same just before the m-th step of the second sort from the k-th step of the first
//                            on ("sync journal datas.db-journal 4 write db /datas.db 1": the first database write of
//                            the second commit), for a write inside a commit whose other commits write more or fewer
//                            pages from run to run.
// A step is a sync, a truncation or a deletion of a database file, a rollback journal or a super-journal, or a
// write into a database file (the journals' own writes are no steps): operation "sync", "truncate", "delete" or
// "write", kind "db", "journal" or "super". Every commit in rollback-journal mode takes these steps in order
// (journal synced, database written and synced, super-journal deleted, journal deleted), so a test traces a
// whole run once and then kills runs at the steps it chooses.
// Thread-safe: the steps of every thread are counted in one sequence.
#pragma once

#include <functional>

namespace killpoint {

// Installs the hook when KELVO_KILL_TRACE, KELVO_KILL_AT or KELVO_KILL_AT_NTH is set; whether it did. Call before the first
// connection opens.
bool installFromEnvironment();

// Installs the hook in this process (once, whatever the environment) and calls before(operation, file) before each
// step and before each write into a journal too, on the thread that takes it, until called again with an empty
// function: a test takes there the files as a kill at that step would leave them.
bool watch(std::function<void(const char* operation, const char* file)> before);

// The same for reads (no steps): calls before(file, bytes) before each read of a database file, on the thread that
// reads, until called again with an empty function: a test lets another program change the file there.
bool watchReads(std::function<void(const char* file, int bytes)> before);

} // namespace killpoint
