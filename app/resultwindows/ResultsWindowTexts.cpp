/*
 * Turns a version, a message kind and a set of warning bits into what the status bar shows.
 * Nothing is stored: each function works on its arguments alone, apart from the translation looked
 * up for a warning.
 */
#include "resultwindows/ResultsWindowTexts.h"

#include <QCoreApplication>

namespace ResultsWindowTexts {

QString versionAreaText(const QString& version)
{
    return QStringLiteral("v") + version;
}

MessageStyle messageStyle(MessageKind kind, const QString& text)
{
    const auto sheet = [](const char* colour) {
        return QStringLiteral("QLabel{\ncolor : white;\nbackground-color: ") + QLatin1String(colour)
               + QStringLiteral(";\nborder-radius: 3px;\nfont: 12px;\n}");
    };
    switch (kind) {
    case MessageKind::Error:
        // Until the user acts (ResultsWindow): a refusal that came after a long wait is read when the user looks.
        return {sheet("red"), kLastingDisplay};
    case MessageKind::Warning:
        return {text.isEmpty() ? QString() : sheet("rgb(255, 61, 2)"), kLastingDisplay};
    case MessageKind::Info:
        return {sheet("rgb(92, 92, 92)"), kShortDisplay};
    case MessageKind::Wait:
        // Until the next text: the outcome of what waits.
        return {sheet("rgb(92, 92, 92)"), kLastingDisplay};
    case MessageKind::Confirmation:
        break;
    }
    // Confirmation breaks out of the switch to this return; without a default case, a compiler can
    // warn about a kind that is added without a style.
    return {sheet("green"), kShortDisplay};
}

QString warningText(int bits)
{
    const struct {
        int bit;
        const char* key;
    } parts[] = {{kNoResultFound, "DCT_MOT_NO_RESULT_FOUND"},
                 {kNoPsetAssociated, "DCT_MOT_NO_PSET_ASSOCIATE"},
                 {kNoCurveFound, "DCT_MOT_NO_CURVE_FOUND"}};
    QString text;
    for (const auto& part : parts) {
        // Bits 5 (4 + 1) give the first and the third text with a blank between them; a bit
        // outside the table adds nothing.
        if (!(bits & part.bit))
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QCoreApplication::translate("QObject", part.key);
    }
    return text;
}

} // namespace ResultsWindowTexts
