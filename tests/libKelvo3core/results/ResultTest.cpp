/*
 * Exercises a Result as a tree of owned records: its markup and other stored forms, copying,
 * equality, and the operations that create, find and delete its parts. The default markup text is
 * both the expected output of writing and the raw material of the reading tests, which edit it and
 * read it back. Filled results come from the shared test helpers, and refusals and reading errors
 * are checked through captured log text. Copying is tested apart from storing, because a copy
 * keeps values that the stored forms leave out or shorten.
 */
#include "LogCapture.h"
#include "ResultsTestSupport.h"

#include "results/BatchAbortResult.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/BatchResetNokCounter.h"
#include "results/BatchResetResult.h"
#include "results/Curve.h"
#include "results/LooseningResult.h"
#include "results/TighteningResult.h"
#include "serialization/SerializerForCompositions.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace resultstest;

namespace {

// Line order and spacing count here: the golden test compares the whole text, and the reading
// tests find and replace exact lines of it. The __Ident numbers follow the order in which the
// objects are written: 0 for the result, 1 for its identifier, 2 for the unit parameters.
const char* const kDefaultResultMarkup = "<DefaultName>\n"
                                         "__Ident : 0\n"
                                         "<Result>\n"
                                         "tenumBatchStatus : 3\n"
                                         "tenumGeneralStatus : 0\n"
                                         "timeBegining : 0\n"
                                         "timeEnd : 0\n"
                                         "uiBatchCount : 0\n"
                                         "uiBatchCountNOK : 0\n"
                                         "uiBatchSize : 0\n"
                                         "uiIdAP : 0\n"
                                         "uiIdRes : 0\n"
                                         "uiJobSequenceNb : 0\n"
                                         "uiIdTightStation : 0\n"
                                         "iEvolutiveTUId : -1\n"
                                         "uiVersion : 2\n"
                                         "tTypeTU : 0\n"
                                         "sAODescription : \n"
                                         "sOperationName : \n"
                                         "uiOperationCount : 0\n"
                                         "<itsUid>\n"
                                         "__Ident : 1\n"
                                         "<UniqueIdentifier>\n"
                                         "sUid : \n"
                                         "iKey : 0\n"
                                         "</UniqueIdentifier>\n"
                                         "</itsUid>\n"
                                         "<itsTightUnitParams>\n"
                                         "__Ident : 2\n"
                                         "<TightUnitParams>\n"
                                         "sControllerSerialNumber : \n"
                                         "sTightUnitComment : \n"
                                         "sTightUnitName : \n"
                                         "</TightUnitParams>\n"
                                         "</itsTightUnitParams>\n"
                                         "</Result>\n"
                                         "</DefaultName>\n";

// Records the composition calls of one object.
class CompositionRecorder : public SerializerForCompositions {
public:
    // Turns each call into one string, the composition name with a colon and then the class names,
    // such as "itsUid: UniqueIdentifier". An empty list leaves just "itsActionResult:", so an
    // empty composition can be told from one that was not passed at all.
    bool serializeCompositionList(const char* name, const std::vector<const Serializable*>& objects) override
    {
        std::string entry = name;
        entry += ":";
        for (const Serializable* object : objects)
            entry += " " + object->getClassName().str();
        calls.push_back(entry);
        return true;
    }
    std::vector<std::string> calls;
};

} // namespace

TEST(Result, DefaultResultGoldenMarkup)
{
    // The first half fixes the written text, the second the calls made to a composition writer,
    // which include empty lists that the text does not show.
    Result result;
    EXPECT_EQ(markupOf(result), kDefaultResultMarkup);

    // The composition writer gets the empty lists, the objects held by value, and nothing for the absent
    // action result, VW XML record and all-zero assembly-process GUID.
    CompositionRecorder recorder;
    result.serializeCompositions(recorder);
    // The vector comparison checks the order of the calls as well as their content.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"itsActionResult:", "itsTightCode:", "itsUid: UniqueIdentifier",
                                        "itsUid_CrvRes:", "itsSpindleParams:", "itsLedState:",
                                        "itsTightUnitParams: TightUnitParams", "itsVWXMLProcessInfos:"}));

    Result read;
    // A value that differs from the default makes the equality below depend on reading: it holds
    // only if uiIdRes goes back to 0.
    read.setUiIdRes(5);
    ASSERT_TRUE(readMarkup(kDefaultResultMarkup, read));
    EXPECT_TRUE(read == result);
}

TEST(Result, FullTighteningResultRoundTripsThroughEveryForm)
{
    // The zone is fixed before any time becomes text, since a date stored as its day depends on
    // the zone.
    TimeZone zone("UTC");
    Result full;
    fillResult(full);
    // A number left at another value would be lost in storing, and the equality check, which
    // includes it, would then fail.
    full.setUiSecondResultNb(0); // not stored
    for (Enum_SerializationType type : storedForms()) {
        SCOPED_TRACE(serializationTypeText(type));
        Result read;
        // A fresh capture for each form ties any logged message to the form being read.
        LogCapture log;
        ASSERT_TRUE(roundTrip(full, read, type));
        EXPECT_EQ(log.text(), "");
        EXPECT_TRUE(read == full);
        // Compares the trees in a second way, independent of the equality operator of Result.
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(read, full));
        ASSERT_NE(read.getTighteningResult(), nullptr);
        const TighteningResult& tightening = *read.getTighteningResult();
        expectConsistentLinks(tightening);
        EXPECT_EQ(tightening.getLastExecutedStepResultCount(), 2u);
        // These are pointer comparisons: after reading, the links must lead to step results inside
        // the tree just read, not to equal objects elsewhere.
        EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(1), stepResultOf(tightening, 2, 1, 1));
        EXPECT_EQ(tightening.findItsTighteningResultBySpindle(2)->getItsRefStepResult(),
                  stepResultOf(tightening, 1, 0, 2));
        ASSERT_NE(stepResultOf(tightening, 1, 0, 2)->getItsSpindleActionResult().getItsToolDefault(), nullptr);
        for (const TighteningResultByStep* step : tightening.getItsTighteningResultByStep())
            EXPECT_TRUE(step->getBKeep());
        EXPECT_EQ(read.getItsVWXMLProcessInfos()->getVExcludedToolsForGRS(), (std::vector<uint32_t>{4, 2, 9}));
        EXPECT_EQ(read.getItsTightCode(10)->getSComment(), "comment\twith tab");
    }
}

TEST(Result, EveryKindRoundTripsAndIsRecreatedFromItsClassName)
{
    // 7 is left out because it is not a kind; newItsActionResult returns null for it.
    for (unsigned short kind : {1, 2, 3, 4, 5, 6, 8}) {
        Result result;
        ActionResult* action = result.newItsActionResult(kind);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(result.getTypeResult(), kind);
        // The typed getter gives null for a different kind, so each of these two blocks runs for
        // its own kind only and adds a child record to be stored with it.
        if (LooseningResult* loosening = result.getLooseningResult()) {
            loosening->setUiCycleId(4);
            loosening->newItsLooseningResultBySpindle()->getItsRunReverseReport().setRTorque(2.5);
        }
        if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
            increment->setUiCycleId(6);
            increment->newItsBatchIncrementResultBySpindle()->setUiOperationCount(3);
        }
        for (Enum_SerializationType type : storedForms()) {
            Result read;
            ASSERT_TRUE(roundTrip(result, read, type));
            // The kind is not set on the object being read, so it must come out of the stored
            // data.
            EXPECT_EQ(read.getTypeResult(), kind);
            EXPECT_TRUE(read == result) << kind << " " << serializationTypeText(type);
        }
    }
}

TEST(Result, CopyIsDeepAndEqual)
{
    TimeZone zone("UTC");
    Result source;
    fillResult(source);
    // This number is not stored, so finding 17 in the copy shows that copying does not rely on a
    // stored form.
    source.setUiSecondResultNb(17);
    source.findItsLedState(1)->setBFourthLedState(true);
    Result copy(source);
    EXPECT_TRUE(copy == source);
    EXPECT_EQ(copy.getUiSecondResultNb(), 17u);
    EXPECT_TRUE(copy.findItsLedState(1)->getBFourthLedState());
    ASSERT_NE(copy.getTighteningResult(), nullptr);
    // Different addresses with equal content show that the copy has its own tightening result.
    EXPECT_NE(copy.getTighteningResult(), source.getTighteningResult());
    expectConsistentLinks(*copy.getTighteningResult());
    // A link copied as a bare pointer would still lead into the source; it must lead to the
    // matching step result of the copy.
    EXPECT_EQ(copy.getTighteningResult()->findItsLastExecutedStepResultBySpindle(2),
              stepResultOf(*copy.getTighteningResult(), 2, 1, 2));

    Result assigned;
    // Gives the target an action result of another kind, so the assignment has to replace it and
    // not only fill an empty place.
    assigned.newItsLooseningResult();
    assigned = source;
    EXPECT_TRUE(assigned == source);
    // Self-assignment must not destroy the content before it is copied.
    assigned = assigned;
    EXPECT_TRUE(assigned == source);

    // Each difference is seen, the second result number included.
    Result other(source);
    other.setUiSecondResultNb(18);
    EXPECT_TRUE(other != source);
    // Assigning the source again removes the previous difference, so each inequality below rests
    // on one change alone. This step recurs before every new change.
    other = source;
    other.getTighteningResult()->findItsTighteningResultBySpindle(1)->setUiOperationCount(1);
    EXPECT_TRUE(other != source);
    other = source;
    other.getItsTightCode(3)->setSName("x");
    EXPECT_TRUE(other != source);
    other = source;
    other.getItsVWXMLProcessInfos()->setUiCIO(1);
    EXPECT_TRUE(other != source);
    other = source;
    other.deleteItsVWXMLProcessInfos();
    EXPECT_TRUE(other != source);
    other = source;
    other.newItsBatchAbortResult();
    EXPECT_TRUE(other != source);
}

TEST(Result, AttributeReadingRules)
{
    // A status or type outside its accepted values falls back to the default and logs an error:
    // batch status 4 is kept, 5 becomes 3. A missing type is logged too, but a missing evolutive
    // id is not.
    struct Case {
        const char* line; // replaces the attribute's line of the default text ("" removes it)
        const char* original; // the line it replaces
        int32_t batchStatus, generalStatus, typeTU, evolutive;
        uint32_t station;
        const char* logged; // the reading error expected, or ""
    } cases[] = {
        {"tenumBatchStatus : 4\n", "tenumBatchStatus : 3\n", 4, 0, 0, -1, 0, ""},
        {"tenumBatchStatus : 5\n", "tenumBatchStatus : 3\n", 3, 0, 0, -1, 0,
         "Reading Error param : tenumBatchStatus set to default value : AO_OVERALL_NOT_USED"},
        {"tenumBatchStatus : -1\n", "tenumBatchStatus : 3\n", 3, 0, 0, -1, 0,
         "Reading Error param : tenumBatchStatus set to default value : AO_OVERALL_NOT_USED"},
        {"tenumGeneralStatus : -1\n", "tenumGeneralStatus : 0\n", 3, -1, 0, -1, 0, ""},
        {"tenumGeneralStatus : 2\n", "tenumGeneralStatus : 0\n", 3, 0, 0, -1, 0,
         "Reading Error param : tenumGeneralStatus set to default value : Enum_TIGHT_MES_NOT_STARTED"},
        {"tenumGeneralStatus : -2\n", "tenumGeneralStatus : 0\n", 3, 0, 0, -1, 0,
         "Reading Error param : tenumGeneralStatus set to default value : Enum_TIGHT_MES_NOT_STARTED"},
        {"tTypeTU : 12\n", "tTypeTU : 0\n", 3, 0, 12, -1, 0, ""},
        {"tTypeTU : 13\n", "tTypeTU : 0\n", 3, 0, 0, -1, 0,
         "Reading Error param : tTypeTU set to default value : TYPE_TU_UNDEFINED"},
        {"", "tTypeTU : 0\n", 3, 0, 0, -1, 0, "Reading Error param : tTypeTU set to default value : TYPE_TU_UNDEFINED"},
        {"", "iEvolutiveTUId : -1\n", 3, 0, 0, 0, 0, ""},
        {"uiIdTightStation : 7\n", "uiIdTightStation : 0\niEvolutiveTUId : -1\n", 3, 0, 0, 7, 7, ""},
        {"uiIdTightStation : 7\niEvolutiveTUId : 70\n", "uiIdTightStation : 0\niEvolutiveTUId : -1\n", 3, 0, 0, 70, 7,
         ""},
    };
    // The last three rows show how the station and evolutive ids interact. Reading station 7 also
    // sets the evolutive id to 7, and a following evolutive line overrides it with 70. With that
    // line removed and station 0, the id reads as 0, not as the default -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.original) + " -> " + c.line);
        std::string text = kDefaultResultMarkup;
        // The original text must occur in the markup, otherwise find returns npos and replace
        // throws. Rows that name two lines also need those lines to be adjacent.
        text.replace(text.find(c.original), std::string(c.original).size(), c.line);
        Result read;
        read.setTimeEnd(TimeValue(55)); // the reset before reading clears it
        LogCapture log;
        ASSERT_TRUE(readMarkup(text, read));
        EXPECT_EQ(read.getTenumBatchStatus(), c.batchStatus);
        EXPECT_EQ(read.getTenumGeneralStatus(), c.generalStatus);
        EXPECT_EQ(read.getTTypeTU(), c.typeTU);
        EXPECT_EQ(read.getIEvolutiveTUId(), c.evolutive);
        EXPECT_EQ(read.getUiIdTightStation(), c.station);
        EXPECT_EQ(read.getTimeEnd().getTime(), 0);
        if (*c.logged == '\0') {
            EXPECT_EQ(log.text(), "");
        } else {
            // The log is matched in pieces, so the text between the prefix and the function name
            // is left open.
            EXPECT_TRUE(log.contains("ERROR | Result|L"));
            EXPECT_TRUE(log.contains(std::string("|unserializeAttributes|") + c.logged + "\n")) << log.text();
        }
    }
    // Without the time lines the times read as 0.
    std::string text = kDefaultResultMarkup;
    // The count 12 is the length of the line with its newline; a changed line needs a changed
    // count, or part of the next line goes too.
    text.erase(text.find("timeEnd : 0\n"), 12);
    Result read;
    // The earlier value 55 must not survive when the text has no line to overwrite it.
    read.setTimeEnd(TimeValue(55));
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_EQ(read.getTimeEnd().getTime(), 0);
}

TEST(Result, CompositionReadingRules)
{
    Result written;
    fillResult(written);
    std::string text = markupOf(written);
    // A second action result composition is skipped: the first one, read already, stays.
    const std::string second = "<itsActionResult>\n__Ident : 900\n<BatchAbortResult>\n</BatchAbortResult>\n"
                               "</itsActionResult>\n";
    std::string twice = text;
    // Inserting before the tight codes puts the extra composition after the first action result,
    // which has been read by then.
    twice.insert(twice.find("<itsTightCode>"), second);
    Result read;
    {
        LogCapture log;
        ASSERT_TRUE(readMarkup(twice, read));
        EXPECT_TRUE(log.contains("Refused object of type BatchAbortResult while unserialize into class Result\n"));
    }
    EXPECT_EQ(read.getTypeResult(), RESULT_KIND_TIGHTENING);
    // The refused object must leave the links inside the tightening result intact, not just its
    // kind.
    expectConsistentLinks(*read.getTighteningResult());
    EXPECT_TRUE(read == written);

    // An action result of a class that is no kind is unknown; tight codes 0 and 11 are kept as read.
    std::string foreign = markupOf(Result());
    // Numbers 5 to 7 do not clash with 1 and 2, which the default text already uses.
    const std::string codes = "<itsActionResult>\n__Ident : 5\n<TightCode>\n</TightCode>\n</itsActionResult>\n"
                              "<itsTightCode>\n__Ident : 6\n<TightCode>\nuiTightCodeNbr : 0\n</TightCode>\n"
                              "__Ident : 7\n<TightCode>\nuiTightCodeNbr : 11\n</TightCode>\n</itsTightCode>\n";
    foreign.insert(foreign.find("<itsUid>"), codes);
    Result odd;
    {
        LogCapture log;
        ASSERT_TRUE(readMarkup(foreign, odd));
        EXPECT_TRUE(log.contains("Refused object of type TightCode while unserialize into class Result\n"));
    }
    EXPECT_EQ(odd.getItsActionResult(), nullptr);
    // Reading keeps both codes although newItsTightCode would refuse either number. The container
    // holds two entries, while getNbTightCodes gives 1 and the highest number is 11.
    EXPECT_EQ(odd.getItsTightCode().getCount(), 2u);
    ASSERT_NE(odd.getItsTightCode(11), nullptr);
    EXPECT_EQ(odd.getNbTightCodes(), 1u);
    EXPECT_EQ(odd.getMaxTightCodeNbr(), 11u);
    // Copying drops the codes outside 1 to 10, with the refusal logged.
    LogCapture log;
    // The copy is made through newItsTightCode, so its range rule applies here although it did not
    // apply to reading. Such a result therefore does not keep its codes when copied.
    Result copy(odd);
    EXPECT_EQ(copy.getItsTightCode().getCount(), 0u);
    EXPECT_TRUE(log.contains("|Result::newItsTightCode|uiTightCodeNbr is out of range (0)\n"));
    EXPECT_TRUE(log.contains("|Result::newItsTightCode|uiTightCodeNbr is out of range (11)\n"));
}

TEST(Result, ActionResultOperations)
{
    Result result;
    EXPECT_EQ(result.getTypeResult(), 0);
    EXPECT_EQ(result.getTighteningResult(), nullptr);
    EXPECT_EQ(result.getLooseningResult(), nullptr);
    EXPECT_EQ(result.getBatchResetNokCounter(), nullptr);
    EXPECT_NE(result.newItsActionResult(8), nullptr);
    EXPECT_NE(result.getBatchResetNokCounter(), nullptr);
    // An unknown code returns null and leaves the present action result alone, which is why the
    // kind checked after the loop is still the one made from code 8.
    for (unsigned short code : {0, 7, 9, 100})
        EXPECT_EQ(result.newItsActionResult(code), nullptr);
    EXPECT_EQ(result.getTypeResult(), RESULT_KIND_BATCH_RESET_NOK_COUNTER);
    // A result holds one action result at a time: creating the decrement result makes the getter
    // of the former kind return null.
    EXPECT_NE(result.newItsBatchDecrementResult(), nullptr);
    EXPECT_NE(result.getBatchDecrementResult(), nullptr);
    EXPECT_EQ(result.getBatchResetNokCounter(), nullptr);
    result.deleteItsActionResult();
    EXPECT_EQ(result.getItsActionResult(), nullptr);
}

TEST(Result, TightCodeOperations)
{
    Result result;
    LogCapture log;
    EXPECT_EQ(result.newItsTightCode(0), nullptr);
    EXPECT_EQ(result.newItsTightCode(11), nullptr);
    EXPECT_NE(result.newItsTightCode(1), nullptr);
    EXPECT_NE(result.newItsTightCode(10), nullptr);
    EXPECT_NE(result.newItsTightCode(3), nullptr);
    // A number already in use is refused like one outside 1 to 10, with the same log text. The
    // first code 3 stays.
    EXPECT_EQ(result.newItsTightCode(3), nullptr);
    EXPECT_EQ(log.text().find("ERROR | Result|L"), 0u);
    EXPECT_TRUE(log.contains("|Result::newItsTightCode|uiTightCodeNbr is out of range (11)\n"));
    EXPECT_TRUE(log.contains("|Result::newItsTightCode|uiTightCodeNbr is out of range (3)\n"));
    std::vector<uint32_t> order;
    for (const auto& entry : result.getItsTightCode())
        order.push_back(entry.first);
    // The codes were created as 1, 10, 3, but iteration goes by ascending number.
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 3, 10}));
    EXPECT_EQ(result.getMaxTightCodeNbr(), 10u);
    // Deleting the absent number 7 changes nothing, so of three codes only number 3 goes and two
    // remain.
    result.deleteItsTightCode(7);
    result.deleteItsTightCode(3);
    EXPECT_EQ(result.getNbTightCodes(), 2u);
    // Number 1 is already present, so the count stays at 2.
    result.addItsTightCode(1, new TightCode(1));
    EXPECT_EQ(result.getItsTightCode().getCount(), 2u);

    // A copy of a result numbered 1 to 10 equals its source.
    Result full;
    // Covers the whole accepted range, both limits included, with a distinct name in each code so
    // that a mix-up would show.
    for (uint32_t n = 1; n <= 10; ++n)
        full.newItsTightCode(n)->setSName(OMString::format("n%u", n));
    EXPECT_TRUE(Result(full) == full);
}

TEST(Result, PerSpindleRecordsAndDerivedValues)
{
    Result result;
    result.setUiIdTightStation(5);
    // Setting the station id also sets the evolutive id, as reading the station line does.
    EXPECT_EQ(result.getIEvolutiveTUId(), 5);
    SpindleParams* first = result.newItsSpindleParams();
    first->setISpindleID(1);
    first->setRTorqueCurrentFactor(2.0);
    first->setRToolMaximumTorque(50.0);
    SpindleParams* duplicate = result.newItsSpindleParams();
    duplicate->setISpindleID(1);
    // Two records may carry the same spindle id; the search returns the one created first, and the
    // calculations below depend on that.
    EXPECT_EQ(result.findItsSpindleParams(1), first);
    // The torque times the current factor is taken as a share of the maximum torque: 5 * 2 / 50 *
    // 100 = 20 percent.
    EXPECT_DOUBLE_EQ(result.getCurrentInPercent(5.0, 1), 20.0);
    // A maximum of zero gives 0 instead of an infinite quotient, and a NaN maximum likewise gives
    // 0 instead of spreading.
    first->setRToolMaximumTorque(0.0);
    EXPECT_EQ(result.getCurrentInPercent(5.0, 1), 0.0);
    first->setRToolMaximumTorque(std::nan(""));
    EXPECT_EQ(result.getCurrentInPercent(5.0, 1), 0.0);
    LogCapture log;
    // Without a record for the spindle the result is also 0, but here an error is logged.
    EXPECT_EQ(result.getCurrentInPercent(5.0, 4), 0.0);
    EXPECT_TRUE(log.contains("ERROR | Result|L"));
    EXPECT_TRUE(log.contains("|Result::getCurrentInPercent|No spindle parameters for spindle 4\n"));

    // The tool parameters fill a new record; an existing one is left alone.
    ToolParameters tool;
    tool.getItsToolCharacteristics().setRToolMaximumTorque(80.0);
    tool.getItsToolIdentification().setSModel("M80");
    result.updateResultFromToolParam(1, tool);
    // Spindle 1 already has a record, so its empty model stays; spindle 3 has none and gets a new
    // one with the tool's values.
    EXPECT_EQ(first->getSModel(), "");
    result.updateResultFromToolParam(3, tool);
    ASSERT_NE(result.findItsSpindleParams(3), nullptr);
    EXPECT_EQ(result.findItsSpindleParams(3)->getSModel(), "M80");
    EXPECT_EQ(result.findItsSpindleParams(3)->getRToolMaximumTorque(), 80.0);

    UniqueIdentifier* curve = result.newItsUid_CrvRes();
    curve->setIKey(2);
    EXPECT_EQ(result.findItsUid_CrvRes(2), curve);
    EXPECT_EQ(result.findItsUid_CrvRes(3), nullptr);
    // Deletion goes by the object's pointer, not by its key, and the pointer must not be used
    // afterwards.
    result.deleteItsUid_CrvRes(curve);
    EXPECT_EQ(result.getItsUid_CrvRes().getCount(), 0u);
    LedState* led = result.newItsLedState();
    led->setISpindleID(9);
    EXPECT_EQ(result.findItsLedState(9), led);
    result.deleteItsLedState(led);
    EXPECT_EQ(result.findItsLedState(9), nullptr);
}

TEST(Result, ACopyKeepsEveryTimeWholeWhereItsTextHoldsLess)
{
    // The calibration date is stored as its day text, the operation times as their seconds: copies of the
    // result and of its spindle record still keep the time of day and the nanoseconds.
    TimeZone zone("UTC");
    // In UTC this falls at 11:13:37, well inside a day. The odd time of day and the nanoseconds
    // would both be lost if the copy went through the day text.
    TimeValue calibrated(1700000000 + 13 * 3600 + 17);
    calibrated.setNanoseconds(250);
    TimeValue begun(1700000500);
    begun.setNanoseconds(999);
    Result source;
    source.setTimeBegining(begun);
    source.newItsSpindleParams()->setTorqueLastCalibrationDate(calibrated);
    const Result copy(source);
    Result assigned;
    assigned = source;
    // The cast gives both list elements the same pointer type, which the deduction of the
    // initializer list needs. Copy construction and assignment are then held to the same checks.
    for (const Result* result : {&copy, static_cast<const Result*>(&assigned)}) {
        const TimeValue& date = result->getItsSpindleParams().getFirst()->getTorqueLastCalibrationDate();
        EXPECT_EQ(date.getTime(), calibrated.getTime());
        EXPECT_EQ(date.getNanoseconds(), 250);
        EXPECT_EQ(result->getTimeBegining().getNanoseconds(), 999);
        EXPECT_TRUE(*result == source);
    }
    // Equality still looks at the stored day only.
    SpindleParams sameDay(*source.getItsSpindleParams().getFirst());
    // One hour earlier is 10:13:37 on the same UTC day, so the stored day does not change and the
    // records compare equal.
    sameDay.setTorqueLastCalibrationDate(TimeValue(calibrated.getTime() - 3600));
    EXPECT_TRUE(sameDay == *source.getItsSpindleParams().getFirst());
}

TEST(Result, CurveAndTighteningHeadersGoTogether)
{
    // Both name the controlling sensor through the one Enum_SENSOR.
    Curve curve;
    SpindleActionResult step;
    // Both objects are left at their defaults. The curve returns the enum itself and the step
    // result an integer, hence the cast in the second check.
    EXPECT_EQ(curve.getTControlSensor(), Enum_EMBEDDED_SENSOR);
    EXPECT_EQ(step.getTEnumControlSensor(), static_cast<int32_t>(Enum_EMBEDDED_SENSOR));
}
