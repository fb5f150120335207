; The Windows installer: tessaro.exe (the window, with a Start-menu shortcut) and tessaro-cli.exe
; for one user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Tessaro Generator, that folder on the user's PATH, and an uninstaller
; with its entry in the list of installed programs. Built by tools/package.sh --windows:
;   makensis -DVERSION=... -DGUI_EXE=... -DCLI_EXE=... -DLICENSE_FILE=... -DREADME_FILE=... -DOUTFILE=... THIS
; "/S" installs and uninstalls silently.
Unicode true
; 64-bit only: the program is, and a 64-bit-only Windows (or Wine prefix) starts no 32-bit stub.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Icon "${ICON_FILE}"
UninstallIcon "${ICON_FILE}"
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WordFunc.nsh"
!include "WinMessages.nsh"

!define NAME "Tessaro Generator"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TessaroGenerator"
!define ENV_KEY "Environment"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "The Tessaro Generator developers"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; This installer's strings hold at most 1024 characters. A longer PATH is left as it is (and the
; user told), because writing it back would cut off the folders at its end.
!define PATH_LIMIT 1000

Section "Install"
  SetOutPath "$INSTDIR"
  File "/oname=tessaro.exe" "${GUI_EXE}"
  File "/oname=tessaro-cli.exe" "${CLI_EXE}"
  File "/oname=LICENSE.txt" "${LICENSE_FILE}"
  File "/oname=README.txt" "${README_FILE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The user's own Start menu, as the install is the user's own.
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\tessaro.exe" "" "$INSTDIR\tessaro.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tessaro Generator developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessaro.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" 4096

  ReadRegStr $0 HKCU "${ENV_KEY}" "Path"
  StrLen $1 $0
  ${If} $1 > ${PATH_LIMIT}
    DetailPrint "Your PATH is too long to change safely: add $INSTDIR to it yourself."
    MessageBox MB_ICONINFORMATION|MB_OK "Your PATH is too long to change safely. Add this folder to it yourself to run tessaro-cli from any folder:$\r$\n$INSTDIR" /SD IDOK
  ${Else}
    ; Added once, whatever its case, after what is there.
    ${WordAdd} "$0" ";" "+$INSTDIR" $2
    ${If} $2 != $0
      WriteRegExpandStr HKCU "${ENV_KEY}" "Path" "$2"
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
    ${EndIf}
  ${EndIf}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\tessaro.exe"
  Delete "$INSTDIR\tessaro-cli.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: files the user put there stay; and the per-user programs folder the install
  ; may have made, if nothing else is in it.
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ReadRegStr $0 HKCU "${ENV_KEY}" "Path"
  StrLen $1 $0
  ${If} $1 <= ${PATH_LIMIT}
    ${un.WordAdd} "$0" ";" "-$INSTDIR" $2
    ${If} $2 != $0
      ${If} $2 == ""
        DeleteRegValue HKCU "${ENV_KEY}" "Path"
      ${Else}
        WriteRegExpandStr HKCU "${ENV_KEY}" "Path" "$2"
      ${EndIf}
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
    ${EndIf}
  ${Else}
    DetailPrint "Your PATH is too long to change safely: remove $INSTDIR from it yourself."
  ${EndIf}
SectionEnd
