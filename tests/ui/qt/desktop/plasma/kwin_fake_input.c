// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// kwin-fake-input: pointer presses and keys into a KWin session through KWin's own
// org_kde_kwin_fake_input protocol. KWin makes the requests the events of an input device of its
// seat, routed like a mouse's and a keyboard's: to the surface under the pointer and to the
// focused window, native or of XWayland alike.
//
// KWin offers the global only to a client that a desktop entry grants it: one whose Exec is this
// program's absolute path and whose X-KDE-Wayland-Interfaces lists org_kde_kwin_fake_input.
//
// Reads one command a line and answers each with "ok" once KWin has handled it (a round trip),
// or with "error: WHY". One connection for the whole session, so that the seat keeps the
// pointer and keyboard of this device between commands.
//   click X Y    the pointer to X,Y of the screen, the left button pressed and released
//   key CODE     a key pressed and released, by its evdev code (1 is Esc)
//   sync         only the round trip
//   quit         ends the program
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake;

// Version 3 brought absolute motion, 4 keys.
enum { needed_version = 4 };

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= needed_version)
    fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, needed_version);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

// A whole number from 0 to 65535 in text (a coordinate or a key code), else -1.
static int number(const char* text) {
  char* end;
  if (!text) return -1;
  long value = strtol(text, &end, 10);
  return *end || end == text || value < 0 || value > 65535 ? -1 : (int)value;
}

// One command, sent; NULL, else why not.
static const char* run(char* verb, char* a, char* b) {
  if (strcmp(verb, "click") == 0) {
    int x = number(a), y = number(b);
    if (x < 0 || y < 0) return "click needs X Y";
    org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_int(x), wl_fixed_from_int(y));
    org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    return NULL;
  }
  if (strcmp(verb, "key") == 0) {
    int code = number(a);
    if (code <= 0) return "key needs an evdev code";
    org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)code, WL_KEYBOARD_KEY_STATE_PRESSED);
    org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)code, WL_KEYBOARD_KEY_STATE_RELEASED);
    return NULL;
  }
  if (strcmp(verb, "sync") == 0) return NULL;
  return "unknown command";
}

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "kwin-fake-input: no Wayland compositor at WAYLAND_DISPLAY\n");
    return 2;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!fake) {
    fprintf(stderr, "kwin-fake-input: the compositor offers this program no org_kde_kwin_fake_input %d\n",
            needed_version);
    return 3;
  }
  // KWin drops every event of a device that has not asked; it grants whatever asks.
  org_kde_kwin_fake_input_authenticate(fake, "kwin-fake-input", "the window's tests");
  char line[256];
  setvbuf(stdout, NULL, _IOLBF, 0);
  while (fgets(line, sizeof line, stdin)) {
    char* verb = strtok(line, " \t\n");
    if (!verb) continue;
    if (strcmp(verb, "quit") == 0) break;
    char* a = strtok(NULL, " \t\n");
    char* b = strtok(NULL, " \t\n");
    const char* error = run(verb, a, b);
    if (error) {
      printf("error: %s\n", error);
      continue;
    }
    if (wl_display_roundtrip(display) < 0) {
      printf("error: the compositor ended the connection\n");
      return 3;
    }
    printf("ok\n");
  }
  wl_display_disconnect(display);
  return 0;
}
