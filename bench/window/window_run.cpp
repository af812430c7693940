// window_run LISTS RESULT FILE...: one profiling run from the window, as a
// user would start it, for timing against `brixtel profile` on the same
// input: the window on the offscreen platform, LISTS chosen with File >
// "Lists Folder…", one list ("Number of Basecollo Files" 1, lists 2 and 3
// off), sorted by frequency, the files in "Files to process", RESULT named
// with File > Save, then "Process Files" until the run ends. Nothing is
// remembered from one start to the next. Status 0 when the run showed no
// message box and wrote its result, else 1 with the boxes' texts. Prints
// "run_s SECONDS": the time from the press of "Process Files" to the run's
// end, results shown, which is what a user waits for once the window is up.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "gui/TCollocations.h"

namespace {

template <class T>
T* control(brixtel::TCollocations& window, const char* name) {
  T* found = window.findChild<T*>(name);
  if (found == nullptr) qFatal("no control named %s", name);
  return found;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_run LISTS RESULT FILE...\n");
    return 2;
  }
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QStringList files;
  for (int i = 3; i < argc; ++i) files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
  const QString result = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();

  brixtel::TCollocations window;
  window.show();
  window.file_dialogs().push_folder_answer(QString::fromLocal8Bit(argv[1]));
  control<QAction>(window, "ListsFolder1")->trigger();
  control<QLineEdit>(window, "BaseWrdNum")->setText("1");
  control<QCheckBox>(window, "Basewrd2_on")->setChecked(false);
  control<QCheckBox>(window, "Basewrd3_on")->setChecked(false);
  control<QCheckBox>(window, "sortbyfreq")->click();
  control<QPlainTextEdit>(window, "ListFiles")->setPlainText(files.join('\n'));
  // An existing result is overwritten, as `brixtel profile --out` does.
  window.message_boxes().push_answer(brixtel::MessageBoxes::Answer::kOk);
  window.file_dialogs().push_save_answer(result);
  control<QAction>(window, "Save1")->trigger();
  const qsizetype boxes_before = window.message_boxes().texts().size();

  QEventLoop loop;
  QObject::connect(&window, &brixtel::TCollocations::work_done, &loop, &QEventLoop::quit);
  const auto pressed = std::chrono::steady_clock::now();
  control<QPushButton>(window, "Process_files")->click();
  if (window.busy()) loop.exec();
  std::printf("run_s %.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count());

  const QStringList boxes = window.message_boxes().texts().mid(boxes_before);
  for (const QString& box : boxes) std::fprintf(stderr, "window_run: %s\n", qPrintable(box));
  const bool written = QFileInfo(result + "_collo.txt").isFile() || QFileInfo(result).isFile();
  return boxes.isEmpty() && written ? 0 : 1;
}
