/*
 * Keeps requests in a map by rising id; a reply only marks one answered, and Poll takes it out and
 * runs its callback.
 */
#include "platform/services/scripted_http_client.h"

#include <vector>

namespace eng {

std::uint64_t ScriptedHttpClient::Get(const std::string& url, Done done) {
  std::uint64_t id = next_++;
  urls.push_back(url);
  open_[id] = Open{std::move(done), false, {}};
  return id;
}

void ScriptedHttpClient::Reply(HttpReply reply) {
  // Ids rise, so the first unanswered entry is the oldest; two replies before a Poll answer two
  // requests.
  for (auto& [id, o] : open_)
    if (!o.answered) {
      Reply(id, std::move(reply));
      return;
    }
}

void ScriptedHttpClient::Reply(std::uint64_t id, HttpReply reply) {
  auto it = open_.find(id);
  if (it == open_.end()) return;
  it->second.answered = true;
  it->second.reply = std::move(reply);
}

void ScriptedHttpClient::Poll() {
  std::vector<std::pair<Done, HttpReply>> ready;
  for (auto it = open_.begin(); it != open_.end();) {
    if (it->second.answered) {
      ready.push_back({std::move(it->second.done), std::move(it->second.reply)});
      it = open_.erase(it);
    } else {
      ++it;
    }
  }
  // The answered requests have left the map by now, so a callback may call Get or Cancel without
  // breaking the walk; a request made here waits for a later Poll.
  for (auto& [done, reply] : ready)
    if (done) done(reply);
}

}  // namespace eng
