#include "charts/CurveCsvWriter.h"

#include "charts/CurveItem.h"
#include "utils/CsvWriter.h"
#include "widgets/ExportSaveFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace {

// The line without its last character (the separator after the last field), then a line feed.
void writeLine(QTextStream& stream, QString line)
{
    line.chop(1);
    stream << line << '\n';
}

int largestSampleCount(const QList<CurveItem*>& items)
{
    int count = 0;
    for (const CurveItem* item : items)
        count = std::max(count, static_cast<int>(item->dataSize()));
    return count;
}

// A text of the file (a title, a unit, a marker label) as a field: quoted when it needs it, a formula text
// behind an apostrophe.
QString textField(const QString& text)
{
    return CsvWriter().field(text);
}

QString unitField(const QString& title, const QString& unit)
{
    return textField(title + QLatin1Char('(') + unit + QLatin1Char(')')) + QLatin1Char(';');
}

// The two numbers of a label, 0 for both without a match. A result number is unsigned 32-bit (and a name may hold
// a longer one): read as 64-bit unsigned numbers, so that numbers above 2^31 are not read as 0.
std::pair<qulonglong, qulonglong> labelNumbers(const QString& label)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+).*(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(label);
    if (!match.hasMatch())
        return {0, 0};
    return {match.captured(1).toULongLong(), match.captured(2).toULongLong()};
}

} // namespace

bool CurveCsvWriter::writeFile(const QString& fileName, const SectionsWriter& writeSections, QString* error)
{
    ExportSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(true);
    stream << "sep=;" << '\n';
    if (writeSections)
        writeSections(stream);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString CurveCsvWriter::number(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

void CurveCsvWriter::writePairs(const QList<CurveItem*>& items, QTextStream& stream)
{
    QString titles;
    QString units;
    for (const CurveItem* item : items) {
        titles += QLatin1Char(';') + textField(item->title().text()) + QLatin1Char(';');
        units += unitField(item->getXTitle(), item->getXUnit()) + unitField(item->getYTitle(), item->getYUnit());
    }
    writeLine(stream, titles);
    writeLine(stream, units);

    const int count = largestSampleCount(items);
    for (int index = 0; index < count; ++index) {
        QString line;
        for (const CurveItem* item : items) {
            if (index < static_cast<int>(item->dataSize())) {
                const QPointF sample = item->sample(index);
                line += number(sample.x()) + QLatin1Char(';') + number(sample.y()) + QLatin1Char(';');
            } else {
                line += QStringLiteral(";;");
            }
        }
        writeLine(stream, line);
    }
}

void CurveCsvWriter::writeTimes(const QList<CurveItem*>& items, QTextStream& stream, const MarkerLabelAt& markerLabel)
{
    QString titles;
    QString units;
    for (int i = 0; i < items.size(); ++i) {
        const CurveItem* item = items.at(i);
        titles += QLatin1Char(';') + textField(item->title().text());
        if (i == 0)
            units += unitField(item->getXTitle(), item->getXUnit());
        units += unitField(item->getYTitle(), item->getYUnit());
    }
    stream << titles << '\n';
    writeLine(stream, units);

    const int count = largestSampleCount(items);
    for (int index = 0; index < count; ++index) {
        QString line;
        for (int i = 0; i < items.size(); ++i) {
            const CurveItem* item = items.at(i);
            const bool has = index < static_cast<int>(item->dataSize());
            const QPointF sample = has ? item->sample(index) : QPointF();
            // The first item fills the time column and its own; without a sample both stay empty, so that
            // the columns of the other items keep their places.
            if (i == 0)
                line += has ? number(sample.x()) + QLatin1Char(';') : QStringLiteral(";");
            line += has ? number(sample.y()) + QLatin1Char(';') : QStringLiteral(";");
        }
        QString label;
        if (!markerLabel || !markerLabel(index, label))
            writeLine(stream, line);
        else
            stream << line << textField(label) << '\n';
    }
}

QString CurveCsvWriter::curveLabel(const QString& curveName, int spindleId)
{
    QString name = curveName;
    name.remove(QLatin1Char(' '));
    return QCoreApplication::translate("CurveWindow", "DCT_MOT_CURVES") + name + QLatin1Char('-')
           + QCoreApplication::translate("CurveWindow", "DCT_MOT_TOOL") + QString::number(spindleId + 1);
}

bool CurveCsvWriter::curveLabelLessThan(const QString& first, const QString& second)
{
    const std::pair<qulonglong, qulonglong> a = labelNumbers(first);
    const std::pair<qulonglong, qulonglong> b = labelNumbers(second);
    if (a.first != b.first)
        return a.first > b.first;
    return a.second < b.second;
}
