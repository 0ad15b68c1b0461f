# How the program meets the desktop session: termination signals, and the real program under a Wayland compositor.
zenkle_add_qtest(session_termination_signals
  SOURCES session/tst_termination_signals.cpp ${PROJECT_SOURCE_DIR}/main/TerminationSignals.cpp
  LIBS Qt6::Widgets LABELS session)
target_include_directories(session_termination_signals PRIVATE ${PROJECT_SOURCE_DIR}/main)
