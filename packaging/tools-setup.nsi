; The setup program of the teachers' tools for Windows: the bank tool, the
; prebuilt test programs it writes tests into (prebuilt\ beside it, where the
; tool looks for them) and the documents, installed for every user of the
; computer into Program Files\Marvolin\tools with an uninstaller, an entry in
; Windows' list of programs and a Start-menu shortcut to a command prompt that
; has the tool at hand. Silent with /S. scripts/tools-setup.sh makes it; it
; gives makensis VERSION, VERSION_NUMBERS, STAGE (the folder of the installed
; files), FILES (the uninstaller's list of them), KIBIBYTES, ICON and OUTFILE,
; and EDITOR when the stage holds the authoring window.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
; Drawn sharp at 125 % and 150 %, not stretched by Windows.
ManifestDPIAware true
ManifestSupportedOS all
; A file that cannot be written stops the setup: no "Ignore" that leaves the old one.
AllowSkipFiles off

!define TITLE "Марволин – инструменти за учители"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\marvolin-tools"
!define SHORTCUT "$SMPROGRAMS\Марволин – инструменти за учители.lnk"
!define EDITOR_SHORTCUT "$SMPROGRAMS\Марволин – редактор на тестове.lnk"

!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"
!include "uninstaller.nsh"

; Waits until no program has the file open: Windows keeps a running
; program's file from being written, so a tool still open would be left
; half replaced or half removed. Without a teacher to ask (/S) it stops.
!macro WAIT_CLOSED file what
  ${Do}
    ${IfNot} ${FileExists} "${file}"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $0 "${file}" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${file} е отворен. Затворете го и натиснете „Повторен опит“." \
      /SD IDCANCEL IDRETRY +3
    SetErrorLevel 5
    Abort "${what}: ${file} е отворен."
  ${Loop}
!macroend

Name "${TITLE}"
Caption "${TITLE}: инсталиране"
UninstallCaption "${TITLE}: изтриване"
OutFile "${OUTFILE}"
BrandingText "Marvolin"
InstallDir "$PROGRAMFILES64\Marvolin\tools"
; An upgrade goes where the tools are.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Да се прекъсне ли инсталирането на инструментите?"
!define MUI_PAGE_HEADER_TEXT "Папка на инструментите"
!define MUI_PAGE_HEADER_SUBTEXT "Къде да се инсталират инструментите"
!define MUI_DIRECTORYPAGE_TEXT_TOP "Инструментите за учители, с които се правят тестовете, ще бъдат инсталирани в папката по-долу."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Инструментите са инсталирани"
!define MUI_FINISHPAGE_TEXT_LARGE
!ifdef EDITOR
  !define MUI_FINISHPAGE_TEXT "В менюто „Старт“ „Марволин – редактор на тестове“ прави от вашите въпроси тест и програмите за учениците, а „Марволин – инструменти за учители“ отваря команден ред, в който marvolin-bank make прави същото. Упътванията са в папката docs."
!else
  !define MUI_FINISHPAGE_TEXT "В менюто „Старт“ „Марволин – инструменти за учители“ отваря команден ред, в който marvolin-bank make прави тест от вашите въпроси. Упътванията са в папката docs."
!endif
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Bulgarian"

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "ProductName" "Marvolin"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "FileDescription" "${TITLE}: инсталиране"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "LegalCopyright" "Marvolin, GPL-3.0-or-later"

Function .onInit
  ; The tools are 64-bit programs, and their place is the 64-bit Program Files.
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Инструментите работят само на 64-битов Windows 10 или 11." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section
  SetShellVarContext all
  !insertmacro WAIT_CLOSED "$INSTDIR\marvolin-bank.exe" "Инструментите не са инсталирани"
  !ifdef EDITOR
    !insertmacro WAIT_CLOSED "$INSTDIR\marvolin-editor.exe" "Инструментите не са инсталирани"
  !endif
  ; Everything the stage holds: marvolin-bank.exe, prebuilt\ and docs\, and
  ; the authoring window marvolin-editor.exe when the tree has it (EDITOR),
  ; which gets a shortcut of its own below.
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A command prompt in the teacher's Documents, with the tool on its PATH.
  SetOutPath "$INSTDIR"
  CreateShortcut "${SHORTCUT}" "$SYSDIR\cmd.exe" \
    '/k "set "PATH=$INSTDIR;%PATH%" && cd /d "%USERPROFILE%\Documents" && marvolin-bank --help"' \
    "$INSTDIR\marvolin-bank.exe" 0 SW_SHOWNORMAL "" "Прави тестове от въпросите на учителя"
  !ifdef EDITOR
    CreateShortcut "${EDITOR_SHORTCUT}" "$INSTDIR\marvolin-editor.exe"
  !endif

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Marvolin"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\marvolin-bank.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${KIBIBYTES}
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  !insertmacro WAIT_CLOSED "$INSTDIR\marvolin-bank.exe" "Инструментите не са изтрити"
  !ifdef EDITOR
    !insertmacro WAIT_CLOSED "$INSTDIR\marvolin-editor.exe" "Инструментите не са изтрити"
  !endif
  ; Only the files this setup put there, by name: whatever else a teacher
  ; keeps in the folder stays, and so does the folder then.
  !include "${FILES}"
  !insertmacro DELETE_UNINSTALLER
  RMDir "$INSTDIR"
  RMDir "$PROGRAMFILES64\Marvolin"
  Delete "${SHORTCUT}"
  !ifdef EDITOR
    Delete "${EDITOR_SHORTCUT}"
  !endif
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
