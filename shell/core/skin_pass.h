#pragma once
// The skin pass: gives the skinned controls inside a window the colours of
// the skin. Controls are recognised by class name anywhere in their ancestry,
// so a module's own copy of the control library is skinned too, and their
// settings are set by property name.
class QWidget;

namespace shell {

class TSkinService;

// Walks what lies inside control (never control itself). A control whose Tag
// is 99 is left alone with everything inside it.
void ApplySkinToControl(TSkinService& skin, QWidget& control);

}  // namespace shell
