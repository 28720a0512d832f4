// ITarnImageLoaderCallback: what the requester of a firmware load hears of it: progress percentages once the
// image is chosen, then success or failure; busy when the request came while another load was running.
// Called on the image loader's thread, never while the loader holds a lock of its own.
#pragma once

namespace TarnImageLoaderSpecificationPkg {

class ITarnImageLoaderCallback {
public:
    ITarnImageLoaderCallback() = default;
    ITarnImageLoaderCallback(const ITarnImageLoaderCallback&) = delete;
    ITarnImageLoaderCallback& operator=(const ITarnImageLoaderCallback&) = delete;
    virtual ~ITarnImageLoaderCallback() = default;

    virtual void loadTMAFileBusy() = 0;
    virtual void loadTMAFileFailure() = 0;
    virtual void loadTMAFileProgress(int percent) = 0;
    virtual void loadTMAFileSuccess() = 0;
};

} // namespace TarnImageLoaderSpecificationPkg
