// htmlbtns-render: draws one caption to a PNG file and reports what DrawMarkup
// measured and found, for previews and for checks from outside the engine.

#include "CommandLine.h"
#include "MarkupInput.h"
#include "RenderMarkup.h"
#include "ResultJson.h"

#include "platform/Bitmap.h"
#include "platform/OffscreenApplication.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitImageNotWritten = 1;
constexpr int ExitUsage = 2;

int Fail(int exitCode, const std::string& message)
{
    std::fprintf(stderr, "htmlbtns-render: %s\n", message.c_str());
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace htmlbtns;

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (!commandLine.Error.empty())
        return Fail(ExitUsage, commandLine.Error);
    if (commandLine.HelpRequested) {
        std::fputs(UsageText().c_str(), stdout);
        return ExitSuccess;
    }
    const RenderOptions& options = commandLine.Options;
    const MarkupInput markup = ReadMarkup(options);
    if (!markup.Error.empty())
        return Fail(ExitUsage, markup.Error);

    // Usage errors are settled before Qt starts, so that their message is the
    // only thing on standard error.
    const OffscreenApplication application("htmlbtns-render");
    TBitmap bitmap(options.Width, options.Height, options.PixelRatio);
    const MarkupResult result = RenderMarkup(bitmap, markup.Bytes, options);
    const bool imageWritten = options.PngPath.empty() || bitmap.SaveToPngFile(options.PngPath);

    std::fputs((MarkupResultJson(result) + '\n').c_str(), stdout);
    if (!imageWritten)
        return Fail(ExitImageNotWritten, "cannot write PNG file " + QuotedForMessage(options.PngPath));
    return ExitSuccess;
}
