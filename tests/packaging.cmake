# Packaging test: the .deb CPack makes from this build tree, unpacked, validated and started under Xvfb.
add_test(NAME packaging_deb
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/test_deb.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(packaging_deb PROPERTIES LABELS packaging TIMEOUT 300)
