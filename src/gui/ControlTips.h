// The tooltips of the window's settings and commands, in a user's words, by
// the controls' names: one table, so a new control gets its tip beside the
// others.
#pragma once

#include <QString>

class QObject;

namespace brixtel {

// The tip of the control or command named name; "" for none.
QString tool_tip_for(const QString& name);

// Gives every widget and action under root that has a tip in the table its
// tip (and the menus under root show the tips of their commands).
void add_tool_tips(QObject& root);

}  // namespace brixtel
