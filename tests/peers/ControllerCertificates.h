// ControllerCertificates: the certificates of a simulated controller and of the analyzer, made with the openssl
// command line in a folder of the caller: a CA, a server certificate signed by it (common name
// "kelvo-controller"), a client certificate signed by it whose key is encrypted with a pass phrase kept in a
// file only the user can read, and a second, foreign CA with a server certificate of its own for failed
// handshakes.
// Not thread-safe: made once by a test or the simulator's main.
#pragma once

#include <QString>

class ControllerCertificates {
public:
    static const char* const kPeerName;

    // Makes every file in folder; false (and the openssl output in error) when a command fails.
    bool make(const QString& folder, QString& error);
    // Makes the files once for every test process of a run, and for a run beside it in the same tree: a whole set
    // in folder whose certificates chain to their CAs for a day more is kept; else a set is made in a folder of its
    // own beside it and renamed whole into its place, so that a reader of folder meets a whole set or none. False
    // (and why in error) when folder holds no such set in the end.
    bool makeShared(const QString& folder, QString& error);
    // Takes the files that make left in folder (made once for many test processes); false (and the missing file
    // in error) when one is not there.
    bool use(const QString& folder, QString& error);

    QString caCertificate;
    QString serverCertificate;
    QString serverKey;
    QString clientCertificate;
    QString clientKey;
    QString clientKeyPassPhraseFile;
    QString foreignCaCertificate;
    QString foreignServerCertificate;
    QString foreignServerKey;

private:
    void name(const QString& folder);
    // Whether folder holds every file, its certificates valid a day from now, the client key read with its pass
    // phrase.
    bool valid(const QString& folder);
    bool run(const QString& folder, const QStringList& arguments, QString& error);
};
