// ResultsWindowTexts: the texts and looks of a result window's status bar: the version area, the styles of the
// message area and the warning about the selected result.
#pragma once

#include <QString>
#include <QStringList>

namespace ResultsWindowTexts {

// Status bar areas of a result window, counted from 1.
constexpr int kEmptyArea = 1; // empty when made; the local access level names the current user there
constexpr int kMessageArea = 2;
constexpr int kVersionArea = 3;

// How long the message area keeps a text: 2 for 1.5 s, 3 for 4 s, anything else until the next text.
constexpr int kShortDisplay = 2;
constexpr int kLongDisplay = 3;
constexpr int kLastingDisplay = 0;

// Bits of the warning about the selected result.
constexpr int kNoResultFound = 1;
constexpr int kNoPsetAssociated = 2;
constexpr int kNoCurveFound = 4;

enum class MessageKind { Error, Warning, Info, Wait, Confirmation };

struct MessageStyle {
    QString styleSheet;
    int displayType;
};

// "v" and the version, nothing else: the program's options (--data-dir and the like) are not the version.
QString versionAreaText(const QString& version);
// The look and duration of a message of that kind; a warning without text has no style, an error stays.
MessageStyle messageStyle(MessageKind kind, const QString& text);
// The warning texts of the set bits, in the current language, joined by one blank; empty with no bit set.
QString warningText(int bits);

} // namespace ResultsWindowTexts
