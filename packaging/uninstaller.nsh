; Removes uninstall.exe itself. The uninstaller runs as a copy of itself,
; started by uninstall.exe, which may not have ended yet, and a running
; program's file cannot be removed: try again for up to ten seconds, so that
; the folder does not stay behind on a busy computer.
!macro DELETE_UNINSTALLER
  Push $R0
  StrCpy $R0 0
  ${Do}
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
    ${OrIf} $R0 >= 40
      ${Break}
    ${EndIf}
    IntOp $R0 $R0 + 1
    Sleep 250
  ${Loop}
  Pop $R0
!macroend
