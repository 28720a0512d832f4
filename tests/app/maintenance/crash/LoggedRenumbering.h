// The transaction that the kill tests leave in the write-ahead log of a results database before a backup: the
// hundred first results (by GUID) take new result numbers, with their tool rows, so that a copy without the log
// lacks those results. The child program runs it on its own connection, which stays open so that no checkpoint
// follows; the test runs it on a copy for what to expect.
#pragma once

namespace crashtest {

constexpr const char* kLoggedRenumbering[] = {
    "UPDATE Tools_table SET tools_resNum = tools_resNum + 1000000 WHERE (tools_resGUIDFirstPart, "
    "tools_resGUIDSecondPart) IN (SELECT res_GUIDFirstPart, res_GUIDSecondPart FROM Result_table ORDER BY "
    "res_GUIDFirstPart, res_GUIDSecondPart LIMIT 100)",
    "UPDATE Result_table SET res_resNum = res_resNum + 1000000 WHERE (res_GUIDFirstPart, res_GUIDSecondPart) IN "
    "(SELECT res_GUIDFirstPart, res_GUIDSecondPart FROM Result_table ORDER BY res_GUIDFirstPart, "
    "res_GUIDSecondPart LIMIT 100)",
};
constexpr int kLoggedRenumberedResults = 100;

} // namespace crashtest
