#pragma once
// What a module hands the host as the "form class" of a page: something that
// makes the page's window. The shell decides what a form is; the contract only
// carries the factory.
class QWidget;

namespace rt {

class TFormFactory {
 public:
  // The class name the page is known by (for logs and look-ups).
  virtual const char* ClassName() const = 0;
  // A new form owned by parent.
  virtual QWidget* CreateForm(QWidget* parent) const = 0;

 protected:
  ~TFormFactory() = default;
};

using TFormClass = const TFormFactory*;

}  // namespace rt
