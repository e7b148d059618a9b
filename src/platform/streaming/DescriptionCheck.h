#pragma once

#include "Value.h"

namespace htmlbtns {

class TComponent;
struct TClassInfo;

// Checks, before anything is created or set, that tree can be read into root:
// every class is known and can be created, every property exists and gets a
// value of its kind, every referenced component and every named method exists,
// no two components share a name, it holds no more than
// MostDescriptionControls() controls, and the pictures among its binary values
// and those its strings name by file ("FILE://", each caption counting every
// file it names once) decode to no more than MostDescriptionPixels() pixels in
// all. Raises EReadError at the first fault.
void CheckDescription(const TObjectNode& tree, TComponent& root);

// Far more than the pictures of any window (128 MB decoded); a program that
// reads larger descriptions may raise it.
constexpr long long kDefaultMostDescriptionPixels = 32LL << 20;
void SetMostDescriptionPixels(long long pixels);
long long MostDescriptionPixels();

// Every control is a widget, and Qt paints the siblings that overlap a region
// by a recursion one call deep per sibling: some 28,000 overlapping ones
// overflow an 8 MB stack. A window of 10,000 takes 2 to 3 MB of it; a program
// with a larger stack may raise the limit.
constexpr int kDefaultMostDescriptionControls = 10000;
void SetMostDescriptionControls(int controls);
int MostDescriptionControls();

// The class that a description's class name stands for: a class of one of the
// root's fields, or a registered one. Null when neither knows it.
const TClassInfo* FindDescribedClass(const TClassInfo& rootClass, std::string_view name);

} // namespace htmlbtns
