// BrixtelApp: creates the main window and one hidden head-list dialog, and
// runs the event loop until the window closes.
#include <QApplication>

#include "gui/TCollocations.h"
#include "gui/TFormMakeHeadWords.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  brixtel::TCollocations window;
  const brixtel::TFormMakeHeadWords head_list_dialog;
  QObject::connect(&window, &brixtel::TCollocations::fatal_stop, &app, &QApplication::exit);
  window.show();
  return QApplication::exec();
}
