/* Input for tests under KWin, through its fake input protocol, which it grants to a program
 * whose desktop file lists the interface. It reads one command a line, as
 * tests/e2e/mutter_input.py does, and answers "ok" once KWin has it:
 *   move X Y       the pointer to a point of the screen
 *   press, release the left button
 *   click          a press and its release at once, as a touchpad's tap sends them
 *   key COMBO      a key chord such as "Return" or "alt+F4": held in order, let go in reverse
 * Usage: kwin-input   (WAYLAND_DISPLAY names the compositor) */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

enum { kLeftButton = 0x110 }; /* BTN_LEFT */

static struct org_kde_kwin_fake_input* fake_input;

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

/* evdev codes, which need no keymap; 0 for a name not known */
static uint32_t keycode(const char* name) {
    static const struct {
        const char* name;
        uint32_t code;
    } codes[] = {{"Return", 28}, {"Tab", 15}, {"Escape", 1}, {"space", 57}, {"Up", 103}, {"Down", 108},
                 {"alt", 56},    {"ctrl", 29}, {"shift", 42}, {"super", 125}, {"F4", 62}, {"a", 30},
                 {"h", 35},      {"o", 24}};
    for (size_t i = 0; i < sizeof codes / sizeof codes[0]; ++i)
        if (strcmp(codes[i].name, name) == 0)
            return codes[i].code;
    return 0;
}

static int play_keys(char* combo) {
    uint32_t held[8];
    size_t count = 0;
    for (char* name = strtok(combo, "+\n"); name != NULL && count < 8; name = strtok(NULL, "+\n")) {
        held[count] = keycode(name);
        if (held[count] == 0)
            return 0;
        ++count;
    }
    for (size_t i = 0; i < count; ++i)
        org_kde_kwin_fake_input_keyboard_key(fake_input, held[i], WL_KEYBOARD_KEY_STATE_PRESSED);
    while (count > 0)
        org_kde_kwin_fake_input_keyboard_key(fake_input, held[--count], WL_KEYBOARD_KEY_STATE_RELEASED);
    return 1;
}

/* Plays one command; returns 0 when it is not one. */
static int play(char* line) {
    unsigned x, y;
    if (sscanf(line, "move %u %u", &x, &y) == 2)
        org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int((int)x), wl_fixed_from_int((int)y));
    else if (strncmp(line, "press", 5) == 0)
        org_kde_kwin_fake_input_button(fake_input, kLeftButton, WL_POINTER_BUTTON_STATE_PRESSED);
    else if (strncmp(line, "release", 7) == 0)
        org_kde_kwin_fake_input_button(fake_input, kLeftButton, WL_POINTER_BUTTON_STATE_RELEASED);
    else if (strncmp(line, "click", 5) == 0) {
        org_kde_kwin_fake_input_button(fake_input, kLeftButton, WL_POINTER_BUTTON_STATE_PRESSED);
        org_kde_kwin_fake_input_button(fake_input, kLeftButton, WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (strncmp(line, "key ", 4) == 0)
        return play_keys(line + 4);
    else
        return 0;
    return 1;
}

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "kwin-input: no compositor to connect to\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (fake_input == NULL) {
        fprintf(stderr, "kwin-input: the compositor offers no fake input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "pelmira tests", "to drive the program under test");
    /* The devices come with their first events: made now, a program started later finds
     * them from the start. */
    org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int(100), wl_fixed_from_int(760));
    org_kde_kwin_fake_input_keyboard_key(fake_input, 42, WL_KEYBOARD_KEY_STATE_PRESSED);
    org_kde_kwin_fake_input_keyboard_key(fake_input, 42, WL_KEYBOARD_KEY_STATE_RELEASED);
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "kwin-input: the compositor refused fake input\n");
        return 1;
    }
    printf("ok\n");
    fflush(stdout);
    char line[128];
    while (fgets(line, sizeof line, stdin) != NULL) {
        if (!play(line)) {
            fprintf(stderr, "kwin-input: unknown command: %s", line);
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "kwin-input: the connection broke\n");
            return 1;
        }
        printf("ok\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
