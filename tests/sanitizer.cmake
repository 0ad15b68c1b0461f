# The sanitizer build's judge of leaks, over real reports: in every build, since it decides the sanitizer
# stage's verdict and needs no sanitizer to be tested.
add_test(NAME sanitizer_leak_rule
  COMMAND ${ZENKLE_TEST_LAUNCHER} ${ZENKLE_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/sanitizer/test_leak_rule.py)
# No bytecode cache beside the sources.
set_tests_properties(sanitizer_leak_rule PROPERTIES LABELS sanitizer ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
