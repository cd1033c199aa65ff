#pragma once
// What the tests of the two options share: the texts of the screens as the
// terminal shows them (code page 437 in its UTF-8 glyphs), data files built
// record by record, and the check of the context that MENU receives.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "addrlist_fixture.h"
#include "tmux_session.h"
#include "tools/record_builder.h"

namespace addrlist::e2e {

using Json = nlohmann::ordered_json;

inline const std::string kBanner = std::string(29, '.') + "RETURNING TO MAIN-MENU" + std::string(29, '.');
inline const std::string kReturnPrompt = "PRESS  ANY  KEY TO RETURN TO THE MAIN-MENU.";
inline const std::string kOption11Title = "OPTION-#11. PRINTING ABBREVIATED FORMAT / MASTER-FILE ENTRIES.";

// The code page 437 bytes of the tests' data in their UTF-8 glyphs, as the
// screen and the utf8 printer show them; printable ASCII stays as it is. A
// byte without a glyph here ends the test with an exception: every one is
// spelt out.
std::string glyphs(const std::string& cp437);

// n as four digits, with zeros in front: 7 gives "0007".
std::string fourDigits(int n);
// Code page 437 lines as the terminal shows them.
std::vector<std::string> shown(std::vector<std::string> lines);
void append(std::vector<std::string>& lines, const std::vector<std::string>& more);

// The run-control screens of a listing: when it starts (and resumes), and
// when it is stopped.
extern const std::vector<std::string> kStartingScreen;
extern const std::vector<std::string> kStoppedScreen;

// Code page 437 glyphs as the terminal shows them.
inline const std::string kEnterSymbol = "\u25c4\u2500\u2500\u2518";  // bytes 17, 196, 196, 217
inline const std::string kBoxSide = "\u2551";                        // 186
inline const std::string kBoxLowerLeft = "\u255a";                   // 200
inline const std::string kBoxTeeUp = "\u2569";                       // 202
inline const std::string kBoxLowerRight = "\u255d";                  // 188

// The glyphs that the dialogs draw, as a terminal shows them: the code page
// 437 glyphs in UTF-8, or the ASCII stand-ins drawn where the locale's
// character set is not UTF-8. Each holds as many cells as the glyphs.
struct DialogGlyphs {
  std::string enterSymbol;  // 4 cells
  std::string boxSide;
  std::string boxLowerLeft;
  std::string boxTeeUp;
  std::string boxLowerRight;
  std::string boxLine;
  // boxLine `count` times.
  std::string boxLines(std::size_t count) const;
};
inline const DialogGlyphs kUtf8Glyphs{kEnterSymbol, kBoxSide, kBoxLowerLeft, kBoxTeeUp, kBoxLowerRight, "\u2550"};
inline const DialogGlyphs kAsciiGlyphs{"<-' ", "|", "+", "+", "+", "-"};

// Option 11 asks for the output device below its title, with `typed` as
// it stands in the answer field (from column 49).
Screen outputDeviceScreen(const std::string& typed = "", const DialogGlyphs& glyphs = kUtf8Glyphs);
// The first row of the format question, which follows an accepted width.
inline const std::string kFormatQuestion = "WHICH FORMAT (`1'/`2'/`3') IS DESIRED?";

// Waits until row `row` (from 1) begins with `begins`, then types `keys`.
::testing::AssertionResult answerWhenShown(const TmuxSession& session, int row, const std::string& begins,
                                           const std::string& keys);
// Answers the questions of option 11 that follow the output device: the
// format, the suppression question (`suppression` is typed there: "N", or
// "Y" and the field numbers and "E"), the starting entry 0, and the notice
// (`noticeKeys`, which may type ahead into the listing).
::testing::AssertionResult answerTheSetUp(const TmuxSession& session, char format, const std::string& suppression,
                                          const std::string& noticeKeys);

// A screen with these rows (counted from 1) and every other row empty; the
// blanks at the rows' ends are dropped, as tmux drops them.
Screen screenWith(std::initializer_list<std::pair<int, std::string>> rows);
Screen bannerScreen();

// The rows a screen shows after `lines` were written one below the other
// from the top, scrolling at the bottom, with the cursor on the row after
// the last line: the last 25 of them, blanks at their ends dropped.
Screen lastRows(std::vector<std::string> lines);

// A line of text with each piece placed at its column (from 1), blanks
// between them.
std::string placed(const std::vector<std::pair<int, std::string>>& pieces);
// `text` blank-padded to `width`.
std::string padded(std::string text, std::size_t width);

// Today's date as the program writes it: MM-DD-YYYY, local time.
std::string todayText();

// Master records as the file system writes them: kind "L" with a coded
// name key, or any kind with a name key as it is stored.
RecordBuilder personRecord(const std::string& codedKey, char status = 'A');
RecordBuilder plainRecord(char kind, const std::string& nameKey, char status = 'A');
std::string joinedRecords(const std::vector<RecordBuilder>& records);
// A master file of three entries of status A, one of each kind: a person
// (with a telephone and a note), a firm and a five-line entry.
std::string entriesOfEachKind();
// The field-label file: one 163-byte record with the seven 20-character
// labels (label i from byte 23 * i - 21).
std::string labelFile(const std::vector<std::string>& labels);

// A context as the menu program writes it for `optionNumber`, with values
// of every kind and keys of the menu program's own that addrlist must hand
// back untouched. It names MASTER.DAT, LABELS.DAT, NAMES.HDR and NAMES.NDX.
Json menuContext(int optionNumber);

// Checks that the context file MENU received holds every key of
// `original`, with its value or, for the keys in `written`, the value this
// run wrote, and no key besides those.
void expectHandedBack(const std::optional<std::string>& received, const Json& original, const Json& written);

// The number of times `part` occurs in `text`.
std::size_t occurrences(const std::string& text, const std::string& part);

// An option-11 run over a master file of the test's own: the master and
// label files and the context in work/, printed output to
// output/printer.txt, no pauses.
class MasterListingTest : public AddrlistTest {
 protected:
  void setUpListing(const std::string& masterFile, const std::vector<std::string>& labels, const std::string& title);
  // The context as written, for comparing with what MENU receives.
  Json original_;
};

}  // namespace addrlist::e2e
