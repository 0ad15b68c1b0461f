# The sanitizer build's judge of leaks, over real reports: in every build, since it decides the sanitizer
# stage's verdict and needs no sanitizer to be tested.
add_test(NAME sanitizer_leak_rule
  COMMAND ${ZENKLE_TEST_LAUNCHER} ${ZENKLE_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/sanitizer/test_leak_rule.py)
# No bytecode cache beside the sources.
set_tests_properties(sanitizer_leak_rule PROPERTIES LABELS sanitizer ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)

# The judge with its own options over a real leak of the kind it must call the game's: a program of the build
# that loses the samples SDL decoded for it. Only the sanitizer build has the sanitizers to report it.
if(ZENKLE_SANITIZE)
  add_executable(sanitizer_samples_leak_probe sanitizer/samples_leak.cpp)
  target_link_libraries(sanitizer_samples_leak_probe PRIVATE zenkle_wave)
  add_test(NAME sanitizer_samples_leak
    COMMAND ${ZENKLE_TEST_LAUNCHER} ${ZENKLE_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/sanitizer/test_samples_leak.py
      $<TARGET_FILE:sanitizer_samples_leak_probe> ${CMAKE_BINARY_DIR})
  set_tests_properties(sanitizer_samples_leak PROPERTIES LABELS sanitizer ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
endif()
