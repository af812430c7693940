// The two list-command dialogs: titles, controls with their captions and
// defaults, the settings they hand over, modality and centring.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "gui/MessageBoxes.h"
#include "gui/TFormCopyHeadWords.h"
#include "gui/TFormMakeHeadWords.h"

using brixtel::TFormCopyHeadWords;
using brixtel::TFormMakeHeadWords;

namespace {

// Gives the named control or ends the whole program through qFatal, so callers can use the pointer
// without a check and a renamed control shows up by name.
template <class T>
T* find(QWidget& dialog, const QString& name) {
  T* control = dialog.findChild<T*>(name);
  if (control == nullptr) qFatal("no control named %s", qPrintable(name));
  return control;
}

// The text of an edit field, or "T"/"-" for a ticked/unticked button.
QString value_of(QWidget& dialog, const QString& name) {
  // Edit fields are tried first; any other name has to belong to a button, or find() ends the
  // program.
  if (auto* edit = dialog.findChild<QLineEdit*>(name)) return edit->text();
  return find<QAbstractButton>(dialog, name)->isChecked() ? "T" : "-";
}

// Compares the middle of the window, frame included, with the middle of the screen area left free
// by panels and task bars.
bool centred(const QWidget& dialog) {
  const QPoint offset = dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
  return qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4;  // to within the frame
}

}  // namespace

// Most slots here are driven by tables: the slot ending in _data adds the rows, and Qt Test runs
// its partner once for each row. QFETCH reads a column into a variable of the same name, and QTEST
// compares a value with the named column.
class TestDialogs : public QObject {
  Q_OBJECT

 private slots:
  void copy_dialog_defaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("source") << "FileCopyFrom" << "File Name" << "source file name" << "*";
    QTest::newRow("target") << "FileCopyTo" << "File Name" << "save file name" << "basecollo_user";
    QTest::newRow(">=") << "greater_than" << "Operator" << "Equal to and Greater than" << "-";
    QTest::newRow("=") << "equal_to" << "Operator" << "Equal to" << "T";
    QTest::newRow("<") << "less_than" << "Operator" << "Less than" << "-";
    // The empty caption makes the test skip its label check for this field.
    QTest::newRow("number") << "FilterNum" << "Filter Number" << "" << "0";
    QTest::newRow("family total") << "usefamilytotal" << "Filter Number" << "Use Family Total" << "-";
    QTest::newRow("copy") << "Copy_Words" << "Option" << "Copy Collocations" << "-";
    QTest::newRow("heads only") << "headwrds_only" << "Option" << "Head Collocations Only" << "-";
    QTest::newRow("append") << "appendtofile" << "Option" << "Append to file" << "T";
  }
  void copy_dialog_defaults() {
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(QString, caption);
    TFormCopyHeadWords dialog;
    QCOMPARE(dialog.windowTitle(), QString("Move/Copy Base Collocations to other files"));
    QWidget* control = find<QWidget>(dialog, name);
    // The group box has to be the direct parent; a control nested one widget deeper would fail
    // here.
    auto* box = qobject_cast<QGroupBox*>(control->parentWidget());
    QVERIFY(box != nullptr);
    QCOMPARE(box->title(), group);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->text(), caption);
    } else if (!caption.isEmpty()) {
      // An edit field has no text of its own to serve as caption, so it is looked for in the
      // labels that name the field as their buddy. Exactly one such label must exist.
      QStringList labels;
      for (const QLabel* l : box->findChildren<QLabel*>()) {
        if (l->buddy() == control) labels << l->text();
      }
      QCOMPARE(labels, QStringList{caption});
    }
    QTEST(value_of(dialog, name), "value");
  }

  void copy_dialog_hands_over_its_controls() {
    TFormCopyHeadWords dialog;
    find<QLineEdit>(dialog, "FileCopyFrom")->setText("mine");
    find<QLineEdit>(dialog, "FileCopyTo")->setText("out");
    find<QRadioButton>(dialog, "less_than")->click();
    find<QLineEdit>(dialog, "FilterNum")->setText("5");
    // One click flips each box from its default: the first three go on, while "appendtofile"
    // starts ticked and goes off.
    for (const char* name : {"usefamilytotal", "Copy_Words", "headwrds_only", "appendtofile"}) {
      find<QCheckBox>(dialog, name)->click();
    }
    // Clicking one operator must have released the default one, which shows that the buttons
    // exclude each other.
    QCOMPARE(value_of(dialog, "equal_to"), QString("-"));
    const brixtel::copy_head_words::CopyHeadWordsSettings s = dialog.settings();
    QCOMPARE(s.FileCopyFrom, std::string("mine"));
    QCOMPARE(s.FileCopyTo, std::string("out"));
    QVERIFY(s.op == brixtel::copy_head_words::Operator::less_than);
    QCOMPARE(s.FilterNum, std::string("5"));
    QVERIFY(s.usefamilytotal && s.Copy_Words && s.headwrds_only && !s.appendtofile);
  }

  // The filter number takes digits and one leading minus, nothing else.
  void copy_dialog_filter_number_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters refused") << "abc" << "";
    QTest::newRow("digits kept") << "120" << "120";
    QTest::newRow("leading minus kept") << "-7" << "-7";
    // Key by key: "a" is refused, "-" is taken because the field is still empty, "1" is taken, "b"
    // is refused and "2" is taken, which leaves "-12".
    QTest::newRow("letters among digits refused") << "a-1b2" << "-12";
    QTest::newRow("minus after a digit refused") << "3-4" << "34";
    QTest::newRow("second minus refused") << "--5" << "-5";
  }
  void copy_dialog_filter_number() {
    QFETCH(QString, typed);
    TFormCopyHeadWords dialog;
    auto* field = find<QLineEdit>(dialog, "FilterNum");
    // The default "0" has to go first, or a typed minus would come after a digit and be refused.
    field->clear();
    // Sends separate key presses, so a refused key is dropped alone and the ones around it stay.
    QTest::keyClicks(field, typed);
    QTEST(field->text(), "shown");
    // The settings carry the field's text as it stands, so with all letters refused they hand over
    // an empty string.
    QTEST(QString::fromStdString(dialog.settings().FilterNum), "shown");
  }

  void head_dialog_reads_as_one_sentence() {
    TFormMakeHeadWords dialog;
    QCOMPARE(dialog.windowTitle(), QString("Make Head Collocations List"));
    QCOMPARE(value_of(dialog, "FileCopyFrom"), QString("baseCollo1"));
    QCOMPARE(value_of(dialog, "FileCopyTo"), QString("headCollo"));
    // The layout gives the controls their final places when the dialog is shown; the comparison of
    // positions below needs that.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<QWidget*> sentence;
    // The labels come in the order in which they were added to the dialog, and the checks below
    // count on "Copy" being the first.
    for (QLabel* label : dialog.findChildren<QLabel*>()) sentence << label;
    QCOMPARE(sentence.size(), 2);
    QCOMPARE(static_cast<QLabel*>(sentence[0])->text(), QString("Copy"));
    QCOMPARE(static_cast<QLabel*>(sentence[1])->text(), QString("head collocations to file"));
    const QList<QWidget*> in_order = {sentence[0], find<QWidget>(dialog, "FileCopyFrom"), sentence[1],
                                      find<QWidget>(dialog, "FileCopyTo"), find<QWidget>(dialog, "CopyOK"),
                                      find<QWidget>(dialog, "CopyCancel")};
    for (int i = 1; i < in_order.size(); ++i) {
      // Positions are mapped to the dialog because x() alone is relative to a control's parent,
      // and the parents may differ.
      QVERIFY(in_order[i - 1]->mapTo(&dialog, QPoint()).x() < in_order[i]->mapTo(&dialog, QPoint()).x());
    }
  }

  void dialogs_are_modal_centred_and_close_on_their_buttons_data() {
    QTest::addColumn<bool>("head_list");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("move/copy OK") << false << "CopyOK" << int(QDialog::Accepted);
    QTest::newRow("move/copy Cancel") << false << "CopyCancel" << int(QDialog::Rejected);
    QTest::newRow("head list OK") << true << "CopyOK" << int(QDialog::Accepted);
    QTest::newRow("head list Cancel") << true << "CopyCancel" << int(QDialog::Rejected);
  }
  void dialogs_are_modal_centred_and_close_on_their_buttons() {
    QFETCH(bool, head_list);
    QFETCH(QString, button);
    std::unique_ptr<QDialog> dialog;
    if (head_list) {
      dialog = std::make_unique<TFormMakeHeadWords>();
    } else {
      dialog = std::make_unique<TFormCopyHeadWords>();
    }
    // Checked before showing, and show() is used instead of exec(), because exec() would make the
    // dialog modal by itself and would block the test.
    QVERIFY(dialog->isModal());
    dialog->show();
    // The frame's size and place are known only once the window is on the screen, so the centring
    // is checked after this.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(centred(*dialog));
    find<QPushButton>(*dialog, button)->click();
    QVERIFY(!dialog->isVisible());
    // A closed dialog keeps its result, so it can still be read after the button has hidden the
    // window.
    QTEST(dialog->result(), "result");
  }

  void message_box_shows_each_line_as_plain_text_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << int(QMessageBox::Ok) << true;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
  }
  void message_box_shows_each_line_as_plain_text() {
    QFETCH(int, button);
    QWidget owner;
    brixtel::MessageBoxes boxes(owner);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // The box blocks its caller in an event loop of its own, so the click must be queued before
    // the box is opened. The timer fires inside that loop, when the box is the active modal
    // widget, and the captured locals are still alive.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      shown = box->text();
      format = box->textFormat();
      box->button(static_cast<QMessageBox::StandardButton>(button))->click();
    });
    // The markup has to appear literally, and the carriage return has to become a line feed on the
    // screen.
    QTEST(boxes.ask_ok_cancel("The file <b>x</b>.txt\rseems to be called: x.TXT"), "ok");
    QCOMPARE(shown, QString("The file <b>x</b>.txt\nseems to be called: x.TXT"));
    QCOMPARE(format, Qt::PlainText);
    // The record keeps each text as it was passed in, with the carriage return.
    QCOMPARE(boxes.texts(), QStringList{"The file <b>x</b>.txt\rseems to be called: x.TXT"});
  }

  // Each kind of box with the icon and title its meaning asks for.
  void message_boxes_look_their_part_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::newRow("question") << "ask" << int(QMessageBox::Question) << "Confirmation";
    QTest::newRow("message") << "message" << int(QMessageBox::Information) << "Information";
    QTest::newRow("error") << "error" << int(QMessageBox::Critical) << "Error";
  }
  void message_boxes_look_their_part() {
    QFETCH(QString, kind);
    QWidget owner;
    brixtel::MessageBoxes boxes(owner);
    // No row expects -1, so a box that was not examined cannot pass as a match.
    int icon = -1;
    QString title;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      icon = int(box->icon());
      title = box->windowTitle();
      // OK is the one button looked for in all three kinds of box, and clicking it lets the
      // blocked call below return.
      box->button(QMessageBox::Ok)->click();
    });
    if (kind == "ask") boxes.ask_ok_cancel("Overwrite?");
    if (kind == "message") boxes.show_message("Done");
    if (kind == "error") boxes.show_error("Failed");
    QTEST(icon, "icon");
    QTEST(title, "title");
  }
};

// Supplies main() with an application object, which widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDialogs)
#include "dialogs_test.moc"
