#pragma once

#include "platform/Thread.h"

namespace htmlbtns {

class THTMLPicture;

// Started for a picture asked to load an address asynchronously. Nothing is
// fetched: the thread ends at once and frees itself, touching nothing of the
// picture.
class TDownLoadThread : public TThread {
public:
    explicit TDownLoadThread(THTMLPicture* picture);
    THTMLPicture* TargetPicture() const { return targetPicture_; }

protected:
    void Execute() override { }

private:
    THTMLPicture* const targetPicture_;
};

} // namespace htmlbtns
