// The names that exports propose, made from hostile stored names: a file box and a file system take each as it
// is, as one name in the chosen folder.
#include "utils/ExportFileName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Goes unchanged behind each proposed name. Its 26 ASCII bytes count towards the length limit, so
// a long stored name gets that much less room.
const QString kTail = QStringLiteral("_1_31_12_2026_10_00_00.csv");

} // namespace

// Leading dashes, dots and spaces are dropped, while the same dash inside a name stays. Quotes,
// slashes, control characters and the like become one underscore each: "-Ctrl "5"" turns into
// "Ctrl _5_". An empty name leaves the tail alone.
TEST(ExportFileName, StoredNamesLoseWhatAFileBoxOrACommandLineReadsOtherwise)
{
    // The literals are split after some bytes because a hex escape takes in every hex digit that
    // follows, so a "c" or "d" right behind it would become part of the escape.
    const struct {
        const char* stored;
        const char* proposed;
    } cases[] = {
        {"Press 3", "Press 3"},
        {"-Ctrl \"5\"; \xc3\x9cn\xc3\xaf"
         "c\xc3\xb8"
         "d\xc3\xa9",
         "Ctrl _5_; \xc3\x9cn\xc3\xaf"
         "c\xc3\xb8"
         "d\xc3\xa9"},
        {"--all", "all"},
        {".hidden", "hidden"},
        {" -.- x", "x"},
        {"a/b\\c", "a_b_c"},
        {"it's `x`", "it_s _x_"},
        {"tab\there\nnew\rline", "tab_here_new_line"},
        {"a:b*c?d<e>f|g", "a_b_c_d_e_f_g"},
        {"in-between-dashes", "in-between-dashes"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString proposed = ExportFileName::proposed(QString::fromUtf8(c.stored), kTail);
        EXPECT_EQ(proposed, QString::fromUtf8(c.proposed) + kTail) << c.stored;
    }
}

TEST(ExportFileName, LongNamesAreCutToWholeCharactersWithinTheFileSystemsLimit)
{
    // Each name is over the limit in UTF-8 bytes, with characters of two, four and one bytes: 270,
    // 280 and 300 bytes.
    const QString twoBytes = QString(135, QChar(0x00DC)); // "Ü": 270 bytes
    const QString fourBytes = QString::fromUtf8("\xf0\x9f\x94\xa9").repeated(70); // a surrogate pair each
    const QString ascii = QString(300, QLatin1Char('n'));
    for (const QString& name : {twoBytes, fourBytes, ascii}) {
        const QString proposed = ExportFileName::proposed(name, kTail);
        EXPECT_LE(proposed.toUtf8().size(), ExportFileName::kMaxBytes);
        // A character takes at most four bytes, so a cut at a whole character leaves at most three
        // bytes unused.
        EXPECT_GT(proposed.toUtf8().size(), ExportFileName::kMaxBytes - 4) << "cut no more than a character";
        EXPECT_TRUE(proposed.endsWith(kTail));
        // Half a surrogate pair does not survive the way through UTF-8 and back, so the comparison
        // would fail.
        EXPECT_EQ(QString::fromUtf8(proposed.toUtf8()), proposed) << "no half character left";
        EXPECT_TRUE(name.startsWith(proposed.left(proposed.size() - kTail.size())));
    }
    // A short name is kept whole.
    EXPECT_EQ(ExportFileName::proposed(QStringLiteral("short"), kTail), QStringLiteral("short") + kTail);
}

// The slashes of "a/b/../../c" must be gone, or the path would lead through other folders.
TEST(ExportFileName, EveryProposalIsWrittenUnderItsOwnNameInTheChosenFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList stored{QStringLiteral("-Ctrl \"5\"; ") + QString::fromUtf8("\xc3\x9cn\xc3\xaf"),
                             QString(135, QChar(0x00EF)), QStringLiteral("a/b/../../c"),
                             QString::fromUtf8("\xf0\x9f\x94\xa9").repeated(70)};
    for (const QString& name : stored) {
        const QString file = ExportFileName::proposed(name, kTail);
        QFile out(QDir(folder.path()).filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << out.errorString().toStdString();
        out.close();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).count(file), 1) << file.toStdString();
    }
    // As many files as names: no proposal has overwritten another.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), stored.size());
}

// An extension already typed is kept, and an empty choice stays empty instead of becoming ".csv".
TEST(ExportFileName, AChosenNameWithoutExtensionTakesTheFileType)
{
    EXPECT_EQ(ExportFileName::withSuffix(QStringLiteral("/x/typed"), QStringLiteral("csv")),
              QStringLiteral("/x/typed.csv"));
    EXPECT_EQ(ExportFileName::withSuffix(QStringLiteral("/x/typed.txt"), QStringLiteral("csv")),
              QStringLiteral("/x/typed.txt"));
    EXPECT_EQ(ExportFileName::withSuffix(QString(), QStringLiteral("csv")), QString());
}
