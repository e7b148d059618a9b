#pragma once

#include "CommandLine.h"

#include <string>

namespace htmlbtns {

struct MarkupInput {
    std::string Bytes;
    // One line saying why the markup could not be read; empty on success.
    std::string Error;
};

// The markup's bytes from where the options say: the argument, a file or
// standard input. Bytes are taken as they are, with no newline removed.
MarkupInput ReadMarkup(const RenderOptions& options);

} // namespace htmlbtns
