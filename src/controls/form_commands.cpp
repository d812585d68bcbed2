/*
 * Asks the parent form at run time whether it also implements the interface.
 */
#include "controls/form_commands.h"

#include "base/win_tools.h"
#include "platform/ui/form.h"

IFormCommands* FindFormCommands(TControl& control) { return dynamic_cast<IFormCommands*>(FindParentForm(&control)); }
