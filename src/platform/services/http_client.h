#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// The end of one GET: a reply body with its status, or an error. A reply that
// was late, too long or not 2xx is not `ok`; its body is then not to be used.
struct HttpReply {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

// HTTP GETs in the background of the frame loop: a request never blocks a frame,
// and its callback runs in a later Poll (step 1 of a frame).
class HttpClient {
 public:
  using Done = std::function<void(const HttpReply&)>;
  static constexpr long kTimeoutMs = 5000;        // the whole request, connect to last byte
  static constexpr std::size_t kMaxReply = 8192;  // longer replies fail

  virtual ~HttpClient() = default;
  // Starts a GET of `url` (http or https only); returns its id, never 0. A bad
  // address fails at the next Poll, like any other error.
  virtual std::uint64_t Get(const std::string& url, Done done) = 0;
  // Its callback will not run.
  virtual void Cancel(std::uint64_t id) = 0;
  virtual void Poll() = 0;
  virtual std::size_t pending() const = 0;
};

// Only http:// and https:// addresses are fetched.
bool IsWebAddress(const std::string& url);

}  // namespace eng
