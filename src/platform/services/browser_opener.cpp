/*
 * Checks an address, then either hands it to the desktop's opener as a child process or just
 * records it. Both openers apply the same check first, so a recorded run refuses exactly what a
 * real one would.
 */
#include "platform/services/browser_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <thread>

extern char** environ;

namespace eng {

bool IsOpenableAddress(const std::string& url) {
  if (url.size() > 2048) return false;
  std::string_view rest;
  if (url.rfind("https://", 0) == 0)
    rest = std::string_view(url).substr(8);
  else if (url.rfind("http://", 0) == 0)
    rest = std::string_view(url).substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  // Bytes above 127 fail whether char is signed or not, so non-ASCII text has to arrive
  // percent-encoded.
  return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 127; });
}

bool SystemBrowserOpener::Open(const std::string& url) {
  if (!IsOpenableAddress(url)) return false;
  std::string program = "xdg-open";
  std::string address = url;
  // The argument list wants writable strings, hence the two local copies.
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "siegeline: cannot start xdg-open for %s\n", url.c_str());
    return false;
  }
  // Reaped on a thread of its own, so the frame never waits for the opener.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

bool RecordingBrowserOpener::Open(const std::string& url) {
  if (!IsOpenableAddress(url)) return false;
  opened_.push_back(url);
  return true;
}

}  // namespace eng
