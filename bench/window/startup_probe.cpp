// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// Starts a program and measures it from outside, as a user sees it: the time from the start to
// its first painted frame, optionally the time from a real pointer press to the updated picture
// (X only), and the process's peak resident memory. Prints one line of key=value pairs, times in
// milliseconds, memory in KiB.
//
//   vexa-startup-probe [--press X Y] -- PROGRAM [ARGUMENTS...]
//   vexa-startup-probe --wayland [--extra-hop] -- PROGRAM [ARGUMENTS...]
//
// On X ($DISPLAY) the first frame is the first damage of one of the program's top-level windows
// (the DAMAGE extension); X and Y are logical pixels of that window.
//
// On Wayland ($WAYLAND_DISPLAY) the compositor tells no other client when a window has been
// drawn, so the probe stands between the program and the compositor: it listens on a socket of
// its own in $XDG_RUNTIME_DIR, which the program is given as its WAYLAND_DISPLAY, and relays
// every byte and file descriptor both ways, each connection the program makes to one of its own
// to the compositor, reading the program's requests on the way. The first
// frame is the first wl_surface.commit, with a buffer attached, of the surface of an xdg_toplevel:
// the request from which the compositor has the window's first whole picture (the buffer is in
// shared memory, painted before the commit; a toolkit's own title bar is in it too). The time is
// taken once that commit has been handed on to the compositor. The relay adds its hop to every
// round trip the program makes on its way to the first frame; --extra-hop puts a second, plain
// relay in front of the first, so that the difference between the two is one hop's cost. On the
// development machine (Debian 12, weston 10 headless, 25 starts each, alternated) a hop added
// 0.7 ms to vexa's median and 0.6 ms to its yardstick's, of some 24 ms: the figures include that
// once, for both alike.
// No pointer is pressed on Wayland: weston's headless backend has no input device.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool Fail(const char* what) {
  std::fprintf(stderr, "vexa-startup-probe: %s\n", what);
  return false;
}

struct Watched {
  xcb_window_t window;
  xcb_damage_damage_t damage;
};

class XProbe {
 public:
  XProbe() = default;
  XProbe(const XProbe&) = delete;
  XProbe& operator=(const XProbe&) = delete;
  ~XProbe() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
  }

  bool Open() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) return Fail("cannot open the display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || !damage->present) return Fail("the X server has no DAMAGE extension");
    damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    return true;
  }

  // The first damage of any new top-level window before the deadline, or 0.
  xcb_window_t WaitForDamage(double deadline) {
    while (NowMs() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const uint8_t type = event->response_type & 0x7f;
        xcb_window_t damaged = 0;
        if (type == XCB_CREATE_NOTIFY) {
          const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
          if (created->parent == root_) Watch(created->window);
        } else if (type == damageNotify_) {
          damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
        }
        free(event);
        if (damaged != 0) return damaged;
      }
      if (xcb_connection_has_error(connection_)) return 0;
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&fd, 1, 1);
    }
    return 0;
  }

  // Waits until no window has been damaged for quietMs and returns the time of the last damage.
  double WaitForQuiet(double since, double quietMs) {
    double last = since;
    Rearm();
    for (;;) {
      const double deadline = std::max(last, NowMs()) + quietMs;
      if (WaitForDamage(deadline) == 0) return last;
      last = NowMs();
      Rearm();
    }
  }

  // Makes every watched window report its next damage.
  void Rearm() {
    for (const Watched& w : watched_) xcb_damage_subtract(connection_, w.damage, XCB_NONE, XCB_NONE);
    xcb_flush(connection_);
  }

  void Press(xcb_window_t window, int x, int y, bool down) {
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    if (at == nullptr) return;
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(at->dst_x + x),
                        int16_t(at->dst_y + y), 0);
    xcb_test_fake_input(connection_, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    free(at);
    xcb_flush(connection_);
  }

 private:
  void Watch(xcb_window_t window) {
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection_);
    watched_.push_back({window, damage});
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  uint8_t damageNotify_ = 0;
  std::vector<Watched> watched_;
};

// Reads the program's requests as they pass, for the commits of its toplevels' surfaces. Only
// the few requests that make the objects on the way there are decoded; the rest are skipped by
// their length. Opcodes as in wayland.xml and xdg-shell.xml.
class RequestReader {
 public:
  // Takes the next bytes the program sent; true when they hold the first commit of a buffer to
  // a toplevel's surface, or a later one (then *later is set).
  bool Take(const uint8_t* bytes, size_t size, bool* later) {
    pending_.insert(pending_.end(), bytes, bytes + size);
    bool committed = false;
    size_t at = 0;
    while (!broken_ && pending_.size() - at >= 8) {
      const uint32_t object = Word(at);
      const uint32_t sizeAndOpcode = Word(at + 4);
      const size_t length = sizeAndOpcode >> 16;
      if (length < 8 || length % 4 != 0) {
        broken_ = true;  // not the Wayland protocol: relayed, no longer read
        break;
      }
      if (pending_.size() - at < length) break;
      committed |= Request(object, sizeAndOpcode & 0xffff, at + 8, length - 8);
      at += length;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at));
    if (committed && framed_) *later = true;
    if (committed && !framed_) {
      framed_ = true;
      return true;
    }
    return false;
  }

 private:
  enum class Kind { kRegistry, kCompositor, kWmBase, kXdgSurface, kSurface };
  struct Object {
    Kind kind;
    uint32_t surface = 0;  // an xdg_surface's wl_surface
  };
  struct Surface {
    bool toplevel = false;
    bool attached = false;
  };

  uint32_t Word(size_t at) const {
    uint32_t word;
    std::memcpy(&word, &pending_[at], 4);
    return word;
  }

  // Whether the request commits a buffer to a toplevel's surface.
  bool Request(uint32_t id, uint32_t opcode, size_t args, size_t size) {
    auto arg = [&](size_t n) { return 4 * (n + 1) <= size ? Word(args + 4 * n) : 0u; };
    if (id == 1) {                                            // wl_display
      if (opcode == 1) objects_[arg(0)] = {Kind::kRegistry};  // get_registry
      return false;
    }
    const auto found = objects_.find(id);
    if (found == objects_.end()) return false;
    switch (found->second.kind) {
      case Kind::kRegistry:
        if (opcode == 0 && size >= 8) {  // bind(name, interface, version, id)
          const size_t length = arg(1);
          const size_t padded = (length + 3) & ~size_t{3};
          if (length == 0 || 8 + padded + 8 > size) return false;
          const std::string interface(reinterpret_cast<const char*>(&pending_[args + 8]), length - 1);
          const uint32_t bound = Word(args + 8 + padded + 4);
          if (interface == "wl_compositor") objects_[bound] = {Kind::kCompositor};
          if (interface == "xdg_wm_base") objects_[bound] = {Kind::kWmBase};
        }
        return false;
      case Kind::kCompositor:
        if (opcode == 0) {  // create_surface
          objects_[arg(0)] = {Kind::kSurface};
          surfaces_[arg(0)] = {};
        }
        return false;
      case Kind::kWmBase:
        if (opcode == 2) objects_[arg(0)] = {Kind::kXdgSurface, arg(1)};  // get_xdg_surface(id, surface)
        return false;
      case Kind::kXdgSurface:
        if (opcode == 1) surfaces_[found->second.surface].toplevel = true;  // get_toplevel
        return false;
      case Kind::kSurface: {
        Surface& surface = surfaces_[id];
        if (opcode == 1) surface.attached = arg(0) != 0;  // attach(buffer, x, y)
        if (opcode == 6) {                                // commit
          const bool drawn = surface.toplevel && surface.attached;
          surface.attached = false;
          return drawn;
        }
        return false;
      }
    }
    return false;
  }

  std::vector<uint8_t> pending_;
  std::map<uint32_t, Object> objects_;
  std::map<uint32_t, Surface> surfaces_;
  bool broken_ = false;
  bool framed_ = false;
};

// What the relays saw: the times of the first and last commits of a toplevel's picture.
struct Frames {
  std::atomic<double> first{0};
  std::atomic<double> last{0};
};

// Copies bytes and file descriptors from one socket to another until either end closes, then
// shuts both down; with a reader and Frames, notes the commits that pass.
void Relay(int from, int to, RequestReader* reader, Frames* frames) {
  std::vector<uint8_t> buffer(65536);
  constexpr size_t kMaxFds = 32;  // libwayland sends at most 28 with one message
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxFds)];
  for (;;) {
    iovec in{buffer.data(), buffer.size()};
    msghdr message{};
    message.msg_iov = &in;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = recvmsg(from, &message, MSG_CMSG_CLOEXEC);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || (message.msg_flags & MSG_CTRUNC) != 0) break;
    std::vector<int> fds;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
      if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
      const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      const size_t first = fds.size();
      fds.resize(first + count);
      std::memcpy(&fds[first], CMSG_DATA(c), count * sizeof(int));
    }
    bool later = false;
    const bool first = reader != nullptr && reader->Take(buffer.data(), static_cast<size_t>(got), &later);
    // The descriptors go with the first bytes, as they came.
    size_t sent = 0;
    bool failed = false;
    while (sent < static_cast<size_t>(got)) {
      iovec out{buffer.data() + sent, static_cast<size_t>(got) - sent};
      msghdr forward{};
      forward.msg_iov = &out;
      forward.msg_iovlen = 1;
      alignas(cmsghdr) char outControl[CMSG_SPACE(sizeof(int) * kMaxFds)];
      if (sent == 0 && !fds.empty()) {
        forward.msg_control = outControl;
        forward.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
        cmsghdr* c = CMSG_FIRSTHDR(&forward);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
        std::memcpy(CMSG_DATA(c), fds.data(), sizeof(int) * fds.size());
      }
      const ssize_t put = sendmsg(to, &forward, MSG_NOSIGNAL);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        failed = true;
        break;
      }
      sent += static_cast<size_t>(put);
    }
    for (int fd : fds) close(fd);
    if (failed) break;
    if (frames != nullptr && (first || later)) {
      const double now = NowMs();
      if (first) frames->first = now;
      frames->last = now;
    }
  }
  shutdown(from, SHUT_RDWR);
  shutdown(to, SHUT_RDWR);
}

int ConnectTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The compositor's socket as libwayland finds it: WAYLAND_DISPLAY, a path or a name in
// XDG_RUNTIME_DIR.
std::string CompositorPath(const std::string& runtime) {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  const std::string display = name != nullptr && *name != '\0' ? name : "wayland-0";
  return display[0] == '/' ? display : runtime + "/" + display;
}

void Reap(pid_t child, rusage* usage) {
  kill(child, SIGTERM);
  int status = 0;
  while (wait4(child, &status, 0, usage) < 0 && errno == EINTR) {
  }
}

// The program's relayed connections, each relayed to a connection of its own to the compositor
// and read on the way; ends the relays and removes the socket when it goes.
class WaylandProbe {
 public:
  WaylandProbe() = default;
  WaylandProbe(const WaylandProbe&) = delete;
  WaylandProbe& operator=(const WaylandProbe&) = delete;
  ~WaylandProbe() {
    if (stop_[1] >= 0) {
      const char byte = 0;
      (void)!write(stop_[1], &byte, 1);
    }
    if (acceptor_.joinable()) acceptor_.join();
    for (int fd : stop_) {
      if (fd >= 0) close(fd);
    }
    if (listener_ >= 0) close(listener_);
    if (!socketPath_.empty()) unlink(socketPath_.c_str());
    for (int fd : fds_) shutdown(fd, SHUT_RDWR);
    for (std::thread& t : relays_) t.join();
    for (int fd : fds_) close(fd);
  }

  // Listens on a socket of its own beside the compositor's and takes every connection made to
  // it, through a second, plain relay first with extraHop; returns the name for the program.
  bool Listen(bool extraHop, std::string* name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return Fail("XDG_RUNTIME_DIR is not set");
    compositor_ = CompositorPath(runtime);
    const int probe = ConnectTo(compositor_);
    if (probe < 0) return Fail(("no Wayland compositor answers at " + compositor_).c_str());
    close(probe);
    *name = "vexa-probe-" + std::to_string(getpid());
    const std::string path = std::string(runtime) + "/" + *name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return Fail("XDG_RUNTIME_DIR is too long a path");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(path.c_str());
    if (listener_ < 0 || bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      return Fail("cannot make the relay's socket");
    }
    socketPath_ = path;
    if (listen(listener_, 8) != 0) return Fail("cannot listen on the relay's socket");
    if (pipe2(stop_, O_CLOEXEC) != 0) return Fail("cannot make a pipe");
    acceptor_ = std::thread([this, extraHop] { AcceptAll(extraHop); });
    return true;
  }

  // The time of the first picture before the deadline, or 0.
  double WaitForFrame(double deadline) const {
    while (NowMs() < deadline) {
      if (const double first = frames_.first; first != 0) return first;
      if (exited_ != nullptr && *exited_) return 0;
      usleep(200);
    }
    return 0;
  }

  // Waits until no picture has been committed for quietMs.
  void WaitForQuiet(double quietMs) const {
    while (NowMs() - frames_.last < quietMs) usleep(5000);
  }

  void WatchExit(const std::atomic<bool>* exited) { exited_ = exited; }
  bool Connected() const { return connected_; }
  bool Failed() const { return failed_; }

 private:
  void AcceptAll(bool extraHop) {
    for (;;) {
      pollfd fds[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (fds[1].revents != 0) return;
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      if (!Relayed(client, extraHop)) {
        failed_ = true;
        return;
      }
      connected_ = true;
    }
  }

  bool Relayed(int client, bool extraHop) {
    fds_.push_back(client);
    const int compositor = ConnectTo(compositor_);
    if (compositor < 0) return Fail("cannot connect to the compositor");
    fds_.push_back(compositor);
    int near = client;
    if (extraHop) {
      int pair[2];
      if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return Fail("cannot make the extra hop");
      fds_.push_back(pair[0]);
      fds_.push_back(pair[1]);
      relays_.emplace_back(Relay, client, pair[0], nullptr, nullptr);
      relays_.emplace_back(Relay, pair[0], client, nullptr, nullptr);
      near = pair[1];
    }
    RequestReader* reader = &readers_.emplace_back();
    relays_.emplace_back(Relay, near, compositor, reader, &frames_);
    relays_.emplace_back(Relay, compositor, near, nullptr, nullptr);
    return true;
  }

  std::string compositor_;
  std::string socketPath_;
  int listener_ = -1;
  int stop_[2] = {-1, -1};
  std::thread acceptor_;
  // Touched by the acceptor only, until it has been joined.
  std::vector<int> fds_;
  std::vector<std::thread> relays_;
  std::deque<RequestReader> readers_;
  Frames frames_;
  std::atomic<bool> connected_{false};
  std::atomic<bool> failed_{false};
  const std::atomic<bool>* exited_ = nullptr;
};

std::vector<char*> EnvironmentWith(const std::string& entry, const char* name) {
  std::vector<char*> env;
  const size_t length = std::strlen(name);
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, name, length) != 0 || (*e)[length] != '=') env.push_back(*e);
  }
  env.push_back(const_cast<char*>(entry.c_str()));
  env.push_back(nullptr);
  return env;
}

int MeasureOnWayland(char** program, bool extraHop) {
  WaylandProbe probe;
  std::string name;
  if (!probe.Listen(extraHop, &name)) return 1;
  const std::string entry = "WAYLAND_DISPLAY=" + name;
  std::vector<char*> env = EnvironmentWith(entry, "WAYLAND_DISPLAY");
  pid_t child = 0;
  const double start = NowMs();
  if (posix_spawnp(&child, program[0], nullptr, nullptr, program, env.data()) != 0) {
    return Fail("cannot start the program"), 1;
  }
  // Noticed while waiting, so that a program that fails at once is not waited on for 20 s.
  std::atomic<bool> exited{false};
  std::thread watcher([&] {
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    exited = true;
  });
  probe.WatchExit(&exited);
  rusage usage{};
  const double firstFrame = probe.WaitForFrame(start + 20000);
  if (firstFrame != 0) probe.WaitForQuiet(300);
  Reap(child, &usage);
  watcher.join();
  if (firstFrame == 0) {
    if (probe.Failed()) return 1;
    if (!probe.Connected()) return Fail("the program made no connection to the compositor"), 1;
    return Fail(exited ? "the program ended before its first frame" : "no frame within 20 s"), 1;
  }
  std::printf("first_frame_ms=%.3f peak_rss_kib=%ld\n", firstFrame - start, usage.ru_maxrss);
  return 0;
}

int MeasureOnX(char** program, int pressX, int pressY) {
  XProbe probe;
  if (!probe.Open()) return 1;

  pid_t child = 0;
  const double start = NowMs();
  if (posix_spawnp(&child, program[0], nullptr, nullptr, program, environ) != 0) {
    return Fail("cannot start the program"), 1;
  }
  const xcb_window_t window = probe.WaitForDamage(start + 20000);
  const double firstFrame = NowMs();
  rusage usage{};
  if (window == 0) {
    Reap(child, &usage);
    return Fail("no frame within 20 s"), 1;
  }
  std::printf("first_frame_ms=%.3f", firstFrame - start);

  probe.WaitForQuiet(firstFrame, 300);
  if (pressX >= 0) {
    probe.Rearm();
    const double pressed = NowMs();
    probe.Press(window, pressX, pressY, true);
    const double firstChange = probe.WaitForDamage(pressed + 5000) != 0 ? NowMs() : pressed;
    const double lastChange = probe.WaitForQuiet(firstChange, 150);
    probe.Press(window, pressX, pressY, false);
    std::printf(" press_first_ms=%.3f press_last_ms=%.3f", firstChange - pressed, lastChange - pressed);
  }

  Reap(child, &usage);
  std::printf(" peak_rss_kib=%ld\n", usage.ru_maxrss);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int pressX = -1, pressY = -1;
  bool wayland = false, extraHop = false;
  int first = 1;
  const char* usage =
      "usage: vexa-startup-probe [--press X Y] -- PROGRAM [ARGUMENTS...]\n"
      "       vexa-startup-probe --wayland [--extra-hop] -- PROGRAM [ARGUMENTS...]\n";
  for (; first < argc; ++first) {
    if (std::strcmp(argv[first], "--press") == 0 && first + 2 < argc) {
      pressX = std::atoi(argv[++first]);
      pressY = std::atoi(argv[++first]);
    } else if (std::strcmp(argv[first], "--wayland") == 0) {
      wayland = true;
    } else if (std::strcmp(argv[first], "--extra-hop") == 0) {
      extraHop = true;
    } else if (std::strcmp(argv[first], "--") == 0) {
      ++first;
      break;
    } else {
      std::fputs(usage, stderr);
      return 2;
    }
  }
  if (first >= argc) return Fail("no program given"), 2;
  if (wayland && pressX >= 0) return Fail("--press works on X only: weston's headless backend has no pointer"), 2;
  if (extraHop && !wayland) return Fail("--extra-hop is for --wayland"), 2;
  return wayland ? MeasureOnWayland(argv + first, extraHop) : MeasureOnX(argv + first, pressX, pressY);
}
