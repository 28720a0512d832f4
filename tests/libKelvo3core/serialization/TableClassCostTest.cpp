// A model class of the size the next model folders hold (30 attributes, 2 compositions, 1 link kept on both
// sides), written as a new class would be: the table gives its reset, equality and copy.
#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <gtest/gtest.h>

namespace {

// Bay names Station as the far end of its link before Station exists, while Station needs the
// complete Bay to take the address &Bay::itsLeadOf. The classes can therefore only stand in this
// order, with this declaration ahead of both.
class Station;

// --- Begin of the class whose lines are counted (Bay is the composed class it needs). ---
class Bay : public SerializableTable<Bay> {
public:
    // The body runs after the members are built, so the reset finds itsLeadOf already tied to this
    // bay.
    Bay() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Bay)
    static void declareTable(SerializableClassTable<Bay>& table)
    {
        table.name("Bay").attribute(1, "uiNumber", &Bay::uiNumber, 0u);
    }
    SerializableLinkEnd<Bay, Station> itsLeadOf{this}; // the station that takes this bay as its lead
    MODEL_ATTRIBUTE(uint32_t, uiNumber, UiNumber)
};

class Station : public SerializableTable<Station> {
public:
    Station() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Station)
    static void declareTable(SerializableClassTable<Station>& table)
    {
        typedef Station C;
        // An attribute is named twice in this class: in a row here, with its default, and in a
        // MODEL_ATTRIBUTE line below. Keep the two in step, because reset, equality and copy work
        // from the rows. The defaults are not all zero: uiSpindles and uiVersion start at 1 and
        // uiSocket at 255.
        table.name("Station")
            .attribute(1, "sName", &C::sName, OMString())
            .attribute(2, "sComment", &C::sComment, OMString())
            .attribute(3, "uiId", &C::uiId, 0u)
            .attribute(4, "iLine", &C::iLine, 0)
            .attribute(5, "bActive", &C::bActive, false)
            .attribute(6, "rTorqueMin", &C::rTorqueMin, 0.0, 2)
            .attribute(7, "rTorqueMax", &C::rTorqueMax, 0.0, 2)
            .attribute(8, "rAngleMin", &C::rAngleMin, 0.0, 2)
            .attribute(9, "rAngleMax", &C::rAngleMax, 0.0, 2)
            .attribute(10, "uiSpindles", &C::uiSpindles, 1u)
            .attribute(11, "sVendor", &C::sVendor, OMString())
            .attribute(12, "sModel", &C::sModel, OMString())
            .attribute(13, "sSerial", &C::sSerial, OMString())
            .attribute(14, "uiCycles", &C::uiCycles, 0u)
            .attribute(15, "uiFaults", &C::uiFaults, 0u)
            .attribute(16, "bLocked", &C::bLocked, false)
            .attribute(17, "iOffset", &C::iOffset, 0)
            .attribute(18, "rSpeed", &C::rSpeed, 0.0f)
            .attribute(19, "rCurrent", &C::rCurrent, 0.0f)
            .attribute(20, "rTemperature", &C::rTemperature, 0.0f)
            .attribute(21, "uiShift", &C::uiShift, 0u)
            .attribute(22, "sOperator", &C::sOperator, OMString())
            .attribute(23, "uiBatch", &C::uiBatch, 0u)
            .attribute(24, "uiBatchSize", &C::uiBatchSize, 0u)
            .attribute(25, "bRework", &C::bRework, false)
            .attribute(26, "iPriority", &C::iPriority, 0)
            .attribute(27, "uiVersion", &C::uiVersion, 1u)
            .attribute(28, "sArea", &C::sArea, OMString())
            .attribute(29, "rLoad", &C::rLoad, 0.0, 3)
            .attribute(30, "uiSocket", &C::uiSocket, 255u)
            .composition("itsSpare", &C::itsSpare)
            .compositionList("itsBays", &C::itsBays)
            .link("itsLead", &C::itsLead);
    }
    SerializableOwnedPointer<Bay> itsSpare;
    SerializableOwnedList<Bay> itsBays;
    // Declared after itsSpare and itsBays, so it is destroyed before them: the link goes while the
    // bay it points at is still alive. Moving it above the list would turn that order round.
    SerializableTwoWayLink<Station, Bay, &Bay::itsLeadOf> itsLead{this}; // both ends kept by the holder

    MODEL_ATTRIBUTE(OMString, sName, SName)
    MODEL_ATTRIBUTE(OMString, sComment, SComment)
    MODEL_ATTRIBUTE(uint32_t, uiId, UiId)
    MODEL_ATTRIBUTE(int32_t, iLine, ILine)
    MODEL_ATTRIBUTE(bool, bActive, BActive)
    MODEL_ATTRIBUTE(double, rTorqueMin, RTorqueMin)
    MODEL_ATTRIBUTE(double, rTorqueMax, RTorqueMax)
    MODEL_ATTRIBUTE(double, rAngleMin, RAngleMin)
    MODEL_ATTRIBUTE(double, rAngleMax, RAngleMax)
    MODEL_ATTRIBUTE(uint32_t, uiSpindles, UiSpindles)
    MODEL_ATTRIBUTE(OMString, sVendor, SVendor)
    MODEL_ATTRIBUTE(OMString, sModel, SModel)
    MODEL_ATTRIBUTE(OMString, sSerial, SSerial)
    MODEL_ATTRIBUTE(uint32_t, uiCycles, UiCycles)
    MODEL_ATTRIBUTE(uint32_t, uiFaults, UiFaults)
    MODEL_ATTRIBUTE(bool, bLocked, BLocked)
    MODEL_ATTRIBUTE(int32_t, iOffset, IOffset)
    MODEL_ATTRIBUTE(float, rSpeed, RSpeed)
    MODEL_ATTRIBUTE(float, rCurrent, RCurrent)
    MODEL_ATTRIBUTE(float, rTemperature, RTemperature)
    MODEL_ATTRIBUTE(uint32_t, uiShift, UiShift)
    MODEL_ATTRIBUTE(OMString, sOperator, SOperator)
    MODEL_ATTRIBUTE(uint32_t, uiBatch, UiBatch)
    MODEL_ATTRIBUTE(uint32_t, uiBatchSize, UiBatchSize)
    MODEL_ATTRIBUTE(bool, bRework, BRework)
    MODEL_ATTRIBUTE(int32_t, iPriority, IPriority)
    MODEL_ATTRIBUTE(uint32_t, uiVersion, UiVersion)
    MODEL_ATTRIBUTE(OMString, sArea, SArea)
    MODEL_ATTRIBUTE(double, rLoad, RLoad)
    MODEL_ATTRIBUTE(uint32_t, uiSocket, UiSocket)
};
// --- End of the counted class. ---

} // namespace

TEST(TableClassCost, TheTableGivesResetEqualityAndACopyWhoseLinkFollowsIt)
{
    Station source;
    // The fill comes first, so that the bay number, the lead and the torque set below are known
    // values whatever it generated.
    source.fillWithGeneratedValues(5);
    source.itsBays.add(new Bay());
    source.itsBays.getFirst()->setUiNumber(7);
    // The lead is a bay that the station also holds in its list. That is what lets the copy point
    // at its own counterpart of this bay. Setting this end also sets the bay's itsLeadOf, as the
    // check on the source below shows.
    source.itsLead.set(source.itsBays.getFirst());
    source.setRTorqueMax(12.5);

    Station copy(source);
    EXPECT_TRUE(copy == source);
    // An assertion rather than an expectation, since the lines below dereference the link.
    ASSERT_NE(copy.itsLead.get(), nullptr);
    EXPECT_EQ(copy.itsLead.get(), copy.itsBays.getFirst()); // the copy leads its own bay, both ends set
    EXPECT_EQ(copy.itsLead.get()->itsLeadOf.get(), &copy);
    // Copying must leave the source's link whole: its bay still names source and not the copy.
    EXPECT_EQ(source.itsLead.get()->itsLeadOf.get(), &source);

    // One changed attribute, 12.6 against 12.5, is enough to make the two unequal, and the
    // assignment then has to bring 12.5 back over a station that already holds a bay and a lead.
    copy.setRTorqueMax(12.6);
    EXPECT_TRUE(copy != source);
    copy = source;
    EXPECT_TRUE(copy == source);
    // Only the copy's bay goes from 7 to 8 while the source's stays at 7, which also shows that
    // the assignment gave the copy a bay of its own.
    copy.itsBays.getFirst()->setUiNumber(8);
    EXPECT_FALSE(copy == source); // compositions compared deeply

    copy.resetToDefault();
    // A station that has been in use must end up like one fresh from the constructor, with its
    // link cleared and its bays gone as well as its attributes reset.
    EXPECT_TRUE(copy == Station());
    EXPECT_EQ(copy.itsLead.get(), nullptr);
    EXPECT_TRUE(copy.itsBays.isEmpty());
}
