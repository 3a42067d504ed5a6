// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-virtual-pointer: pointer motion and presses into a wlroots compositor (sway, labwc, ...)
// through a virtual pointer of its seat (zwlr_virtual_pointer_v1, from
// wlr-virtual-pointer-unstable-v1.xml beside this file). The compositor routes the events as a
// mouse's: to the surface under the pointer, native or of XWayland alike.
//
//   vexa-virtual-pointer [--display SOCKET] [COMMAND ARG...]
//
// SOCKET is a Wayland socket's name in XDG_RUNTIME_DIR or its absolute path; WAYLAND_DISPLAY
// without it. Given a command, runs it and exits once the compositor has handled it (a round
// trip). Given none, reads one command a line from standard input and answers each with "ok"
// once handled, or with "error: WHY"; end of input or "quit" ends it. Prefer the second form
// for a whole test: each new device gives the seat a pointer that the clients bind only after
// being told, and a press sent right away can reach nobody; one device kept for the session
// stays bound.
//
// Positions are in a frame of W x H spanning the compositor's whole layout, which for a single
// output at 0,0 is that output's size in logical pixels:
//   move X Y W H     the pointer to X,Y
//   click X Y W H    the pointer to X,Y, the left button pressed and released
//   down, up         the left button pressed, or released, where the pointer is
//   sync             only the round trip
//   quit             ends the program
// Exit status: 0 done, 1 a command refused (its reason on standard error), 2 a wrong command
// line, 3 no compositor or no virtual pointer offered, or the connection lost.
#define _POSIX_C_SOURCE 200809L
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct zwlr_virtual_pointer_manager_v1* manager;
static struct wl_seat* seat;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

// The events' time: milliseconds of the monotonic clock, as input devices stamp theirs.
static uint32_t now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)((uint64_t)t.tv_sec * 1000 + (uint64_t)t.tv_nsec / 1000000);
}

// A whole number from 0 to 65535 in text, else -1.
static long number(const char* text) {
  char* end;
  if (!text) return -1;
  long value = strtol(text, &end, 10);
  return *end || end == text || value < 0 || value > 65535 ? -1 : value;
}

static void button(struct zwlr_virtual_pointer_v1* pointer, enum wl_pointer_button_state state) {
  zwlr_virtual_pointer_v1_button(pointer, now_ms(), BTN_LEFT, state);
  zwlr_virtual_pointer_v1_frame(pointer);
}

// One command (words[0]) and its arguments, sent; NULL, else why not.
static const char* run(struct zwlr_virtual_pointer_v1* pointer, char** words, int count) {
  const char* verb = words[0];
  if (strcmp(verb, "move") == 0 || strcmp(verb, "click") == 0) {
    if (count != 5) return "move and click need X Y W H";
    long x = number(words[1]), y = number(words[2]), w = number(words[3]), h = number(words[4]);
    if (x < 0 || y < 0 || w <= 0 || h <= 0) return "X Y W H must be whole numbers from 0 to 65535, W and H not 0";
    if (x >= w || y >= h) return "X Y must lie within W x H";
    zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y, (uint32_t)w, (uint32_t)h);
    zwlr_virtual_pointer_v1_frame(pointer);
    if (strcmp(verb, "click") == 0) {
      button(pointer, WL_POINTER_BUTTON_STATE_PRESSED);
      button(pointer, WL_POINTER_BUTTON_STATE_RELEASED);
    }
    return NULL;
  }
  if (strcmp(verb, "down") == 0 || strcmp(verb, "up") == 0) {
    if (count != 1) return "down and up take no arguments";
    button(pointer, strcmp(verb, "down") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    return NULL;
  }
  if (strcmp(verb, "sync") == 0) return count == 1 ? NULL : "sync takes no arguments";
  return "unknown command (move, click, down, up, sync, quit)";
}

static int usage(void) {
  fprintf(stderr,
          "usage: vexa-virtual-pointer [--display SOCKET] [move X Y W H | click X Y W H | down | up | sync]\n"
          "       (no command: one command a line from standard input, each answered ok or error)\n");
  return 2;
}

int main(int argc, char** argv) {
  const char* socket = NULL;
  int first = 1;
  if (argc > 1 && strcmp(argv[1], "--display") == 0) {
    if (argc < 3) return usage();
    socket = argv[2];
    first = 3;
  } else if (argc > 1 && argv[1][0] == '-') {
    return usage();
  }
  struct wl_display* display = wl_display_connect(socket);
  if (!display) {
    fprintf(stderr, "vexa-virtual-pointer: no Wayland compositor at %s\n",
            socket                      ? socket
            : getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY")
                                        : "WAYLAND_DISPLAY (unset)");
    return 3;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!manager) {
    fprintf(stderr, "vexa-virtual-pointer: the compositor offers no zwlr_virtual_pointer_manager_v1\n");
    if (seat) wl_seat_destroy(seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 3;
  }
  struct zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  int status = 0;
  if (first < argc) {
    const char* error = run(pointer, argv + first, argc - first);
    if (error) {
      fprintf(stderr, "vexa-virtual-pointer: %s\n", error);
      status = strstr(error, "unknown") ? usage() : 1;
    } else if (wl_display_roundtrip(display) < 0) {
      fprintf(stderr, "vexa-virtual-pointer: the compositor ended the connection\n");
      status = 3;
    }
  } else {
    char line[256];
    setvbuf(stdout, NULL, _IOLBF, 0);
    while (fgets(line, sizeof line, stdin)) {
      char* words[8];
      int count = 0;
      int too_many = 0;
      for (char* word = strtok(line, " \t\r\n"); word; word = strtok(NULL, " \t\r\n")) {
        if (count == 8)
          too_many = 1;
        else
          words[count++] = word;
      }
      if (count == 0) continue;
      if (strcmp(words[0], "quit") == 0) break;
      const char* error = too_many ? "too many words" : run(pointer, words, count);
      if (error) {
        printf("error: %s\n", error);
        continue;
      }
      if (wl_display_roundtrip(display) < 0) {
        printf("error: the compositor ended the connection\n");
        status = 3;
        break;
      }
      printf("ok\n");
    }
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  zwlr_virtual_pointer_manager_v1_destroy(manager);
  if (seat) wl_seat_destroy(seat);
  wl_registry_destroy(registry);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return status;
}
