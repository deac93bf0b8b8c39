; The Windows installer, for all users: the files that `cmake --install` stages for the
; Windows build, in the 32-bit Program Files under a folder without the version, a
; Start menu shortcut, and one entry in "Apps and features" under a key without the
; version, so that a newer version installed over an older one replaces it. /S installs
; and uninstalls silently. Both change nothing while a program of ours runs from a
; folder they would write or delete in: a file in use cannot be replaced, and going on
; would leave a mixed install behind. Their exit code then is 2.
;
; makensis gets from cmake/make-windows-packages.cmake: VERSION, VERSION_NUMBERS (four
; numbers), ICON, WIZARD (the welcome and finish pages' image), STAGE (the staged
; files), INSTALL_LIST and UNINSTALL_LIST (the lines that install and delete them),
; FILE_LIST and PROGRAM_LIST (a QuorvaleFile line for each installed file, a
; QuorvaleProgram line for each program) and OUTFILE.
Unicode true
SetCompressor /SOLID lzma

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvale"
!define PUBLISHER "Quorvale developers"

Name "Quorvale"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Quorvale"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=1033 "ProductName" "Quorvale"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Quorvale ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 the Quorvale developers, MIT License"

; A blank: an empty text would bring back NSIS's own name and version on every page.
BrandingText " "

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_WELCOMEPAGE_TEXT "Setup will install Quorvale ${VERSION}, which draws uniformly random Chess960 starting positions, for all users of this computer.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The program started from here runs with the installer's administrator rights.
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvale.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Run Quorvale"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the README"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

; What nothing-changed ends with, for /S and for a script that waits for the result.
!define EXIT_NOTHING_CHANGED 2
; Whether the install folder was made by the installer (1) or was there before (0): the
; uninstaller removes only a folder of ours, and only when it is empty.
!define FOLDER_CREATED_VALUE "QuorvaleCreatedFolder"

; The files go to every user's Program Files and Start menu, and the entry to the
; machine's registry: without administrator rights that fails halfway, so it stops
; before anything is written.
!macro RequireAdministrator
  SetShellVarContext all
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    MessageBox MB_OK|MB_ICONSTOP "Quorvale is installed for all users, which needs administrator rights." /SD IDOK
    SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
    Quit
  ${EndIf}
!macroend

; A program that runs from a folder cannot be opened for writing, on Windows and under
; Wine (a rename of it would succeed, so that is no test); Debian's NSIS has no plugin
; that lists processes, and a search for windows would miss quorvale-positions.exe.
; Sets $R1 to the box's text for the first program of ours that runs from the folder
; $R0, or to "" when none does.
!macro QuorvaleProgram file name
  ${If} $R1 == ""
  ${AndIf} ${FileExists} "$R0\${file}"
    ClearErrors
    FileOpen $R2 "$R0\${file}" a
    ${If} ${Errors}
      StrCpy $R1 "${name} is running from $R0. Close it, then choose Retry."
    ${Else}
      FileClose $R2
    ${EndIf}
  ${EndIf}
!macroend

; Asks until no program of ours runs from the folder $R0, before anything there is
; written or deleted; on Cancel, and at once under /S, it ends the run with nothing
; changed.
!macro DefineWaitUntilIdle un
  Function ${un}WaitUntilIdle
    ${If} $R0 == ""
      Return
    ${EndIf}
    retry:
    StrCpy $R1 ""
    !include "${PROGRAM_LIST}"
    ${If} $R1 != ""
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R1" /SD IDCANCEL IDRETRY retry
      SetErrorLevel ${EXIT_NOTHING_CHANGED}
      Abort "$R1"
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro DefineWaitUntilIdle ""
!insertmacro DefineWaitUntilIdle "un."

Function .onInit
  !insertmacro RequireAdministrator
  ; Two installers at once would write over each other's files and entry.
  System::Call 'kernel32::CreateMutexW(p 0, i 0, w "Global\QuorvaleSetup") p .r0 ?e'
  Pop $1
  ${If} $1 = 183 ; ERROR_ALREADY_EXISTS
    MessageBox MB_OK|MB_ICONSTOP "Another Quorvale installer is running. Let it finish, then start this one again." /SD IDOK
    SetErrorLevel ${EXIT_NOTHING_CHANGED}
    Quit
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro RequireAdministrator
FunctionEnd

Section
  ; Both folders are checked before either is touched: the older install's, which its
  ; uninstaller empties, and the one this version goes to.
  ReadRegStr $3 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  StrCpy $R0 "$INSTDIR"
  Call WaitUntilIdle
  ${If} $3 != "$INSTDIR"
    StrCpy $R0 $3
    Call WaitUntilIdle
  ${EndIf}

  ; An installed version is removed first by its own uninstaller (run in place, so that
  ; this waits for it), so that a file it had and this version has not does not stay.
  ${If} $3 != ""
  ${AndIf} ${FileExists} "$3\uninstall.exe"
    ; An entry from before the value was kept: its installer made the folder.
    ClearErrors
    ReadRegDWORD $4 HKLM "${UNINSTALL_KEY}" "${FOLDER_CREATED_VALUE}"
    ${If} ${Errors}
      StrCpy $4 1
    ${EndIf}
    ExecWait '"$3\uninstall.exe" /S _?=$3'
    Delete "$3\uninstall.exe"
    ${If} $4 = 1
      RMDir "$3"
    ${EndIf}
    ; An older uninstaller may not check for files in use and go on past one it could
    ; not delete: nothing of ours is written over what is left of it.
    !macro QuorvaleFile file
      ${If} ${FileExists} "$3\${file}"
        StrCpy $R1 "The older Quorvale in $3 could not be removed: $3\${file} is still there."
      ${EndIf}
    !macroend
    StrCpy $R1 ""
    !include "${FILE_LIST}"
    ${If} ${FileExists} "$3\uninstall.exe"
      StrCpy $R1 "The older Quorvale in $3 could not be removed: $3\uninstall.exe is still there."
    ${EndIf}
    ${If} $R1 != ""
      MessageBox MB_OK|MB_ICONSTOP "$R1" /SD IDOK
      SetErrorLevel ${EXIT_NOTHING_CHANGED}
      Abort "$R1"
    ${EndIf}
  ${EndIf}

  StrCpy $5 0
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    StrCpy $5 1
  ${EndIf}
  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quorvale.lnk" "$INSTDIR\quorvale.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quorvale"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvale.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "${FOLDER_CREATED_VALUE}" $5
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0  ; in KB
SectionEnd

; Run as `uninstall.exe /S` it starts a copy of itself outside the folder and returns at
; once; `uninstall.exe /S _?=FOLDER` runs in place and its exit code is the result (it
; cannot delete itself then, nor so the folder).
Section "Uninstall"
  StrCpy $R0 "$INSTDIR"
  Call un.WaitUntilIdle

  ; The entry's value holds only for the folder it names (== ignores case, as Windows).
  StrCpy $5 0
  ReadRegStr $3 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $3 == "$INSTDIR"
    ClearErrors
    ReadRegDWORD $5 HKLM "${UNINSTALL_KEY}" "${FOLDER_CREATED_VALUE}"
    ${If} ${Errors}
      StrCpy $5 1
    ${EndIf}
  ${EndIf}

  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  ${If} $5 = 1
    RMDir "$INSTDIR"
  ${EndIf}
  Delete "$SMPROGRAMS\Quorvale.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
