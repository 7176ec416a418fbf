/* Prints how the top-level window with exactly the title given is shown, as Windows sees it:
   "minimised", "maximised" or "normal", then "active" when it is the foreground window and
   "inactive" otherwise. Ends with status 1 when there is no such window.
   Usage: window_state.exe TITLE */
#include <windows.h>

#include <stdio.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2)
        return 2;
    const HWND window = FindWindowW(NULL, argv[1]);
    if (window == NULL || !IsWindowVisible(window))
        return 1;
    const char* state = IsIconic(window) ? "minimised" : IsZoomed(window) ? "maximised" : "normal";
    printf("%s %s\n", state, GetForegroundWindow() == window ? "active" : "inactive");
    return 0;
}
