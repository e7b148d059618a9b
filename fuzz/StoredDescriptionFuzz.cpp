// Reads any bytes as a stored description, in the text form and in the binary
// form, into a window that holds a sample component of every property kind, a
// check box, a picture container and a label. What reads without error is
// written in both forms, and each is read back into a fresh window: writing
// that one again must give the same bytes.

#include "controls/HTMLCheckBox.h"
#include "pictures/PictureContainer.h"
#include "platform/components/Collection.h"
#include "platform/components/Component.h"
#include "platform/components/Exceptions.h"
#include "platform/components/Strings.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/graphics/ImageList.h"
#include "platform/streaming/BinaryForm.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/Description.h"
#include "platform/streaming/FontClass.h"
#include "platform/streaming/ReadError.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace htmlbtns {
namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

enum class TFuzzKind { fkNone, fkSome, fkMany };
using enum TFuzzKind;
std::span<const char* const> EnumNames(TFuzzKind)
{
    static constexpr const char* names[] = {"fkNone", "fkSome", "fkMany"};
    return names;
}

enum class TFuzzOption { foFirst, foSecond, foThird };
using enum TFuzzOption;
std::span<const char* const> EnumNames(TFuzzOption)
{
    static constexpr const char* names[] = {"foFirst", "foSecond", "foThird"};
    return names;
}
using TFuzzOptions = TSet<TFuzzOption>;

class TFuzzItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    static const TClassInfo& StaticClass()
    {
        static const TClassInfo info = TClassBuilder<TFuzzItem, TCollectionItem>("TFuzzItem")
                                           .String("Caption", &TFuzzItem::Caption, &TFuzzItem::SetCaption, "")
                                           .Int("Value", &TFuzzItem::Value, &TFuzzItem::SetValue)
                                           .Color("Color", &TFuzzItem::Color, &TFuzzItem::SetColor, clNone)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClass(); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v) { caption_ = v; }
    int Value() const { return value_; }
    void SetValue(int v) { value_ = v; }
    TColor Color() const { return color_; }
    void SetColor(TColor v) { color_ = v; }

private:
    std::string caption_;
    int value_ = 0;
    TColor color_ = clNone;
};

// One stored property of every kind, and a picture changed in place.
class TFuzzSample : public TComponent {
public:
    explicit TFuzzSample(TComponent* owner) : TComponent(owner), items_(TFuzzItem::StaticClass()) { }

    static const TClassInfo& StaticClass()
    {
        static const TClassInfo info =
            TClassBuilder<TFuzzSample, TComponent>("TFuzzSample")
                .Int("Number", &TFuzzSample::Number, &TFuzzSample::SetNumber, 0)
                .Int("Always", &TFuzzSample::Always, &TFuzzSample::SetAlways)
                .Bool("Flag", &TFuzzSample::Flag, &TFuzzSample::SetFlag, false)
                .Enum("Kind", &TFuzzSample::Kind, &TFuzzSample::SetKind, fkNone)
                .Set("Options", &TFuzzSample::Options, &TFuzzSample::SetOptions, TFuzzOptions{})
                .Color("Color", &TFuzzSample::Color, &TFuzzSample::SetColor, clBtnFace)
                .String("Text", &TFuzzSample::Text, &TFuzzSample::SetText, "")
                .Binary("Data", &TFuzzSample::SetData, &TFuzzSample::Data, &TFuzzSample::HasData)
                .Strings("Lines", &TFuzzSample::Lines)
                .Reference("Link", &TFuzzSample::Link, &TFuzzSample::SetLink)
                .Reference("Pictures", &TFuzzSample::Pictures, &TFuzzSample::SetPictures)
                .Event("OnPoke", &TFuzzSample::OnPoke)
                .Event("OnPick", &TFuzzSample::OnPick)
                .Object("Font", &TFuzzSample::Font, &TFuzzSample::SetFont)
                .Object("Picture", &TFuzzSample::Picture)
                .Collection("Items", &TFuzzSample::Items, TFuzzItem::StaticClass())
                .Build();
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClass(); }

    int Number() const { return number_; }
    void SetNumber(int v) { number_ = v; }
    int Always() const { return always_; }
    void SetAlways(int v) { always_ = v; }
    bool Flag() const { return flag_; }
    void SetFlag(bool v) { flag_ = v; }
    TFuzzKind Kind() const { return kind_; }
    void SetKind(TFuzzKind v) { kind_ = v; }
    TFuzzOptions Options() const { return options_; }
    void SetOptions(TFuzzOptions v) { options_ = v; }
    TColor Color() const { return color_; }
    void SetColor(TColor v) { color_ = v; }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v) { text_ = v; }
    const TBytes& Data() const { return data_; }
    void SetData(const TBytes& v) { data_ = v; }
    bool HasData() const { return !data_.empty(); }
    TStringList& Lines() { return lines_; }
    TComponent* Link() const { return link_; }
    void SetLink(TComponent* v) { Follow(link_, v); }
    TPictureContainer* Pictures() const { return pictures_; }
    void SetPictures(TPictureContainer* v) { Follow(pictures_, v); }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& v) { font_ = v; }
    THTMLPicture& Picture() { return picture_; }
    TCollection& Items() { return items_; }

    TNotifyEvent OnPoke;
    TEvent<TObject*, int> OnPick;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove) {
            if (component == link_)
                link_ = nullptr;
            if (component == pictures_)
                pictures_ = nullptr;
        }
    }

private:
    template <class C>
    void Follow(C*& field, C* value)
    {
        field = value;
        if (value)
            value->FreeNotification(this);
    }

    int number_ = 0;
    int always_ = 0;
    bool flag_ = false;
    TFuzzKind kind_ = fkNone;
    TFuzzOptions options_;
    TColor color_ = clBtnFace;
    std::string text_;
    TBytes data_;
    TStringList lines_;
    TComponent* link_ = nullptr;
    TPictureContainer* pictures_ = nullptr;
    TFont font_;
    THTMLPicture picture_;
    TCollection items_;
};

// Named as the demonstration's window, so that its description reads as it is;
// its fields make the classes of the components it holds known to the reader.
class TFuzzForm : public TForm {
public:
    explicit TFuzzForm(TComponent* owner = nullptr) : TForm(owner) { }

    static const TClassInfo& StaticClass()
    {
        static const TClassInfo info = TClassBuilder<TFuzzForm, TForm>("TForm1")
                                           .Field("Sample", &TFuzzForm::Sample)
                                           .Field("HTMLCheckBox1", &TFuzzForm::HTMLCheckBox1)
                                           .Field("PictureContainer1", &TFuzzForm::PictureContainer1)
                                           .Field("Icons", &TFuzzForm::Icons)
                                           .Field("Label4", &TFuzzForm::Label4)
                                           .Method("Label4Click", &TFuzzForm::Label4Click)
                                           .Method("Poke", &TFuzzForm::Poke)
                                           .Method("Pick", &TFuzzForm::Pick)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClass(); }

    TFuzzSample* Sample = nullptr;
    THTMLCheckBox* HTMLCheckBox1 = nullptr;
    TPictureContainer* PictureContainer1 = nullptr;
    TImageList* Icons = nullptr;
    TLabel* Label4 = nullptr;
    void Label4Click(TObject*) { }
    void Poke(TObject*) { }
    void Pick(TObject*, int) { }
};

// Reads a description; false when the reader refuses it as it documents: a
// faulty description, or a picture whose bytes do not decode.
bool Read(TFuzzForm& root, std::span<const std::uint8_t> bytes, bool asText)
{
    try {
        if (asText)
            ReadDescription(root, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        else
            ReadDescription(root, bytes);
        return true;
    } catch (const EReadError&) {
        return false;
    } catch (const Exception& e) {
        const std::string_view message = e.what();
        Require(message == THTMLPicture::kInvalidFormatError || message == THTMLPicture::kAllocateError);
        return false;
    }
}

// What one form writes, another form reads back and writes again unchanged.
void CheckRoundTrip(TFuzzForm& read, TDescriptionForm form)
{
    TBytes first;
    try {
        first = WriteDescription(read, form);
    } catch (const EWriteError&) {
        Require(form == dfBinary); // a name too long for the binary form
        return;
    }
    TFuzzForm copy;
    ReadDescription(copy, first); // what was written must read: no error is caught here
    Require(WriteDescription(copy, form) == first);
}

void ReadAndRoundTrip(std::span<const std::uint8_t> bytes, bool asText)
{
    auto root = std::make_unique<TFuzzForm>();
    if (!Read(*root, bytes, asText))
        return;
    CheckRoundTrip(*root, dfText);
    CheckRoundTrip(*root, dfBinary);
}

void DiscardMessage(QtMsgType, const QMessageLogContext&, const QString&) { }

// The windows and controls read here need the widgets' application object, not
// the plain one that EnsureFuzzApplication makes; messages are silenced the
// same way. It is never destroyed: at exit Qt's own globals may be gone first.
void EnsureWidgetsApplication()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(DiscardMessage);
    static TApplication* const application = new TApplication;
    application->Initialize();
}

} // namespace
} // namespace htmlbtns

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    htmlbtns::EnsureWidgetsApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace htmlbtns;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.starts_with(kBinaryFormSignature)) {
        ReadAndRoundTrip(bytes, false);
        return 0;
    }
    // Text as it is, and the same bytes as a binary form after the signature.
    ReadAndRoundTrip(bytes, true);
    TBytes binary(kBinaryFormSignature.begin(), kBinaryFormSignature.end());
    binary.insert(binary.end(), bytes.begin(), bytes.end());
    ReadAndRoundTrip(binary, false);
    return 0;
}
