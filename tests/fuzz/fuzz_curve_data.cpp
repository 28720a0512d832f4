// libFuzzer target: arbitrary stored curve bytes and PSet markup turned into the curve data of a curve window.
// The input is a 4-byte little-endian length n, then n bytes of the stored curve (as the results database holds
// it after expansion: the binary form), then the PSet markup (UTF-8); an input too short for its length takes
// what there is as the curve and no PSet. Each input is built twice, once from the curve bytes and once from the
// same bytes read as markup text; whatever is built must answer its look-ups: at most 2000 samples, the
// step list ascending, every item of every curve type at the whole tightening and at each step found or null,
// the items' sample counts within the samples, and type 11 never built; then the curve data is deleted. Built
// with clang and -fsanitize=fuzzer,address; every crash, leak or read outside the input is a finding.
// Seeds (corpus_curve_data/): the curve reader's curves with and without the PSet reader's PSets.
#include "FuzzInput.h"

#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "base/RhpBinary.h"
#include "conditions/ConditionsPackage.h"
#include "pset/PsetPackage.h"
#include "results/Curve.h"
#include "results/ResultsPackage.h"
#include "serialization/factory/SerializerFactory.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct CurveDataFixture {
    QTemporaryDir folder;

    CurveDataFixture()
    {
        // The settings the curve data follow, in a folder of the run's own.
        qputenv("KELVO_DATA_DIR", folder.path().toUtf8());
        Settings::getInstance()->load();
        SerializerFactory::ensureInstance();
        // The classes a PSet markup names, as the program registers them.
        registerConditionsPackage();
        registerPsetPackage();
        registerResultsPackage();
    }
};

// The curve data of a small ramp with a few markers: building it once before the inputs draws the fonts and
// the settings' tables that a process sets up once (and never frees), so that they count as no input's leak.
void curveDataWarmUp()
{
    Curve curve;
    curve.setUiCurvePointDuration(1000);
    for (int i = 0; i < 50; ++i)
        curve.addCurvePoint(i, i / 4.0, i + 100.0, 3.0 * i, 1.0 + i / 8.0, 0.5, i == 20 ? 15 : (i == 30 ? 4 : 0),
                            i == 40 ? 34 : (i == 10 ? 5 : 0), 0.0, 0.0);
    RhpBinary bytes;
    curve.serialize(bytes, SERIALIZATION_BINARY);
    const QByteArray stored(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
    std::unique_ptr<CurveData> data(new CurveData(QStringLiteral("1"), stored, QString(), 0, 0, SECOND_SENSOR_NOT_USED,
                                                  SENSOR_EMBEDDED, 0.0, nullptr, -1));
    for (int type = 0; type <= 11; ++type)
        if (CurveItem* item = data->getCurveItem(static_cast<eCurveType>(type), -1))
            item->setTitle(item->title());
}

void curveDataSetUp()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_curve_data";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    static CurveDataFixture* fixture = new CurveDataFixture;
    (void)fixture;
    curveDataWarmUp();
}

void curveDataCheck(CurveData& data)
{
    const QList<int> steps = data.getStepNumbers();
    for (int i = 1; i < steps.size(); ++i)
        if (steps.at(i - 1) >= steps.at(i))
            std::abort();
    QList<int> walked = steps;
    walked.prepend(-1);
    for (int step : walked) {
        for (int type = 0; type <= 11; ++type) {
            CurveItem* item = data.getCurveItem(static_cast<eCurveType>(type), step);
            if (item == nullptr)
                continue;
            if (type == 11 || item->getType() != type || item->dataSize() > 2000)
                std::abort();
            double x = 0.0;
            double y = 0.0;
            item->getPoint(static_cast<int>(item->dataSize()), x, y);
        }
    }
    // A step that is not there.
    if (data.getCurveItem(CURVE_TORQUE_BY_ANGLE, 1000) != nullptr)
        std::abort();
}

} // namespace

// What the font library and Qt's offscreen platform allocate once per process and never free is not this
// target's finding (the sanitizer build suppresses the same, tests/lsan.supp).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libqoffscreen.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInput::accepted(0);
    curveDataSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    uint32_t length = 0;
    if (size >= 4)
        std::memcpy(&length, data, 4);
    const size_t start = size >= 4 ? 4 : size;
    const size_t curveSize = std::min<size_t>(length, size - start);
    const QByteArray curve(reinterpret_cast<const char*>(data + start), static_cast<int>(curveSize));
    const QString pset = QString::fromUtf8(reinterpret_cast<const char*>(data + start + curveSize),
                                           static_cast<int>(size - start - curveSize));
    // Large (fixed arrays of samples): on the heap, as the windows make them.
    std::unique_ptr<CurveData> fromBytes(new CurveData(QStringLiteral("1"), curve, pset, 0, 0, SECOND_SENSOR_NOT_USED,
                                                       SENSOR_EMBEDDED, 0.0, nullptr, -1));
    curveDataCheck(*fromBytes);
    fromBytes.reset();
    std::unique_ptr<CurveData> fromMarkup(new CurveData(QStringLiteral("1"), QString::fromUtf8(curve), pset, 0, 0,
                                                        SECOND_SENSOR_DISPLAYED, SENSOR_ADDITIONAL, 1.5, nullptr, 3));
    curveDataCheck(*fromMarkup);
    return 0;
}
