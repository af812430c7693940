// BrixtelApp: creates the main window and one hidden head-list dialog, and
// runs the event loop until the window closes. A failure to set up (the
// current folder deleted, say) ends the program with a message and status 1.
#include <QApplication>
#include <cstdio>
#include <exception>

#include "gui/TCollocations.h"
#include "gui/TFormMakeHeadWords.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The names the window's remembered settings are kept under.
  QApplication::setOrganizationName("BrixtelApp");
  QApplication::setApplicationName("BrixtelApp");
  try {
    brixtel::TCollocations window;
    const brixtel::TFormMakeHeadWords head_list_dialog;
    QObject::connect(&window, &brixtel::TCollocations::fatal_stop, &app, &QApplication::exit);
    window.show();
    return QApplication::exec();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "BrixtelApp: error: %s\n", failure.what());
    return 1;
  }
}
