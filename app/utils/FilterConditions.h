// The condition functions of column filters, two sort comparators and a value formatter that several
// windows share. A condition says whether a value passes, given the filter's parameter map; parameters are
// read with the map's subscript, so a missing key is added with an invalid value (read as 0, an empty text
// or a null date or time). Where a value may come in list form, the list always carries the elements used.
// Thread-safe: no state; each call works on data of the calling thread.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariant>

using FilterParameters = QMap<QString, QVariant>;
using FilterCondition = bool (*)(const QVariant& value, FilterParameters& parameters);

// The value converts to true.
bool filterIsTrue(const QVariant& value, FilterParameters& parameters);
// The integer v (the value, or its first element when it is a list) equals "Value".
bool filterIntEquals(const QVariant& value, FilterParameters& parameters);
// v (as above) equals the integer of any parameter (any key); false for an empty map.
bool filterIntEqualsAny(const QVariant& value, FilterParameters& parameters);
// v (as above) >= "Begin".
bool filterIntAtLeast(const QVariant& value, FilterParameters& parameters);
// "Begin" <= v <= "End" (v as above).
bool filterIntInRange(const QVariant& value, FilterParameters& parameters);
// An integer "Value": the value's integer equals it; a text "Value": the value's text equals it exactly;
// any other kind of parameter: never.
bool filterValueEquals(const QVariant& value, FilterParameters& parameters);
// The value's date lies in ["BeginDate", "EndDate"].
bool filterDateInRange(const QVariant& value, FilterParameters& parameters);
// The value's time lies in ["BeginTime", "EndTime"].
bool filterTimeInRange(const QVariant& value, FilterParameters& parameters);
// The value's date-time lies in ["BeginDateTime", "EndDateTime"].
bool filterDateTimeInRange(const QVariant& value, FilterParameters& parameters);
// A valid value in ["MIN", "MAX"]; a list value is (number, character) and the character 0xFF fails it.
bool filterDoubleInRange(const QVariant& value, FilterParameters& parameters);
// A list of at least two elements whose second element's integer equals the integer of any parameter.
bool filterCodeInList(const QVariant& value, FilterParameters& parameters);
// An integer value equals "Value"; a list (type code, workgroup flag) passes, when "workgroup" is true, on its
// flag alone, else when its code equals "Value" and its flag is false. A list "Value" (a kind of several type
// codes) is matched by any of its codes. Any other value: never.
bool filterControllerType(const QVariant& value, FilterParameters& parameters);
// The value's text contains "Value" (one leading and one trailing "%" removed), both lower-cased; an empty
// pattern passes every value.
bool filterContainsText(const QVariant& value, FilterParameters& parameters);

bool lessThanInt(int& a, int& b);
// Newest first.
bool greaterThanDateTime(QDateTime& a, QDateTime& b);
// The adaptive text of x with precision 3 (as the torque and time columns show it).
QString formatValue3Decimals(double x);
