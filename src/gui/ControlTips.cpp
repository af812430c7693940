/*
 * Looks tooltips up by object name and hands them to the controls below a given root. The texts
 * sit in one hash built on first use; tool_tip_for() reads one entry, and add_tool_tips() walks
 * the widgets and actions and sets what it finds. The object name is the sole link between a
 * control and its text, so names have to be set before the walk, and a control made after it has
 * no tip from here until the walk is repeated.
 */
#include "gui/ControlTips.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QObject>
#include <QWidget>

namespace brixtel {

namespace {

// Keys are compared whole and with letter case: a control renamed from "Max_Gap" to "max_gap"
// would lose its tip without any error. When a key is entered twice, the later text replaces the
// earlier one.
const QHash<QString, QString>& tips() {
  // Built once, at the first call, and kept until the program ends. The tr() calls run at that
  // moment, so a translator has to be installed before the first lookup; one installed later does
  // not change these texts.
  static const QHash<QString, QString> table{
      // The file list and the result.
      {"ListFiles", QObject::tr("The text files to search, in the order their columns appear in the result. "
                                "Drag a row (or press Ctrl+Up, Ctrl+Down) to move it; double-click to edit a name.")},
      {"RemoveFiles", QObject::tr("Take the selected files out of the list (also the Delete key)")},
      {"ClearFiles", QObject::tr("Empty the list of files to process")},
      {"memoSaveFiles", QObject::tr("The result file of the next run. A name without \"_collo.\" gets it, and "
                                    "the extension becomes .txt. In batch mode each file gets its own result.")},
      {"Process_files", QObject::tr("Search the files for the collocations of the lists and save the result "
                                    "(Ctrl+R). During a run: stop it (Esc).")},
      // The lists.
      {"BaseWrdNum", QObject::tr("How many base lists (BaseCollo1.txt, BaseCollo2.txt, …) the lists folder holds "
                                 "for the run")},
      {"Basewrd1_on", QObject::tr("Search for the collocations of list 1 (BaseCollo1.txt)")},
      {"Basewrd2_on", QObject::tr("Search for the collocations of list 2 (BaseCollo2.txt)")},
      {"Basewrd3_on", QObject::tr("Search for the collocations of list 3 (BaseCollo3.txt)")},
      {"Udate_Basewords", QObject::tr("Write the counts of this run into the lists (a backup of each list is kept)")},
      {"Zero_base", QObject::tr("With Update: set every count in the lists to zero first, so they hold this "
                                "run's counts only")},
      // The order and the reading of the texts.
      {"sortbyalpha", QObject::tr("Order the result's lists alphabetically")},
      {"sortbyfreq", QObject::tr("Order the result's lists by how often each collocation occurs")},
      {"sortbyrange", QObject::tr("Order the result's lists by how many files each collocation occurs in")},
      {"Ignore_Angle", QObject::tr("Skip text between < and >, such as tags, when searching")},
      {"BatchFiles", QObject::tr("Make one result a file, named after it and saved beside it, instead of one "
                                 "result for all files")},
      {"SaveTables", QObject::tr("Also save tables for a spreadsheet (types, families, files) in a folder beside "
                                 "the result")},
      {"SaveWorkbook", QObject::tr("With \"Save tables\": also write the tables as one workbook (.xlsx)")},
      {"Unicode_Text", QObject::tr("Read the texts as Unicode, so letters of every script count; off, only a to z "
                                   "are letters")},
      {"Across_Lines", QObject::tr("Find collocations wrapped onto the next line; an empty line ends a "
                                   "paragraph, and no collocation crosses it")},
      {"Within_Sentences", QObject::tr("Find no collocation across a sentence end (. ! ?); a comma ends none")},
      {"Inflected_Forms", QObject::tr("Also find the inflected forms of each entry (\"made a decision\" for \"make a "
                                      "decision\"), counted in its family: English, or your own lemma list")},
      {"Max_Gap", QObject::tr("The most words \"...\" stands for in a list entry: \"make ... decision\" also "
                              "finds \"make a quick decision\"")},
      {"Reference_Corpus", QObject::tr("Choose the text files of a reference corpus: the Results then set every "
                                        "listed item against it (Keyness), and the saved tables get keyness.tsv")},
      {"ClearReference", QObject::tr("No reference corpus from now on")},
      // The menu's commands.
      {"Open1", QObject::tr("Add text files to the list of files to process")},
      {"Save1", QObject::tr("Choose the name and folder of the result file")},
      {"OpenRunSettings1", QObject::tr("Restore the files, lists folder, result name and settings of a saved run")},
      {"SaveRunSettings1", QObject::tr("Keep the files, lists folder, result name and settings shown in a small "
                                       "file, to repeat the run later or with `brixtel profile --settings`")},
      {"ListsFolder1", QObject::tr("Choose the folder that holds your base lists (BaseCollo1.txt, …)")},
      {"CopyNewBaseList1", QObject::tr("Move or copy collocations from one base list to another")},
      {"MakeHeadWordList1", QObject::tr("Make a list of the head collocations of a base list")},
      {"RemoveDupColloc", QObject::tr("Find the collocations listed twice in the base lists in use and write a "
                                       "cleaned copy of the lists beside them")},
      {"AddInflectedForms1", QObject::tr("Add the inflected forms of the lists' entries (chosen under Forms) as "
                                          "members with count 0, only those in the files to process when any "
                                          "are listed; shows them and asks first")},
      {"FindCandidates1", QObject::tr("List the frequent word sequences of the files to process, with their "
                                       "measures and the lists that hold them, to find what the lists miss")},
      {"Exit1", QObject::tr("Close the program")},
      // The results.
      {"ExportTables", QObject::tr("Save the run's tables for a spreadsheet into a folder you choose")},
      {"OpenResult", QObject::tr("Open the result file in the program your system uses for text files")},
      {"TableFilter", QObject::tr("Show only the rows whose head, type or candidate contains this text")},
      {"ListChoice", QObject::tr("Show the rows of one base list only")},
  };
  // A reference to the static table, so a lookup does not copy the hash.
  return table;
}

}  // namespace

// QHash::value() gives an empty QString for an unknown key and adds nothing to the table.
// add_tool_tips() relies on that to tell controls without an entry from the others.
QString tool_tip_for(const QString& name) { return tips().value(name); }

// Can be run again on the same root, for instance after new controls were added: it sets the same
// texts once more. The search goes through all levels of children but leaves out root itself, so a
// tip for the root's own name would not be set here.
void add_tool_tips(QObject& root) {
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    const QString tip = tool_tip_for(widget->objectName());
    // The test keeps tips given elsewhere. The "Text_Encoding" list, for one, gets its tip where
    // it is made and has no entry in the table; setting the empty result would wipe it.
    if (!tip.isEmpty()) widget->setToolTip(tip);
  }
  // Actions are not widgets, so the first loop does not reach them. They are found through their
  // QObject parents: an action shown in a menu but owned by an object outside root is not visited.
  for (QAction* action : root.findChildren<QAction*>()) {
    const QString tip = tool_tip_for(action->objectName());
    // Skipped for an action without an entry, so that it keeps Qt's default, a tip made from its
    // own text.
    if (!tip.isEmpty()) action->setToolTip(tip);
  }
  // QMenu does not show the tips of its actions unless told to, so without this the texts set
  // above would not appear in the menus. It applies to each menu below root, also to those whose
  // actions have no entry.
  for (QMenu* menu : root.findChildren<QMenu*>()) menu->setToolTipsVisible(true);
}

}  // namespace brixtel
