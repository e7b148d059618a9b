#include "OffscreenApplication.h"

#include <QGuiApplication>

#include <cstdlib>

#include <unistd.h>

namespace htmlbtns {

OffscreenApplication::OffscreenApplication(std::string programName) : programName_(std::move(programName))
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Without a runtime directory Qt warns on every start; a private one is
    // all an off-screen program needs.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        char dir[] = "/tmp/htmlbtns-runtime-XXXXXX";
        if (mkdtemp(dir))
            runtimeDir_ = dir;
        if (!runtimeDir_.empty())
            setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
    }
    argv_[0] = programName_.data();
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

OffscreenApplication::~OffscreenApplication()
{
    application_.reset();
    if (!runtimeDir_.empty())
        rmdir(runtimeDir_.c_str());
}

} // namespace htmlbtns
