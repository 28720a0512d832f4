// A translator that answers every text with its context and key ("<TrendFilter:DCT_MOT_LOW>"), installed for
// the life of the object: shows that a widget sets its texts again on a language change, each in the
// context of the class that shows it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

namespace filtermenustest {

class ContextTranslator : public QTranslator {
public:
    ContextTranslator()
    {
        QCoreApplication::installTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~ContextTranslator() override
    {
        QCoreApplication::removeTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ContextTranslator(const ContextTranslator&) = delete;
    ContextTranslator& operator=(const ContextTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1:%2>").arg(QLatin1String(context), QLatin1String(sourceText));
    }
};

} // namespace filtermenustest
