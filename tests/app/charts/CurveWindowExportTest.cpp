// Printing and CSV export of a curve window holding curves made with the model: the export of each view
// (sections in label order, marker labels on the time curves), the save dialog's proposal and the desktop
// opener through the asker, a file that cannot be written (reported, nothing opened), a cancelled print
// dialog, and the printed page as PDF and PNG in the build tree's artifacts; on a real X display, the CSV export's
// message over the window.
#include "AppTestSupport.h"
#include "BoxOnScreen.h"
#include "ChartsTestSupport.h"
#include "CurveDataTestSupport.h"
#include "DesktopSession.h"
#include "PrintTestSupport.h"
#include "RealBoxesAsker.h"
#include "RecordingAsker.h"

#include "charts/CurvePrintPage.h"
#include "charts/CurveWindow.h"
#include "settings/Settings.h"
#include "widgets/AppContext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QProcessEnvironment>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace curvewindowexporttest {

const QString kArtifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);

ResultDataStruct resultOf(int number, int spindle)
{
    ResultDataStruct r;
    r.controllerName = QStringLiteral("Line 4");
    r.tuId = 0;
    r.unitName = QStringLiteral("Nutrunner");
    r.spindle = spindle;
    r.resNum = number;
    r.cycleId = 3;
    r.psetName = QStringLiteral("Final");
    r.generalStatus = 1;
    r.resultType = 1;
    r.controlSensor = 1;
    return r;
}

// A ramp of n samples with a monitoring marker (id 1) at sample 1.
QByteArray curveBytes(int n, uint32_t spindle)
{
    curvedatatest::ensureModelClasses();
    Curve curve;
    curvedatatest::fillCurve(
        curve, n,
        [](int i) {
            curvedatatest::RampSample s = curvedatatest::rampSample(i);
            s.mntrMarker = i == 1 ? 1 : 0;
            return s;
        },
        false, spindle);
    return curvedatatest::binaryOf(curve);
}

// A window with results 9 (tool 1), 12 (tool 2) and 12 (tool 1), in that order of GUIDs, of 3, 2 and 2 samples
// (times scale).
struct WindowWithCurves {
    explicit WindowWithCurves(int scale = 1)
    {
        curvedatatest::ensureModelClasses();
        loadWidgetIcons();
        Settings::getInstance();
        AppContext::setUserAsker(&asker);
        QLocale::setDefault(QLocale::c());
        window = std::make_unique<CurveWindow>(nullptr);
        window->resize(1200, 800);
        EXPECT_TRUE(window->addCurve(QStringLiteral("a"), curveBytes(3 * scale, 0), QString(), resultOf(9, 0)));
        EXPECT_TRUE(window->addCurve(QStringLiteral("b"), curveBytes(2 * scale, 1), QString(), resultOf(12, 1)));
        EXPECT_TRUE(window->addCurve(QStringLiteral("c"), curveBytes(2 * scale, 0), QString(), resultOf(12, 0)));
    }
    ~WindowWithCurves()
    {
        window.reset();
        AppContext::setUserAsker(nullptr);
        QLocale::setDefault(QLocale::system());
    }
    QString exported(const QString& path)
    {
        EXPECT_TRUE(window->exportToCSV(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFsep=;\n"));
        // Without its byte-order mark.
        return QString::fromUtf8(bytes.mid(3));
    }

    RecordingAsker asker;
    std::unique_ptr<CurveWindow> window;
};

TEST(CurveWindowExport, SectionsInLabelOrderPerView)
{
    WindowWithCurves w;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("curves.csv"));

    // Torque by angle: 12 tool 1, 12 tool 2, then 9; two columns per item, no second-sensor item.
    w.window->setCurveIndex(0);
    const QString angle = w.exported(path);
    const QStringList lines = angle.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + (2 + 2) + (2 + 2) + (2 + 3) + 1);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(";12 1-"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral(";12 2-"))) << lines[5].toStdString();
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral(";9 1-"))) << lines[9].toStdString();
    EXPECT_EQ(lines[2].count(QLatin1Char(';')), 1);
    // Samples of the ramp: angle i/2, torque 0.01 i + 0.5.
    EXPECT_EQ(lines.mid(11, 3),
              (QStringList{QStringLiteral("0;0.5"), QStringLiteral("0.5;0.51"), QStringLiteral("1;0.52")}));
    EXPECT_TRUE(lines.last().isEmpty());

    // Curves over time: the time column, angle and torque (the window's shown time curves), the marker's label
    // at sample 1.
    w.window->setCurveIndex(2);
    const QString timeText = w.exported(path);
    const QStringList time = timeText.split(QLatin1Char('\n'));
    const int nine = time.indexOf(QRegularExpression(QStringLiteral("^;9 1-.*")));
    ASSERT_GT(nine, 0);
    const QStringList units = time[nine + 1].split(QLatin1Char(';'));
    EXPECT_GE(units.size(), 3) << time[nine + 1].toStdString();
    const QStringList first = time[nine + 2].split(QLatin1Char(';'));
    EXPECT_EQ(first.size(), units.size()) << time[nine + 2].toStdString();
    EXPECT_EQ(first.first(), QStringLiteral("0"));
    const QStringList marked = time[nine + 3].split(QLatin1Char(';'));
    EXPECT_EQ(marked.size(), units.size() + 1) << time[nine + 3].toStdString();
    EXPECT_FALSE(marked.last().isEmpty());
    EXPECT_EQ(marked.first(), QStringLiteral("0.001"));
}

TEST(CurveWindowExport, SaveDialogProposalDesktopOpenerAndRefusedFile)
{
    WindowWithCurves w;
    apptest::DataFolder data; // after the window's application
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("with blank.csv"));

    // Cancelled: nothing written, nothing opened.
    w.window->csvExport();
    ASSERT_EQ(w.asker.fileDialogPlaces.size(), 1);
    EXPECT_TRUE(w.asker.fileDialogPlaces.first().endsWith(QStringLiteral(
        "/DCT_MOT_CURVES12-DCT_MOT_TOOL1_DCT_MOT_CURVES12-DCT_MOT_TOOL2_DCT_MOT_CURVES9-DCT_MOT_TOOL1.csv")))
        << w.asker.fileDialogPlaces.first().toStdString();
    EXPECT_FALSE(w.asker.fileDialogPlaces.first().startsWith(QCoreApplication::applicationDirPath() + "/DCT"));
    EXPECT_TRUE(w.asker.fileDialogPlaces.first().startsWith(data.file(QStringLiteral("Exports/DCT"))))
        << "beside the result views' exports";
    EXPECT_TRUE(QDir(data.file(QStringLiteral("Exports"))).exists());
    EXPECT_TRUE(w.asker.opened.isEmpty());

    // Chosen: written, then opened as a local file (a blank in the name stays a file name).
    w.asker.files.push_back(path);
    w.window->csvExport();
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(w.asker.opened.size(), 1);
    EXPECT_EQ(w.asker.opened.first(), QUrl::fromLocalFile(path));
    EXPECT_EQ(w.asker.opened.first().toLocalFile(), path);
    EXPECT_TRUE(w.asker.criticals.isEmpty());

    // Equal labels (a second result 9 on tool 1): each curve data has its own section, one after the other.
    ASSERT_TRUE(w.window->addCurve(QStringLiteral("d"), curveBytes(2, 0), QString(), resultOf(9, 0)));
    w.window->setCurveIndex(0);
    ASSERT_TRUE(w.window->exportToCSV(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList titles = QString::fromUtf8(file.readAll())
                                   .split(QLatin1Char('\n'))
                                   .filter(QRegularExpression(QStringLiteral("^;\\d+ ")));
    ASSERT_EQ(titles.size(), 4);
    EXPECT_TRUE(titles[2].startsWith(QStringLiteral(";9 1-")) && titles[3].startsWith(QStringLiteral(";9 1-")));
    file.close();

    // A folder that does not exist: reported once, nothing opened.
    const QString missing = folder.filePath(QStringLiteral("missing/curves.csv"));
    w.asker.files.push_back(missing);
    w.window->csvExport();
    EXPECT_EQ(w.asker.criticals.size(), 1);
    EXPECT_EQ(w.asker.opened.size(), 1);
    EXPECT_FALSE(QFile::exists(missing));

    // A name typed without an extension is saved with ".csv"; when no program opens it, a box says where it is.
    w.asker.files.push_back(folder.filePath(QStringLiteral("typed")));
    w.asker.openAnswers.push_back(false);
    w.window->csvExport();
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("typed.csv"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("typed"))));
    ASSERT_EQ(w.asker.informations.size(), 1);
    EXPECT_TRUE(w.asker.informations.first().endsWith(folder.filePath(QStringLiteral("typed.csv"))))
        << w.asker.informations.first().toStdString();
}

TEST(CurveWindowPrint, AcceptedDialogPrintsTheLandscapePageAsPdfAndPng)
{
    WindowWithCurves w(200);
    // Cancelled: nothing printed.
    w.window->onPrintCurves();
    EXPECT_EQ(w.asker.printDialogs, 1);
    EXPECT_EQ(w.asker.printDialogTitles, QStringList{QStringLiteral("DCT_MOT_PRINT_CURVE")});

    ASSERT_TRUE(QDir().mkpath(kArtifacts));
    w.window->setCurveIndex(2);
    w.window->show();
    w.window->replot();
    const QString pdf = kArtifacts + QStringLiteral("/curve-window-page.pdf");
    QFile::remove(pdf);
    w.asker.printAnswers.push_back(true);
    w.asker.printToFile = pdf;
    w.window->onPrintCurves();
    w.window->hide();
    EXPECT_EQ(w.asker.printDialogs, 2);
    ASSERT_TRUE(QFile::exists(pdf));

    const QString pdftoppm = printtest::pdftoppmProgram();
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is missing: scripts/install-deps installs poppler-utils";
    std::string error;
    const QImage png = printtest::rasteriseAt100Dpi(pdftoppm, pdf, kArtifacts + QStringLiteral("/curve-window-page"),
                                                    error);
    ASSERT_FALSE(png.isNull()) << error;
    // A landscape page.
    EXPECT_GT(png.width(), png.height());
    int red = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QColor c(png.pixel(x, y));
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 50);
    // The chart fills the lower half of the page: its curves and coloured scales.
    int coloured = 0;
    for (int y = png.height() / 2; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            coloured += QColor(png.pixel(x, y)).hsvSaturation() > 100;
    EXPECT_GT(coloured, 1000);
}

// A print that cannot begin (the file's folder is gone) is told in a box that names the file, not only logged.
TEST(CurveWindowPrint, APrintThatCannotBeginIsToldWithItsFile)
{
    WindowWithCurves w;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("gone/curves.pdf"));
    w.asker.printAnswers.push_back(true);
    w.asker.printToFile = pdf;
    w.window->onPrintCurves();
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(w.asker.criticals.size(), 1);
    EXPECT_EQ(w.asker.criticals.first(),
              QStringLiteral("DCT_MOT_PRINT_CURVE: ") + pdf + QStringLiteral("\nDCT_MOT_CURVES_NOT_PRINTED"));
}

TEST(CurveWindowExport, ProposedNameCutTo255BytesWithItsSuffix)
{
    WindowWithCurves w;
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(
            w.window->addCurve(QStringLiteral("e%1").arg(i), curveBytes(2, 0), QString(), resultOf(100 + i, 0)));
    w.window->csvExport();
    ASSERT_EQ(w.asker.fileDialogPlaces.size(), 1);
    const QString proposed = QFileInfo(w.asker.fileDialogPlaces.first()).fileName();
    EXPECT_EQ(proposed.toUtf8().size(), 255);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(".csv")));
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("DCT_MOT_CURVES111-DCT_MOT_TOOL1_DCT_MOT_CURVES110-")));
}

// The preview paints the page through print: into the asker's printer, and into the desktop's preview dialog,
// which shows its one page until it is closed.
TEST(CurveWindowPrint, PreviewPaintsThePage)
{
    WindowWithCurves w;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    w.asker.printToFile = folder.filePath(QStringLiteral("preview.pdf"));
    w.window->printPreview();
    EXPECT_EQ(w.asker.previews, 1);
    EXPECT_GT(QFileInfo(w.asker.printToFile).size(), 1000);

    AppContext::setUserAsker(nullptr);
    bool closed = false;
    int pages = -1;
    QTimer::singleShot(0, [&closed, &pages] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                pages = preview->pageCount();
            closed = true;
            dialog->close();
        }
    });
    w.window->printPreview();
    EXPECT_TRUE(closed);
    EXPECT_EQ(pages, 1);
}

const char* const kBoxShotsVariable = "KELVO_CURVE_CSV_BOX_SHOTS";
const char* const kCsvBoxShot = "curve-csv-message-over-its-window.png";

// On a real X display with a window manager (run by the test below): the message of a CSV export that no program
// opens stands over the curve window, told so to the window manager and stacked above it, with the keyboard;
// Escape closes it as its Ok does, and the keyboard goes back to the curve window.
TEST(CurveWindowExportOnScreenChild, TheCsvMessageStandsOverTheWindowWithTheKeyboard)
{
    if (qEnvironmentVariableIsEmpty(kBoxShotsVariable))
        GTEST_SKIP() << "run by CurveWindowExportOnScreen on an X display of its own";
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    WindowWithCurves w;
    apptest::DataFolder data; // after the window's application
    RealBoxesAsker asker;
    AppContext::setUserAsker(&asker);
    w.window->setWindowTitle(QStringLiteral("Curves"));
    w.window->move(40, 40);
    w.window->show();
    ASSERT_TRUE(XvfbTest::exposed(w.window.get()));
    ASSERT_TRUE(EventWait::until([&] { return probe.activeWindow() == w.window->winId(); }, XvfbTest::kWaitMs));
    QTemporaryDir folder;
    asker.files.push_back(folder.filePath(QStringLiteral("curves.csv")));
    asker.openAnswers.push_back(false);

    XvfbTest::BoxLook look;
    XvfbTest::lookAtTheNextBox(probe, input, w.window.get(),
                               qEnvironmentVariable(kBoxShotsVariable) + QLatin1Char('/') + QLatin1String(kCsvBoxShot),
                               look);
    w.window->csvExport();
    EXPECT_TRUE(XvfbTest::lookEnded(look, 60000));
    ASSERT_EQ(asker.informations.size(), 1);
    XvfbTest::expectOverItsWindow(probe, look, w.window.get(),
                                  asker.informations.first().section(QStringLiteral(": "), 1));
    AppContext::setUserAsker(&w.asker);
}

TEST(CurveWindowExportOnScreen, TheCsvMessageStandsOverTheWindowWithTheKeyboard)
{
    if (const char* missing = XvfbTest::missingForTyping(kBoxShotsVariable))
        GTEST_SKIP() << missing;
    chartstest::ensureApplication();
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("CurveWindowExportOnScreenChild.TheCsvMessageStandsOverTheWindowWithTheKeyboard"),
        kBoxShotsVariable, kArtifacts, {QLatin1String(kCsvBoxShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace curvewindowexporttest
