/*
 * Maps a flag or an environment value to a CutRule by exact match in one table of names. Flags
 * come first; once one names a rule, CUTS_RULE isn't read at all. A nonempty value outside the
 * table ends the run with a checker error instead of falling back to a default.
 */
#include "checker/rule_choice.h"

#include <string_view>

#include <checklib/checklib.h>

#include "checker/messages.h"

namespace checker {
namespace {

struct RuleName {
  std::string_view name;
  CutRule rule;
};

constexpr RuleName kRuleNames[] = {{"strict", CutRule::Strict}, {"classic", CutRule::Classic}};

bool RuleNamed(std::string_view name, CutRule& rule) {
  for (const RuleName& known : kRuleNames)
    if (name == known.name) {
      rule = known.rule;
      return true;
    }
  return false;
}

constexpr std::string_view kFlag = "rule=";

[[noreturn]] void RejectChoice(std::string_view what, std::string_view value, std::string_view expected) {
  checklib::Finish(checklib::VerdictCheckerError, checklib::Join(what, value, expected));
}

}  // namespace

CutRule RuleFromEnvironment() {
  // Longer than any rule's name, and short enough to quote whole in a comment.
  char value[64];
  std::size_t length = 0;
  switch (checklib::ReadChoice("CUTS_RULE", value, sizeof value, length)) {
    case checklib::ChoiceRead::Unset: return CutRule::Classic;
    case checklib::ChoiceRead::TooLong:
      checklib::Finish(checklib::VerdictCheckerError, checklib::Text(messages::kRuleVariableTooLong));
    case checklib::ChoiceRead::Value: break;
  }
  const std::string_view name(value, length);
  CutRule rule = CutRule::Classic;
  // Empty keeps the Classic set above; other text must match exactly, so "Strict" with a capital
  // is rejected.
  if (name.empty() || RuleNamed(name, rule)) return rule;
  RejectChoice(messages::kBadRuleVariable, name, messages::kRuleVariableRange);
}

CutRule RuleFromFlags() {
  // The last flag wins, as with options of a command line; each one must name a rule.
  bool flagged = false;
  CutRule rule = CutRule::Classic;
  checklib::ForEachFlag(kFlag, [&](std::string_view flag, std::string_view value) {
    // No exception for an empty value: a bare `rule=` matches no name and ends the run.
    if (!RuleNamed(value, rule)) RejectChoice(messages::kBadRuleFlag, flag, messages::kRuleFlagRange);
    flagged = true;
    // Goes on to later flags: rule=strict then rule=classic gives Classic.
    return true;
  });
  return flagged ? rule : RuleFromEnvironment();
}

}  // namespace checker
