// Pdf: opens the user manual, the PDF file of the user's language in the folder help/ beside the program
// (the English one when that is missing), with the desktop's PDF reader at a named destination. The opener
// and the message boxes can be replaced, so tests see what would be opened and told.
// Loop thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class UserAsker;

class Pdf : public QObject {
    Q_OBJECT

public:
    using Opener = std::function<bool(const QUrl&)>;

    // Opens the manual of the language code (the settings' language code; 1 English) at the named
    // destination (empty: the start); baseName "help" when empty. Failures are told in a critical box over parent's
    // window, which names the manual's file.
    static void openpdf(QWidget* parent, const QString& sDestination, int eLang, const QString& baseName);
    // The file suffix of a language code ("_fr" for 2; "_en" for codes without a manual of their own).
    static QString languageSuffix(int eLang);
    // The manual file that openpdf would open, English when the language's file is missing; the English
    // path when neither exists.
    static QString manualPath(int eLang, const QString& baseName);
    // The address handed to the reader: the file, and "nameddest=<destination>" as its fragment.
    static QUrl manualUrl(const QString& path, const QString& sDestination);

    // Replaces the opener and the asker (those of AppContext::userAsker() when empty or null).
    static void setOpener(Opener opener);
    static void setAsker(UserAsker* asker);
};
