#pragma once
#include <deque>
#include <map>

#include "platform/services/http_client.h"

namespace eng {

// HTTP for tests: the test answers each request; answers arrive at the next Poll.
class ScriptedHttpClient : public HttpClient {
 public:
  std::uint64_t Get(const std::string& url, Done done) override;
  void Cancel(std::uint64_t id) override { open_.erase(id); }
  void Poll() override;
  std::size_t pending() const override { return open_.size(); }

  // Answers the oldest open request, or the one given.
  void Reply(HttpReply reply);
  void Reply(std::uint64_t id, HttpReply reply);
  void ReplyText(const std::string& body) { Reply(HttpReply{true, 200, body, {}}); }
  void Fail(const std::string& error = "refused") { Reply(HttpReply{false, 0, {}, error}); }
  std::uint64_t oldest() const { return open_.empty() ? 0 : open_.begin()->first; }
  std::uint64_t newest() const { return open_.empty() ? 0 : open_.rbegin()->first; }

  std::deque<std::string> urls;  // every address asked for

 private:
  struct Open {
    Done done;
    bool answered = false;
    HttpReply reply;
  };
  std::uint64_t next_ = 1;
  std::map<std::uint64_t, Open> open_;
};

}  // namespace eng
