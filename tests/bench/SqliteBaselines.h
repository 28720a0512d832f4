// The two baselines of the benchmarks that time the program's statements on a results file: the program's own
// statements ("same statement"), and the statement of the same meaning that the benchmark writes itself, with the
// plan one would choose ("best statement"). A baseline runs either in the benchmark's own process, on a read-only
// connection of its own with its statements prepared once (BenchConnection; nothing of a process start, an
// opening or a schema read is in its time), or by the sqlite3 command line (benchSqlite, the bound values
// written in as literals; its time holds the start of the process, the opening of the file and the read of its
// schema). A figure is timed against both in the same run; its ratios are the program's median over each
// baseline's median, printed in one form by every such benchmark. A side that is not done within the cap counts
// as the cap, and its ratio is then a bound (">=" or "<=").
// Not thread-safe: used by the benchmark's main thread.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryFile>
#include <QTime>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// The seconds a side of a figure may take before it is given up: KELVO_BENCH_CAP_S, 60 unless set.
inline double benchCapSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("KELVO_BENCH_CAP_S", &ok);
    return ok && seconds > 0 ? seconds : 60;
}

// A bound value as an SQL literal, of the type QtSql's SQLite driver binds it with.
inline QString benchSqlLiteral(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    switch (static_cast<int>(value.type())) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDate:
        return QLatin1Char('\'') + value.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
    case QMetaType::QTime:
        return QLatin1Char('\'') + value.toTime().toString(Qt::ISODateWithMs) + QLatin1Char('\'');
    case QMetaType::QDateTime:
        return QLatin1Char('\'') + value.toDateTime().toString(Qt::ISODateWithMs) + QLatin1Char('\'');
    default: {
        QString text = value.toString();
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    }
}

// The statement with each named placeholder replaced by the literal of its value (NULL when it is not bound,
// as the driver leaves it).
inline QString benchWithLiterals(const QString& text, const QMap<QString, QVariant>& values)
{
    static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    QString out;
    int last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.midRef(last, match.capturedStart() - last);
        out += benchSqlLiteral(values.value(match.captured(), QVariant()));
        last = match.capturedEnd();
    }
    out += text.midRef(last);
    return out;
}

inline QString benchWithLiterals(const QString& text, const QList<QPair<QString, QVariant>>& binds)
{
    QMap<QString, QVariant> values;
    for (const auto& bind : binds)
        values.insert(bind.first, bind.second);
    return benchWithLiterals(text, values);
}

// One run of a script by the command line: its seconds from process start to end (the cap when it was given
// up, capped then set), its standard output when asked for; failed when it could not run or ended in an error.
struct BenchSqliteRun {
    double seconds = 0;
    bool capped = false;
    bool failed = false;
    QByteArray output;
};

// Runs script (written to a file first, untimed) by /usr/bin/sqlite3 on database, read-only.
inline BenchSqliteRun benchSqlite(const QString& database, const QString& script, bool keepOutput = false)
{
    BenchSqliteRun run;
    QTemporaryFile file;
    if (!file.open() || file.write(script.toUtf8()) < 0 || !file.flush()) {
        run.failed = true;
        return run;
    }
    QProcess process;
    process.setProgram(QStringLiteral("/usr/bin/sqlite3"));
    process.setArguments({QStringLiteral("-readonly"), database});
    process.setStandardInputFile(file.fileName());
    if (!keepOutput)
        process.setStandardOutputFile(QProcess::nullDevice());
    const double cap = benchCapSeconds();
    QElapsedTimer timer;
    timer.start();
    process.start();
    if (!process.waitForFinished(static_cast<int>(cap * 1000) + 1000)) {
        process.kill();
        process.waitForFinished(10000);
        run.seconds = cap;
        run.capped = true;
        return run;
    }
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3: %s\n", process.readAllStandardError().constData());
        run.failed = true;
    }
    if (keepOutput)
        run.output = process.readAllStandardOutput();
    return run;
}

// Runs the scripts by the command line side by side, each in a process of its own, all started together (as a
// panel starts its threads): each run's seconds from the common start to its own end, the cap for those still
// running then (stopped). Needs a running core application's event loop on the calling thread.
inline std::vector<BenchSqliteRun> benchSqliteSideBySide(const QString& database, const QStringList& scripts)
{
    const int count = scripts.size();
    std::vector<BenchSqliteRun> runs(static_cast<size_t>(count));
    std::vector<std::unique_ptr<QTemporaryFile>> files;
    std::vector<std::unique_ptr<QProcess>> processes;
    QEventLoop loop;
    QElapsedTimer timer;
    int left = count;
    const auto ended = [&] {
        if (--left == 0)
            loop.quit();
    };
    for (int i = 0; i < count; ++i) {
        files.emplace_back(new QTemporaryFile);
        processes.emplace_back(new QProcess);
        BenchSqliteRun& run = runs[static_cast<size_t>(i)];
        QTemporaryFile& file = *files.back();
        QProcess& process = *processes.back();
        if (!file.open() || file.write(scripts.at(i).toUtf8()) < 0 || !file.flush())
            run.failed = true;
        process.setProgram(QStringLiteral("/usr/bin/sqlite3"));
        process.setArguments({QStringLiteral("-readonly"), database});
        process.setStandardInputFile(file.fileName());
        process.setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         [&run, &process, &timer, ended](int code, QProcess::ExitStatus exit) {
                             if (run.capped)
                                 return;
                             run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
                             if (exit != QProcess::NormalExit || code != 0) {
                                 std::fprintf(stderr, "sqlite3: %s\n", process.readAllStandardError().constData());
                                 run.failed = true;
                             }
                             ended();
                         });
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&run, ended](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                run.failed = true;
                ended();
            }
        });
    }
    QTimer cap;
    cap.setSingleShot(true);
    QObject::connect(&cap, &QTimer::timeout, &loop, [&] {
        for (int i = 0; i < count; ++i) {
            if (processes[static_cast<size_t>(i)]->state() != QProcess::NotRunning) {
                runs[static_cast<size_t>(i)].capped = true;
                runs[static_cast<size_t>(i)].seconds = benchCapSeconds();
            }
        }
        loop.quit();
    });
    timer.start();
    for (int i = 0; i < count; ++i) {
        if (runs[static_cast<size_t>(i)].failed)
            ended();
        else
            processes[static_cast<size_t>(i)]->start();
    }
    cap.start(static_cast<int>(benchCapSeconds() * 1000) + 1000);
    if (left > 0)
        loop.exec();
    for (const auto& process : processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
    return runs;
}

// A read-only connection of the benchmark's own to a results file, for the baselines run in its process (open
// tells whether it opened); removed with the object.
struct BenchConnection {
    QString name;
    QSqlDatabase db;
    bool open = false;

    BenchConnection(const QString& path, const QString& connectionName) : name(connectionName)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        open = db.open();
    }
    ~BenchConnection()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    BenchConnection(const BenchConnection&) = delete;
    BenchConnection& operator=(const BenchConnection&) = delete;
};

// The seconds of one side of a figure, run after run; a run over the cap counts as the cap.
struct BenchSide {
    std::vector<double> seconds;
    bool capped = false;

    void add(double value, bool overCap)
    {
        seconds.push_back(value);
        capped = capped || overCap;
    }
    double median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    }
};

// A figure of the program and its two baselines.
struct BenchFigure {
    QString name;
    BenchSide program;
    BenchSide same;
    BenchSide best;
};

// The ratio of two sides as text: a bound when one of them was given up, "-" when neither has a value. A baseline
// under floorSeconds counts as floorSeconds.
inline QString benchRatioText(const BenchSide& program, const BenchSide& baseline, double floorSeconds = 0)
{
    const double p = program.median();
    const double b = baseline.median();
    if (b <= 0 || (program.capped && baseline.capped))
        return QStringLiteral("-");
    const QString ratio = QString::number(p / std::max(floorSeconds, b), 'f', 2);
    if (program.capped)
        return QStringLiteral(">=") + ratio;
    return baseline.capped ? QStringLiteral("<=") + ratio : ratio;
}

inline QString benchSecondsText(const BenchSide& side)
{
    return (side.capped ? QStringLiteral(">=") : QString()) + QString::number(side.median(), 'f', 3);
}

// The line of a figure: its medians, both ratios and the program over the best as the goal is judged (a best under
// 20 ms counts as 20 ms: a few milliseconds of choosing before a best of three are no wait anybody sees);
// "ratios | <figure> | ..." so that runs can be gathered.
inline void benchPrintFigure(const BenchFigure& figure)
{
    std::printf("ratios | %s | program %s s | same statement %s s | best statement %s s | program/same %s | "
                "program/best %s (goal at most 2; %s with a best under 20 ms counted as 20 ms)\n",
                qPrintable(figure.name), qPrintable(benchSecondsText(figure.program)),
                qPrintable(benchSecondsText(figure.same)), qPrintable(benchSecondsText(figure.best)),
                qPrintable(benchRatioText(figure.program, figure.same)),
                qPrintable(benchRatioText(figure.program, figure.best)),
                qPrintable(benchRatioText(figure.program, figure.best, 0.020)));
    std::fflush(stdout);
}
