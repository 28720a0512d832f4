#include "toolconfig/MachineParam.h"

#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/LegacyParamFile.h"

namespace {
// Holds a guard for the scope.
class GuardLock {
public:
    explicit GuardLock(const OMProtected& guard) : m_guard(guard) { m_guard.lock(); }
    ~GuardLock() { m_guard.unlock(); }
    GuardLock(const GuardLock&) = delete;
    GuardLock& operator=(const GuardLock&) = delete;

private:
    const OMProtected& m_guard;
};
} // namespace

MachineParam::MachineParam()
    : tRunReverseMode(Enum_RUN_REVERS_ALTERNATE),
      iNbOfSpindles(1),
      bSeparateCoefForEachPSet(false),
      uiCurveOkStack(10),
      uiCurveNokStack(10),
      tMainLockOnReject(LCK_ON_NOK_DISABLED),
      bMainSpindleTestsOnCycleStart(true),
      bMainRejectReportOnTimeout(false),
      bMainAbortRunningAPWhenAnotherAPRequested(false),
      bMainCoefficientPerPSet(false),
      tMainIsaGrafProgram(0),
      tMainPSetSelectionSource(SOURCE_HMI),
      tMainRunningMode(Enum_TU_RUNNING_MODE_PSET),
      bStoreIdentifierInResult(false),
      bStoreNonTighteningResults(true),
      bExecuteIdentifierAction(false),
      tSecondaryLockOnReject(LCK_ON_NOK_DISABLED),
      bSecondarySpindleTestsOnCycleStart(true),
      bSecondaryRejectReportOnTimeout(false),
      bSecondaryCoefficientPerPSet(false),
      tSecondaryIsaGrafProgram(0),
      tSecondaryPSetSelectionSource(SOURCE_HMI),
      tSecondaryRunningMode(Enum_TU_RUNNING_MODE_PSET)
{
}

MachineParam::MachineParam(const MachineParam& other) : MachineParam()
{
    *this = other;
}

MachineParam::~MachineParam() = default;

MachineParam& MachineParam::operator=(const MachineParam& other)
{
    if (this == &other)
        return *this;
    sMachineName = other.sMachineName;
    sComment = other.sComment;
    tRunReverseMode = other.tRunReverseMode;
    iNbOfSpindles = other.iNbOfSpindles;
    bSeparateCoefForEachPSet = other.bSeparateCoefForEachPSet;
    uiCurveOkStack = other.uiCurveOkStack;
    uiCurveNokStack = other.uiCurveNokStack;
    tMainLockOnReject = other.tMainLockOnReject;
    bMainSpindleTestsOnCycleStart = other.bMainSpindleTestsOnCycleStart;
    bMainRejectReportOnTimeout = other.bMainRejectReportOnTimeout;
    bMainAbortRunningAPWhenAnotherAPRequested = other.bMainAbortRunningAPWhenAnotherAPRequested;
    bMainCoefficientPerPSet = other.bMainCoefficientPerPSet;
    tMainIsaGrafProgram = other.tMainIsaGrafProgram;
    tMainPSetSelectionSource = other.tMainPSetSelectionSource;
    tMainRunningMode = other.tMainRunningMode;
    bStoreIdentifierInResult = other.bStoreIdentifierInResult;
    bStoreNonTighteningResults = other.bStoreNonTighteningResults;
    bExecuteIdentifierAction = other.bExecuteIdentifierAction;
    tSecondaryLockOnReject = other.tSecondaryLockOnReject;
    bSecondarySpindleTestsOnCycleStart = other.bSecondarySpindleTestsOnCycleStart;
    bSecondaryRejectReportOnTimeout = other.bSecondaryRejectReportOnTimeout;
    bSecondaryCoefficientPerPSet = other.bSecondaryCoefficientPerPSet;
    tSecondaryIsaGrafProgram = other.tSecondaryIsaGrafProgram;
    tSecondaryPSetSelectionSource = other.tSecondaryPSetSelectionSource;
    tSecondaryRunningMode = other.tSecondaryRunningMode;
    itsRunReverseParam.copyFrom(other.itsRunReverseParam);
    itsSpindleParameter = other.itsSpindleParameter;
    return *this;
}

SpindleParameter* MachineParam::getItsSpindleParameter(uint32_t index)
{
    return index < kSpindleCount ? &itsSpindleParameter[index] : nullptr;
}

const SpindleParameter* MachineParam::getItsSpindleParameter(uint32_t index) const
{
    return index < kSpindleCount ? &itsSpindleParameter[index] : nullptr;
}

int MachineParam::Load(PersistenceSupport* support, const int& mode)
{
    GuardLock lock(itsGuard);
    if (support == nullptr || mode >= 2)
        return 0;
    const LegacyParamFile::LogSite site{*this, "MachineParam.cpp", "Load"};
    const int result = LegacyParamFile::beginLoad(*support, *this, mode, site);
    if (result != 0)
        return result;
    using namespace ConfigEnumerationChecks;
    using LegacyParamFile::readChecked;
    support->readText("sMachineName", sMachineName);
    support->readText("sComment", sComment);
    readChecked(*support, "tRunReverseMode", tRunReverseMode, Enum_RUN_REVERS_ALTERNATE, kRunReverse, site,
                "Reading Error param : tRunReverseMode set to default value : Enum_RUN_REVERS_ALTERNATE");
    support->readBool("bSeparateCoefForEachPSet", bSeparateCoefForEachPSet);
    support->readInt("iNbOfSpindles", iNbOfSpindles);
    support->readUnsignedLong("uiCurveOkStack", uiCurveOkStack);
    support->readUnsignedLong("uiCurveNokStack", uiCurveNokStack);
    readChecked(*support, "tMainLockOnReject", tMainLockOnReject, LCK_ON_NOK_DISABLED, kLockOnNok, site,
                " Reading Error param : Enum_LockOnRejectMode set to default value : LCK_ON_NOK_DISABLED");
    support->readBool("bMainSpindleTestsOnCycleStart", bMainSpindleTestsOnCycleStart);
    support->readBool("bMainRejectReportOnTimeout", bMainRejectReportOnTimeout);
    support->readBool("bMainAbortRunningAPWhenAnotherAPRequested", bMainAbortRunningAPWhenAnotherAPRequested);
    support->readBool("bMainCoefficientPerPSet", bMainCoefficientPerPSet);
    support->readInt("tMainIsaGrafProgram", tMainIsaGrafProgram);
    readChecked(*support, "tMainPSetSelectionSource", tMainPSetSelectionSource, SOURCE_HMI, kSourceAP, site,
                " Reading Error param : tMainPSetSelectionSource set to default value : SOURCE_HMI");
    readChecked(*support, "tMainRunningMode", tMainRunningMode, Enum_TU_RUNNING_MODE_PSET, kRunningMode, site,
                " Reading Error param : tMainRunningMode set to default value : Enum_TU_RUNNING_MODE_PSET");
    support->readBool("bStoreIdentifierInResult", bStoreIdentifierInResult);
    support->readBool("bStoreNonTighteningResults", bStoreNonTighteningResults);
    support->readBool("bExecuteIdentifierAction", bExecuteIdentifierAction);
    readChecked(*support, "tSecondaryLockOnReject", tSecondaryLockOnReject, LCK_ON_NOK_DISABLED, kLockOnNok, site,
                " Reading Error param : tSecondaryLockOnReject set to default value : LCK_ON_NOK_DISABLED");
    support->readBool("bSecondarySpindleTestsOnCycleStart", bSecondarySpindleTestsOnCycleStart);
    support->readBool("bSecondaryRejectReportOnTimeout", bSecondaryRejectReportOnTimeout);
    support->readBool("bSecondaryCoefficientPerPSet", bSecondaryCoefficientPerPSet);
    support->readInt("tSecondaryIsaGrafProgram", tSecondaryIsaGrafProgram);
    readChecked(*support, "tSecondaryPSetSelectionSource", tSecondaryPSetSelectionSource, SOURCE_HMI, kSourceAP, site,
                "Reading Error param : tSecondaryPSetSelectionSource set to default value : SOURCE_HMI");
    readChecked(*support, "tSecondaryRunningMode", tSecondaryRunningMode, Enum_TU_RUNNING_MODE_PSET, kRunningMode, site,
                "Reading Error param : Enum_TightUnitRunningMode set to default value : Enum_TU_RUNNING_MODE_PSET");
    if (support->enterRelation("itsSpindleParameter")) {
        for (SpindleParameter& entry : itsSpindleParameter)
            support->loadCompositionItem("itsSpindleParameter", &entry, 0);
        support->leaveRelation();
    }
    support->loadComposition("itsRunReverseParam", &itsRunReverseParam, 0);
    support->endLoad(this, 0);
    return 0;
}

int MachineParam::Store(PersistenceSupport* support)
{
    GuardLock lock(itsGuard);
    if (support == nullptr)
        return -1;
    const LegacyParamFile::LogSite site{*this, "MachineParam.cpp", "MachineParam::Store"};
    const int result = LegacyParamFile::beginStore(*support, *this, site);
    if (result != 0)
        return result;
    using LegacyParamFile::writeDecimalText;
    support->writeText("sMachineName", sMachineName);
    support->writeText("sComment", sComment);
    support->writeInt("tRunReverseMode", tRunReverseMode);
    support->writeInt("iNbOfSpindles", iNbOfSpindles);
    support->writeBool("bSeparateCoefForEachPSet", bSeparateCoefForEachPSet);
    support->writeUnsignedLong("uiCurveOkStack", uiCurveOkStack);
    support->writeUnsignedLong("uiCurveNokStack", uiCurveNokStack);
    writeDecimalText(*support, "tMainLockOnReject", tMainLockOnReject);
    support->writeBool("bMainSpindleTestsOnCycleStart", bMainSpindleTestsOnCycleStart);
    support->writeBool("bMainRejectReportOnTimeout", bMainRejectReportOnTimeout);
    support->writeBool("bMainAbortRunningAPWhenAnotherAPRequested", bMainAbortRunningAPWhenAnotherAPRequested);
    support->writeBool("bMainCoefficientPerPSet", bMainCoefficientPerPSet);
    writeDecimalText(*support, "tMainIsaGrafProgram", tMainIsaGrafProgram);
    writeDecimalText(*support, "tMainPSetSelectionSource", tMainPSetSelectionSource);
    writeDecimalText(*support, "tMainRunningMode", tMainRunningMode);
    support->writeBool("bStoreIdentifierInResult", bStoreIdentifierInResult);
    support->writeBool("bStoreNonTighteningResults", bStoreNonTighteningResults);
    support->writeBool("bExecuteIdentifierAction", bExecuteIdentifierAction);
    writeDecimalText(*support, "tSecondaryLockOnReject", tSecondaryLockOnReject);
    support->writeBool("bSecondarySpindleTestsOnCycleStart", bSecondarySpindleTestsOnCycleStart);
    support->writeBool("bSecondaryRejectReportOnTimeout", bSecondaryRejectReportOnTimeout);
    support->writeBool("bSecondaryCoefficientPerPSet", bSecondaryCoefficientPerPSet);
    writeDecimalText(*support, "tSecondaryIsaGrafProgram", tSecondaryIsaGrafProgram);
    writeDecimalText(*support, "tSecondaryPSetSelectionSource", tSecondaryPSetSelectionSource);
    writeDecimalText(*support, "tSecondaryRunningMode", tSecondaryRunningMode);
    support->storeComposition("itsRunReverseParam", &itsRunReverseParam);
    support->beginRelation("itsSpindleParameter");
    for (SpindleParameter& entry : itsSpindleParameter)
        support->storeCompositionItem(&entry);
    support->endRelation();
    return LegacyParamFile::endStore(*support, *this, site);
}
