#include "app/context_document.h"
#include "app/json_syntax_error.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <sys/stat.h>
#include <unistd.h>

#include "device/cp437.h"
#include "platform/atomic_file.h"

namespace addrlist {
namespace {

using Json = nlohmann::ordered_json;

// A number field of the context and how it is read from its JSON number.
// A whole number that the field can hold is taken as it is; any other
// number as what it means to the run (see each reader). A change is judged
// by the value as taken, so such a number is handed back as it came unless
// the run gives the field another value.
template <class T>
struct NumberField {
  const char* name;
  T MenuContext::*member;
  T (*read)(const Json& number);
};

// contextPresent: any value but 0 says that the menu program handed over.
bool presentOf(const Json& number) { return number.get<double>() != 0; }
// fileMissing: only 1 says that a file is missing, as only 1 is written.
bool missingOf(const Json& number) { return number.get<double>() == 1; }
Option optionOf(const Json& number) { return number.get<double>() == 11 ? Option::masterListing : Option::indexListing; }

LineWidth lineWidthOf(const Json& number) {
  const double value = number.get<double>();
  if (value == 0) return LineWidth::screen;
  if (value == 80) return LineWidth::columns80;
  if (value == 132) return LineWidth::columns132;
  return LineWidth::other;
}

// A count or an entry number: an integer exactly (also past the 2^53 up to
// which a double holds every integer), a fraction dropped toward 0, and a
// number beyond the range of 64 bits as the nearest end of it.
std::int64_t countOf(const Json& number) {
  constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
  if (number.is_number_unsigned()) {
    return static_cast<std::int64_t>(std::min<std::uint64_t>(number.get<std::uint64_t>(), kLargest));
  }
  if (number.is_number_integer()) return number.get<std::int64_t>();
  const double value = number.get<double>();
  constexpr double kEnd = 9223372036854775808.0;  // 2^63
  if (value >= kEnd) return kLargest;
  if (value <= -kEnd) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// A field number of suppressedFields: a number that is no whole number of
// a field's size names no field, as 0 does.
int fieldNumberOf(const Json& number) {
  const double value = number.get<double>();
  if (std::trunc(value) != value || std::fabs(value) > 1e9) return 0;
  return static_cast<int>(value);
}

// In the order in which the file gets the keys that it did not have.
const auto kNumberFields = std::make_tuple(
    NumberField<std::int64_t>{"indexKeyLength", &MenuContext::indexKeyLength, countOf},
    NumberField<bool>{"contextPresent", &MenuContext::contextPresent, presentOf},
    NumberField<std::int64_t>{"entryCount", &MenuContext::entryCount, countOf},
    NumberField<std::int64_t>{"suppressCount", &MenuContext::suppressCount, countOf},
    NumberField<std::int64_t>{"masterEntryCount", &MenuContext::masterEntryCount, countOf},
    NumberField<Option>{"optionNumber", &MenuContext::optionNumber, optionOf},
    NumberField<std::int64_t>{"startEntry", &MenuContext::startEntry, countOf},
    NumberField<bool>{"fileMissing", &MenuContext::fileMissing, missingOf},
    NumberField<LineWidth>{"lineWidth", &MenuContext::lineWidth, lineWidthOf});

template <class Visit>
void forEachNumberField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, kNumberFields);
}

struct TextField {
  const char* name;
  std::string MenuContext::*member;
};

constexpr TextField kTextFields[] = {
    {"answerKey", &MenuContext::answerKey},
    {"headingText", &MenuContext::headingText},
    {"indexHeaderFileName", &MenuContext::indexHeaderFileName},
    {"indexFileName", &MenuContext::indexFileName},
    {"labelFileName", &MenuContext::labelFileName},
    {"masterFileName", &MenuContext::masterFileName},
};

constexpr const char* kSuppressedFields = "suppressedFields";

// What is wrong with a value where a number belongs: it is no number, or
// lies beyond the single-precision numbers that the menu program holds.
std::optional<std::string> numberProblem(const Json& value, const std::string& name) {
  if (!value.is_number()) return name + " must be a number";
  const double d = value.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return name + " is out of range";
  return std::nullopt;
}

// Numbers for the file, in the form the menu program reads: whole numbers
// as JSON integers, flags as 1 and 0, line widths as their columns.
Json jsonOf(std::int64_t value) { return Json(value); }
Json jsonOf(bool value) { return Json(value ? 1 : 0); }
Json jsonOf(Option value) { return Json(static_cast<int>(value)); }
Json jsonOf(LineWidth value) { return Json(static_cast<int>(value)); }

// Whether the run has given the field a value to write: a line width that
// is other stands for the value handed over, which the file keeps.
template <class T>
bool changed(const T& now, const T& asRead) {
  if constexpr (std::is_same_v<T, LineWidth>) {
    if (now == LineWidth::other) return false;
  }
  return now != asRead;
}

// A text for the file: each byte as its code page 437 glyph, byte 0 as
// U+0000, so that the menu program reads back the same bytes.
Json jsonOf(const std::string& text) {
  std::string utf8;
  std::string_view rest = text;
  for (std::size_t zero = rest.find('\0'); zero != std::string_view::npos; zero = rest.find('\0')) {
    cp437::appendGlyphs(utf8, rest.substr(0, zero));
    utf8.push_back('\0');
    rest.remove_prefix(zero + 1);
  }
  cp437::appendGlyphs(utf8, rest);
  return Json(utf8);
}

// The whole of fd, up to limit bytes.
std::string readAtMost(int fd, std::size_t limit, std::string& error) {
  std::string content;
  char chunk[64 * 1024];
  while (content.size() < limit) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - content.size()));
    if (n > 0) {
      content.append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = std::string("read error: ") + std::strerror(errno);
      break;
    }
  }
  return content;
}

// Reads the context file, which must be a regular file of at most
// kLongestContext bytes: a device such as /dev/zero, or a named pipe, could
// give bytes without end or none at all. O_NONBLOCK: a named pipe with no
// writer must not block the open either.
std::string readWholeFile(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = std::strerror(errno);
    return {};
  }
  std::string content;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    error = "is a folder, not a file";
  } else if (!S_ISREG(info.st_mode)) {
    error = "is not a regular file";
  } else if (info.st_size > static_cast<off_t>(kLongestContext)) {
    error = "is larger than " + std::to_string(kLongestContext >> 20) + " MB";
  } else {
    content = readAtMost(fd, kLongestContext + 1, error);
    // A file that grew past the limit while it was read.
    if (error.empty() && content.size() > kLongestContext) error = "is larger than " + std::to_string(kLongestContext >> 20) + " MB";
  }
  ::close(fd);
  return content;
}

// A file name goes to the system as a C string, which ends at the first
// NUL: a name holding one would stand for a file other than the one it
// names.
std::optional<std::string> nulInFileName(const MenuContext& context) {
  const std::pair<const char*, const std::string*> names[] = {
      {"indexHeaderFileName", &context.indexHeaderFileName},
      {"indexFileName", &context.indexFileName},
      {"labelFileName", &context.labelFileName},
      {"masterFileName", &context.masterFileName},
  };
  for (const auto& [key, name] : names) {
    if (name->find('\0') != std::string::npos) {
      return std::string(key) + " holds a NUL character (\\u0000), which no file name can hold";
    }
  }
  return std::nullopt;
}

struct TooDeep {};

// The text as JSON, refusing arrays and objects nested deeper than
// kDeepestNesting: a deeper value would cost stack without bound when it is
// written back.
Json parseBounded(std::string_view text) {
  // depth counts the arrays and objects around the value: the top object
  // is at depth 0, on nesting level 1.
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth >= kDeepestNesting) throw TooDeep{};
    return true;
  });
}

// The file's text: one key a line, each value in its compact form. The
// file is never many times larger than it came, however its values nest.
std::string layoutOf(const Json& object) {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : object.items()) {
    text += first ? "\n  " : ",\n  ";
    first = false;
    text += Json(key).dump();
    text += ": ";
    text += value.dump();
  }
  text += first ? "}\n" : "\n}\n";
  return text;
}

}  // namespace

std::variant<ContextDocument, std::string> ContextDocument::parse(std::string_view text) {
  ContextDocument document;
  try {
    document.original_ = parseBounded(text);
  } catch (const TooDeep&) {
    return "nested deeper than " + std::to_string(kDeepestNesting) + " levels";
  } catch (const Json::parse_error& e) {
    return "not valid JSON: " + jsonSyntaxError(text, e.byte, e.what());
  } catch (const Json::exception&) {
    // A number too large for any number type.
    return std::string("not valid JSON: a number is out of range");
  }
  if (!document.original_.is_object()) return std::string("not a JSON object");
  MenuContext& context = document.asRead_;
  std::optional<std::string> refused;
  forEachNumberField([&](const auto& field) {
    const auto it = document.original_.find(field.name);
    if (refused || it == document.original_.end()) return;
    refused = numberProblem(*it, field.name);
    if (!refused) context.*field.member = field.read(*it);
  });
  if (refused) return *refused;
  for (const auto& field : kTextFields) {
    const auto it = document.original_.find(field.name);
    if (it == document.original_.end()) continue;
    if (!it->is_string()) return std::string(field.name) + " must be a string";
    auto bytes = cp437::fromUtf8(it->get_ref<const std::string&>());
    if (!bytes) return std::string(field.name) + " holds a character outside code page 437";
    context.*field.member = std::move(*bytes);
  }
  if (auto message = nulInFileName(context)) return *message;
  if (const auto it = document.original_.find(kSuppressedFields); it != document.original_.end()) {
    if (!it->is_array()) return std::string(kSuppressedFields) + " must be an array of numbers";
    std::size_t position = 0;
    for (const Json& element : *it) {
      ++position;
      if (auto problem = numberProblem(element, std::string(kSuppressedFields) + "[" + std::to_string(position - 1) + "]")) {
        return *problem;
      }
      context.setSuppressedField(position, fieldNumberOf(element));
    }
  }
  return document;
}

std::variant<ContextDocument, std::string> ContextDocument::load(const std::string& path) {
  std::string error;
  const std::string text = readWholeFile(path, error);
  if (!error.empty()) return error;
  return parse(text);
}

std::string ContextDocument::render(const MenuContext& now) const {
  Json out = original_;
  forEachNumberField([&](const auto& field) {
    if (changed(now.*field.member, asRead_.*field.member)) out[field.name] = jsonOf(now.*field.member);
  });
  for (const auto& field : kTextFields) {
    if (now.*field.member != asRead_.*field.member) out[field.name] = jsonOf(now.*field.member);
  }
  if (now.suppressedFields != asRead_.suppressedFields) {
    const auto it = original_.find(kSuppressedFields);
    const std::size_t originalLength = it != original_.end() ? it->size() : 0;
    // Positions past the list as it came are written only when they were.
    std::size_t length = originalLength;
    for (std::size_t i = originalLength; i < now.suppressedFields.size(); ++i) {
      if (now.suppressedFields[i] != asRead_.suppressedField(i + 1)) length = i + 1;
    }
    Json list = Json::array();
    for (std::size_t i = 0; i < length; ++i) {
      const int value = now.suppressedField(i + 1);
      if (i < originalLength && value == asRead_.suppressedField(i + 1)) {
        list.push_back((*it)[i]);
      } else {
        list.push_back(Json(value));
      }
    }
    out[kSuppressedFields] = std::move(list);
  }
  return layoutOf(out);
}

void ContextDocument::save(const std::string& path, const MenuContext& now) const {
  replaceFileAtomically(path, render(now));
}

}  // namespace addrlist
