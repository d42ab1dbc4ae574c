; The Vocora installer: for the current user (the default) or, with
; /AllUsers or chosen on the first page, for all users. It writes the
; programs' folder, a Start-menu entry and the uninstaller's registry entry,
; and its uninstaller removes each of these again.
; A 64-bit installer, as the programs are.
Target amd64-unicode
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR Vocora
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_MUI
!include MultiUser.nsh
!include MUI2.nsh

Name "Vocora"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
RequestExecutionLevel user
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vocora"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Vocora"
  !include "${PACKAGE}\files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; Started in the demo, whose config.cfg names its word files.
  SetOutPath "$INSTDIR\demo"
  CreateShortCut "$SMPROGRAMS\Vocora.lnk" "$INSTDIR\vocora.exe" "" "$INSTDIR\vocora.exe" 0
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Vocora"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vocora.exe"
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Vocora.lnk"
  !include "${PACKAGE}\removals.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
