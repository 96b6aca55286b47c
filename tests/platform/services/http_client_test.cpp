/*
 * Runs the curl client against a time server in the same process, and checks the parser of its
 * replies separately on fixed texts. A request is started with Get and finishes through later Poll
 * calls, which Fetch repeats until the callback fires. The server keeps its mode and its clock
 * between requests, so a test sets them first and then fetches.
 */
#include "platform/services/curl_http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/services/local_time_server.h"
#include "platform/services/time_reply.h"

namespace {

using Mode = eng::LocalTimeServer::Mode;
constexpr long long kChristmasTen = 1798192800;  // 2026-12-25 10:00:00 UTC

// Polls as the frame loop would until the request ends; the reply, and how many
// polls it took (no poll ever blocks for long).
eng::HttpReply Fetch(eng::HttpClient& http, const std::string& url, int* polls = nullptr) {
  eng::HttpReply out;
  bool done = false;
  http.Get(url, [&](const eng::HttpReply& r) {
    out = r;
    done = true;
  });
  int n = 0;
  // Ends the loop even if the callback never comes; a steady clock keeps changes of the system
  // time out of the limit.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < give_up) {
    http.Poll();
    ++n;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (polls) *polls = n;
  return out;
}

TEST(HttpClient, TimeServiceRepliesAndFailures) {
  eng::LocalTimeServer server(kChristmasTen);
  ASSERT_TRUE(server.ok());
  eng::CurlHttpClient http(400);
  struct Case {
    Mode mode;
    // The two flags differ where the transfer succeeds but the text is no valid time: Garbage is
    // ok yet not readable.
    bool ok;  // the client's view
    bool readable;  // a reply the time service accepts
  } cases[] = {
      {Mode::Good, true, true},         {Mode::ServerError, false, false}, {Mode::Garbage, true, false},
      {Mode::OutOfRange, true, false},  {Mode::Empty, true, false},        {Mode::Oversized, false, false},
      {Mode::Hang, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    server.SetMode(c.mode);
    int polls = 0;
    eng::HttpReply r = Fetch(http, server.url(), &polls);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    // A callback run inside Get would leave the count at 0, and one run in the first poll at 1.
    EXPECT_GT(polls, 1);  // answered in a later poll, never inside Get
    std::string date, time;
    // The body is parsed only after a successful request, so a failed one counts as not readable
    // whatever it holds.
    EXPECT_EQ(r.ok && eng::ParseTimeReply(r.body, date, time), c.readable) << r.body;
    if (c.readable) {
      EXPECT_EQ(date, "2026-12-25");
    }
    if (c.mode == Mode::Hang) server.SetMode(Mode::Good);
  }
}

TEST(HttpClient, ClosedPortAndBadAddressesFailWithoutBlocking) {
  int port = 0;
  {
    // Only the port number outlives this block, so the first address below points at a server that
    // has been destroyed.
    eng::LocalTimeServer gone(kChristmasTen);
    port = gone.port();
  }
  eng::CurlHttpClient http(400);
  for (std::string url : {"http://127.0.0.1:" + std::to_string(port) + "/", std::string("file:///etc/passwd"),
                          std::string("ftp://127.0.0.1/"), std::string("")}) {
    eng::HttpReply r = Fetch(http, url);
    EXPECT_FALSE(r.ok) << url;
  }
  // Failed and refused requests must leave the pending count too, not just report an error.
  EXPECT_EQ(http.pending(), 0u);
}

TEST(HttpClient, ServerClockJumps) {
  eng::LocalTimeServer server(kChristmasTen);
  eng::CurlHttpClient http;
  // 86400 seconds are one day: the next reply moves from 2026-12-25 to 2026-12-26.
  Fetch(http, server.url() + "jump?s=86400");
  eng::HttpReply r = Fetch(http, server.url());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.body.substr(0, 10), "2026-12-26");
}

TEST(TimeReply, OnlyFullyValidRepliesAreRead) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"2026-12-25/10:00:00", true},  {"2026-12-25/23:59:59\n", true}, {"2026-12-25/10:00:00/extra", true},
      {"2026-12-25 10:00:00", false}, {"2026-13-25/10:00:00", false},  {"2026-02-30/10:00:00", false},
      {"2026-12-25/24:00:00", false}, {"2026-12-25/10:60:00", false},  {"26-12-25/10:00:00", false},
      {"2026-1-25/10:00:00", false},  {"2026-12-25/10:00", false},     {"2026-12-+5/10:00:00", false},
      {"/", false},                   {"", false},
      // February 29 only in a leap year.
      {"2031-02-29/10:00:00", false}, {"2032-02-29/10:00:00", true},  {"2100-02-29/10:00:00", false},
      {"2000-02-29/10:00:00", true},  {"2031-04-31/10:00:00", false}, {"2031-02-28/10:00:00", true},
  };
  for (const Case& c : cases) {
    // Preset text shows that a refused reply leaves the caller's date untouched.
    std::string date = "kept", time = "kept";
    EXPECT_EQ(eng::ParseTimeReply(c.text, date, time), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(date, "kept") << c.text;
    }
  }
  int day = 0;
  EXPECT_TRUE(eng::ParseDayNumber("2026-12-25", day));
  // The number is year * 10000 + month * 100 + day, so later dates give larger numbers.
  EXPECT_EQ(day, 20261225);
}

}  // namespace
