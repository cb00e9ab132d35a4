// An export table as CSV (RFC 4180) or as JSON, game texts in UTF-8.
#pragma once

#include <string>

#include "tools/vtexport/record_fields.h"

namespace vt::tools {

// A header row of the field names, then one row per record, each line ended by CR LF. A row
// of numbers takes one column per entry, named after the field with its number from 1
// (wEngines1 to wEngines9). Fields holding a comma, a quote or a line break are quoted.
std::string CsvText(const ExportTable& table);

// One array with an object per record, on a line of its own; a row of numbers is an array.
std::string JsonText(const ExportTable& table);

}  // namespace vt::tools
