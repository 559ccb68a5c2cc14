// The picture that shows in the middle of the screen while the bar starts.
#pragma once
#include <windows.h>

#include "kit/FrameWindow.h"
#include "kit/Handles.h"
#include "kit/MessageTable.h"

namespace app {

class SplashWindow : public kit::FrameWindow {
public:
    // Shows the window at once, sized to the picture and centred; a window that cannot be made is
    // said in a box and start-up goes on without it.
    bool Create();
    SIZE PictureSize() const { return size_; }

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnPaint(kit::PaintDC& dc);

    kit::Bitmap picture_;
    SIZE size_{};
    static const kit::MessageTable<SplashWindow> messages_;
};

}  // namespace app
