#include "forms/startup.h"

#include "forms/memo/memo.h"
#include "forms/menu/popup_menu.h"

namespace {

void StopForms() {
    StopMemos();
    StopMenus();
}

}  // namespace

constinit const TStartupStep kFormsStartup{StartMenus, StopForms};
