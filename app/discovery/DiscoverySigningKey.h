// DiscoverySigningKey: the key that signs the discovery requests, a setting of the user's own: 40 hexadecimal
// digits (20 bytes) under "Discovery/SigningKey" of $XDG_CONFIG_HOME/Kelvo/KelvoAnalyzer.ini. Nothing is built
// in: without a usable key no scan starts, and the error says why.
// Not thread-safe: read on the GUI thread.
#pragma once

#include <QByteArray>
#include <QString>

class DiscoverySigningKey {
public:
    static constexpr int kKeyBytes = 20;
    static const char* const kGroup;
    static const char* const kKey;

    // The key of the user's settings file.
    static DiscoverySigningKey load();
    static DiscoverySigningKey load(const QString& iniPath);
    // Writes the key as hexadecimal digits under the group (used to set a key up).
    static void save(const QString& iniPath, const QByteArray& key);

    bool isValid() const { return !itsKey.isEmpty(); }
    QByteArray key() const { return itsKey; }
    // Why there is no key (empty when there is one), in English for the log.
    QString error() const { return itsError; }

private:
    QByteArray itsKey;
    QString itsError;
};
