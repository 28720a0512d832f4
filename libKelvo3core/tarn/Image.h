// Image: one firmware image of a firmware file, from its S0 record to its S7 record: its identification, the
// records that the reader verified, and the position of a load in it (bank, next address, progress).
// Owned by its TMAFile; used by one thread at a time (the loader's).
#pragma once

#include "tarn/SRecord.h"
#include "tarn/TMAHeader.h"

#include <cstdint>
#include <vector>

namespace TarnImageLoaderImplementationPkg {

class Image {
public:
    Image() = default;

    // Sets next address, bank, last progress, processed records and the header, trailer and select flags to
    // zero for a new pass; keeps the number, the lines, the header, the records and the total records, which
    // the progress of that pass is counted against.
    void clear();
    // Sets the bank and marks a bank selection pending for the next data record.
    void setBank(uint32_t bank);
    // True when the data record at address needs the bank selected again: once after setBank, and whenever
    // the address is not the one after the last byte written. Clears the pending selection.
    bool needsSelect(uint32_t address);
    void advance(uint32_t length) { itsNextAddress += length; }

    uint32_t getNextAddress() const { return itsNextAddress; }
    void setNextAddress(uint32_t address) { itsNextAddress = address; }
    uint32_t getBank() const { return itsBank; }
    bool isHeaderSeen() const { return itsHeaderSeen; }
    void setHeaderSeen(bool seen) { itsHeaderSeen = seen; }
    int getNumber() const { return itsNumber; }
    void setNumber(int number) { itsNumber = number; }
    int getLastProgress() const { return itsLastProgress; }
    void setLastProgress(int progress) { itsLastProgress = progress; }
    int getTotalRecords() const { return itsTotalRecords; }
    void incrementTotalRecords() { ++itsTotalRecords; }
    int getProcessedRecords() const { return itsProcessedRecords; }
    void incrementProcessedRecords() { ++itsProcessedRecords; }
    // 1-based line numbers of the image's S0 and S7 records in the file (0 while not read).
    int getStartLine() const { return itsStartLine; }
    void setStartLine(int line) { itsStartLine = line; }
    int getEndLine() const { return itsEndLine; }
    void setEndLine(int line) { itsEndLine = line; }
    bool isSelectPending() const { return itsSelectPending; }
    bool isTrailerSeen() const { return itsTrailerSeen; }
    void setTrailerSeen(bool seen) { itsTrailerSeen = seen; }
    TMAHeader& getHeader() { return itsHeader; }
    const TMAHeader& getHeader() const { return itsHeader; }

    // The image's records in file order, from its S0 to its S7, each verified when it was read; the S5
    // records between them are included.
    const std::vector<SRecord>& getRecords() const { return itsRecords; }
    void addRecord(const SRecord& record) { itsRecords.push_back(record); }

private:
    uint32_t itsNextAddress = 0;
    uint32_t itsBank = 0;
    bool itsHeaderSeen = false;
    int itsNumber = 0;
    int itsLastProgress = 0;
    int itsTotalRecords = 0;
    int itsProcessedRecords = 0;
    int itsStartLine = 0;
    int itsEndLine = 0;
    bool itsSelectPending = false;
    bool itsTrailerSeen = false;
    TMAHeader itsHeader;
    std::vector<SRecord> itsRecords;
};

} // namespace TarnImageLoaderImplementationPkg
