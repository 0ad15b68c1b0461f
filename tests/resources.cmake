# The pictures' own tests: the ball pictures measured as people with and without full colour vision see them.
# Debian's Python runs them, with its numpy; the drawing script itself needs only the standard library.
add_test(NAME resources_ball_pictures
  COMMAND ${ZENKLE_TEST_LAUNCHER} ${ZENKLE_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/resources/test_ball_pictures.py
          ${PROJECT_SOURCE_DIR}/resources/sprites)
# No bytecode cache beside the sources.
set_tests_properties(resources_ball_pictures PROPERTIES LABELS pictures ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
