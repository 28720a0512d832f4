// StoredNumber: reads a whole number of a stored filter value as the settings database gives it back: an
// integer, a text such as "3" or "-1", or the text of a real number such as "2.0" (SQLite's form of a number
// in a text column), which is rounded. Anything else reads as the fallback.
// Thread-safe: no state.
#pragma once

#include <QString>
#include <QVariant>

namespace StoredNumber {

// The whole number of a text (white space around it ignored); ok tells whether it held one.
int fromText(const QString& text, bool* ok = nullptr);
// The whole number of a stored value (its text as above; a double is rounded); fallback when it holds none.
int fromValue(const QVariant& value, int fallback = 0);

} // namespace StoredNumber
