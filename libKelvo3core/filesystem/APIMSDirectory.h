// APIMSDirectory: the directory adapter on the system's directory calls. Listing reads the directory by
// its path and never changes the process's working directory; entries come in byte order of their names.
// Thread-safe: no state; only changeDirectory changes process-wide state.
#pragma once

#include "filesystem/APIOSDirectory.h"

class APIMSDirectory : public APIOSDirectory {
public:
    APIMSDirectory() = default;
    ~APIMSDirectory() override = default;

    bool changeDirectory(const OMString& text) override;
    // True when fullPath was made or already is a directory; name, separator and path take no part.
    bool makeDirectory(const OMString& fullPath, const OMString& name, char separator, const OMString& path) override;
    bool exists(const OMString& name, char separator, const OMString& path) override;
    // Reads the directory's entries and does nothing with them.
    void loadDir(Directory* directory) override;
    // Hands every entry (".", ".." and sub-directories included) to the directory's newItsFile, giving
    // each File made the entry's modification time; counts every entry.
    int32_t loadFiles(Directory* directory, int32_t flag) override;
    // As loadFiles for the entries whose extension (from the first "." of the name to its end) equals the
    // text exactly; counts the accepted entries.
    int32_t loadFilesWithExtension(Directory* directory, const OMString& extension, int32_t flag) override;
    int32_t loadFilesWithFilter(Directory* directory, const OMString& filter, int32_t flag) override;
    void loadDirByPath(const OMString& name, char separator, const OMString& path) override;

    // The directory named by name, separator and path: name + separator for an empty path, else path + name.
    static OMString target(const OMString& name, char separator, const OMString& path);

private:
    // Lists the directory; entries whose extension differs are skipped when filter is set.
    static int32_t listInto(Directory* directory, const OMString* extension);
};
