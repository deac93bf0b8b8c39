; The Windows installer, for all users: the files that `cmake --install` stages for the
; Windows build, in the 32-bit Program Files under a folder without the version, a
; Start menu shortcut, and one entry in "Apps and features" under a key without the
; version, so that a newer version installed over an older one replaces it. /S installs
; and uninstalls silently.
;
; Both install all or nothing. Before they change anything they check every file they
; would write or remove (a program of ours running, a file another program holds open,
; a file or folder this account may not change), and the installer also the folder it
; is given (a full path on a drive that is there, short enough for Windows to start a
; program from, a folder and no file, one it may write in) and the room on its drive.
; Then the new files are written beside the old ones, and only when every one is
; complete are the old ones renamed aside and the new ones put in their place, file by
; file inside the folder (the folder may hold the user's own files too); a failure on
; the way puts the old ones back. The entry and the shortcut come last. When anything
; is refused the exit code is 2: nothing changed. It is 1 when something changed and is
; not whole: an old file that could not be put back, a new one that could not be taken
; away again, a new install without its entry or shortcut, an uninstall that stopped at
; a file; a box then names what is left where.
;
; makensis gets from cmake/make-windows-packages.cmake: VERSION, VERSION_NUMBERS (four
; numbers), ICON, WIZARD (the welcome and finish pages' image), STAGE (the staged
; files), FILE_LIST (a line for each installed file and the uninstaller, each the
; macro named by EACH_FILE with the file, the name of the program it is or "", and its
; staged copy), INSTALL_KB (the room an install needs), FOLDER_LIMIT (the longest
; folder path) and OUTFILE.
Unicode true
SetCompressor /SOLID lzma

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

; A file that cannot be written ends the install (and so puts the old one back) rather
; than being skipped.
AllowSkipFiles off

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

; The names of a new file written beside the old one, and of an old one renamed aside
; until the new ones are all in place.
!define STAGED ".quorvale-new"
!define ASIDE ".quorvale-old"

; The folder the checks look at, what they found (the box's text, or ""), the folder
; of the older install and whether its installer made it, whether this one made the
; install folder, the deepest folder of its path that was there before, and how far
; the change has come (0 nothing changed, 1 new files written beside, 2 renaming, 3
; the new install whole).
Var Folder
Var Problem
Var OldFolder
Var OldCreated
Var Created
Var Existing
Var Phase
; What a failure left that is not as it was, for its box: the lines or names listed so
; far, the name listed last (the uninstaller joins its names as "A, B and C"), and how
; many more there were than a box can hold.
Var Left
Var LeftLast
Var LeftMore
; How many values of the uninstall entry could not be written.
Var EntryFailed

; A program that runs from a folder cannot be opened for writing, on Windows and under
; Wine (a rename of it would succeed, so that is no test); nor can a file that another
; program holds open without sharing it, nor one this account may not change. The
; system's error tells the three apart, so that the box names what it found.
; Sets Problem for the file ${file} of Folder, the program ${name} or a data file ("").
!macro CheckFile file name source
  ${If} $Problem == ""
  ${AndIf} ${FileExists} "$Folder\${file}"
  ${AndIf} "$Folder\${file}" != "$EXEPATH"
    System::Call 'kernel32::CreateFileW(w "$Folder\${file}", i 0x40010000, i 7, p 0, i 3, i 0x80, p 0) p .r1 ?e'
    Pop $2
    ${If} $1 = -1
      ${If} $2 = 5 ; ERROR_ACCESS_DENIED
        StrCpy $Problem "$Folder\${file} cannot be changed: it is read-only, or this account may not change it. Allow it, then choose Retry."
      !if "${name}" != ""
      ${Else}
        StrCpy $Problem "${name} is running from $Folder. Close it, then choose Retry."
      !else
      ${Else}
        StrCpy $Problem "$Folder\${file} is open in another program. Close it, then choose Retry."
      !endif
      ${EndIf}
    ${Else}
      System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
  ${EndIf}
!macroend

; Sets Problem when this account cannot make a file in the folder $0 (which must be
; there): a read-only folder would let nothing be written, renamed or deleted in it.
!macro CheckWritable
  ClearErrors
  GetTempFileName $1 "$0"
  ; Wine's GetTempFileName gives a name even when it could not make the file.
  ${If} ${Errors}
  ${OrIf} $1 == ""
  ${OrIfNot} ${FileExists} $1
    StrCpy $Problem "$0 cannot be written: it is read-only, or this account may not change it. Allow it, or choose another folder, then choose Retry."
  ${Else}
    Delete $1
  ${EndIf}
!macroend

; Asks until every file of ours in Folder can be changed, before anything there is
; written or deleted; on Cancel, and at once under /S, it ends the run with nothing
; changed.
!macro DefineWaitUntilFree un
  Function ${un}WaitUntilFree
    ${If} $Folder == ""
    ${OrIfNot} ${FileExists} "$Folder\*.*"
      Return
    ${EndIf}
    retry:
    StrCpy $Problem ""
    StrCpy $0 $Folder
    !insertmacro CheckWritable
    !define /redef EACH_FILE CheckFile
    !include "${FILE_LIST}"
    ${If} $Problem != ""
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$Problem" /SD IDCANCEL IDRETRY retry
      SetErrorLevel ${EXIT_NOTHING_CHANGED}
      Abort "$Problem"
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro DefineWaitUntilFree ""
!insertmacro DefineWaitUntilFree "un."

; Sets Problem when the install folder Folder will not do: Windows starts no program
; from a path longer than MAX_PATH, and NSIS itself takes a folder it cannot use (a
; relative path, a missing drive, a file on the way) for its default one without a
; word, so each is refused here with what is wrong. Sets Existing to the deepest
; folder of the path that is there, which must take a file and have room for all.
Function CheckFolder
  StrCpy $Problem ""
  StrLen $0 $Folder
  ${If} $0 > ${FOLDER_LIMIT}
    StrCpy $Problem "The install folder's path is $0 characters long. Windows cannot start a program from a folder whose path is longer than ${FOLDER_LIMIT} characters: choose a shorter one."
    Return
  ${EndIf}
  StrCpy $1 $Folder 1 1
  StrCpy $2 $Folder 1 2
  ${If} $1 != ":"
  ${OrIf} $2 != "\"
  ${OrIf} $0 < 4
    StrCpy $Problem "$Folder is not a full path to a folder, such as C:\Program Files\Quorvale: choose one."
    Return
  ${EndIf}
  StrCpy $3 $Folder 3
  System::Call 'kernel32::GetDriveTypeW(w "$3") i .r0'
  ${If} $0 <= 1 ; DRIVE_UNKNOWN, DRIVE_NO_ROOT_DIR
    StrCpy $Problem "There is no drive $3 on this computer, so Quorvale cannot be installed in $Folder: choose another folder."
    Return
  ${EndIf}
  StrCpy $4 $Folder
  ${Do}
    System::Call 'kernel32::GetFileAttributesW(w r4) i .r0'
    ${If} $0 <> -1
      IntOp $1 $0 & 0x10 ; FILE_ATTRIBUTE_DIRECTORY
      ${If} $1 = 0
        StrCpy $Problem "$4 is a file, not a folder, so Quorvale cannot be installed in $Folder: choose another folder."
        Return
      ${EndIf}
      ${Break}
    ${EndIf}
    ${GetParent} $4 $4
    StrLen $0 $4
    ${If} $0 <= 2
      StrCpy $4 $3
    ${EndIf}
  ${Loop}
  StrCpy $Existing $4
  StrCpy $0 $4
  !insertmacro CheckWritable
  ${If} $Problem != ""
    Return
  ${EndIf}
  System::Call 'kernel32::GetDiskFreeSpaceExW(w r4, *l .r1, *l .r2, *l .r5) i .r0'
  ${If} $0 <> 0
    System::Int64Op $1 / 1024
    Pop $1
    System::Int64Op $1 < ${INSTALL_KB}
    Pop $2
    ${If} $2 <> 0
      StrCpy $Problem "There is not enough room on drive $3 for Quorvale: it needs ${INSTALL_KB} KB, and $1 KB are free. Make room, or choose another folder."
    ${EndIf}
  ${EndIf}
FunctionEnd

; The steps of the install, each run over every file of FILE_LIST.
!macro DropLeftover file name source
  ; A run that ended halfway (the power went) may have left these in Folder; they are
  ; ours, and one left would stop a rename. An old file that a failed install could not
  ; put back gets its name again first, so that it stays until the new one is in.
  ${IfNot} ${FileExists} "$Folder\${file}"
  ${AndIf} ${FileExists} "$Folder\${file}${ASIDE}"
    Rename "$Folder\${file}${ASIDE}" "$Folder\${file}"
  ${EndIf}
  Delete "$Folder\${file}${STAGED}"
  ${If} ${FileExists} "$Folder\${file}"
    Delete "$Folder\${file}${ASIDE}"
  ${EndIf}
  ${If} ${FileExists} "$Folder\${file}${STAGED}"
  ${OrIf} ${FileExists} "$Folder\${file}${ASIDE}"
    StrCpy $Problem "$Folder\${file}${STAGED} or ${ASIDE}, left by an earlier install, cannot be deleted."
  ${EndIf}
!macroend
!macro StageFile file name source
  ClearErrors
  !if "${file}" == "uninstall.exe"
    WriteUninstaller "$INSTDIR\${file}${STAGED}"
  !else
    File "/oname=$INSTDIR\${file}${STAGED}" "${source}"
  !endif
  ${If} ${Errors}
    StrCpy $Problem "$INSTDIR\${file} could not be written."
    Abort $Problem
  ${EndIf}
!macroend
!macro SetAside folder file
  ${If} ${FileExists} "${folder}\${file}"
    ClearErrors
    Rename "${folder}\${file}" "${folder}\${file}${ASIDE}"
    ${If} ${Errors}
      StrCpy $Problem "${folder}\${file} could not be renamed."
      Abort $Problem
    ${EndIf}
  ${EndIf}
!macroend
!macro AsideNew file name source
  !insertmacro SetAside "$INSTDIR" "${file}"
!macroend
!macro AsideOld file name source
  !insertmacro SetAside "$OldFolder" "${file}"
!macroend
; Adds a line to what the box of a failed install lists as left where it should not be;
; past what a box holds, only their number.
!macro LeftBehind text
  StrLen $R8 "$Left"
  StrLen $R9 "${text}"
  IntOp $R8 $R8 + $R9
  ${If} $R8 > 700
    IntOp $LeftMore $LeftMore + 1
  ${Else}
    StrCpy $Left "$Left$\r$\n${text}."
  ${EndIf}
!macroend
!macro PlaceFile file name source
  ClearErrors
  Rename "$INSTDIR\${file}${STAGED}" "$INSTDIR\${file}"
  ${If} ${Errors}
    StrCpy $Problem "$INSTDIR\${file} could not be put in place."
    Abort $Problem
  ${EndIf}
!macroend
; Undoes what came before a failure: a file still beside its place was not put in, one
; that is not was; an old one aside goes back. What cannot be undone is kept, the old
; file under its name aside, and named. A file held open by a program that lets others
; delete it stays until that program closes it, though Delete succeeds: whether it is
; gone is what tells.
!macro RestoreAside folder file
  ${If} ${FileExists} "${folder}\${file}${ASIDE}"
    ClearErrors
    Rename "${folder}\${file}${ASIDE}" "${folder}\${file}"
    ${If} ${Errors}
      !insertmacro LeftBehind "${folder}\${file} could not be restored; the older version's file is ${folder}\${file}${ASIDE}"
    ${EndIf}
  ${EndIf}
!macroend
!macro RestoreFile file name source
  ${If} $Phase >= 2
  ${AndIfNot} ${FileExists} "$INSTDIR\${file}${STAGED}"
  ${AndIf} ${FileExists} "$INSTDIR\${file}"
    Delete "$INSTDIR\${file}"
    ; With an old file aside, its restoring fails and says so.
    ${If} ${FileExists} "$INSTDIR\${file}"
    ${AndIfNot} ${FileExists} "$INSTDIR\${file}${ASIDE}"
      !insertmacro LeftBehind "$INSTDIR\${file} of Quorvale ${VERSION} could not be deleted"
    ${EndIf}
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\${file}${STAGED}"
    Delete "$INSTDIR\${file}${STAGED}"
    ${If} ${FileExists} "$INSTDIR\${file}${STAGED}"
      !insertmacro LeftBehind "$INSTDIR\${file}${STAGED} of Quorvale ${VERSION} could not be deleted"
    ${EndIf}
  ${EndIf}
  !insertmacro RestoreAside "$INSTDIR" "${file}"
  ${If} $OldFolder != ""
    !insertmacro RestoreAside "$OldFolder" "${file}"
  ${EndIf}
!macroend
!macro DropAside file name source
  Delete "$INSTDIR\${file}${ASIDE}"
  ${If} $OldFolder != ""
    Delete "$OldFolder\${file}${ASIDE}"
  ${EndIf}
!macroend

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
  ; NSIS has put its default folder in place of a /D= folder it could not use, and cut
  ; one of more than 1024 characters: the folder asked for is read from the command
  ; line as it came (/D= comes last), so that it is refused rather than replaced.
  System::Call 'kernel32::GetCommandLineW() w .r0'
  StrLen $1 $0
  ${Do}
    IntOp $1 $1 - 1
    ${If} $1 < 0
      Return
    ${EndIf}
    StrCpy $2 $0 4 $1
  ${LoopUntil} $2 S== " /D="
  IntOp $1 $1 + 4
  StrCpy $Folder $0 "" $1
  Call CheckFolder
  ${If} $Problem != ""
    MessageBox MB_OK|MB_ICONSTOP "$Problem" /SD IDOK
    SetErrorLevel ${EXIT_NOTHING_CHANGED}
    Quit
  ${EndIf}
FunctionEnd

; Whatever failed after the change began, the old install is put back as it was, and
; the folders made for the new one go; what could not be is named, with exit code 1.
Function .onInstFailed
  SetErrorLevel ${EXIT_NOTHING_CHANGED}
  ${If} $Phase = 0
    Return
  ${EndIf}
  SetOutPath "$TEMP" ; no folder that is the current one can be removed
  StrCpy $Left ""
  StrCpy $LeftMore 0
  !define /redef EACH_FILE RestoreFile
  !include "${FILE_LIST}"
  ${If} $Left != ""
    ${If} $LeftMore > 0
      StrCpy $Left "$Left$\r$\n$LeftMore more files could not be put back or deleted either."
    ${EndIf}
    MessageBox MB_OK|MB_ICONSTOP "Quorvale ${VERSION} could not be installed, and what it had changed could not all be undone:$Left$\r$\n$\r$\nEvery other file is as it was. Close the programs that may hold these files, then run Setup again." /SD IDOK
    SetErrorLevel 1
  ${EndIf}
  ${If} $Created = 1
    StrCpy $0 "$INSTDIR"
    ${Do}
      ${If} $0 == $Existing
      ${OrIf} $0 == ""
        ${Break}
      ${EndIf}
      RMDir $0
      ${GetParent} $0 $0
    ${Loop}
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro RequireAdministrator
FunctionEnd

; A value of the uninstall entry, counted in EntryFailed when it could not be written.
!macro WriteEntry type value data
  ClearErrors
  WriteReg${type} HKLM "${UNINSTALL_KEY}" "${value}" `${data}`
  ${If} ${Errors}
    IntOp $EntryFailed $EntryFailed + 1
  ${EndIf}
!macroend

Section
  StrCpy $Phase 0
  StrCpy $Folder "$INSTDIR"
  Call CheckFolder
  ${If} $Problem != ""
    MessageBox MB_OK|MB_ICONSTOP "$Problem" /SD IDOK
    Abort "$Problem"
  ${EndIf}

  ; Both folders are checked before either is touched: the older install's, whose files
  ; go, and the one this version goes to. The older uninstaller is not run: one that
  ; went on past a file it could not delete would leave neither install behind. Its
  ; files are this version's own, which every version so far has had.
  ReadRegStr $OldFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
  StrCpy $Folder "$INSTDIR"
  Call WaitUntilFree
  ${If} $OldFolder != "$INSTDIR"
    StrCpy $Folder $OldFolder
    Call WaitUntilFree
  ${EndIf}
  ; An entry from before the value was kept: its installer made the folder.
  StrCpy $OldCreated 0
  ${If} $OldFolder != ""
    ClearErrors
    ReadRegDWORD $OldCreated HKLM "${UNINSTALL_KEY}" "${FOLDER_CREATED_VALUE}"
    ${If} ${Errors}
      StrCpy $OldCreated 1
    ${EndIf}
  ${EndIf}
  StrCpy $Created 0
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    StrCpy $Created 1
  ${ElseIf} $OldFolder == "$INSTDIR"
    StrCpy $Created $OldCreated
  ${EndIf}
  ${If} $OldFolder == "$INSTDIR"
  ${OrIfNot} ${FileExists} "$OldFolder\*.*"
    StrCpy $OldFolder ""
  ${EndIf}

  StrCpy $Problem ""
  ${If} ${FileExists} "$INSTDIR\*.*"
    StrCpy $Folder "$INSTDIR"
    !define /redef EACH_FILE DropLeftover
    !include "${FILE_LIST}"
  ${EndIf}
  ${If} $OldFolder != ""
    StrCpy $Folder $OldFolder
    !define /redef EACH_FILE DropLeftover
    !include "${FILE_LIST}"
  ${EndIf}
  ${If} $Problem != ""
    MessageBox MB_OK|MB_ICONSTOP "$Problem" /SD IDOK
    Abort "$Problem"
  ${EndIf}

  StrCpy $Phase 1
  ClearErrors
  CreateDirectory "$INSTDIR"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$INSTDIR could not be made." /SD IDOK
    Abort "$INSTDIR could not be made."
  ${EndIf}
  SetOutPath "$INSTDIR"
  !define /redef EACH_FILE StageFile
  !include "${FILE_LIST}"

  StrCpy $Phase 2
  !define /redef EACH_FILE AsideNew
  !include "${FILE_LIST}"
  ${If} $OldFolder != ""
    !define /redef EACH_FILE AsideOld
    !include "${FILE_LIST}"
  ${EndIf}
  !define /redef EACH_FILE PlaceFile
  !include "${FILE_LIST}"

  ; From here on the new install is whole: what is left is to tidy up and say so.
  StrCpy $Phase 3
  !define /redef EACH_FILE DropAside
  !include "${FILE_LIST}"
  ${If} $OldFolder != ""
  ${AndIf} $OldCreated = 1
    RMDir "$OldFolder"
  ${EndIf}
  ; A shortcut or an entry that cannot be written no longer undoes the install: the old
  ; files are gone by now, and the new ones are whole and can be used. The box says
  ; what is missing, and how to uninstall without the entry.
  StrCpy $Left ""
  ClearErrors
  CreateShortcut "$SMPROGRAMS\Quorvale.lnk" "$INSTDIR\quorvale.exe"
  ${If} ${Errors}
    StrCpy $Left "its Start menu shortcut $SMPROGRAMS\Quorvale.lnk could not be made"
  ${EndIf}

  StrCpy $EntryFailed 0
  !insertmacro WriteEntry Str "DisplayName" "Quorvale"
  !insertmacro WriteEntry Str "DisplayVersion" "${VERSION}"
  !insertmacro WriteEntry Str "Publisher" "${PUBLISHER}"
  !insertmacro WriteEntry Str "DisplayIcon" "$INSTDIR\quorvale.exe,0"
  !insertmacro WriteEntry Str "InstallLocation" "$INSTDIR"
  !insertmacro WriteEntry Str "UninstallString" '"$INSTDIR\uninstall.exe"'
  !insertmacro WriteEntry Str "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  !insertmacro WriteEntry DWORD "NoModify" 1
  !insertmacro WriteEntry DWORD "NoRepair" 1
  !insertmacro WriteEntry DWORD "${FOLDER_CREATED_VALUE}" $Created
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  !insertmacro WriteEntry DWORD "EstimatedSize" $0  ; in KB
  ${If} $EntryFailed > 0
    StrCpy $1 "its entry in Apps and features could not be written, so it may not be listed or uninstalled there"
    ${If} $Left == ""
      StrCpy $Left $1
    ${Else}
      StrCpy $Left "$1, and $Left"
    ${EndIf}
  ${EndIf}
  ${If} $Left != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "Quorvale ${VERSION} is installed in $INSTDIR, and its files are complete and can be used, but $Left. To uninstall it, run $INSTDIR\uninstall.exe." /SD IDOK
    SetErrorLevel 1
  ${EndIf}
SectionEnd

; The uninstaller's steps: every file renamed aside first, so that one that cannot go
; leaves the others where they were; then deleted. Itself it leaves when it runs in
; place.
!macro UnAside file name source
  ${If} $Problem == ""
  ${AndIf} "$INSTDIR\${file}" != "$EXEPATH"
  ${AndIf} ${FileExists} "$INSTDIR\${file}"
    ClearErrors
    Rename "$INSTDIR\${file}" "$INSTDIR\${file}${ASIDE}"
    ${If} ${Errors}
      StrCpy $Problem "$INSTDIR\${file} could not be removed. Nothing was changed."
    ${EndIf}
  ${EndIf}
!macroend
!macro UnRestore file name source
  ${If} ${FileExists} "$INSTDIR\${file}${ASIDE}"
    Rename "$INSTDIR\${file}${ASIDE}" "$INSTDIR\${file}"
  ${EndIf}
!macroend
; Renamed aside, a file that could not be deleted after all goes back under its name,
; with the entry, so that the removal can be run again; each is named where it is, as
; "A, B and C", and past what a box holds "and N more".
!macro UnLeft path
  ${If} $LeftLast == ""
    StrCpy $LeftLast "${path}"
  ${Else}
    StrLen $R8 "$Left$LeftLast"
    StrLen $R9 "${path}"
    IntOp $R8 $R8 + $R9
    ${If} $R8 > 700
      IntOp $LeftMore $LeftMore + 1
    ${ElseIf} $Left == ""
      StrCpy $Left "$LeftLast"
      StrCpy $LeftLast "${path}"
    ${Else}
      StrCpy $Left "$Left, $LeftLast"
      StrCpy $LeftLast "${path}"
    ${EndIf}
  ${EndIf}
!macroend
!macro UnDelete file name source
  Delete "$INSTDIR\${file}${ASIDE}"
  ${If} ${FileExists} "$INSTDIR\${file}${ASIDE}"
    ClearErrors
    Rename "$INSTDIR\${file}${ASIDE}" "$INSTDIR\${file}"
    ${If} ${Errors}
      !insertmacro UnLeft "$INSTDIR\${file}${ASIDE}"
    ${Else}
      !insertmacro UnLeft "$INSTDIR\${file}"
    ${EndIf}
  ${EndIf}
!macroend

; Run as `uninstall.exe /S` it starts a copy of itself outside the folder and returns at
; once; `uninstall.exe /S _?=FOLDER` runs in place and its exit code is the result (it
; cannot delete itself then, nor so the folder): 0 when Quorvale is removed, 2 when
; nothing changed. The entry goes only with the last file, so that a removal that did
; not finish can be run again from it.
Section "Uninstall"
  StrCpy $Folder "$INSTDIR"
  Call un.WaitUntilFree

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

  StrCpy $Problem ""
  !define /redef EACH_FILE UnAside
  !include "${FILE_LIST}"
  ${If} $Problem != ""
    !define /redef EACH_FILE UnRestore
    !include "${FILE_LIST}"
    MessageBox MB_OK|MB_ICONSTOP "$Problem" /SD IDOK
    SetErrorLevel ${EXIT_NOTHING_CHANGED}
    Abort "$Problem"
  ${EndIf}
  StrCpy $Left ""
  StrCpy $LeftLast ""
  StrCpy $LeftMore 0
  !define /redef EACH_FILE UnDelete
  !include "${FILE_LIST}"
  ${If} $LeftLast != ""
    ${If} $LeftMore > 0
      ${If} $Left != ""
        StrCpy $LeftLast "$Left, $LeftLast"
      ${EndIf}
      StrCpy $Problem "$LeftLast and $LeftMore more"
    ${ElseIf} $Left != ""
      StrCpy $Problem "$Left and $LeftLast"
    ${Else}
      StrCpy $Problem $LeftLast
    ${EndIf}
    MessageBox MB_OK|MB_ICONSTOP "Quorvale was not removed completely: $Problem could not be deleted. Run the uninstaller again." /SD IDOK
    SetErrorLevel 1
    Abort "$Problem"
  ${EndIf}
  ${If} $5 = 1
    RMDir "$INSTDIR"
  ${EndIf}
  Delete "$SMPROGRAMS\Quorvale.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
