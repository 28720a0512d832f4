// The texts of the error records, the dialog's sections and column tests.
#include "AppTestSupport.h"

#include "transferbase/ContextErrorTexts.h"

#include <QTranslator>

namespace {

// Translates every key to "<key>!" and the keys that carry an argument to texts with "%1".
class KeyTranslator : public QTranslator {
public:
    // Context, disambiguation and count are ignored, so the key alone decides the text. The keys
    // tested here need a "%1" in their text, because the tests check what is put in its place.
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString key = QString::fromLatin1(source);
        if (key == QLatin1String("DCT_MOT_DOES_NOT_CORRESPOND_TO_PERCENT1"))
            return QStringLiteral("Stored as %1");
        if (key == QLatin1String("DCT_MOT_TAMSEL_INCORRECT_VERSION"))
            return QStringLiteral("Version %1 refused");
        if (key == QLatin1String("DCT_MOT_RESULTS_OF_ANOTHER_SYSTEM_PERCENT1"))
            return QStringLiteral("%1 held by another system");
        if (key == QLatin1String("DCT_MOT_RECORDS_NOT_READ_PERCENT1"))
            return QStringLiteral("Records %1 unread");
        if (key == QLatin1String("DCT_MOT_NO_TLS_AT_THE_CONTROLLER_PERCENT1"))
            return QStringLiteral("No TLS (%1)");
        if (key == QLatin1String("DCT_MOT_RESULT_COUNTER_WRAPPED_PERCENT1"))
            return QStringLiteral("Wrapped (%1)");
        if (key == QLatin1String("DCT_MOT_RESULTS_FILE_WAS_HELD_PERCENT1"))
            return QStringLiteral("Held, waited %1 s");
        if (key == QLatin1String("DCT_MOT_RESULTS_NOT_LOOKED_UP_PERCENT1"))
            return QStringLiteral("Results %1 not looked up");
        // Keys ending in PERCENT1 that are not handled above land here too, such as
        // DCT_MOT_READ_OVER_PLAIN_TEXT_PERCENT1, and so give a text with no marker to fill.
        return key + QLatin1Char('!');
    }
    // No translation file is loaded, so the base class would call itself empty, and
    // installTranslator() then returns false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// Keeps the translator installed for the length of each test, so the texts under test come back in
// a form that t() can predict.
class ContextErrorTextsTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    // Each test has its own fixture object, so the translator is taken out before the member is
    // destroyed and does not change the texts seen by other fixtures.
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // Must stay in step with the last return of KeyTranslator::translate(); it does not fit keys
    // that are given a text with a marker there.
    static QString t(const char* key) { return QString::fromLatin1(key) + QLatin1Char('!'); }
    // Gives each code an empty list of values. The tests pass the result as a StorageErrorMap as
    // well, so the two map types must stay compatible.
    static TransferErrorMap codes(std::initializer_list<int> list)
    {
        TransferErrorMap map;
        // operator[] inserts a default value for a missing key, which is enough because the
        // presence of a code is what counts; a code named twice stays one entry.
        for (int code : list)
            map[code];
        return map;
    }

    KeyTranslator m_translator;
};

TEST_F(ContextErrorTextsTest, EachCodeHasItsKey)
{
    struct Case {
        int code;
        const char* key; // null: no text
    };
    // A sample of the codes plus the values outside the range: 0, 32 and -4 must give no text
    // instead of a wrong key.
    const Case transfer[] = {{0, nullptr},
                             {1, "DCT_MOT_CONNECTION_TIMEOUT"},
                             {2, "DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER"},
                             {6, "DCT_MOT_KELVO3_CONTROLLER_CONNECTION_CLOSED"},
                             {15, "DCT_MOT_CANCEL_BY_USER"},
                             {19, "DCT_MOT_AP_RESULTS_ALREADY_EXIST"},
                             {22, "DCT_MOT_TLS_ERROR_CHECK_VERSION"},
                             {23, "DCT_MOT_SKIPPED_BY_USER"},
                             {26, "DCT_MOT_READ_OVER_PLAIN_TEXT_PERCENT1"},
                             {31, "DCT_MOT_RESULTS_NOT_STORED_PERCENT1"},
                             {32, nullptr},
                             {-4, nullptr}};
    // A null QString equals an empty one, so a case without a key accepts either.
    for (const Case& c : transfer)
        EXPECT_EQ(transferErrorText(c.code, {}), c.key ? t(c.key) : QString()) << c.code;
    const Case storage[] = {{0, nullptr},
                            {1, "DCT_MOT_NO_RESULT"},
                            {17, "DCT_MOT_CANT_STORE_TIGHTENING_RESULT_PACKAGE"},
                            {23, "DCT_MOT_CANT_TEST_TIGHTENING_UNIT_EXISTANCE"},
                            {24, "DCT_MOT_CANT_TEST_SYSTEM_EXISTANCE"},
                            {30, "DCT_MOT_CANT_CREATE_FACTORY"},
                            {31, nullptr}};
    for (const Case& c : storage)
        EXPECT_EQ(storageErrorText(c.code), c.key ? t(c.key) : QString()) << c.code;
}

// How several values of one code are merged depends on the code: 20 takes the first, 24 adds them
// up, 25 and 30 sort them and drop repeats, 27 and 28 join the distinct texts, 29 takes the
// largest.
TEST_F(ContextErrorTextsTest, CodesWithAnArgument)
{
    const QVariantList path{QStringLiteral("F>A>W>Ctrl"), QStringLiteral("ignored")};
    EXPECT_EQ(transferErrorText(20, path), QStringLiteral("Stored as F>A>W>Ctrl"));
    // Without a value the marker of code 20 stays in the text.
    EXPECT_EQ(transferErrorText(20, {}), QStringLiteral("Stored as %1"));
    EXPECT_EQ(transferErrorText(21, {QStringLiteral("2.1")}), QStringLiteral("Version 2.1 refused"));
    // Unlike code 20, code 21 without a value gives no text at all.
    EXPECT_EQ(transferErrorText(21, {}), QString());
    // A value that looks like a further marker is put in as it is.
    EXPECT_EQ(transferErrorText(20, {QStringLiteral("%2 x")}), QStringLiteral("Stored as %2 x"));
    // The counts of several reads of one tool add up; no count reads as none.
    EXPECT_EQ(transferErrorText(24, {4, 3}), QStringLiteral("7 held by another system"));
    EXPECT_EQ(transferErrorText(24, {}), QStringLiteral("0 held by another system"));
    // The records of several searches of one tool, each once, ascending.
    EXPECT_EQ(transferErrorText(25, {31, 0, 29, 31}), QStringLiteral("Records 0, 29, 31 unread"));
    // The result numbers of the unit's look-ups that failed, each once, ascending, whole at 32 bits.
    EXPECT_EQ(transferErrorText(30, {4294967295u, 37, 1001, 37}),
              QStringLiteral("Results 37, 1001, 4294967295 not looked up"));
    // What the socket said, each text once.
    EXPECT_EQ(transferErrorText(27, {QStringLiteral("closed"), QString(), QStringLiteral("closed")}),
              QStringLiteral("No TLS (closed)"));
    // The ranges of the unit's results and assembly processes, each once.
    EXPECT_EQ(transferErrorText(28, {QStringLiteral("first 9, last 2"), QStringLiteral("first 9, last 2"),
                                     QStringLiteral("first 4294967294, last 1")}),
              QStringLiteral("Wrapped (first 9, last 2; first 4294967294, last 1)"));
    // The transfer and the storage thread may wait for one hold of the results file: the longest wait is told.
    EXPECT_EQ(transferErrorText(29, {3, 31, 30}), QStringLiteral("Held, waited 31 s"));
    // The largest 32-bit int must come through unchanged; adding the waits up, as code 24 does
    // with its counts, would overflow here.
    EXPECT_EQ(transferErrorText(29, {2147483647, 1}), QStringLiteral("Held, waited 2147483647 s"));
}

TEST_F(ContextErrorTextsTest, SectionsListTheirCodesInOrder)
{
    // Given out of order on purpose: 22, 3 and 1 must come out as 1, 3, 22. The codes 10, 15, 16
    // and 19 belong to no section and must leave no line.
    TransferErrorMap transfer = codes({22, 3, 1, 17, 18, 10, 15, 16, 19});
    // Present but without a value, so the system section expected below goes from the text of code
    // 3 straight to that of code 22.
    transfer[21] = {};
    transfer[24] = {2};
    transfer[25] = {29};
    transfer[28] = {QStringLiteral("first 5, last 1")};
    transfer[29] = {4};
    transfer[30] = {37};
    // The two maps number their errors independently: 3 is the low battery in the transfer map but
    // concerns curves in this one.
    const StorageErrorMap storage = codes(
        {26, 24, 22, 9, 3, 21, 1, 2, 4, 6, 7, 11, 12, 13, 14, 18, 19, 20, 28, 29, 30});

    // Within a section the transfer texts come first, ascending by code, and the storage texts
    // follow.
    EXPECT_EQ(
        systemErrorsText(transfer, storage),
        QStringList({t("DCT_MOT_CONNECTION_TIMEOUT"), t("DCT_MOT_LOW_BATTERY"), t("DCT_MOT_TLS_ERROR_CHECK_VERSION"),
                     t("DCT_MOT_CANT_TEST_SYSTEM_EXISTANCE"), t("DCT_MOT_CANT_UPDATE_SYSTEM")})
            .join(QLatin1Char('\n')));
    // A wait for the held results file is told beside the unit, above what failed.
    EXPECT_EQ(tighteningUnitErrorsText(transfer, storage),
              QStringLiteral("Held, waited 4 s\n") + t("DCT_MOT_CANT_STORE_TIGHTENING_UNIT"));
    // Transfer codes 17, 24, 25, 28 and 30 in that order, then the storage line. Code 29 is
    // missing here because its wait is told in the unit's section.
    EXPECT_EQ(resultErrorsText(transfer, storage),
              t("DCT_MOT_TIGHTENING_RESULTS_ALREADY_EXIST") + "\n2 held by another system\nRecords 29 unread\n"
                  + "Wrapped (first 5, last 1)\nResults 37 not looked up\n" + t("DCT_MOT_CANT_LOAD_RESULT"));
    EXPECT_EQ(curveErrorsText(transfer, storage),
              t("DCT_MOT_CURVE_ALREADY_EXIST") + "\n" + t("DCT_MOT_CANT_STORE_CURVE"));

    // Code 21 without a value gives an empty line that keeps its newline.
    EXPECT_EQ(systemErrorsText(codes({21}), {}), QString());
    // No matching code: empty sections, no column marked.
    const TransferErrorMap silent = codes({10, 15, 16, 19});
    // Code 29 has a line in the unit's section but must mark no column, since a wait is not a
    // failure.
    TransferErrorMap waited = silent;
    waited[29] = {2};
    EXPECT_FALSE(hasSystemErrors(waited, {}) || hasTighteningUnitStorageErrors(waited, {})
                 || hasConnectionFailure(waited, {}) || hasResultErrors(waited, {}) || hasCurveErrors(waited, {}));
    // Having a text does not put a code in a section: storage code 1 has one, as EachCodeHasItsKey
    // shows, yet no section lists it.
    const StorageErrorMap quiet = codes({1, 2, 4, 6, 7, 11, 12, 13, 14, 18, 19, 20, 28, 29, 30});
    EXPECT_TRUE(systemErrorsText(silent, quiet).isEmpty());
    EXPECT_TRUE(tighteningUnitErrorsText(silent, quiet).isEmpty());
    EXPECT_TRUE(resultErrorsText(silent, quiet).isEmpty());
    EXPECT_TRUE(curveErrorsText(silent, quiet).isEmpty());
    EXPECT_FALSE(hasSystemErrors(silent, quiet) || hasTighteningUnitStorageErrors(silent, quiet)
                 || hasConnectionFailure(silent, quiet) || hasResultErrors(silent, quiet)
                 || hasCurveErrors(silent, quiet));
}

// The column sets are not the codes of the text sections. Transfer code 3 has a line in the system
// section, for example, but marks the connection column and not the system one.
TEST_F(ContextErrorTextsTest, ColumnTestsTakeTheirOwnSets)
{
    using Test = bool (*)(const TransferErrorMap&, const StorageErrorMap&);
    struct Case {
        const char* name;
        Test test;
        // An empty list states that the column ignores that map altogether, as the unit storage
        // column does with transfer errors.
        QList<int> transferCodes;
        QList<int> storageCodes;
    };
    // The sets may overlap: transfer codes 1, 2 and 27 mark both system and connection, and
    // storage code 22 marks both system and unit storage.
    const Case cases[] = {
        {"system", hasSystemErrors, {1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 27}, {22, 24, 25, 26}},
        {"unit storage", hasTighteningUnitStorageErrors, {}, {22, 23, 27}},
        {"connection", hasConnectionFailure, {1, 2, 3, 20, 21, 23, 27}, {}},
        {"results", hasResultErrors, {17, 24, 25, 28, 30, 31}, {5, 9, 10, 17}},
        {"curves", hasCurveErrors, {18}, {3, 8, 15, 16, 21}},
    };
    for (const Case& c : cases) {
        // Runs one past each end of the codes that have a text, so a code wrongly added to a set
        // fails as well as one left out.
        for (int code = 0; code <= 32; ++code) {
            // One code at a time with the other map empty, so a number used in both sets, such as
            // 17 for the results, is proved for each map separately.
            EXPECT_EQ(c.test(codes({code}), {}), c.transferCodes.contains(code)) << c.name << " transfer " << code;
            EXPECT_EQ(c.test({}, codes({code})), c.storageCodes.contains(code)) << c.name << " storage " << code;
        }
    }
}

TEST_F(ContextErrorTextsTest, ConnectionSummary)
{
    // Both are connection failures, but only the timeout is told; the version value 0.3 must not
    // show up.
    TransferErrorMap versionAndTimeout = codes({1});
    versionAndTimeout[21] = {QStringLiteral("0.3")};
    TransferErrorMap refusedAfterTls = codes({2});
    // Four values become two in the summary: the repeat and the empty text are dropped and the
    // rest joined with "; " after a colon.
    refusedAfterTls[22] = {QStringLiteral("The issuer certificate could not be found"),
                           QStringLiteral("The issuer certificate could not be found"), QString(),
                           QStringLiteral("retrying in standard mode")};
    struct Case {
        TransferErrorMap errors;
        QString text;
    };
    // One failure text at most is told, followed by the TLS text of code 22 after " / ". The
    // choice does not follow the numbers: 20 wins over 3, while 3 wins over 23 and 1 over 21.
    const Case cases[] = {
        {codes({3, 22}), t("DCT_MOT_LOW_BATTERY") + " / " + t("DCT_MOT_TLS_ERROR_CHECK_VERSION")},
        // The TLS text alone stands alone.
        {codes({22}), t("DCT_MOT_TLS_ERROR_CHECK_VERSION")},
        {codes({27, 22}), "No TLS () / " + t("DCT_MOT_TLS_ERROR_CHECK_VERSION")},
        // Not a connection failure: the read over plain text, and the codes of a read that ended once connected.
        {codes({26}), QString()},
        {codes({6, 4}), QString()},
        {versionAndTimeout, t("DCT_MOT_CONNECTION_TIMEOUT")},
        {codes({3, 20}), QStringLiteral("Stored as %1")},
        {codes({4, 5, 17}), QString()},
        {codes({23, 24}), t("DCT_MOT_SKIPPED_BY_USER")},
        {codes({3, 23}), t("DCT_MOT_LOW_BATTERY")},
        {refusedAfterTls, t("DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER") + " / "
                              + t("DCT_MOT_TLS_ERROR_CHECK_VERSION")
                              + ": The issuer certificate could not be found; retrying in standard mode"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(connectionSummaryText(c.errors), c.text);
    // What ended a read once connected: the first of its order; the plain text's warning apart.
    EXPECT_EQ(readEndText(codes({4, 6, 17})), t("DCT_MOT_KELVO3_CONTROLLER_CONNECTION_CLOSED"));
    // Codes 1 and 22 belong to the connection summary and 26 to plainFallbackText(), so none of
    // them counts as the end of a read.
    EXPECT_EQ(readEndText(codes({1, 22, 26})), QString());
    // The fallback warning is found whatever else ended the read, here the closed connection of
    // code 6.
    EXPECT_EQ(plainFallbackText(codes({26, 6})), t("DCT_MOT_READ_OVER_PLAIN_TEXT_PERCENT1"));
    EXPECT_EQ(plainFallbackText(codes({22})), QString());
}

} // namespace
