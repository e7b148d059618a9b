/*
 * Loads a folder's regular files into either a picture container or an image list.
 * FilesInNameOrder supplies the files sorted by path, and each fill function walks them in that
 * order. FillFromFolder skips files that load as empty pictures without any notice.
 * FillImageListFromFolder clears the list first and returns a warning for each file the list
 * rejects.
 */
#include "PictureFolder.h"

#include "pictures/PictureContainer.h"
#include "platform/AsciiCase.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace htmlbtns {

namespace {

// Listing errors are not reported: a folder that cannot be opened yields an empty list, and an
// error partway through keeps only the files found so far.
std::vector<fs::path> FilesInNameOrder(const std::string& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            files.push_back(it->path());
    // All paths share the same folder prefix, so sorting them orders them by file name.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

void FillFromFolder(TPictureContainer& container, const std::string& folder)
{
    for (const fs::path& file : FilesInNameOrder(folder)) {
        THTMLPicture picture;
        picture.LoadFromFile(file.string());
        if (picture.Empty())
            continue;
        const std::string name = UpperCaseAscii(file.stem().string());
        TPictureItem* item = container.Items().Add();
        item->SetName(name);
        item->SetPicture(&picture);
    }
}

std::vector<std::string> FillImageListFromFolder(TCustomImageList& images, const std::string& folder)
{
    images.Clear();
    std::vector<std::string> warnings;
    for (const fs::path& file : FilesInNameOrder(folder)) {
        if (images.AddFromFile(file.string()) >= 0)
            continue;
        // Once the list holds an image, the warning also gives the list's size, such as "does not
        // load as an image of 16x16".
        std::string why = images.Count() == 0
            ? "does not load"
            : "does not load as an image of " + std::to_string(images.Width()) + "x" + std::to_string(images.Height());
        warnings.push_back(file.filename().string() + ": " + why + ", left out of the image list");
    }
    return warnings;
}

} // namespace htmlbtns
