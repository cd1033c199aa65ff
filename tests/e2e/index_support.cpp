/*
 * Builds both ends of an option 12 run: the index files that the program reads and the terminal
 * screens that a test expects back. The fixture writes kIndexKeys to disk as fixed-length records,
 * and the expected rows are made from the same keys, so a changed key changes input and
 * expectation together. Key text stays in code page 437, one byte per cell, until its columns are
 * set, and only then becomes UTF-8.
 */
#include "index_support.h"

#include <cstdio>
#include <map>

namespace addrlist::e2e {

std::string indexHeaderLine(int keyLength, int entryCount) {
  char line[32];
  // The widths are minimums: a key length of 1000 would push the count one column to the right.
  std::snprintf(line, sizeof line, "%3d   %6d\n", keyLength, entryCount);
  return line;
}

std::string indexEntryFile(const std::vector<std::string>& keys, std::size_t keyLength) {
  std::string bytes;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // padded also cuts a key that is too long, so each record keeps its length: five keys of 25
    // bytes and the end record make 6 * 29 = 174 bytes.
    bytes += padded(keys[i], keyLength);
    // Where the file system keeps the entry's master record number, in
    // binary: bytes that would show as glyphs if the listing read them.
    bytes += std::string{static_cast<char>(i + 1), '\x1b', '\x07', '\x00'};
  }
  return bytes + std::string(keyLength, '*') + std::string(4, '*');
}

// The third key is split before its A because \xa8A would be read as a single hex escape. No comma
// stands between the parts, so they are one key and the list still holds kIndexEntries keys.
const std::vector<std::string> kIndexKeys = {
    "ADAMS PETER",
    "M\x9aLLER & S\x99HNE GMBH",
    "SMIT\x09JOH\xa8"
    "A",
    "ESC\x1b[2J\x1b[31mRED",
    "WHITTAKER-SMYTHE JONATHAN",
};

std::string keyGlyphs(const std::string& cp437) {
  static const std::map<unsigned char, std::string> kKeyGlyphs = {
      {0x09, "\u25cb"}, {0x1b, "\u2190"}, {0xa8, "\u00bf"}};
  std::string text;
  for (const char ch : cp437) {
    const auto found = kKeyGlyphs.find(static_cast<unsigned char>(ch));
    // The local table has to be asked first, since glyphs throws on a byte that it does not map.
    text += found != kKeyGlyphs.end() ? found->second : glyphs(std::string(1, ch));
  }
  return text;
}

std::string indexEntryRow(int number, const std::string& key) {
  // tmux drops the blank after the number.
  return keyGlyphs(placed({{1, padded(key, kIndexKeyLength)}, {35, " " + std::to_string(number)}}));
}

std::vector<std::string> indexScreenHeading(const std::string& headingText) {
  return {placed({{1, "OPTION-#12. SORTED-NAME INDEX-FILE ENTRIES ON DISK"}, {66, "DATE/" + todayText()}}),
          headingText + "-", placed({{1, "NAME-INDEX"}, {30, "REL.REC.NO."}}),
          placed({{1, std::string(27, '-')}, {30, std::string(11, '-')}})};
}

Screen indexDeviceScreen() {
  return screenWith({{1, kOption12Title},
                     {5, "   FOR PRINTER-OUTPUT, ENTER THE LINE-WIDTH (`80'/`132')-CHARACTERS"},
                     {7, "or AN `S' FOR OUTPUT TO THE SCREEN:" + kEnterSymbol}});
}

Screen indexStartingEntryScreen(int entryCount) {
  return screenWith({{1, "ENTER THE NUMBER OF THE ENTRY(THE POINT) WHERE THE PROCESSING IS TO BEGIN."},
                     {3, "(THERE ARE " + std::to_string(entryCount) +
                             " ENTRIES.)   (ENTERING A `ZERO' MEANS START AT THE BEGINNING.)"},
                     {5, std::string(52, ' ') + kEnterSymbol}});
}

Screen indexNoticeScreen(bool printer) {
  Screen screen = screenWith({{12, std::string(" OUTPUT WILL BE TO THE ") + (printer ? "PRINTER. " : "SCREEN. ") +
                                       "PLEASE NOTE MESSAGE IMMEDIATELY PRECEDING."},
                              {14, "PRESS  ANY  KEY TO CONTINUE."}});
  for (std::size_t row = 0; row < kStartingScreen.size(); ++row) screen[row] = kStartingScreen[row];
  return screen;
}

Screen indexListingStoppedAfterEntry1(const std::string& headingText) {
  std::vector<std::string> lines = indexScreenHeading(headingText);
  lines.push_back(indexEntryRow(1, kIndexKeys[0]));
  append(lines, kStoppedScreen);
  return lastRows(lines);
}

void IndexListingTest::SetUp() {
  AddrlistTest::SetUp();
  installMenu();
  writeFile("work/NAMES.HDR", indexHeaderLine(kIndexKeyLength, kIndexEntries));
  writeFile("work/NAMES.NDX", indexEntryFile(kIndexKeys, kIndexKeyLength));
  // Every run loads the field labels, which option 12 does not show.
  writeFile("work/LABELS.DAT", labelFile({"Remarks.........(17)"}));
  original_ = menuContext(12);
  writeFile("work/ctx.json", original_.dump(2));
  setVariable("ADDRLIST_PRINTER", pathOf("output/printer.txt").string());
  setVariable("ADDRLIST_DELAY_STEP_US", "0");
}

Json IndexListingTest::writtenByAWholeScreenListing() {
  // The context starts with 30, 17 and 5 for these keys, so 25, 5 and 6 cannot be values left over
  // from before the run.
  return Json{{"indexKeyLength", kIndexKeyLength}, {"entryCount", kIndexEntries}, {"startEntry", kIndexEntries + 1}};
}

}  // namespace addrlist::e2e
