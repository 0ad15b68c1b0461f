; The Windows installer: the program folder for the user who runs it (no administrator rights), a Start
; menu entry, an entry in the user's list of apps, and an uninstaller that keeps the high scores.
; makensis -DVERSION=1.14 -DFOLDER=<program folder> -DOUTFILE=<setup.exe> installer.nsi
; A 64-bit installer for a 64-bit program: Wine runs it without its 32-bit half.
Target amd64-unicode
!include "MUI2.nsh"

!define APPKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zenkle"

Name "Zenkle ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Zenkle"
InstallDirRegKey HKCU "${APPKEY}" "InstallLocation"
; zlib rather than LZMA: a third larger, but made in a fraction of the time.
SetCompressor /SOLID zlib
; The same bytes from the same folder: no build time in the installer.
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Zenkle"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "Zenkle developers"
VIAddVersionKey /LANG=1033 "FileDescription" "Zenkle ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 Zenkle developers"

!define MUI_ICON "${FOLDER}/../game/windows/zenkle.ico"
!define MUI_UNICON "${FOLDER}/../game/windows/zenkle.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zenkle.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Zenkle"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${FOLDER}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Zenkle.lnk" "$INSTDIR\zenkle.exe"
  WriteRegStr HKCU "${APPKEY}" "DisplayName" "Zenkle"
  WriteRegStr HKCU "${APPKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${APPKEY}" "Publisher" "Zenkle developers"
  WriteRegStr HKCU "${APPKEY}" "DisplayIcon" "$INSTDIR\zenkle.exe,0"
  WriteRegStr HKCU "${APPKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${APPKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${APPKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${APPKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${APPKEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes, listed by the build from the folder it packed; the high
; scores under HKCU\Zenkle belong to the player and stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Zenkle.lnk"
  !include "${FOLDER}.uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${APPKEY}"
SectionEnd
