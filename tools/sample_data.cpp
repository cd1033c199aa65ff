/*
 * Builds a complete sample set in memory from one seeded random source and then writes it out as
 * five files. Each master record is put together by a RecordBuilder, with fields drawn from the
 * fixed tables through a shared Dice, so the order of the draws is part of the result. The index
 * is derived from the finished master records, not from the tables, which keeps its keys and
 * record numbers in step with the data. codedNameKey gives person entries their stored key, and
 * writeSampleData runs the whole sequence.
 */
#include "tools/sample_data.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <vector>

#include "data/display_record.h"
#include "data/field_labels.h"
#include "data/master_file.h"
#include "tools/record_builder.h"

namespace sample_data {
namespace {

using addrlist::FiveLineView;
using addrlist::RecordBuilder;
using addrlist::RecordField;
using addrlist::StandardView;

// Must stay at 270 or more for all the unusual names to appear, and below 10000 because the index
// gives a record number four digits.
constexpr std::size_t kRecordCount = 300;
// Changing this value changes nearly every record. So does adding, removing or resizing a draw,
// since all the records share one engine.
constexpr std::uint32_t kSeed = 19850611;

// ---------------------------------------------------------------- tables

struct PersonName {
  std::string_view surname;
  std::string_view firstName;
  char middleInitial;  // ' ' for none
};

// Each name must end in a capital A to Z, because nameMarkFor throws for a final lower-case
// letter, digit or full stop. The last row reaches the ends of the mark ranges: BAKA ends in A,
// KOZAK in K and PAZ in Z.
constexpr std::string_view kSurnames[] = {
    "SMITH",    "JOHNSON",  "WILLIAMS", "BROWN",     "JONES",    "MILLER",  "DAVIS",   "GARCIA",
    "WILSON",   "ANDERSON", "TAYLOR",   "THOMAS",    "MOORE",    "MARTIN",  "JACKSON", "THOMPSON",
    "WHITE",    "HARRIS",   "CLARK",    "LEWIS",     "ROBINSON", "WALKER",  "YOUNG",   "ALLEN",
    "KING",     "WRIGHT",   "HILL",     "SCOTT",     "GREEN",    "ADAMS",   "BAKER",   "NELSON",
    "CARTER",   "MITCHELL", "ROBERTS",  "TURNER",    "PHILLIPS", "CAMPBELL", "PARKER", "EVANS",
    "EDWARDS",  "COLLINS",  "STEWART",  "MORRIS",    "MURPHY",   "COOK",    "ROGERS",  "REED",
    "BAILEY",   "BELL",     "KELLY",    "HOWARD",    "WARD",     "COX",     "RICHARDSON", "WOOD",
    "BROOKS",   "BENNETT",  "GRAY",     "HUGHES",    "PRICE",    "SANDERS", "MYERS",   "LONG",
    "FOSTER",   "POWELL",   "JENKINS",  "PERRY",     "RUSSELL",  "SULLIVAN", "FISHER", "HAYES",
    "O'BRIEN",  "MCCARTHY", "VAN DYKE", "ST. CLAIR", "NOVAK",    "KOWALSKI", "OKAFOR", "NGUYEN",
    "HANSEN",   "LARSON",   "PAZ",      "ZAJAC",     "LUTZ",     "FRITZ",   "BAKA",    "KOZAK",
};

// The same rule on the last letter holds here. A surname and a first name may have at most 24
// letters together, which leaves one byte of the key for the initial.
constexpr std::string_view kFirstNames[] = {
    "JAMES",   "MARY",    "ROBERT",  "PATRICIA", "JOHN",    "JENNIFER", "MICHAEL", "LINDA",
    "DAVID",   "ELIZABETH", "WILLIAM", "BARBARA", "RICHARD", "SUSAN",   "JOSEPH",  "JESSICA",
    "THOMAS",  "SARAH",   "CHARLES", "KAREN",    "DANIEL",  "NANCY",    "MATTHEW", "LISA",
    "ANTHONY", "BETTY",   "MARK",    "MARGARET", "DONALD",  "SANDRA",   "STEVEN",  "ASHLEY",
    "PAUL",    "DOROTHY", "ANDREW",  "KIMBERLY", "JOSHUA",  "EMILY",    "KENNETH", "DONNA",
    "KEVIN",   "MICHELLE", "BRIAN",  "CAROL",    "GEORGE",  "AMANDA",   "EDWARD",  "MELISSA",
    "RONALD",  "DEBORAH", "TIMOTHY", "STEPHANIE", "JASON",  "REBECCA",  "JEFFREY", "LAURA",
    "GARY",    "HELEN",   "ERIC",    "ANNA",     "FRANK",   "RUTH",     "SCOTT",   "JEAN",
    "CARL",    "ALICE",   "WALTER",  "JOYCE",    "HAROLD",  "GLORIA",   "ROY",     "LIZ",
};

// Names with the letters beyond A to Z that the name marks know: the sharp
// s (225) and the c cedilla. Inside a name they stay as they are, the
// cedilla as the capital (128) that capital names take. Ending a name they
// are stored as the marks "<" and "="; the mark "=" stands for the small c
// cedilla (135) and no mark for the capital, so a name that ends in the
// cedilla shows it small.
constexpr PersonName kUnusualNames[] = {
    {"WEI\xE1", "HANNELORE", 'K'},
    {"PUIG", "LLOREN\x87", 'J'},
    {"STRA\xE1" "ER", "KARL", 'M'},
    {"GON\x80" "ALVES", "MARIA", 'L'},
    {"GRO\xE1", "FRAN\x80" "OIS", ' '},
};

struct Town {
  std::string_view city;
  std::string_view state;
  std::string_view zipPrefix;  // the first three digits of the ZIP code
  std::string_view areaCode;
};

// The ZIP prefix and area code of a row belong to its town, so randomAddress takes them all from
// one row instead of drawing them separately.
constexpr Town kTowns[] = {
    {"SPRINGFIELD", "IL", "627", "217"},   {"COLUMBUS", "OH", "432", "614"},
    {"PORTLAND", "OR", "972", "503"},      {"AUSTIN", "TX", "787", "512"},
    {"MADISON", "WI", "537", "608"},       {"ALBANY", "NY", "122", "518"},
    {"RALEIGH", "NC", "276", "919"},       {"BOISE", "ID", "837", "208"},
    {"TUCSON", "AZ", "857", "520"},        {"BURLINGTON", "VT", "054", "802"},
    {"SACRAMENTO", "CA", "958", "916"},    {"DES MOINES", "IA", "503", "515"},
    {"LITTLE ROCK", "AR", "722", "501"},   {"CHARLESTON", "SC", "294", "843"},
    {"COLORADO SPRINGS", "CO", "809", "719"}, {"BALTIMORE", "MD", "212", "410"},
    {"OMAHA", "NE", "681", "402"},         {"SAVANNAH", "GA", "314", "912"},
    {"DULUTH", "MN", "558", "218"},        {"PROVIDENCE", "RI", "029", "401"},
    {"SANTA FE", "NM", "875", "505"},      {"LEXINGTON", "KY", "405", "859"},
    {"CHEYENNE", "WY", "820", "307"},      {"CONCORD", "NH", "033", "603"},
};

// The longest name has 15 characters. With a four-digit house number and an apartment such as "
// APT 40" the street comes to 27 characters, and put throws if that exceeds the field.
constexpr std::string_view kStreetNames[] = {
    "ELM STREET",     "OAK AVENUE",    "MAPLE DRIVE",    "MAIN STREET",   "WASHINGTON BLVD",
    "LAKE SHORE RD",  "PINE LANE",     "CEDAR COURT",    "HIGHLAND AVE",  "RIVER ROAD",
    "PARK PLACE",     "SUNSET BLVD",   "CHURCH STREET",  "MILL ROAD",     "BIRCH TERRACE",
    "COUNTY ROAD 12", "FRANKLIN ST",   "LINCOLN AVENUE", "WILLOW WAY",    "N BROADWAY",
};

// Repeated empty texts act as weights: 4 of the 18 are empty, so about 22% of the entries get a
// blank comment.
constexpr std::string_view kComments[] = {
    "",          "",          "",          "",           "Xmas card",   "Call evenings",
    "Prefers mail", "Old friend", "Met 1984",  "Club member", "Sends thanks", "Moved twice",
    "Do not call", "Birthday May", "Newsletter", "Volunteer",   "Referral",    "Paid in full",
};

constexpr std::string_view kCompanies[] = {
    "ACME HARDWARE SUPPLY",   "BLUE RIDGE PRINTING CO",  "CASCADE DENTAL GROUP",
    "DELTA OFFICE MACHINES",  "EVERGREEN NURSERY INC",   "FIRST NATIONAL BANK",
    "GREAT PLAINS INSURANCE", "HARBOR VIEW MOTEL",       "IRONWOOD CONSTRUCTION",
    "JOHNSON & SONS PLUMBING", "KEYSTONE TYPESETTING",   "LAKESIDE VETERINARY",
    "MIDWEST COMPUTER CLUB",  "NORTHSTAR TRAVEL AGENCY", "ORCHARD HILL FARMS",
    "PIONEER SAVINGS & LOAN", "QUALITY AUTO REPAIR",     "RIVERSIDE PUBLIC LIBRARY",
};

// The first three lines of a five-line entry.
struct FreeLines {
  std::string_view name;
  std::string_view extra1;
  std::string_view extra2;
};

constexpr FreeLines kFiveLineEntries[] = {
    {"DR. AND MRS. ROBERT HALVORSEN", "HALVORSEN FAMILY TRUST", "ATTN: MARGARET LUND"},
    {"THE REVEREND JAMES A. WHITTAKER", "ST. MARK'S EPISCOPAL CHURCH", "PARISH OFFICE"},
    {"MS. ELEANOR VANDERBILT-PRYCE", "C/O PRYCE & ASSOCIATES", "SUITE 400"},
    {"COL. (RET.) HOWARD T. BRANDT", "VETERANS OUTREACH PROGRAM", "BUILDING 7"},
    {"PROF. SUSAN MCALLISTER", "DEPT. OF HISTORY", "STATE UNIVERSITY"},
    {"MR. AND MRS. DALE OKONKWO", "AND FAMILY", ""},
    {"ESTATE OF WALTER P. KRAMER", "C/O FIRST NATIONAL BANK", "TRUST DEPARTMENT"},
};

// The order matters: labelRecord places each label by its index here.
constexpr std::string_view kLabels[] = {
    "Comments", "Miscell.#-1", "Miscell.#-2", "Category-1", "Category-2", "Category-3", "Account-No",
};

// None of these is 'A' or 'D', so an entry with one of them stays in the master file but is left
// out of the index.
constexpr char kOtherStatuses[] = {'X', 'H', ' '};
constexpr char kCategoryCodes[] = {' ', ' ', 'A', 'B', 'C', 'P', 'R'};

// ---------------------------------------------------------------- helpers

// The source of every choice, started from a fixed value so that each run
// gives the same files.
class Dice {
 public:
  explicit Dice(std::uint32_t start) : engine_(start) {}

  // Takes the remainder of the raw engine output instead of using a standard distribution, whose
  // results may differ between library implementations. n must not be 0.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_()) % n; }
  // True for p of the 100 possible rolls: percent(10) holds for 0 to 9.
  bool percent(std::size_t p) { return below(100) < p; }
  // Both ends are included, so between(1, 12) can give 12. high must not be less than low.
  std::size_t between(std::size_t low, std::size_t high) { return low + below(high - low + 1); }

  // The table size comes from the array type, so a longer table is used in full without another
  // change. The reference points into the table itself, not to a copy.
  template <class T, std::size_t N>
  const T& pick(const T (&table)[N]) {
    return table[below(N)];
  }

  // Builds text, not a number, so leading zeros are kept.
  std::string digits(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + below(10)));
    return text;
  }

 private:
  std::mt19937 engine_;
};

// The remainder keeps the result at exactly two characters: 7 gives "07" and 100 gives "00".
std::string twoDigits(std::size_t n) {
  char text[24];
  std::snprintf(text, sizeof text, "%02zu", n % 100);
  return text;
}

bool isNameMark(unsigned char code) { return addrlist::decodedNameMark(code).has_value(); }

char nameMarkFor(char letter) {
  const auto code = static_cast<unsigned char>(letter);
  // The letters map to two separate byte ranges: A to K give 2 to 12, and L to Z give 166 to 180.
  // For example H is 72 and becomes 9, while S is 83 and becomes 173.
  if (code >= 'A' && code <= 'K') return static_cast<char>(code - 63);
  if (code >= 'L' && code <= 'Z') return static_cast<char>(code + 90);
  if (code == 225) return '<';
  if (code == 135) return '=';
  throw std::invalid_argument("a name cannot end in byte " + std::to_string(code));
}

// A name with its last letter turned into its mark.
std::string markedName(std::string_view name) {
  // Without this check, name.size() - 1 would wrap around and back() would read from an empty
  // view.
  if (name.empty()) throw std::invalid_argument("empty name");
  // The key joins the names without a separator, so a mark is the only sign of where one ends. A
  // mark byte earlier in the name would look like an early end; the last letter is left out
  // because it is about to be replaced.
  for (char ch : name.substr(0, name.size() - 1)) {
    if (isNameMark(static_cast<unsigned char>(ch))) {
      throw std::invalid_argument("name holds a mark byte: " + std::string(name));
    }
  }
  std::string marked(name.substr(0, name.size() - 1));
  marked.push_back(nameMarkFor(name.back()));
  return marked;
}

// ---------------------------------------------------------------- record parts

struct Address {
  std::string street;
  // Points into kTowns, which lives as long as the program, so an Address can be copied and
  // returned freely.
  const Town* town;
  std::string zipCode;  // 9 characters: 5 digits, then 4 digits or 4 blanks
  std::string areaCode;
  std::string phoneNumber;
};

// Some draws happen only when an earlier one succeeds, so addresses use up different numbers of
// rolls. Changing a percentage here therefore shifts the records that follow as well.
Address randomAddress(Dice& dice) {
  Address address;
  address.street = std::to_string(dice.between(1, 9899)) + " " + std::string(dice.pick(kStreetNames));
  if (dice.percent(10)) address.street += " APT " + std::to_string(dice.between(1, 40));
  address.town = &dice.pick(kTowns);
  address.zipCode = std::string(address.town->zipPrefix) + dice.digits(2);
  // Four blanks keep the length at 9 when there is no extension; cityLine relies on that to test
  // the sixth character.
  address.zipCode += dice.percent(75) ? dice.digits(4) : std::string(4, ' ');
  const bool hasPhone = dice.percent(90);
  // Three digits from 200 to 999 and four more make seven. Without a phone the text is empty,
  // which put turns into blanks.
  address.phoneNumber = hasPhone ? std::to_string(dice.between(200, 999)) + dice.digits(4) : "";
  // An area code appears only beside a phone number, in about 76% of addresses (0.90 times 0.85).
  address.areaCode = hasPhone && dice.percent(85) ? std::string(address.town->areaCode) : "";
  return address;
}

void putAddress(RecordBuilder& record, const Address& address) {
  record.put(StandardView::street, address.street)
      .put(StandardView::city, address.town->city)
      .put(StandardView::state, address.town->state)
      .put(StandardView::zipCode, address.zipCode)
      .put(StandardView::areaCode, address.areaCode)
      .put(StandardView::phoneNumber, address.phoneNumber);
}

// One roll decides: 0 to 84 gives 'A', 85 to 95 gives 'D', and the last four values lead to a
// second draw among the other statuses.
char randomStatus(Dice& dice) {
  const std::size_t roll = dice.below(100);
  if (roll < 85) return 'A';
  if (roll < 96) return 'D';
  return dice.pick(kOtherStatuses);
}

// Gives month, day and year as six digits, so July 4, 85 becomes "070485". Stopping at day 28
// makes the date valid in every month. About 12% of entries have no date.
std::string randomDate(Dice& dice) {
  if (dice.percent(12)) return "";
  return twoDigits(dice.between(1, 12)) + twoDigits(dice.between(1, 28)) + twoDigits(dice.between(82, 99));
}

std::string randomAccount(Dice& dice) {
  if (dice.percent(10)) return "";
  return "AC" + dice.digits(6);
}

// The fields after position 156, the same for every kind of entry.
void putTail(RecordBuilder& record, Dice& dice) {
  // The draws follow the order of the chain, because C++17 evaluates the object of a call before
  // its arguments. Moving a put therefore changes the data even though the field positions stay
  // the same.
  record.put(StandardView::userField1, dice.pick(kComments))
      .put(StandardView::entryDate, randomDate(dice))
      .put(StandardView::userField4, dice.pick(kCategoryCodes))
      .put(StandardView::userField5, dice.pick(kCategoryCodes))
      .put(StandardView::userField6, dice.pick(kCategoryCodes))
      .put(StandardView::entryStatus, randomStatus(dice))
      .put(StandardView::userField7, randomAccount(dice));
}

// ---------------------------------------------------------------- record kinds

std::string personRecord(Dice& dice, const PersonName& name) {
  RecordBuilder record(addrlist::kMasterRecordLength);
  // nameKey gets the coded form here, while companyRecord stores its name in the same field as
  // plain text with no marks.
  record.put(StandardView::entryKind, 'L')
      .put(StandardView::nameKey, codedNameKey(name.surname, name.firstName, name.middleInitial));
  putAddress(record, randomAddress(dice));
  putTail(record, dice);
  return record.bytes();
}

// The middle initial is drawn before the names, and the braces then evaluate the surname before
// the first name.
PersonName randomPerson(Dice& dice) {
  const char middle = dice.percent(15) ? ' ' : static_cast<char>('A' + dice.below(26));
  return {dice.pick(kSurnames), dice.pick(kFirstNames), middle};
}

// Names are drawn with replacement, so several records can carry the same company and the same
// index key.
std::string companyRecord(Dice& dice) {
  RecordBuilder record(addrlist::kMasterRecordLength);
  record.put(StandardView::entryKind, 'F').put(StandardView::nameKey, dice.pick(kCompanies));
  putAddress(record, randomAddress(dice));
  putTail(record, dice);
  return record.bytes();
}

// With ZIP digits "627041234" the line is "SPRINGFIELD, IL 62704-1234"; with four blanks at the
// end it is "SPRINGFIELD, IL 62704".
std::string cityLine(const Address& address) {
  std::string zip = address.zipCode.substr(0, 5);
  if (address.zipCode[5] != ' ') zip += "-" + address.zipCode.substr(5);
  return std::string(address.town->city) + ", " + std::string(address.town->state) + " " + zip;
}

std::string fiveLineRecord(Dice& dice) {
  const FreeLines& lines = dice.pick(kFiveLineEntries);
  const Address address = randomAddress(dice);
  RecordBuilder record(addrlist::kMasterRecordLength);
  record.put(StandardView::entryKind, 'F')
      .put(FiveLineView::freeLine1, lines.name)
      .put(FiveLineView::freeLine2, lines.extra1)
      .put(FiveLineView::freeLine3, lines.extra2)
      .put(FiveLineView::freeLine4, address.street)
      .put(FiveLineView::freeLine5, cityLine(address))
      .put(StandardView::layoutMarker, static_cast<char>(kFiveLineMarker));
  putTail(record, dice);
  return record.bytes();
}

// A slot that holds no entry: a blank kind and nothing else.
std::string emptySlot() { return std::string(addrlist::kMasterRecordLength, ' '); }

// Records 30, 90, 150, ... hold the unusual names, one each.
const PersonName* unusualNameFor(std::size_t recordNumber) {
  constexpr std::size_t kEvery = 60;
  const std::size_t slot = recordNumber / kEvery;
  // Record 30 gives slot 0 and remainder 30, and record 270 gives slot 4, the last name. Record
  // 330 would give slot 5, past the table, and so get an ordinary entry.
  if (recordNumber % kEvery != kEvery / 2 || slot >= std::size(kUnusualNames)) return nullptr;
  return &kUnusualNames[slot];
}

std::string masterRecord(Dice& dice, std::size_t recordNumber) {
  // Tested before the roll, so these records are person entries whatever the dice would say.
  if (const PersonName* name = unusualNameFor(recordNumber)) return personRecord(dice, *name);
  // The limits are cumulative: 3% empty slots, 3% five-line entries, 12% companies and the
  // remaining 82% persons.
  const std::size_t roll = dice.below(100);
  if (roll < 3) return emptySlot();
  if (roll < 6) return fiveLineRecord(dice);
  if (roll < 18) return companyRecord(dice);
  return personRecord(dice, randomPerson(dice));
}

std::vector<std::string> masterRecords() {
  Dice dice(kSeed);
  std::vector<std::string> records;
  // Counts from 1 because these are record numbers, which unusualNameFor and the index use too. An
  // empty slot still takes up a number.
  for (std::size_t n = 1; n <= kRecordCount; ++n) records.push_back(masterRecord(dice, n));
  return records;
}

// ---------------------------------------------------------------- other files

std::string labelRecord() {
  RecordBuilder record(addrlist::kLabelRecordLength);
  for (std::size_t i = 1; i <= std::size(kLabels); ++i) {
    // Positions count from 1 and lie 23 bytes apart: the first label starts at 2, the second at 25
    // and the seventh at 140.
    record.put(RecordField{23 * i - 21, addrlist::kLabelLength}, kLabels[i - 1]);
  }
  return record.bytes();
}

struct IndexEntry {
  std::string key;
  std::size_t recordNumber;
};

// The entries that the index lists: those of kind "L" or "F" that are in
// use or deleted, sorted by their stored key in byte order.
std::vector<IndexEntry> indexEntries(const std::vector<std::string>& records) {
  // Filled in ascending record order, which the stable sort keeps for equal keys: two entries for
  // one company stay in the order of their record numbers.
  std::vector<IndexEntry> entries;
  for (std::size_t n = 1; n <= records.size(); ++n) {
    const std::string& record = records[n - 1];
    // Field positions count from 1 and string indexes from 0, hence the subtraction.
    const char kind = record[StandardView::entryKind.position - 1];
    const char status = record[StandardView::entryStatus.position - 1];
    if ((kind == 'L' || kind == 'F') && (status == 'A' || status == 'D')) {
      entries.push_back({record.substr(StandardView::nameKey.position - 1, kNameKeyLength), n});
    }
  }
  // std::string compares its bytes as unsigned char, which is the byte order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const IndexEntry& a, const IndexEntry& b) { return a.key < b.key; });
  return entries;
}

std::string indexFile(const std::vector<IndexEntry>& entries) {
  std::string bytes;
  for (const IndexEntry& entry : entries) {
    char number[24];
    // Zero-padding gives every entry the same 29 bytes, a 25-byte key and 4 digits: record 7 ends
    // in "0007".
    std::snprintf(number, sizeof number, "%04zu", entry.recordNumber);
    bytes += entry.key + number;
  }
  // The closing record has the same length as the others, with asterisks for the key and blanks
  // for the number. It is added after sorting, so it stays last whatever the keys are, and the
  // count in the header leaves it out.
  bytes += std::string(kNameKeyLength, '*') + std::string(4, ' ');
  return bytes;
}

// Key length and entry count in fixed columns: 290 entries give " 25      290" and a line feed.
std::string indexHeader(std::size_t entryCount) {
  char line[64];
  std::snprintf(line, sizeof line, "%3zu   %6zu\n", kNameKeyLength, entryCount);
  return line;
}

std::string contextFile() {
  std::string heading = "SAMPLE NAME-AND-ADDRESS FILE";
  heading.resize(79, ' ');
  // The ordered type writes the members in the order they are set below; the plain json type would
  // sort them by name.
  nlohmann::ordered_json context;
  context["contextPresent"] = 1;
  context["optionNumber"] = 11;
  context["headingText"] = heading;
  // This name and the three after it must match those that writeSampleData uses, since nothing
  // else ties the two together.
  context["masterFileName"] = "master.dat";
  context["labelFileName"] = "labels.dat";
  context["indexHeaderFileName"] = "index.hdr";
  context["indexFileName"] = "index.dat";
  context["lineWidth"] = 0;
  context["suppressedFields"] = nlohmann::ordered_json::array({0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The menu program's own setting, which the report program hands back.
  context["menuColour"] = 3;
  return context.dump(2) + "\n";
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode matters because the data can hold byte 10, the mark for a final I, which a text
  // stream on Windows would expand to two bytes and so shift every later record.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a late failure such as a full disk is caught as
  // well as a failed open or write.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// No separators are added: the records have equal lengths, so record n starts at (n - 1) times
// that length.
std::string joined(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record;
  return bytes;
}

}  // namespace

// SMITH, JAMES and 'K' give SMIT, byte 9, JAME, byte 173 and K: 11 bytes, followed by 14 blanks.
std::string codedNameKey(std::string_view surname, std::string_view firstName, char middleInitial) {
  std::string key = markedName(surname) + markedName(firstName);
  key.push_back(middleInitial);
  // Checked before the resize, which would otherwise cut a long key short without notice. A blank
  // initial counts as a byte too.
  if (key.size() > kNameKeyLength) throw std::invalid_argument("name too long for a key: " + key);
  key.resize(kNameKeyLength, ' ');
  return key;
}

void writeSampleData(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // The records and index are complete before the first file is opened, so a name or field that
  // does not fit leaves existing files untouched. A failed write can still leave a partly updated
  // set.
  const std::vector<std::string> records = masterRecords();
  const std::vector<IndexEntry> entries = indexEntries(records);
  writeFile(folder / "master.dat", joined(records));
  writeFile(folder / "labels.dat", labelRecord());
  writeFile(folder / "index.hdr", indexHeader(entries.size()));
  writeFile(folder / "index.dat", indexFile(entries));
  writeFile(folder / "context.json", contextFile());
}

}  // namespace sample_data
