/*
 * Composes the wording of three questions and nothing more: asking them and acting on the answer
 * is left to the caller.
 */
#include "gui/ListToolQuestions.h"

#include <QDir>
#include <QObject>

#include "gui/QtText.h"

namespace brixtel {

QString dedupe_question(const QString& folder) {
  return QObject::tr("Remove duplicate collocations reads the lists that are on and writes three files into %1, "
                     "replacing files of those names:\r"
                     "BaseCollo_new.txt: the lists without repeats\r"
                     "BaseCollo_org.txt: every line read\r"
                     "BaseCollo_dup.txt: the lines removed\r"
                     "The lists themselves are not changed. Go on?")
      .arg(QDir::toNativeSeparators(folder));
}

QString forms_question(const std::vector<ListFormsFigures>& figures, bool found_in) {
  QString text = found_in ? QObject::tr("Inflected forms of the lists' entries that occur in the files to process:")
                          : QObject::tr("Inflected forms of the lists' entries:");
  // One line is added for each list, for example "BaseCollo1.txt: 12 forms in 4 families". With no
  // figures the heading is followed directly by the closing question, so the caller has to decide
  // whether there is anything to ask.
  for (const ListFormsFigures& list : figures)
    text += "\r" + QObject::tr("%1: %2 forms in %3 families")
                       .arg(QDir::toNativeSeparators(from_bytes(list.list)))
                       .arg(list.forms)
                       .arg(list.families);
  return text + "\r" +
         QObject::tr("The Progress pane names each. Add them as members with count 0 (each list changed keeps "
                     "its backup)?");
}

QString no_counts_question() {
  // OK here means that nothing is moved, whereas in the other two questions it means go on. A
  // caller must therefore not treat the answers alike, and Cancel is the one that continues.
  return QObject::tr("The lists hold no counts yet. The filter compares the counts stored in the lists, which only "
                     "a run with \"Update Basecollos\" writes there, so every collocation counts 0 now.\r"
                     "OK ticks \"Update Basecollos\" for your next run and moves nothing: profile your texts, then "
                     "move. Cancel goes on with the counts as they are.");
}

}  // namespace brixtel
