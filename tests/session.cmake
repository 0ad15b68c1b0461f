# How the program meets the desktop session: termination signals, and the real program under a Wayland compositor.
zenkle_add_qtest(session_termination_signals
  SOURCES session/tst_termination_signals.cpp
  LIBS zenkle_signals LABELS session)

add_test(NAME e2e_wayland COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/session/test_wayland.sh $<TARGET_FILE:zenkle>)
set_tests_properties(e2e_wayland PROPERTIES LABELS "e2e;session" TIMEOUT 600)
