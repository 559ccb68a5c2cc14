// The application object: start-up, the bar's life, shut-down.
#pragma once
#include <memory>

#include "kit/Application.h"
#include "kit/FrameWindow.h"

class BarApp : public kit::Application {
public:
    BarApp();
    ~BarApp() override;

protected:
    bool InitInstance() override;
    int ExitInstance() override;

private:
    std::unique_ptr<kit::FrameWindow> mainWindow_;
};
