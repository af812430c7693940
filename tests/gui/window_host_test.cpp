// The engine's Host in the window, fed from a worker thread as a run feeds
// it: the log pane ends up with every line as the engine wrote it (lines
// continued later and lines too long for the pane included), scrolled so its
// last line shows, and the bars and the run line with the last values sent.
// A job's file list reaches the worker without the UI thread's help.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QWidget>
#include <string>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "core/RunProgress.h"
#include "gui/FileListPane.h"
#include "gui/MessageBoxes.h"
#include "gui/WindowHost.h"

// The panes of a window and the host that feeds them.
struct Panes {
  QWidget window;
  QPlainTextEdit* log = new QPlainTextEdit(&window);
  QProgressBar* bar = new QProgressBar(&window);
  brixtel::FileListPane* files = new brixtel::FileListPane(&window);
  QPlainTextEdit* results = new QPlainTextEdit(&window);
  QProgressBar* overall = new QProgressBar(&window);
  QLabel* run_line = new QLabel(&window);
  brixtel::MessageBoxes boxes{window};
  brixtel::WindowHost host{window, {*log, *bar, *files, *results, *overall, *run_line}, boxes};
};

class TestWindowHost : public QObject {
  Q_OBJECT

 private slots:
  void lines_from_a_worker_reach_the_pane_in_order_and_scrolled_to_the_end() {
    Panes panes;
    QWidget& window = panes.window;
    QPlainTextEdit* log = panes.log;
    QProgressBar* bar = panes.bar;
    QProgressBar* overall = panes.overall;
    QLabel* run_line = panes.run_line;
    brixtel::WindowHost& host = panes.host;
    log->setReadOnly(true);
    log->setGeometry(0, 0, 220, 160);  // narrow: the long lines wrap
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::vector<std::string> expected;
    const std::string long_line(300, 'w');
    // As a run writes: progress lines, messages, a message continued later.
    const auto write = [&](int from, int to) {
      for (int i = from; i < to; ++i) {
        const int index = host.add_log_line(i % 7 == 0 ? " Input File Name: " + long_line : "Line: " + std::to_string(i));
        expected.push_back(host.log_line(index));
        if (i % 11 == 0) {
          host.set_log_line(index, host.log_line(index) + " ...continued");
          expected.back() += " ...continued";
        }
        host.set_progress(i % 101);
        brixtel::RunProgress progress;
        progress.file = i;
        progress.files = to;
        progress.percent = i * 100 / to;
        host.set_run_progress(progress);
      }
    };
    const auto shown = [&] {
      std::string text;
      for (const std::string& line : expected) text += (text.empty() ? "" : "\n") + line;
      return QString::fromStdString(text);
    };

    std::thread(write, 0, 400).join();
    QTRY_COMPARE(log->toPlainText(), shown());
    // A line shown in an earlier batch continued in the same batch as new lines.
    std::thread([&] {
      host.set_log_line(3, host.log_line(3) + " done");
      expected[3] += " done";
      write(400, 700);
    }).join();
    QTRY_COMPARE(log->toPlainText(), shown());

    QCOMPARE(bar->value(), 699 % 101);
    QCOMPARE(overall->value(), 699 * 100 / 700);
    QVERIFY(run_line->text().startsWith("File 699 of 700"));
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    const QPoint bottom_left(2, log->viewport()->height() - 2);
    QCOMPARE(log->cursorForPosition(bottom_left).block().blockNumber(), log->document()->blockCount() - 1);
  }

  // A scan's "Line: N" lines show as one line counting up, a run of them for
  // each file; other progress lines and messages stay as written.
  void line_counts_fold_into_one_counting_line() {
    Panes panes;
    brixtel::WindowHost& host = panes.host;
    std::thread([&host] {
      host.add_progress_line("Start...");
      for (int line = 1000; line <= 3000; line += 1000) host.add_progress_line("Line: " + std::to_string(line));
      const int name = host.add_log_line(" Input File Name: b.txt");
      host.add_progress_line("Line: 1000");
      host.set_log_line(name, host.log_line(name) + " (2 of 2)");
      host.add_progress_line("Line: 2000");
      host.add_progress_line("Lines: 2345");
      host.add_progress_line("Line: 1000");
    }).join();
    const QString folded = "Start...\nLine: 3000\n Input File Name: b.txt (2 of 2)\nLine: 2000\nLines: 2345\nLine: 1000";
    QTRY_COMPARE(panes.log->toPlainText(), folded);
    QCOMPARE(host.log_line_count(), 6);
    QCOMPARE(host.log_line(3), std::string("Line: 2000"));
  }

  // A UI thread busy when a run starts (syncing settings to disk, laying out
  // the log) must not hold the worker up: the list is taken at the job's start.
  void a_jobs_file_list_reaches_the_worker_while_the_ui_thread_is_busy() {
    Panes panes;
    brixtel::FileListPane* files = panes.files;
    brixtel::WindowHost& host = panes.host;
    files->set_names({"/corpus/a.txt", "/corpus/b.txt", "/corpus/c.txt"});
    host.job_starting();

    // The worker keeps a and c; this thread answers no event meanwhile.
    std::future<std::vector<std::string>> worker = std::async(std::launch::async, [&] {
      std::vector<std::string> seen = host.file_list();
      host.set_file_list({seen.front(), seen.back()});
      return host.file_list();
    });
    const bool done_without_ui = worker.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    while (worker.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
      QCoreApplication::processEvents();  // so that a failing worker ends
    QVERIFY(done_without_ui);
    QCOMPARE(worker.get(), (std::vector<std::string>{"/corpus/a.txt", "/corpus/c.txt"}));
    QTRY_COMPARE(files->names(), QStringList({"/corpus/a.txt", "/corpus/c.txt"}));
    QCOMPARE(host.file_list(), (std::vector<std::string>{"/corpus/a.txt", "/corpus/c.txt"}));
  }
};

QTEST_MAIN(TestWindowHost)
#include "window_host_test.moc"
