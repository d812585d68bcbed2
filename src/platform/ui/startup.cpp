#include "platform/ui/startup.h"

#include "platform/ui/application.h"
#include "platform/ui/menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_class.h"

void CloseApplicationWindows() {
    Application().DestroyComponents();
    CancelPostedClicks();
}

void StopPlatform() {
    CloseApplicationWindows();
    Screen().ResetCursors();
    UnregisterWindowClasses();
}
