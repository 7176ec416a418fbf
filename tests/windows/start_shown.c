/* Starts a program with the show state given in its start-up information, as a shortcut set to
   run minimised does (7, minimised and not activated) or one set to run maximised (3), waits
   for its end and ends with its status.
   Usage: start_shown.exe SHOW_STATE PROGRAM */
#include <windows.h>

#include <stdlib.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    STARTUPINFOW startUp = {0};
    startUp.cb = sizeof startUp;
    startUp.dwFlags = STARTF_USESHOWWINDOW;
    startUp.wShowWindow = (WORD)_wtoi(argv[1]);
    PROCESS_INFORMATION process;
    if (!CreateProcessW(argv[2], NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startUp, &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 3;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)status;
}
