; The Vocora installer: for the current user (the default) or, with
; /AllUsers or chosen on the first page, for all users. It writes the
; programs' folder, a Start-menu entry and the uninstaller's registry entry,
; and its uninstaller removes each of these again. Neither replaces nor
; removes a program of the install while it runs: they ask the user to
; close it first.
; A 64-bit installer, as the programs are.
Target amd64-unicode
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR Vocora
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_MUI
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vocora"
; An install for all users or for the user alone is found by its entry: the
; installer then offers that way first and updates it in its own folder.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "Vocora"
BrandingText "Vocora ${VERSION}"
OutFile "${OUTFILE}"
; Modern UI sets its own icons when its pages are inserted, over Icon and
; UninstallIcon; these make it use Vocora's, at every size the file holds.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
RequestExecutionLevel user

; Each page's window title is the installer's caption alone: Modern UI's
; pages add a caption of one space, which shows as "Vocora Setup ".
!define MULTIUSER_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_INSTFILES
; "Run Vocora", in the installer's language.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunVocora
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowCaption
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowCaption
!insertmacro MUI_UNPAGE_INSTFILES
; Its own last page, so that the finished uninstall keeps the title too
; (Modern UI gives the finished progress page the caption of one space).
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowCaption
!insertmacro MUI_UNPAGE_FINISH
; The languages Vocora speaks, English first: the one taken where Windows'
; display language is none of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
; NSIS's Turkish file lacks the texts of the page that asks for whom to
; install; these stand in for English there.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Kullanıcıları Seçin"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "$(^NameDA) uygulamasının hangi kullanıcılar için kurulacağını seçin."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "$(^NameDA) uygulamasını yalnızca kendiniz için mi, yoksa bu bilgisayarın tüm kullanıcıları için mi kurmak istediğinizi seçin. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Bu bilgisayarı kullanan herkes için kur"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Yalnızca benim için kur"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Arabic"
!include "installer_texts.nsh"

; Sets $1 to FILE when that program of the install is running: Windows
; lets nobody write to a program file while it runs.
!macro FIND_RUNNING FILE
  ${If} $1 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${FILE}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${FILE}" a
    ${If} ${Errors}
      StrCpy $1 "${FILE}"
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
!macroend

; Returns once no program of the install runs; the user's Cancel (and a
; silent run, which cannot ask) ends the installer or uninstaller before it
; has changed anything.
!macro CLOSE_RUNNING_FUNCTION PREFIX
Function ${PREFIX}CloseRunning
  ${Do}
    StrCpy $1 ""
    !insertmacro FIND_RUNNING "vocora.exe"
    !insertmacro FIND_RUNNING "config.exe"
    !insertmacro FIND_RUNNING "words.exe"
    !insertmacro FIND_RUNNING "vocora-start.exe"
    ${If} $1 == ""
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
    Abort "$(ProgramRunning)"
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_FUNCTION ""
!insertmacro CLOSE_RUNNING_FUNCTION "un."

Function ShowCaption
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd

Function un.ShowCaption
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

; Through Explorer, so that Vocora runs with the user's own rights, not with
; those an install for all users was given.
Function RunVocora
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\vocora-start.exe"'
FunctionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; An install the other way (for all users, or for the user alone) would
; stand beside this one as a second Vocora: the installer says so and
; changes nothing.
Function RefuseOtherWay
  ${If} $MultiUser.InstallMode == "CurrentUser"
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "UninstallString"
  ${Else}
    ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "UninstallString"
  ${EndIf}
  ${If} $2 != ""
    MessageBox MB_OK|MB_ICONSTOP "$(OtherWay)" /SD IDOK
    Abort "$(OtherWay)"
  ${EndIf}
FunctionEnd

Section "Vocora"
  Call RefuseOtherWay
  Call CloseRunning
  !include "${PACKAGE}\files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; vocora-start.exe picks the folder Vocora runs in: the user's own or the demo.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Vocora.lnk" "$INSTDIR\vocora-start.exe" "" "$INSTDIR\vocora.exe" 0
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Vocora"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vocora.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; In KiB, as Settings shows it.
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KB}
  ; The install has nothing to change or mend: only its uninstall is offered.
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Call un.CloseRunning
  !include "${PACKAGE}\removals.nsh"
  ; A program still there (ended with the box, or held by another program)
  ; keeps the entry and the uninstaller, so that the user can try again.
  ${If} ${FileExists} "$INSTDIR\vocora.exe"
  ${OrIf} ${FileExists} "$INSTDIR\config.exe"
  ${OrIf} ${FileExists} "$INSTDIR\words.exe"
  ${OrIf} ${FileExists} "$INSTDIR\vocora-start.exe"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(FilesLeft)" /SD IDOK
    SetErrorLevel 2
    Return
  ${EndIf}
  Delete "$SMPROGRAMS\Vocora.lnk"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
