#pragma once
#include <string>
#include <string_view>

namespace eng {

// The time service's reply: "YYYY-MM-DD/HH:MM:SS" (24-hour, month and day of two
// digits). Only a reply whose every field is in range is read; on false the
// outputs are untouched.
struct TimeOfDay {
  int hours = 0, minutes = 0, seconds = 0;
  int total() const { return hours * 3600 + minutes * 60 + seconds; }
};
bool ParseTimeReply(std::string_view reply, std::string& date, std::string& time);
// "YYYY-MM-DD" to its day number YYYYMMDD; false when it is not such a date.
bool ParseDayNumber(std::string_view date, int& day);
// "HH:MM:SS" within a clock's range.
bool ParseTimeOfDay(std::string_view time, TimeOfDay& out);
std::string FormatTimeReply(long long secondsSinceEpoch);

}  // namespace eng
