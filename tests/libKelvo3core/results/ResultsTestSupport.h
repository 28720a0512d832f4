// Helpers of the result model tests: the serialised forms a result goes through, a full tightening result
// with every kind of content, and the checks of its two-way links.
#pragma once

#include "TimeZone.h"
#include "results/ANOKInfoBySpindle.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "results/VWXMLProcessInfos.h"
#include "serialization/markup/MarkupSerializer.h"
#include "base/RhpBinary.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace resultstest {

// The forms a stored result goes through, each written and read back through the factory with its type.
// Data over XML is written as text only and goes through roundTrip's text branch.
inline std::vector<Enum_SerializationType> storedForms()
{
    return {SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN, SERIALIZATION_BINARY_LITTLEENDIAN,
            SERIALIZATION_MARKUP, SERIALIZATION_XMLMARKUP,        SERIALIZATION_DATAOVERXML,
            SERIALIZATION_JSON};
}

// The process-wide factory, built before the tests run (it logs while it is built).
inline SerializerFactory& factory()
{
    static SerializerFactory theFactory;
    return theFactory;
}
inline const bool kFactoryBuilt = (factory(), true);

// Writes from in the form and reads the bytes into to; false when either step fails.
inline bool roundTrip(const Serializable& from, Serializable& to, Enum_SerializationType type)
{
    if (type == SERIALIZATION_DATAOVERXML) {
        RhpString text;
        Enum_SerializationType readType = type;
        return from.serialize(text, type) && to.unserialize(text, readType);
    }
    RhpBinary bytes;
    if (!from.serialize(bytes, type))
        return false;
    Enum_SerializationType readType = type;
    return to.unserialize(bytes, readType);
}

// The markup text of an object (written directly, under the default root name).
inline std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// Reads a markup text into object through the factory.
inline bool readMarkup(const std::string& text, Serializable& object)
{
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    return object.unserialize(RhpString(text.c_str()), type);
}

inline void fillValues(SpindleActionResult& values, int seed)
{
    values.setBCycleLastStep(seed % 2 == 0);
    values.setBRehit(true);
    values.setRTorque(10.5f + seed);
    values.setRAngle(180.25f + seed);
    values.setRTorqueAdditionalSensor(10.75f + seed);
    values.setRAngleAdditionalSensor(181.5f + seed);
    values.setRCurrent(3.5f);
    values.setRGyroAngle(-12.5f);
    values.setRRefTorqueRate(0.125f);
    values.setRYieldRatioPercentage(33.3f);
    values.setIPulseCount(40 + seed);
    values.setTEnumStepControl(seed % 15);
    values.setTEnumStepStrategy(3);
    values.setTEnumResultType(4);
    values.setTEnumStopSource(36);
    values.setTEnumSecondSensorMode(2);
    values.setTEnumControlSensor(3);
    values.getItsSpindleActionTrend().setTEnumTorqueTrend(3);
    values.getItsSpindleActionTrend().setTEnumGyroscopeAngleTrend(4);
    values.getItsSpindleActionTrend().setTEnumPulseCount(0);
}

// A tightening with two spindles and three steps: spindle results (one with an ANOK record), step results with
// fault records, the last-executed map and the reference links.
inline void fillTightening(TighteningResult& tightening)
{
    tightening.setBIsCycleStartTorqueReached(true);
    tightening.setUiCycleId(12);
    tightening.getItsUid_PsetPar()->setFromHexString("0123456789ABCDEF0011223344556677");
    tightening.getItsUid_PsetPar()->setIKey(4);
    tightening.getItsSocketUsed()->setUiDeviceID(3);
    tightening.getItsSocketUsed()->setUiSocketPosition(7);
    SocketsByAddr sockets;
    sockets.setUcAddr(2);
    sockets.setVSockets({1, 4});
    tightening.getItsSocketUsed()->getItsSocketsCollection().setIKeyForMap(9);
    tightening.getItsSocketUsed()->getItsSocketsCollection().addItsSocketsByAddr(sockets);
    for (uint32_t spindle : {1u, 2u}) {
        TighteningResultBySpindle* result = tightening.newItsTighteningResultBySpindle();
        result->setUiSpindleID(spindle);
        result->setTReport(spindle == 1 ? 1 : -1);
        result->setTStopSource(20 + static_cast<int32_t>(spindle));
        result->setIPulseCount(300);
        result->setUiOperationCount(1000 + spindle);
    }
    tightening.findItsTighteningResultBySpindle(2)->newItsANOKInfoBySpindle()->setBRejectedANOKGroupOfTools(true);
    for (int32_t stepId : {0, 1, 2}) {
        TighteningResultByStep* step = tightening.newItsTighteningResultByStep(stepId, stepId == 2 ? 1u : 0u);
        for (int32_t spindle : {1, 2}) {
            TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(spindle);
            stepResult->setTighteningReportStatus(stepId == 2 ? -1 : 1);
            stepResult->setUiNbDigit(3);
            fillValues(stepResult->getItsSpindleActionResult(), stepId * 10 + spindle);
            tightening.addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), stepResult);
        }
    }
    TighteningStepResultBySpindle* faulty
        = tightening.findItsTighteningResultByStep(1, 0)->findItsTighteningStepResultBySpindle(2);
    ToolError* toolFault = new ToolError();
    toolFault->setBToolTemperatureHigh(true);
    toolFault->setIToolSpanValue(-77);
    faulty->getItsSpindleActionResult().setItsToolDefault(toolFault);
    DriveError* driveFault = new DriveError();
    driveFault->setBHrteUDCLow(true);
    faulty->getItsSpindleActionResult().setItsDriveDefault(driveFault);
    // The reference step results: the last step for spindle 1, step 1 for spindle 2.
    tightening.findItsTighteningResultBySpindle(1)->setItsRefStepResult(
        tightening.findItsTighteningResultByStep(2, 1)->findItsTighteningStepResultBySpindle(1));
    tightening.findItsTighteningResultBySpindle(2)->setItsRefStepResult(faulty);
}

// A complete tightening result: every attribute, tight codes, GUIDs, per-spindle records, unit identity,
// VW XML process information and the tightening of fillTightening.
inline void fillResult(Result& result)
{
    result.setTenumBatchStatus(4);
    result.setTenumGeneralStatus(-1);
    result.setTimeBegining(TimeValue(1700000000));
    result.setTimeEnd(TimeValue(1700000012));
    result.setUiBatchCount(5);
    result.setUiBatchCountNOK(1);
    result.setUiBatchSize(10);
    result.setUiIdAP(77);
    result.setUiIdRes(123456);
    result.setUiJobSequenceNb(3);
    result.setUiIdTightStation(8, 801);
    result.setUiVersion(2);
    result.setTTypeTU(12);
    result.setSAODescription("Wheel nuts, front left");
    result.setSOperationName("M12 <nut> & washer");
    result.setUiOperationCount(99);
    for (uint32_t number : {1u, 3u, 10u}) {
        TightCode* code = result.newItsTightCode(number);
        code->setSCode(OMString::format("C%u", number));
        code->setSComment("comment\twith tab");
        code->setSName(OMString::format("Code %u", number));
    }
    result.getItsUid()->setFromHexString("FEDCBA98765432100123456789ABCDEF");
    result.getItsUid()->setIKey(1);
    result.getItsUid_APRes()->setFromHexString("00000001000000020000000300000004");
    for (int32_t spindle : {1, 2}) {
        UniqueIdentifier* curve = result.newItsUid_CrvRes();
        curve->setFromHexString(OMString::format("%08X0000000000000000000000AB", spindle));
        curve->setIKey(spindle);
        SpindleParams* params = result.newItsSpindleParams();
        params->setISpindleID(spindle);
        params->setRToolMaximumTorque(50.0);
        params->setRTorqueCurrentFactor(2.0);
        params->setSModel("ERS50");
        params->setSSerialNumber(OMString::format("SN-%d", spindle));
        params->setTorqueLastCalibrationDate(TimeValue(1690848000)); // a midnight, UTC
        params->setUiTotalToolCounter(4000000000u);
        params->setUsApplicationVersion(7);
        LedState* led = result.newItsLedState();
        led->setISpindleID(spindle);
        led->setBGreenLedState(spindle == 1);
        led->setBRedLedState(spindle == 2);
    }
    result.getItsTightUnitParams()->setSTightUnitName("Unit A");
    result.getItsTightUnitParams()->setSControllerSerialNumber("CTRL-001");
    VWXMLProcessInfos* vw = result.newItsVWXMLProcessInfos();
    vw->setPID_sPI1("P1");
    vw->setPRS_uiKNR(5);
    vw->setTSelectionType(2);
    vw->setGRS_uiGNR(0);
    vw->setVExcludedToolsForGRS({4, 2, 9});
    VWXMLSpindleDatas datas(7);
    datas.setSTAP("tap");
    vw->addASpindleDatas(datas);
    vw->addASpindleDatas(VWXMLSpindleDatas(8));
    fillTightening(*result.newItsTighteningResult());
}

// The two-way links of a tightening hold on both sides, and point at its own step results.
inline void expectConsistentLinks(const TighteningResult& tightening)
{
    std::vector<const TighteningStepResultBySpindle*> own;
    for (const TighteningResultByStep* step : tightening.getItsTighteningResultByStep()) {
        for (const TighteningStepResultBySpindle* stepResult : step->getItsTighteningStepResultBySpindle()) {
            own.push_back(stepResult);
            EXPECT_EQ(stepResult->getItsTighteningResultByStep(), step);
            if (stepResult->getItsTighteningResult() != nullptr) {
                EXPECT_EQ(stepResult->getItsTighteningResult(), &tightening);
                EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(
                              static_cast<uint32_t>(stepResult->getISpindleID())),
                          stepResult);
            }
            if (stepResult->getItsTighteningResultBySpindle() != nullptr) {
                EXPECT_EQ(stepResult->getItsTighteningResultBySpindle()->getItsRefStepResult(), stepResult);
            }
        }
    }
    auto isOwn = [&own](const TighteningStepResultBySpindle* s) {
        return std::find(own.begin(), own.end(), s) != own.end();
    };
    for (const auto& entry : tightening.getItsLastExecutedStepResultBySpindle()) {
        EXPECT_TRUE(isOwn(entry.second));
        EXPECT_EQ(entry.second->getItsTighteningResult(), &tightening);
        EXPECT_EQ(static_cast<uint32_t>(entry.second->getISpindleID()), entry.first);
    }
    for (const TighteningResultBySpindle* spindle : tightening.getItsTighteningResultBySpindle()) {
        if (spindle->getItsRefStepResult() != nullptr) {
            EXPECT_TRUE(isOwn(spindle->getItsRefStepResult()));
            EXPECT_EQ(spindle->getItsRefStepResult()->getItsTighteningResultBySpindle(), spindle);
        }
    }
}

// The step result of a step (by step id and execution index) and a spindle, or null.
inline TighteningStepResultBySpindle* stepResultOf(const TighteningResult& tightening, int32_t stepId,
                                                   uint32_t execIndex, int32_t spindle)
{
    const TighteningResultByStep* step = tightening.findItsTighteningResultByStep(stepId, execIndex);
    return step == nullptr ? nullptr : step->findItsTighteningStepResultBySpindle(spindle);
}

} // namespace resultstest
