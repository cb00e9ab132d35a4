// An export table as CSV (RFC 4180) or as JSON, game texts in UTF-8.
#include "tools/vtexport/table_output.h"

#include <cstdio>
#include <string_view>

#include "lib/codepage.h"

namespace vt::tools {

namespace {

// Both writers walk the table row by row and return the whole text as one string. Texts are
// converted to UTF-8 before csvField or jsonString quotes them, so the escaping works on the final
// bytes. The CSV header is laid out from the table's entries counts but the rows from the values
// themselves, so the columns line up only while each number row has the length its count gives.
constexpr std::string_view kCrLf = "\r\n";

void csvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void jsonString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters below.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[7];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

std::string CsvText(const ExportTable& table) {
  std::string out;
  for (std::size_t f = 0; f < table.names.size(); ++f) {
    if (f != 0) out += ',';
    const std::size_t columns = table.entries[f];
    // Zero marks a field that is not a number row and takes exactly one column.
    if (columns == 0) {
      csvField(out, table.names[f]);
      continue;
    }
    for (std::size_t k = 1; k <= columns; ++k) {
      if (k != 1) out += ',';
      csvField(out, std::string(table.names[f]) + std::to_string(k));
    }
  }
  out += kCrLf;
  for (const auto& row : table.rows) {
    for (std::size_t f = 0; f < row.size(); ++f) {
      if (f != 0) out += ',';
      const FieldValue& v = row[f];
      switch (v.kind) {
        case FieldValue::Kind::Number: out += std::to_string(v.number); break;
        case FieldValue::Kind::Text: csvField(out, gameToUtf8(v.text)); break;
        case FieldValue::Kind::Numbers:
          for (std::size_t k = 0; k < v.numbers.size(); ++k) {
            if (k != 0) out += ',';
            out += std::to_string(v.numbers[k]);
          }
          break;
      }
    }
    out += kCrLf;
  }
  return out;
}

std::string JsonText(const ExportTable& table) {
  if (table.rows.empty()) return "[]\n";
  std::string out = "[\n";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    out += "  {";
    for (std::size_t f = 0; f < row.size(); ++f) {
      if (f != 0) out += ", ";
      jsonString(out, table.names[f]);
      out += ": ";
      const FieldValue& v = row[f];
      switch (v.kind) {
        case FieldValue::Kind::Number: out += std::to_string(v.number); break;
        case FieldValue::Kind::Text: jsonString(out, gameToUtf8(v.text)); break;
        case FieldValue::Kind::Numbers:
          out += '[';
          for (std::size_t k = 0; k < v.numbers.size(); ++k) {
            if (k != 0) out += ", ";
            out += std::to_string(v.numbers[k]);
          }
          out += ']';
          break;
      }
    }
    // JSON allows no comma after the last object.
    out += r + 1 < table.rows.size() ? "},\n" : "}\n";
  }
  out += "]\n";
  return out;
}

}  // namespace vt::tools
