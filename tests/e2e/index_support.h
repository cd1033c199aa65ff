#pragma once
// Option 12 in the end-to-end tests: a small sorted-name index as the file
// system writes it (the header line and the entry file), a fixture that puts
// it next to the context, and the screens that the option shows on its way
// to the listing, as the terminal shows them.
#include <string>
#include <vector>

#include "addrlist_fixture.h"
#include "listing_support.h"

namespace addrlist::e2e {

inline const std::string kOption12Title = "OPTION-#12. PRINTING SORTED-NAME INDEX-FILE ENTRIES FROM DISK";

// The index header line: the key length in characters 1 to 3, the number
// of entries in 7 to 12, right-aligned.
std::string indexHeaderLine(int keyLength, int entryCount);
// The entry file: one record of `keyLength` + 4 bytes per key (the key
// blank-padded, then four bytes that the listing does not show), and last
// the record of asterisks that marks the end.
std::string indexEntryFile(const std::vector<std::string>& keys, std::size_t keyLength);

// The index of the fixture: five keys of 25 bytes in code page 437, one of
// them holding a tab and a byte of the upper half, one holding ESC and the
// rest of an erase-screen sequence, which must reach the terminal as
// glyphs and never as a command.
constexpr int kIndexKeyLength = 25;
extern const std::vector<std::string> kIndexKeys;
constexpr int kIndexEntries = 5;

// Code page 437 text of the index as the terminal shows it: the glyphs of
// the listing support and those of the keys' control bytes.
std::string keyGlyphs(const std::string& cp437);

// An entry line of the screen listing as the terminal shows it: the key,
// then its number at column 35.
std::string indexEntryRow(int number, const std::string& key);
// The four lines of the screen page heading, for the context's heading
// text (UTF-8, as the context holds it).
std::vector<std::string> indexScreenHeading(const std::string& headingText);

// The dialogs of option 12 as they wait for their answer.
Screen indexDeviceScreen();
Screen indexStartingEntryScreen(int entryCount);
// The starting screen with the notice that the output goes to the screen
// or to the printer.
Screen indexNoticeScreen(bool printer);

// The screen listing of the fixture's index, stopped after its first
// entry (S typed at the notice).
Screen indexListingStoppedAfterEntry1(const std::string& headingText);

// A test folder with the index NAMES.HDR and NAMES.NDX and the field
// labels LABELS.DAT in work/, the context of option 12 in work/ctx.json,
// the stand-in MENU, the printer at output/printer.txt and delay steps of
// no length.
class IndexListingTest : public AddrlistTest {
 protected:
  void SetUp() override;

  // What the run leaves in the context when it lists the whole index
  // from its start on the screen: the record of asterisks is the one read
  // last.
  static Json writtenByAWholeScreenListing();

  Json original_;
};

}  // namespace addrlist::e2e
