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
const std::string& nameTextOf(const DisplayRecord& d, std::string& text) {
  if (d.entryKind == "L") {
    text.assign(d.convertedName);
  } else {
    text.assign(d.nameKey);
  }
  return text;
}

void writeAt(LineDevice& out, int column, std::string_view text) {
  out.moveToColumn(column);
  out.write(text);
}

// The end of an entry's last line: the date fills it; without a date a
// blank stands in the column before the line end.
void endWithDate(LineDevice& out, const DisplayRecord& d, int dateColumn, int blankColumn) {
  const std::string date = dateText(d.entryDate);
  if (!date.empty()) {
    writeAt(out, dateColumn, date);
    return;
  }
  writeAt(out, blankColumn, " ");
  out.lineEnd();
}

void writeEntry80(Run& run, std::string& text) {
  const DisplayRecord& d = run.display;
  LineDevice& out = run.channel();
  if (d.fiveLineLayout == 1) {
    out.write(d.namePart1);
    writeAt(out, 38, d.street);
    out.lineEnd();
    writeAt(out, 15, d.city);
  } else {
    out.write(nameTextOf(d, text));
    writeAt(out, 30, d.street);
    writeAt(out, 62, d.city);
    writeAt(out, 79, d.state);
    if (const std::string zip = zipText(d.zipCode); !zip.empty()) writeAt(out, 26, zip);
    if (const std::string phone = phoneText(d.areaCode, d.phoneNumber, false); !phone.empty()) writeAt(out, 38, phone);
  }
  writeAt(out, 54, d.userField1);
  endWithDate(out, d, 73, 73);
}

void writeEntry132(Run& run, std::string& text) {
  const DisplayRecord& d = run.display;
  LineDevice& out = run.channel();
  if (d.fiveLineLayout == 1) {
    out.write(d.namePart1);
    writeAt(out, 36, d.street);
    writeAt(out, 71, d.city);
  } else {
    out.write(nameTextOf(d, text));
    writeAt(out, 29, d.street);
    writeAt(out, 61, d.city);
    writeAt(out, 80, d.state);
    if (const std::string zip = zipText(d.zipCode); !zip.empty()) writeAt(out, 83, zip);
    if (const std::string phone = phoneText(d.areaCode, d.phoneNumber, true); !phone.empty()) writeAt(out, 94, phone);
  }
  writeAt(out, 107, d.userField1);
  endWithDate(out, d, 125, 124);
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
  if (zipCode.size() == 9 && std::all_of(zipCode.begin(), zipCode.begin() + 5, isDigit) && !allBlank(zipCode.substr(5))) {
    return std::string(zipCode.substr(0, 5)) + "-" + std::string(zipCode.substr(5));
  }
  return std::string(zipCode);
}

std::string phoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide) {
  if (allBlank(areaCode) && allBlank(phoneNumber)) return {};
  const std::string number = std::string(phoneNumber.substr(0, 3)) + "-" + std::string(phoneNumber.substr(3, 4));
  return wide ? std::string(areaCode) + "-" + number : "(" + std::string(areaCode) + ")-" + number;
}

std::string dateText(std::string_view entryDate) {
  if (allBlank(entryDate)) return {};
  return std::string(entryDate.substr(0, 2)) + "/" + std::string(entryDate.substr(2, 2)) + "/" +
         std::string(entryDate.substr(4, 2));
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
  LineDevice& out = run.channel();
  writeTitleLine(run, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)", 48, 80);
  writeRuleLine(run);
  out.write(h[1]);
  writeAt(out, 30, h[2]);
  writeAt(out, 62, h[3]);
  writeAt(out, 76, h[4]);
  writeAt(out, 26, h[5]);
  writeAt(out, 38, h[6]);
  writeAt(out, 54, h[7]);
  writeAt(out, 77, h[8]);
  writeRuleLine(run);
}

void writeFormat2WidePageHeading(Run& run) {
  const auto& h = run.listing.columnHeadings;
  LineDevice& out = run.channel();
  writeTitleLine(run, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)", 60, 132);
  out.write(std::string(132, '-'));
  out.write(h[1]);
  writeAt(out, 29, h[2]);
  writeAt(out, 61, h[3]);
  writeAt(out, 80, "ST");
  writeAt(out, 83, h[5]);
  writeAt(out, 94, h[6]);
  writeAt(out, 107, h[7]);
  writeAt(out, 129, h[8]);
  out.write(std::string(132, '-'));
}

void listFormat2(Run& run) {
  const auto resumeStep = [&run] {
    if (!run.toPrinter()) writeFormat2PageHeading(run);
  };
  ListingRun& listing = run.listing;
  std::string text;
  for (;; ++listing.recordNumber) {
    if (!readMasterRecord(run, static_cast<std::uint64_t>(listing.recordNumber))) finishListing(run);
    unpackRecord(run.masterFile.record, run.display);
    blankSuppressedFields(run);
    if (run.display.entryKind != "L" && run.display.entryKind != "F") continue;
    if (isWide(run)) {
      writeEntry132(run, text);
    } else {
      writeEntry80(run, text);
    }
    pollRunControl(run, resumeStep);
    if (++listing.lineCount == listing.linesPerPage) {
      listing.lineCount = 0;
      ++listing.pageNumber;
      breakPage(run);
    }
  }
}

}  // namespace addrlist
