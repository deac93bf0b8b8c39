#include <dirent.h>
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLibraryInfo>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/kit/qt/display_probe.h"
#include "platform/os/file_exists.h"

namespace platform {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// The platforms the toolkit tries, in its order: the ones QT_QPA_PLATFORM names, or
// else Wayland in a Wayland session and then X.
std::vector<std::string> PlatformsToTry() {
  std::vector<std::string> names;
  if (const std::string chosen = Environment("QT_QPA_PLATFORM"); !chosen.empty()) {
    for (const std::string& entry : Split(chosen, ';'))
      if (!entry.empty()) names.push_back(entry.substr(0, entry.find(':')));  // no options
    return names;
  }
  if (std::getenv("WAYLAND_DISPLAY") != nullptr || Environment("XDG_SESSION_TYPE") == "wayland")
    names.push_back("wayland");
  names.push_back("xcb");
  return names;
}

// Whether a plug-in for the platform is where the toolkit looks for it. A plug-in file
// is named after its platform, "libqxcb.so", or after a variant of it,
// "libqwayland-egl.so" (which also serves "wayland"). The folders are read with the
// system's own calls: a wildcard through the toolkit would compile a regular
// expression at every start, for a test that is a compare of names.
bool PluginInstalled(const std::string& platform) {
  std::vector<std::string> folders;
  if (const std::string own = Environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty())
    folders.push_back(own);
  for (const std::string& path : Split(Environment("QT_PLUGIN_PATH"), ':'))
    if (!path.empty()) folders.push_back(path + "/platforms");
  folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
  const std::string name = "libq" + platform;
  for (const std::string& folder : folders) {
    if (FileExists(folder + "/" + name + ".so")) return true;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) continue;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view file = entry->d_name;
      if (file.size() > name.size() + 4 && file.starts_with(name + "-") && file.ends_with(".so") &&
          FileExists(folder + "/" + std::string(file))) {
        found = true;
        break;
      }
    }
    ::closedir(dir);
    if (found) return true;
  }
  return false;
}

// The probe's connection to the X server, held until the toolkit has its own: an X
// server whose last client leaves resets itself and refuses connections meanwhile, so
// letting go first could make the toolkit's connection fail where the probe's did not.
struct XProbe {
  void* library = nullptr;
  void* connection = nullptr;
  void (*disconnect)(void*) = nullptr;

  void Release() {
    if (connection != nullptr) disconnect(connection);
    if (library != nullptr) ::dlclose(library);
    *this = {};
  }
};
XProbe x_probe;

// The X server in DISPLAY, asked as the toolkit's X platform asks it: through libxcb,
// which that platform loads too, so the program needs it only where X is used.
std::string XProblem() {
  const std::string display = Environment("DISPLAY");
  if (display.empty()) return "no X display (DISPLAY is not set)";
  x_probe.Release();
  void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (xcb == nullptr) return "the X client library libxcb.so.1 is missing";
  using Connect = void* (*)(const char*, int*);
  using Query = int (*)(void*);
  auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
  auto has_error = reinterpret_cast<Query>(::dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<void (*)(void*)>(::dlsym(xcb, "xcb_disconnect"));
  if (connect == nullptr || has_error == nullptr || disconnect == nullptr) {
    ::dlclose(xcb);
    return "the X client library libxcb.so.1 is unusable";
  }
  x_probe = {xcb, connect(nullptr, nullptr), disconnect};  // nullptr: the display in DISPLAY
  if (has_error(x_probe.connection) == 0) return "";
  x_probe.Release();  // a failed connection too is xcb's to free
  return "cannot open X display \"" + display + "\"";
}

// The Wayland compositor's socket, found as libwayland-client finds it.
std::string WaylandProblem() {
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return "";  // handed over already open
  std::string name = Environment("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  std::string path = name;
  if (name[0] != '/') {
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "no Wayland display (XDG_RUNTIME_DIR is not set)";
    path = runtime + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return "cannot open Wayland display \"" + name + "\"";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return "cannot open Wayland display \"" + name + "\"";
  const bool reached = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return reached ? "" : "cannot open Wayland display \"" + name + "\"";
}

std::string PlatformProblem(const std::string& platform) {
  if (!PluginInstalled(platform))
    return "the toolkit's platform \"" + platform + "\" is not installed";
  if (platform == "xcb") return XProblem();
  if (platform.rfind("wayland", 0) == 0) return WaylandProblem();
  return "";  // offscreen, minimal, a frame buffer: nothing to reach beforehand
}

}  // namespace

// QApplication's constructor aborts the process when none of its platforms starts, so
// the same platforms are tried here first, each as the toolkit would reach it.
std::string DisplayProblem() {
  std::string problems;
  for (const std::string& platform : PlatformsToTry()) {
    const std::string problem = PlatformProblem(platform);
    if (problem.empty()) return "";
    problems += (problems.empty() ? "" : "; ") + problem;
  }
  return problems.empty() ? "no platform for the toolkit (QT_QPA_PLATFORM names none)" : problems;
}

void ReleaseDisplayProbe() {
  x_probe.Release();
}

}  // namespace platform
