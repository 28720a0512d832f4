// FBTranslatorPC: the display texts of the fieldbus items a controller exchanges with a PLC and of their group titles, in the user's language,
// translated in the context "FBTranslatorPC". A code without a row of its table gives the table's fallback text with the
// code filled in; a group title that the table lacks comes back unchanged. The lookups keep nothing and are safe
// from any thread that may call QCoreApplication::translate.
#pragma once

#include <QObject>
#include <QString>

class FBTranslatorPC : public QObject {
    Q_OBJECT

public:
    FBTranslatorPC();
    ~FBTranslatorPC() override = default;

    // The text of a PLC input item, by its fieldbus item kind (2 to 196).
    static QString translateInput(int code);
    // The text of a PLC output item, by its fieldbus item kind (10002 to 10122).
    static QString translateOutput(int code);
    // The text of a group title of the table, compared exactly (case counting, nothing trimmed), or the title
    // itself when the table lacks it.
    static QString translateGroup(const QString& title);
};
