/*
 * Feeds texts and cursor positions to the input validators and checks the state each one answers
 * and the text it leaves behind. The tests build validators with chosen limits and hand tables of
 * ValidatorCase rows to checkCases, which runs validate on every row. Several validators judge
 * only the character at the cursor, so the position in a row matters as much as its text. Beyond
 * the tables, one test types into a real QLineEdit and another counts an emitted signal.
 */
#include "widgets/AllowedCharValidator.h"
#include "widgets/AlphaNumericMinimumValidator.h"
#include "widgets/AlphaNumericValidator.h"
#include "widgets/AngleValidator.h"
#include "widgets/BOOLValidator.h"
#include "widgets/CurrentValidator.h"
#include "widgets/DateFormatValidator.h"
#include "widgets/DontStartBySpaceAndNotNull.h"
#include "widgets/FLOATValidator.h"
#include "widgets/ForbiddenCharValidator.h"
#include "widgets/ForbiddenCommPortValidator.h"
#include "widgets/INTIntervValidator.h"
#include "widgets/IPValidator.h"
#include "widgets/IntegerListValidator.h"
#include "widgets/MacAddressTrackingSystemValidator.h"
#include "widgets/MinimumCharValidator.h"
#include "widgets/SINTValidator.h"
#include "widgets/SpeedValidator.h"
#include "widgets/TimeFormatValidator.h"
#include "widgets/TimeValidator.h"
#include "widgets/TorqueRateValidator.h"
#include "widgets/TorqueValidator.h"
#include "widgets/UINTValidator.h"
#include "widgets/WifiValidator.h"

#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>

namespace validatorstest {

using widgetstest::ensureWidgetsApplication;

// Not a real cursor position, so it can stand for the end of the text; checkCases replaces it with
// the length.
constexpr int kEnd = -1;
// Short names keep each case on one line. For a QLineEdit, Invalid refuses the edit, Intermediate
// lets typing go on, and Acceptable is a finished input.
const QValidator::State I = QValidator::Invalid;
const QValidator::State M = QValidator::Intermediate;
const QValidator::State A = QValidator::Acceptable;

// A row holds bare pointers and owns nothing, so the validator and the texts must outlive the call
// to checkCases.
struct ValidatorCase {
    const char* name;
    const QValidator* validator;
    const char* input; // UTF-8
    int pos; // kEnd: after the last character
    QValidator::State expected;
    // Null means that the text must come back unchanged.
    const char* after = nullptr; // the text the validator leaves, when it changes it
};

void checkCases(const std::vector<ValidatorCase>& cases)
{
    for (const ValidatorCase& c : cases) {
        // Text and position are passed by reference and may be altered, so each row gets its own
        // copies. Decoding first makes the position count characters rather than bytes:
        // "abcdefgh\xc3\xa9" ends at 9, not 10.
        QString text = QString::fromUtf8(c.input);
        int pos = c.pos == kEnd ? text.size() : c.pos;
        EXPECT_EQ(c.validator->validate(text, pos), c.expected) << c.name << " \"" << c.input << "\" at " << c.pos;
        // Compared for every row, so a validator that alters a text unexpectedly fails even when
        // its state is right.
        EXPECT_EQ(text, QString::fromUtf8(c.after ? c.after : c.input)) << c.name << " " << c.input;
    }
}

TEST(Validators, CharacterListsAndLengths)
{
    ensureWidgetsApplication();
    const int eight = 8, sixtyThree = 63;
    // From 8 to 63 characters are accepted. A wrong length is only Intermediate, since it can
    // still be corrected, while a refused character is Invalid at any length.
    const WifiValidator wifi(nullptr, eight, sixtyThree);
    // With the cursor at the end only the last character is judged: "dab" passes although d is not
    // in the list, "abd" does not. The limit -1 is no limit.
    const AllowedCharValidator allowed({QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c')}, 3, -1);
    // An empty text is accepted here despite the minimum of 3, unlike in the two validators above.
    // With the cursor at 0 no character is judged, so "/abc" passes.
    const ForbiddenCharValidator forbidden({QLatin1Char('/')}, 3, 5);
    const ForbiddenCharValidator anyLength({QLatin1Char('/')}, -1, -1);
    // One character above the upper limit of 63. Kept in a named variable because its row stores
    // only the c_str() pointer.
    const std::string longKey(64, 'k');
    checkCases({
        {"wifi", &wifi, "", kEnd, M},
        {"wifi", &wifi, "abc", kEnd, M},
        {"wifi", &wifi, "abcdefgh", kEnd, A},
        {"wifi", &wifi, longKey.c_str(), kEnd, M},
        {"wifi", &wifi, "abcdefgh ", kEnd, I},
        {"wifi", &wifi, "abcdefgh(", kEnd, I},
        {"wifi", &wifi, "abcdefgh\"", kEnd, I},
        {"wifi", &wifi, "abcdefgh\xc3\xa9", kEnd, I},
        // Inside the text, the character after the cursor is the one examined.
        {"wifi", &wifi, "ab(cdefgh", 2, I},
        {"wifi", &wifi, "(abcdefgh", 1, A},
        {"allowed", &allowed, "", kEnd, M},
        {"allowed", &allowed, "ab", kEnd, M},
        {"allowed", &allowed, "abc", kEnd, A},
        {"allowed", &allowed, "abd", kEnd, I},
        {"allowed", &allowed, "dab", kEnd, A},
        {"forbidden", &forbidden, "", kEnd, A},
        {"forbidden", &forbidden, "ab", kEnd, M},
        {"forbidden", &forbidden, "abc", kEnd, A},
        {"forbidden", &forbidden, "abcdef", kEnd, M},
        {"forbidden", &forbidden, "abc/", kEnd, I},
        {"forbidden", &forbidden, "/abc", 0, A},
        {"forbidden any length", &anyLength, "a", kEnd, A},
    });
}

TEST(Validators, DateAndTimeFormatsLeaveOnlyTheirLettersFree)
{
    ensureWidgetsApplication();
    const DateFormatValidator date;
    const TimeFormatValidator time;
    // Goes through every beginning of the format, as if it were typed letter by letter: each must
    // be Acceptable, not just the whole. Digits and other letters are refused by the rows below,
    // while separators and characters such as the euro sign pass.
    for (const auto& typed :
         {std::make_pair(static_cast<const QValidator*>(&date), QStringLiteral("dd/MM/yyyy YY")),
          std::make_pair(static_cast<const QValidator*>(&time), QStringLiteral("hh:mm:ss HH MM SS"))})
        for (int length = 1; length <= typed.second.size(); ++length) {
            QString text = typed.second.left(length);
            int pos = length;
            EXPECT_EQ(typed.first->validate(text, pos), A) << text.toStdString();
        }
    checkCases({
        {"date", &date, "a", kEnd, I},
        {"date", &date, "D", kEnd, I},
        {"date", &date, "5", kEnd, I},
        {"date", &date, "dd\xe2\x82\xac", kEnd, A},
        {"date", &date, "a", 0, A},
        {"time", &time, "z", kEnd, I},
        {"time", &time, "A", kEnd, I},
        {"time", &time, "hh.", kEnd, A},
    });
}

TEST(Validators, NumbersListsAndDecimals)
{
    ensureWidgetsApplication();
    // Values from 1 to 100, at most three of them. "0,5" is Intermediate because 0 is below the
    // range, and "5," because a value may still follow.
    const IntegerListValidator list(1, 100, 3);
    const IntegerListValidator unlimited(1, 999, -1);
    // The {1,3} follows from the upper limit, as 999 has three digits, and the count -1 leaves the
    // number of entries open with a plus.
    EXPECT_EQ(unlimited.regExp().pattern(), QStringLiteral("^(([0-9]){1,3},?)+$"));
    // The decimals allowed shrink as the number grows: 9.999, 12.34, 999.9 and 1000 pass, while
    // 12.345 and 1000.5 do not. A comma is rewritten as a point.
    const TorqueValidator torque(0, 5000, 3);
    // Also three decimals, but the first step comes later: 99.999 still passes, and from 100 on
    // two are left, so 150.25 passes and 150.255 does not.
    const TimeValidator time(0, 1000, 3);
    const SpeedValidator speed(0, 100, 2);
    const AngleValidator angle(0, 5000, 1);
    const CurrentValidator current(0, 500, 1);
    // Takes no number of decimals: four are accepted and a fifth is refused.
    const TorqueRateValidator rate(0, 10);
    const int ten = 10, twenty = 20;
    // The number is judged as it stands, so 1 is Invalid for being below 10; an empty text is
    // accepted.
    const INTIntervValidator interval(ten, twenty);
    checkCases({
        {"list", &list, "1,2,3", kEnd, A},
        {"list", &list, "1,2,3,4", kEnd, I},
        {"list", &list, "0,5", kEnd, M},
        {"list", &list, "5,", kEnd, M},
        {"list", &list, "5;", kEnd, I},
        {"list unlimited", &unlimited, "1,2,3,4,5,6", kEnd, A},
        {"torque", &torque, "9,999", kEnd, A, "9.999"},
        {"torque", &torque, "12.345", kEnd, I},
        {"torque", &torque, "12.34", kEnd, A},
        {"torque", &torque, "999.9", kEnd, A},
        {"torque", &torque, "1000.5", kEnd, I},
        {"torque", &torque, "1000", kEnd, A},
        {"torque", &torque, "", kEnd, M},
        {"torque", &torque, "1.2345", kEnd, I},
        {"time", &time, "150.25", kEnd, A},
        {"time", &time, "150.255", kEnd, I},
        {"time", &time, "99.999", kEnd, A},
        {"speed", &speed, "9,99", kEnd, A, "9.99"},
        {"speed", &speed, "10.5", kEnd, I},
        {"angle", &angle, "999.9", kEnd, A},
        {"angle", &angle, "1000.5", kEnd, I},
        {"current", &current, "99.9", kEnd, A},
        {"current", &current, "100.5", kEnd, I},
        {"torque rate", &rate, "1.2345", kEnd, A},
        {"torque rate", &rate, "1.23456", kEnd, I},
        {"interval", &interval, "1", kEnd, I},
        {"interval", &interval, "15", kEnd, A},
        {"interval", &interval, "21", kEnd, I},
        {"interval", &interval, "", kEnd, A},
        {"interval", &interval, "x", kEnd, I},
    });
}

TEST(Validators, IntegerWidthsBooleansAndFloats)
{
    ensureWidgetsApplication();
    const int code0 = 0, code1 = 1, code2 = 2, code3 = 3, code4 = 4;
    // The code chooses the width: 0 to 3 give 64, 32, 16 and 8 bits. An unlisted code refuses
    // every number tried here but still accepts an empty text.
    const UINTValidator u64(code0), u32(code1), u16(code2), u8(code3), uNone(code4);
    // The same codes mean other widths here: 0 to 2 give 32, 16 and 8 bits, so code 1 is 32 bits
    // unsigned but 16 bits signed. A lone minus sign is Intermediate, even for the unlisted code.
    const SINTValidator s32(code0), s16(code1), s8(code2), sNone(code3);
    const BOOLValidator boolean;
    const FLOATValidator real;
    checkCases({
        {"u8", &u8, "255", kEnd, A},
        {"u8", &u8, "256", kEnd, I},
        {"u8", &u8, "", kEnd, A},
        {"u16", &u16, "65535", kEnd, A},
        {"u16", &u16, "65536", kEnd, I},
        {"u32", &u32, "4294967295", kEnd, A},
        {"u32", &u32, "-1", kEnd, I},
        {"u64", &u64, "18446744073709551615", kEnd, A},
        {"u64", &u64, "18446744073709551616", kEnd, I},
        {"u other", &uNone, "1", kEnd, I},
        {"u other", &uNone, "", kEnd, A},
        {"s8", &s8, "-", kEnd, M},
        {"s8", &s8, "-128", kEnd, A},
        {"s8", &s8, "-129", kEnd, I},
        {"s8", &s8, "128", kEnd, I},
        {"s16", &s16, "32767", kEnd, A},
        {"s16", &s16, "32768", kEnd, I},
        {"s32", &s32, "-2147483648", kEnd, A},
        {"s32", &s32, "2147483648", kEnd, I},
        {"s other", &sNone, "-", kEnd, M},
        {"s other", &sNone, "1", kEnd, I},
        {"bool", &boolean, "1", kEnd, A},
        {"bool", &boolean, "0", kEnd, A},
        {"bool", &boolean, "", kEnd, A},
        {"bool", &boolean, "2", kEnd, I},
        {"bool", &boolean, "10", kEnd, I},
        {"float", &real, "-", kEnd, M},
        {"float", &real, "1e3", kEnd, A},
        {"float", &real, "-0.5", kEnd, A},
        {"float", &real, "word", kEnd, I},
        {"float", &real, "", kEnd, A},
    });
}

TEST(Validators, ExpressionsPortsAndRequiredTexts)
{
    ensureWidgetsApplication();
    // The flag decides whether an empty text is Acceptable or only Intermediate.
    const AlphaNumericValidator emptyAllowed(nullptr, true);
    const AlphaNumericValidator emptyRefused(nullptr, false);
    const int three = 3;
    const AlphaNumericMinimumValidator minimum(nullptr, three);
    // Upper-case hexadecimal only. A beginning that can still grow into a match, such as "02:00",
    // is Intermediate; "zz" never can and is Invalid.
    const QRegExp mac(QStringLiteral("([0-9A-F]{2}:){5}[0-9A-F]{2}"));
    const QString sample = QStringLiteral("02:00:00:XX:XX:XX");
    const MacAddressTrackingSystemValidator macAddress(sample, mac);
    const QRegExp ip(QStringLiteral("([0-9]{1,3}\\.){3}[0-9]{1,3}"));
    const IPValidator address(ip);
    const QStringList forbidden{QStringLiteral("80")};
    // A forbidden port is refused although it lies inside the range: 80 is Invalid, its neighbour
    // 81 passes.
    const ForbiddenCommPortValidator port(forbidden, 1, 65535);
    const DontStartBySpaceAndNotNull name;
    checkCases({
        {"alphanumeric", &emptyAllowed, "", kEnd, A},
        {"alphanumeric", &emptyRefused, "", kEnd, M},
        {"alphanumeric", &emptyRefused, "ab1", kEnd, A},
        {"alphanumeric", &emptyRefused, "a-b", kEnd, I},
        {"alphanumeric minimum", &minimum, "", kEnd, M},
        {"alphanumeric minimum", &minimum, "ab", kEnd, M},
        {"alphanumeric minimum", &minimum, "ab-", kEnd, I},
        {"alphanumeric minimum", &minimum, "abc", kEnd, A},
        {"mac", &macAddress, "02:00:00:AB:CD:EF", kEnd, A},
        {"mac", &macAddress, "02:00", kEnd, M},
        {"mac", &macAddress, "zz", kEnd, I},
        {"ip", &address, "10.0.0.1", kEnd, A},
        {"ip", &address, "10.0.", kEnd, M},
        {"ip", &address, "10.a", kEnd, I},
        {"port", &port, "80", kEnd, I},
        {"port", &port, "81", kEnd, A},
        {"name", &name, "", 0, I},
        {"name", &name, "   ", kEnd, I},
        {"name", &name, "a b", kEnd, A},
        {"name", &name, " a", 0, I},
        {"name", &name, " a", kEnd, A},
    });
    // The sample is only handed back by text(); it does not match the expression itself.
    EXPECT_EQ(macAddress.text(), sample);

    // Deleting the only character of a name is refused by the field.
    QLineEdit field;
    // The field does not take ownership of the validator, which is declared earlier and so
    // outlives it.
    field.setValidator(&name);
    field.setText(QStringLiteral("x"));
    field.end(false);
    // The edit would leave an empty text, which this validator answers with Invalid, so QLineEdit
    // takes the deletion back.
    field.backspace();
    EXPECT_EQ(field.text(), QStringLiteral("x"));
    field.setValidator(nullptr);
}

TEST(Validators, MinimumCharactersAnswerInvalidAndSayTheMinimumIsReached)
{
    ensureWidgetsApplication();
    const MinimumCharValidator minimum(3);
    // The spy must be connected before the cases run, or the emissions would be missed.
    QSignalSpy reached(&minimum, &MinimumCharValidator::minSizeReached);
    checkCases({
        {"minimum", &minimum, "ab", kEnd, I},
        {"minimum", &minimum, "", kEnd, I},
        {"minimum", &minimum, "abc", kEnd, A},
    });
    // Three texts are checked and two emissions expected, as many as there are Invalid answers.
    EXPECT_EQ(reached.count(), 2);
}

} // namespace validatorstest
