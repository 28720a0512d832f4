/*
 * Exercises a tightening result as a tree of owned objects with links across it. Steps own step
 * results, and the tightening also owns spindle results; the last executed map and the reference
 * link of a spindle result point at step results owned elsewhere. Both ends of a link know each
 * other, so the tests change one end and check the other, including after moves, copies and
 * deletion. The reading rules are tested by writing markup, editing one line and reading it back
 * with the log captured, while a recorder shows what is offered to a serializer and in which
 * order.
 */
#include "LogCapture.h"
#include "ResultsTestSupport.h"

#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace resultstest;

namespace {

// The markup of a tightening result with one spindle result whose attribute line "name : value" is given.
std::string spindleResultText(const std::string& name, const std::string& value)
{
    // The three values differ from the ones a failed or absent read leaves behind. A stored
    // tReport of 2, for example, has to end as 0, which could not be told from an untouched value
    // if the start were 0 too.
    TighteningResult tightening;
    TighteningResultBySpindle* spindle = tightening.newItsTighteningResultBySpindle();
    spindle->setTStopSource(9);
    spindle->setTReport(1);
    spindle->setIPulseCount(11);
    std::string text = markupOf(tightening);
    const std::string defaults[] = {"tReport : 1\n", "tStopSource : 9\n", "iPulseCount : 11\n"};
    for (const std::string& line : defaults) {
        // The extra 3 is the length of " : ", so the whole name up to the separator must match.
        // With tReport and 2, the line "tReport : 1" becomes "tReport : 2"; an empty value removes
        // the line together with its newline.
        if (line.compare(0, name.size() + 3, name + " : ") == 0)
            text.replace(text.find(line), line.size(), value.empty() ? "" : name + " : " + value + "\n");
    }
    return text;
}

// Records the composition and link calls of one object.
class Recorder : public SerializerForCompositions, public SerializerForLinks {
public:
    bool serializeCompositionList(const char* name, const std::vector<const Serializable*>& objects) override
    {
        // Both kinds of call go into the same vector, so a test can check their order across
        // compositions and links.
        calls.push_back(std::string(name) + ":" + std::to_string(objects.size()));
        return true;
    }
    bool serializeLinkList(const char* name, const std::vector<const Serializable*>& targets) override
    {
        calls.push_back(std::string(name) + ":" + std::to_string(targets.size()));
        // Only the latest link list is kept, as plain pointers, so they are valid only as long as
        // the recorded object's step results live.
        linked = targets;
        return true;
    }
    std::vector<std::string> calls;
    std::vector<const Serializable*> linked;
};

} // namespace

TEST(TighteningResult, DefaultFormAndKind)
{
    TighteningResult tightening;
    EXPECT_EQ(tightening.getTypeResult(), 1);
    Recorder recorder;
    tightening.serializeCompositions(recorder);
    tightening.serializeLinks(recorder);
    // Empty lists are still announced, with a count of 0. The identifier and the socket count 1
    // because they exist from construction.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"itsTighteningResultBySpindle:0", "itsTighteningResultByStep:0",
                                                        "itsUid_PsetPar:1", "itsSocketUsed:1",
                                                        "itsLastExecutedStepResultBySpindle:0"}));
    const std::string text = markupOf(tightening);
    // Comparing the position with the length of the header proves that the object starts directly
    // behind it, with nothing in between.
    EXPECT_EQ(text.find("<TighteningResult>\nbIsCycleStartTorqueReached : false\nuiCycleId : 0\n<itsUid_PsetPar>\n"),
              std::string("<DefaultName>\n__Ident : 0\n").size());
    EXPECT_NE(text.find("<SocketUsed>\nuiDeviceID : 255\nuiSocketPosition : 255\n"), std::string::npos);
}

TEST(TighteningResult, SpindleResultFormAndReadingRules)
{
    TighteningResultBySpindle spindle;
    // The stored form keeps 16 bits. 70000 - 65536 gives 4464 for the unsigned id, and 40000 -
    // 65536 gives -25536 for the signed pulse count.
    spindle.setUiSpindleID(70000);
    spindle.setIPulseCount(40000);
    spindle.setTReport(-1);
    std::string text = markupOf(spindle);
    EXPECT_NE(text.find("<TighteningResultBySpindle>\nuiSpindleID : 4464\ntReport : -1\ntStopSource : -1\n"
                        "iPulseCount : -25536\nuiOperationCount : 0\n"),
              std::string::npos);
    TighteningResultBySpindle read;
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_EQ(read.getUiSpindleID(), 4464u);
    EXPECT_EQ(read.getTReport(), -1);
    // The pulse count is read back as the signed 16-bit value it was written as.
    EXPECT_EQ(read.getIPulseCount(), -25536);
    // The ends of the signed 16-bit range, and the values around zero, must survive in each stored
    // form without change.
    for (int32_t count : {-1, 0, 32767, -32768}) {
        spindle.setIPulseCount(count);
        for (Enum_SerializationType type : storedForms()) {
            TighteningResultBySpindle back;
            ASSERT_TRUE(roundTrip(spindle, back, type));
            EXPECT_EQ(back.getIPulseCount(), count) << serializationTypeText(type);
        }
    }

    // A value outside the accepted range is replaced by the default and logged, while an absent
    // line gives the default silently. For tStopSource, 36 is still taken, 37 and -2 become -1
    // with a message, and no line at all becomes -1 without one. The report and stopSource columns
    // also show that the attribute left alone keeps its stored 1 or 9.
    struct Case {
        const char* name;
        const char* stored;
        int32_t report, stopSource;
        const char* logged;
    } cases[] = {
        {"tReport", "2", 0, 9, "Reading Error param : tReport set to default value : Enum_TIGHT_MES_NOT_STARTED"},
        {"tReport", "-1", -1, 9, ""},
        {"tReport", "", 0, 9, ""},
        {"tStopSource", "36", 1, 36, ""},
        {"tStopSource", "37", 1, -1,
         "Reading Error param : tStopSource set to default value : Enum_STOP_SOURCE_UNKNOW"},
        {"tStopSource", "-2", 1, -1,
         "Reading Error param : tStopSource set to default value : Enum_STOP_SOURCE_UNKNOW"},
        {"tStopSource", "", 1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.stored);
        TighteningResult tightening;
        LogCapture log;
        ASSERT_TRUE(readMarkup(spindleResultText(c.name, c.stored), tightening));
        const TighteningResultBySpindle* spindleRead = tightening.getItsTighteningResultBySpindle().getFirst();
        EXPECT_EQ(spindleRead->getTReport(), c.report);
        EXPECT_EQ(spindleRead->getTStopSource(), c.stopSource);
        // For these cases the log has to be completely empty; checking only that the known message
        // is absent would let a different one pass.
        if (*c.logged == '\0') {
            EXPECT_EQ(log.text(), "");
        } else {
            EXPECT_TRUE(log.contains("ERROR | TighteningResultBySpindle|L"));
            EXPECT_TRUE(
                log.contains(std::string("|TighteningResultBySpindle::unserializeAttributes|") + c.logged + "\n"));
        }
    }
}

TEST(TighteningResult, StepFormAndReadingRules)
{
    // Both ids are written as unsigned 16-bit values: -1 becomes 65535, and 70000 becomes 4464.
    TighteningResultByStep step(-1, 70000);
    // The digit count is narrowed to 8 bits when written: 300 - 256 = 44.
    step.newItsTighteningStepResultBySpindle()->setUiNbDigit(300);
    const std::string text = markupOf(step);
    EXPECT_NE(text.find("<TighteningResultByStep>\niIdStep : 65535\nuiExecIndex : 4464\n"), std::string::npos);
    EXPECT_NE(text.find("<TighteningStepResultBySpindle>\niSpindleID : 0\nTighteningReportStatus : 0\n"
                        "uiNbDigit : 44\n<itsSpindleActionResult>\n"),
              std::string::npos);
    TighteningResultByStep read(5, 6);
    ASSERT_TRUE(readMarkup(text, read));
    // The id does not turn back into -1 on reading, so a step written with -1 differs from the one
    // read.
    EXPECT_EQ(read.getIIdStep(), 65535);
    EXPECT_EQ(read.getUiExecIndex(), 4464u);
    ASSERT_EQ(read.getItsTighteningStepResultBySpindle().getCount(), 1u);
    EXPECT_EQ(read.getItsTighteningStepResultBySpindle().getFirst()->getUiNbDigit(), 44u);
    // The back pointer has to name the step that was read into, not the step the text was made
    // from.
    EXPECT_EQ(read.getItsTighteningStepResultBySpindle().getFirst()->getItsTighteningResultByStep(), &read);

    // The ids of a step read as the main object stay when they are not stored; its step results go.
    std::string bare = text;
    // 16 is the length of the removed line: 7 for the name, 3 for the separator, 5 for the digits
    // and 1 for the newline.
    bare.erase(bare.find("iIdStep : 65535\n"), 16);
    TighteningResultByStep kept(5, 6);
    kept.newItsTighteningStepResultBySpindle(8);
    ASSERT_TRUE(readMarkup(bare, kept));
    EXPECT_EQ(kept.getIIdStep(), 5);
    // The step result with id 8 was there before the read and one more comes from the text; a
    // count of 1 shows that the old one was dropped and not added to.
    EXPECT_EQ(kept.getItsTighteningStepResultBySpindle().getCount(), 1u);

    // Only -1, 0 and 1 are accepted. Anything else falls back to 0 with a message, and an absent
    // line gives 0 without one.
    struct Case {
        const char* stored;
        int32_t expected;
        bool logged;
    } cases[] = {{"-1", -1, false}, {"0", 0, false}, {"1", 1, false}, {"2", 0, true},
                 {"-2", 0, true},   {"5", 0, true},  {"", 0, false}};
    for (const Case& c : cases) {
        TighteningStepResultBySpindle written;
        // Written as 1 so that a fallback to 0 is visible in the object that is read.
        written.setTighteningReportStatus(1);
        std::string stepText = markupOf(written);
        const std::string line = "TighteningReportStatus : 1\n";
        stepText.replace(stepText.find(line), line.size(),
                         *c.stored ? std::string("TighteningReportStatus : ") + c.stored + "\n" : "");
        TighteningStepResultBySpindle stepRead;
        LogCapture log;
        ASSERT_TRUE(readMarkup(stepText, stepRead));
        EXPECT_EQ(stepRead.getTighteningReportStatus(), c.expected) << c.stored;
        // Comparing with the flag checks both directions: a message must appear for a replaced
        // value and must not appear for an accepted or absent one.
        EXPECT_EQ(log.contains("ERROR | TighteningStepResultBySpindle|L"), c.logged) << c.stored;
        EXPECT_EQ(log.contains("|TighteningStepResultBySpindle::unserializeAttributes|Reading Error param : "
                               "TighteningReportStatus set to default value : Enum_TIGHT_MES_NOT_STARTED\n"),
                  c.logged);
    }
}

TEST(TighteningResult, StepResultsOfAStep)
{
    TighteningResultByStep step(3, 0);
    TighteningStepResultBySpindle* three = step.newItsTighteningStepResultBySpindle(3);
    ASSERT_NE(three, nullptr);
    // A spindle id other than 0 can be used once per step: the second request returns null and
    // leaves the list as it was.
    EXPECT_EQ(step.newItsTighteningStepResultBySpindle(3), nullptr);
    EXPECT_EQ(step.getItsTighteningStepResultBySpindle().getCount(), 1u);
    // Id 0 is exempt from the duplicate rule, so two step results with it can stand side by side;
    // a search by 0 then returns the one created first.
    TighteningStepResultBySpindle* zeroA = step.newItsTighteningStepResultBySpindle();
    TighteningStepResultBySpindle* zeroB = step.newItsTighteningStepResultBySpindle();
    EXPECT_EQ(zeroB->getISpindleID(), 0);
    EXPECT_EQ(step.findItsTighteningStepResultBySpindle(0), zeroA);
    EXPECT_EQ(three->getIIdStep(), 3);
    TighteningStepResultBySpindle loose;
    // The step id comes from the owning step, so it is 3 for the attached step result and -1 for
    // one without an owner.
    EXPECT_EQ(loose.getIIdStep(), -1);
    step.deleteItsTighteningStepResultBySpindle(nullptr);
    step.deleteItsTighteningStepResultBySpindle(zeroB);
    // One step result for spindle 3 and two with id 0 make three; the null deletion changes
    // nothing and the removal of zeroB leaves two.
    EXPECT_EQ(step.getItsTighteningStepResultBySpindle().getCount(), 2u);

    // A copy holds value copies linked to the copy only; bKeep and links do not count in equality.
    step.setBKeep(true);
    TighteningResultByStep copy;
    copy = step;
    EXPECT_TRUE(copy.getBKeep());
    EXPECT_TRUE(copy == step);
    for (const TighteningStepResultBySpindle* stepResult : copy.getItsTighteningStepResultBySpindle()) {
        EXPECT_EQ(stepResult->getItsTighteningResultByStep(), &copy);
        EXPECT_FALSE(stepResult->isLastExecuted());
        EXPECT_FALSE(stepResult->isReferenceStep());
    }
    copy.setBKeep(false);
    EXPECT_TRUE(copy == step);
    // Equality reaches down into the action result of a step result, so one changed torque is
    // enough. The change is made in the copy, which must not share that record with step.
    copy.getItsTighteningStepResultBySpindle().getFirst()->getItsSpindleActionResult().setRTorque(1.0f);
    EXPECT_TRUE(copy != step);
    copy.resetStepToDefault();
    EXPECT_EQ(copy.getIIdStep(), 0);
    EXPECT_EQ(copy.getItsTighteningStepResultBySpindle().getCount(), 0u);

    // A step result moved to another step leaves the first one's list.
    TighteningResultByStep other(4, 0);
    three->setItsTighteningResultByStep(&other);
    EXPECT_EQ(step.findItsTighteningStepResultBySpindle(3), nullptr);
    EXPECT_EQ(other.findItsTighteningStepResultBySpindle(3), three);
    // Setting the same owner again must be harmless: the list still holds the step result once,
    // neither doubled nor dropped.
    three->setItsTighteningResultByStep(&other);
    EXPECT_EQ(other.getItsTighteningStepResultBySpindle().getCount(), 1u);
    other.deleteItsTighteningStepResultBySpindle(three);
    EXPECT_EQ(other.getItsTighteningStepResultBySpindle().getCount(), 0u);
}

TEST(TighteningResult, LastExecutedMap)
{
    TighteningResult tightening;
    std::vector<TighteningStepResultBySpindle*> fives;
    // Three steps each get a step result for spindle 5 and enter it under the same key. Each entry
    // displaces the one before, so only the last stays in the map, and the displaced ones must
    // lose their pointer back to the tightening.
    for (int32_t stepId : {0, 1, 2}) {
        TighteningStepResultBySpindle* stepResult
            = tightening.newItsTighteningResultByStep(stepId, 0)->newItsTighteningStepResultBySpindle(5);
        tightening.addItsLastExecutedStepResultBySpindle(5, stepResult);
        fives.push_back(stepResult);
    }
    EXPECT_EQ(tightening.getLastExecutedStepResultCount(), 1u);
    EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(5), fives[2]);
    EXPECT_EQ(fives[0]->getItsTighteningResult(), nullptr);
    EXPECT_EQ(fives[1]->getItsTighteningResult(), nullptr);
    EXPECT_EQ(fives[2]->getItsTighteningResult(), &tightening);
    // Adding null is ignored and keeps the entry, in contrast to the set call further down, where
    // null removes it.
    tightening.addItsLastExecutedStepResultBySpindle(5, nullptr);
    EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(5), fives[2]);

    // Entries of spindles 3, 1 and 2 are written in the order 1, 2, 3 and read back by the step results' ids.
    TighteningResultByStep* step = tightening.newItsTighteningResultByStep(9, 0);
    for (int32_t spindle : {3, 1, 2})
        tightening.addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle),
                                                         step->newItsTighteningStepResultBySpindle(spindle));
    Recorder recorder;
    tightening.serializeLinks(recorder);
    // The map now holds spindles 1, 2, 3 and 5, so index 3 is the entry for spindle 5, although it
    // was the first one added.
    ASSERT_EQ(recorder.linked.size(), 4u);
    EXPECT_EQ(recorder.linked[0], step->findItsTighteningStepResultBySpindle(1));
    EXPECT_EQ(recorder.linked[2], step->findItsTighteningStepResultBySpindle(3));
    EXPECT_EQ(recorder.linked[3], fives[2]);
    for (Enum_SerializationType type : storedForms()) {
        TighteningResult read;
        ASSERT_TRUE(roundTrip(tightening, read, type));
        EXPECT_EQ(read.getLastExecutedStepResultCount(), 4u);
        expectConsistentLinks(read);
        // The entry must be the step result inside the object just read: step 2, execution index
        // 0, spindle 5. A pointer into the source tree would fail here.
        EXPECT_EQ(read.findItsLastExecutedStepResultBySpindle(5), stepResultOf(read, 2, 0, 5));
    }

    // Removing by spindle, by step result, setting and clearing keep both sides in step.
    tightening.removeItsLastExecutedStepResultBySpindle(3u);
    EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(3), nullptr);
    EXPECT_FALSE(step->findItsTighteningStepResultBySpindle(3)->isLastExecuted());
    // This form removes by pointer instead of by key, and must clear the link in the step result
    // as well.
    tightening.removeItsLastExecutedStepResultBySpindle(fives[2]);
    EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(5), nullptr);
    EXPECT_FALSE(fives[2]->isLastExecuted());
    // This step result was displaced earlier; it can enter the map again because its old link was
    // cleared then.
    tightening.setItsLastExecutedStepResultBySpindle(5, fives[0]);
    EXPECT_EQ(fives[0]->getItsTighteningResult(), &tightening);
    expectConsistentLinks(tightening);
    tightening.setItsLastExecutedStepResultBySpindle(5, nullptr);
    EXPECT_FALSE(fives[0]->isLastExecuted());
    // Starting from the step result, the key is its own spindle id, 5. Repeating the call must not
    // drop or double the entry.
    fives[1]->setItsTighteningResult(&tightening);
    EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(5), fives[1]);
    fives[1]->setItsTighteningResult(&tightening);
    EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(5), fives[1]);
    tightening.clearItsLastExecutedStepResultBySpindle();
    EXPECT_EQ(tightening.getLastExecutedStepResultCount(), 0u);
    EXPECT_FALSE(fives[1]->isLastExecuted());

    // A step result whose spindle id changes after it entered the map still leaves the map when destroyed.
    tightening.addItsLastExecutedStepResultBySpindle(5, fives[2]);
    // The entry was made under 5, but the step result now says 6. A removal that went only by the
    // current id would miss the entry and leave a pointer to a destroyed object in the map.
    fives[2]->setISpindleID(6);
    tightening.findItsTighteningResultByStep(2, 0)->deleteItsTighteningStepResultBySpindle(fives[2]);
    EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(5), nullptr);
    EXPECT_EQ(tightening.getLastExecutedStepResultCount(), 0u);
}

TEST(TighteningResult, ReferenceLinkOfASpindleResult)
{
    TighteningResult tightening;
    TighteningResultByStep* step = tightening.newItsTighteningResultByStep(1, 0);
    TighteningStepResultBySpindle* a = step->newItsTighteningStepResultBySpindle(1);
    TighteningStepResultBySpindle* b = step->newItsTighteningStepResultBySpindle(2);
    TighteningResultBySpindle* spindle = tightening.newItsTighteningResultBySpindle();
    spindle->setItsRefStepResult(a);
    // A spindle result has one reference, so linking b must also clear the pointer that a holds
    // back to it.
    spindle->setItsRefStepResult(b);
    EXPECT_EQ(a->getItsTighteningResultBySpindle(), nullptr);
    EXPECT_EQ(b->getItsTighteningResultBySpindle(), spindle);
    // Setting the present target again must not run into the detaching of the old one and end with
    // no link on one side.
    spindle->setItsRefStepResult(b);
    EXPECT_EQ(spindle->getItsRefStepResult(), b);
    EXPECT_EQ(b->getItsTighteningResultBySpindle(), spindle);
    // The step result side moves it to another spindle result.
    TighteningResultBySpindle* second = tightening.newItsTighteningResultBySpindle();
    b->setItsTighteningResultBySpindle(second);
    EXPECT_EQ(spindle->getItsRefStepResult(), nullptr);
    EXPECT_EQ(second->getItsRefStepResult(), b);
    // The same rule holds from the other end: a repeated call leaves the link as it is.
    b->setItsTighteningResultBySpindle(second);
    EXPECT_EQ(second->getItsRefStepResult(), b);
    EXPECT_TRUE(b->isReferenceStep());

    // A copy has no link and its own ANOK record; the link takes no part in equality.
    second->newItsANOKInfoBySpindle()->setBRejectedANOKGroupOfTools(true);
    TighteningResultBySpindle copy(*second);
    EXPECT_EQ(copy.getItsRefStepResult(), nullptr);
    ASSERT_NE(copy.getItsANOKInfoBySpindle(), nullptr);
    // The record is owned, so the copy needs one of its own; with a shared pointer, deleting it
    // from the copy would take it from second too.
    EXPECT_NE(copy.getItsANOKInfoBySpindle(), second->getItsANOKInfoBySpindle());
    EXPECT_TRUE(copy == *second);
    copy.deleteItsANOKInfoBySpindle();
    // The presence of the record counts in equality, not only its contents.
    EXPECT_TRUE(copy != *second);
    EXPECT_EQ(second->newItsANOKInfoBySpindle(), second->getItsANOKInfoBySpindle());

    // Destroying either side leaves the other without a link.
    tightening.deleteItsTighteningResultBySpindle(second);
    EXPECT_FALSE(b->isReferenceStep());
    spindle->setItsRefStepResult(a);
    // The step owns the step result and deletes it here, while the spindle result only points to
    // it and must be told.
    step->deleteItsTighteningStepResultBySpindle(a);
    EXPECT_EQ(spindle->getItsRefStepResult(), nullptr);
    spindle->setItsRefStepResult(b);
    // Resetting releases the link but does not destroy b, which still belongs to the step and is
    // used again below.
    spindle->resetToDefault();
    EXPECT_FALSE(b->isReferenceStep());

    // Reading a link to an object that is no step result detaches.
    spindle->setItsRefStepResult(b);
    TighteningResultBySpindle foreign;
    // The return value says that the link name is known, not that a link was made: the foreign
    // object gives true and still leaves both ends detached.
    EXPECT_TRUE(spindle->unserializeSetLink("itsRefStepResult", 0, &foreign));
    EXPECT_EQ(spindle->getItsRefStepResult(), nullptr);
    EXPECT_FALSE(b->isReferenceStep());
    // An unknown name is refused even though b would be a fitting target.
    EXPECT_FALSE(spindle->unserializeSetLink("itsOther", 0, b));
}

TEST(TighteningResult, StepsAndSpindleResults)
{
    TighteningResult tightening;
    EXPECT_NE(tightening.newItsTighteningResultByStep(2, 0), nullptr);
    // A step is identified by its id together with its execution index, so a second 2/0 is refused
    // while 2/1 is accepted.
    EXPECT_EQ(tightening.newItsTighteningResultByStep(2, 0), nullptr);
    EXPECT_EQ(tightening.getTighteningResultByStepCount(), 1u);
    TighteningResultByStep* second = tightening.newItsTighteningResultByStep(2, 1);
    ASSERT_NE(second, nullptr);
    // A search by id alone returns the first match, here execution index 0.
    EXPECT_EQ(tightening.findItsTighteningResultByStep(2), tightening.findItsTighteningResultByStep(2, 0));
    EXPECT_EQ(tightening.findItsTighteningResultByStep(2, 1), second);
    EXPECT_EQ(tightening.findItsTighteningResultByStep(3), nullptr);

    TighteningResultBySpindle* first = tightening.getOrNewItsTighteningResultBySpindle(4);
    EXPECT_EQ(first->getUiSpindleID(), 4u);
    EXPECT_EQ(tightening.getOrNewItsTighteningResultBySpindle(4), first);
    // The id is set after creation, which lets two spindle results carry 4; the search then
    // returns the one that comes first in the list.
    tightening.newItsTighteningResultBySpindle()->setUiSpindleID(4);
    EXPECT_EQ(tightening.findItsTighteningResultBySpindle(4), first);

    // Step control 7: the last step whose step result of the spindle has it.
    second->newItsTighteningStepResultBySpindle(4)->getItsSpindleActionResult().setTEnumStepControl(7);
    // The earlier step is filled after the later one, so the expected answer depends on the
    // position of the steps and not on the order in which the values were set.
    tightening.findItsTighteningResultByStep(2, 0)
        ->newItsTighteningStepResultBySpindle(4)
        ->getItsSpindleActionResult()
        .setTEnumStepControl(7);
    EXPECT_EQ(tightening.findLastStepResultWithStepControl7(4), second->findItsTighteningStepResultBySpindle(4));
    EXPECT_EQ(tightening.findLastStepResultWithStepControl7(5), nullptr);

    // The purge keeps kept steps and steps holding a referenced step result.
    tightening.deleteUnreferencedTighteningResultByStep();
    // Neither step is kept or referenced, so both go, and second must not be used from here on.
    // The spindle results are not affected; first is used again below.
    EXPECT_EQ(tightening.getTighteningResultByStepCount(), 0u);
    for (int32_t stepId : {1, 2, 3, 4}) {
        TighteningResultByStep* step = tightening.newItsTighteningResultByStep(stepId, 0);
        step->newItsTighteningStepResultBySpindle(1);
    }
    tightening.findItsTighteningResultByStep(1)->setBKeep(true);
    tightening.addItsLastExecutedStepResultBySpindle(1, stepResultOf(tightening, 3, 0, 1));
    first->setItsRefStepResult(stepResultOf(tightening, 4, 0, 1));
    // Step 1 stays for its flag, step 3 for its map entry and step 4 for the reference from first.
    // Step 2 has none of these and is deleted.
    tightening.deleteUnreferencedTighteningResultByStep();
    std::vector<int32_t> left;
    for (const TighteningResultByStep* step : tightening.getItsTighteningResultByStep())
        left.push_back(step->getIIdStep());
    EXPECT_EQ(left, (std::vector<int32_t>{1, 3, 4}));
}

TEST(TighteningResult, CopyCompareAndReset)
{
    TighteningResult source;
    fillTightening(source);
    TighteningResult copy;
    // The target already has a step that the source lacks; assignment must replace the contents,
    // or the comparison fails on this extra step.
    copy.newItsTighteningResultByStep(8, 8);
    copy = source;
    EXPECT_TRUE(copy == source);
    expectConsistentLinks(copy);
    // Links in a copy have to be rebuilt onto its own step results. Looking them up in copy shows
    // that none still points into source, whose objects may go away first.
    EXPECT_EQ(copy.findItsLastExecutedStepResultBySpindle(1), stepResultOf(copy, 2, 1, 1));
    EXPECT_EQ(copy.findItsTighteningResultBySpindle(1)->getItsRefStepResult(), stepResultOf(copy, 2, 1, 1));
    EXPECT_EQ(copy.findItsTighteningResultBySpindle(2)->getItsRefStepResult(), stepResultOf(copy, 1, 0, 2));
    // Self-assignment must not clear the object before copying from it.
    copy = copy;
    EXPECT_TRUE(copy == source);

    // An entry whose step result has no step is not carried over.
    TighteningStepResultBySpindle orphan(7);
    source.addItsLastExecutedStepResultBySpindle(7, &orphan);
    TighteningResult withoutOrphan(source);
    // The links of a copy lead to its own step results, and the orphan, belonging to no step, has
    // no counterpart there.
    EXPECT_EQ(withoutOrphan.findItsLastExecutedStepResultBySpindle(7), nullptr);
    // The orphan is a local object that source does not own, so its entry is taken out again
    // before the checks that follow.
    source.removeItsLastExecutedStepResultBySpindle(&orphan);

    // The map is not compared; the order of the spindle results is.
    TighteningResult sameButMap(source);
    sameButMap.clearItsLastExecutedStepResultBySpindle();
    EXPECT_TRUE(sameButMap == source);
    TighteningResult swapped;
    // All other compared parts are made equal, so the swapped spindle results, 2 before 1, are the
    // only thing that can make the objects differ.
    swapped.setBIsCycleStartTorqueReached(source.getBIsCycleStartTorqueReached());
    swapped.setUiCycleId(source.getUiCycleId());
    *swapped.getItsUid_PsetPar() = *source.getItsUid_PsetPar();
    *swapped.getItsSocketUsed() = *source.getItsSocketUsed();
    *swapped.newItsTighteningResultBySpindle() = *source.findItsTighteningResultBySpindle(2);
    *swapped.newItsTighteningResultBySpindle() = *source.findItsTighteningResultBySpindle(1);
    for (const TighteningResultByStep* step : source.getItsTighteningResultByStep())
        *swapped.newItsTighteningResultByStep() = *step;
    EXPECT_TRUE(swapped != source);

    TighteningStepResultBySpindle* kept = stepResultOf(source, 2, 1, 2);
    // Shows that the map had entries before the reset, so the count of 0 afterwards means
    // something. The pointer is not used again, as the steps are removed.
    EXPECT_TRUE(kept->isLastExecuted());
    source.resetToDefault();
    EXPECT_EQ(source.getTighteningResultByStepCount(), 0u);
    EXPECT_EQ(source.getItsTighteningResultBySpindle().getCount(), 0u);
    EXPECT_EQ(source.getLastExecutedStepResultCount(), 0u);
    // The socket is reset in place and not removed, so the getter still returns an object, now
    // holding the default 255.
    EXPECT_EQ(source.getItsSocketUsed()->getUiDeviceID(), 255u);
    EXPECT_TRUE(source == TighteningResult());
}

TEST(TighteningResult, ReadingCompositionsAndLinks)
{
    TighteningResult tightening;
    bool handOver = false;
    Serializable* step = tightening.unserializeGetCompositionPointer("itsTighteningResultByStep",
                                                                     "TighteningResultByStep", 0, handOver);
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(handOver);
    // A step created by reading is marked as kept, so a purge would not delete it even while no
    // link refers to it yet.
    EXPECT_TRUE(static_cast<TighteningResultByStep*>(step)->getBKeep());
    // The name of the composition and the class of the object have to fit together; a known name
    // with another class gives null.
    EXPECT_EQ(tightening.unserializeGetCompositionPointer("itsTighteningResultByStep", "TighteningResultBySpindle", 0,
                                                          handOver),
              nullptr);
    // The identifier and the socket are single members that exist already, so reading fills them
    // in place and no new object is made.
    EXPECT_EQ(tightening.unserializeGetCompositionPointer("itsUid_PsetPar", "UniqueIdentifier", 0, handOver),
              tightening.getItsUid_PsetPar());
    EXPECT_EQ(tightening.unserializeGetCompositionPointer("itsSocketUsed", "SocketUsed", 0, handOver),
              tightening.getItsSocketUsed());
    // Names are compared with their case.
    EXPECT_EQ(tightening.unserializeGetCompositionPointer("itssocketused", "SocketUsed", 0, handOver), nullptr);

    TighteningStepResultBySpindle* stepResult
        = static_cast<TighteningResultByStep*>(step)->newItsTighteningStepResultBySpindle(6);
    // The map key is taken from the step result, 6, and not from the position 0 passed with the
    // link.
    EXPECT_TRUE(tightening.unserializeSetLink("itsLastExecutedStepResultBySpindle", 0, stepResult));
    EXPECT_EQ(tightening.findItsLastExecutedStepResultBySpindle(6), stepResult);
    TighteningResultBySpindle other;
    // A target of another kind, or null, is accepted under the known name but adds nothing, so the
    // count stays 1.
    EXPECT_TRUE(tightening.unserializeSetLink("itsLastExecutedStepResultBySpindle", 1, &other));
    EXPECT_TRUE(tightening.unserializeSetLink("itsLastExecutedStepResultBySpindle", 2, nullptr));
    EXPECT_EQ(tightening.getLastExecutedStepResultCount(), 1u);
    // This link name belongs to spindle results, so the tightening refuses it although the target
    // is a step result.
    EXPECT_FALSE(tightening.unserializeSetLink("itsRefStepResult", 0, stepResult));
}
