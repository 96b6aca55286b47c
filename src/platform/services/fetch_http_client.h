#pragma once
#include <map>

#include "platform/services/http_client.h"

namespace eng {

// The page's HTTP client: the browser's fetch, its answers handed over at the next
// Poll. A request the browser refuses (another site that does not allow this page,
// no network) is an error like any other: no answer.
class FetchHttpClient : public HttpClient {
 public:
  explicit FetchHttpClient(long timeoutMs = kTimeoutMs);
  ~FetchHttpClient() override;
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  std::uint64_t Get(const std::string& url, Done done) override;
  void Cancel(std::uint64_t id) override;
  void Poll() override;
  std::size_t pending() const override { return waiting_.size() + replies_.size(); }

  // From the page, when a fetch ends.
  void finished(std::uint64_t id, HttpReply reply);

 private:
  long timeoutMs_;
  std::uint64_t next_ = 1;
  std::map<std::uint64_t, Done> waiting_;
  std::map<std::uint64_t, HttpReply> replies_;
};

}  // namespace eng
