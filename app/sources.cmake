kov_shell(BarApp.cpp)
kov_main(Main.cpp)
