/*
 * Checks which models of a mixed list remain for a kind of unit, and in what order, and then two
 * rules on single model names. Each filter run works on its own copy of kModels, and the result is
 * compared as a whole list, so order and repeated names count. Rows with two kinds set show the
 * precedence: battery before Marlet, Marlet before Orvik, Orvik before multi-spindle.
 */
#include "AppTestSupport.h"

#include "toolparams/ToolParameters.h"
#include "utils/ToolUtils.h"

#include <gtest/gtest.h>

namespace toolmodellisttest {

// One model of every line, and one ("BLAS-HOV") that carries two battery codes.
const QStringList kModels = {
    QStringLiteral("BLAX-10"), QStringLiteral("BLBX-20"),  QStringLiteral("TIRVOA-5"), QStringLiteral("BLAS-30"),
    QStringLiteral("BLBS-40"), QStringLiteral("TIRVOC-6"), QStringLiteral("BLAN-7"),   QStringLiteral("BLCN-8"),
    QStringLiteral("HOV-9"),   QStringLiteral("MSP-60"),   QStringLiteral("MRL-12"),   QStringLiteral("BRW-3"),
    QStringLiteral("CLA-100"), QStringLiteral("CLA-V-50"), QStringLiteral("CLAV-40"),  QStringLiteral("CLB-20"),
    QStringLiteral("ECO-10"),  QStringLiteral("ECM-10"),   QStringLiteral("ECS-10"),   QStringLiteral("ECAS-5"),
    QStringLiteral("ECS"),     QStringLiteral("FLX-1"),    QStringLiteral("ECD-40"),   QStringLiteral("ZZZ-1"),
    QStringLiteral("BLC-2"),   QStringLiteral("BLAS-HOV")};

// The table rows fill these members by position, so their order here must stay in step with the
// rows: {true, true} means battery and advanced.
struct Flags {
    bool battery = false, advanced = false, multi = false, dropExtra = false, marlet = false, orvik = false;
};

// The models are taken by value because the filter changes its list in place. The unused argument
// is the sixth flag of the call, ahead of orvik.
QStringList filtered(const Flags& f, bool unused = false, QStringList models = kModels)
{
    ToolUtils::getToolListFiltered(models, f.battery, f.advanced, f.multi, f.dropExtra, f.marlet, unused, f.orvik);
    return models;
}

QStringList split(const char* names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(ToolModelList, EachKindOfUnitKeepsItsModels)
{
    apptest::application();
    struct Case {
        const char* what;
        Flags flags;
        const char* expected;
    };
    // BLAS-HOV is expected twice for battery units, once after BLAS-30 and once after HOV-9, as it
    // matches both codes. The cabled lists are in name order, not in that of kModels. Dropping the
    // extra models takes out CLB-20, ECAS-5, ECS, ECS-10 and FLX-1.
    const Case cases[] = {
        {"advanced battery", {true, true}, "BLAX-10 BLBX-20 TIRVOA-5"},
        {"battery", {true}, "BLAS-30 BLAS-HOV BLBS-40 TIRVOC-6 BLAN-7 BLCN-8 HOV-9 BLAS-HOV"},
        {"battery over Marlet",
         {true, false, false, false, true},
         "BLAS-30 BLAS-HOV BLBS-40 TIRVOC-6 BLAN-7 BLCN-8 HOV-9 BLAS-HOV"},
        {"Marlet", {false, false, false, false, true}, "BRW-3 MRL-12"},
        {"Marlet over Orvik", {false, false, false, false, true, true}, "BRW-3 MRL-12"},
        {"Orvik cable", {false, false, false, false, false, true}, "CLA-100 CLA-V-50 CLAV-40 CLB-20 ECO-10 ZZZ-1"},
        {"Orvik over multi-spindle",
         {false, false, true, false, false, true},
         "CLA-100 CLA-V-50 CLAV-40 CLB-20 ECO-10 ZZZ-1"},
        {"multi-spindle", {false, false, true}, "MSP-60"},
        {"cabled", {}, "BLC-2 BLCN-8 CLA-V-50 CLAV-40 CLB-20 ECAS-5 ECD-40 ECM-10 ECO-10 ECS ECS-10 FLX-1 ZZZ-1"},
        {"cabled, extra models dropped",
         {false, false, false, true},
         "BLC-2 BLCN-8 CLA-V-50 CLAV-40 ECD-40 ECM-10 ECO-10 ZZZ-1"},
    };
    // Each row runs three times: as it stands, with the sixth flag set, which must change nothing,
    // and on an empty list, which must stay empty.
    for (const Case& c : cases) {
        EXPECT_EQ(filtered(c.flags), split(c.expected)) << c.what;
        EXPECT_EQ(filtered(c.flags, true), split(c.expected)) << c.what << ", sixth flag set";
        EXPECT_TRUE(filtered(c.flags, false, QStringList()).isEmpty()) << c.what;
    }
}

TEST(ToolModelList, BatteryModelNamesIgnoreCase)
{
    struct Case {
        const char* model;
        bool battery;
    };
    // BLAS-3 is no battery name here, although the filter above keeps BLAS-30 for battery units:
    // the two rules differ and cannot replace each other.
    const Case cases[] = {{"blb-1", true},  {"bLaN-2", true},  {"BLCN", true}, {"tIrVo-3", true},
                          {"BLA-1", false}, {"BLAS-3", false}, {"", false},    {"CLA-1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ToolUtils::isBatteryModelName(QString::fromLatin1(c.model)), c.battery) << c.model;
}

TEST(ToolModelList, ExcludedModelCodes)
{
    EXPECT_TRUE(ToolUtils::hasNoExcludedModelCode(nullptr));
    struct Case {
        const char* model;
        bool kept;
    };
    // XECO is kept although it contains ECO, so a code inside the name is not enough to exclude
    // it. An empty model name is kept too, like the null tool above.
    const Case cases[] = {{"FLX-1", false}, {"ECS-2", false}, {"ECM-3", false}, {"ECO-4", false},
                          {"ECD-40", true}, {"XECO", true},   {"", true}};
    for (const Case& c : cases) {
        ToolParameters tool;
        tool.getItsToolIdentification().setSModel(OMString(c.model));
        EXPECT_EQ(ToolUtils::hasNoExcludedModelCode(&tool), c.kept) << c.model;
    }
}

} // namespace toolmodellisttest
