#pragma once

#include "Value.h"

#include <functional>
#include <string>
#include <vector>

namespace htmlbtns {

class TComponent;
struct TClassInfo;

// Reads a stored description into a root component. ReadRootComponent first
// checks the whole tree (nothing is created or set when it has a fault), then
// lets the root read its state: every component is created in stored order
// with the root as owner and the enclosing object as parent, its properties are
// set through their setters in stored order, and its field in the root is set.
// References to components not yet created are set once all exist. Last, every
// component, the root first, is told Loaded in creation order.
//
// ReadState overrides call ReadProperties and ReadChildren (through the base
// ReadState) for the object being read.
class TReader {
public:
    explicit TReader(const TObjectNode& tree);
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    void ReadRootComponent(TComponent& root);

    void ReadProperties(TComponent& component);
    void ReadChildren(TComponent& parent);

    TComponent* Root() const { return root_; }
    // The part of the description being read.
    const TObjectNode& Current() const { return *current_; }

private:
    struct Deferred {
        std::function<void(TComponent*)> Assign;
        std::string Name;
        std::string What;
        TLocation Where;
    };

    void ReadChild(const TObjectNode& node, TComponent& parent);
    void Apply(
        void* object, const TClassInfo& cls, std::string_view path, const TPropertyNode& p, const std::string& title);
    TComponent* FindNamed(std::string_view name) const;
    void ResolveReferences();
    void Abandon();

    const TObjectNode& tree_;
    const TObjectNode* current_ = nullptr;
    TComponent* root_ = nullptr;
    std::vector<TComponent*> created_;
    std::vector<TComponent*> loaded_;
    std::vector<Deferred> deferred_;
};

} // namespace htmlbtns
