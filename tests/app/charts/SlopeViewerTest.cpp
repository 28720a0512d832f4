// The slope panel: rows shown per curve type with their use counts, the values written from the slope markers,
// the unit texts following the settings and the labels following the language.
#include "charts/CurveItem.h"
#include "charts/SlopeViewer.h"

#include "ChartsTestSupport.h"
#include "LoadedSettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>

#include <memory>

namespace slopeviewertest {

// Greek capital delta, the prefix that the label checks below expect before each quantity name.
const QString kDelta(QChar(0x0394));

// Only the curve type and the colour vary between tests; the other arguments are fixed filler. The
// caller owns the item and hands the viewer a raw pointer. An item local to a test body dies
// before the fixture's destructor resets the viewer.
std::unique_ptr<CurveItem> curveOfType(int curveType, const QColor& colour)
{
    return std::make_unique<CurveItem>(curveType, QStringLiteral("R1 1-curve"), QStringLiteral("x"),
                                       QStringLiteral("y"), colour, QwtPlotCurve::Lines, QwtPlotCurve::Fitted, 8, 0,
                                       QStringLiteral("xu"), QStringLiteral("yu"), 3, QwtPlotMarker::NoLine,
                                       Qt::AlignRight | Qt::AlignTop);
}

// The English texts of the panel's keys, installed over whatever translation an earlier test left installed.
class PanelEnglish : public QTranslator {
public:
    // A QTranslator without a loaded file reports itself empty, and installTranslator then sends
    // no LanguageChange event. Since the texts come from code here, this has to answer false.
    bool isEmpty() const override { return false; }
    // Looks the text up under "context/key", ignoring disambiguation and plural count. A key
    // outside the map gives a null string, which makes Qt ask the translator installed before this
    // one.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // Row quantities are looked up in the QObject context and the title in the SlopeViewer
        // context, so the same key under another context is not found.
        static const QMap<QString, QString> texts{{"QObject/DCT_MOT_TORQUE", "Torque"},
                                                  {"QObject/DCT_MOT_ANGLE", "Angle"},
                                                  {"QObject/DCT_MOT_TIME", "Time"},
                                                  {"QObject/DCT_MOT_SPEED", "Speed"},
                                                  {"QObject/DCT_MOT_CURRENT", "Current"},
                                                  {"QObject/DCT_MOT_TORQUE_RATE", "Torque rate"},
                                                  {"SlopeViewer/DCT_MOT_SLOPE_INFORMATIONS", "Slope information"}};
        return texts.value(QString::fromLatin1(context) + QLatin1Char('/') + QString::fromLatin1(sourceText));
    }
};

// Gives each test a fresh panel with its own settings and English texts. The helpers read the
// table cells directly, so a test compares what the panel holds in them, whether or not the row is
// shown.
class SlopeViewerTest : public ::testing::Test {
protected:
    // The order matters: the application has to exist before any widget, and the settings and the
    // translator are in place before the viewer is built, so its first texts are already the
    // English ones.
    SlopeViewerTest()
    {
        chartstest::ensureApplication();
        settings = std::make_unique<apptest::LoadedSettings>();
        QCoreApplication::installTranslator(&english);
        viewer = std::make_unique<SlopeViewer>(nullptr);
    }
    // Takes things down in reverse. The viewer goes first, so removing the translator has no panel
    // left to relabel, and the settings outlive the viewer.
    ~SlopeViewerTest() override
    {
        viewer.reset();
        QCoreApplication::removeTranslator(&english);
        settings.reset();
    }

    // Columns are 0 for the label, 1 for the value and 2 for the unit. The cell's item must exist,
    // as it is dereferenced unchecked.
    QString text(int row, int column) const { return viewer->tableWdgSlope->item(row, column)->text(); }
    QColor colour(int row, int column) const { return viewer->tableWdgSlope->item(row, column)->foreground().color(); }
    bool hidden(int row) const { return viewer->tableWdgSlope->isRowHidden(row); }
    // Asks the settings at the time of the call, so a test that changes a unit has to call this
    // again to get the new name.
    QString unitName(eUnitType type) const { return (*settings)->getUnitNameByType(type); }
    QColor defaultColour(int curveType) const
    {
        return (*settings)->getCurveColorByType(static_cast<eCurveType>(curveType), -1);
    }

    // Installed by pointer, so it has to be removed from the application while this member is
    // still alive; the destructor does that.
    PanelEnglish english;
    std::unique_ptr<apptest::LoadedSettings> settings;
    std::unique_ptr<SlopeViewer> viewer;
};

TEST_F(SlopeViewerTest, StartsWithEveryRowHiddenInItsDefaultColourAndUnit)
{
    EXPECT_EQ(viewer->objectName(), QStringLiteral("SlopeViewer"));
    EXPECT_EQ(viewer->lblSlopeTitle->text(), QStringLiteral("Slope information"));
    EXPECT_TRUE(viewer->tableDisplayValues->isHidden());
    ASSERT_EQ(viewer->tableWdgSlope->rowCount(), 15);
    ASSERT_EQ(viewer->tableWdgSlope->columnCount(), 3);
    // Curve type whose default colour each row starts with. Row 7, the time row, has -1 and its
    // colour is not checked. The ratio rows 8 to 14 repeat the types of rows 0 to 6, for example
    // row 13 that of row 5.
    const int colourTypes[15] = {1, 3, 0, 5, 9, 8, 6, -1, 1, 3, 0, 5, 9, 8, 6};
    for (int row = 0; row < 15; ++row) {
        EXPECT_TRUE(hidden(row)) << row;
        EXPECT_EQ(viewer->useCount(row), 0) << row;
        if (colourTypes[row] < 0)
            continue;
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(colour(row, column), defaultColour(colourTypes[row])) << row << "," << column;
    }
    // Unit types in column 0 of rows 0 to 7; none stored in the ratio rows yet.
    const int unitTypes[8] = {2, 2, 1, 1, 4, 3, 5, 0};
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(viewer->tableWdgSlope->item(row, 0)->data(Qt::UserRole).toInt(), unitTypes[row]) << row;
        EXPECT_EQ(text(row, 2), unitName(static_cast<eUnitType>(unitTypes[row]))) << row;
    }
    // An invalid variant means that no curve has been shown in this ratio row yet. Once one is
    // shown, the same role holds its curve type.
    EXPECT_FALSE(viewer->tableWdgSlope->item(8, 0)->data(Qt::UserRole).isValid());
    // The torque-rate row carries a torque unit over an angle unit from the start.
    EXPECT_EQ(text(6, 2), unitName(UNIT_TYPE_TORQUE) + QStringLiteral("/") + unitName(UNIT_TYPE_ANGLE));
    const QString torque = unitName(UNIT_TYPE_TORQUE);
    const QString time = unitName(UNIT_TYPE_TIME);
    EXPECT_EQ(text(8, 2), torque + "/" + time);
    EXPECT_EQ(text(9, 2), torque + "/" + unitName(UNIT_TYPE_ANGLE));
    EXPECT_EQ(text(12, 2), unitName(UNIT_TYPE_SPEED) + "/" + time);
    EXPECT_EQ(text(14, 2), unitName(UNIT_TYPE_TORQUE_RATE) + "/" + time);
    EXPECT_EQ(text(0, 0), kDelta + "Torque");
    EXPECT_EQ(text(1, 0), kDelta + "Torque");
    EXPECT_EQ(text(7, 0), kDelta + "Time");
    EXPECT_EQ(text(8, 0), kDelta + "Torque/" + kDelta + "Time");
    EXPECT_EQ(text(9, 0), kDelta + "Torque/" + kDelta + "Time");
}

TEST_F(SlopeViewerTest, RowsOfEachCurveType)
{
    // The rows that a curve type writes its y and x differences to. Several types share rows: 1, 2
    // and 7 all have row 0 as their y row, but 1 pairs it with time in row 7 and the other two
    // with angle in row 2.
    const struct {
        int curveType;
        int yRow;
        int xRow;
    } cases[] = {{0, 2, 7}, {1, 0, 7}, {2, 0, 2}, {3, 1, 2}, {4, 1, 7}, {5, 3, 7},
                 {6, 6, 7}, {7, 0, 2}, {8, 5, 7}, {9, 4, 7}, {10, 1, 2}};
    for (const auto& c : cases) {
        // Starting from -1, which is no row, shows up a call that reports success without setting
        // an output.
        int yRow = -1;
        int xRow = -1;
        int ratioRow = -1;
        ASSERT_TRUE(SlopeViewer::rowsOfCurveType(c.curveType, yRow, xRow, ratioRow)) << c.curveType;
        EXPECT_EQ(yRow, c.yRow) << c.curveType;
        EXPECT_EQ(xRow, c.xRow) << c.curveType;
        // The ratio row lies 8 below the y row: type 3 has y row 1 and so ratio row 9.
        EXPECT_EQ(ratioRow, c.yRow + 8) << c.curveType;
    }
    int yRow = 0;
    int xRow = 0;
    int ratioRow = 0;
    // 11 and -1 lie just outside the types 0 to 10 that have rows.
    EXPECT_FALSE(SlopeViewer::rowsOfCurveType(11, yRow, xRow, ratioRow));
    EXPECT_FALSE(SlopeViewer::rowsOfCurveType(-1, yRow, xRow, ratioRow));
}

TEST_F(SlopeViewerTest, UseCountsShowAndHideRowsOfSeveralCurves)
{
    const QColor red(200, 0, 0);
    const QColor blue(0, 0, 200);
    auto byTime = curveOfType(1, red);
    auto byAngle = curveOfType(2, blue);
    viewer->showCurveRows(static_cast<eCurveType>(1), byTime.get());
    viewer->showCurveRows(static_cast<eCurveType>(2), byAngle.get());
    // Each row's use count, and a row is hidden exactly when no curve uses it.
    const auto expectCounts = [this](const int(&expected)[15]) {
        for (int row = 0; row < 15; ++row) {
            EXPECT_EQ(viewer->useCount(row), expected[row]) << row;
            EXPECT_EQ(hidden(row), expected[row] == 0) << row;
        }
    };

    // Type 1 uses rows 0, 7 and 8, and type 2 uses rows 0, 2 and 8. Rows 0 and 8 are therefore
    // counted twice, rows 2 and 7 once.
    const int counts[15] = {2, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0};
    expectCounts(counts);
    // The y and ratio rows take the colour of the curve shown last; the x rows keep theirs.
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(colour(0, column), blue) << column;
        EXPECT_EQ(colour(8, column), blue) << column;
        EXPECT_EQ(colour(2, column), defaultColour(0)) << column;
    }
    EXPECT_EQ(text(8, 0), kDelta + "Torque/" + kDelta + "Angle");
    EXPECT_EQ(text(8, 2), unitName(UNIT_TYPE_TORQUE) + "/" + unitName(UNIT_TYPE_ANGLE));

    // Removing the torque by angle curve hides the angle row only; the ratio row keeps what it showed last.
    viewer->hideCurveRows(static_cast<eCurveType>(2));
    const int after[15] = {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    expectCounts(after);
    EXPECT_EQ(text(8, 0), kDelta + "Torque/" + kDelta + "Angle");
    EXPECT_EQ(colour(8, 0), blue);

    // Types without rows change nothing, and counts never go below 0.
    viewer->showCurveRows(static_cast<eCurveType>(11), byTime.get());
    viewer->hideCurveRows(static_cast<eCurveType>(11));
    viewer->hideCurveRows(static_cast<eCurveType>(12));
    expectCounts(after);
    // Type 2 is no longer shown, yet each call still counts its rows down. The first takes rows 0
    // and 8 from 1 to 0 while row 2 stays at 0; the second finds all three at 0. Row 7 keeps its 1
    // because type 2 does not use it.
    viewer->hideCurveRows(static_cast<eCurveType>(2));
    viewer->hideCurveRows(static_cast<eCurveType>(2));
    const int floor[15] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    expectCounts(floor);

    // Clearing drops every count at once, whatever number of curves was shown, but leaves the
    // label texts alone.
    viewer->clear();
    // The empty braces become an array of 15 zeros.
    expectCounts({});
    EXPECT_EQ(text(8, 0), kDelta + "Torque/" + kDelta + "Angle");
}

TEST_F(SlopeViewerTest, RatioRowLabelsFollowTheCurveTypeStoredLast)
{
    // The order of the cases matters: types 1 and 7 share row 8, and types 4 and 10 share row 9,
    // so the second of each pair must replace the label and unit left by the first.
    const struct {
        int curveType;
        int ratioRow;
        QString label;
        QString unit;
    } cases[] = {
        {0, 10, kDelta + "Angle/" + kDelta + "Time", unitName(UNIT_TYPE_ANGLE) + "/" + unitName(UNIT_TYPE_TIME)},
        {1, 8, kDelta + "Torque/" + kDelta + "Time", unitName(UNIT_TYPE_TORQUE) + "/" + unitName(UNIT_TYPE_TIME)},
        {7, 8, kDelta + "Torque/" + kDelta + "Angle", unitName(UNIT_TYPE_TORQUE) + "/" + unitName(UNIT_TYPE_ANGLE)},
        {4, 9, kDelta + "Torque/" + kDelta + "Time", unitName(UNIT_TYPE_TORQUE) + "/" + unitName(UNIT_TYPE_TIME)},
        {10, 9, kDelta + "Torque/" + kDelta + "Angle", unitName(UNIT_TYPE_TORQUE) + "/" + unitName(UNIT_TYPE_ANGLE)},
        {5, 11, kDelta + "Angle/" + kDelta + "Time", unitName(UNIT_TYPE_ANGLE) + "/" + unitName(UNIT_TYPE_TIME)},
        {6, 14, kDelta + "Torque rate/" + kDelta + "Time",
         unitName(UNIT_TYPE_TORQUE_RATE) + "/" + unitName(UNIT_TYPE_TIME)},
        {8, 13, kDelta + "Current/" + kDelta + "Time", unitName(UNIT_TYPE_CURRENT) + "/" + unitName(UNIT_TYPE_TIME)},
        {9, 12, kDelta + "Speed/" + kDelta + "Time", unitName(UNIT_TYPE_SPEED) + "/" + unitName(UNIT_TYPE_TIME)},
    };
    // One item of type 0 serves all cases, so the labels can only follow the type passed to
    // showCurveRows, not the item's own.
    auto item = curveOfType(0, Qt::darkGreen);
    for (const auto& c : cases) {
        viewer->showCurveRows(static_cast<eCurveType>(c.curveType), item.get());
        EXPECT_EQ(viewer->tableWdgSlope->item(c.ratioRow, 0)->data(Qt::UserRole).toInt(), c.curveType);
        EXPECT_EQ(text(c.ratioRow, 0), c.label) << c.curveType;
        EXPECT_EQ(text(c.ratioRow, 2), c.unit) << c.curveType;
    }
}

TEST_F(SlopeViewerTest, SlopeMarkerDifferencesAreWrittenIntoTheRowsOfTheCurveType)
{
    // The ratio is y over x with three decimals: 3.75 / 12.5 gives 0.300 and 1 / -3 gives -0.333.
    // An x of 0 gives "---" instead of a division. The differences themselves are written with up
    // to six significant digits, so -1234567 reads -1.23457e+06, while its ratio is computed from
    // the full value: -1234567 / 0.5 = -2469134.000.
    const struct {
        int curveType;
        double x;
        double y;
        int yRow;
        int xRow;
        QString yText;
        QString xText;
        QString ratio;
    } cases[] = {
        {2, 12.5, 3.75, 0, 2, "3.75", "12.5", "0.300"},
        {1, 0.0, 2.0, 0, 7, "2", "0", "---"},
        {0, 0.125, 90.0, 2, 7, "90", "0.125", "720.000"},
        {9, 0.5, -1234567.0, 4, 7, "-1.23457e+06", "0.5", "-2469134.000"},
        {10, -3.0, 1.0, 1, 2, "1", "-3", "-0.333"},
    };
    for (const auto& c : cases) {
        // Hidden rows get their values all the same.
        viewer->updateSlopeMarkers(c.curveType, c.x, c.y);
        // Checked within the loop because later cases overwrite the same cells; types 2 and 1 both
        // write to row 0.
        EXPECT_EQ(text(c.yRow, 1), c.yText) << c.curveType;
        EXPECT_EQ(text(c.xRow, 1), c.xText) << c.curveType;
        EXPECT_EQ(text(c.yRow + 8, 1), c.ratio) << c.curveType;
        EXPECT_TRUE(hidden(c.yRow));
    }
    // Types without rows leave every value as it is.
    QStringList before;
    // Snapshot of the value column, holding what the cases above left there, to compare with after
    // the calls for types without rows.
    for (int row = 0; row < 15; ++row)
        before << text(row, 1);
    viewer->updateSlopeMarkers(11, 1.0, 1.0);
    viewer->updateSlopeMarkers(-1, 1.0, 1.0);
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ(text(row, 1), before[row]) << row;
}

TEST_F(SlopeViewerTest, AUnitChangeRewritesTheUnitTextsButNotTheValues)
{
    auto item = curveOfType(2, Qt::blue);
    viewer->showCurveRows(static_cast<eCurveType>(2), item.get());
    viewer->updateSlopeMarkers(2, 12.5, 3.75);
    const QString torqueBefore = text(0, 2);

    EXPECT_EQ(torqueBefore, QStringLiteral("N.m"));
    EXPECT_EQ(text(8, 2), QStringLiteral("N.m/deg"));
    (*settings)->changeTorqueUnitTo_FT_LB();
    const QString torque = unitName(UNIT_TYPE_TORQUE);
    // The later expectations are built from this name, so the test stops here if the unit did not
    // change.
    ASSERT_EQ(torque, QStringLiteral("ft.lb"));
    const QString angle = unitName(UNIT_TYPE_ANGLE);
    const QString time = unitName(UNIT_TYPE_TIME);
    EXPECT_EQ(text(0, 2), torque);
    EXPECT_EQ(text(1, 2), torque);
    EXPECT_EQ(text(6, 2), torque + "/" + angle);
    EXPECT_EQ(text(2, 2), angle);
    EXPECT_EQ(text(8, 2), torque + "/" + angle); // the stored torque by angle curve
    EXPECT_EQ(text(9, 2), torque + "/" + angle); // the row's default
    // The torque rate is itself a torque over an angle, so its ratio to time has three parts.
    EXPECT_EQ(text(14, 2), torque + "/" + angle + "/" + time);
    EXPECT_EQ(text(14, 2), QStringLiteral("ft.lb/deg/s"));
    // The numbers stay as they were written, without conversion to the new unit: still 3.75, and
    // 3.75 / 12.5 = 0.300.
    EXPECT_EQ(text(0, 1), QStringLiteral("3.75"));
    EXPECT_EQ(text(8, 1), QStringLiteral("0.300"));
}

// A language in which every key of the rows reads in capitals with a mark.
class ShoutingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const QString source = QString::fromLatin1(sourceText);
        // The prefix is 8 characters long, so "DCT_MOT_TORQUE" in context QObject becomes
        // "QObject:TORQUE". Keeping the context in the text shows which one each label was looked
        // up in.
        if (source.startsWith(QLatin1String("DCT_MOT_")))
            return QString::fromLatin1(context) + QLatin1Char(':') + source.mid(8);
        // Null rather than an empty text, so other keys fall through to the translators installed
        // earlier.
        return QString();
    }
};

TEST_F(SlopeViewerTest, ALanguageChangeRelabelsEveryRowAndTheTitle)
{
    // Type 3 stores itself in ratio row 9, which makes that label torque over angle; the
    // relabelling has to work from the stored type to keep it so.
    auto item = curveOfType(3, Qt::blue);
    viewer->showCurveRows(static_cast<eCurveType>(3), item.get());
    ShoutingTranslator translator;
    // The translator installed last is asked first, so this one takes precedence over the
    // fixture's English.
    QCoreApplication::installTranslator(&translator);
    // The change reaches widgets as a posted event, and no event loop runs here. Delivering it by
    // hand relabels the panel before the texts are read.
    QCoreApplication::sendPostedEvents(viewer.get(), QEvent::LanguageChange);
    // The texts are copied while the second language is active, because the translator is removed
    // again before they are checked.
    const QString title = viewer->lblSlopeTitle->text();
    const QString row1 = text(1, 0);
    const QString row9 = text(9, 0);
    const QString row13 = text(13, 0);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(viewer.get(), QEvent::LanguageChange);

    EXPECT_EQ(title, QStringLiteral("SlopeViewer:SLOPE_INFORMATIONS"));
    EXPECT_EQ(row1, kDelta + "QObject:TORQUE");
    EXPECT_EQ(row9, kDelta + "QObject:TORQUE/" + kDelta + "QObject:ANGLE");
    EXPECT_EQ(row13, kDelta + "QObject:CURRENT/" + kDelta + "QObject:TIME");
    // Back in English.
    EXPECT_EQ(viewer->lblSlopeTitle->text(), QStringLiteral("Slope information"));
    EXPECT_EQ(text(9, 0), kDelta + "Torque/" + kDelta + "Angle");
}

} // namespace slopeviewertest
