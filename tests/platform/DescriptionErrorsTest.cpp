/*
 * Checks that reading a description, in its text or binary form, refuses bad input with an
 * EReadError that names what is wrong and where, and leaves the root unchanged. A table of bad
 * texts runs through one parameterised test. Other tests cut or alter the bytes of a stored
 * sample, write binary forms of trees with bad names, nest objects deeply, and pass the limits on
 * picture pixels and on controls. Tests that lower a global limit read the same text again under a
 * higher limit where success is wanted, then put the old limit back.
 */
#include "platform/SampleComponents.h"

#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/Menus.h"
#include "platform/streaming/BinaryForm.h"
#include "platform/streaming/Description.h"
#include "platform/streaming/ReadError.h"
#include "platform/streaming/DescriptionCheck.h"
#include "platform/streaming/Writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QBuffer>
#include <QImage>

namespace htmlbtns::testing {
namespace {

// A root with one sample, First, holding `lines` (properties or objects).
std::string Described(const std::string& lines)
{
    return "object Root: TSampleRoot\n  object First: TSample\n" + lines + "  end\nend\n";
}

struct BadText {
    const char* Name;
    std::string Text;
    std::vector<std::string> MessageParts; // what is wrong and where
};

// Shows each parameter by its Name in test output rather than as a dump of its bytes.
void PrintTo(const BadText& bad, std::ostream* out) { *out << bad.Name; }

class DescriptionErrors : public ::testing::TestWithParam<BadText> { };

TEST_P(DescriptionErrors, NameWhatAndWhereAndChangeNothing)
{
    const BadText& bad = GetParam();
    TSampleRoot root;
    try {
        // A read that does not throw fails the test.
        ReadDescription(root, bad.Text);
        FAIL() << "no error for:\n" << bad.Text;
    } catch (const EReadError& e) {
        const std::string message = e.what();
        // Every expected part, what is wrong and where, must appear in the message.
        for (const std::string& part : bad.MessageParts)
            EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" not in: " << message;
    }
    // After any of these errors the root has no components, no First, no name and no loading
    // state, so a failed read changes nothing.
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_EQ(root.First, nullptr);
    EXPECT_TRUE(root.Name().empty());
    EXPECT_FALSE(root.ComponentState().Contains(csLoading));
}

const BadText kBadTexts[] = {
    {"TruncatedText", "object Root: TSampleRoot\n  object First: TSample\n    Number = 1\n",
        {"ends before the 'end' of First", "line 2, column 3"}},
    {"TruncatedValue", Described("    Number =\n"), {"expected a value for Number", "line 4"}},
    {"UnclosedString", Described("    Text = 'abc\n"), {"no closing quote", "line 3, column 12"}},
    {"OddHexDigits", Described("    Raw = {ABC}\n"), {"odd number of hex digits", "line 3"}},
    {"IntegerTooLarge", Described("    Number = 4294967296\n"), {"does not fit in 32 bits", "line 3, column 14"}},
    {"MissingEquals", Described("    Number 5\n"), {"expected '=' after Number", "line 3"}},
    {"UnknownClass", Described("    object Nested: TNoSuchClass\n    end\n"),
        {"unknown class TNoSuchClass of Nested", "line 3, column 5"}},
    {"UnknownProperty", Described("    Numbr = 1\n"), {"unknown property Numbr of First", "line 3, column 5"}},
    {"UnknownNestedProperty", Described("    Font.Colour = clRed\n"), {"unknown property Font.Colour of First"}},
    {"PropertyOfAPlainValue", Described("    Number.Low = 1\n"), {"Number has no properties of its own"}},
    {"ObjectGivenAValue", Described("    Font = 3\n"), {"Font of First is an object"}},
    {"WrongValueType", Described("    Number = 'ten'\n"),
        {"wrong value for Number of First: expected an integer, found a string ('ten')", "line 3"}},
    {"UnknownEnumValue", Described("    Shade = shPurple\n"),
        {"expected shLight, shMedium or shDark, found a name (shPurple)"}},
    {"UnknownSetElement", Described("    Font.Style = [fsBold, fsBlinking]\n"), {"wrong value for Font.Style"}},
    {"UnknownColourName", Described("    Color = clSomething\n"), {"wrong value for Color of First"}},
    {"StringListOfNumbers", Described("    Lines = (1 2)\n"), {"expected a string or ')'"}},
    {"WrongItemProperty", Described("    Items = <\n      item\n        Nme = 'CPU'\n      end>\n"),
        {"unknown property Nme of item 0 of Items of First", "line 5"}},
    {"MissingReference", Described("    Link = Nobody\n"),
        {"Link of First refers to Nobody", "no component", "line 3"}},
    {"ReferenceOfWrongClass", Described("    Link = Root\n"), {"a TSampleRoot, where a TSample is needed"}},
    {"UnknownMethod", Described("    OnPoke = Prod\n"), {"names the method Prod, which TSampleRoot does not publish"}},
    {"MethodOfWrongSignature", Described("    OnPoke = Pick\n"), {"parameters do not fit"}},
    {"DuplicateName", "object Root: TSampleRoot\n  object First: TSample\n  end\n  object first: TSample\n  end\nend\n",
        {"a second component named first", "line 4"}},
    {"RootOfAnotherClass", "object Root: TSample\nend\n", {"is of a TSample, not of a TSampleRoot", "line 1"}},
    {"TextAfterTheEnd", Described("") + "end\n", {"unexpected text after the last 'end'", "line 5"}},
};

// Uses each case's Name as its test name, so a failure names the bad text.
INSTANTIATE_TEST_SUITE_P(Table, DescriptionErrors, ::testing::ValuesIn(kBadTexts),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(DescriptionErrors, SetterErrorPassesThroughAndTakesBackWhatWasCreated)
{
    TSampleRoot root;
    const std::string text = "object Root: TSampleRoot\n  object First: TSample\n    Always = 1\n  end\n"
                             "  object Second: TSample\n    Always = -1\n  end\nend\n";
    // A setter's std::invalid_argument reaches the caller as it was thrown, not wrapped in
    // EReadError, and the samples already made are taken back.
    EXPECT_THROW(ReadDescription(root, text), std::invalid_argument);
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_FALSE(root.ComponentState().Contains(csLoading));
}

// A binary description of one sample with a few values, and where its value
// bytes start.
TBytes StoredSample()
{
    // A text, a line, a collection item and three raw bytes give the stored form values of several
    // kinds to cut into.
    TSampleRoot root;
    root.SetName("Root");
    auto* sample = new TSample(&root);
    sample->SetName("First");
    sample->SetText("text");
    sample->Lines().Add("line");
    sample->Items().Add();
    sample->SetRaw({1, 2, 3});
    return WriteDescription(root, dfBinary);
}

TEST(DescriptionErrors, EveryTruncatedBinaryFormIsRefusedWithItsOffset)
{
    const TBytes whole = StoredSample();
    // Every prefix is read, from empty up to one byte short of the whole, and each must throw.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        TSampleRoot root;
        const TBytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        try {
            ReadDescription(root, std::span<const std::uint8_t>(part));
            ADD_FAILURE() << "no error for the first " << n << " bytes";
        } catch (const EReadError& e) {
            // The first four bytes are read as text: they lack the signature.
            if (n >= kBinaryFormSignature.size()) {
                // Past the signature, the message gives the byte offset where the data ran out.
                EXPECT_NE(std::string(e.what()).find("byte "), std::string::npos) << e.what();
            }
        }
        // No prefix leaves a component behind in the root.
        EXPECT_EQ(root.ComponentCount(), 0);
    }
}

TEST(DescriptionErrors, BinaryCountsAreCheckedBeforeAnythingIsRead)
{
    TBytes stored = StoredSample();
    // The count of the Raw value (0A 03 00 00 00 01 02 03) made huge.
    const TBytes raw = {0x0A, 0x03, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03};
    auto at = std::search(stored.begin(), stored.end(), raw.begin(), raw.end());
    ASSERT_NE(at, stored.end());
    const std::size_t offset = static_cast<std::size_t>(at - stored.begin());
    // The four bytes after the tag are the little-endian count. All FF makes it 4294967295, far
    // more than the bytes left.
    for (int i = 1; i <= 4; ++i)
        at[i] = 0xFF;
    TSampleRoot root;
    try {
        ReadDescription(root, std::span<const std::uint8_t>(stored));
        FAIL() << "no error";
    } catch (const EReadError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("ends inside the value of Raw (4294967295 bytes needed"), std::string::npos) << message;
        // offset + 5 skips the tag and the four count bytes, naming the byte where the value's
        // data would start.
        EXPECT_NE(message.find("byte " + std::to_string(offset + 5)), std::string::npos) << message;
    }
}

TEST(DescriptionErrors, UnknownBinaryTagAndTrailingBytes)
{
    TBytes stored = StoredSample();
    TBytes trailing = stored;
    // A single zero byte after a complete form is refused as trailing data.
    trailing.push_back(0);
    TSampleRoot root;
    EXPECT_THROW(ReadDescription(root, std::span<const std::uint8_t>(trailing)), EReadError);

    const TBytes raw = {0x0A, 0x03, 0x00, 0x00, 0x00};
    auto at = std::search(stored.begin(), stored.end(), raw.begin(), raw.end());
    ASSERT_NE(at, stored.end());
    *at = 0x63;
    try {
        ReadDescription(root, std::span<const std::uint8_t>(stored));
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown value tag 99 in the value of Raw"), std::string::npos)
            << e.what();
    }
}

// The text form only holds identifiers; the binary form holds any bytes.
TEST(DescriptionErrors, BinaryNamesThatAreNoIdentifiersAreReadErrors)
{
    TSampleRoot source;
    source.SetName("Root");
    (new TSample(&source))->SetName("First");
    // The tree is written straight to the binary form, so names that the text form could never
    // hold reach the reader.
    const TObjectNode tree = DescribeComponent(source);
    for (const bool ofRoot : {false, true})
        for (const std::string bad : {"\x13"
                                      "ample",
                 "9lives", "two words"}) {
            TObjectNode faulty = tree;
            (ofRoot ? faulty.Name : faulty.Children[0].Name) = bad;
            TSampleRoot root;
            try {
                // Either way the name is refused with a byte offset, and the root keeps no
                // component and no name.
                ReadDescription(root, WriteBinaryForm(faulty));
                ADD_FAILURE() << "no error for " << bad;
            } catch (const EReadError& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find("\"" + bad + "\" is not a valid component name"), std::string::npos) << message;
                EXPECT_NE(message.find("byte "), std::string::npos) << message;
            }
            EXPECT_EQ(root.ComponentCount(), 0);
            EXPECT_TRUE(root.Name().empty());
        }
}

TEST(DescriptionErrors, DeepNestingIsRefused)
{
    std::string text;
    // Builds 200 objects, each opened inside the one before and none closed.
    for (int i = 0; i < 200; ++i)
        text += "object A" + std::to_string(i) + ": TSample\n";
    TSampleRoot root;
    EXPECT_THROW(ReadDescription(root, text), EReadError);
}

} // namespace
} // namespace htmlbtns::testing

namespace htmlbtns::testing {
namespace {

// Returns a red w x h image as PNG in upper-case hex, the digits a text-form binary value holds.
std::string HexOfPng(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex().toUpper().toStdString();
}

// The pictures of a description are counted from their headers before
// anything is made: past the limit the description is refused, naming the
// picture that passed it.
TEST(DescriptionErrors, PicturesPastThePixelLimitAreRefused)
{
    // The limit is global, so the old value is saved here and restored at the end.
    const long long limit = MostDescriptionPixels();
    // First's 20 x 20 picture is 400 pixels and Second's 20 x 15 is 300 more, 700 in all. A limit
    // of 699 is passed at Second, which the message names.
    SetMostDescriptionPixels(699);
    const std::string text = "object Root: TSampleRoot\n  object First: TSample\n    Raw = {" + HexOfPng(20, 20)
        + "}\n  end\n  object Second: TSample\n    Raw = {" + HexOfPng(20, 15) + "}\n  end\nend\n";
    TSampleRoot root;
    try {
        ReadDescription(root, text);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 699 pixels in all; Raw of Second (20 x 15)"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(root.ComponentCount(), 0);
    // At 700 the same 700 pixels fit, and the text reads without error.
    SetMostDescriptionPixels(700);
    TSampleRoot within;
    EXPECT_NO_THROW(ReadDescription(within, text));
    SetMostDescriptionPixels(limit);
}

// Pictures that strings name by file count too, as each control would decode
// its own: every file once in each string that names it.
TEST(DescriptionErrors, PicturesNamedByFileCount)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "htmlbtns-description-20x15.png";
    QImage image(20, 15, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    // Sources are read upper-cased, and found whatever the case of the file's name.
    const std::string picture = "<IMG src=\"file://" + file.string() + "\">";
    const auto description = [&](const std::string& first, const std::string& second) {
        return "object Root: TSampleRoot\n  object First: TSample\n    Text = '" + first
            + "'\n  end\n  object Second: TSample\n    Lines = (\n      'x'\n      '" + second + "')\n  end\nend\n";
    };
    const long long limit = MostDescriptionPixels();
    // The file is 20 x 15, or 300 pixels. First's text names it twice but counts it once, and
    // Second's lines add 300, so 600 fits a limit of 600.
    SetMostDescriptionPixels(2 * 300);
    TSampleRoot within;
    EXPECT_NO_THROW(ReadDescription(within, description(picture + " and again " + picture, picture)));
    TSampleRoot also;
    // Second naming the file twice still counts it once, and the file that does not exist adds
    // nothing, so 600 pixels still fit.
    EXPECT_NO_THROW(
        ReadDescription(also, description(picture, picture + "<BODY background=\"FILE://NO/SUCH.PNG\">" + picture)));
    // At 599 the same 600 pixels pass the limit at Second, and the message names Second's Lines
    // and the file.
    SetMostDescriptionPixels(2 * 300 - 1);
    TSampleRoot past;
    try {
        ReadDescription(past, description(picture, picture));
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 599 pixels in all; Lines of Second, picture file://"),
            std::string::npos)
            << e.what();
    }
    // The refused read leaves no component behind.
    EXPECT_EQ(past.ComponentCount(), 0);
    SetMostDescriptionPixels(limit);
    std::filesystem::remove(file);
}

// Every control is a widget that Qt paints by recursion over its overlapping
// siblings: a window of more controls than the limit is refused before
// anything is made, naming the control that passed it. Components that are
// no controls (a menu's items) do not count.
TEST(DescriptionErrors, ControlsPastTheLimitAreRefused)
{
    // Registers the classes that the text names by class name.
    RegisterClass(TLabel::StaticClass());
    RegisterClass(TPopupMenu::StaticClass());
    const int limit = MostDescriptionControls();
    SetMostDescriptionControls(2);
    const std::string within = "object Root: TForm\n"
                               "  object Menu: TPopupMenu\n"
                               "    object Open: TMenuItem\n    end\n"
                               "    object Save: TMenuItem\n    end\n"
                               "    object Quit: TMenuItem\n    end\n"
                               "  end\n"
                               "  object First: TLabel\n  end\n"
                               "  object Second: TLabel\n  end\n";
    TForm root(nullptr);
    try {
        ReadDescription(root, within + "  object Third: TLabel\n  end\nend\n");
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()).find("line 14, column 3: the description holds more than 2 controls; Third "
                                             "passes that"),
            std::string::npos)
            << e.what();
    }
    // The refusal comes before anything is made, so the form holds no components.
    EXPECT_EQ(root.ComponentCount(), 0);
    TForm read(nullptr);
    EXPECT_NO_THROW(ReadDescription(read, within + "end\n"));
    // Without Third, the two labels become the form's controls.
    EXPECT_EQ(read.ControlCount(), 2);
    SetMostDescriptionControls(limit);
}

} // namespace
} // namespace htmlbtns::testing
