// Helpers of the label dictionaries' tests: an application object for the length of a test, and a translator
// that answers one context with "<key>(%1)", so that the result shows the key that was looked up, the context it
// was looked up in, and whether a number went in.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTranslator>

#include <limits>
#include <memory>
#include <utility>

namespace labelstest {

class ApplicationScope {
public:
    ApplicationScope()
    {
        if (!QCoreApplication::instance())
            itsApplication.reset(new QCoreApplication(itsArgc, itsArgv));
    }

private:
    int itsArgc = 1;
    char itsName[7] = "labels";
    char* itsArgv[2] = {itsName, nullptr};
    std::unique_ptr<QCoreApplication> itsApplication;
};

// Installed for the life of the object.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char* context) : itsContext(QLatin1String(context))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (QLatin1String(context) != itsContext)
            return QString();
        return QLatin1String(sourceText) + QStringLiteral("(%1)");
    }

private:
    QString itsContext;
};

// A row of an expected table in the form of a range: codes first to last share key; a series numbers its members
// from start (noNumber: no series).
constexpr int noNumber = -1000000;
struct ExpectedRange {
    int first;
    int last;
    const char* key;
    int start;
};

// What the marking translator makes of key with number (or none).
inline QString marked(const QString& key, int number)
{
    return key + (number == noNumber ? QStringLiteral("(%1)") : QStringLiteral("(%1)").arg(number));
}

// The key and number that ranges give code, or fallback with the code itself.
template <std::size_t N>
std::pair<QString, int> expectedKey(const ExpectedRange (&ranges)[N], int code, const char* fallback)
{
    for (const ExpectedRange& range : ranges)
        if (code >= range.first && code <= range.last)
            return {QLatin1String(range.key), range.start == noNumber ? noNumber : range.start + code - range.first};
    return {QLatin1String(fallback), code};
}

// The codes a table test walks: every code from first to last, and the ends of int.
inline QList<int> codesToWalk(int first, int last)
{
    QList<int> codes{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int code = first; code <= last; ++code)
        codes << code;
    return codes;
}

// Counts the messages logged while it lives.
class MessageCounter {
public:
    MessageCounter() : itsPrevious(qInstallMessageHandler(&MessageCounter::count)) { counted() = 0; }
    ~MessageCounter() { qInstallMessageHandler(itsPrevious); }
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;
    static int& counted()
    {
        static int number = 0;
        return number;
    }

private:
    static void count(QtMsgType, const QMessageLogContext&, const QString&) { ++counted(); }
    QtMessageHandler itsPrevious;
};

} // namespace labelstest
