# Font sets the tests run under, each a fontconfig file that offers only the fonts it names, so a test's
# verdict does not hang on the fonts a machine happens to have. The folders are those of the Debian
# packages scripts/packages.d/fonts and translations/languages.tsv name; fontconfig's rules (aliases such
# as Arial's metric twins) come from the system, but none of its rule files that add font folders, the
# user's among them.
# Every set has the fonts of the scripts DejaVu lacks, the font packages of translations/languages.tsv,
# each by the folders its font files are in: a set is named for the font that draws Latin in place of Arial.
# Of a package that brings many more fonts than a script needs (fonts-noto-core, whose Noto Sans would take
# the place of DejaVu Sans), a set offers only the files the table names.
set(zenkle_script_fonts)
set(zenkle_font_selection "")
foreach(package IN LISTS ZENKLE_LANGUAGE_FONT_PACKAGES)
  execute_process(COMMAND dpkg-query --listfiles ${package} OUTPUT_VARIABLE files RESULT_VARIABLE status ERROR_QUIET)
  string(REGEX MATCHALL "[^\n]+\\.(ttf|otf|ttc)\n" files "${files}")
  if(NOT status EQUAL 0 OR NOT files)
    message(WARNING "The font package ${package} is not installed (scripts/install-deps installs it): "
                    "the language tests will find characters no font draws")
  endif()
  set(folders)
  foreach(file IN LISTS files)
    string(STRIP "${file}" file)
    cmake_path(GET file PARENT_PATH folder)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(APPEND zenkle_script_fonts ${folders})
  if(ZENKLE_FONT_FILES_${package})
    string(APPEND zenkle_font_selection "  <selectfont>\n")
    foreach(folder IN LISTS folders)
      string(APPEND zenkle_font_selection "    <rejectfont><glob>${folder}/*</glob></rejectfont>\n")
      foreach(pattern IN LISTS ZENKLE_FONT_FILES_${package})
        string(APPEND zenkle_font_selection "    <acceptfont><glob>${folder}/${pattern}</glob></acceptfont>\n")
      endforeach()
    endforeach()
    string(APPEND zenkle_font_selection "  </selectfont>\n")
  endif()
endforeach()
list(REMOVE_DUPLICATES zenkle_script_fonts)
set(ZENKLE_FONT_FOLDERS_dejavu /usr/share/fonts/truetype/dejavu ${zenkle_script_fonts})
set(ZENKLE_FONT_FOLDERS_liberation ${ZENKLE_FONT_FOLDERS_dejavu} /usr/share/fonts/truetype/liberation2)
set(ZENKLE_FONT_FOLDERS_nimbus ${ZENKLE_FONT_FOLDERS_dejavu} /usr/share/fonts/opentype/urw-base35)

file(GLOB zenkle_fontconfig_rules /etc/fonts/conf.d/*.conf)
set(zenkle_fontconfig_includes "")
foreach(rules ${zenkle_fontconfig_rules})
  file(READ ${rules} text)
  if(NOT text MATCHES "<dir|<include")
    string(APPEND zenkle_fontconfig_includes "  <include ignore_missing=\"yes\">${rules}</include>\n")
  endif()
endforeach()

foreach(set dejavu liberation nimbus)
  set(folders "")
  foreach(folder ${ZENKLE_FONT_FOLDERS_${set}})
    string(APPEND folders "  <dir>${folder}</dir>\n")
  endforeach()
  set(ZENKLE_FONTCONFIG_${set} ${CMAKE_CURRENT_BINARY_DIR}/fonts/${set}.conf)
  file(CONFIGURE OUTPUT ${ZENKLE_FONTCONFIG_${set}} @ONLY CONTENT [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Written by the build: the @set@ font set of the tests. -->
<fontconfig>
@folders@@zenkle_font_selection@  <cachedir>@CMAKE_CURRENT_BINARY_DIR@/fonts/cache</cachedir>
@zenkle_fontconfig_includes@</fontconfig>
]])
endforeach()
