// The user manual as the build typesets it (help/help_en.pdf), read back with the poppler tools: its title page,
// its contents, whose page numbers lead to the chapters they name, and its pictures; its pages are also written as
// pictures under the build's artifacts for a reader to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <map>

namespace {

const QString kPdf = QStringLiteral(KELVO_MANUAL_PDF);
const QString kSources = QStringLiteral(KELVO_MANUAL_SOURCE_DIR);

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " " << qPrintable(arguments.join(QLatin1Char(' ')))
                      << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a page, with the typeset ligatures ("fi", "fl") written out again.
QString pageText(int page)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), kPdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

int pageCount()
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(run(QStringLiteral("pdfinfo"), {kPdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QStringList chapterFiles()
{
    QDir dir(kSources);
    QStringList files = dir.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
    for (QString& file : files)
        file = dir.filePath(file);
    return files;
}

QString readSource(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return QString::fromUtf8(file.readAll());
}

QString chapterTitle(const QString& path)
{
    return readSource(path).section(QLatin1Char('\n'), 0, 0).mid(2).trimmed();
}

QString firstLine(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return QString();
}

// A page's foot: its number alone on the line.
bool isPageNumber(const QString& line)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    return number.match(line).hasMatch();
}

// The typeset text of a chapter, from its heading line to the next chapter's, its blanks and line ends each made
// one space (a word broken after its hyphen at a line end is joined again). A sentence across a page's end reads
// whole: the pages' numbers are left out.
QString chapterText(const QString& title)
{
    const QStringList chapters = chapterFiles();
    const QString all = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), kPdf, QStringLiteral("-")})
                            .normalized(QString::NormalizationForm_KC);
    const QStringList lines = all.split(QLatin1Char('\n'));
    QStringList kept;
    bool inside = false;
    for (const QString& line : lines) {
        const QString bare = line.trimmed();
        bool heading = false;
        for (const QString& chapter : chapters)
            heading = heading || bare == chapterTitle(chapter);
        if (heading)
            inside = bare == title;
        else if (inside && !isPageNumber(bare))
            kept << bare;
    }
    return kept.join(QLatin1Char('\n'))
        .replace(QRegularExpression(QStringLiteral("(\\w)-\\n")), QStringLiteral("\\1-"))
        .simplified();
}

} // namespace

TEST(ManualPdf, HasATitlePageAndContentsWhosePagesHoldEachChapterInItsOrder)
{
    ASSERT_TRUE(QFileInfo(kPdf).size() > 0) << qPrintable(kPdf);
    const QStringList chapters = chapterFiles();
    ASSERT_GE(chapters.size(), 8);
    const int pages = pageCount();
    EXPECT_GE(pages, chapters.size() + 2);
    EXPECT_LE(pages, 80);

    const QString title = pageText(1);
    EXPECT_TRUE(title.contains(QStringLiteral("Kelvo Analyzer"))) << qPrintable(title);
    EXPECT_TRUE(title.contains(QStringLiteral("User manual"))) << qPrintable(title);

    // The contents (from page 2 up to the first chapter's page): "<heading>   <page>" a line.
    std::map<QString, int> listed;
    QString contents;
    for (int page = 2; page <= pages && !contents.contains(chapterTitle(chapters.last())); ++page)
        contents += pageText(page);
    ASSERT_EQ(firstLine(contents), QStringLiteral("Contents"));
    const QRegularExpression entry(QStringLiteral("^\\s*(\\S.*?)\\s{2,}(\\d+)\\s*$"));
    for (const QString& line : contents.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = entry.match(line);
        if (match.hasMatch())
            listed[match.captured(1)] = match.captured(2).toInt();
    }

    int previous = 0;
    for (const QString& chapter : chapters) {
        const QString name = chapterTitle(chapter);
        ASSERT_EQ(listed.count(name), 1u) << "the contents do not list " << qPrintable(name);
        const int page = listed[name];
        EXPECT_GT(page, previous) << qPrintable(name);
        EXPECT_LE(page, pages) << qPrintable(name);
        EXPECT_EQ(firstLine(pageText(page)), name) << "page " << page;
        previous = page;
    }
}

TEST(ManualPdf, HoldsEveryPictureItsChaptersShowAndNoPictureIsLeftOver)
{
    const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\((images/[^)]+)\\)"));
    QStringList shown;
    for (const QString& chapter : chapterFiles()) {
        QRegularExpressionMatchIterator it = picture.globalMatch(readSource(chapter));
        while (it.hasNext())
            shown << it.next().captured(1);
    }
    ASSERT_FALSE(shown.isEmpty());

    qint64 bytes = 0;
    const QFileInfoList files = QDir(kSources + QStringLiteral("/images")).entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        EXPECT_TRUE(shown.contains(QStringLiteral("images/") + file.fileName()))
            << "not shown: " << qPrintable(file.fileName());
        bytes += file.size();
    }
    EXPECT_LT(bytes, 3 * 1024 * 1024);

    // pdfimages lists one "image" line per picture drawn (a mask would be a line of its own kind).
    int drawn = 0;
    for (const QString& line : run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kPdf}).split('\n')) {
        if (line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(2) == QStringLiteral("image"))
            ++drawn;
    }
    EXPECT_GE(drawn, shown.size());
}

TEST(ManualPdf, ItsPagesAreWrittenAsPicturesBesideACopyOfIt)
{
    QDir artifacts(QStringLiteral(KELVO_ARTIFACTS_DIR));
    ASSERT_TRUE(artifacts.mkpath(QStringLiteral(".")));
    for (const QString& old : artifacts.entryList({QStringLiteral("page-*.png")}, QDir::Files))
        artifacts.remove(old);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), kPdf,
                                     artifacts.filePath(QStringLiteral("page"))});
    EXPECT_EQ(artifacts.entryList({QStringLiteral("page-*.png")}, QDir::Files).size(), pageCount());
    const QString copy = artifacts.filePath(QStringLiteral("help_en.pdf"));
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(kPdf, copy));
}

// Each line of the text is in the PDF once, on its own page: a search finds it once and a copy of the text does not
// repeat it (no page starts with the line the page before it ends with, drawn again where it does not show).
TEST(ManualPdf, NoPageStartsWithTheLineThePageBeforeItEndsWith)
{
    const int pages = pageCount();
    ASSERT_GT(pages, 2);
    QStringList repeated;
    QString previousLast;
    for (int page = 2; page <= pages; ++page) {
        QStringList lines;
        for (const QString& line : pageText(page).split(QLatin1Char('\n'))) {
            const QString bare = line.trimmed();
            if (!bare.isEmpty() && !isPageNumber(bare))
                lines << bare;
        }
        if (!lines.isEmpty() && lines.first() == previousLast)
            repeated << QStringLiteral("page %1: %2").arg(page).arg(previousLast);
        previousLast = lines.isEmpty() ? QString() : lines.last();
    }
    EXPECT_TRUE(repeated.isEmpty()) << qPrintable(repeated.join(QLatin1Char('\n')));
}

// What the analyzer does that a user could take for a fault, told in the chapter where the user meets it.
TEST(ManualPdf, TellsWhatTheWindowsShowThatCouldBeTakenForAFault)
{
    const struct {
        const char* chapter;
        const char* text;
    } cases[] = {
        {"What the analyzer does not do", "Assembly processes never reach you"},
        {"What the analyzer does not do", "the tool bar has no \"Results per assembly process\" button"},
        {"The configuration window", "A chosen \"Add\" or \"Update\" turns dark red"},
        {"The configuration window", "it sits in a box headed \"Manual\": the heading names that box"},
        {"The result views", "\"1 - PSet\" is PSet 1"},
        {"The result views", "\"PSet name\" stays empty, because the name is not known yet"},
        {"Where the files are", "the signal SIGTERM"},
        {"Where the files are", "logHistory/oldLog_<date and time>.zip"},
    };
    for (const auto& c : cases) {
        const QString text = chapterText(QString::fromUtf8(c.chapter));
        ASSERT_FALSE(text.isEmpty()) << c.chapter;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.text))) << c.chapter << ": " << c.text;
    }
}

// The manual's text is set in plain letters: a search of its PDF for a word finds it and a copy gives the word
// (typeset ligatures are single characters that neither finds).
TEST(ManualPdf, ItsTextHoldsPlainLettersNoLigatures)
{
    const QString text = run(QStringLiteral("pdftotext"), {kPdf, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    int ligatures = 0;
    for (const QChar c : text)
        ligatures += (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) ? 1 : 0;
    EXPECT_EQ(ligatures, 0);
    for (const char* word : {"filter", "Configuration", "field", "offers"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
}

// What the manual tells of the database's boxes and of its purge is what the program shows and does.
TEST(ManualPdf, TellsTheDatabaseBoxesAndThePurgeAsTheProgramHasThem)
{
    const struct {
        const char* text;
        bool said;
    } cases[] = {
        // The warning on loading a database of 1 GiB or more: a text and OK, no question.
        {"the box \"Database too large\" gives its size and says \"Please configure the archive of the database or "
         "make a backup and purge it.\"; it has only \"OK\"",
         true},
        {"says \"Database too large\" and asks you to configure the archive", false},
        // The purge takes the systems' tightening units and tools with the results.
        {"and with them the tightening units and tools of its systems", true},
        {"its places and systems stay", false},
    };
    const QString text = chapterText(QStringLiteral("Database maintenance"));
    ASSERT_FALSE(text.isEmpty());
    for (const auto& c : cases) {
        EXPECT_EQ(text.contains(QString::fromUtf8(c.text)), c.said) << c.text;
    }
}
