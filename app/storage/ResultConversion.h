// ResultConversion: the thread that loads the results of a package answer from their markup texts and makes their
// binary forms while its owner waits for the controller's next answer. One package at a time: the owner hands the
// texts over once the request for the next package is written and takes the converted results, in the order of
// the texts, before it acts on that answer. Each result comes back as plain values (its binary form, its id and
// the GUIDs it refers to), so that no model object crosses between the threads.
// Thread rule: used by one thread (its owner's); the thread touches only the package handed over (guarded by a
// mutex); the destructor waits for the package being converted and drops it.
#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class Result;

class ResultConversion {
public:
    // One result text converted.
    struct Converted {
        // The text gave a result.
        bool bLoaded = false;
        // The result's binary form; empty when it cannot be serialised.
        QByteArray baBinary;
        quint32 uiId = 0;
        // The curves it refers to: spindle and curve GUID text, in the result's order.
        QVector<QPair<int, QString>> curves;
        // The PSet it refers to (a tightening result's), with the PSet's cycle number.
        bool bPset = false;
        QString sPsetGuid;
        int iPsetCycle = 0;
    };

    ResultConversion();
    ~ResultConversion();
    ResultConversion(const ResultConversion&) = delete;
    ResultConversion& operator=(const ResultConversion&) = delete;

    // Hands the texts of a package over, once the package handed over before is taken. Starts the thread at the
    // first package.
    void convert(const QStringList& parts);
    // Waits for the package handed over and gives its results in the order of its texts; false when none is.
    bool take(std::vector<Converted>& converted);

    // One text converted, as the thread converts it.
    static Converted convertOne(const QString& part);
    // A loaded result converted: its binary form (empty when it cannot be serialised) and what it refers to.
    static Converted convertedOf(const Result& result);
    // The curves and the PSet a result refers to, into converted.
    static void referencesOf(const Result& result, Converted& converted);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // The package handed over and not taken yet, and whether it is converted; guarded by m_mutex.
    QStringList m_parts;
    std::vector<Converted> m_converted;
    bool m_bHanded = false;
    bool m_bDone = false;
    bool m_bClosing = false;
    std::unique_ptr<QThread> m_thread;
};
