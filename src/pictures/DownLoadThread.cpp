#include "DownLoadThread.h"

namespace htmlbtns {

TDownLoadThread::TDownLoadThread(THTMLPicture* picture) : targetPicture_(picture)
{
    SetFreeOnTerminate(true);
    Start(); // last: the thread is fully set up before its body can run
}

} // namespace htmlbtns
