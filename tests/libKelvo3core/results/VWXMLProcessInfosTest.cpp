/*
 * Checks how a process record with its spindle data is stored, reset and compared. markupOf turns
 * a record into text, roundTrip and readMarkup bring stored forms back, and the outcome is
 * compared with exact text or with a second record. The longer test keeps one filled record as its
 * reference and derives others from it, by copying it or by editing its text, so its later checks
 * depend on that reference staying unchanged.
 */
#include "ResultsTestSupport.h"

#include "results/VWXMLProcessInfos.h"

#include <gtest/gtest.h>

using namespace resultstest;

TEST(VWXMLProcessInfos, DefaultRecordIsUnset)
{
    VWXMLProcessInfos infos;
    EXPECT_EQ(markupOf(infos),
              "<DefaultName>\n__Ident : 0\n<VWXMLProcessInfos>\nPID_sPI1 : #N/A#\nPID_sPI2 : #N/A#\n"
              "PID_sPRT : #N/A#\nPID_sSEQ : #N/A#\nPID_sSTC : #N/A#\nPRS_sNUT : #N/A#\nPRS_sTAP : #N/A#\n"
              "PRS_sTNR : #N/A#\nPRS_sVAR : #N/A#\nPRS_uiKNR : 777777\nuiMNO : 777777\nPRS_uiPRG : 777777\n"
              "uiSIO : 777777\nSID_sCNR : #N/A#\nSID_sCOM : #N/A#\nSID_sFAP : #N/A#\nSID_sFNR : #N/A#\n"
              "SID_sWID : #N/A#\nsVNR : #N/A#\nuiCIO : 777777\nuiCNO : 777777\ntSelectionType : 0\n"
              "GRS_uiGNR : 777777\nvExcludedToolsForGRS : \n</VWXMLProcessInfos>\n</DefaultName>\n");
}

TEST(VWXMLProcessInfos, RoundTripResetAndEquality)
{
    VWXMLProcessInfos infos;
    infos.setSID_sWID("W1");
    infos.setTSelectionType(-4);
    infos.setGRS_uiGNR(12);
    // Given out of numeric order, so that the expected text "3,1," and the later comparison with
    // {1, 3} show that the list is neither sorted nor compared as a set.
    infos.setVExcludedToolsForGRS({3, 1});
    infos.addASpindleDatas(VWXMLSpindleDatas(1));
    VWXMLSpindleDatas second(2);
    second.setSVAR("Var");
    infos.addASpindleDatas(second);
    EXPECT_NE(markupOf(infos).find("vExcludedToolsForGRS : 3,1,\n<aSpindleDatas>\n__Ident : 1\n"
                                   "<VWXMLSpindleDatas>\nsTAP : \nsTNR : \nsVAR : \nuiKNR : 1\n"),
              std::string::npos);
    for (Enum_SerializationType type : storedForms()) {
        VWXMLProcessInfos read;
        ASSERT_TRUE(roundTrip(infos, read, type));
        EXPECT_TRUE(read == infos) << serializationTypeText(type);
    }

    // What the stored form lacks reads as unset, not as what the record held before.
    std::string text = markupOf(infos);
    // 15 and 28 are the lengths of the two lines with their line ends, so that each line goes as a
    // whole and leaves no remainder for the reader.
    text.erase(text.find("GRS_uiGNR : 12\n"), 15);
    text.erase(text.find("vExcludedToolsForGRS : 3,1,\n"), 28);
    VWXMLProcessInfos read;
    read.setGRS_uiGNR(5);
    read.setVExcludedToolsForGRS({8});
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_EQ(read.getGRS_uiGNR(), 777777u);
    EXPECT_TRUE(read.getVExcludedToolsForGRS().empty());
    EXPECT_EQ(read.getASpindleDatas().getCount(), 2u);

    // Order matters in both the spindle data and the excluded tools.
    VWXMLProcessInfos swapped(infos);
    EXPECT_TRUE(swapped == infos);
    swapped.setVExcludedToolsForGRS({1, 3});
    EXPECT_TRUE(swapped != infos);
    VWXMLProcessInfos reordered(infos);
    reordered.resetToDefault();
    EXPECT_TRUE(reordered == VWXMLProcessInfos());
    reordered = infos;
    EXPECT_TRUE(reordered == infos);
    // The same spindle data in the other order.
    std::string text2 = markupOf(infos);
    const std::string first = "__Ident : 1\n<VWXMLSpindleDatas>\nsTAP : \nsTNR : \nsVAR : \nuiKNR : 1\n"
                              "</VWXMLSpindleDatas>\n";
    const std::size_t at = text2.find(first);
    ASSERT_NE(at, std::string::npos);
    text2.erase(at, first.size());
    // With the first block cut out, the list begins with spindle 2; putting the block before the
    // closing tag gives the order 2, 1. The record read into already held two entries, and the
    // count of 2 checked further down shows that reading replaces them.
    text2.insert(text2.find("</aSpindleDatas>"), first);
    ASSERT_TRUE(readMarkup(text2, reordered));
    EXPECT_EQ(reordered.getASpindleDatas().getFirst()->getUiKNR(), 2u);
    EXPECT_TRUE(reordered != infos);

    // A spindle data object under another composition name is not created.
    bool handOver = false;
    EXPECT_EQ(reordered.unserializeGetCompositionPointer("aSpindleData", "VWXMLSpindleDatas", 0, handOver), nullptr);
    EXPECT_EQ(reordered.getASpindleDatas().getCount(), 2u);

    // Same uiKNR as second; only the case of one letter in sVAR differs.
    VWXMLSpindleDatas lower(2);
    lower.setSVAR("var");
    EXPECT_TRUE(lower != second);
}
