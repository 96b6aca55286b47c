#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Asks the system browser to show a page. Only absolute http and https
// addresses are opened; anything else is refused.
class BrowserOpener {
 public:
  virtual ~BrowserOpener() = default;
  // False when the address was refused or the browser could not be asked.
  virtual bool Open(const std::string& url) = 0;
};

// An absolute http or https address with a host and nothing that a shell or
// an opener could read as more than one word (no spaces, no control characters).
bool IsOpenableAddress(const std::string& url);
// Why an address is not openable, in a few words; empty when it is.
std::string_view AddressFault(const std::string& url);

// The window program's opener: `xdg-open` started with an argument list, never
// through a shell; the game does not wait for it.
class SystemBrowserOpener : public BrowserOpener {
 public:
  ~SystemBrowserOpener() override;
  bool Open(const std::string& url) override;

 private:
  void reap_finished();
  std::vector<pid_t> children_;  // started and not yet reaped (builds without threads)
};

// For headless runs, scripts and tests: lists the addresses it was asked to open.
class RecordingBrowserOpener : public BrowserOpener {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace eng
