// IOTranslatorPC: the display texts of a controller's logical input and output events and of their group titles, in the user's language,
// translated in the context "IOTranslatorPC". A code without a row of its table gives the table's fallback text with the
// code filled in; a group title that the table lacks comes back unchanged. The lookups keep nothing and are safe
// from any thread that may call QCoreApplication::translate.
#pragma once

#include <QObject>
#include <QString>

class IOTranslatorPC : public QObject {
    Q_OBJECT

public:
    IOTranslatorPC();
    ~IOTranslatorPC() override = default;

    // The text of an input event, by its code in the IO model (1 to 271, no row for 106).
    static QString translateInput(int code);
    // The text of an output event, by its code in the IO model (1 to 388).
    static QString translateOutput(int code);
    // The text of a group title of the table, compared exactly (case counting, nothing trimmed), or the title
    // itself when the table lacks it.
    static QString translateGroup(const QString& title);
};
