# The window and its pictures on three offscreen screens, of device pixel ratio 1, 2 and 3.
zenkle_add_qtest(hidpi_window SOURCES hidpi/test_hidpi.cpp common/WindowFixture.h LIBS zenkle_window LABELS "window;hidpi")
# The balls on screen are compared with the picture files themselves.
target_compile_definitions(hidpi_window PRIVATE ZENKLE_SPRITES_DIR="${CMAKE_SOURCE_DIR}/resources/sprites")
