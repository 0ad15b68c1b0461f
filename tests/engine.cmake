# Engine tests: display-free, so they also run in the sanitizer build.
foreach(suite lines reachability dealing turnevents randomplay)
  zenkle_add_qtest(engine_${suite}
    SOURCES engine/test_${suite}.cpp engine/EngineFixture.h
    LIBS zenkle_engine Qt6::Core
    LABELS engine)
endforeach()
