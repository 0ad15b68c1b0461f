# Widget tests of the main window and its rendering, on the offscreen platform.
zenkle_add_qtest(window_renderer SOURCES window/tst_renderer.cpp LIBS zenkle_window LABELS window)
zenkle_add_qtest(window_mainwindow SOURCES window/tst_mainwindow.cpp window/WindowFixture.h common/DialogTestKit.h LIBS zenkle_window LABELS window)
# The sounds the window gets ready are compared with the sound files themselves.
target_compile_definitions(window_mainwindow PRIVATE ${zenkle_wave_test_definitions})
# The window on three offscreen screens, of device pixel ratio 1, 2 and 3.
zenkle_add_qtest(window_hidpi SOURCES window/tst_hidpi.cpp window/WindowFixture.h LIBS zenkle_window LABELS window)
# The balls on screen are compared with the picture files themselves.
target_compile_definitions(window_hidpi PRIVATE ZENKLE_SPRITES_DIR="${CMAKE_SOURCE_DIR}/resources/sprites")
# What assistive technology reads of the main window, through Qt's accessibility interfaces.
zenkle_add_qtest(window_accessibility SOURCES window/tst_accessibility.cpp window/WindowFixture.h common/DialogTestKit.h LIBS zenkle_window LABELS "window;accessibility")
