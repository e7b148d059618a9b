#pragma once

#include "Value.h"

#include <span>
#include <string>
#include <string_view>

namespace htmlbtns {

class TComponent;

enum class TDescriptionForm { dfBinary, dfText };
using enum TDescriptionForm;

// Stores root and the components it lists, in either form.
TBytes WriteDescription(TComponent& root, TDescriptionForm form);

// The tree of a description in either form: binary when it begins with the
// binary signature, text otherwise.
TObjectNode ReadDescriptionTree(std::span<const std::uint8_t> bytes);

// Reads a description in either form into root (see TReader). Raises
// EReadError, naming what is wrong and where, for a faulty description.
void ReadDescription(TComponent& root, std::span<const std::uint8_t> bytes);
void ReadDescription(TComponent& root, std::string_view text);

// Reads a description compiled into the program as a Qt resource
// (":/demo/MainForm.txt"). Errors name the resource.
void ReadDescriptionResource(TComponent& root, const std::string& resourcePath);

} // namespace htmlbtns
