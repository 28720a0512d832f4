// The file transfer progress dialog and the continue-or-cancel error dialog.
#include "discovery/ErrDialog.h"
#include "discovery/ErrDialogForm.h"
#include "discovery/FileTransfertDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace filetransferdialogstest {

// Follows one dialog through several transfers in a row, so each case starts from what the one
// before it left on the bar.
TEST(FileTransferDialogs, ProgressBarOfAFileTransfer)
{
    FileTransfertDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FileTransfertDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DCT_MOT_FILE_TRANSFERT"));
    EXPECT_EQ(dialog.label()->text(), QStringLiteral("DCT_MOT_FILE_TRANSFERT"));
    // A new dialog stands at 24 before any call, so the first case's check for 0 proves a reset.
    EXPECT_EQ(dialog.progressBar()->value(), 24);
    const struct {
        qlonglong maximum;
        qlonglong value;
        int shownMaximum;
        int shownValue;
    } cases[] = {{0, 0, 0, 0}, {1000, 250, 1000, 250}, {100, 0, 100, 0}};
    for (const auto& c : cases) {
        // Called by name, so both setters must stay invokable with a qlonglong argument. A failed
        // lookup shows only in the checks below, as the returned bool is dropped.
        QMetaObject::invokeMethod(&dialog, "setMaximum", Q_ARG(qlonglong, c.maximum));
        // A new maximum takes the bar back to 0: the third case comes from 250 of 1000, sets 100
        // and must read 0 before any setValue.
        EXPECT_EQ(dialog.progressBar()->value(), 0);
        QMetaObject::invokeMethod(&dialog, "setValue", Q_ARG(qlonglong, c.value));
        EXPECT_EQ(dialog.progressBar()->maximum(), c.shownMaximum);
        EXPECT_EQ(dialog.progressBar()->value(), c.shownValue);
    }
    // 0 to 0: a busy bar.
    dialog.setMaximum(0);
    dialog.setValue(0);
    EXPECT_EQ(dialog.progressBar()->minimum(), 0);
    EXPECT_EQ(dialog.progressBar()->maximum(), 0);
}

// The progress offers no stop: Escape and the window's close leave it shown until the transfer's end hides it.
TEST(FileTransferDialogs, ProgressStaysUntilItsTransferEnds)
{
    FileTransfertDialog dialog;
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    // A plain QDialog takes both Escape and close() as reject(), which hides it and emits
    // finished(); visibility and the signal count are checked to rule out both effects.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(finished.count(), 0);
    dialog.hide();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(FileTransferDialogs, ErrorDialogAnswers)
{
    // Results run against Qt's own codes: 0 is Continue and 1 is Cancel, while QDialog::Rejected
    // is 0. An Escape left to QDialog's default would therefore read as Continue.
    const struct Case {
        const char* name;
        bool continueDisabled;
        std::function<void(ErrDialog&)> answer;
        int result;
    } cases[] = {
        {"continue", false, [](ErrDialog& d) { d.form().pBtnContinue->click(); }, 0},
        {"cancel", false, [](ErrDialog& d) { d.form().pBtnCancel->click(); }, 1},
        {"cancel only", true, [](ErrDialog& d) { d.form().pBtnCancel->click(); }, 1},
        // Escape and the window's close are Cancel, also where Continue is offered.
        {"escape", false, [](ErrDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 1},
        {"escape, cancel only", true, [](ErrDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 1},
        {"close", false, [](ErrDialog& d) { d.close(); }, 1},
    };
    for (const Case& c : cases) {
        // Each case needs its own dialog, because an answer outlives the closing, as the second
        // showMessage below shows.
        ErrDialog dialog(nullptr, c.continueDisabled);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DCT_MOT_ERROR"));
        EXPECT_EQ(dialog.form().pBtnContinue->isEnabled(), !c.continueDisabled) << c.name;
        EXPECT_TRUE(dialog.form().pBtnCancel->isEnabled());
        QSignalSpy finished(&dialog, &QDialog::finished);
        // Opens and returns at once; the answer comes with finished().
        dialog.showMessage(QStringLiteral("The file cannot be read."));
        EXPECT_TRUE(dialog.isVisible()) << c.name;
        EXPECT_EQ(dialog.form().lblError->text(), QStringLiteral("The file cannot be read."));
        EXPECT_TRUE(dialog.form().lblError->wordWrap());
        c.answer(dialog);
        // Must stop the test here, since at(0) on an empty spy would be out of range.
        ASSERT_EQ(finished.count(), 1) << c.name;
        EXPECT_EQ(finished.at(0).at(0).toInt(), c.result) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        // Once answered, the dialog returns the earlier answer at once: 1 after a Cancel, with no
        // new click. The text is replaced all the same.
        EXPECT_EQ(dialog.showMessage(QStringLiteral("again")), c.result) << c.name;
        EXPECT_EQ(dialog.form().lblError->text(), QStringLiteral("again"));
    }
}

} // namespace filetransferdialogstest
