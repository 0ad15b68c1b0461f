# How the program meets the desktop session: termination signals close its windows.
zenkle_add_qtest(session_termination_signals
  SOURCES app/tst_termination_signals.cpp
  LIBS zenkle_signals LABELS session)
# The game itself is ended by a signal there, with its scores saved. Only a run that reaches its end
# passes: a signal that ended the test program early, with status 0, must not count as a pass.
add_dependencies(session_termination_signals zenkle)
target_compile_definitions(session_termination_signals PRIVATE ZENKLE_PROGRAM="$<TARGET_FILE:zenkle>")
set_tests_properties(session_termination_signals PROPERTIES PASS_REGULAR_EXPRESSION "Totals: [0-9]+ passed, 0 failed")
