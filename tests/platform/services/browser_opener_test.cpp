/*
 * Checks which addresses count as openable, and that opening one starts a command without holding
 * up the caller. The launch case puts a scripted xdg-open first in PATH, opens an address and
 * compares what the script recorded. PATH belongs to the whole process, so it is changed before
 * the opener runs and put back before the result is checked.
 */
#include "platform/services/browser_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "support/temp_dir.h"

namespace eng {
namespace {

TEST(BrowserOpener, OnlyPlainWebAddressesAreOpenable) {
  const struct {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.org/page?x=1", true}, {"http://example.org", true},  {"ftp://example.org", false},
      {"https://", false},                    {"https:///x", false},          {"https://a b", false},
      {"https://a\nb", false},                {"file:///etc/passwd", false},  {"javascript:alert(1)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableAddress(c.url), c.ok) << c.url;
  // Well formed but 3010 characters long, so its length alone has it refused.
  EXPECT_FALSE(IsOpenableAddress("https://a/" + std::string(3000, 'x')));
}

int threads_now() {
  int n = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// The system opener hands the address to xdg-open as one argument and does not
// wait for it; without threads it starts none to reap it either.
TEST(BrowserOpener, TheSystemOpenerStartsXdgOpenWithoutWaiting) {
  TempDir dir;
  const std::filesystem::path seen = dir.path() / "seen";
  {
    std::ofstream script(dir.path() / "xdg-open");
    // The rename makes the record appear only once it is complete, so waiting for the file to
    // exist is enough. The sleep keeps the child alive past that point.
    script << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > " << seen.string() << ".part\nmv " << seen.string()
           << ".part " << seen.string() << "\nsleep 0.3\n";
  }
  std::filesystem::permissions(dir.path() / "xdg-open", std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::optional<std::string> saved = path ? std::optional<std::string>(path) : std::nullopt;
  setenv("PATH", (dir.path().string() + ":" + saved.value_or("/usr/bin:/bin")).c_str(), 1);
  const int threads_before = threads_now();
  {
    SystemBrowserOpener opener;
    EXPECT_FALSE(opener.Open("https://a b"));
    // A shell would split this address at the semicolon and the ampersand; the recorded "|1" shows
    // it arrived as one argument.
    EXPECT_TRUE(opener.Open("https://example.org/?q=a;b&c"));
    if (!SIEGELINE_THREADS) {
      EXPECT_EQ(threads_now(), threads_before);  // while the child still runs
    }
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A PATH that was unset is removed again, not left empty.
  saved ? setenv("PATH", saved->c_str(), 1) : unsetenv("PATH");
  std::ifstream in(seen);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "https://example.org/?q=a;b&c|1");
}

}  // namespace
}  // namespace eng
