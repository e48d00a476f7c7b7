#pragma once
// The data module made before anything else: the application-wide
// exception handler, the program's icon and the updater.
#include <exception>
#include <string>

#include <QApplication>

namespace rt {
class TSysLog;
}

namespace shell {

// The application object: an exception that escapes an event handler reaches
// the data module's handler instead of ending the program.
class TClientApplication : public QApplication {
 public:
  TClientApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

class TDM {
 public:
  // The handler's log: nothing is logged before the log writer exists.
  static void SetLog(rt::TSysLog* log);
  // Logs the exception; shows only an exact EDatabaseError (not a subclass).
  // senderClass is empty when no object raised it.
  static void ApplicationException(const std::string& senderClass, const std::exception& error);
  // The class name of the exception as the handler reports it (no namespaces);
  // the platform's dataset error is "EDatabaseError".
  static std::string ExceptionClassName(const std::exception& error);

  // Icon and updater. programPath: the program's full path.
  void DataModuleCreate(const std::string& programPath);
};

}  // namespace shell
