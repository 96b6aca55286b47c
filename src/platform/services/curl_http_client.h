#pragma once
#include <map>
#include <memory>

#include "platform/services/http_client.h"

namespace eng {

// libcurl's multi interface, moved on once a frame by Poll.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(long timeoutMs = kTimeoutMs);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::uint64_t Get(const std::string& url, Done done) override;
  void Cancel(std::uint64_t id) override;
  void Poll() override;
  std::size_t pending() const override { return requests_.size() + failed_.size(); }

  struct Request;

 private:
  long timeoutMs_;
  void* multi_ = nullptr;
  std::uint64_t next_ = 1;
  std::map<std::uint64_t, std::unique_ptr<Request>> requests_;
  // Requests refused before they were sent; they fail at the next Poll.
  std::map<std::uint64_t, Done> failed_;
};

}  // namespace eng
