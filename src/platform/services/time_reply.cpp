/*
 * Reads a time reply into its date and time strings, and writes such a reply in UTC from seconds
 * since the epoch. ParseTimeReply trims the text, cuts it at the slashes and hands the halves to
 * ParseDayNumber and ParseTimeOfDay, which both split with Numbers before checking ranges. The
 * strings it returns are the reply's own text, copied only after both halves pass.
 */
#include "platform/services/time_reply.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <vector>

namespace eng {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Exactly `count` pieces of digits only, each of the given width (0: 1 to 4 digits).
bool Numbers(std::string_view s, char sep, const std::vector<size_t>& widths, std::vector<int>& out) {
  out.clear();
  for (size_t i = 0; i < widths.size(); ++i) {
    // The last piece takes all that is left, so a surplus separator lands inside it and fails:
    // "12:34:56:7" leaves "56:7", four characters where two are asked for.
    size_t end = i + 1 < widths.size() ? s.find(sep) : s.size();
    if (end == std::string_view::npos) return false;
    std::string_view piece = s.substr(0, end);
    if (piece.empty() || (widths[i] && piece.size() != widths[i]) || piece.size() > 4) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    if (ec != std::errc() || p != piece.data() + piece.size()) return false;
    out.push_back(v);
    s.remove_prefix(end == s.size() ? end : end + 1);
  }
  return true;
}

}  // namespace

bool ParseDayNumber(std::string_view date, int& day) {
  std::vector<int> n;
  if (!Numbers(date, '-', {4, 2, 2}, n)) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (n[0] < 1 || n[1] < 1 || n[1] > 12 || n[2] < 1) return false;
  // So 29 February passes in 2024 and 2000 but not in 1900.
  const bool leap = (n[0] % 4 == 0 && n[0] % 100 != 0) || n[0] % 400 == 0;
  if (n[2] > kDays[n[1] - 1] + (n[1] == 2 && leap ? 1 : 0)) return false;
  // Packed decimal fields: day numbers compare in calendar order, but their difference is no count
  // of days (20240301 - 20240229 is 72).
  day = n[0] * 10000 + n[1] * 100 + n[2];
  return true;
}

bool ParseTimeOfDay(std::string_view time, TimeOfDay& out) {
  std::vector<int> n;
  if (!Numbers(time, ':', {2, 2, 2}, n)) return false;
  if (n[0] > 23 || n[1] > 59 || n[2] > 59) return false;
  out = {n[0], n[1], n[2]};
  return true;
}

bool ParseTimeReply(std::string_view reply, std::string& date, std::string& time) {
  reply = Trim(reply);
  size_t slash = reply.find('/');
  if (slash == std::string_view::npos) return false;
  std::string_view d = reply.substr(0, slash);
  std::string_view t = reply.substr(slash + 1);
  // Drops a second slash and what follows; without one, find gives npos and substr keeps the
  // whole.
  t = t.substr(0, t.find('/'));
  int day = 0;
  TimeOfDay tod;
  if (!ParseDayNumber(d, day) || !ParseTimeOfDay(t, tod)) return false;
  date = std::string(d);
  time = std::string(t);
  return true;
}

std::string FormatTimeReply(long long secondsSinceEpoch) {
  std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d/%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                tm.tm_min, tm.tm_sec);
  return buf;
}

}  // namespace eng
