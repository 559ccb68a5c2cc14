kov_shell(Window.cpp Dialog.cpp DataExchange.cpp Application.cpp FrameWindow.cpp MessageBox.cpp Resources.cpp
          Ctl3d.cpp CodePages.cpp ListText.cpp Hook.cpp Controls.cpp TimerWindow.cpp)
