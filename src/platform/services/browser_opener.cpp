/*
 * Checks web addresses and passes accepted ones to xdg-open in a child process, or merely records
 * them. Both openers run the same check first, so a refused address is neither started nor
 * recorded.
 */
#include "platform/services/browser_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#if SIEGELINE_THREADS
#include <thread>
#endif

extern char** environ;

namespace eng {

// Empty means accepted. The scheme must be in lower case, and the views returned point at
// literals, so they outlive `url`.
std::string_view AddressFault(const std::string& url) {
  if (url.size() > 2048) return "longer than 2048 characters";
  std::string_view rest;
  if (url.rfind("https://", 0) == 0)
    rest = std::string_view(url).substr(8);
  else if (url.rfind("http://", 0) == 0)
    rest = std::string_view(url).substr(7);
  else
    return "not an absolute http or https address";
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return "no host after the scheme";
  if (!std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 127; }))
    return "holds a space, a control character or a character beyond ASCII";
  return {};
}

bool IsOpenableAddress(const std::string& url) { return AddressFault(url).empty(); }

bool SystemBrowserOpener::Open(const std::string& url) {
  if (!IsOpenableAddress(url)) return false;
  // Copies, because argv needs writable strings. No shell is involved, so an `&` in the address
  // stays an ordinary character.
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "siegeline: cannot start xdg-open for %s\n", url.c_str());
    return false;
  }
  // Reaped without waiting, so the frame never waits for the opener: on a thread
  // of its own, or (without threads) at the next open and when the game ends.
#if SIEGELINE_THREADS
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
#else
  reap_finished();
  children_.push_back(pid);
#endif
  // Says only that the opener started, not that a page was shown.
  return true;
}

void SystemBrowserOpener::reap_finished() {
  // Zero means still running; a finished child or an error drops the entry.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

SystemBrowserOpener::~SystemBrowserOpener() { reap_finished(); }

bool RecordingBrowserOpener::Open(const std::string& url) {
  if (!IsOpenableAddress(url)) return false;
  opened_.push_back(url);
  return true;
}

}  // namespace eng
