#include "utils/QtMessageLogOutput.h"

#include "base/Loggable.h"
#include "base/ProcessLogOutput.h"

#include <QDebug>
#include <QString>

bool QtMessageLogOutput::write(const OMString& record, const int32_t& level)
{
    const QString text = QString::fromUtf8(record.data(), static_cast<int>(record.length()));
    if (level <= Loggable::ERROR)
        qCritical().noquote() << text;
    else if (level == Loggable::WARNING)
        qWarning().noquote() << text;
    else if (level <= Loggable::INFO)
        qInfo().noquote() << text;
    else
        qDebug().noquote() << text;
    return true;
}

void QtMessageLogOutput::install()
{
    static QtMessageLogOutput output;
    setProcessLogOutput(&output);
}

void QtMessageLogOutput::uninstall()
{
    setProcessLogOutput(nullptr);
}
