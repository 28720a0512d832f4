/*
 * Checks that the tool history holds one record: each setHistory replaces both the signature and
 * the parameter text, and clearing the signature leaves the text alone.
 */
#include "tarn/ToolHistory.h"

#include <gtest/gtest.h>

using TarnDeviceManagerImplementationPkg::ToolHistory;

TEST(ToolHistory, KeepsTheLastToolReadAndForgetsOnlyItsSignatureWhenCleared)
{
    ToolHistory history;
    EXPECT_TRUE(history.getSignature().empty());
    EXPECT_TRUE(history.getParametersText().empty());

    history.setHistory("SIG-1", "<ConfigFile>one</ConfigFile>");
    history.setHistory("SIG-2", "<ConfigFile>two</ConfigFile>");
    // The refresh must not bring back SIG-1 or drop SIG-2, so the values are compared after it.
    history.refresh();
    EXPECT_EQ(history.getSignature(), OMString("SIG-2"));
    EXPECT_EQ(history.getParametersText(), OMString("<ConfigFile>two</ConfigFile>"));

    history.clearSignature();
    EXPECT_TRUE(history.getSignature().empty());
    EXPECT_EQ(history.getParametersText(), OMString("<ConfigFile>two</ConfigFile>"));

    // The copies handed out do not change the record.
    OMString copy = history.getParametersText();
    copy = "changed";
    EXPECT_EQ(history.getParametersText(), OMString("<ConfigFile>two</ConfigFile>"));
}
