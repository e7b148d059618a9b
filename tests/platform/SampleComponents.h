/*
 * Test components for stored descriptions. TSample carries one property of each kind its class
 * builder offers, plus a collection of TSampleItem and an owned TSampleBlob with binary data.
 * TSampleRoot holds samples and exposes a field and event methods. Each class builds its
 * TClassInfo once in a function-local static, which ClassType returns. A shared EventLog records,
 * in call order, TSample's ReadState start and end, Always setters run while loading, and each
 * Loaded, so tests can check the order in which reading drives these calls.
 */
#pragma once

// Small components that store one property of every kind, for the tests of
// stored descriptions.

#include "platform/Font.h"
#include "platform/components/Collection.h"
#include "platform/components/Component.h"
#include "platform/components/Strings.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/FontClass.h"
#include "platform/streaming/Reader.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace htmlbtns::testing {

enum class TShade { shLight, shMedium, shDark };
using enum TShade;
inline std::span<const char* const> EnumNames(TShade)
{
    // Names in enumerator order, so index 0 is shLight, matching the enum's values.
    static constexpr const char* names[] = {"shLight", "shMedium", "shDark"};
    return names;
}

// What happened, in order, across all sample components.
inline std::vector<std::string>& EventLog()
{
    // One log for the whole program, shared by every sample component. Nothing here clears it.
    static std::vector<std::string> log;
    return log;
}

class TSampleItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    static const TClassInfo& StaticClass()
    {
        static const TClassInfo info = TClassBuilder<TSampleItem, TCollectionItem>("TSampleItem")
                                           .String("Name", &TSampleItem::Name, &TSampleItem::SetName)
                                           .Int("Tag", &TSampleItem::Tag, &TSampleItem::SetTag)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClass(); }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& v) { name_ = v; }
    int Tag() const { return tag_; }
    void SetTag(int v) { tag_ = v; }

private:
    std::string name_;
    int tag_ = 0;
};

// An object owned by its component and changed in place, like a picture.
class TSampleBlob : public TPersistent {
public:
    static const TClassInfo& StaticClass()
    {
        // Data is read through ReadData and written through WriteData. HasData, the third
        // function, is true only when bytes are held, so an empty blob reports no data.
        static const TClassInfo info =
            TClassBuilder<TSampleBlob, TPersistent>("TSampleBlob")
                .Bool("Stretch", &TSampleBlob::Stretch, &TSampleBlob::SetStretch)
                .Binary("Data", &TSampleBlob::ReadData, &TSampleBlob::WriteData, &TSampleBlob::HasData)
                .Build();
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClass(); }

    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; }
    void ReadData(const TBytes& bytes) { data_ = bytes; }
    TBytes WriteData() const { return data_; }
    bool HasData() const { return !data_.empty(); }

private:
    bool stretch_ = false;
    TBytes data_;
};

class TSample : public TComponent {
public:
    // The collection is built with TSampleItem's class info, which fixes the type of its items.
    explicit TSample(TComponent* owner) : TComponent(owner), items_(TSampleItem::StaticClass()) { }

    static const TClassInfo& StaticClass()
    {
        // Number and Counted share one getter and setter, so one value appears under two names.
        // Always is given no default. Raw's third function answers true unconditionally, unlike
        // TSampleBlob's HasData. Blob has only a getter returning a reference, so it is changed in
        // place.
        static const TClassInfo info =
            TClassBuilder<TSample, TComponent>("TSample")
                .Int("Number", &TSample::Number, &TSample::SetNumber, 0)
                .Int("Always", &TSample::Always, &TSample::SetAlways)
                .Int("Counted", &TSample::Number, &TSample::SetNumber, 0)
                .StoredAlways()
                .Bool("Flag", &TSample::Flag, &TSample::SetFlag, false)
                .Enum("Shade", &TSample::Shade, &TSample::SetShade, shLight)
                .Color("Color", &TSample::Color, &TSample::SetColor, clBtnFace)
                .String("Text", &TSample::Text, &TSample::SetText, "")
                .Reference("Link", &TSample::Link, &TSample::SetLink)
                .Event("OnPoke", &TSample::OnPoke)
                .Strings("Lines", &TSample::Lines)
                .Collection("Items", &TSample::Items, TSampleItem::StaticClass())
                .Object("Font", &TSample::Font, &TSample::SetFont)
                .Object("Blob", &TSample::Blob)
                .Binary("Raw", &TSample::SetRaw, &TSample::Raw, [](const TSample&) { return true; })
                .Build();
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClass(); }

    int Number() const { return number_; }
    void SetNumber(int v) { number_ = v; }
    int Always() const { return always_; }
    // Refuses negative values, to show what a failing setter does to a reading.
    void SetAlways(int v)
    {
        // The check comes before the assignment, so a refused value leaves always_ unchanged and
        // logs nothing.
        if (v < 0)
            throw std::invalid_argument("Always must not be negative");
        always_ = v;
        // Logs only while csLoading is set, so ordinary calls from code leave the log alone.
        if (ComponentState().Contains(csLoading))
            EventLog().push_back("set Always of " + Name() + " while loading");
    }
    bool Flag() const { return flag_; }
    void SetFlag(bool v) { flag_ = v; }
    TShade Shade() const { return shade_; }
    void SetShade(TShade v) { shade_ = v; }
    TColor Color() const { return color_; }
    void SetColor(TColor v) { color_ = v; }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v) { text_ = v; }
    TSample* Link() const { return link_; }
    void SetLink(TSample* v)
    {
        link_ = v;
        // Asks the linked sample to notify this one when it is removed. A null link registers
        // nothing.
        if (v)
            v->FreeNotification(this);
    }
    TStringList& Lines() { return lines_; }
    TCollection& Items() { return items_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f) { font_ = f; }
    TSampleBlob& Blob() { return blob_; }
    const TBytes& Raw() const { return raw_; }
    void SetRaw(const TBytes& v) { raw_ = v; }

    TNotifyEvent OnPoke;
    std::vector<std::string> Notifications;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        // The base class handles the notification first.
        TComponent::Notification(component, operation);
        if (operation == opRemove) {
            Notifications.push_back("remove " + component->Name());
            // Clearing the link on removal keeps Link from pointing at a removed component.
            if (component == link_)
                link_ = nullptr;
        } else {
            // Any operation other than opRemove is logged as an insert.
            Notifications.push_back("insert " + component->Name());
        }
    }
    void Loaded() override
    {
        TComponent::Loaded();
        // Includes the link's name, so a test can see whether Link was already set when Loaded
        // ran.
        EventLog().push_back("loaded " + Name() + (link_ ? " linked to " + link_->Name() : ""));
    }
    void ReadState(TReader& reader) override
    {
        // Logs the name being read before the base reads the properties, and this sample's Name
        // and Number after. Any Always set while loading therefore falls between the two entries.
        EventLog().push_back("reading " + reader.Current().Name);
        TComponent::ReadState(reader);
        EventLog().push_back("read " + Name() + " with Number " + std::to_string(number_));
    }

private:
    int number_ = 0;
    int always_ = 0;
    bool flag_ = false;
    TShade shade_ = shLight;
    TColor color_ = clBtnFace;
    std::string text_;
    TSample* link_ = nullptr;
    TStringList lines_;
    TCollection items_;
    TFont font_;
    TSampleBlob blob_;
    TBytes raw_;
};

// A root that holds samples, with a field for the one named First and a method
// for events.
class TSampleRoot : public TComponent {
public:
    explicit TSampleRoot(TComponent* owner = nullptr) : TComponent(owner) { }

    static const TClassInfo& StaticClass()
    {
        // Pick takes an int beyond the sender, unlike Poke.
        static const TClassInfo info = TClassBuilder<TSampleRoot, TComponent>("TSampleRoot")
                                           .Field("First", &TSampleRoot::First)
                                           .Method("Poke", &TSampleRoot::Poke)
                                           .Method("Pick", &TSampleRoot::Pick)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClass(); }

    TSample* First = nullptr;
    std::vector<TObject*> Pokes;
    // Keeps every sender in call order.
    void Poke(TObject* sender) { Pokes.push_back(sender); }
    void Pick(TObject*, int) { }

protected:
    void Loaded() override
    {
        TComponent::Loaded();
        // Unlike TSample, the root logs only its name on loading.
        EventLog().push_back("loaded " + Name());
    }
};

} // namespace htmlbtns::testing
