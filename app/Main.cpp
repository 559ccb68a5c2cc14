#include <windows.h>

#include "app/BarApp.h"
#include "app/SingleBar.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    // A bar runs already: it has been brought forward instead.
    app::SingleBar single;
    if (!single.Claim()) return 0;
    app::BarApp app;
    return app.Run(instance, commandLine ? commandLine : "");
}
