// make_road_database: the results databases the road scripts start the analyzer on, made by the tests' own
// ResultsDatabaseMaker (the rows the storage thread writes for simulated controllers).
//   make_road_database <file> [seed]   a small database: 2 controllers of 2 units, 2 tools a unit and 60 results
//                                      a unit (240 results, each with its curves, and their PSets)
//   make_road_database --million       the million-result file of the benchmarks (made once per build tree and
//                                      reused), its path printed on standard output
// Exit status 0 when the file is there, 1 with the reason on standard error.
#include "ResultsDatabaseMaker.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help")) {
        std::fprintf(stderr, "usage: make_road_database <file> [seed] | --million\n");
        return args.isEmpty() ? 1 : 0;
    }
    QString error;
    if (args.first() == QLatin1String("--million")) {
        const QString path = ResultsDatabaseMaker::millionResultsFile(error);
        if (path.isEmpty()) {
            std::fprintf(stderr, "make_road_database: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        return 0;
    }
    bool ok = true;
    const uint32_t seed = args.size() > 1 ? args.at(1).toUInt(&ok) : 7;
    if (!ok) {
        std::fprintf(stderr, "make_road_database: the seed is not a number: %s\n", qPrintable(args.at(1)));
        return 1;
    }
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 2;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 60);
    if (!ResultsDatabaseMaker::make(args.first(), seed, sizes, error)) {
        std::fprintf(stderr, "make_road_database: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s: %llu results\n", qPrintable(args.first()), static_cast<unsigned long long>(sizes.resultCount()));
    return 0;
}
