/*
 * Lists, reads and writes the saved game's keys from the command line and returns the exit code.
 * CheckArgs judges the words first; then the store is opened, with the Read purpose unless the
 * command is set, and results go to out while messages go to err. Set relies on CheckArgs having
 * passed the same words, since it parses the value again and dereferences the result unchecked. A
 * set counts as done only when the commit succeeds.
 */
#include "app/prefs_command.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/float_text.h"
#include "base/known_key_kinds.h"
#include "platform/persistence/kv_store.h"

namespace sl {

namespace {

// kUsage means the words were refused before the store was opened, kLocked that opening it met a
// lock; a missing key or a failed write gives kFailed. main returns the same 3 when the session is
// locked out.
constexpr int kOk = 0, kFailed = 1, kUsage = 2, kLocked = 3;
constexpr std::string_view kForce = "--force";
constexpr std::string_view kUsageLine =
    "usage: siegeline prefs list | get KEY | set [--force] KEY int|float|string VALUE";

// from_chars takes no sign '+', no spaces and no hex prefix; the whole text must parse.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so comparing ptr with end is what
  // refuses "12abc". A number too large for T shows in ec: 2147483648 fails as an int32.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Keeps one key to a line whatever its text holds.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      // The backslash is doubled too, so a real tab and a backslash followed by a 't' stay
      // distinct in the output.
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

// The escape flag affects strings only: list sets it, while get prints the string as it is, line
// breaks included.
std::string Format(const eng::Value& value, bool escape) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return FloatText(*f);
  const auto& s = std::get<std::string>(value);
  return escape ? Escaped(s) : s;
}

// Hands back the exit code so that a check can report and return in one statement.
int Usage(std::ostream& err, std::string_view problem) {
  err << "siegeline prefs: " << problem << " (" << kUsageLine << ")\n";
  return kUsage;
}

// Checks the words before any file is touched, so bad input never takes the lock.
int CheckArgs(const std::vector<std::string>& args, std::ostream& err) {
  if (args.empty()) return Usage(err, "no command given");
  const std::string& cmd = args[0];
  if (cmd == "list") return args.size() == 1 ? kOk : Usage(err, "list takes no arguments");
  if (cmd == "get") return args.size() == 2 ? kOk : Usage(err, "get takes one KEY");
  if (cmd != "set") return Usage(err, "unknown command \"" + cmd + "\"");
  // --force counts only directly after set, and as 1 it shifts the other indexes: "set --force k
  // int 5" must have five words with the key at 2, "set k int 5" four with the key at 1.
  const bool force = args.size() > 1 && args[1] == kForce;
  if (args.size() != 4 + size_t(force)) return Usage(err, "set takes KEY, a kind and VALUE");
  const std::string& key = args[1 + force];
  const std::string& kind = args[2 + force];
  const std::string& text = args[3 + force];
  if (key.empty()) return Usage(err, "the KEY is empty");
  if (text.size() > eng::KvStore::kMaxValueBytes)
    return Usage(err, "the value is " + std::to_string(text.size()) + " bytes, over the limit of " +
                          std::to_string(eng::KvStore::kMaxValueBytes));
  if (kind == "int") {
    if (!ParseWhole<std::int32_t>(text)) return Usage(err, "\"" + text + "\" is not a 32-bit integer");
  } else if (kind == "float") {
    const auto f = ParseFloat(text);
    if (!f || !std::isfinite(*f)) return Usage(err, "\"" + text + "\" is not a finite number");
  } else if (kind != "string") {
    return Usage(err, "unknown kind \"" + kind + "\"");
  }
  // The game reads its own keys with one kind only: another would read as missing.
  if (const auto known = KnownKeyKind(key); known && eng::kind_name(*known) != kind && !force) {
    // Only a key with a known kind can land here; for others KnownKeyKind gives nothing and each
    // of the three kinds is accepted.
    err << "siegeline prefs: \"" << key << "\" holds " << (*known == eng::ValueKind::Int ? "an " : "a ")
        << eng::kind_name(*known) << ": the game reads it as " << eng::kind_name(*known) << " only (" << kForce
        << " writes a " << kind << " anyway)\n";
    return kUsage;
  }
  return kOk;
}

void Set(eng::KvStore& store, const std::vector<std::string>& args) {
  // Has to find the key where CheckArgs did: at 2 after --force, otherwise at 1.
  const size_t at = args[1] == kForce ? 2 : 1;
  const std::string& key = args[at];
  const std::string& kind = args[at + 1];
  const std::string& text = args[at + 2];
  // The last branch can assume a string, because CheckArgs has refused kinds other than these
  // three.
  if (kind == "int")
    store.set_int(key, *ParseWhole<std::int32_t>(text));
  else if (kind == "float")
    store.set_float(key, *ParseFloat(text));
  else
    store.set_string(key, text);
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& data_dir, std::ostream& out,
                    std::ostream& err, const eng::OpenOptions& store_options) {
  if (int rc = CheckArgs(args, err); rc != kOk) return rc;

  const std::string& cmd = args[0];
  // Looking never changes anything: a damaged file is reported, not moved.
  eng::OpenOptions options = store_options;
  if (cmd != "set") options.purpose = eng::OpenOptions::Purpose::Read;
  eng::OpenResult opened = eng::KvStore::open(data_dir, options);
  if (!opened.ok()) {
    err << "siegeline prefs: " << opened.message << "\n";
    return opened.error == eng::OpenResult::Error::Locked ? kLocked : kFailed;
  }
  for (const std::string& line : opened.warnings) err << "siegeline prefs: warning: " << line << "\n";
  eng::KvStore& store = *opened.store;
  // Opening can succeed with a store that cannot be written, so a set stops here before changing
  // anything. list and get carry on, since they only read.
  if (cmd == "set" && !store.writable()) {
    err << "siegeline prefs: nothing was written: " << store.last_error() << "\n";
    return kFailed;
  }
  // Sent to err so that out holds nothing but the listing or the value.
  if (!opened.notice.empty()) err << opened.notice << "\n";

  if (cmd == "list") {
    // Keys and string values are both escaped, so a tab inside either cannot pass for the tab
    // between columns.
    for (const eng::KvEntry& e : store.list())
      out << Escaped(e.key) << '\t' << eng::kind_name(eng::kind_of(e.value)) << '\t' << Format(e.value, true) << '\n';
    return kOk;
  }
  if (cmd == "get") {
    const eng::Value* value = store.find(args[1]);
    if (!value) {
      err << "siegeline prefs: no such key \"" << args[1] << "\"\n";
      return kFailed;
    }
    out << Format(*value, false) << '\n';
    return kOk;
  }
  // CheckArgs lets only list, get and set through, and the first two have returned, so this must
  // be a set.
  Set(store, args);
  if (!store.commit()) {
    err << "siegeline prefs: cannot write: " << store.last_error() << "\n";
    return kFailed;
  }
  return kOk;
}

}  // namespace sl
