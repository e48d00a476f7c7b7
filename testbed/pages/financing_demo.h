#pragma once
// What scripts/run shows of the financing plug-in, played by the page module
// when the environment names a financing window (TESTBED_FINANCING_DEMO, for
// example "DARevaz.RZBillApply"). When the file "open" appears in the folder
// TESTBED_FINANCING_DEMO_FOLDER (at once without a folder), the "融资" group
// is activated, the window opened and its list queried. When the file
// "apply" appears there, the first and ninth rows are ticked (where the list
// has ticks) and the window's apply button is pressed. Each step is printed
// on stdout, so the script knows when to take its pictures.
#include <QObject>
#include <QTimer>
#include <string>

namespace testbed {

class TTestbedPages;

class TFinancingDemo : public QObject {
  Q_OBJECT
 public:
  TFinancingDemo(TTestbedPages& pages, std::string frameName, std::string folder);

  // Starts once the main window stands; nothing when the environment names no window.
  static void StartFromEnvironment(TTestbedPages& pages);

 private:
  // Runs step once the file is there (none: at once), polling until then.
  void When(const char* file, void (TFinancingDemo::*step)());
  bool Present(const char* file) const;
  void OpenWindow();
  void Query();
  void Apply();

  TTestbedPages& pages_;
  std::string frameName_, folder_;
  QTimer poll_;
  int tries_ = 0;
};

}  // namespace testbed
