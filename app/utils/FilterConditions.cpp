/*
 * Each condition fetches its parameters under fixed keys, or walks all of them, converts both
 * sides through QVariant and compares. A conversion that fails gives 0, false, an empty text or a
 * null date, so an unsuitable value is compared as that unless the function tests its type first.
 * The subscript may insert a key, so one map must not serve several threads at once.
 */
#include "utils/FilterConditions.h"

#include "utils/TorqueUnit.h"

#include <QDate>
#include <QTime>
#include <QVariantList>

#include <cmath>

namespace {
// The integer of a value, or of its first element when it is a list; 64-bit, so that an unsigned 32-bit number
// (a result number above 2^31) keeps its value.
qint64 filterFirstInt(const QVariant& value)
{
    // For an empty list value(0) gives an invalid variant, which reads as 0; at(0) would be out of
    // range.
    if (value.type() == QVariant::List)
        return value.toList().value(0).toLongLong();
    return value.toLongLong();
}

} // namespace

bool filterIsTrue(const QVariant& value, FilterParameters&)
{
    // A text counts as false when it is empty, "0" or "false" in any case; other texts are true.
    return value.toBool();
}

bool filterIntEquals(const QVariant& value, FilterParameters& parameters)
{
    return filterFirstInt(value) == parameters[QStringLiteral("Value")].toLongLong();
}

bool filterIntEqualsAny(const QVariant& value, FilterParameters& parameters)
{
    const qint64 v = filterFirstInt(value);
    // The keys play no part here. qAsConst keeps the loop from detaching, and so copying, a map
    // that shares its data.
    for (const QVariant& parameter : qAsConst(parameters))
        if (parameter.toLongLong() == v)
            return true;
    return false;
}

bool filterIntAtLeast(const QVariant& value, FilterParameters& parameters)
{
    return filterFirstInt(value) >= parameters[QStringLiteral("Begin")].toLongLong();
}

bool filterIntInRange(const QVariant& value, FilterParameters& parameters)
{
    const qint64 v = filterFirstInt(value);
    // Both ends belong to the range: with 5 and 8, 5 and 8 pass. A missing "End" reads as 0, so a
    // "Begin" of 5 then lets nothing through.
    return parameters[QStringLiteral("Begin")].toLongLong() <= v && v <= parameters[QStringLiteral("End")].toLongLong();
}

bool filterValueEquals(const QVariant& value, FilterParameters& parameters)
{
    const QVariant& parameter = parameters[QStringLiteral("Value")];
    // The type of the parameter picks the comparison, not that of the value: the text "7" passes
    // an integer parameter 7.
    switch (parameter.type()) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        return value.toInt() == parameter.toInt();
    default:
        break;
    }
    if (parameter.type() == QVariant::String)
        return value.toString() == parameter.toString();
    return false;
}

bool filterDateInRange(const QVariant& value, FilterParameters& parameters)
{
    const QDate date = value.toDateTime().date();
    // A null date sorts before every valid one: an unreadable value fails a valid "BeginDate", a
    // missing "BeginDate" leaves the start open, and a missing "EndDate" refuses every valid date.
    return parameters[QStringLiteral("BeginDate")].toDate() <= date
           && date <= parameters[QStringLiteral("EndDate")].toDate();
}

bool filterTimeInRange(const QVariant& value, FilterParameters& parameters)
{
    const QTime time = value.toTime();
    // Both bounds must hold within one day, so a range over midnight (22:00 to 06:00) passes no
    // time.
    return parameters[QStringLiteral("BeginTime")].toTime() <= time
           && time <= parameters[QStringLiteral("EndTime")].toTime();
}

bool filterDateTimeInRange(const QVariant& value, FilterParameters& parameters)
{
    const QDateTime dateTime = value.toDateTime();
    // Written as "not before the begin and not after the end", so both ends pass.
    return !(dateTime < parameters[QStringLiteral("BeginDateTime")].toDateTime())
           && !(parameters[QStringLiteral("EndDateTime")].toDateTime() < dateTime);
}

bool filterDoubleInRange(const QVariant& value, FilterParameters& parameters)
{
    // An invalid value would otherwise convert to 0 and pass a range such as -1 to 1.
    if (!value.isValid())
        return false;
    double number = value.toDouble();
    if (value.type() == QVariant::List) {
        const QVariantList list = value.toList();
        // The mark outranks the number: (12.5, 0xFF) fails even when 12.5 lies in the range. A
        // list without a second element gives a null character and goes on to the number.
        if (list.value(1).toChar() == QChar(0xFF))
            return false;
        number = list.value(0).toDouble();
    }
    // NaN fails both comparisons and so never passes.
    return parameters[QStringLiteral("MIN")].toDouble() <= number
           && number <= parameters[QStringLiteral("MAX")].toDouble();
}

bool filterCodeInList(const QVariant& value, FilterParameters& parameters)
{
    if (!value.isValid() || value.type() != QVariant::List)
        return false;
    const QVariantList list = value.toList();
    // at(1) below needs this length; the first element is not looked at.
    if (list.size() < 2)
        return false;
    const int code = list.at(1).toInt();
    for (const QVariant& parameter : qAsConst(parameters))
        if (parameter.toInt() == code)
            return true;
    return false;
}

namespace {

// A type code is the code "Value" holds or, when "Value" is a list (a kind with several codes), one of its codes.
bool filterControllerTypeCodeIs(int code, const QVariant& wanted)
{
    // A missing "Value" reads as 0 and so matches type code 0, while an empty list matches no
    // code.
    if (wanted.type() != QVariant::List)
        return code == wanted.toInt();
    const QVariantList codes = wanted.toList();
    for (const QVariant& item : codes)
        if (item.toInt() == code)
            return true;
    return false;
}

} // namespace

bool filterControllerType(const QVariant& value, FilterParameters& parameters)
{
    // The type test is exact: an integer held as unsigned or 64-bit is neither Int nor List and
    // fails.
    if (value.type() == QVariant::Int)
        return filterControllerTypeCodeIs(value.toInt(), parameters[QStringLiteral("Value")]);
    if (value.type() != QVariant::List)
        return false;
    const QVariantList list = value.toList();
    const bool workgroup = list.value(1).toBool();
    if (parameters[QStringLiteral("workgroup")].toBool())
        return workgroup;
    // With "Value" 4 and "workgroup" false, (4, false) passes and (4, true) does not; with
    // "workgroup" true the line above has already answered.
    return filterControllerTypeCodeIs(list.value(0).toInt(), parameters[QStringLiteral("Value")]) && !workgroup;
}

bool filterContainsText(const QVariant& value, FilterParameters& parameters)
{
    QString pattern = parameters[QStringLiteral("Value")].toString();
    // Each end loses one sign at most, and a "%" left inside is matched literally: "%%a%" searches
    // for "%a". A lone "%" is emptied here, so the second test finds nothing to cut.
    if (pattern.startsWith(QLatin1Char('%')))
        pattern.remove(0, 1);
    if (pattern.endsWith(QLatin1Char('%')))
        pattern.chop(1);
    return value.toString().toLower().contains(pattern.toLower());
}

bool lessThanInt(int& a, int& b)
{
    return a < b;
}

bool greaterThanDateTime(QDateTime& a, QDateTime& b)
{
    // A strict comparison: equal moments give false both ways, as a sort requires of its
    // comparator.
    return b < a;
}

QString formatValue3Decimals(double x)
{
    return TorqueUnit::formatDoubleAdaptive(x, 3);
}
