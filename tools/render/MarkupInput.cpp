/*
 * Gets the markup's bytes from the source the options choose. Argument text is returned as given;
 * standard input and files are read to their end. Any failure to open or read becomes a one-line
 * error that names the source and gives the system's error text.
 */
#include "MarkupInput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace htmlbtns {

namespace {

std::string CannotRead(std::string_view name, int error)
{
    return "cannot read " + std::string(name) + ": " + std::strerror(error);
}

MarkupInput ReadAllBytes(std::FILE* stream, std::string_view name)
{
    MarkupInput input;
    // Reading is done in chunks of this size; the loop appends each chunk until fread returns
    // zero, either at end of input or on an error.
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        input.Bytes.append(buffer, count);
    // A directory opens like a file and fails only when read.
    if (std::ferror(stream)) {
        // Any partial bytes are dropped, so a failed read returns only the error.
        input.Bytes.clear();
        input.Error = CannotRead(name, errno);
    }
    return input;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

MarkupInput ReadFile(const std::string& path)
{
    // Binary mode keeps the bytes unchanged, and the closer runs on every return path.
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {{}, CannotRead(QuotedForMessage(path), errno)};
    return ReadAllBytes(file.get(), QuotedForMessage(path));
}

} // namespace

MarkupInput ReadMarkup(const RenderOptions& options)
{
    switch (options.Source) {
    case MarkupSource::Argument: return {options.Markup, {}};
    case MarkupSource::StandardInput: return ReadAllBytes(stdin, "standard input");
    case MarkupSource::File: return ReadFile(options.MarkupPath);
    }
    // Only reached for a Source value outside the three enumerators; it returns no bytes and no
    // error.
    return {};
}

} // namespace htmlbtns
