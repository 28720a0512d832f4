// Helpers of the label dictionaries' tests: an application object for the length of a test, and a translator
// that answers one context with "<key>(%1)", so that the result shows the key that was looked up, the context it
// was looked up in, and whether a number went in.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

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

// The expected table of one direction of a dictionary: its ranges and the fallback key of codes without a row.
struct ExpectedTable {
    const ExpectedRange* rows;
    std::size_t size;
    const char* fallback;

    std::pair<QString, int> keyOf(int code) const
    {
        for (std::size_t i = 0; i < size; ++i)
            if (code >= rows[i].first && code <= rows[i].last)
                return {QLatin1String(rows[i].key),
                        rows[i].start == noNumber ? noNumber : rows[i].start + code - rows[i].first};
        return {QLatin1String(fallback), code};
    }
};

template <std::size_t N>
ExpectedTable expectedTable(const ExpectedRange (&ranges)[N], const char* fallback)
{
    return {ranges, N, fallback};
}

// The walks the dictionaries' tests share. Dict has static translateInput(int), translateOutput(int) and
// translateGroup(const QString&); the tests of both dictionaries run the same checks over their own tables.
template <class Dict>
struct DictionaryChecks {
    const char* context;
    const char* otherContext;
    int lastCode;
    ExpectedTable inputs;
    ExpectedTable outputs;

    // Under a translator of the dictionary's context: the key looked up and its number, for every code.
    void everyCodeMarked() const
    {
        MarkingTranslator translator(context);
        for (int code : codesToWalk(-3, lastCode)) {
            const auto input = inputs.keyOf(code);
            EXPECT_EQ(Dict::translateInput(code), marked(input.first, input.second)) << "input " << code;
            const auto output = outputs.keyOf(code);
            EXPECT_EQ(Dict::translateOutput(code), marked(output.first, output.second)) << "output " << code;
        }
    }

    // A translator of another context is no translator of these keys: every code shows its key, nothing logged.
    void everyCodeUnmarked() const
    {
        MarkingTranslator other(otherContext);
        MessageCounter messages;
        for (int code : codesToWalk(-3, lastCode)) {
            EXPECT_EQ(Dict::translateInput(code), inputs.keyOf(code).first) << "input " << code;
            EXPECT_EQ(Dict::translateOutput(code), outputs.keyOf(code).first) << "output " << code;
        }
        EXPECT_EQ(MessageCounter::counted(), 0);
    }

    struct GroupCase {
        QString title;
        bool known;
    };
    // Known titles are translated, every other text is given back as it is; without and with a translator.
    void groupTitles(const QList<GroupCase>& cases) const
    {
        for (const GroupCase& c : cases)
            EXPECT_EQ(Dict::translateGroup(c.title), c.title) << qPrintable(c.title);
        MarkingTranslator translator(context);
        for (const GroupCase& c : cases)
            EXPECT_EQ(Dict::translateGroup(c.title), c.known ? marked(c.title, noNumber) : c.title)
                << qPrintable(c.title);
    }

    // Under an installed English translation: no code shows a key, a marker or nothing, and numbered texts end
    // in their number.
    void englishTexts() const
    {
        for (int code : codesToWalk(-3, lastCode)) {
            const auto input = inputs.keyOf(code);
            const auto output = outputs.keyOf(code);
            const std::pair<QString, QString> texts[] = {{input.first, Dict::translateInput(code)},
                                                         {output.first, Dict::translateOutput(code)}};
            const int numbers[] = {input.second, output.second};
            for (int i = 0; i < 2; ++i) {
                const QString& text = texts[i].second;
                EXPECT_FALSE(text.contains(QLatin1String("DCT_")) || text.contains(QLatin1Char('%')) || text.isEmpty())
                    << code << " " << qPrintable(texts[i].first) << ": " << qPrintable(text);
                if (numbers[i] != noNumber) {
                    EXPECT_TRUE(text.endsWith(QLatin1Char(' ') + QString::number(numbers[i]))) << qPrintable(text);
                }
            }
        }
    }
};

} // namespace labelstest
