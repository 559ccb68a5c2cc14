; The KovDOK setup: a per-user install (no administrator rights) into %LOCALAPPDATA%\Programs\KovDOK,
; a Start-menu shortcut, an entry in the user's installed programs with an uninstaller, and an optional
; start at log-on. Built on Linux by scripts/make-dist.sh:
;   makensis -DVERSION=6.01 -DVERSION_NUMBER=6.1.0.0 -DSTAGE=<folder of the files> -DICON=<program.ico>
;            -DOUTFILE=<setup.exe> KovDOK.nsi
; Silent: KovDOK-setup.exe /S [/LOGON] [/D=folder]; uninstall: Uninstall.exe /S.
; The uninstaller leaves the user's settings, notes and icon cache.

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define PRODUCT "KovDOK"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KovDOK"
; The same value the bar's "Start KovDOK when I log on" box writes.
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "KovDOK"
!define SETTINGS_KEY "Software\KOV Applications\KovDOK"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\KovDOK"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_NUMBER}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "KOV Applications"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) KOV Applications"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\KovDOK.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start KovDOK now"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "KovDOK has been removed"
!define MUI_FINISHPAGE_TEXT "The program files, the Start-menu shortcut, the entry in your installed programs and this copy's start at log-on are gone.$\r$\n$\r$\nYour settings (the registry key HKEY_CURRENT_USER\${SETTINGS_KEY}), your notes (KOV_DOK.NOT) and the icon cache (KOV_DOK.BCF) in your data folder were left in place, so a new install starts with them. Delete them yourself if you no longer want them."
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "English"

; ---- a running bar ----
; The bar holds a mutex named after the user while it runs: files in use cannot be replaced or removed,
; and closing the bar is the user's to do (it saves on the way out).
!macro WAIT_FOR_CLOSED_BAR UN
Function ${UN}WaitForClosedBar
  retry:
    System::Call 'advapi32::GetUserName(t .r1, *i ${NSIS_MAX_STRLEN} r2) i .r0'
    StrCpy $3 "KovDOK.Bar"
    ${If} $0 != 0
      StrCpy $3 "KovDOK.Bar.$1"
    ${EndIf}
    System::Call 'kernel32::OpenMutex(i 0x00100000, i 0, t r3) p .r0'
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "KovDOK is running. Close its bar (double-click the small box at the left of its caption), then choose Retry." /SD IDCANCEL IDRETRY retry
      SetErrorLevel 3
      Quit
    ${EndIf}
FunctionEnd
!macroend
!insertmacro WAIT_FOR_CLOSED_BAR ""
!insertmacro WAIT_FOR_CLOSED_BAR "un."

Section "KovDOK (required)" SecProgram
  SectionIn RO
  Call WaitForClosedBar
  SetOutPath "$INSTDIR"
  File "${STAGE}\KovDOK.exe"
  File "${STAGE}\KOVKH32.DLL"
  File "${STAGE}\KOVDOK16.EXE"
  File "${STAGE}\KOV_DOK.HTM"
  File "${STAGE}\README.TXT"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\KovDOK.lnk" "$INSTDIR\KovDOK.exe" "" "$INSTDIR\KovDOK.exe" 0 SW_SHOWNORMAL "" "KovDOK launcher bar"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "KOV Applications"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\KovDOK.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Off unless chosen (or /LOGON given); left clear, an existing value stays as it is.
Section /o "Start KovDOK when I log on" SecLogon
  WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\KovDOK.exe"'
SectionEnd

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/LOGON" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecLogon}
  ${EndIf}
FunctionEnd

; ---- uninstall ----

; $0: the Run value; leaves 1 in $0 when it starts this folder's KovDOK.exe (quoted or not, arguments
; or not; case does not count), else 0. Another copy's value is not ours to remove.
Function un.RunValueIsOurs
  StrCpy $1 '"$INSTDIR\KovDOK.exe"'
  StrLen $2 $1
  StrCpy $3 $0 $2
  ${If} $3 == $1
    StrCpy $0 1
    Return
  ${EndIf}
  StrCpy $1 "$INSTDIR\KovDOK.exe"
  StrLen $2 $1
  StrCpy $3 $0 $2
  StrCpy $4 $0 1 $2
  ${If} $3 == $1
    ${If} $4 == ""
    ${OrIf} $4 == " "
      StrCpy $0 1
      Return
    ${EndIf}
  ${EndIf}
  StrCpy $0 0
FunctionEnd

Section "Uninstall"
  Call un.WaitForClosedBar
  ; The program's own files only: notes or an icon cache kept in this folder stay, and with them the folder.
  Delete "$INSTDIR\KovDOK.exe"
  Delete "$INSTDIR\KOVKH32.DLL"
  Delete "$INSTDIR\KOVDOK16.EXE"
  Delete "$INSTDIR\KOV_DOK.HTM"
  Delete "$INSTDIR\README.TXT"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\KovDOK.lnk"
  ClearErrors
  ReadRegStr $0 HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${IfNot} ${Errors}
    Call un.RunValueIsOurs
    ${If} $0 == 1
      DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
    ${EndIf}
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
