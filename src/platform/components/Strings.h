#pragma once

#include <htmlbtns/platform_export.h>

#include "Events.h"
#include "Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace htmlbtns {

// A list of strings that tells when it has changed. Changes made between
// BeginUpdate and EndUpdate are told once, at the last EndUpdate.
class HTMLBTNS_PLATFORM_EXPORT TStrings : public TPersistent {
public:
    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& s) = 0;
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int index) const { return Get(index); }
    int Add(const std::string& s);
    void AddStrings(const std::vector<std::string>& lines);
    // First index of s, letter case of ASCII ignored; -1 when absent.
    int IndexOf(std::string_view s) const;
    std::vector<std::string> Lines() const;
    // The lines, each ended by a line feed.
    std::string Text() const;
    // Splits at CR LF, LF or CR.
    void SetText(std::string_view text);

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

    // Copies the lines of another string list.
    void Assign(const TPersistent* Source) override;

    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    // Called by implementations around every change.
    void Changing();
    void Changed();

private:
    int updateCount_ = 0;
    bool changedWhileUpdating_ = false;
};

class HTMLBTNS_PLATFORM_EXPORT TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(std::vector<std::string> lines) : items_(std::move(lines)) { }

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    int Count() const override { return static_cast<int>(items_.size()); }
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

private:
    void Check(int index) const;
    std::vector<std::string> items_;
};

} // namespace htmlbtns
