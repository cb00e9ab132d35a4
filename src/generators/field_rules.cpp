// The generator dialogs' fields: each an unsigned whole number within bounds, checked in
// order, the first that fails named by its message.
#include "generators/field_rules.h"

namespace vt {

FieldCheck CheckFields(std::span<const FieldRule> rules, const FieldReader& read) {
  FieldCheck check;
  for (const FieldRule& rule : rules) {
    const std::optional<std::uint16_t> v = read(rule.id);
    if (!v || *v < rule.min || *v > rule.max) {
      check.values.clear();
      check.error = rule.message;
      return check;
    }
    check.values.push_back(*v);
  }
  return check;
}

}  // namespace vt
