#pragma once

#include <string>
#include <vector>

namespace htmlbtns {

class TCustomImageList;
class TPictureContainer;

// Adds one item per image file of folder, in name order, named by the file name
// without its extension, upper-cased. Files that do not load are left out.
void FillFromFolder(TPictureContainer& container, const std::string& folder);

// Adds the image files of folder to the list in name order, all at the size of
// the first that loads (which becomes the list's size). Returns a warning for
// each file left out: one that does not load, or one of another size.
std::vector<std::string> FillImageListFromFolder(TCustomImageList& images, const std::string& folder);

} // namespace htmlbtns
