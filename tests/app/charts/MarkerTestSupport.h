// Helpers of the marker tests: a translator that marks every analyzer text of the context QObject, so that a
// test sees which texts were translated and when.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace markertest {

class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const QString& mark) : m_mark(mark) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (QLatin1String(context) != QLatin1String("QObject")
            || !QLatin1String(sourceText).startsWith(QLatin1String("DCT_")))
            return QString();
        return m_mark + QLatin1String(sourceText);
    }

private:
    QString m_mark;
};

// Installs a marking translator for one scope.
class InstalledTranslator {
public:
    explicit InstalledTranslator(const QString& mark) : m_translator(mark)
    {
        QCoreApplication::installTranslator(&m_translator);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledTranslator(const InstalledTranslator&) = delete;
    InstalledTranslator& operator=(const InstalledTranslator&) = delete;

private:
    MarkingTranslator m_translator;
};

} // namespace markertest
