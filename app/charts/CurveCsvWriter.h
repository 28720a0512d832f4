// CurveCsvWriter: the sections of a curve CSV file, written from the curve items of one result as they are
// shown (current units, synchronisation offsets included), and the labels by which a curve window orders its
// results in the file and names it. Numbers go through the default locale (QLocale()) without group
// separators, 'g' format with 6 digits, so they carry that locale's decimal separator. Titles, units and marker
// labels go through the program's CSV writer (CsvWriter): quoted when they hold ";", a quote or a line break,
// a formula text behind an apostrophe.
// Pair layout: two columns (x, y) per item. Time layout: the first item's x values as the shared time column,
// then one y column per item, and the label of the monitoring marker of the sample, if any, at the end.
// GUI thread only (reads plot items).
#pragma once

#include <QList>
#include <QString>

#include <functional>

class CurveItem;
class QTextStream;

class CurveCsvWriter {
public:
    using SectionsWriter = std::function<void(QTextStream& stream)>;

    // Writes a whole file: UTF-8 with a byte-order mark, "sep=;", then the sections. The text goes to a
    // temporary file beside the target, which replaces the target only once it is complete; false, with the
    // reason in error, when the file cannot be written (the target is then left as it was).
    static bool writeFile(const QString& fileName, const SectionsWriter& writeSections, QString* error);

    // Whether a monitoring marker lies at a sample index, and its label.
    using MarkerLabelAt = std::function<bool(int sampleIndex, QString& label)>;

    static void writePairs(const QList<CurveItem*>& items, QTextStream& stream);
    static void writeTimes(const QList<CurveItem*>& items, QTextStream& stream, const MarkerLabelAt& markerLabel);

    // "DCT_MOT_CURVES" translated, the curve data's name without blanks, "-", "DCT_MOT_TOOL" translated and the
    // spindle counted from 1, all joined without blanks.
    static QString curveLabel(const QString& curveName, int spindleId);
    // The greater first number first; on equal first numbers, the smaller second number first. The numbers are
    // the two groups of "(\d+).*(\d+)" (0 without a match).
    static bool curveLabelLessThan(const QString& first, const QString& second);

    // A number as it is written: the default locale without group separators, 'g', 6 digits.
    static QString number(double value);
};
