# The wave sound component with its component-stream layer and SDL audio, and the stored forms.


add_library(zenkle_wave STATIC
  UWave.h UWave.cpp
  ComponentStream.h ComponentStream.cpp
  ComponentDefaults.h ComponentDefaults.cpp
  AudioPlayer.h AudioPlayer.cpp
  SdlAudioLibrary.h SdlAudioLibrary.cpp
  WaveImage.h WaveImage.cpp
)
target_include_directories(zenkle_wave PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# SDL's headers only: the library itself is loaded on the first sound.
target_link_libraries(zenkle_wave PUBLIC Qt6::Core Qt6::Gui)
target_include_directories(zenkle_wave PUBLIC $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)

# Build tool: form description + sounds -> the form's stored properties.
add_executable(zenkle_formstream
  formstream/main.cpp
  formstream/FormDescription.h formstream/FormDescription.cpp
)
target_link_libraries(zenkle_formstream PRIVATE zenkle_wave)

# The forms' stored properties, embedded as Qt resources ":/forms/<form name>".
set(zenkle_form_names frmMain HighScoreForm)
set(zenkle_form_resources_dir ${CMAKE_SOURCE_DIR}/resources)
file(GLOB zenkle_sounds CONFIGURE_DEPENDS ${zenkle_form_resources_dir}/sounds/*.wav)
set(zenkle_form_streams)
foreach(form IN LISTS zenkle_form_names)
  set(stream ${CMAKE_CURRENT_BINARY_DIR}/forms/${form})
  add_custom_command(
    OUTPUT ${stream}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/forms
    # The tool exits straight after writing; leak reports from the sanitizer build would only
    # fail the build.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:zenkle_formstream> ${zenkle_form_resources_dir}/forms/${form}.txt ${stream}
    DEPENDS zenkle_formstream ${zenkle_form_resources_dir}/forms/${form}.txt ${zenkle_sounds}
    COMMENT "Storing the properties of form ${form}"
    VERBATIM)
  list(APPEND zenkle_form_streams ${stream})
endforeach()

add_library(zenkle_forms STATIC)
# A static library's resources need an initialiser that nothing references; Qt links it into each
# program through an object library, so the program need not call Q_INIT_RESOURCE.
qt_add_resources(zenkle_forms zenkle_forms
  PREFIX /forms
  BASE ${CMAKE_CURRENT_BINARY_DIR}/forms
  FILES ${zenkle_form_streams})
target_link_libraries(zenkle_forms PUBLIC zenkle_wave)
