# Font sets the tests run under, each a fontconfig file that offers only the fonts it names, so a test's
# verdict does not hang on the fonts a machine happens to have. The folders are those of the Debian
# packages scripts/packages.d/fonts installs; fontconfig's rules (aliases such as Arial's metric twins)
# come from the system, but none of its rule files that add font folders, the user's among them.
# Every set has the fonts of the scripts DejaVu lacks (Chinese, Japanese, Korean; Devanagari, Bengali,
# Tamil, Thai): a set is named for the font that draws Latin in place of Arial.
set(zenkle_script_fonts /usr/share/fonts/opentype/noto /usr/share/fonts/truetype/lohit-devanagari
  /usr/share/fonts/truetype/lohit-bengali /usr/share/fonts/truetype/lohit-tamil /usr/share/fonts/truetype/tlwg)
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
@folders@  <cachedir>@CMAKE_CURRENT_BINARY_DIR@/fonts/cache</cachedir>
@zenkle_fontconfig_includes@</fontconfig>
]])
endforeach()
