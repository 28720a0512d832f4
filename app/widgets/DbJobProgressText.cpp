/*
 * Builds short HTML pages for rich-text labels: a common start, one coloured label with its figure
 * per line, and a common end. Both copy texts go through the same template and differ only in the
 * function that writes a figure, so the laid-out text has the same lines as the one shown and
 * textWidth() can measure it in its place. The page start names a font alias, so
 * useDefaultFontForDialogAlias() has to run before a text is laid out where the system lacks that
 * font.
 */
#include "widgets/DbJobProgressText.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The start of every progress text: the page head and the body's font.
// The lines keep the font's own line height: a smaller one (30 %) drew each count over the one before it.
QString progressTextStart()
{
    return QStringLiteral("<html><head>  <meta content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\">"
                          "  <title></title></head><body style=\" font-family:'%1'; font-style:normal; "
                          "font-size:11pt;\">")
        .arg(QLatin1String(DbJobProgressText::fontAlias()));
}

QString progressTextEnd()
{
    return QStringLiteral("</body></html>");
}

// The label goes into the page unescaped, so it must hold no character that HTML treats as markup.
QString progressEmphasised(const char* label)
{
    return QStringLiteral("<span style=\"color: %1;\">%2</span>")
        .arg(QLatin1String(DbJobProgressText::emphasisColour()), QLatin1String(label));
}

} // namespace

const char* DbJobProgressText::emphasisColour()
{
    return "#D42B1E";
}

const char* DbJobProgressText::fontAlias()
{
    return "MS Shell Dlg 2";
}

void DbJobProgressText::useDefaultFontForDialogAlias()
{
    static bool done = false;
    // Without a GUI application the call returns before done is set, so a later call can still do
    // the work.
    if (done || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    done = true;
    const QString alias = QLatin1String(fontAlias());
    // A font that really has this name, or a substitution already registered for it, is left as it
    // is.
    if (!QFontDatabase().families().contains(alias, Qt::CaseInsensitive) && QFont::substitutes(alias).isEmpty())
        QFont::insertSubstitution(alias, QGuiApplication::font().family());
}

QString DbJobProgressText::treeLoadingText(const int (&counts)[ELT_COUNT])
{
    // Indexed by the element kind: the order must follow the enum, and a kind added there without
    // a label here would get a null one.
    static const char* const labels[ELT_COUNT] = {
        "Factories: ", "Assembly lines: ", "Working areas: ", "Controllers: "};
    QStringList lines;
    // A kind none of which was reported yet has none read so far: 0, never "-1".
    for (int kind = 0; kind < ELT_COUNT; ++kind)
        lines << progressEmphasised(labels[kind]) + QString::number(qMax(0, counts[kind]));
    return progressTextStart() + lines.join(QStringLiteral("<br>")) + progressTextEnd();
}

template <typename Figure>
QString DbJobProgressText::copyLines(const int (&handled)[TABLE_COUNT], const int (&toHandle)[TABLE_COUNT],
                                     const Figure& figure)
{
    // Each row names its table, so the order shown here is independent of the enum's.
    static const struct {
        TypeImportExportTable table;
        const char* label;
    } lines[] = {{TABLE_CONTROLLERS, "Controllers: "},
                 {TABLE_CURVES_RESULTS, "Curves: "},
                 {TABLE_RESULTS, "Results: "},
                 {TABLE_TOOLS, "Tool results: "}};
    QString text = progressTextStart();
    // A total not counted yet (negative) is left out: the count handled so far stands alone.
    for (const auto& line : lines) {
        const int count = handled[line.table];
        const int total = toHandle[line.table];
        // The count's figure is told the larger of count and total, since a count may pass its
        // total. With 5 out of 1000, copyText() gives "5/1000" and copyTextLaidOut() with the
        // digit 8 gives "8888/8888".
        text += progressEmphasised(line.label)
                + (total < 0 ? figure(count, count) + QStringLiteral("<br>")
                             : figure(count, std::max(count, total)) + QLatin1Char('/') + figure(total, total)
                                   + QStringLiteral("<br>"));
    }
    return text + progressTextEnd();
}

QString DbJobProgressText::copyText(const int (&handled)[TABLE_COUNT], const int (&toHandle)[TABLE_COUNT])
{
    return copyLines(handled, toHandle, [](int count, int) { return QString::number(count); });
}

QString DbJobProgressText::copyTextLaidOut(const int (&handled)[TABLE_COUNT], const int (&toHandle)[TABLE_COUNT],
                                           QChar digit)
{
    return copyLines(handled, toHandle, [digit](int count, int reaches) {
        QString figure = QString::number(count);
        // Widened before abs(), which would overflow on the smallest int.
        const int digits = QString::number(std::abs(static_cast<qint64>(reaches))).size();
        // A minus sign stays in front and is not counted as a digit: -5 reaching 100 is padded to
        // -005, then written -888.
        const int sign = count < 0 ? 1 : 0;
        if (figure.size() - sign < digits)
            figure.insert(sign, QString(digits - (figure.size() - sign), QLatin1Char('0')));
        for (int at = sign; at < figure.size(); ++at)
            figure[at] = digit;
        return figure;
    });
}

int DbJobProgressText::textWidth(const QString& richText, const QFont& font)
{
    // As a label lays its text out: in its font, without a margin of the document's own.
    QTextDocument document;
    // The page's own family and size win over this font; it supplies what the page leaves open,
    // such as the weight.
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(richText);
    // No text width is set, so nothing wraps and the ideal width is that of the longest line.
    // Rounded up, because a label narrower by a fraction of a pixel could wrap.
    return static_cast<int>(std::ceil(document.idealWidth()));
}

QString DbJobProgressText::durationText(qint64 milliseconds)
{
    // Whole seconds, cut: 3725900 ms gives 3725 s, shown as 01:02:05.
    const qint64 seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg((seconds / 3600) % 24, 2, 10, zero)
        .arg((seconds / 60) % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}
