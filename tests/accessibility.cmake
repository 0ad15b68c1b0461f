# What assistive technology reads of the main window, through Qt's accessibility interfaces.
zenkle_add_qtest(accessibility_window SOURCES accessibility/test_accessibility.cpp common/WindowFixture.h common/DialogTestKit.h LIBS zenkle_window LABELS "window;accessibility")
