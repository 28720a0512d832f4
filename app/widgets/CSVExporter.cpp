/*
 * Keeps one exporter behind a static pointer, made on first request; deletion resets the pointer
 * so that the next request can make another.
 */
#include "widgets/CSVExporter.h"

CSVExporter* CSVExporter::itsInstance = nullptr;

CSVExporter* CSVExporter::getInstance()
{
    if (itsInstance == nullptr)
        itsInstance = new CSVExporter();
    return itsInstance;
}

CSVExporter* CSVExporter::getExistingInstance()
{
    return itsInstance;
}

void CSVExporter::deleteInstance()
{
    delete itsInstance;
    itsInstance = nullptr;
}

#include "moc_CSVExporter.cpp"
