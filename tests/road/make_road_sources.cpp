// Writes the files a user brings to the analyzer from elsewhere, for the road scripts: a controller's database
// export (export.zip: its parameters and results files packed) and a results database of an older program
// version (old.db), made as the transfer tests make them. Prints one line per file with what it holds, which
// the road compares with the results database after the import:
//   <file> controller=<name> results=<n> curves=<n> psets=<n> processes=<n>
// Usage: make_road_sources <folder>
#include "ExportTestSupport.h"
#include "OldDatabaseFile.h"

#include "database/StoredForms.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

constexpr quint32 kOldResults = 5;
constexpr quint32 kOldCurves = 2;

// A controller's export as the tests import it: tightenings with their tool rows, loosenings, their PSets,
// curves and an assembly-process result.
bool writeExport(const QString& folder)
{
    const exporttest::ControllerExportFigures figures = exporttest::writeControllerExport(folder);
    if (!QFileInfo::exists(figures.zip))
        return false;
    std::printf("%s controller=Press 7 results=%d curves=%d psets=%d processes=%d\n", qPrintable(figures.zip),
                figures.results, figures.curves, figures.psets, figures.processes);
    return true;
}

// One controller of a version below 1.0.0.5 with one unit: its results name one PSet and one assembly process,
// the first of them have curves.
bool writeOldDatabase(const QString& folder)
{
    using namespace oldtest;
    using storagetest::guidHex;
    const QString path = folder + QStringLiteral("/old.db");
    QFile::remove(path);
    const OldDatabaseFile old(path, schemaBefore1005());
    const QString mac = QStringLiteral("00:0A:0B:0C:0D:0E");
    old.insert("Factory_table", {"fact_name", "fact_description"}, {"Old plant", ""});
    old.insert("AssemblyLine_table", {"as_factory", "as_name", "as_description"}, {"Old plant", "Line 1", ""});
    old.insert("WorkingArea_table", {"wka_factory", "wka_assemblyLine", "wka_name", "wka_description"},
               {"Old plant", "Line 1", "Area 1", ""});
    old.insert("Controllers_table", schemaBefore1005().at(3).second,
               {"Old plant", "Line 1", "Area 1", mac, "SO-1", "Old press", "10.0.0.9", 2, "1.5.0", false});
    old.insert("TighteningUnits_table", {"tUnint_ID", "tUnint_name", "tUnint_cSerial", "tUnint_cMAC"},
               {1, "Unit 1", "SO-1", mac});
    const QString pset = guidHex(0xB1, 0, 0, 1);
    const QString processGuid = guidHex(0xA1, 0, 0, 1);
    for (quint32 number = 1; number <= kOldResults; ++number) {
        const QString guid = guidHex(0x100 + number, 0, 0, 1);
        Result result;
        storagetest::fillTighteningResult(result, number, guid);
        old.insert("Result_table",
                   {"res_GUID", "res_markup", "res_cMAC", "res_cSerial", "res_tuID", "res_psetGUID", "res_apGUID",
                    "res_apNum"},
                   {guid, storedMarkup(result), mac, "SO-1", 1, pset, processGuid, 7});
        if (number <= kOldCurves) {
            const QString curveGuid = guidHex(0xC00 + number, 0, 0, 1);
            old.insert("CurvesResults_table",
                       {"curve_GUID", "curve_markup", "curve_cMAC", "curve_cSerial", "curve_tuID"},
                       {curveGuid, storedCurve(curveGuid, guid), mac, "SO-1", 1});
        }
    }
    Cycle cycle;
    cycle.setIId(1);
    cycle.getItsUniqueId().setFromHexString(pset.toLatin1().constData());
    cycle.setTLastChangeDate(TimeValue(1700000000));
    old.insert("PsetInfo_table", {"Pset_GUID", "Pset_markup"}, {pset, storedMarkup(cycle)});
    AssemblyProcess process;
    process.setUiId(7);
    process.getItsUniqueIdentifier()->setFromHexString(processGuid.toLatin1().constData());
    old.insert("AssemblyProcessResults_table", {"ap_GUID", "ap_num", "ap_markup"},
               {processGuid, 7, storedMarkup(process)});
    std::printf("%s controller=Old press results=%u curves=%u psets=1 processes=1\n", qPrintable(path), kOldResults,
                kOldCurves);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_road_sources <folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    // The helpers report what goes wrong as the tests' failures do.
    const bool written = writeExport(folder) && writeOldDatabase(folder);
    if (!written || ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
        std::fprintf(stderr, "the files in %s could not be written\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
