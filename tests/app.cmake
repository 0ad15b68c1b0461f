# How the program meets the desktop session: termination signals close its windows.
zenkle_add_qtest(session_termination_signals
  SOURCES app/tst_termination_signals.cpp
  LIBS zenkle_signals LABELS session)
