// StoredNumber: reads a whole number of a stored filter value as the settings database gives it back: an
// integer, a text such as "3" or "-1", or the text of a real number such as "2.0" (SQLite's form of a number
// in a text column), which is rounded. Anything else reads as the fallback. The strict reader takes only a
// whole number ("2.0" yes, "2.5" no).
// Thread-safe: no state.
#pragma once

#include <QString>
#include <QVariant>

namespace StoredNumber {

// The whole number of a text (white space around it ignored); ok tells whether it held one.
int fromText(const QString& text, bool* ok = nullptr);
// The whole number of a stored value (its text as above; a double is rounded); fallback when it holds none.
int fromValue(const QVariant& value, int fallback = 0);
// The whole number a stored value stands for (an int, "-1", "2.0"); false, result untouched, for anything else
// (an invalid value, a text that is no number, a fraction, a number out of the int range).
bool wholeNumber(const QVariant& value, int& result);

} // namespace StoredNumber
