// Build-time tool: typesets the user manual from its Markdown chapters into a PDF file, with Qt's own text
// layout and PDF writer, on A4 pages: a title page, the contents with their page numbers, then each chapter on
// a new page, with its pictures and a page number at the foot of every page after the title.
//
// Usage: KelvoMakeManual <manual folder> <manual.pdf>
// The chapters are the folder's files named NN-<name>.md, in the order of their numbers; a picture is named
// relative to the folder (images/<name>.png). Runs on the offscreen platform: the build needs no display.
#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const kTitle = "Kelvo Analyzer";
const char* const kSubtitle = "User manual";
const char* const kContents = "Contents";
// Stands for a page number in the contents until the pages are known (a number has at most three digits).
const QString kPagePlaceholder = QStringLiteral("000");
const int kResolution = 300;
// The title page is drawn on its own: the text starts on the second page.
const int kFirstTextPage = 2;
const qreal kFontPoints = 10.5;
// The pixels of a screen an inch, in which the text layout takes tab positions and picture sizes.
const qreal kScreenDpi = 96.0;
// Pictures are printed at this many of their pixels an inch: a screenshot 1000 pixels wide fills the text's width.
const qreal kPictureDpi = 150.0;
// A picture is never wider than the text nor higher than this part of a page.
const qreal kMostPictureHeight = 0.55;
// The device pixels left off the foot of each page's clip.
const qreal kClipMargin = 6.0;

// A length in points, in the document's units (the device pixels of the PDF).
qreal points(qreal value)
{
    return value * kResolution / 72.0;
}

void fail(const QString& message)
{
    std::fprintf(stderr, "KelvoMakeManual: %s\n", qPrintable(message));
}

// A line of the contents: the heading it names and the contents block that shows its page.
struct ContentsLine {
    QTextBlock heading;
    QTextBlock line;
};

QStringList chapterFiles(const QString& folder)
{
    QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
    for (QString& name : names)
        name = dir.filePath(name);
    return names;
}

bool readChapters(const QStringList& files, QString* text)
{
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(path + QStringLiteral(" cannot be read"));
            return false;
        }
        const QString chapter = QString::fromUtf8(file.readAll()).trimmed();
        if (!chapter.startsWith(QStringLiteral("# "))) {
            fail(path + QStringLiteral(" does not start with its title (# <title>)"));
            return false;
        }
        *text += chapter + QStringLiteral("\n\n");
    }
    return true;
}

// Loads every picture the chapters name into the document and gives it its printed size (in the document's
// units, the device pixels of the PDF). A picture that cannot be read stops the build.
bool placePictures(QTextDocument& manual, const QString& folder, const QSizeF& page)
{
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString name = format.name();
            const QImage picture(QDir(folder).filePath(name));
            if (picture.isNull()) {
                fail(QDir(folder).filePath(name) + QStringLiteral(" cannot be read as a picture"));
                return false;
            }
            manual.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            qreal width = picture.width() * kResolution / kPictureDpi;
            qreal height = picture.height() * kResolution / kPictureDpi;
            const qreal scale = std::min({1.0, page.width() / width, page.height() * kMostPictureHeight / height});
            width *= scale;
            height *= scale;
            // (like tab positions, a picture's size is given in the pixels of a screen)
            format.setWidth(width * kScreenDpi / kResolution);
            format.setHeight(height * kScreenDpi / kResolution);
            QTextCursor cursor(&manual);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return true;
}

// Sets the code (names, commands and file contents between backquotes) in the fixed font of the manual, a
// little smaller than the text, and shades the blocks of code.
void setCode(QTextDocument& manual)
{
    const QString systemFixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QTextCharFormat code;
    code.setFontFamily(QStringLiteral("DejaVu Sans Mono"));
    code.setFontFixedPitch(true);
    code.setFontPointSize(kFontPoints * 0.9);
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) {
            QTextBlockFormat shaded;
            shaded.setBackground(QColor(0xF0, 0xF0, 0xF0));
            shaded.setLeftMargin(points(kFontPoints * 0.5));
            QTextCursor(block).mergeBlockFormat(shaded);
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.fontFixedPitch() && format.fontFamily() != systemFixed)
                continue;
            QTextCursor cursor(&manual);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(code);
        }
    }
}

// Draws the tables with single thin lines and some room around the text of their cells.
void drawTables(QTextDocument& manual)
{
    for (QTextFrame* frame : manual.rootFrame()->childFrames()) {
        QTextTable* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorder(points(0.5));
        format.setBorderBrush(QColor(0x80, 0x80, 0x80));
        format.setCellSpacing(0);
        format.setCellPadding(points(3));
        format.setTopMargin(points(kFontPoints * 0.5));
        format.setBottomMargin(points(kFontPoints * 0.5));
        table->setFormat(format);
    }
}

// The contents (a line for each chapter and each of its sections, with a placeholder for its
// page), then the chapters, each (a first-level heading) on a new page.
bool assemble(QTextDocument& manual, const QTextDocument& chapters, qreal pageWidth,
              std::vector<ContentsLine>* contents)
{
    std::vector<QTextBlock> headings;
    for (QTextBlock block = chapters.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            headings.push_back(block);
    }

    QTextCursor cursor(&manual);
    QTextBlockFormat contentsTitle;
    contentsTitle.setBottomMargin(points(kFontPoints * 2));
    QTextCharFormat contentsTitleChars;
    contentsTitleChars.setFontPointSize(kFontPoints * 2);
    contentsTitleChars.setFontWeight(QFont::Bold);
    cursor.setBlockFormat(contentsTitle);
    cursor.insertText(QString::fromLatin1(kContents), contentsTitleChars);

    std::vector<QTextBlock> lines;
    for (const QTextBlock& heading : headings) {
        const bool chapter = heading.blockFormat().headingLevel() == 1;
        const qreal indent = chapter ? 0 : points(kFontPoints * 2);
        // (tab positions are given in the pixels of a screen, whatever the device the text is laid out for)
        const qreal tab = (pageWidth - indent - points(1)) * kScreenDpi / kResolution;
        QTextBlockFormat lineFormat;
        lineFormat.setLeftMargin(indent);
        lineFormat.setTabPositions({QTextOption::Tab(tab, QTextOption::RightTab)});
        lineFormat.setTopMargin(chapter ? points(kFontPoints * 0.6) : 0);
        QTextCharFormat lineChars;
        lineChars.setFontPointSize(kFontPoints);
        lineChars.setFontWeight(chapter ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(lineFormat);
        cursor.insertText(heading.text() + QLatin1Char('\t') + kPagePlaceholder, lineChars);
        lines.push_back(cursor.block());
    }

    cursor.insertBlock(QTextBlockFormat());
    const int firstChapterBlock = cursor.block().blockNumber();
    cursor.insertFragment(QTextDocumentFragment(&chapters));
    // (the first block of a fragment takes the format of the block it is inserted into)
    QTextCursor(manual.findBlockByNumber(firstChapterBlock)).setBlockFormat(chapters.begin().blockFormat());

    size_t next = 0;
    for (QTextBlock block = manual.findBlockByNumber(firstChapterBlock); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1) {
            QTextCursor heading(block);
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            heading.mergeBlockFormat(format);
        }
        if (level == 1 || level == 2) {
            if (next >= lines.size() || block.text() != headings[next].text())
                break;
            contents->push_back({block, lines[next]});
            ++next;
        }
    }
    if (next != headings.size()) {
        fail(QStringLiteral("the headings of the chapters were not kept in the manual"));
        return false;
    }
    return true;
}

// A copy of the manual laid out on the PDF's pages. (Each copy is laid out whole, once: the layout is never left
// to follow edits made after it.)
std::unique_ptr<QTextDocument> laidOut(const QTextDocument& manual, QPdfWriter& pdf, const QSizeF& page)
{
    std::unique_ptr<QTextDocument> copy(manual.clone());
    copy->documentLayout()->setPaintDevice(&pdf);
    copy->setPageSize(page);
    return copy;
}

int pageOf(const QTextDocument& pages, int blockNumber)
{
    const QTextBlock block = pages.findBlockByNumber(blockNumber);
    const qreal top = pages.documentLayout()->blockBoundingRect(block).top();
    return static_cast<int>(std::floor((top + 1.0) / pages.pageSize().height())) + kFirstTextPage;
}

// The page of a block's first line (a line that does not fit a page's foot, a picture's, moves to the next page
// while its block still starts on this one).
int pageOfFirstLine(const QTextDocument& pages, int blockNumber)
{
    const QTextBlock block = pages.findBlockByNumber(blockNumber);
    qreal top = pages.documentLayout()->blockBoundingRect(block).top();
    if (block.layout() && block.layout()->lineCount() > 0)
        top += block.layout()->lineAt(0).y();
    return static_cast<int>(std::floor((top + 1.0) / pages.pageSize().height())) + kFirstTextPage;
}

// Moves a heading that would end a page, away from the text it heads, to the top of the next one. Each move can
// shift the pages after it, so the manual is laid out again until no heading is left alone.
bool keepHeadingsWithTheirText(QTextDocument& manual, QPdfWriter& pdf, const QSizeF& page)
{
    for (int round = 0; round < 20; ++round) {
        const std::unique_ptr<QTextDocument> pages = laidOut(manual, pdf, page);
        int moved = -1;
        for (QTextBlock block = pages->begin(); block.isValid() && block.next().isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() == 0)
                continue;
            if (pageOf(*pages, block.blockNumber()) != pageOfFirstLine(*pages, block.next().blockNumber())) {
                moved = block.blockNumber();
                break;
            }
        }
        if (moved < 0)
            return true;
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(manual.findBlockByNumber(moved)).mergeBlockFormat(format);
    }
    fail(QStringLiteral("the headings could not be kept with their text"));
    return false;
}

// Writes each heading's page into its contents line. The numbers take no more room than their placeholders,
// so the pages stay as they were laid out; the check says so if they do not.
std::unique_ptr<QTextDocument> numberContents(QTextDocument& manual, const std::vector<ContentsLine>& contents,
                                              QPdfWriter& pdf, const QSizeF& page)
{
    std::unique_ptr<QTextDocument> first = laidOut(manual, pdf, page);
    if (first->blockCount() != manual.blockCount()) {
        fail(QStringLiteral("the laid-out copy of the manual lost blocks"));
        return nullptr;
    }
    std::vector<int> pages;
    for (const ContentsLine& entry : contents)
        pages.push_back(pageOf(*first, entry.heading.blockNumber()));
    for (size_t i = 0; i < contents.size(); ++i) {
        QTextCursor cursor(contents[i].line);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, kPagePlaceholder.size());
        cursor.insertText(QString::number(pages[i]));
    }
    std::unique_ptr<QTextDocument> numbered = laidOut(manual, pdf, page);
    for (size_t i = 0; i < contents.size(); ++i) {
        if (pageOf(*numbered, contents[i].heading.blockNumber()) != pages[i]) {
            fail(QStringLiteral("the contents moved the pages"));
            return nullptr;
        }
    }
    return numbered;
}

void printTitlePage(QPainter& painter, const QFont& font, const QRectF& body)
{
    QFont title = font;
    title.setPointSizeF(kFontPoints * 3);
    title.setBold(true);
    QFont subtitle = font;
    subtitle.setPointSizeF(kFontPoints * 2);
    const QRectF upper(body.left(), body.top(), body.width(), body.height() * 0.4);
    painter.setFont(title);
    painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, QString::fromLatin1(kTitle));
    painter.setFont(subtitle);
    painter.drawText(QRectF(body.left(), upper.bottom() + points(kFontPoints * 2), body.width(), body.height() * 0.2),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(kSubtitle));
}

// Draws the lines of a block that goes on from an earlier page that start on the page `clip` covers (in the
// document's units), with the part of its background on that page.
void drawContinuedBlock(QPainter& painter, const QTextDocument& pages, const QTextBlock& block, const QRectF& clip)
{
    const QRectF bounds = pages.documentLayout()->blockBoundingRect(block);
    const QBrush background = block.blockFormat().background();
    if (background.style() != Qt::NoBrush)
        painter.fillRect(bounds & clip, background);
    const QTextLayout* layout = block.layout();
    const QPointF origin = bounds.topLeft() + layout->position();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (origin.y() + line.y() >= clip.top() - kClipMargin && origin.y() + line.y() <= clip.bottom())
            line.draw(&painter, origin);
    }
}

// Draws each page of the laid-out manual. The text layout draws, of a block that starts above its clip, the last
// line above the clip too: hidden by the clip, but still written into the page, where a search or a copy of the
// page's text finds it a second time. So a block that goes on from an earlier page is left out of the page's
// drawing and only its lines that start on the page are drawn.
void printPages(QTextDocument& pages, QPdfWriter& pdf, const QRectF& body, qreal footer)
{
    const QSizeF page = pages.pageSize();
    QPainter painter(&pdf);
    printTitlePage(painter, pages.defaultFont(), QRectF(QPointF(0, 0), body.size()));
    for (int i = 0; i < pages.pageCount(); ++i) {
        pdf.newPage();
        const qreal top = i * page.height();
        std::vector<QTextBlock> continued;
        for (QTextBlock block = pages.begin(); block.isValid(); block = block.next()) {
            const QRectF bounds = pages.documentLayout()->blockBoundingRect(block);
            if (block.isVisible() && block.layout() && block.layout()->lineCount() > 0 && bounds.top() < top
                && bounds.bottom() > top) {
                continued.push_back(block);
                block.setVisible(false);
            }
        }
        painter.save();
        painter.translate(0, -top);
        // (a picture that starts a page may reach a few pixels above it: the clip keeps its edge off this page)
        const QRectF clip(0, top, page.width(), page.height() - kClipMargin);
        pages.drawContents(&painter, clip);
        painter.setClipRect(clip);
        for (QTextBlock& block : continued) {
            drawContinuedBlock(painter, pages, block, clip);
            block.setVisible(true);
        }
        painter.restore();
        painter.setFont(pages.defaultFont());
        painter.drawText(QRectF(0, page.height(), page.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                         QString::number(i + kFirstTextPage));
    }
    painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: KelvoMakeManual <manual folder> <manual.pdf>\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    const QString output = arguments.at(2);
    const QStringList files = chapterFiles(folder);
    if (files.isEmpty()) {
        fail(folder + QStringLiteral(" holds no chapter (NN-<name>.md)"));
        return 1;
    }
    QString text;
    if (!readChapters(files, &text))
        return 1;

    QPdfWriter pdf(output);
    pdf.setCreator(QString::fromLatin1(kTitle));
    pdf.setTitle(QString::fromLatin1(kTitle) + QLatin1Char(' ') + QString::fromLatin1(kSubtitle).toLower());
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 15),
                                  QPageLayout::Millimeter));
    pdf.setResolution(kResolution);
    const QRectF body = pdf.pageLayout().paintRectPixels(kResolution);

    QTextDocument chapters;
    chapters.setMarkdown(text);
    QTextDocument manual;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kFontPoints);
    // The text is set in plain letters: the shaper joins "fi", "ff" and "fl" into ligature characters unless the
    // letters are spaced, and a reader's search for "filter" would not find those. The spacing is the least one
    // (a 64th of a pixel at the manual's resolution), which does not show.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    manual.setDefaultFont(font);
    manual.setDocumentMargin(0);
    const qreal footer = points(kFontPoints * 2.5);
    const QSizeF page(body.width(), body.height() - footer);
    std::vector<ContentsLine> contents;
    if (!assemble(manual, chapters, body.width(), &contents) || !placePictures(manual, folder, page))
        return 1;
    setCode(manual);
    drawTables(manual);
    if (!keepHeadingsWithTheirText(manual, pdf, page))
        return 1;
    const std::unique_ptr<QTextDocument> pages = numberContents(manual, contents, pdf, page);
    if (!pages)
        return 1;
    printPages(*pages, pdf, body, footer);

    if (!QFile::exists(output) || QFile(output).size() == 0) {
        fail(output + QStringLiteral(" cannot be written"));
        return 1;
    }
    return 0;
}
