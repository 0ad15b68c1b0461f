# Widget tests of the main window and its rendering, on the offscreen platform.
zenkle_add_qtest(window_renderer SOURCES window/test_renderer.cpp LIBS zenkle_window LABELS window)
zenkle_add_qtest(window_mainwindow SOURCES window/test_mainwindow.cpp common/WindowFixture.h common/DialogTestKit.h LIBS zenkle_window LABELS window)
# The sounds the window gets ready are compared with the sound files themselves.
target_compile_definitions(window_mainwindow PRIVATE ${zenkle_wave_test_definitions})
# The game's random source and its start-up seed, with no window.
zenkle_add_qtest(window_randomsource SOURCES window/test_randomsource.cpp LIBS zenkle_window LABELS window)
