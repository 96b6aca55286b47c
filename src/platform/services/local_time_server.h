#pragma once
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

// A time service on this machine, for tests and for trying the daily reward:
// answers every GET with "YYYY-MM-DD/HH:MM:SS" of its own clock, which starts at
// a chosen moment, runs with real time and can jump. GET /jump?s=N moves it by N
// seconds. It can also misbehave on purpose, as a broken service would.
class LocalTimeServer {
 public:
  enum class Mode { Good, ServerError, Garbage, OutOfRange, Empty, Oversized, Hang };

  // Listens on 127.0.0.1:`port` (0 picks a free one); the clock starts at
  // `startSeconds` (seconds since 1970, UTC).
  LocalTimeServer(long long startSeconds, int port = 0);
  ~LocalTimeServer();
  LocalTimeServer(const LocalTimeServer&) = delete;
  LocalTimeServer& operator=(const LocalTimeServer&) = delete;

  bool ok() const { return fd_ >= 0; }
  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  void Jump(long long seconds);
  void SetMode(Mode mode) { mode_ = mode; }
  long long Now() const;
  int requests() const { return requests_; }
  // Serves until Stop (the sub-command's loop); the constructor's thread does the same.
  void Stop();

 private:
  void Serve();
  void Answer(int client);
  int fd_ = -1;
  int port_ = 0;
  long long start_;
  std::atomic<long long> offset_{0};
  std::atomic<Mode> mode_{Mode::Good};
  std::atomic<int> requests_{0};
  std::atomic<bool> stop_{false};
  std::chrono::steady_clock::time_point began_;
  std::thread thread_;
};

// Seconds since 1970 of "YYYY-MM-DD/HH:MM:SS" (UTC); false when it is not one.
bool ParseMoment(const std::string& text, long long& seconds);

}  // namespace eng
