/*
 * Works out the braces in an attribute's text. Substitute copies what stands outside them and, for
 * each pair, tries in turn a parameter of exactly that name, an "==" test, a whole number that
 * stays as it is, and last a Sum. Sum eats its text from the front: Evaluate adds what Product
 * gives, and Product multiplies what Value gives, which is how precedence arises.
 */
#include "engine/content/substitution.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quandrel {
namespace {

// Numbers and parameters joined by + - * / and %, with the usual precedence and no brackets.
class Sum {
 public:
  Sum(std::string_view text, const Parameters& parameters, SourceLine where)
      : _rest(text), _parameters(parameters), _where(where) {}

  float Evaluate() {
    float total = Product();
    while (const char sign = Take("+-")) total += sign == '+' ? Product() : -Product();
    if (!_rest.empty()) throw ContentError(_where, fmt::format("unexpected '{}' in a sum", _rest));
    return total;
  }

 private:
  char Take(std::string_view symbols) {
    _rest = Trim(_rest);
    if (_rest.empty() || symbols.find(_rest.front()) == symbols.npos) return 0;
    const char symbol = _rest.front();
    _rest.remove_prefix(1);
    return symbol;
  }

  float Product() {
    float total = Value();
    while (const char symbol = Take("*/%")) {
      const float value = Value();
      total = symbol == '*'   ? total * value
              : symbol == '/' ? total / value
                              : std::fmod(total, value);
    }
    return total;
  }

  // With width at 100, "-width / 2 + 10" gives -100 here, Product halves it to -50, and Evaluate
  // adds 10 for -40. The sign belongs to one value, so "2 * -3" works too.
  float Value() {
    const float sign = Take("-") ? -1 : 1;
    _rest = Trim(_rest);
    // A name ends at the first operator or space, so a parameter with a '-' in its name can stand
    // alone in braces but not in a sum.
    const std::string_view word = _rest.substr(0, _rest.find_first_of("+-*/% "));
    _rest.remove_prefix(word.size());
    const auto parameter = _parameters.find(word);
    const auto number = ParseFloat(parameter == _parameters.end() ? word : parameter->second.value);
    if (!number) {
      throw ContentError(_where,
                         fmt::format("'{}' is not a number or a parameter that holds one", word));
    }
    return sign * *number;
  }

  std::string_view _rest;
  const Parameters& _parameters;
  SourceLine _where;
};

}  // namespace

XmlAttribute Substitute(const XmlAttribute& attribute, const Parameters& parameters) {
  XmlAttribute result{attribute.name, "", attribute.where};
  std::string_view rest = attribute.value;
  for (size_t open = rest.find('{'); open != rest.npos; open = rest.find('{')) {
    const size_t close = rest.find('}', open);
    if (close == rest.npos) throw ContentError(attribute.where, "a '{' is never closed");
    const std::string_view inside = rest.substr(open + 1, close - open - 1);
    result.value += rest.substr(0, open);
    if (const auto parameter = parameters.find(inside); parameter != parameters.end()) {
      result.value += parameter->second.value;
      // A value handed on whole is blamed on the line that gave it.
      if (inside.size() + 2 == attribute.value.size()) result.where = parameter->second.where;
    } else if (const size_t equals = inside.find("=="); equals != inside.npos) {
      const auto tested = parameters.find(Trim(inside.substr(0, equals)));
      if (tested == parameters.end())
        throw ContentError(attribute.where, "'==' follows a parameter");
      // Compared as text, so 1 and 1.0 differ.
      result.value += tested->second.value == Trim(inside.substr(equals + 2)) ? "true" : "false";
    } else if (ParseInt(inside)) {
      result.value += rest.substr(open, close - open + 1);
    } else {
      result.value += fmt::format("{:g}", Sum(inside, parameters, attribute.where).Evaluate());
    }
    // Only the attribute's own text is searched, so braces within a parameter's value are copied
    // and not worked out.
    rest.remove_prefix(close + 1);
  }
  result.value += rest;
  return result;
}

}  // namespace quandrel
