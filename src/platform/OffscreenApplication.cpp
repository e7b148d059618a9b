#include "OffscreenApplication.h"

#include <QGuiApplication>

#include <cstdlib>

namespace htmlbtns {

OffscreenApplication::OffscreenApplication(std::string programName)
    : programName_(std::move(programName))
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    argv_[0] = programName_.data();
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

OffscreenApplication::~OffscreenApplication() = default;

} // namespace htmlbtns
