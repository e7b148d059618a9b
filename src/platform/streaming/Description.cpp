#include "Description.h"

#include "BinaryForm.h"
#include "ReadError.h"
#include "Reader.h"
#include "TextForm.h"
#include "Writer.h"

#include <QByteArray>
#include <QResource>

namespace htmlbtns {

TBytes WriteDescription(TComponent& root, TDescriptionForm form)
{
    const TObjectNode tree = DescribeComponent(root);
    if (form == dfBinary)
        return WriteBinaryForm(tree);
    const std::string text = WriteTextForm(tree);
    return TBytes(text.begin(), text.end());
}

TObjectNode ReadDescriptionTree(std::span<const std::uint8_t> bytes)
{
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (view.starts_with(kBinaryFormSignature))
        return ReadBinaryForm(bytes);
    return ReadTextForm(view);
}

void ReadDescription(TComponent& root, std::span<const std::uint8_t> bytes)
{
    const TObjectNode tree = ReadDescriptionTree(bytes);
    TReader(tree).ReadRootComponent(root);
}

void ReadDescription(TComponent& root, std::string_view text)
{
    ReadDescription(root, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ReadDescriptionResource(TComponent& root, const std::string& resourcePath)
{
    // Read from the resources alone: a path that is none is never opened as a
    // file, which might be a FIFO whose reader waits.
    const QResource resource(QString::fromStdString(resourcePath));
    if (!resource.isValid())
        throw EReadError("the description is not among the program's resources", {}, resourcePath);
    // A resource stored uncompressed is read where it lies in the program; a
    // compressed one is unpacked first.
    QByteArray data;
    std::span<const std::uint8_t> bytes;
    if (resource.data() && resource.compressionAlgorithm() == QResource::NoCompression) {
        bytes = std::span(resource.data(), static_cast<std::size_t>(resource.size()));
    } else {
        data = resource.uncompressedData();
        bytes =
            std::span(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size()));
    }
    try {
        ReadDescription(root, bytes);
    } catch (const EReadError& e) {
        throw e.In(resourcePath);
    }
}

} // namespace htmlbtns
