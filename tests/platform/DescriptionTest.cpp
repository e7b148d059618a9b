/*
 * Checks that a description written in either form reads back to equal components, and that each
 * form has the expected layout. DescribeComponent turns a component into a tree. WriteTextForm or
 * WriteBinaryForm turns the tree into bytes, and ReadDescriptionTree reads either form back. Fill
 * builds a root with two samples holding values of every kind. Round trips compare the copy value
 * by value, then compare its tree and written bytes with the source's. Other tests check which
 * properties are written, the text form's spelling, how binary values are laid out, the order of
 * loading calls, and binary data in any layout.
 */
#include "platform/SampleComponents.h"

#include "platform/streaming/BinaryForm.h"
#include "platform/streaming/Description.h"
#include "platform/streaming/TextForm.h"
#include "platform/streaming/Writer.h"

#include <gtest/gtest.h>

namespace htmlbtns::testing {
namespace {

// Byte i is i * 7 + 1 cut to 8 bits, giving 01, 08, 0F and so on, which the text form test
// expects.
TBytes Bytes(std::size_t n)
{
    TBytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return b;
}

// Two samples with a value of every kind: First holds values that differ from
// the defaults, including a reference to Second, which is stored after it.
void Fill(TSampleRoot& root)
{
    root.SetName("Root");
    auto* first = new TSample(&root);
    auto* second = new TSample(&root);
    first->SetName("First");
    second->SetName("Second");

    first->SetNumber(-40000); // needs 32 bits
    first->SetAlways(7);
    first->SetFlag(true);
    first->SetShade(shDark);
    // 0xE1CABB is 14797499, the number the text form shows.
    first->SetColor(0xE1CABB); // no name: stored as a number
    first->SetText(std::string("It's \xE9t\xE9\r\n") + std::string(300, 'x')); // quote, Windows-1252, controls, long
    // First refers to Second, which is stored after it, so the reader can set this reference only
    // once Second exists. Second links back to First.
    first->SetLink(second);
    // The event is stored by its method name, Poke.
    first->OnPoke = TNotifyEvent("Poke", [](TObject*) {});
    first->Lines().SetText("<b>one</b>\n\ntwo's");
    for (const char* name : {"CPU", "CD"}) {
        auto* item = static_cast<TSampleItem*>(first->Items().Add());
        item->SetName(name);
        // The items' indexes 0 and 1 give tags 0 and 1000.
        item->SetTag(item->Index() * 1000);
    }
    TFont font = first->Font();
    font.SetColor(clBlue);
    font.SetStyle(TFontStyles(fsUnderline) | fsBold);
    font.SetHeight(-13);
    first->SetFont(font);
    first->Blob().SetStretch(true);
    first->Blob().ReadData(Bytes(956));
    // An empty Raw is still written, since Raw always reports having data.
    first->SetRaw({});

    second->SetNumber(100);
    second->SetColor(clWindowText);
    second->SetLink(first);
    second->SetRaw(Bytes(3));
}

class DescriptionRoundTrip : public ::testing::TestWithParam<TDescriptionForm> { };

TEST_P(DescriptionRoundTrip, KeepsEveryValue)
{
    TSampleRoot source;
    Fill(source);
    const TBytes stored = WriteDescription(source, GetParam());

    TSampleRoot copy;
    // The same entry reads either form.
    ReadDescription(copy, stored);

    ASSERT_EQ(copy.ComponentCount(), 2);
    TSample& first = *copy.First;
    // Second is reached through the component list, and the dynamic_cast throws if it is not a
    // TSample.
    auto& second = dynamic_cast<TSample&>(*copy.Components(1));
    EXPECT_EQ(copy.Name(), "Root");
    EXPECT_EQ(first.Name(), "First");
    EXPECT_EQ(first.Number(), -40000);
    EXPECT_EQ(first.Always(), 7);
    EXPECT_TRUE(first.Flag());
    EXPECT_EQ(first.Shade(), shDark);
    EXPECT_EQ(first.Color(), 0xE1CABB);
    EXPECT_EQ(first.Text(), std::string("It's \xE9t\xE9\r\n") + std::string(300, 'x'));
    EXPECT_EQ(first.Link(), &second);
    EXPECT_EQ(second.Link(), &first);
    EXPECT_EQ(first.Lines().Lines(), (std::vector<std::string>{"<b>one</b>", "", "two's"}));
    ASSERT_EQ(first.Items().Count(), 2);
    EXPECT_EQ(static_cast<TSampleItem*>(first.Items().Items(1))->Name(), "CD");
    EXPECT_EQ(static_cast<TSampleItem*>(first.Items().Items(1))->Tag(), 1000);
    EXPECT_EQ(first.Font().Color(), clBlue);
    EXPECT_EQ(first.Font().Height(), -13);
    EXPECT_EQ(first.Font().Style(), TFontStyles(fsUnderline) | fsBold);
    EXPECT_TRUE(first.Blob().Stretch());
    EXPECT_EQ(first.Blob().WriteData(), Bytes(956));
    EXPECT_TRUE(first.Raw().empty());
    EXPECT_EQ(second.Number(), 100);
    EXPECT_EQ(second.Color(), clWindowText);
    EXPECT_EQ(second.Raw(), Bytes(3));

    // The event is bound to the root's method of the stored name.
    ASSERT_TRUE(first.OnPoke);
    first.OnPoke(&first);
    ASSERT_EQ(copy.Pokes.size(), 1u);
    EXPECT_EQ(copy.Pokes[0], &first);

    // Whatever the checks above missed: the copy stores exactly what the source did.
    EXPECT_EQ(DescribeComponent(copy), DescribeComponent(source));
    EXPECT_EQ(WriteDescription(copy, GetParam()), stored);
}

// Each form gets its own test name, Binary or Text.
INSTANTIATE_TEST_SUITE_P(BothForms, DescriptionRoundTrip, ::testing::Values(dfBinary, dfText),
    [](const auto& test) { return test.param == dfBinary ? "Binary" : "Text"; });

TEST(Description, WritesDefaultsOnlyWhenStoredAlways)
{
    TSampleRoot root;
    (new TSample(&root))->SetName("Plain");
    const TObjectNode tree = DescribeComponent(root);
    ASSERT_EQ(tree.Children.size(), 1u);
    std::vector<std::string> names;
    // Names come in the order written. A sample left at its defaults writes only these six.
    for (const TPropertyNode& p : tree.Children[0].Properties)
        names.push_back(p.Name);
    // Always has no default, Counted is stored always, Font.Height and Font.Name
    // have no defaults, Blob.Stretch neither, Raw says it always has data.
    EXPECT_EQ(
        names, (std::vector<std::string>{"Always", "Counted", "Font.Height", "Font.Name", "Blob.Stretch", "Raw"}));
}

TEST(Description, TextFormReadsLikeThePlatformsOwn)
{
    TSampleRoot root;
    Fill(root);
    const std::string text = WriteTextForm(DescribeComponent(root));
    // Fragments of the text form show its spelling. Strings double their quotes and write bytes
    // such as 0xE9, CR and LF as #233, #13 and #10. String lists sit in parentheses, collections
    // in angle brackets, sets in brackets in a fixed order whatever order they were built in, and
    // binary data in braces.
    for (const char* expected :
        {"object Root: TSampleRoot\n", "  object First: TSample\n", "    Number = -40000\n", "    Shade = shDark\n",
            "    Color = 14797499\n", "    Text = 'It''s '#233't'#233#13#10'xxx", "    Link = Second\n",
            "    OnPoke = Poke\n", "    Lines = (\n      '<b>one</b>'\n      ''\n      'two''s')\n",
            "    Items = <\n      item\n        Name = 'CPU'\n        Tag = 0\n      end\n      item\n",
            "    Font.Color = clBlue\n", "    Font.Style = [fsBold, fsUnderline]\n", "    Blob.Data = {\n      01080F",
            "    Raw = {}\n", "    Color = clWindowText\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nnot in\n" << text;
}

TEST(Description, BinaryValueIsTagCountAndTheBytes)
{
    TSampleRoot root;
    auto* sample = new TSample(&root);
    sample->SetName("S");
    sample->Blob().ReadData(Bytes(956));
    const TBytes stored = WriteDescription(root, dfBinary);

    // "Blob.Data", then 0A, the count 956 = 0x03BC in four little-endian bytes, the bytes.
    const std::string name = "\x09"
                             "Blob.Data";
    TBytes expected(name.begin(), name.end());
    for (std::uint8_t b : {0x0A, 0xBC, 0x03, 0x00, 0x00})
        expected.push_back(b);
    const TBytes data = Bytes(956);
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_NE(std::search(stored.begin(), stored.end(), expected.begin(), expected.end()), stored.end());

    // An empty binary value is the tag and a zero count.
    const std::string raw = "\x03Raw";
    TBytes emptyRaw(raw.begin(), raw.end());
    for (std::uint8_t b : {0x0A, 0x00, 0x00, 0x00, 0x00})
        emptyRaw.push_back(b);
    EXPECT_NE(std::search(stored.begin(), stored.end(), emptyRaw.begin(), emptyRaw.end()), stored.end());
}

TEST(Description, LoadedFollowsCreationOrderAfterAllReferencesAreSet)
{
    // The log is global, so it is cleared before reading.
    EventLog().clear();
    TSampleRoot root;
    ReadDescription(root, R"(object Root: TSampleRoot
  object A: TSample
    Always = 1
    Link = C
  end
  object B: TSample
    Number = 2
  end
  object C: TSample
    Link = A
  end
end
)");
    // Each sample logs as its properties are set and once it is read. Loaded runs only after all
    // three are read, for the root first and then in creation order. That lets A already see C,
    // which was created after it.
    EXPECT_EQ(EventLog(),
        (std::vector<std::string>{
            "reading A",
            "set Always of A while loading",
            "read A with Number 0",
            "reading B",
            "read B with Number 2",
            "reading C",
            "read C with Number 0",
            "loaded Root",
            "loaded A linked to C",
            "loaded B",
            "loaded C linked to A",
        }));
    for (int i = 0; i < root.ComponentCount(); ++i)
        EXPECT_FALSE(root.Components(i)->ComponentState().Contains(csLoading));
    EXPECT_FALSE(root.ComponentState().Contains(csLoading));
}

// The text form's binary data reads to the same bytes however its digits are
// spread over rows and spaces, a byte's two digits apart too.
TEST(Description, BinaryDataReadsAlikeInAnyLayout)
{
    const TBytes expected{0x0A, 0x1B, 0xFF, 0x00};
    // Lower-case digits, breaks and spaces between rows, and a byte split across rows all read as
    // the same four bytes.
    for (const char* data :
        {"{0A1BFF00}", "{0a1bff00}", "{0A1B\n      FF00}", "{0 A\n1B F F 0\n0 }", "{\n0A1BF\nF00\n}"}) {
        SCOPED_TRACE(data);
        TSampleRoot root;
        ReadDescription(root,
            std::string("object Root: TSampleRoot\n  object First: TSample\n    Raw = ") + data + "\n  end\nend\n");
        ASSERT_NE(root.First, nullptr);
        EXPECT_EQ(root.First->Raw(), expected);
    }
}

TEST(Description, ReadsEitherFormFromTheSameEntry)
{
    TSampleRoot source;
    Fill(source);
    const TObjectNode tree = DescribeComponent(source);
    // ReadDescriptionTree tells the forms apart from the bytes alone, and both give back the same
    // tree.
    EXPECT_EQ(ReadDescriptionTree(WriteBinaryForm(tree)), tree);
    const std::string text = WriteTextForm(tree);
    EXPECT_EQ(ReadDescriptionTree(TBytes(text.begin(), text.end())), tree);
}

TEST(Description, TextFormIsUtf8AndStringsAreWindows1252)
{
    TSampleRoot root;
    // The text is read as UTF-8: C3 A9 is é and E2 82 AC is the euro sign, and both are stored in
    // Windows-1252. #128 adds byte 0x80 directly, joined by +.
    ReadDescription(root,
        "object Root: TSampleRoot\n  object First: TSample\n"
        "    Text = 'caf\xC3\xA9 \xE2\x82\xAC' + #128\n  end\nend\n");
    EXPECT_EQ(root.First->Text(), "caf\xE9 \x80\x80"); // the euro sign is byte 0x80 in Windows-1252
}

} // namespace
} // namespace htmlbtns::testing
