// The modeller's front end: its set-up, the `modeller` dialog with its four
// view panes and panel, the menus, the commands and the parameter dialogs.
// Each part has its own header; this one includes them all. Names follow the
// modeller's own (see each file for its part).
#pragma once

#include "modeller/ui/commands.h"
#include "modeller/ui/layout.h"
#include "modeller/ui/menus.h"
#include "modeller/ui/modeller_dialog.h"
#include "modeller/ui/parameter_dialogs.h"
#include "modeller/ui/view_panes.h"
