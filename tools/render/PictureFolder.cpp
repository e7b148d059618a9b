#include "PictureFolder.h"

#include "pictures/PictureContainer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace htmlbtns {

void FillFromFolder(TPictureContainer& container, const std::string& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        THTMLPicture picture;
        picture.LoadFromFile(file.string());
        if (picture.Empty())
            continue;
        std::string name = file.stem().string();
        std::transform(name.begin(), name.end(), name.begin(),
            [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; });
        TPictureItem* item = container.Items().Add();
        item->SetName(name);
        item->SetPicture(&picture);
    }
}

} // namespace htmlbtns
