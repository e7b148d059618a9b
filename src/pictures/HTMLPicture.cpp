#include "HTMLPicture.h"

#include "DownLoadThread.h"
#include "GifFrames.h"
#include "platform/PictureFiles.h"

#include "platform/ProgramResources.h"
#include "platform/components/Exceptions.h"
#include "platform/graphics/DecodedImage.h"
#include "platform/graphics/PictureMemory.h"
#include "platform/streaming/ClassBuilder.h"

#include <algorithm>
#include <new>

namespace htmlbtns {

const TClassInfo& THTMLPicture::StaticClass()
{
    // Stretch and Frame have no default, so both are always stored; Data holds
    // the file's bytes and is stored while the picture is not Empty.
    static const TClassInfo info =
        TClassBuilder<THTMLPicture, TGraphic>("THTMLPicture")
            .Bool("Stretch", &THTMLPicture::Stretch, &THTMLPicture::SetStretch)
            .Int("Frame", &THTMLPicture::Frame, &THTMLPicture::SetFrame)
            .Event("OnFrameChange", [](THTMLPicture& p) -> TNotifyEvent& { return p.OnFrameChange; })
            .Event("OnDownLoadError", [](THTMLPicture& p) -> TDownloadErrorEvent& { return p.OnDownLoadError; })
            .Event(
                "OnDownLoadComplete", [](THTMLPicture& p) -> TDownloadCompleteEvent& { return p.OnDownLoadComplete; })
            .Event("OnDownLoadCancel", [](THTMLPicture& p) -> TDownloadCancelEvent& { return p.OnDownLoadCancel; })
            .Event(
                "OnDownLoadProgress", [](THTMLPicture& p) -> TDownloadProgressEvent& { return p.OnDownLoadProgress; })
            .Binary(
                "Data",
                [](THTMLPicture& p, const TBytes& bytes) {
                    TMemoryStream stream(bytes);
                    p.ReadData(&stream);
                },
                [](THTMLPicture& p) { return p.ImageData(); }, [](THTMLPicture& p) { return !p.Empty(); })
            .Build();
    return info;
}

THTMLPicture::THTMLPicture() = default;
THTMLPicture::~THTMLPicture() = default;

int THTMLPicture::GetWidth() const { return decoded_ ? decoded_->Width() : 0; }
int THTMLPicture::GetHeight() const { return decoded_ ? decoded_->Height() : 0; }

int THTMLPicture::DisplayWidth() const
{
    if (!decoded_)
        return 0;
    return screenWidth_ != 0 ? screenWidth_ : Width();
}

int THTMLPicture::DisplayHeight() const
{
    if (!decoded_)
        return 0;
    return screenHeight_ != 0 ? screenHeight_ : Height();
}

int THTMLPicture::FrameCount()
{
    if (frameCount_ != -1)
        return frameCount_;
    if (!IsGIF(imageData_))
        return -1;
    frameCount_ = CountFrameMarkers(imageData_);
    return frameCount_;
}

void THTMLPicture::Replace(std::vector<std::uint8_t> bytes)
{
    stamp_.Renew();
    imageData_ = std::move(bytes);
    ForgetDecoded();
    frameCount_ = -1;
    empty_ = false;
}

void THTMLPicture::ForgetDecoded()
{
    decoded_.reset();
    decodedFrom_ = std::vector<std::uint8_t>();
    decodedFromKnown_ = false;
    decodedWhole_ = false;
    decodedFromFile_ = false;
}

// Decoding costs as much as the image is large, whatever the file's size:
// frames that show the same bytes share one decoding, and one failure. A file
// that is no animation shows all of itself in every frame, until it is replaced.
void THTMLPicture::DecodeData()
{
    const TDecodeRequest request{drawnWidth_, drawnHeight_, withinBudget_, mostBytes_};
    frameLeft_ = frameTop_ = frameWidth_ = frameHeight_ = screenWidth_ = screenHeight_ = 0;
    if (!IsGIF(imageData_) || FrameCount() <= 0) {
        if (!decodedWhole_) {
            ForgetDecoded();
            decoded_ = TDecodedImage::Decode(imageData_, request);
            decodedFromKnown_ = decodedWhole_ = true;
        }
    } else {
        std::vector<std::uint8_t> selected;
        screenWidth_ = ReadU16(imageData_, 6);
        screenHeight_ = ReadU16(imageData_, 8);
        try {
            TGifFrame f = SelectGifFrame(imageData_, frame_);
            frameLeft_ = f.Left;
            frameTop_ = f.Top;
            frameWidth_ = f.Width;
            frameHeight_ = f.Height;
            selected = std::move(f.Bytes);
        } catch (const std::bad_alloc&) {
            throw Exception(kAllocateError);
        }
        // The first frame selects the whole file, which is not kept twice.
        const bool wholeFile = selected == imageData_;
        const bool same = wholeFile ? decodedFromFile_ : !decodedFromFile_ && selected == decodedFrom_;
        if (!decodedFromKnown_ || decodedWhole_ || !same) {
            ForgetDecoded();
            decoded_ = TDecodedImage::Decode(selected, request);
            if (!wholeFile)
                decodedFrom_ = std::move(selected);
            decodedFromFile_ = wholeFile;
            decodedFromKnown_ = true;
        }
    }
    if (!decoded_)
        throw Exception(kInvalidFormatError);
    if (decoded_->Refused()) {
        // Its place is all it shows: the bytes would only be decoded again.
        imageData_ = std::vector<std::uint8_t>();
        decodedFrom_ = std::vector<std::uint8_t>();
        frameCount_ = -1;
    }
}

void THTMLPicture::DecodeWithinBudget(int drawnWidth, int drawnHeight, std::size_t mostBytes)
{
    withinBudget_ = true;
    mostBytes_ = mostBytes;
    drawnWidth_ = drawnWidth;
    drawnHeight_ = drawnHeight;
}

bool THTMLPicture::Refused() const { return decoded_ && decoded_->Refused(); }

std::size_t THTMLPicture::HeldBytes() const { return decoded_ ? decoded_->HeldBytes() : 0; }

void THTMLPicture::DecodeForDrawing(int width, int height, std::size_t mostBytes)
{
    if (!decoded_ || imageData_.empty() || decoded_->Covers(width, height))
        return;
    width = std::max(width, drawnWidth_);
    height = std::max(height, drawnHeight_);
    const std::size_t needed = decoded_->BytesFor(width, height);
    if (withinBudget_ && (needed > TPictureMemory::Room() + decoded_->HeldBytes() || needed > mostBytes))
        return;
    mostBytes_ = mostBytes;
    drawnWidth_ = width;
    drawnHeight_ = height;
    // Its size stays: a caption's layout does not change.
    ForgetDecoded();
    try {
        DecodeData();
    } catch (...) {
        stamp_.Renew(); // bytes that decoded once and no more
        throw;
    }
}

namespace {

// What a caption's layout reads of a picture (ImageTags.cpp).
struct LaidOutAs {
    bool Shown;
    int Width;
    int Height;
    friend bool operator==(const LaidOutAs&, const LaidOutAs&) = default;
};

LaidOutAs LayoutOf(const THTMLPicture& p)
{
    return {!p.Empty() && p.Width() >= 1 && p.Height() >= 1, p.DisplayWidth(), p.DisplayHeight()};
}

} // namespace

// Frames of one animation mostly lay out alike: only a frame that changes
// layout takes a new stamp, so that an animated caption keeps its layout.
void THTMLPicture::SetFrame(int value)
{
    frame_ = value;
    if (imageData_.empty())
        return;
    const LaidOutAs before = LayoutOf(*this);
    try {
        DecodeData();
    } catch (...) {
        stamp_.Renew();
        throw;
    }
    if (LayoutOf(*this) != before)
        stamp_.Renew();
    OnFrameChange(this);
}

void THTMLPicture::Draw(TCanvas& canvas, const TRect& r)
{
    if (empty_ || !decoded_)
        return;
    // fills r whatever Stretch says
    decoded_->Draw(canvas, r, decodedWhole_ || decodedFromFile_ ? imageData_ : decodedFrom_);
}

void THTMLPicture::LoadFromFile(const std::string& fileName)
{
    try {
        auto bytes = ReadPictureFile(fileName);
        if (!bytes)
            throw Exception(kLoadError);
        Replace(std::move(*bytes));
        DecodeData();
        Changed();
    } catch (...) {
        empty_ = true;
        stamp_.Renew();
    }
}

void THTMLPicture::LoadFromStream(TStream* stream)
{
    if (!stream)
        return;
    Replace(stream->ReadAllFromStart());
    DecodeData();
    Changed();
}

void THTMLPicture::ReadData(TStream* stream)
{
    if (!stream)
        return;
    Replace(stream->ReadAllFromStart());
    DecodeData();
}

void THTMLPicture::SaveToStream(TStream* stream)
{
    if (stream)
        stream->WriteBytes(imageData_);
}

void THTMLPicture::WriteData(TStream* stream) { SaveToStream(stream); }

void THTMLPicture::LoadFromResource(const std::string& resourceName)
{
    if (auto bytes = ReadProgramResource(resourceName)) {
        TMemoryStream stream(std::move(*bytes));
        LoadFromStream(&stream);
    }
}

void THTMLPicture::Assign(const TPersistent* Source)
{
    stamp_.Renew();
    empty_ = true;
    ForgetDecoded();
    frameCount_ = -1;
    // The frame goes back to the first, as the event tells; the bytes it would
    // show are being replaced, so they are not decoded (bytes that do not
    // decode would otherwise raise here and stop the assignment).
    frame_ = 1;
    if (!imageData_.empty())
        OnFrameChange(this);
    if (!Source) {
        imageData_.clear();
        // No picture has no frame and no screen.
        frameLeft_ = frameTop_ = frameWidth_ = frameHeight_ = screenWidth_ = screenHeight_ = 0;
        return;
    }
    if (const auto* other = dynamic_cast<const THTMLPicture*>(Source)) {
        Replace(other->imageData_);
        DecodeData();
        Changed();
    }
}

void THTMLPicture::LoadFromSource(const std::string& source)
{
    const std::string s = UpperCaseAscii(source);
    if (s.starts_with("RES://")) {
        source_ = s;
        if (const std::string name = s.substr(6); !name.empty())
            LoadFromResource(name);
    } else if (s.starts_with("FILE://")) {
        source_ = s;
        if (const std::string path = s.substr(7); !path.empty()) {
            if (const auto found = FindPathIgnoringCase(path))
                LoadFromFile(*found);
            else {
                empty_ = true; // as LoadFromFile leaves a file it cannot read
                stamp_.Renew();
            }
        }
    } else if (!asyncDownload_) {
        downloadURL_ = s;
        source_ = s;
    } else if (!downloadStarted_) {
        downloadURL_ = s;
        downloadStarted_ = true;
        new TDownLoadThread(this);
    }
}

} // namespace htmlbtns
