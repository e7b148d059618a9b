#pragma once

#include <memory>
#include <string>

class QGuiApplication;

namespace htmlbtns {

// The application object that fonts and palettes need, for programs that open
// no window. Unless QT_QPA_PLATFORM names a platform, it runs on Qt's
// off-screen one, so it needs no display. One may exist at a time.
class OffscreenApplication {
public:
    explicit OffscreenApplication(std::string programName);
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    // Qt keeps references to these for the application's lifetime. Only the
    // program name is passed, so Qt never reads the program's own options.
    std::string programName_;
    std::string runtimeDir_; // made for this run when the environment has none
    int argc_ = 1;
    char* argv_[2] = {};
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace htmlbtns
