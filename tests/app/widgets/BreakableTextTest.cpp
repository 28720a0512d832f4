// The break chances of a box's long words, and a box told through the asker that shows a long path whole.
#include "WidgetsTestSupport.h"

#include "widgets/BreakableText.h"
#include "widgets/UserAsker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace breakabletexttest {

namespace {

// The zero-width space: it shows nothing but lets a line wrap at its place.
const QString z(QChar(0x200B));

// A word no longer than the limit is left alone, separators included. In a longer one a chance
// follows each slash or backslash, and each stretch of the limit's length that more text follows.
TEST(BreakableText, LongWordsGetBreakChancesAfterSeparatorsAndLongStretches)
{
    // With a limit of 3, "ab/cdefgh" gets a chance after the slash, the count starts again, and
    // "cdefgh" is split after "cde"; nothing is added at the end. The emoji takes two UTF-16
    // units, the third and fourth of its word, so a cut after three units would halve it: the
    // chance comes after the pair.
    const struct {
        const char* what;
        QString text;
        int longest;
        QString expected;
    } cases[] = {
        {"short words as they are", QStringLiteral("a/b/c d"), 5, QStringLiteral("a/b/c d")},
        {"a word of the limit exactly", QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {"one past the limit", QStringLiteral("abcdef"), 5, QStringLiteral("abcde") + z + QStringLiteral("f")},
        {"after each separator of a long word", QStringLiteral("/ab/cd\\ef"), 5,
         QStringLiteral("/") + z + QStringLiteral("ab/") + z + QStringLiteral("cd\\") + z + QStringLiteral("ef")},
        {"a separator at the end: nothing after it", QStringLiteral("abcdef/"), 6,
         QStringLiteral("abcdef") + z + QStringLiteral("/")},
        {"stretches counted from the last chance", QStringLiteral("ab/cdefgh"), 3,
         QStringLiteral("ab/") + z + QStringLiteral("cde") + z + QStringLiteral("fgh")},
        {"spaces and new lines kept", QStringLiteral("x\n  abcdef\t y"), 3,
         QStringLiteral("x\n  abc") + z + QStringLiteral("def\t y")},
        {"a surrogate pair stays whole", QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("cd"),
         3, QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + z + QStringLiteral("cd")},
        {"markup as it is", QStringLiteral("<b>abcdefghij</b>"), 3, QStringLiteral("<b>abcdefghij</b>")},
        {"empty", QString(), 3, QString()},
        {"no limit", QStringLiteral("abcdef"), 0, QStringLiteral("abcdef")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakableText::breakable(c.text, c.longest), c.expected) << c.what;
}

// What is copied from a box, as written: the whole shown text (inside the box's own copy), a piece found where it
// was taken, or first where the text holds it; a zero-width space of the text itself is kept.
TEST(BreakableText, ACopiedPieceIsAsWritten)
{
    // Two paths begin alike, and the first holds a zero-width space of its own, so simply removing
    // every such character would give a wrong text.
    const QString written = QStringLiteral("Kept: /aa/bbbbbbbb/c") + z + QStringLiteral("d and /aa/bbbbbbbb/x");
    const QString shown = BreakableText::breakable(written, 6);
    // Without added chances the cases below would pass with nothing to undo.
    ASSERT_NE(shown, written);
    // Where the second path starts in the shown text, whose first slash is already followed by a
    // chance.
    const int second = shown.lastIndexOf(QStringLiteral("/") + z + QStringLiteral("aa"));
    // The start is a position in the shown text, and -1 means it is not known, so the piece is
    // searched for. The first path is cut out from position 6, just past "Kept: ". A piece that
    // cannot be placed comes back unchanged, with its zero-width spaces.
    const struct {
        const char* what;
        QString copied;
        int start;
        QString expected;
    } cases[] = {
        {"the whole text", shown, 0, written},
        {"the whole text inside the box's copy", QStringLiteral("---\nTitle\n---\n") + shown + QStringLiteral("\n---"),
         -1, QStringLiteral("---\nTitle\n---\n") + written + QStringLiteral("\n---")},
        {"the first path, found", shown.mid(6, shown.indexOf(QStringLiteral(" and")) - 6), -1,
         QStringLiteral("/aa/bbbbbbbb/c") + z + QStringLiteral("d")},
        {"the second path where it was taken", shown.mid(second), second, QStringLiteral("/aa/bbbbbbbb/x")},
        {"a piece without a break chance", QStringLiteral("Kept"), 0, QStringLiteral("Kept")},
        {"a piece the text does not hold", QStringLiteral("other") + z, -1, QStringLiteral("other") + z},
        {"a start that does not hold the piece: left as it is", shown.mid(second), 0, shown.mid(second)},
        {"empty", QString(), -1, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakableText::asWritten(c.copied, shown, written, c.start), c.expected) << c.what;
}

// A box that tells of a file the program could not write, whose name is a long word: the whole name within the
// box, on as many lines as it needs.
TEST(BreakableText, AFailedSavesBoxShowsItsLongPathWhole)
{
    widgetstest::ensureWidgetsApplication();
    // The 140 letters hold no separator, so within them a line can wrap only at chances given by
    // length.
    const QString path = QStringLiteral("/home/operator/Exports/") + QString(140, QChar(0x00DC))
                         + QStringLiteral(".csv");
    bool whole = false;
    QString shown;
    QTimer look;
    // The asker's call returns only when its box is closed, so the box is looked at from a timer
    // that fires in the box's own event loop. Until the box is the active modal widget, each tick
    // does nothing.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        look.stop();
        const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            const QRect room = label->contentsRect();
            // The text is laid out again at the label's width, with a height of 1048576 pixels
            // that sets no bound in practice. A word that cannot wrap makes the needed width
            // exceed the room, and too many lines make the height exceed it.
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap,
                                                                   label->text());
            whole = needed.width() <= room.width() && needed.height() <= room.height()
                    && box->frameGeometry().right() <= box->screen()->geometry().right();
            shown = label->text();
            box->grab().save(QStringLiteral(KELVO_ARTIFACTS_DIR "/failed-save-box.png"));
        }
        // Done even when no label was found, as the asker's call would otherwise never return;
        // whole then stays false and the test fails.
        box->done(QMessageBox::Ok);
    });
    look.start(10);
    UserAsker asker;
    asker.critical(nullptr, QStringLiteral("CSV export"),
                   QStringLiteral("The file could not be written.\n") + path + QStringLiteral("\nFile name too long"));
    EXPECT_TRUE(whole);
    // The path has no zero-width space of its own, so taking them all out must give back the exact
    // text.
    EXPECT_EQ(shown.remove(z),
              QStringLiteral("The file could not be written.\n") + path + QStringLiteral("\nFile name too long"));
}

} // namespace

} // namespace breakabletexttest
