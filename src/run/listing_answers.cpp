/*
 * Carries a listing's device and starting entry into the run.
 */
#include "run/listing_answers.h"

#include "run/run.h"

namespace addrlist {

void takeDeviceAndStart(Run& run, const ListingAnswers& answers) {
  run.context.lineWidth = answers.lineWidth;
  run.context.startEntry = answers.startEntry;
  // toPrinter reads the lineWidth stored above; other also gets 132.
  if (run.toPrinter()) run.printer.setLineWidth(answers.lineWidth == LineWidth::columns80 ? 80 : 132);
}

}  // namespace addrlist
