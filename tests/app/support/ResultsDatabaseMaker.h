// ResultsDatabaseMaker: results databases for tests and benchmarks, made from the template and filled with what
// simulated controllers hold (SimulatedControllerData, one per controller, seeded from one seed): controllers,
// tightening units, the tools their results name, PSets, tightening results with their tool rows and curves, in
// the stored forms the storage thread writes, by prepared inserts in one transaction. The same seed and sizes
// give the same file, byte for byte.
// The million-result file is made once per build tree, under the build folder, and reused while its stamp
// (seed, result count, schema version of the template, form of the maker) matches. A test's file is kept so too
// (keptTestFile), for the test processes of one program: its stamp also names that program as it was built.
// Not thread-safe: each call uses a connection of its own; a kept file is guarded by a lock file.
#pragma once

#include "SimulatedControllerData.h"

#include <QString>

#include <cstdint>
#include <functional>

class ResultsDatabaseMaker {
public:
    struct Sizes {
        // Controllers 1 to controllers; controller c holds what SimulatedControllerData(seed + c - 1, controller)
        // holds, in place c % places of one factory (working areas under two assembly lines).
        uint32_t controllers = 2;
        uint32_t places = 3;
        SimulatedControllerData::Sizes controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 50);

        uint64_t resultCount() const
        {
            return static_cast<uint64_t>(controllers) * controller.units * controller.resultsPerUnit;
        }
    };

    // The sizes of the million-result file: 10 controllers in 3 places, 4 units each, 25,000 results a unit
    // (2 tools, 2,000,000 tool rows), 3 PSets a unit, no curves (a curve a tool would triple the file, and the
    // result views read curves one result at a time).
    static Sizes millionSizes();
    static constexpr uint32_t kMillionSeed = 45;
    // The sizes of the benchmarks' file: the million-result file's, or, when KELVO_BENCH_RESULTS names another
    // count of results (a multiple of the million-result file's 40 units), as many results a unit as give it. The
    // hierarchy, tools and PSets stay the same.
    static Sizes benchSizes();

    // Makes path anew (a copy of the template, replaced when it exists) and fills it. False with a reason.
    static bool make(const QString& path, uint32_t seed, const Sizes& sizes, QString& error);
    // The path of the benchmarks' file (results-<count>.db, the sizes of benchSizes()), made first when it is
    // missing or its stamp does not match; empty with a reason when it cannot be made. Set KELVO_RESULTS_DB_DIR to
    // keep it elsewhere than in the build folder.
    static QString millionResultsFile(QString& error);
    // The path of a test's file name (a file name, in the build folder whatever KELVO_RESULTS_DB_DIR names), made
    // as make() does when it is missing or was made by another build of the running program or with other sizes;
    // empty with a reason when it cannot be made. The processes of one test program share it: it is for reading
    // only (open it read-only, or copy it). finish, when given, changes the made file before it is kept (rows
    // rewritten, places added; false with a reason keeps nothing); the name stands for what it does, and a new
    // build of the program makes the file anew.
    using Finish = std::function<bool(const QString& path, QString& error)>;
    static QString keptTestFile(const QString& name, uint32_t seed, const Sizes& sizes, QString& error,
                                const Finish& finish = Finish());
    // The schema version of the template and a digest of its statements ("1.0.0.9 0a1b2c3d"), empty when it
    // cannot be read.
    static QString templateVersion();
    // The stamp the million-result file carries.
    static QString stamp(uint32_t seed, const Sizes& sizes);
};
