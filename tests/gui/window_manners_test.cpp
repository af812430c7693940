// The window's desktop manners: shortcuts for its commands, and what it
// remembers from one start to the next (size and place, the folders its
// file dialogs were left in), each test in a settings scope of its own.
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include "WindowFixture.h"

using brixtel::test::WindowFixture;

class TestWindowManners : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    QVERIFY(QTest::qWaitForWindowActive(&fixture_->window()));
  }
  void cleanup() { fixture_.reset(); }

  void shortcuts_trigger_their_commands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("command");
    QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << "open";
    QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << "save";
    QTest::newRow("Ctrl+R processes files") << int(Qt::Key_R) << "process";
    QTest::newRow("Ctrl+Q exits") << int(Qt::Key_Q) << "exit";
  }
  void shortcuts_trigger_their_commands() {
    QFETCH(int, key);
    QFETCH(QString, command);
    brixtel::TCollocations& window = fixture_->window();
    window.file_dialogs().push_open_answer({fixture_->path("a.txt")});
    window.file_dialogs().push_save_answer(fixture_->path("report"));
    // Process Files with an empty list says so in a message box, and, as the
    // folder holds no lists, names the missing lists in an error box.
    window.message_boxes().push_answer(brixtel::MessageBoxes::Answer::kOk);
    window.message_boxes().push_answer(brixtel::MessageBoxes::Answer::kOk);
    QTest::keyClick(&window, static_cast<Qt::Key>(key), Qt::ControlModifier);
    QVERIFY(fixture_->wait_idle());
    const QString files = fixture_->files().join('\n');
    const QString results = fixture_->find<QPlainTextEdit>("memoSaveFiles")->toPlainText();
    QCOMPARE(files == fixture_->path("a.txt"), command == "open");
    QCOMPARE(results == fixture_->path("report_collo.txt"), command == "save");
    QCOMPARE(!window.message_boxes().texts().isEmpty(), command == "process");
    QCOMPARE(window.isVisible(), command != "exit");
  }

  void size_and_place_remembered() {
    brixtel::TCollocations& window = fixture_->window();
    window.resize(1000, 700);
    window.move(window.pos() + QPoint(15, 25));
    QTRY_COMPARE(window.size(), QSize(1000, 700));
    const QRect kept = window.geometry();
    fixture_->reopen();
    QCOMPARE(fixture_->window().geometry(), kept);
  }

  void file_dialogs_start_where_they_were_left() {
    fixture_->write("corpus/a.txt", "a");
    fixture_->write("out/x.txt", "x");
    brixtel::FileDialogs& dialogs = fixture_->window().file_dialogs();
    dialogs.push_open_answer({fixture_->path("corpus/a.txt")});
    dialogs.push_save_answer(fixture_->path("out/report"));
    fixture_->find<QAction>("Open1")->trigger();
    QCOMPARE(dialogs.last_start_folder(), fixture_->path(""));  // the start folder the first time
    fixture_->find<QAction>("Save1")->trigger();
    fixture_->reopen();
    brixtel::FileDialogs& again = fixture_->window().file_dialogs();
    again.push_open_answer({});
    again.push_save_answer({});
    fixture_->find<QAction>("Open1")->trigger();
    QCOMPARE(again.last_start_folder(), fixture_->path("corpus"));
    fixture_->find<QAction>("Save1")->trigger();
    QCOMPARE(again.last_start_folder(), fixture_->path("out"));
  }

 private:
  std::unique_ptr<WindowFixture> fixture_;
};

QTEST_MAIN(TestWindowManners)
#include "window_manners_test.moc"
