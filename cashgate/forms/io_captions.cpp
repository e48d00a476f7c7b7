/*
 * Replaces the texts of labels and buttons with those Bank.ini gives under their object names.
 * LoadIOCaptions opens the file once and lets the widget's type choose the section; apply then
 * looks up the name and passes a text it finds to setCaption. Widgets of other types, without a
 * name or without a key keep the text they had.
 */
#include "cashgate/forms/io_captions.h"

#include <QLabel>
#include <QPushButton>
#include <string>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "controls/custom_button.h"
#include "controls/html_label.h"
#include "platform/core/ini_file.h"
#include "platform/gui/label.h"

namespace cashgate {
namespace {

void setCaption(QWidget* widget, const std::string& caption) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(QString::fromStdString(caption));
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(QString::fromStdString(caption));
  } else if (auto* control = qobject_cast<platform::Control*>(widget)) {
    // The platform's own labels and the TKx buttons are no QLabel or QPushButton, so they get here
    // and take the caption as a std::string.
    control->setCaption(caption);
  }
}

// Component names are keys as the file writes them, letter case ignored.
void apply(const platform::IniFile& ini, const char* section, QWidget* widget) {
  const std::string name = widget->objectName().toStdString();
  if (!name.empty() && ini.valueExists(section, name)) setCaption(widget, ini.readString(section, name));
}

}  // namespace

void LoadIOCaptions(const QList<QWidget*>& widgets) {
  const platform::IniFile ini(appPath() / kBankIni);
  for (QWidget* widget : widgets) {
    if (qobject_cast<QLabel*>(widget) || qobject_cast<platform::Label*>(widget) || qobject_cast<TKxHTMLLabel*>(widget)) {
      apply(ini, "IOLabel", widget);
    } else if (qobject_cast<QPushButton*>(widget) || qobject_cast<TKxCustomButton*>(widget)) {
      apply(ini, "IOButton", widget);
    }
  }
}

}  // namespace cashgate
