/*
 * Runs GETs on libcurl's multi interface without blocking the caller. Get files a request under
 * its id, either among the running transfers or among the refused ones; Poll moves the transfers
 * on, turns each ended one into a reply and runs the callbacks. The id also travels inside the
 * curl handle, which is how a finished transfer finds its request again. Each easy handle is taken
 * out of the multi handle before it is cleaned up.
 */
#include "platform/services/curl_http_client.h"

#include <curl/curl.h>

#include <vector>

namespace eng {

// What one transfer needs while it runs. curl keeps raw pointers to this object and to its error
// buffer, so it must stay at one address until the easy handle is cleaned up; the map therefore
// holds it by unique_ptr.
struct CurlHttpClient::Request {
  CURL* easy = nullptr;
  Done done;
  std::string body;
  bool tooLong = false;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

// curl calls this for each piece of the body. The limit is on the total: with 8000 bytes held, a
// piece of 192 still fits and one of 193 ends the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<CurlHttpClient::Request*>(user);
  size_t n = size * count;
  if (r->body.size() + n > HttpClient::kMaxReply) {
    // Returning less than given stops the transfer.
    r->tooLong = true;
    return 0;
  }
  r->body.append(data, n);
  return n;
}

struct CurlInit {
  CurlInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

CurlHttpClient::CurlHttpClient(long timeoutMs) : timeoutMs_(timeoutMs) {
  // A function-local static, so curl's global set-up runs once however many clients are made.
  static CurlInit once;
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, r] : requests_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), r->easy);
    curl_easy_cleanup(r->easy);
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::uint64_t CurlHttpClient::Get(const std::string& url, Done done) {
  std::uint64_t id = next_++;
  // A null handle sends the request to `failed_`, so the caller gets its id first and hears of the
  // failure from Poll, never from inside Get.
  CURL* easy = IsWebAddress(url) && multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    failed_[id] = std::move(done);
    return id;
  }
  auto r = std::make_unique<Request>();
  r->easy = easy;
  r->done = std::move(done);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same schemes, or a web address could lead on to another protocol.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs_);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Stops a reply whose announced length is too big; Collect catches those that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxReply));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->error);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  requests_[id] = std::move(r);
  return id;
}

void CurlHttpClient::Cancel(std::uint64_t id) {
  failed_.erase(id);
  auto it = requests_.find(id);
  if (it == requests_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  requests_.erase(it);
}

void CurlHttpClient::Poll() {
  std::vector<std::pair<Done, HttpReply>> finished;
  for (auto& [id, done] : failed_) finished.push_back({std::move(done), HttpReply{false, 0, {}, "bad address"}});
  failed_.clear();
  if (!requests_.empty()) {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      void* priv = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
      auto it = requests_.find(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv)));
      if (it == requests_.end()) continue;
      Request& r = *it->second;
      HttpReply reply;
      curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &reply.status);
      // Copied out now, because the message is no longer valid once its handle leaves the multi
      // handle.
      CURLcode code = msg->data.result;
      // The length test comes first: a transfer stopped by Collect ends as a write error, which
      // would hide the real reason.
      if (r.tooLong || code == CURLE_FILESIZE_EXCEEDED) reply.error = "reply too long";
      else if (code != CURLE_OK) reply.error = r.error[0] ? r.error : curl_easy_strerror(code);
      else if (reply.status < 200 || reply.status >= 300) reply.error = "status " + std::to_string(reply.status);
      else {
        reply.ok = true;
        reply.body = std::move(r.body);
      }
      curl_multi_remove_handle(static_cast<CURLM*>(multi_), r.easy);
      curl_easy_cleanup(r.easy);
      finished.push_back({std::move(r.done), std::move(reply)});
      requests_.erase(it);
    }
  }
  // Callbacks last: one may start a new request.
  for (auto& [done, reply] : finished)
    if (done) done(reply);
}

}  // namespace eng
