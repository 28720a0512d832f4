// The docking-station link's warnings reach the user's asker as one warning box with the link's title and text.
#include "RecordingAsker.h"

#include "berth/CBerthConnection.h"
#include "shell/BerthWarningPresenter.h"

#include <gtest/gtest.h>

namespace berthwarningpresentertest {
namespace {

TEST(BerthWarningPresenterTest, AWarningOfTheLinkIsOneWarningBox)
{
    RecordingAsker asker;
    BerthWarningPresenter presenter(&asker);
    CBerthConnection::setWarningPresenter(&presenter);
    CBerthConnection::warningPresenter()->showWarning(QStringLiteral("Warning"),
                                                      QStringLiteral("BatteryToolAlpRef.xml not found!"));
    CBerthConnection::setWarningPresenter(nullptr);
    EXPECT_EQ(QStringList{QStringLiteral("Warning: BatteryToolAlpRef.xml not found!")}, asker.warnings);
    EXPECT_EQ(1, asker.boxCount());
}

} // namespace
} // namespace berthwarningpresentertest
