#include "forms/startup.h"

#include "forms/menu/popup_menu.h"

constinit const TStartupStep kFormsStartup{StartMenus, StopMenus};
