// The curve CSV file: golden bytes of the pair and the time layouts with the locale pinned (samples as shown:
// a synchronisation offset is written as drawn), the whole file with its byte-order mark through a temporary
// file, a target that cannot be written, and the labels that order the results and name the file.
#include "ChartsTestSupport.h"
#include "IndependentCsvReader.h"

#include "charts/CurveCsvWriter.h"
#include "charts/CurveItem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

namespace curvecsvwritertest {

// The default locale for one scope.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_former); }

private:
    QLocale m_former;
};

std::unique_ptr<CurveItem> item(const char* title, const char* xTitle, const char* xUnit, const char* yTitle,
                                const char* yUnit, const QVector<double>& x, const QVector<double>& y)
{
    chartstest::ensureApplication();
    auto curve = std::make_unique<CurveItem>(
        2, QString::fromUtf8(title), QString::fromUtf8(xTitle), QString::fromUtf8(yTitle), QColor(200, 0, 0),
        QwtPlotCurve::Lines, QwtPlotCurve::Fitted, 8, 0, QString::fromUtf8(xUnit), QString::fromUtf8(yUnit), 3,
        QwtPlotMarker::VLine, Qt::AlignRight | Qt::AlignTop);
    curve->recieveSamples(x, y);
    return curve;
}

QString written(const std::function<void(QTextStream&)>& write)
{
    QString text;
    QTextStream stream(&text);
    write(stream);
    stream.flush();
    return text;
}

TEST(CurveCsvWriter, PairLayoutGoldenText)
{
    LocaleScope c(QLocale::c());
    auto torque = item("12 1-Torque", "Angle", "deg", "Torque", "Nm", {0.0, 12.5, 1234567.0}, {0.0, 1.25, 3.5});
    // One item: an empty field, the title; x and y columns, nothing after the last field of a line.
    EXPECT_EQ(written([&](QTextStream& s) { CurveCsvWriter::writePairs({torque.get()}, s); }),
              QStringLiteral(";12 1-Torque\n"
                             "Angle(deg);Torque(Nm)\n"
                             "0;0\n"
                             "12.5;1.25\n"
                             "1.23457e+06;3.5\n"));

    // Two items of other lengths: the shorter one's fields stay empty; the second item is shifted as drawn.
    auto second = item("12 1-Torque 2", "Angle", "deg", "Torque", "Nm", {1.0, 2.0}, {10.0, 20.0});
    second->setPositionOffset(100.0, -1.0);
    EXPECT_EQ(written([&](QTextStream& s) {
                  CurveCsvWriter::writePairs({torque.get(), second.get()}, s);
              }),
              QStringLiteral(";12 1-Torque;;12 1-Torque 2\n"
                             "Angle(deg);Torque(Nm);Angle(deg);Torque(Nm)\n"
                             "0;0;101;9\n"
                             "12.5;1.25;102;19\n"
                             "1.23457e+06;3.5;;\n"));
    // No items: two empty lines and no data.
    EXPECT_EQ(written([&](QTextStream& s) { CurveCsvWriter::writePairs({}, s); }), QStringLiteral("\n\n"));
}

TEST(CurveCsvWriter, TimeLayoutGoldenTextWithMarkerLabels)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    auto angle = item("7 1-Angle", "Time", "s", "Angle", "deg", {0.0, 0.001, 0.002, 0.003, 0.004},
                      {0.0, 1.5, 3.0, 4.5, 1234.5});
    auto torque = item("7 1-Torque", "Time", "s", "Torque", "Nm", {0.0, 0.001, 0.002, 0.003}, {0.1, 0.2, 0.3, 0.4});
    // Markers at samples 1, 3 (a marker without a label) and 4.
    const auto labels = [](int index, QString& label) {
        label = index == 1 ? QStringLiteral("Torque threshold") : index == 4 ? QStringLiteral("Final") : QString();
        return index == 1 || index == 3 || index == 4;
    };
    // The German decimal comma, no group separator; the titles line keeps its last character; a marker label
    // follows the last separator, a line without one loses it; the shorter torque gives ";" only.
    EXPECT_EQ(written([&](QTextStream& s) {
                  CurveCsvWriter::writeTimes({angle.get(), torque.get()}, s, labels);
              }),
              QStringLiteral(";7 1-Angle;7 1-Torque\n"
                             "Time(s);Angle(deg);Torque(Nm)\n"
                             "0;0;0,1\n"
                             "0,001;1,5;0,2;Torque threshold\n"
                             "0,002;3;0,3\n"
                             "0,003;4,5;0,4;\n"
                             "0,004;1234,5;;Final\n"));
    // The first item shorter than another: its two columns stay empty, the other keeps its column.
    EXPECT_EQ(written([&](QTextStream& s) {
                  CurveCsvWriter::writeTimes({torque.get(), angle.get()}, s, {});
              }),
              QStringLiteral(";7 1-Torque;7 1-Angle\n"
                             "Time(s);Torque(Nm);Angle(deg)\n"
                             "0;0,1;0\n"
                             "0,001;0,2;1,5\n"
                             "0,002;0,3;3\n"
                             "0,003;0,4;4,5\n"
                             ";;1234,5\n"));
}

TEST(CurveCsvWriter, WholeFileWithByteOrderMarkReplacesTheTargetOnlyWhenWritable)
{
    LocaleScope c(QLocale::c());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto torque = item("12 1-Torque", "Angle", "deg", "Torque", "Nm", {1.0}, {2.0});
    const QString path = folder.filePath(QStringLiteral("curves.csv"));
    QString error;
    ASSERT_TRUE(CurveCsvWriter::writeFile(
        path, [&](QTextStream& s) { CurveCsvWriter::writePairs({torque.get()}, s); }, &error))
        << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBFsep=;\n;12 1-Torque\nAngle(deg);Torque(Nm)\n1;2\n"));
    file.close();
    // Only the target is left in the folder: the temporary file was renamed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("curves.csv")});

    // A target in a folder that does not exist: refused with a reason, nothing written.
    const QString missing = folder.filePath(QStringLiteral("missing/curves.csv"));
    EXPECT_FALSE(CurveCsvWriter::writeFile(missing, {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
    // A target that is a folder: refused, the folder stays a folder.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.csv")));
    EXPECT_FALSE(CurveCsvWriter::writeFile(folder.filePath(QStringLiteral("taken.csv")), {}, &error));
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("taken.csv"))).isDir());
}

TEST(CurveCsvWriter, LabelsOrderResultsDownAndToolsUp)
{
    chartstest::ensureApplication();
    // Untranslated, the keys stand in the label.
    EXPECT_EQ(CurveCsvWriter::curveLabel(QStringLiteral("12 34"), 0),
              QStringLiteral("DCT_MOT_CURVES1234-DCT_MOT_TOOL1"));

    QStringList labels = {
        CurveCsvWriter::curveLabel(QStringLiteral("9"), 0), CurveCsvWriter::curveLabel(QStringLiteral("12"), 1),
        CurveCsvWriter::curveLabel(QStringLiteral("12"), 0), CurveCsvWriter::curveLabel(QStringLiteral("100"), 2)};
    std::stable_sort(labels.begin(), labels.end(), CurveCsvWriter::curveLabelLessThan);
    EXPECT_EQ(labels, (QStringList{QStringLiteral("DCT_MOT_CURVES100-DCT_MOT_TOOL3"),
                                   QStringLiteral("DCT_MOT_CURVES12-DCT_MOT_TOOL1"),
                                   QStringLiteral("DCT_MOT_CURVES12-DCT_MOT_TOOL2"),
                                   QStringLiteral("DCT_MOT_CURVES9-DCT_MOT_TOOL1")}));
    // Result numbers above 2^31, up to the last unsigned 32-bit one, order as numbers, newest first.
    QStringList high = {CurveCsvWriter::curveLabel(QStringLiteral("2147483647"), 0),
                        CurveCsvWriter::curveLabel(QStringLiteral("4294967295"), 0),
                        CurveCsvWriter::curveLabel(QStringLiteral("2147483648"), 0),
                        CurveCsvWriter::curveLabel(QStringLiteral("7"), 0)};
    std::stable_sort(high.begin(), high.end(), CurveCsvWriter::curveLabelLessThan);
    EXPECT_EQ(high, (QStringList{QStringLiteral("DCT_MOT_CURVES4294967295-DCT_MOT_TOOL1"),
                                 QStringLiteral("DCT_MOT_CURVES2147483648-DCT_MOT_TOOL1"),
                                 QStringLiteral("DCT_MOT_CURVES2147483647-DCT_MOT_TOOL1"),
                                 QStringLiteral("DCT_MOT_CURVES7-DCT_MOT_TOOL1")}));
    // Equal labels are neither before the other; a label without numbers counts as 0 and 0.
    const QString same = CurveCsvWriter::curveLabel(QStringLiteral("5"), 0);
    EXPECT_FALSE(CurveCsvWriter::curveLabelLessThan(same, same));
    EXPECT_TRUE(CurveCsvWriter::curveLabelLessThan(same, QStringLiteral("none")));
}

// Curve titles, axis titles and units come from stored results and the tool: written with separators, quotes,
// line breaks and formula-leading text, in a locale with a decimal comma and negative samples, the file reads back
// with an independent reader as its layout says: every text whole, every number a number, no formula cell.
TEST(CurveCsvWriter, HostileTitlesReadBackWhole)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    auto first = item("=cmd|' /C calc'!A0", "An;gle", "d\"eg", "@Torque", "N\nm", {-1.5, 2.25}, {-0.5, 3.0});
    auto second = item("+1+1;\"x\"", "\tTime", "s", "-Angle", "\rdeg", {0.0, 0.001}, {-12.5, 7.0});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pairs = folder.filePath(QStringLiteral("pairs.csv"));
    const QString times = folder.filePath(QStringLiteral("times.csv"));
    QString error;
    ASSERT_TRUE(CurveCsvWriter::writeFile(
        pairs,
        [&](QTextStream& s) {
            CurveCsvWriter::writePairs({first.get(), second.get()}, s);
        },
        &error));
    const auto marker = [](int index, QString& label) {
        label = QStringLiteral("=Final; \"peak\"");
        return index == 1;
    };
    ASSERT_TRUE(CurveCsvWriter::writeFile(
        times,
        [&](QTextStream& s) {
            CurveCsvWriter::writeTimes({first.get(), second.get()}, s, marker);
        },
        &error));

    const IndependentCsvRead pairRead = readCsvIndependently(pairs);
    ASSERT_TRUE(pairRead.ok) << pairRead.error.toStdString();
    // "sep=;", the titles, the units, two samples.
    ASSERT_EQ(pairRead.records.size(), 5);
    EXPECT_EQ(pairRead.records.at(1), (QStringList{"", "'=cmd|' /C calc'!A0", "", "'+1+1;\"x\""}));
    EXPECT_EQ(pairRead.records.at(2), (QStringList{"An;gle(d\"eg)", "'@Torque(N\nm)", "'\tTime(s)", "'-Angle(\rdeg)"}));
    EXPECT_EQ(pairRead.records.at(3), (QStringList{"-1,5", "-0,5", "0", "-12,5"}));
    EXPECT_EQ(pairRead.records.at(4), (QStringList{"2,25", "3", "0,001", "7"}));
    EXPECT_TRUE(pairRead.formulaCells.isEmpty()) << pairRead.formulaCells.join(QStringLiteral(" | ")).toStdString();

    const IndependentCsvRead timeRead = readCsvIndependently(times);
    ASSERT_TRUE(timeRead.ok) << timeRead.error.toStdString();
    ASSERT_EQ(timeRead.records.size(), 5);
    EXPECT_EQ(timeRead.records.at(1), (QStringList{"", "'=cmd|' /C calc'!A0", "'+1+1;\"x\""}));
    EXPECT_EQ(timeRead.records.at(2), (QStringList{"An;gle(d\"eg)", "'@Torque(N\nm)", "'-Angle(\rdeg)"}));
    EXPECT_EQ(timeRead.records.at(3), (QStringList{"-1,5", "-0,5", "-12,5"}));
    EXPECT_EQ(timeRead.records.at(4), (QStringList{"2,25", "3", "7", "'=Final; \"peak\""}));
    EXPECT_TRUE(timeRead.formulaCells.isEmpty()) << timeRead.formulaCells.join(QStringLiteral(" | ")).toStdString();
}

} // namespace curvecsvwritertest
