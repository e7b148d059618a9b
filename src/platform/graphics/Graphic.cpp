/*
 * Registers TGraphic's class info for streaming, and saves a graphic to a file by first writing it
 * into a memory stream, then copying those bytes out in one write.
 */
#include "Graphic.h"

#include "platform/streaming/ClassBuilder.h"

#include <fstream>

namespace htmlbtns {

const TClassInfo& TGraphic::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TGraphic, TPersistent>("TGraphic").Build();
    return info;
}

bool TGraphic::SaveToFile(const std::string& fileName)
{
    TMemoryStream stream;
    SaveToStream(&stream);
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(stream.Bytes().data()), static_cast<std::streamsize>(stream.Size()));
    // False when the file could not be opened or the write failed.
    return static_cast<bool>(file);
}

} // namespace htmlbtns
