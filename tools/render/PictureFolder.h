#pragma once

#include <string>

namespace htmlbtns {

class TPictureContainer;

// Adds one item per image file of folder, in name order, named by the file name
// without its extension, upper-cased. Files that do not load are left out.
void FillFromFolder(TPictureContainer& container, const std::string& folder);

} // namespace htmlbtns
