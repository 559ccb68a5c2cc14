#include <windows.h>

#include "app/BarApp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    BarApp app;
    return app.Run(instance, commandLine ? commandLine : "");
}
