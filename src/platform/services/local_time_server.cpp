/*
 * Serves the time over HTTP on the loopback address from one background thread, with modes that
 * produce faulty replies on demand. The constructor opens the socket and starts the thread, which
 * takes one client at a time, reads its request, answers according to the current mode and closes
 * the connection. The clock is a start value plus the time run so far plus the jumps made. At the
 * end, a parser turns a time reply's text back into seconds.
 */
#include "platform/services/local_time_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/services/time_reply.h"

namespace eng {

// With port 0 the system picks a free one, and getsockname then tells which. If any step fails,
// `fd_` stays at -1 and no thread starts.
LocalTimeServer::LocalTimeServer(long long startSeconds, int port)
    : start_(startSeconds), began_(std::chrono::steady_clock::now()) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  int yes = 1;
  ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t len = sizeof addr;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

// The order matters: the thread uses the socket until it sees the stop flag, so it is joined
// before the socket is closed.
LocalTimeServer::~LocalTimeServer() {
  Stop();
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) ::close(fd_);
}

void LocalTimeServer::Stop() { stop_ = true; }

void LocalTimeServer::Jump(long long seconds) { offset_ += seconds; }

// Counts on the steady clock, so a change to the machine's clock does not show. Started at 1000,
// after 5 seconds and a jump of 60, it gives 1065.
long long LocalTimeServer::Now() const {
  auto run = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began_).count();
  return start_ + run + offset_.load();
}

void LocalTimeServer::Serve() {
  while (!stop_) {
    pollfd p{fd_, POLLIN, 0};
    // Wakes every 50 ms even without a client, so that a stop is noticed.
    if (::poll(&p, 1, 50) <= 0) continue;
    int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Answer(client);
    ::close(client);
  }
}

void LocalTimeServer::Answer(int client) {
  // The request line is enough: GET <path> HTTP/1.1.
  std::string request;
  char buf[1024];
  // Reads up to the blank line that ends the headers. A client that stays silent for a second or
  // closes early gets no answer and is not counted.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 8192) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) return;
    ssize_t n = ::recv(client, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, size_t(n));
  }
  ++requests_;
  size_t jump = request.find("GET /jump?s=");
  // Only a request that begins with the jump path counts; 12 is the length of that prefix, so "GET
  // /jump?s=90 HTTP/1.1" jumps by 90. It happens before the body is built, so the reply already
  // shows the new time.
  if (jump == 0) Jump(std::atoll(request.c_str() + 12));

  Mode mode = mode_;
  // Holds the only serving thread, so other clients wait too until the mode changes or the server
  // stops.
  if (mode == Mode::Hang) {
    // Accepts and never answers, until the server goes.
    while (!stop_ && mode_ == Mode::Hang) ::usleep(20000);
    return;
  }
  std::string status = "200 OK";
  std::string body;
  switch (mode) {
    case Mode::Good: body = FormatTimeReply(Now()); break;
    case Mode::ServerError: status = "500 Internal Server Error"; body = FormatTimeReply(Now()); break;
    case Mode::Garbage: body = "<html>the time is now</html>"; break;
    case Mode::OutOfRange: body = "2026-13-40/25:61:61"; break;
    case Mode::Empty: break;
    // A valid time padded with 20000 spaces, well past the 8192 bytes the HTTP client accepts.
    case Mode::Oversized: body = FormatTimeReply(Now()) + std::string(20000, ' '); break;
    case Mode::Hang: break;
  }
  std::string reply = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  size_t sent = 0;
  while (sent < reply.size()) {
    // May take only part of the reply, hence the loop. The flag makes a closed connection an error
    // here instead of a signal that ends the process.
    ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += size_t(n);
  }
}

// Leaves `seconds` untouched when the text does not parse.
bool ParseMoment(const std::string& text, long long& seconds) {
  std::string date, time;
  if (!ParseTimeReply(text, date, time)) return false;
  std::tm tm{};
  // The tm structure counts years from 1900 and months from 0, so 2026 becomes 126 and March
  // becomes 2.
  tm.tm_year = std::atoi(date.substr(0, 4).c_str()) - 1900;
  tm.tm_mon = std::atoi(date.substr(5, 2).c_str()) - 1;
  tm.tm_mday = std::atoi(date.substr(8, 2).c_str());
  TimeOfDay tod;
  ParseTimeOfDay(time, tod);
  tm.tm_hour = tod.hours;
  tm.tm_min = tod.minutes;
  tm.tm_sec = tod.seconds;
  // Reads the fields as UTC; mktime would shift them by the machine's time zone.
  seconds = static_cast<long long>(timegm(&tm));
  return true;
}

}  // namespace eng
