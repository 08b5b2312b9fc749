; The Windows installer: per user, no administrator rights. The program goes to
; %LOCALAPPDATA%\Programs\QuorvelX with a Start-menu entry and an uninstaller; the program keeps its
; settings in %APPDATA%\QuorvelX (it sees the uninstaller beside itself), which the uninstaller
; leaves in place.
;   makensis -DVERSION=10.3.2 -DSTAGE=<folder of the program> -DOUTFILE=<setup.exe> installer.nsi
; A 64-bit installer for a 64-bit program: it also runs where only 64-bit Windows programs can
; (Wine without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

Name "QuorvelX"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\QuorvelX"
InstallDirRegKey HKCU "Software\QuorvelX" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QuorvelX"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvelx.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "QuorvelX"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "QuorvelX settings tool installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "QuorvelX developers"

Section "QuorvelX"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateDirectory "$SMPROGRAMS\QuorvelX"
    CreateShortcut "$SMPROGRAMS\QuorvelX\QuorvelX.lnk" "$INSTDIR\quorvelx.exe"
    WriteRegStr HKCU "Software\QuorvelX" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "QuorvelX"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "QuorvelX"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvelx.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes; the settings in %APPDATA%\QuorvelX stay.
Section "Uninstall"
    SetShellVarContext current
    Delete "$INSTDIR\quorvelx.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\*.mp3"
    Delete "$INSTDIR\*.qm"
    Delete "$INSTDIR\README.txt"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\translations"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\QuorvelX\QuorvelX.lnk"
    RMDir "$SMPROGRAMS\QuorvelX"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\QuorvelX"
SectionEnd
