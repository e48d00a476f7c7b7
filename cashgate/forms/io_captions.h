#pragma once
// Captions a site sets in Bank.ini for the labels ([IOLabel]) and buttons
// ([IOButton]) of the login and transfer windows, keyed by component name.
#include <QList>

class QWidget;

namespace cashgate {

// Applies both sections to the labels and buttons among the widgets.
void LoadIOCaptions(const QList<QWidget*>& widgets);

}  // namespace cashgate
