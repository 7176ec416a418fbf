/* Sends the window system's close request (a WM_PROTOCOLS client message carrying
 * WM_DELETE_WINDOW, as a window manager sends it for a window's close button) to the first
 * top-level window mapped with the given title, a given number of milliseconds after the mapping.
 * It prints "ready" once it watches the screen, so that the program can be started after it,
 * and the window's id once the request is sent. Works without a window manager: the windows
 * are then the root window's own children.
 * Usage: close-when-mapped TITLE DELAY_MS */
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int has_title(Display* display, Window window, Atom property, const char* title) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* value = NULL;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format, &items, &left,
                           &value) != Success)
        return 0;
    const int same = value != NULL && format == 8 && items == strlen(title) && memcmp(value, title, items) == 0;
    if (value != NULL)
        XFree(value);
    return same;
}

static void sleep_milliseconds(long milliseconds) {
    const struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, NULL);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s TITLE DELAY_MS\n", argv[0]);
        return 2;
    }
    const char* title = argv[1];
    const long delay = strtol(argv[2], NULL, 10);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);
    Window mapped = None;
    while (mapped == None) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        const Window window = event.xmap.window;
        if (has_title(display, window, net_wm_name, title) || has_title(display, window, XA_WM_NAME, title))
            mapped = window;
    }
    sleep_milliseconds(delay);
    XEvent request;
    memset(&request, 0, sizeof request);
    request.xclient.type = ClientMessage;
    request.xclient.window = mapped;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, mapped, False, NoEventMask, &request);
    XSync(display, False);
    printf("0x%lx\n", (unsigned long)mapped);
    XCloseDisplay(display);
    return 0;
}
