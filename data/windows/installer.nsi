; The Windows installer: the release zip's files in one setup program.
; Made by cmake/windows_release.cmake with
;   makensis -DVERSION=X.Y.Z -DSOURCE=DIR -DOUTFILE=FILE [-DWITH_WINDOW] [-DWITH_VIEWER]
; where DIR holds the release's files and WITH_WINDOW and WITH_VIEWER say
; that quillon.exe and quillon-view.exe are among them.
;
; Without administrator rights it installs for the user alone, into
; %LOCALAPPDATA%\Programs\Quillon with its keys under HKCU; run elevated,
; for every user into Program Files with its keys under HKLM. /CurrentUser
; and /AllUsers choose on the command line, /D=DIR the folder. The
; uninstaller removes what it put there and leaves the settings
; (%APPDATA%\quillon) alone.

Unicode true
; 64-bit throughout: the programs are, and a 32-bit stub need not start.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Quillon"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillon"
!define PROGID "Quillon.LDrawFile"
!define APP_KEY "Software\Classes\Applications\quillon-view.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 3 or later"

LicenseData "${SOURCE}\LICENSE.txt"
Page license
Page components
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var AllUsers  ; 1: for every user (HKLM, Program Files), 0: for this user

; Chooses for whom: elevated means every user, unless /CurrentUser says
; otherwise; /AllUsers without the rights for it is refused.
!macro ChooseUsers un
Function ${un}ChooseUsers
  UserInfo::GetAccountType
  Pop $0
  StrCpy $AllUsers 0
  ${If} $0 == "Admin"
    StrCpy $AllUsers 1
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/CurrentUser" $2
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
  ${EndIf}
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $2
  ${IfNot} ${Errors}
    ${If} $0 != "Admin"
      MessageBox MB_ICONSTOP "Installing for all users needs administrator rights." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
    StrCpy $AllUsers 1
  ${EndIf}
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd
!macroend
!insertmacro ChooseUsers ""
!insertmacro ChooseUsers "un."

Function .onInit
  Call ChooseUsers
  ; /D=DIR is in $INSTDIR already.
  ${If} $INSTDIR == ""
    ${If} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Quillon" SecPrograms
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${SOURCE}\quillon-gen.exe"
  File "${SOURCE}\quillon-check.exe"
!ifdef WITH_WINDOW
  File "${SOURCE}\quillon.exe"
  File "${SOURCE}\quillon.rtf"
!endif
!ifdef WITH_VIEWER
  File "${SOURCE}\quillon-view.exe"
!endif
  File "${SOURCE}\README.txt"
  File "${SOURCE}\LICENSE.txt"
  File "${SOURCE}\CHANGELOG.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The entry of Settings > Apps (SHCTX: HKLM or HKCU, as chosen above).
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Quillon developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
!ifdef WITH_WINDOW
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillon.exe"
!endif
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

!ifdef WITH_WINDOW | WITH_VIEWER
Section "Start menu entries" SecStartMenu
!ifdef WITH_WINDOW
  CreateShortcut "$SMPROGRAMS\Quillon.lnk" "$INSTDIR\quillon.exe" "" "$INSTDIR\quillon.exe" 0
!endif
!ifdef WITH_VIEWER
  CreateShortcut "$SMPROGRAMS\Quillon Viewer.lnk" "$INSTDIR\quillon-view.exe" "" "$INSTDIR\quillon-view.exe" 0
!endif
SectionEnd
!endif

!ifdef WITH_VIEWER
; Offers the viewer for the LDraw file types: it is added to each type's
; "Open with" list, and opens a type by default only when no program does.
; HKCR is read first: once this user's key of the type exists, it hides the
; machine's one, and with it the program that opens the type.
!macro OfferType ext
  ReadRegStr $0 HKCR "${ext}" ""
  ${If} $0 == ""
    WriteRegStr SHCTX "Software\Classes\${ext}" "" "${PROGID}"
  ${EndIf}
  WriteRegStr SHCTX "Software\Classes\${ext}\OpenWithProgids" "${PROGID}" ""
  WriteRegStr SHCTX "${APP_KEY}\SupportedTypes" "${ext}" ""
  WriteRegStr SHCTX "Software\Quillon\Capabilities\FileAssociations" "${ext}" "${PROGID}"
!macroend

Section "Open .dat, .ldr and .mpd files with Quillon Viewer" SecFileTypes
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "LDraw file"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\quillon-view.exe",0'
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\quillon-view.exe" "%1"'
  WriteRegStr SHCTX "${APP_KEY}" "FriendlyAppName" "Quillon Viewer"
  WriteRegStr SHCTX "${APP_KEY}\shell\open\command" "" '"$INSTDIR\quillon-view.exe" "%1"'
  WriteRegStr SHCTX "Software\Quillon\Capabilities" "ApplicationName" "Quillon Viewer"
  WriteRegStr SHCTX "Software\Quillon\Capabilities" "ApplicationDescription" "Shows LDraw parts and models, their BFC winding and their problems."
  !insertmacro OfferType ".dat"
  !insertmacro OfferType ".ldr"
  !insertmacro OfferType ".mpd"
  WriteRegStr SHCTX "Software\RegisteredApplications" "Quillon" "Software\Quillon\Capabilities"
  ; SHCNE_ASSOCCHANGED: Explorer shows the new "Open with" entries.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
!endif

; The uninstaller

Function un.onInit
  Call un.ChooseUsers
  ; It is for every user when the machine's entry names this folder.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      MessageBox MB_ICONSTOP "Quillon was installed for all users: uninstalling it needs administrator rights." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
    StrCpy $AllUsers 1
    SetShellVarContext all
  ${Else}
    StrCpy $AllUsers 0
    SetShellVarContext current
  ${EndIf}
FunctionEnd

!macro WithdrawType ext
  DeleteRegValue SHCTX "Software\Classes\${ext}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${ext}\OpenWithProgids"
  ; The type's default is taken back only when it is still the viewer.
  ReadRegStr $0 SHCTX "Software\Classes\${ext}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\${ext}" ""
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\${ext}"
!macroend

Section "Uninstall"
  Delete "$INSTDIR\quillon-gen.exe"
  Delete "$INSTDIR\quillon-check.exe"
  Delete "$INSTDIR\quillon.exe"
  Delete "$INSTDIR\quillon.rtf"
  Delete "$INSTDIR\quillon-view.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\CHANGELOG.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: files the user put there stay.
  RMDir "$INSTDIR"
  ${If} $AllUsers == 0
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}

  Delete "$SMPROGRAMS\Quillon.lnk"
  Delete "$SMPROGRAMS\Quillon Viewer.lnk"

  !insertmacro WithdrawType ".dat"
  !insertmacro WithdrawType ".ldr"
  !insertmacro WithdrawType ".mpd"
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  DeleteRegKey SHCTX "${APP_KEY}"
  DeleteRegValue SHCTX "Software\RegisteredApplications" "Quillon"
  DeleteRegKey /ifempty SHCTX "Software\RegisteredApplications"
  DeleteRegKey SHCTX "Software\Quillon"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
