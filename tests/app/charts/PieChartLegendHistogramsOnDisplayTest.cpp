// The hand-painted charts as the report shows them, on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox), filled from a made results database: a pie of the OK
// and NOK results with a legend line each, the slice under the real pointer selecting its legend line, and a row
// of histograms, one per PSet number with its NOK and OK percentages, over the percentage lines of a histogram
// background. One screenshot in the build tree's artifacts.
#include "charts/Histogram.h"
#include "charts/HistogramBackground.h"
#include "charts/LegendLabel.h"
#include "charts/PieChart.h"
#include "charts/PieItem.h"

#include "ChartsTestSupport.h"
#include "DesktopSession.h"
#include "PaintedChartsTestSupport.h"
#include "ResultsDatabaseMaker.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cmath>
#include <map>

namespace piechartlegendhistogramsondisplaytest {

const char* const kShotsVariable = "KELVO_PAINTED_CHARTS_SHOTS";
const char* const kShot = "painted-charts.png";

struct Counts {
    int ok = 0;
    int nok = 0;
};

// The tightening results of the file counted once each (by GUID halves and number, not per tool row): OK and
// NOK in all, and per PSet number.
bool countResults(const QString& file, Counts& all, std::map<int, Counts>& perPset)
{
    const QString name = QUuid::createUuid().toString();
    bool read = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QSqlQuery query(db);
        read = db.open()
               && query.exec(QStringLiteral(
                   "SELECT res_psetNum, SUM(res_status = 1), SUM(res_status = -1) FROM (SELECT DISTINCT "
                   "res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_psetNum, res_status FROM Result_table "
                   "WHERE res_type = 1) GROUP BY res_psetNum ORDER BY res_psetNum"));
        while (read && query.next()) {
            Counts& pset = perPset[query.value(0).toInt()];
            pset.ok = query.value(1).toInt();
            pset.nok = query.value(2).toInt();
            all.ok += pset.ok;
            all.nok += pset.nok;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return read;
}

int percentOf(int part, int whole)
{
    return whole == 0 ? 0 : static_cast<int>(std::lround(100.0 * part / whole));
}

TEST(PaintedChartsOnDisplayChild, PieLegendAndHistogramsFromAMadeDatabase)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by PaintedChartsOnDisplay on an X display of its own";
    chartstest::ensureApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("results.db"));
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 2;
    sizes.places = 3;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 40);
    QString error;
    ASSERT_TRUE(ResultsDatabaseMaker::make(file, 50, sizes, error)) << error.toStdString();
    Counts all;
    std::map<int, Counts> perPset;
    ASSERT_TRUE(countResults(file, all, perPset));
    ASSERT_GT(all.ok, 0);
    ASSERT_GT(all.nok, 0);
    ASSERT_GE(perPset.size(), 2u);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Painted charts"));
    auto* layout = new QGridLayout(&window);
    auto* pie = new PieChart(&window);
    pie->setMinimumSize(260, 260);
    layout->addWidget(pie, 0, 0);
    auto* legends = new QVBoxLayout;
    legends->addStretch();
    layout->addLayout(legends, 1, 0);
    const QColor okColour(0, 255, 0);
    const QColor nokColour(255, 0, 0);
    QList<LegendLabel*> lines;
    for (const auto& entry : {std::make_pair(okColour, all.ok), std::make_pair(nokColour, all.nok)}) {
        auto* line = new LegendLabel(&window);
        // As the report's form sets its legend lines.
        line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        line->setMinimumSize(200, 20);
        QFont lineFont = line->font();
        lineFont.setPointSize(12);
        line->setFont(lineFont);
        line->setItemColor(entry.first);
        line->setItemSelectionColor(QColor(0, 0, 128));
        line->setItemText(QStringLiteral("%1: %2 results (%3 %)")
                              .arg(entry.first == okColour ? QStringLiteral("OK") : QStringLiteral("NOK"))
                              .arg(entry.second)
                              .arg(percentOf(entry.second, all.ok + all.nok)));
        line->setItemData(entry.second);
        legends->insertWidget(legends->count() - 1, line);
        lines.append(line);
        auto* item = new PieItem(entry.first, QString::number(percentOf(entry.second, all.ok + all.nok)) + " %",
                                 entry.second);
        pie->addItem(item);
        QObject::connect(item, &PieItem::itemChange, pie, &PieChart::onItemChange);
    }
    QObject::connect(pie, &PieChart::itemSelected, &window, [&lines](int index) {
        for (int i = 0; i < lines.size(); ++i)
            lines[i]->setSelected(i == index);
    });

    auto* background = new HistogramBackground(&window);
    background->setBottomMargin(20);
    background->setMinimumSize(160 * static_cast<int>(perPset.size()), 260);
    auto* row = new QHBoxLayout(background);
    row->setContentsMargins(0, 0, 0, 0);
    QFont titleFont;
    titleFont.setPointSize(10);
    for (const auto& entry : perPset) {
        auto* histogram = new Histogram(background);
        histogram->setFixedWidth(150);
        histogram->setMinimumHeight(150);
        histogram->setStartScale(0);
        histogram->setEndScale(100);
        histogram->setTitleFont(titleFont);
        histogram->setTitle(QStringLiteral("PSet %1").arg(entry.first));
        histogram->itsNamedValues.insert(QStringLiteral("Pset_Num"), entry.first);
        const int whole = entry.second.ok + entry.second.nok;
        const int nok = percentOf(entry.second.nok, whole);
        const int ok = percentOf(entry.second.ok, whole);
        histogram->addBar(QString::number(nok), nok, nokColour);
        histogram->addBar(QString::number(ok), ok, okColour);
        row->addWidget(histogram);
    }
    layout->addWidget(background, 0, 1, 2, 1);
    window.setGeometry(40, 60, 260 + 200 + 160 * static_cast<int>(perPset.size()), 420);
    window.show();
    ASSERT_TRUE(XvfbTest::exposed(&window));
    // Judged once the window is laid out and drawn.
    ASSERT_FALSE(XvfbTest::drawnScreen(&window).isNull());
    EXPECT_EQ(pie->width(), pie->height()) << "the pie keeps itself square";

    // The real pointer over the middle of the NOK slice selects the NOK legend line.
    const double middle = M_PI * (all.ok + all.nok / 2.0) / (all.ok + all.nok) * 2.0;
    const int radius = pie->width() / 3;
    const QPoint overNok(pie->width() / 2 + static_cast<int>(radius * std::cos(middle)),
                         pie->height() / 2 - static_cast<int>(radius * std::sin(middle)));
    // The pointer's events come from the display server when it gets to them.
    QCursor::setPos(pie->mapToGlobal(overNok));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines[1]->isSelected(); }, XvfbTest::kWaitMs));
    EXPECT_FALSE(lines[0]->isSelected());

    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));
    // The screen shows the NOK slice under the pointer and the selected legend line's colour.
    const QImage screen = shot;
    EXPECT_EQ(QColor(screen.pixel(pie->mapToGlobal(overNok) + QPoint(2, 2))), nokColour);
    EXPECT_EQ(QColor(screen.pixel(lines[1]->mapToGlobal(QPoint(lines[1]->width() - 3, 3)))), QColor(0, 0, 128));
    EXPECT_GT(paintedchartstest::countDark(screen, QRect(background->mapToGlobal(QPoint(0, 0)), background->size())),
              background->width());
}

TEST(PaintedChartsOnDisplay, PieLegendAndHistogramsFromAMadeDatabase)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("PaintedChartsOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kShot)},
                                                       120000);
    ASSERT_EQ(shots.size(), 1);
    ASSERT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 5, 4));
}

} // namespace piechartlegendhistogramsondisplaytest
