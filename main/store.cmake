# The high-score table and its store: the registry on Windows, a JSON file in the config folder elsewhere.
add_library(zenkle_store STATIC
  ${CMAKE_CURRENT_LIST_DIR}/HighScoreStore.h ${CMAKE_CURRENT_LIST_DIR}/HighScoreStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileStore.h ${CMAKE_CURRENT_LIST_DIR}/FileStore.cpp
)
if(WIN32)
  target_sources(zenkle_store PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/RegistryStore.h ${CMAKE_CURRENT_LIST_DIR}/RegistryStore.cpp)
endif()
target_include_directories(zenkle_store PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zenkle_store PUBLIC Qt6::Core)
