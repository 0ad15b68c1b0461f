# Fuzz targets of the readers of outside bytes: the high-score file, a wave's data and a form
# stream. Built with -DZENKLE_FUZZ=ON (clang) they are libFuzzer programs, run by scripts/test for a
# bounded time; in every build CTest replays their kept cases, the seeds and the inputs of findings
# since mended, through the same checks.
set(_fz ${CMAKE_CURRENT_LIST_DIR}/fuzz)

foreach(target_and_libraries
    "store;zenkle_store"
    "wave;zenkle_wave"
    "stream;zenkle_wave;zenkle_lcd")
  list(POP_FRONT target_and_libraries what)
  add_executable(fuzz_${what} ${_fz}/fuzz_${what}.cpp)
  target_link_libraries(fuzz_${what} PRIVATE ${target_and_libraries})
  if(ZENKLE_FUZZ)
    target_link_options(fuzz_${what} PRIVATE -fsanitize=fuzzer)
    # Files given with -runs=0 are run once each, then libFuzzer stops.
    set(replay -runs=0)
  else()
    target_sources(fuzz_${what} PRIVATE ${_fz}/ReplayMain.cpp)
    set(replay)
  endif()
  # The seeds, and the inputs of findings since mended (<what>/regressions), each named, so that
  # libFuzzer runs each once; a case added is seen at the next build.
  file(GLOB cases CONFIGURE_DEPENDS ${_fz}/${what}/seeds/* ${_fz}/${what}/regressions/*)
  add_test(NAME fuzz_${what}_cases COMMAND ${ZENKLE_TEST_LAUNCHER} $<TARGET_FILE:fuzz_${what}> ${replay} ${cases})
  set_tests_properties(fuzz_${what}_cases PROPERTIES
    LABELS fuzz
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
