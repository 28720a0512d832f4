// ControllerRetrieveParameterData: what is still to be read for the current tightening unit beyond its results,
// filled by the tightening-result retriever and read by the PSet and curve retrievers.
// Not thread-safe: owned by the transfer and used on its thread only.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

struct ControllerRetrieveParameterData {
    // Key: the GUID text of a PSet that a read result used; value: that PSet's number.
    QMap<QString, int> psetsToRead;
    // Per spindle number, the GUID texts of the curves of the read results.
    QMap<int, QStringList> curvesToRead;
};
