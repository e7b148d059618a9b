#pragma once

#include <htmlbtns/pictures_export.h>

#include "platform/ChangeStamp.h"
#include "platform/components/Events.h"
#include "platform/graphics/Graphic.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace htmlbtns {

class TDecodedImage;

using TDownloadErrorEvent = TEvent<TObject*, const std::string&>;
using TDownloadCompleteEvent = TEvent<TObject*>;
using TDownloadCancelEvent = TEvent<TObject*, bool&>;
using TDownloadProgressEvent = TEvent<TObject*, int, int>;

// The picture of the caption markup: the bytes of an image file, kept exactly as
// loaded, and the image decoded from them. For a GIF it shows one frame (Frame,
// 1-based) by removing the earlier frames' bytes before decoding, and reports
// the animation's logical screen size and the frame's offset in it.
//
// Decoding failures raise Exception with one of the messages below;
// LoadFromFile never raises.
class HTMLBTNS_PICTURES_EXPORT THTMLPicture : public TGraphic {
public:
    static constexpr const char* kAllocateError = "Could not allocate memory for image";
    static constexpr const char* kCreateStreamError = "Could not create image stream";
    static constexpr const char* kEmptyStreamError = "Empty image stream created";
    static constexpr const char* kInvalidFormatError = "Could not load image. Invalid format";
    static constexpr const char* kLoadError = "Could not load image";

    THTMLPicture();
    ~THTMLPicture() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // Copies the bytes of another THTMLPicture (not Stretch, Frame or the source
    // fields) and decodes them; null empties the picture; any other graphic
    // leaves it Empty.
    void Assign(const TPersistent* Source) override;
    void Draw(TCanvas& canvas, const TRect& r) override;
    void LoadFromFile(const std::string& fileName) override;
    // The stream's whole content from its first byte, whatever its position.
    void LoadFromStream(TStream* stream) override;
    void SaveToStream(TStream* stream) override;
    void ReadData(TStream* stream) override; // LoadFromStream without OnChange
    void WriteData(TStream* stream) override;
    // The program's raw-data resource of that name; a missing one loads nothing.
    void LoadFromResource(const std::string& resourceName);
    // "RES://NAME", "FILE://PATH" or an address that is recorded, not fetched.
    void LoadFromSource(const std::string& source);

    const std::vector<std::uint8_t>& ImageData() const { return imageData_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) { stretch_ = value; }
    int Frame() const { return frame_; }
    // Decodes again (when bytes are held) and raises OnFrameChange.
    void SetFrame(int value);
    // GIF frames counted by their markers, -1 when the bytes are no GIF.
    int FrameCount();
    std::uint16_t FrameLeft() const { return frameLeft_; }
    std::uint16_t FrameTop() const { return frameTop_; }
    std::uint16_t FrameWidth() const { return frameWidth_; }
    std::uint16_t FrameHeight() const { return frameHeight_; }
    std::uint16_t ScreenWidth() const { return screenWidth_; }
    std::uint16_t ScreenHeight() const { return screenHeight_; }
    // The size the markup engine gives the picture: the GIF screen, else the image.
    int DisplayWidth() const;
    int DisplayHeight() const;
    // Taken anew whenever what a caption lays out with changes: the bytes, or
    // a frame that shows at another size or not at all.
    std::uint64_t ChangeStamp() const { return stamp_.Value(); }

    // Set by a picture cache before it loads the picture: decoding counts in
    // the program's picture budget (TPictureMemory) and is refused past it or
    // past mostBytes, and a picture drawn at drawnWidth x drawnHeight device
    // pixels (both positive) smaller than its own size is decoded smaller.
    void DecodeWithinBudget(int drawnWidth, int drawnHeight, std::size_t mostBytes = SIZE_MAX);
    // Refused past the budget: the picture keeps its size (Width, Height and
    // the display size) and no bytes, and draws nothing.
    bool Refused() const;
    // Decodes again, from the bytes held, when drawing at width x height device
    // pixels needs more pixels than the decoding holds and the budget (and
    // mostBytes) has room for them; else it stays, drawn enlarged.
    void DecodeForDrawing(int width, int height, std::size_t mostBytes = SIZE_MAX);
    // What the decoding holds in the picture budget.
    std::size_t HeldBytes() const;

    const std::string& Source() const { return source_; }
    const std::string& DownloadURL() const { return downloadURL_; }
    bool AsyncDownload() const { return asyncDownload_; }
    void SetAsyncDownload(bool value) { asyncDownload_ = value; }
    bool DownloadStarted() const { return downloadStarted_; }

    TNotifyEvent OnFrameChange;
    // Published for stored descriptions; nothing raises them.
    TDownloadErrorEvent OnDownLoadError;
    TDownloadCompleteEvent OnDownLoadComplete;
    TDownloadCancelEvent OnDownLoadCancel;
    TDownloadProgressEvent OnDownLoadProgress;

protected:
    bool GetEmpty() const override { return empty_; }
    int GetWidth() const override;
    int GetHeight() const override;
    void DoSetWidth(int) override { } // the size comes from the image only
    void DoSetHeight(int) override { }

private:
    void Replace(std::vector<std::uint8_t> bytes);
    void DecodeData();
    void ForgetDecoded();

    std::vector<std::uint8_t> imageData_;
    bool empty_ = true;
    bool stretch_ = false;
    std::shared_ptr<const TDecodedImage> decoded_;
    // What the last decoding was given, while decoded_ is its result (null when
    // it failed): the whole file, or a GIF frame's bytes. A frame that selects
    // the same is not decoded again.
    std::vector<std::uint8_t> decodedFrom_;
    bool decodedFromKnown_ = false;
    bool decodedWhole_ = false;
    bool decodedFromFile_ = false; // a GIF frame that selected the whole file, not copied to decodedFrom_
    std::string downloadURL_;
    std::string source_;
    bool asyncDownload_ = true;
    bool downloadStarted_ = false;
    int frame_ = 1;
    int frameCount_ = -1; // -1: not counted for the bytes held
    bool withinBudget_ = false;
    std::size_t mostBytes_ = SIZE_MAX;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    std::uint16_t frameLeft_ = 0;
    std::uint16_t frameTop_ = 0;
    std::uint16_t frameWidth_ = 0;
    std::uint16_t frameHeight_ = 0;
    std::uint16_t screenWidth_ = 0;
    std::uint16_t screenHeight_ = 0;
    TChangeStamp stamp_;
};

} // namespace htmlbtns
