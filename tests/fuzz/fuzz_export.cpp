// The export: any bytes, split into a label file and a master file, are
// exported as CSV and as vCard. Each output must be valid UTF-8 without a
// control character but its line ends (CR LF); every CSV row must have the
// header's number of fields, and every line of the vCard file must be at
// most 75 octets and whole characters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

#include "export/master_export.h"
#include "platform/file_store.h"

namespace {

const std::string& folder() {
  static const std::string path = [] {
    std::string name = "/tmp/addrlist-fuzz-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    return name;
  }();
  return path;
}

void write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The length of the UTF-8 character at the start of text that is neither
// a control character (C0, DEL, C1) nor malformed; 0 otherwise. CR and LF
// pass: where they may stand is the callers' test.
std::size_t printableCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return (lead >= 0x20 && lead != 0x7F) || lead == '\r' || lead == '\n' ? 1 : 0;
  std::size_t length = 0;
  char32_t c = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3Fu);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || (c >= 0x80 && c <= 0x9F)) return 0;
  return length;
}

// Valid UTF-8 of printable characters, each CR followed by LF and each LF
// preceded by CR.
void checkText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = printableCharacter(text.substr(at));
    if (length == 0) std::abort();
    if (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')) std::abort();
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) std::abort();
    at += length;
  }
}

// The number of fields of the RFC 4180 row that begins at at, which is
// moved past its CR LF; aborts on a row that is not well formed.
std::size_t csvFields(std::string_view csv, std::size_t& at) {
  std::size_t fields = 1;
  for (;;) {
    if (at < csv.size() && csv[at] == '"') {
      for (++at;; ++at) {
        if (at >= csv.size()) std::abort();
        if (csv[at] != '"') continue;
        if (at + 1 < csv.size() && csv[at + 1] == '"') {
          ++at;
          continue;
        }
        ++at;
        break;
      }
    } else {
      while (at < csv.size() && csv[at] != ',' && csv[at] != '\r') {
        if (csv[at] == '"' || csv[at] == '\n') std::abort();
        ++at;
      }
    }
    if (at >= csv.size()) std::abort();
    if (csv[at] == ',') {
      ++at;
      ++fields;
      continue;
    }
    if (csv.substr(at, 2) != "\r\n") std::abort();
    at += 2;
    return fields;
  }
}

void checkCsv(std::string_view csv) {
  checkText(csv);
  std::size_t at = 0;
  const std::size_t columns = csvFields(csv, at);
  while (at < csv.size()) {
    if (csvFields(csv, at) != columns) std::abort();
  }
}

void checkVcard(std::string_view vcard) {
  checkText(vcard);
  if (!vcard.empty() && !vcard.ends_with("\r\n")) std::abort();
  for (std::size_t at = 0; at < vcard.size();) {
    const std::size_t end = vcard.find("\r\n", at);
    const std::string_view line = vcard.substr(at, end - at);
    if (line.size() > 75) std::abort();
    // A fold never cuts a character: each line is whole UTF-8 by itself.
    checkText(line);
    at = end + 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 255 * 40) return 0;
  // The first two bytes give the label file's length (up to 511); the
  // master file is the rest.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t labelLength = std::min<std::size_t>((std::size_t{data[0]} | std::size_t{data[1]} << 8) % 512, bytes.size());
  const std::string labels = folder() + "/labels.dat";
  const std::string master = folder() + "/master.dat";
  write(labels, bytes.substr(0, labelLength));
  write(master, bytes.substr(labelLength));
  addrlist::PosixFileStore store;
  for (const addrlist::ExportFormat format : {addrlist::ExportFormat::csv, addrlist::ExportFormat::vcard}) {
    const std::string output = folder() + "/out";
    const addrlist::ExportOutcome outcome = addrlist::exportMasterFile({format, master, labels, output}, store);
    if (outcome.status != 0) std::abort();
    const std::string written = read(output);
    if (format == addrlist::ExportFormat::csv) {
      checkCsv(written);
    } else {
      checkVcard(written);
    }
  }
  return 0;
}
