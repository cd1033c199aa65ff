#include "master_listing/format2.h"

#include <algorithm>
#include <array>

#include "app/run.h"
#include "console/number_text.h"
#include "console/run_control.h"
#include "console/shared_operations.h"
#include "data/display_record.h"
#include "master_listing/page_heading.h"
#include "master_listing/suppression.h"

namespace addrlist {
namespace {

bool allBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool isWide(const Run& run) { return run.context.lineWidth == 132; }

void blankSuppressedFields(Run& run) {
  DisplayRecord& d = run.display;
  forEachSuppressedField(run.context, [&](int field) {
    switch (field) {
      case 1:
        blankNameFields(d);
        break;
      case 2:
        d.street = blanks(31);
        break;
      case 3:
        d.city = blanks(16);
        break;
      case 4:
        d.state = blanks(2);
        break;
      case 5:
        d.zipCode = blanks(9);
        break;
      case 6:
        blankTelephone(d);
        break;
      case 7:
        d.userField1 = blanks(17);
        break;
      case 8:
        d.entryDate = blanks(6);
        break;
      default:
        break;
    }
  });
}

// The name on an entry's first line: the pieces of a converted key, or the
// key as stored.
std::string_view nameTextOf(const DisplayRecord& d) { return d.entryKind == "L" ? d.convertedName : d.nameKey; }

void writeAt(LineComposer& line, int column, std::string_view text) {
  line.moveToColumn(column);
  line.write(text);
}

// The end of an entry's last line: the date fills it; without a date a
// blank stands in the column before the line end.
void endWithDate(LineComposer& line, const DisplayRecord& d, int dateColumn, int blankColumn) {
  const std::string date = dateText(d.entryDate);
  if (!date.empty()) {
    writeAt(line, dateColumn, date);
    return;
  }
  writeAt(line, blankColumn, " ");
  line.lineEnd();
}

void composeEntry80(const DisplayRecord& d, LineComposer& line) {
  if (d.fiveLineLayout == 1) {
    line.write(d.namePart1);
    writeAt(line, 38, d.street);
    line.lineEnd();
    writeAt(line, 15, d.city);
  } else {
    line.write(nameTextOf(d));
    writeAt(line, 30, d.street);
    writeAt(line, 62, d.city);
    writeAt(line, 79, d.state);
    if (const std::string zip = zipText(d.zipCode); !zip.empty()) writeAt(line, 26, zip);
    if (const std::string phone = phoneText(d.areaCode, d.phoneNumber, false); !phone.empty()) writeAt(line, 38, phone);
  }
  writeAt(line, 54, d.userField1);
  endWithDate(line, d, 73, 73);
}

void composeEntry132(const DisplayRecord& d, LineComposer& line) {
  if (d.fiveLineLayout == 1) {
    line.write(d.namePart1);
    writeAt(line, 36, d.street);
    writeAt(line, 71, d.city);
  } else {
    line.write(nameTextOf(d));
    writeAt(line, 29, d.street);
    writeAt(line, 61, d.city);
    writeAt(line, 80, d.state);
    if (const std::string zip = zipText(d.zipCode); !zip.empty()) writeAt(line, 83, zip);
    if (const std::string phone = phoneText(d.areaCode, d.phoneNumber, true); !phone.empty()) writeAt(line, 94, phone);
  }
  writeAt(line, 107, d.userField1);
  endWithDate(line, d, 125, 124);
}

// Composes the entry's lines and puts them out as one operation.
void writeEntry(Run& run, LineComposer& line) {
  LineDevice& out = run.channel();
  out.startComposing(line);
  if (isWide(run)) {
    composeEntry132(run.display, line);
  } else {
    composeEntry80(run.display, line);
  }
  out.writeComposed(line);
}

void breakPage(Run& run) {
  if (!run.toPrinter()) {
    run.console.writeLine(" ");
    run.console.writeLine(" ");
    writeFormat2PageHeading(run);
  } else if (isWide(run)) {
    ejectPrinterPage(run.printer, run.console);
    writeFormat2WidePageHeading(run);
  } else {
    ejectPrinterPage(run.printer, run.console);
    writeFormat2PageHeading(run);
  }
}

}  // namespace

std::string zipText(std::string_view zipCode) {
  if (zipCode.size() == 9 && allBlank(zipCode)) return {};
  std::string text(zipCode);
  if (zipCode.size() == 9 && std::all_of(zipCode.begin(), zipCode.begin() + 5, isDigit) && !allBlank(zipCode.substr(5))) {
    text.insert(5, 1, '-');
  }
  return text;
}

std::string phoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide) {
  if (allBlank(areaCode) && allBlank(phoneNumber)) return {};
  std::string text;
  if (wide) {
    text.append(areaCode).append("-");
  } else {
    text.append("(").append(areaCode).append(")-");
  }
  text.append(phoneNumber.substr(0, 3)).append("-").append(phoneNumber.substr(3, 4));
  return text;
}

std::string dateText(std::string_view entryDate) {
  if (allBlank(entryDate)) return {};
  std::string text(entryDate.substr(0, 2));
  text.append("/").append(entryDate.substr(2, 2)).append("/").append(entryDate.substr(4, 2));
  return text;
}

void setUpFormat2Headings(Run& run) {
  auto& headings = run.listing.columnHeadings;
  headings = {"", "NAME", "STREET-ADDRESS", "CITY", "STATE", "ZIP-CODE", "PHONE-NO.", run.fieldLabel[1], "DATE"};
  forEachSuppressedField(run.context, [&](int field) {
    if (field >= 1 && field <= 8) {
      auto& heading = headings[static_cast<std::size_t>(field)];
      heading.assign(heading.size(), ' ');
    }
  });
}

void writeFormat2PageHeading(Run& run) {
  const auto& h = run.listing.columnHeadings;
  writeComposedHeading(run, run.channel(), [&](LineComposer& line) {
    writeTitleLine(run, line, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)", 48, 80);
    writeRuleLine(line, run.context.headingText);
    line.write(h[1]);
    writeAt(line, 30, h[2]);
    writeAt(line, 62, h[3]);
    writeAt(line, 76, h[4]);
    writeAt(line, 26, h[5]);
    writeAt(line, 38, h[6]);
    writeAt(line, 54, h[7]);
    writeAt(line, 77, h[8]);
    writeRuleLine(line, run.context.headingText);
  });
}

void writeFormat2WidePageHeading(Run& run) {
  const auto& h = run.listing.columnHeadings;
  static const std::string kWideRule(132, '-');
  writeComposedHeading(run, run.channel(), [&](LineComposer& line) {
    writeTitleLine(run, line, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)", 60, 132);
    line.write(kWideRule);
    line.write(h[1]);
    writeAt(line, 29, h[2]);
    writeAt(line, 61, h[3]);
    writeAt(line, 80, "ST");
    writeAt(line, 83, h[5]);
    writeAt(line, 94, h[6]);
    writeAt(line, 107, h[7]);
    writeAt(line, 129, h[8]);
    line.write(kWideRule);
  });
}

void listFormat2(Run& run) {
  const auto resumeStep = [&run] {
    if (!run.toPrinter()) writeFormat2PageHeading(run);
  };
  ListingRun& listing = run.listing;
  LineComposer line;
  for (;; ++listing.recordNumber) {
    if (!readMasterRecord(run, static_cast<std::uint64_t>(listing.recordNumber))) finishListing(run);
    unpackRecord(run.masterFile.record, run.display);
    blankSuppressedFields(run);
    if (run.display.entryKind != "L" && run.display.entryKind != "F") continue;
    writeEntry(run, line);
    pollRunControl(run, resumeStep);
    if (++listing.lineCount == listing.linesPerPage) {
      listing.lineCount = 0;
      ++listing.pageNumber;
      breakPage(run);
    }
  }
}

}  // namespace addrlist
