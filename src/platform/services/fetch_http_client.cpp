/*
 * Runs GETs through the browser's fetch and hands the answers to their callbacks from Poll. Get
 * keeps the callback in waiting_ and starts a fetch; when that ends, the page calls
 * siegeline_fetch_done, which checks that the client still lives and has finished put the reply in
 * replies_. Poll then matches replies to callbacks by id, so no callback runs inside the browser's
 * own call. Ids cross to the page as doubles, which hold whole numbers exactly up to 2^53.
 */
#ifdef __EMSCRIPTEN__
#include "platform/services/fetch_http_client.h"

#include <emscripten.h>

#include <set>
#include <string>
#include <utility>

namespace {

// Clients alive now: a fetch that ends after its client went finds none.
std::set<eng::FetchHttpClient*>& live_clients() {
  static std::set<eng::FetchHttpClient*> clients;
  return clients;
}

}  // namespace

// clang-format off
EM_JS(void, siegeline_fetch_start, (void* client, double id, const char* url, int timeout_ms, int max_reply), {
  const address = UTF8ToString(url);
  const control = new AbortController();
  const fetches = Module.siegelineFetches || (Module.siegelineFetches = {});
  fetches[id] = control;
  let timedOut = false;
  const timer = setTimeout(() => { timedOut = true; control.abort(); }, timeout_ms);
  const finish = (status, bytes, error) => {
    clearTimeout(timer);
    if (fetches[id] !== control) return;  // cancelled
    delete fetches[id];
    const size = bytes ? bytes.length : 0;
    const body = _malloc(size + 1);
    if (size) HEAPU8.set(bytes, body);
    const text = lengthBytesUTF8(error) + 1;
    const message = _malloc(text);
    stringToUTF8(error, message, text);
    _siegeline_fetch_done(client, id, status, body, size, message);
    _free(body);
    _free(message);
  };
  fetch(address, { signal: control.signal, cache: "no-store", credentials: "omit" })
    .then((r) => r.arrayBuffer().then((b) => {
      const bytes = new Uint8Array(b);
      if (bytes.length > max_reply) finish(r.status, null, "reply too long");
      else finish(r.status, bytes, r.ok ? "" : "status " + r.status);
    }))
    .catch((e) => finish(0, null, timedOut ? "timed out" : "refused: " + ((e && e.message) || e)));
});

// The entry goes before the abort: the aborted fetch still reaches finish, which then finds its
// entry gone and reports nothing. An id without an entry does nothing.
EM_JS(void, siegeline_fetch_cancel, (double id), {
  const fetches = Module.siegelineFetches || {};
  const control = fetches[id];
  delete fetches[id];
  if (control) control.abort();
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void siegeline_fetch_done(void* client, double id, int status, const char* body,
                                                          int size, const char* error) {
  auto* c = static_cast<eng::FetchHttpClient*>(client);
  // Only the pointer's value is compared here; it is not followed until the set shows that the
  // client is alive.
  if (!live_clients().count(c)) return;
  eng::HttpReply reply;
  reply.status = status;
  reply.error = error;
  // The error text counts as well as the status: a reply that is too long arrives with status 200
  // but is not ok.
  reply.ok = reply.error.empty() && status >= 200 && status < 300;
  if (reply.ok) reply.body.assign(body, size_t(size));
  c->finished(std::uint64_t(id), std::move(reply));
}

namespace eng {

FetchHttpClient::FetchHttpClient(long timeoutMs) : timeoutMs_(timeoutMs) { live_clients().insert(this); }

FetchHttpClient::~FetchHttpClient() {
  live_clients().erase(this);
  for (const auto& [id, done] : waiting_) siegeline_fetch_cancel(double(id));
}

std::uint64_t FetchHttpClient::Get(const std::string& url, Done done) {
  const std::uint64_t id = next_++;
  waiting_[id] = std::move(done);
  if (!IsWebAddress(url)) {
    HttpReply refused;
    refused.error = "not an http or https address";
    replies_[id] = std::move(refused);
    return id;
  }
  siegeline_fetch_start(this, double(id), url.c_str(), int(timeoutMs_), int(kMaxReply));
  return id;
}

void FetchHttpClient::Cancel(std::uint64_t id) {
  // A reply waiting for Poll is dropped here; the page is asked to abort only when there is none.
  if (waiting_.erase(id) && !replies_.erase(id)) siegeline_fetch_cancel(double(id));
}

void FetchHttpClient::finished(std::uint64_t id, HttpReply reply) {
  if (waiting_.count(id)) replies_[id] = std::move(reply);
}

void FetchHttpClient::Poll() {
  // A callback may start or cancel requests: take the finished ones first.
  std::map<std::uint64_t, HttpReply> ready;
  ready.swap(replies_);
  for (auto& [id, reply] : ready) {
    auto it = waiting_.find(id);
    // A callback run earlier in this loop may have cancelled this id.
    if (it == waiting_.end()) continue;
    Done done = std::move(it->second);
    waiting_.erase(it);
    if (done) done(reply);
  }
}

}  // namespace eng
#endif
