// ModelsMakerThread: prepares the paged result model of a result panel for a new selection, view profile or
// column filters without blocking the GUI, and relays the panel's paging requests to that model. The thread owns
// its ProfileResultTreeModel (made without parent, kept across builds, replaced by resetModel).
// A build: on the GUI thread, start() stops the model's row thread, clears the model, (for a new selection)
// installs the filters and the profile, and has the model's filter factory write the row and count statements
// (as text: no database call on the GUI thread); the thread then checks the row and count statements on a
// connection of its own (taken from Datas, given back
// when the thread ends), and hands both back by a queued signal that carries the request's token. On the GUI
// thread again, a reply whose token is not the latest request's is dropped; the latest one goes to the row
// thread and the model to the panel (sendCustomModels). The row thread reads the first page first and counts
// the view after it, on its own connection (the count of a query replaced since is dropped, and a new query
// gives up a count in hand): the first page never waits for the count of a large view. Only the GUI thread touches the model and its
// factory.
// A check that waits for another connection's lock (another program holding the file) tells so by sg_fileHeld once
// it has waited HeldLockWatch::kTellHeldAfterMs, and again when the wait ends, for the latest request only: the wait
// of a replaced request ends at its next look at the lock, and nothing is run for the watch while no lock is met.
// Set-up, slots, resetModel and the destructor: GUI thread. run(): the thread itself; what the two share is
// guarded by std::mutex or atomic.
#pragma once

#include "database/HeldLockWatch.h"
#include "database/HeldWaitGate.h"
#include "filters/FilterConfiguration.h"
#include "resultmodels/ViewMode.h"
#include "settings/CustomViewProfile.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class ProfileResultTreeModel;

class ModelsMakerThread : public QThread {
    Q_OBJECT

public:
    // What one build hands back to the GUI thread.
    struct BuildReply {
        quint64 token = 0;
        bool isUpdate = false;
        bool hasRowQuery = false; // a row statement was written (else the row thread gets no query)
        QString rowStatement;
        QVariantMap rowBindings;
        int recordCount = 0;
        // The count is left to the row thread, which runs countStatement after the first page (recordCount
        // is not known yet).
        bool countLater = false;
        QString countStatement;
        QVariantMap countBindings;
    };

    explicit ModelsMakerThread(QObject* parent = nullptr);
    ~ModelsMakerThread() override;

    void setProfile(const sCustomViewProfile& profile);
    void setSelection(const int& kind, const QList<QVariant>& values);
    void setFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& filters);
    // Starts a build for the view mode; isUpdate: the same selection as the build before, whose row query is
    // run again. A build still running is abandoned: the latest request wins.
    void start(enum_ViewMode mode, const bool& isUpdate);

    // A new model in place of the current one (the results database changed); the page size stays.
    void resetModel();
    void clearCurrentModel();
    // A build runs or the model's row thread loads.
    bool isLoading() const;
    ProfileResultTreeModel* model() const { return m_customModel; }
    // The token of the latest build request; 0 before the first and after a stop.
    quint64 currentToken() const { return m_latestToken.load(); }
    // Called on the thread before each query step of a build ("row" before the row statement, "count" before
    // the count statement is checked); tests hold a build there. Set while no build runs.
    using StepHook = std::function<void(const char* step, quint64 token)>;
    void setStepHook(StepHook hook) { m_stepHook = std::move(hook); }

public slots:
    // Abandons the build in progress (its reply is dropped), waits for the thread, then stops the row thread.
    void stopLoading();
    void updatesortProfile(QString sAttrib, bool bOrder);

signals:
    void sendCustomModels(ProfileResultTreeModel* model, bool isUpdate);
    bool sg_displayLoadingScreen(bool bDisplayLoadingScreen);
    void setQueryEnded();
    void sg_pageSizeChange(int);
    void sg_nextPage();
    void sg_prevPage();
    void sg_rewind();
    void sg_forward();
    void sg_loadAll();
    void sg_loadPage(int);
    void sg_allIsLoaded();
    // The model's page move landed on page iPage.
    void sg_currentPage(int iPage);
    void sg_stopLoading();
    // From the thread to the GUI thread (queued): the reply of the build of a request.
    void sg_buildDone(ModelsMakerThread::BuildReply reply);
    // The build of the latest request waits for another program to let go of the file (held), or that wait ended.
    // Each true is followed by a false.
    void sg_fileHeld(bool held);
    // From the thread to the GUI thread (queued): the build of the request of token waits for another
    // connection's lock, or that wait ended.
    void sg_buildHeld(bool held, quint64 token);

protected:
    void run() override;

private slots:
    void onBuildDone(ModelsMakerThread::BuildReply reply);
    void onBuildHeld(bool held, quint64 token);
    // The results database changed: a build in progress is made again on the new file.
    void onDataBaseChange();

private:
    // What the thread needs to build: filled on the GUI thread by start().
    struct BuildRequest;

    void connectModel();
    // The GUI-thread steps of a build before the queries; false when the build cannot go on.
    bool prepareBuild(BuildRequest& request);
    // The thread's part: the queries on its own connection.
    void makeProfileViewModel(const BuildRequest& request);
    bool isCancelled(quint64 token) const;

    ProfileResultTreeModel* m_customModel = nullptr;
    enum_ViewMode m_eViewMode = VIEW_MODE_ASSEMBLY_PROCESS;
    int m_iSelectionKind = -1;
    QList<QVariant> m_selection;
    sCustomViewProfile m_profile;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> m_filters;
    // Held by run() for a whole build.
    std::mutex m_mutex;
    std::atomic<bool> m_bRunning{false};
    bool m_isUpdate = false;

    // The pending request, handed from start() to run().
    std::mutex m_requestMutex;
    std::unique_ptr<BuildRequest> m_pendingRequest;
    bool m_bThreadActive = false; // run() has not yet seen the pending list empty
    std::atomic<quint64> m_latestToken{0};
    quint64 m_nextToken = 0; // GUI thread only
    bool m_bBuildInFlight = false; // GUI thread only: a request waits for its reply
    StepHook m_stepHook;
    // How the thread's connection waits for another connection's lock, each look watched (thread only); outlives
    // the connection, which Datas closes when the thread ends.
    HeldLockWatch m_heldWatch;
    HeldWaitGate m_heldWait; // GUI thread only: the request whose wait sg_fileHeld told
};

Q_DECLARE_METATYPE(ModelsMakerThread::BuildReply)
