/*
 * Keeps one off-screen application alive for the whole fuzz run, and on the first call installs a
 * handler that drops Qt's messages before that application is made.
 */
#include "FuzzApplication.h"

#include "platform/OffscreenApplication.h"

#include <QtGlobal>

namespace htmlbtns {

namespace {
void DiscardMessage(QtMsgType, const QMessageLogContext&, const QString&) { }
} // namespace

void EnsureFuzzApplication()
{
    static const bool ready = [] {
        qInstallMessageHandler(DiscardMessage);
        return true;
    }();
    static OffscreenApplication application("htmlbtns-fuzz");
    (void)ready;
}

} // namespace htmlbtns
