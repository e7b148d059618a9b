// A window whose captions hold anchors, for the reading through AT-SPI
// (read_tree.py --anchors): an HTML check box and an HTML push button, each
// with a web address and a plain name as anchors. It prints every event that
// the reader's actions fire, one line each, so that the reader can tell what
// they did; web addresses go to the desktop's opener (a stand-in there).
// Clicking the push button gives the check box's caption a third anchor, so
// that the reader sees the links follow a caption change.
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"

#include <cstdio>
#include <string>

namespace {

using namespace htmlbtns;

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

int main()
{
    TApplication application;
    application.Initialize();
    TForm* form = nullptr;
    application.CreateForm(form);
    form->SetCaption("Anchors in captions");
    form->SetBounds(100, 100, 420, 110);

    auto* box = new THTMLCheckBox(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 400, 24);
    box->SetTabStop(true);
    box->SetCaption("I accept <A href=\"https://example.org/terms\">the terms</A> and <A href=\"privacy\">privacy</A>");
    box->OnClick = [](TObject*) { Say("click check box"); };
    box->OnAnchorClick = [](TObject*, const std::string& anchor) { Say("anchor check box " + anchor); };

    auto* button = new THTMLButton(form);
    button->SetParent(form);
    button->SetBounds(10, 50, 400, 40);
    button->SetCaption(
        "<B>Send</B> to <A href=\"https://example.org/inbox\">the inbox</A> or <A href=\"archive\">archive</A>");
    button->OnClick = [box](TObject*) {
        Say("click push button");
        box->SetCaption("I accept <A href=\"https://example.org/terms\">the terms</A>, <A href=\"privacy\">privacy</A>"
                        " and <A href=\"cookies\">cookies</A>");
    };

    return application.Run();
}
