// The docking-station connections of a discovery asked to end all at once, before the discovery takes them down
// one after the other: each connection needs the link's disconnect delay to close its tool's session, and asked
// together their delays run side by side instead of adding up. Each connection ends as stopConnection ends it
// (its event loop quits, then its thread is waited for, here by the discovery).
// Thread rule: the discovery's thread.
#pragma once

#include "berth/CBerthConnection.h"
#include "berth/berthDiscovery.h"

#include <QStringList>

inline void quitBerthConnections(berthDiscovery& discovery, const QStringList& ports)
{
    for (const QString& port : ports)
        if (CBerthConnection* connection = discovery.getBerthConnection(port))
            connection->quit();
}
